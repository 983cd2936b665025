/*
 * Tests dragging objects of list A onto targets of list B. `Table` puts both lists on the page and
 * turns the template's hooks into short texts, and the `Dragging` fixture loads the data, shows
 * the page and moves the finger. Most tests then compare the texts with the expected order, such
 * as "began 1" followed by "ok 1-1". Matches and flights home take game time, so the waits between
 * the moves are part of what is tested.
 */
#include "templates/AssociationPage.h"

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

// These repeat the positions in `kData` and must change with them.
constexpr Vec2 kItem1{300, 200}, kItem2{700, 200}, kTarget1{300, 550}, kTarget2{700, 550};
constexpr Vec2 kNowhere{1100, 400};

// Categories pair A1 with B1 and A2 with B2. Steps 1 and 3 turn randomness off, so object 1 stands
// at the first position and the tests can address objects by place. Step 2 asks for a group that
// no object belongs to, which makes it unplayable.
constexpr char kData[] = R"(<data><key id="1">
  <objects type="A"><object id="1" file="btnok.png" cat="1"/><object id="2" file="btnok.png" cat="2"/></objects>
  <objects type="B"><object id="1" file="btnok.png" cat="1"/><object id="2" file="btnok.png" cat="2"/></objects>
  <positions type="A"><position posX="300" posY="200"/><position posX="700" posY="200"/></positions>
  <positions type="B"><position posX="300" posY="550"/><position posX="700" posY="550"/></positions>
  <steps>
    <step id="1" nslot="2" random="false" posSequencesA="true" posFixedB="true"/>
    <step id="2" nslot="2" group="9"/>
    <step id="3" nslot="2" random="false" posSequencesA="true" posFixedB="true" freeMove="true"/>
  </steps></key></data>)";

/// Shows the objects in window pixels and writes down its hooks.
struct Table : AssociationPage {
  using AssociationPage::setAllowAssociation;

  // The first step is laid out during creation, so its objects are on the page as soon as it is
  // shown.
  bool init() override { return AssociationPage::init() && nextStep(); }

  bool nextStep() override {
    if (!AssociationPage::nextStep()) return false;
    // The template fills the lists but leaves it to the subclass to put the objects on the page.
    for (const auto& object : assObjectListA_) addChild(object);
    for (const auto& object : assObjectListB_) addChild(object);
    return true;
  }

  void eventAssociationTouchBegan(AssociationObject* a) override { note("began", a); }
  void eventAssociationTouchEnded(AssociationObject* a) override { note("ended", a); }
  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override { note("ok", a, b); }
  void eventAssociationUncorrected(AssociationObject* a, AssociationObject* b) override { note("no", a, b); }

  // With two objects the text is "ok 1-1", with one it is "ended 1".
  void note(std::string event, AssociationObject* a, AssociationObject* b = nullptr) {
    events.push_back(
        fmt::format("{} {}{}", event, a->getIdObj(), b ? fmt::format("-{}", b->getIdObj()) : ""));
  }

  std::vector<std::string> events;
};

class Dragging : public Test {
 protected:
  Dragging() {
    // The file and the manager's name and key have to be in place before the page is created,
    // since the page loads its data while it is being initialised.
    game.addFixture("associationData_Test.xml", kData);
    GameManager::sharedInstance().setGameName("Test");
    GameManager::sharedInstance().setKey(1);
    page = game.show(create<Table>());
    game.waitForInput();
  }

  /// Takes the object at `from` to `to` and keeps the finger down.
  void carry(Vec2 from, Vec2 to) {
    game.press(from);
    // A first move of one pixel starts the drag while the finger is still on the object.
    game.move(from + Vec2(1, 0));
    game.move(to);
  }

  // A matched object leaves list A, so afterwards index 0 means the next one.
  AssociationObject& item(int index) { return *page->getAssObjectListA().at(index); }
  AssociationObject& target(int index) { return *page->getAssObjectListB().at(index); }

  Game game;
  Table* page = nullptr;
};

// The copy is first held 37 pixels from the target and then 35, which puts the matching radius
// between the two. The hint timer rests during the drag and runs again after the match.
TEST_F(Dragging, MatchesWithinTheRadiusBeforeTheFingerLifts) {
  carry(kItem1, kTarget1 - Vec2(0, 37));
  EXPECT_THAT(page->events, ElementsAre("began 1"));
  EXPECT_FALSE(page->hasAction(ActivityPage::kHintTimerTag));
  game.move(kTarget1 - Vec2(0, 35));
  EXPECT_THAT(page->events, ElementsAre("began 1", "ok 1-1"));
  EXPECT_THAT(page->getAssObjectListA(), SizeIs(1));
  EXPECT_TRUE(page->hasAction(ActivityPage::kHintTimerTag));

  game.slide(kItem2);
  EXPECT_FALSE(page->getcurrentObj()) << "a finger that has matched takes nothing more";
}

TEST_F(Dragging, AQuickFingerTakesWhatItPressedEvenIfItsFirstMoveHasLeftIt) {
  // Pressed near the item's right edge, heard next well past it, then once more a twentieth of a second on.
  const Vec2 grip{50, 0};
  game.press(kItem1 + grip);
  game.wait(0.1f);
  // The finger goes from (350, 200) to (450, 190), and the copy, gripped 50 to the left of it, to
  // (400, 190).
  game.move(kItem1 + grip + Vec2(100, -10));
  ASSERT_TRUE(page->getcurrentObj());
  EXPECT_EQ(page->getcurrentObj()->getPosition(), kItem1 + Vec2(100, -10)) << "the copy keeps the grip";
  game.wait(0.05f);
  // The copy is now exactly on the target while the finger is 50 pixels off, beyond the radius, so
  // it is the copy's place that counts.
  game.move(kTarget1 + grip);
  EXPECT_THAT(page->events, ElementsAre("began 1", "ok 1-1"));

  game.press(kNowhere);
  game.move(kItem2);
  game.move(kTarget2);
  EXPECT_FALSE(page->getcurrentObj()) << "a finger that began on nothing takes nothing";
}

TEST_F(Dragging, AWrongTargetSaysNoForEachHalfSecondOfUnbrokenHover) {
  carry(kItem2, kTarget1);
  game.wait(0.4f);
  game.move(kNowhere);
  game.move(kTarget1);
  game.wait(0.4f);
  EXPECT_THAT(page->events, ElementsAre("began 2"));
  game.wait(0.8f);
  EXPECT_THAT(page->events, ElementsAre("began 2", "no 2-1", "no 2-1"));
}

TEST_F(Dragging, AReleasedObjectFliesHomeAndCannotBeTakenOnTheWay) {
  carry(kItem1, kItem1 + Vec2(960, 0));
  // A cancelled touch sends the object home as a release does. In flight it is drawn above the
  // others, at order 10, and returns to 0 on arrival.
  game.cancel();
  EXPECT_EQ(item(0).getLocalZOrder(), 10);
  EXPECT_FALSE(AssociationPage::canBeTaken(item(0)));

  const double start = game.seconds();
  ASSERT_TRUE(game.waitUntil([&] { return page->events.back() == "ended 1"; }));
  EXPECT_NEAR(game.seconds() - start, 0.25, 0.03);
  EXPECT_EQ(item(0).getPosition(), kItem1);
  EXPECT_EQ(item(0).getLocalZOrder(), 0);
  EXPECT_TRUE(page->hasAction(ActivityPage::kHintTimerTag));
}

TEST_F(Dragging, ASecondFingerIsIgnored) {
  // Finger 1 is already down on item 2 when finger 0 begins its drag, so being first gives it no
  // claim.
  game.press(kItem2, 1);
  carry(kItem1, kNowhere);
  game.slide(kTarget2, 12, 1);
  game.release(1);
  game.press(kNowhere, 2);
  game.slide(kTarget1, 12, 2);
  game.release(2);
  EXPECT_EQ(page->getcurrentObj()->getPosition(), kNowhere);
  game.move(kTarget1);
  EXPECT_THAT(page->events, ElementsAre("began 1", "ok 1-1"));
}

TEST_F(Dragging, AMatchWaitsForABusyTargetAndForPermission) {
  page->setAllowAssociation(false);
  // A running action makes the target busy. After half a second the copy is still under the
  // finger, 20 pixels off.
  target(0).runAction(delay(1));
  carry(kItem1, kTarget1 + Vec2(20, 0));
  game.wait(0.5f);
  EXPECT_EQ(page->getcurrentObj()->getPosition(), kTarget1 + Vec2(20, 0));

  game.wait(1);
  game.release();
  game.drag(kItem2, kTarget2);
  // With the target free again, the copy has settled exactly on it and waits there for permission.
  // Neither the release nor a second drag disturbs it.
  EXPECT_EQ(page->getcurrentObj()->getPosition(), kTarget1);
  EXPECT_THAT(page->events, ElementsAre("began 1"));

  page->setAllowAssociation(true);
  game.wait(0.2f);
  EXPECT_THAT(page->events, ElementsAre("began 1", "ok 1-1"));
}

TEST_F(Dragging, ACopyWaitingOnATargetThatLeavesFliesHome) {
  page->setAllowAssociation(false);
  game.drag(kItem1, kTarget1);
  target(0).removeFromParent();
  page->setAllowAssociation(true);
  game.wait(1);
  // The match was still pending, so losing the target turns it into an ordinary return without an
  // "ok".
  EXPECT_THAT(page->events, ElementsAre("began 1", "ended 1"));
}

TEST_F(Dragging, ATargetWithoutAParentTakesNothing) {
  target(0).removeFromParent();
  game.drag(kItem1, kTarget1);
  game.wait(1);
  EXPECT_THAT(page->events, ElementsAre("began 1", "ended 1"));
}

TEST_F(Dragging, ADragThatOutlivesItsObjectOrItsStepIsDropped) {
  carry(kItem1, kNowhere);
  item(0).removeFromParent();
  game.release();
  carry(kItem2, kNowhere);
  page->nextStep();
  game.move(kTarget2);
  game.release();
  // Each interrupted drag still gets its "ended", whether the object or the step went away, and no
  // dragged copy is left on the page.
  EXPECT_THAT(page->events, ElementsAre("began 1", "ended 1", "began 2", "ended 2"));
  EXPECT_THAT(findAll<PLOVA_TouchObjectShadow>(*page), IsEmpty());
}

TEST_F(Dragging, AnUnplayableStepIsSkippedAndAFreeMoveStays) {
  ASSERT_TRUE(page->nextStep());
  // One call goes from step 1 to step 3, passing over step 2.
  EXPECT_EQ(page->getNstep(), 3);
  game.drag(kItem1, kNowhere);
  game.wait(1);
  // Step 3 has free movement: a second after the release, the object is where it was dropped and
  // not at home.
  EXPECT_LT(distance(item(0).getPosition(), kNowhere), 0.01f);

  // With no step left the call returns false, and the end is reported to the host.
  EXPECT_FALSE(page->nextStep());
  EXPECT_TRUE(game.hasReportedEnd());
}

}  // namespace
}  // namespace fennimo
