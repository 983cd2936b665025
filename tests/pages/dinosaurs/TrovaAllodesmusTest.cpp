// The allodesmus's fish: what a playthrough, which only ever taps the right fish, would not notice.

#include "pages/dinosaurs/TrovaAllodesmusPage.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "players/FindPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 2;

class AllodesmusFish : public Test {
 protected:
  TrovaAllodesmusPage& open() {
    auto& page = game.open<TrovaAllodesmusPage>("Dinosaurs", kKey);
    page.getMascot()->setRandomIdleEnabled(false);
    return page;
  }

  /// Taps a fish other than the wanted one once one is in reach, and gives it.
  AssociationObject* tapAWrongFish(const TrovaAllodesmusPage& page) {
    const AssociationObjects before = page.getAssObjectListB();
    // The tap is tried again frame by frame, because a wrong fish may not have swum into reach
    // yet.
    if (!game.waitUntil([&] { return tapAnswer(game, page, false); })) return nullptr;
    for (const auto& fish : page.getAssObjectListB()) {
      // The tapped fish is known by having been hidden in favour of its twin. A fish whose name
      // has fewer than four characters gets no twin and stays visible, so it is accepted by its
      // name.
      if (!fish->isVisible() || fish->getFileName().size() < 4) return fish;
    }
    return nullptr;
  }

  /// The startled twins on the background.
  std::vector<Sprite*> twins(const TrovaAllodesmusPage& page) {
    std::vector<Sprite*> found;
    for (Sprite* sprite : findAll<Sprite>(*page.getSfondo())) {
      // The twin is a plain sprite known by its picture, which has the fish's file name with the
      // ending `_click.png`.
      if (sprite->getFileName().ends_with("_click.png")) found.push_back(sprite);
    }
    return found;
  }

  static Vec2 middleOf(const Node& node) { return node.convertToWorldSpace(node.getContentSize().middle()); }

  Game game;
};

TEST_F(AllodesmusFish, SetOffHalfASecondApartAndTheWantedOneThreeSecondsLater) {
  // The clock is read right after entering, as the set-off times are measured from there.
  game.enter("Dinosaurs", kKey);
  const double start = game.seconds();
  auto* page = game.page<TrovaAllodesmusPage>();
  ASSERT_NE(page, nullptr);
  const AssociationObjects fish = page->getAssObjectListB();
  ASSERT_THAT(fish, SizeIs(Ge(3)));
  std::map<const Node*, Vec2> waiting;
  // Where each fish waits before its start; the first frame that finds it elsewhere counts as its
  // setting off.
  for (const auto& one : fish) waiting[one] = one->getPosition();
  std::map<const Node*, double> setOff;
  ASSERT_TRUE(game.waitUntil(
      [&] {
        for (const auto& one : fish) {
          // Only the first change is noted, or the time would be overwritten in each frame while
          // the fish swims.
          if (!setOff.contains(one) && one->getPosition() != waiting[one])
            setOff[one] = game.seconds() - start;
        }
        return setOff.size() == fish.size();
      },
      8));
  const int wanted = page->getCurrentObjA()->getIdObj();
  for (int i = 0; const auto& one : fish) {
    // Fish start in list order, half a second apart, and the wanted one has three seconds added.
    // The third fish starts at 1.0 s as a wrong one and at 0.5 * 2 + 3 = 4.0 s as the wanted one.
    // Its delay does not hold up those after it.
    EXPECT_NEAR(setOff[one], 0.5 * i++ + (one->getIdObj() == wanted ? 3 : 0), 0.05) << one->getFileName();
  }
}

TEST_F(AllodesmusFish, AWrongFishDartsAwayAsItsStartledTwinAndIsThenOutOfPlay) {
  auto& page = open();
  AssociationObject* fish = tapAWrongFish(page);
  ASSERT_NE(fish, nullptr);
  EXPECT_FALSE(fish->isVisible());
  EXPECT_EQ(game.sounds.count("colpito_"), 1);
  // A wrong tap costs nothing here: the mascot does not shake its head and taps are still taken.
  EXPECT_NE(page.getMascot()->getState(), INPUT_NO);
  EXPECT_TRUE(page.getTouchActive());

  ASSERT_THAT(twins(page), SizeIs(1));
  // The reference keeps the twin alive after it has been taken off the background, so that its
  // missing parent can be checked at the end.
  const RefPtr<Sprite> twin = twins(page).front();
  EXPECT_EQ(twin->getFileName(), derivedName(fish->getFileName(), "_click.png"));
  EXPECT_EQ(twin->isFlippedX(), fish->isFlippedX());
  EXPECT_NEAR(twin->getPositionX(), fish->getPositionX(), 30);

  // Hidden, it still takes the tap that falls on it, and nothing follows.
  game.tap(middleOf(*fish));
  EXPECT_EQ(game.sounds.count("colpito_"), 1);
  EXPECT_THAT(twins(page), SizeIs(1));

  const float from = middleOf(*twin).x;
  game.wait(0.8f);
  const float moved = middleOf(*twin).x - from;
  // The distance is measured along the fish's own direction: a twin of a fish swimming left that
  // moved by -150 counts as 150.
  EXPECT_GT(page.getCrossing().swimsRight(*fish) ? moved : -moved, 100);
  EXPECT_TRUE(game.waitUntil([&] { return twin->getParent() == nullptr; }, 2.5f)) << "out of the window";
  EXPECT_EQ(page.getNstep(), 1);
}

TEST_F(AllodesmusFish, TheFishFoundSpinsAndPulsesAndTheNextRoundComesThreeSecondsLater) {
  auto& page = open();
  ASSERT_TRUE(game.waitUntil([&] { return tapAnswer(game, page, true); }));
  const double tapped = game.seconds();
  // Held by reference, because the fish is looked at again after the next round has replaced it.
  const RefPtr<AssociationObject> found =
      objectWithId(page.getAssObjectListB(), page.getCurrentObjA()->getIdObj());
  EXPECT_EQ(game.sounds.count("coin.mp3"), 1);
  EXPECT_FALSE(page.getTouchActive());
  game.wait(0.5f);
  EXPECT_NEAR(found->getScale(), 1.5f, 0.05f);
  for (const auto& other : page.getAssObjectListB()) {
    EXPECT_EQ(other->getOpacity(), other == found ? 255 : 0);
  }
  // Half a turn after half a second. The sign is dropped, so either direction of spin will do.
  EXPECT_NEAR(std::abs(found->getRotation()), 180, 20);

  // Waits up to 2.9 s after the tap, whatever the steps before took. The further 0.2 s leads to
  // 3.1 s, so the change of round is caught between the two.
  game.wait(static_cast<float>(tapped + 2.9 - game.seconds()));
  EXPECT_EQ(page.getNstep(), 1);
  EXPECT_EQ(found->getOpacity(), 0);
  game.wait(0.2f);
  EXPECT_EQ(page.getNstep(), 2);
  EXPECT_EQ(found->getParent(), nullptr);
}

TEST_F(AllodesmusFish, AWrongFishWhosePictureNameIsTooShortForATwinStaysAsItIs) {
  // Both fish have such names, so that whichever is wanted, the other is one.
  const std::string picture = Files::read("Trova_snorkeling_pesce.png").value();
  game.addFixture("f.p", picture);
  game.addFixture("g.p", picture);
  game.addFixture("associationData_Dinosaurs.xml", R"(<data><key id="2" img="Trova_snorkeling_bg.jpg">
    <objects type="A"><object id="1" file="f.p" cat="1"/><object id="2" file="g.p" cat="2"/></objects>
    <objects type="B"><object id="1" file="f.p" cat="1"/><object id="2" file="g.p" cat="2"/></objects>
    <positions type="A"><position posX="460" posY="700"/></positions>
    <positions type="B"><position posX="-500" posY="500"/></positions>
    <steps><step id="1" nslot="2"/></steps>
    </key></data>)");
  auto& page = open();
  // Empties the list of bad assets after the page has loaded, so that the last check sees just
  // what the tap adds.
  takeBadAssets();
  AssociationObject* fish = tapAWrongFish(page);
  ASSERT_NE(fish, nullptr);
  EXPECT_TRUE(fish->isVisible());
  EXPECT_THAT(twins(page), IsEmpty());
  EXPECT_EQ(game.sounds.count("colpito_"), 1);
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

}  // namespace
}  // namespace fennimo
