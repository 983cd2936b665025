// The explore template, on three blank panels as large as the window, so that the strip's space is the
// window's shifted by half a panel: the strip starts at x = -640.

#include "templates/EsploraPage.h"

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "players/ExplorePlayer.h"
#include "players/Player.h"
#include "support/DataFields.h"

namespace fennimo {
namespace {

using namespace testing;

// The "Test" in the name is the game name that the fixture sets.
constexpr char kFile[] = "EsploraData_Test.xml";
constexpr float kStripLeft = -640;

/// Three numbers for three steps, each on two of six groups.
constexpr char kData[] = R"(<data>
    <brum_skel>skin_CERCHIO_Farm.skel</brum_skel><brum_atlas>skin_CERCHIO_Farm.atlas</brum_atlas>
    <brum_skin>gallina bianca</brum_skin>
    <bg_sfondo1>panel.png</bg_sfondo1><bg_sfondo2>panel.png</bg_sfondo2><bg_sfondo3>panel.png</bg_sfondo3>
    <img_balloon>Iniziale_4_balloon.png</img_balloon><scale_bg>100</scale_bg><scale_brum>0.3</scale_brum>
    <numeri_gruppi>3</numeri_gruppi><tot_gruppi>6</tot_gruppi><tot_step>3</tot_step>
    <numeri_from>1</numeri_from><numeri_to>3</numeri_to>
  </data>
  <objects><object id="btnok.png" type="1"/></objects>
  <positions/>)";

/// A picture of the pack, with the number that it carries.
struct Creature : EsploraGroup {
  bool init() override {
    // The group takes its picture's size and is anchored at its middle, so a position in the data
    // is where the group's centre goes.
    const Sprite* picture = addSprite(*this, "btnok.png", {65, 65});
    setContentSize(picture->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    return true;
  }
  void startAnimations() override { animated = true; }

  bool animated = false;
};

/// Makes its groups from the data's first object, places them at the data's positions if it has enough, and
/// writes down what it catches.
struct Landscape : EsploraPage {
  using EsploraPage::nextStep;
  using EsploraPage::setEnable_BG_Loop;

  // The order matters. The base reads the configuration that gives the number of groups, positions
  // must be known before `addGroupsToParent` can pick the panel under each group, and `nextStep`
  // comes last because it asks only for numbers on groups that a panel holds.
  bool init() override {
    if (!EsploraPage::init()) return false;
    for (int i = 0; i < config_.tot_gruppi; ++i) addGroup(create<Creature>());
    const auto& positions = getEsploraPositions();
    // With the empty list in `kData` the six groups are scattered at random; with no groups at
    // all, 0 >= 0 holds and there is nothing to place.
    if (positions.size() >= esploraGroups_.size()) {
      for (std::size_t i = 0; i < esploraGroups_.size(); ++i)
        esploraGroups_[i]->setPosition(positions[i].posX, positions[i].posY);
    } else {
      setRandomPositions();
    }
    addGroupsToParent();
    for (const auto& group : esploraGroups_) group->startAnimations();
    addCelebration({.pictures = balloonSet("balloons_", 6)});
    nextStep();
    return true;
  }

  void eventGroupCatched(EsploraGroup* group) override { caught.push_back(group->getTag()); }

  std::vector<int> caught;
};

class Explore : public Test {
 protected:
  Explore() {
    // The data names this picture for the three panels, so it has to be on disk before a page
    // opens.
    Image(1280, 720, kWhite).save(game.fixtures() + "panel.png");
    GameManager::sharedInstance().setGameName("Test");
    GameManager::sharedInstance().setKey(1);
  }

  /// Groups stand at `windowPoints`, in order; their numbers are the pool's in turn.
  void open(const DataFields& changes = {}, const std::vector<Vec2>& windowPoints = {}) {
    // Written afresh at each call, so that a test which opens several pages does not carry changes
    // from one to the next.
    game.addFixture(kFile, kData);
    DataFields fields = changes;
    // `Landscape` uses the positions only if there are enough for its groups, so the count follows
    // the points.
    if (!windowPoints.empty()) fields.emplace_back("tot_gruppi", std::to_string(windowPoints.size()));
    changeDataFields(game, kFile, fields);
    if (!windowPoints.empty()) {
      std::string positions;
      for (const Vec2& point : windowPoints)
        positions +=
            fmt::format(R"(<position posX="{}" posY="{}" type="1"/>)", point.x - kStripLeft, point.y);
      // Read back after the fields were changed, because that rewrites the file: the empty element
      // is now spelled with a space, 13 characters in all. A window x of 200 becomes 200 + 640 =
      // 840 in the strip. If the element were not found, `replace` would throw and the test would
      // fail.
      std::string xml = Files::read(game.fixtures() + kFile).value();
      xml.replace(xml.find("<positions />"), 13, "<positions>" + positions + "</positions>");
      game.addFixture(kFile, xml);
    }
    page = game.show(create<Landscape>());
    ASSERT_TRUE(game.waitForInput());
  }

  /// The first group that carries `number`.
  EsploraGroup& groupWith(int number) const {
    for (const auto& group : page->getEsploraGroups()) {
      if (group->getTag() == number) return *group;
    }
    // The helpers return references and so have no empty result; the exception fails the test that
    // asked.
    throw std::runtime_error("no group carries the number");
  }
  EsploraGroup& wanted() const { return groupWith(page->getCurrentNumber()); }
  /// A group whose number is not asked for.
  EsploraGroup& unwanted() const {
    for (const auto& group : page->getEsploraGroups()) {
      if (group->getTag() != page->getCurrentNumber()) return *group;
    }
    throw std::runtime_error("every group carries the number");
  }
  // Groups are placed in their panel's coordinates and move with the view. This gives the window
  // point at the moment of the call, so ask for it right before touching.
  Vec2 middleOf(const EsploraGroup& group) const { return page->catchRect(group).middle(); }
  void tap(Vec2 at) {
    game.press(at);
    game.release();
  }
  /// Waits for one of the mascot's own reactions to pass, after which it keeps quiet for a couple of seconds.
  void waitForAQuietMascot() {
    ASSERT_TRUE(game.waitUntil([&] { return bodyAnimation() != "idle_breath"; }, 7));
    ASSERT_TRUE(game.waitUntil([&] { return bodyAnimation() == "idle_breath"; }, 7));
  }
  std::string_view bodyAnimation() const {
    return page->getMascot()->getSkeleton()->currentAnimation(BruminoObject::kBodyTrack);
  }
  bool numberShows() const { return page->getNumberBalloon()->getScale() > 0; }

  /// Lets the player move until the game ends, for at most `seconds`.
  bool playUntilTheEnd(float seconds = 240) {
    // Without a player the expectation fails and the loop is skipped instead of dereferencing
    // null.
    const Player* player = Player::of(*page);
    EXPECT_TRUE(player);
    // The deadline counts game time, and each turn of the loop is one move and one frame. Running
    // out of time shows as a false result.
    const double deadline = game.seconds() + seconds;
    while (player && !page->hasGameEnded() && game.seconds() < deadline) {
      player->move(game, *page);
      game.step();
    }
    return page->hasGameEnded();
  }

  Game game;
  Landscape* page = nullptr;
};

// Groups apart from the mascot's flight box, which covers about x 490 to 790 and y 200 to 520.
const std::vector<Vec2> kApart{{200, 150}, {1100, 150}, {200, 600}, {1100, 600}, {400, 620}, {900, 100}};

TEST_F(Explore, ThePlayerCatchesEveryNumberByTouchesAloneAndTheGameLeadsOn) {
  for (const bool loops : {true, false}) {
    SCOPED_TRACE(loops ? "looping" : "bounded");
    // Five numbers are drawn from 1 to 9 and four steps are played, so the first step leaves four
    // in the pool and one is never asked for.
    open({{"tot_gruppi", "12"}, {"numeri_gruppi", "5"}, {"numeri_to", "9"}, {"tot_step", "4"}});
    page->setEnable_BG_Loop(loops);
    const std::vector<int> pool = page->getNumberPool();
    ASSERT_THAT(pool, SizeIs(4));  // One is taken by the first step.
    std::vector<int> asked{page->getCurrentNumber()};
    // Both rounds share one `Game`, whose sound counts go on adding up, so the second round needs
    // its own starting point.
    const int caughtBefore = game.sounds.count("coin.mp3");
    // Notes the number asked for whenever it changes from one frame to the next. If the catches
    // equal this list, each was the right number and came in the right order.
    game.afterFrame = [&] {
      if (page->getCurrentNumber() != asked.back()) asked.push_back(page->getCurrentNumber());
    };
    ASSERT_TRUE(playUntilTheEnd());
    // The hook refers to `asked`, which goes out of scope with this round.
    game.afterFrame = nullptr;
    EXPECT_TRUE(game.hasReportedEnd());

    EXPECT_EQ(page->caught, asked);
    EXPECT_THAT(asked, Each(AllOf(Ge(1), Le(9))));
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 4u) << "no number is asked twice";
    EXPECT_EQ(game.sounds.count("coin.mp3") - caughtBefore, 4);
    EXPECT_EQ(game.touchesOutsideWindow(), 0);
    EXPECT_THAT(page->getEsploraGroups(),
                Each(Truly([](const auto& group) { return static_cast<Creature&>(*group).animated; })));
    EXPECT_EQ(bodyAnimation(), "balletto_1");
    // The reference keeps the page alive after the game has moved on, so its state and its mascot
    // can still be examined.
    const RefPtr<Landscape> ended = page;
    EXPECT_TRUE(game.waitUntil([&] { return !ended->isRunning(); }, 60)) << "the celebration leads on";
    EXPECT_EQ(ended->getMascot()->getSkeleton()->currentAnimation(BruminoObject::kBodyTrack), "balletto_3");
  }
}

TEST_F(Explore, ScatteredGroupsKeepApartWithinTheStripAndStandOnThePanelUnderThem) {
  open({{"tot_gruppi", "9"}});
  const Rect strip = page->getStrip()->getBoundingBox();
  // Three panels of 1280 make 3840 by 720, or 307200 square pixels for each of nine groups. The
  // root is 554, and 0.6 of it is a least distance of about 333 pixels.
  const float apart = 2 * 0.6f * 0.5f * std::sqrt(3840.f * 720 / 9);
  std::vector<Vec2> seen;
  for (const auto& group : page->getEsploraGroups()) {
    const Vec2 at = middleOf(*group);
    // Margins are 8% of the width, 307 pixels, at the sides, and 10% of the height, 72 pixels, at
    // the top and bottom, with a pixel allowed for rounding.
    EXPECT_GE(at.x, strip.minX() + 0.08f * 3840 - 1);
    EXPECT_LE(at.x, strip.minX() + 0.92f * 3840 + 1);
    EXPECT_GE(at.y, 0.1f * 720 - 1);
    EXPECT_LE(at.y, 0.9f * 720 + 1);
    EXPECT_TRUE(group->getParent()->getBoundingBox().contains(at));
    for (const Vec2& other : seen) EXPECT_GE(distance(at, other), apart);
    seen.push_back(at);
  }
}

TEST_F(Explore, AWrongReleaseSaysNoUnlessTheMascotIsBusyAndARightOneWins) {
  open({}, kApart);
  EsploraGroup& right = wanted();
  EsploraGroup& wrong = unwanted();

  // Tests start from the idle animation, since a reaction of the mascot's own would count as busy
  // and suppress the "no".
  waitForAQuietMascot();
  tap(middleOf(wrong));
  EXPECT_EQ(bodyAnimation(), "no");
  EXPECT_EQ(game.sounds.count("sound_pimbo_no_"), 1);
  EXPECT_TRUE(page->isStepOpen());
  EXPECT_THAT(page->caught, IsEmpty());
  game.wait(page->getMascot()->getSkeleton()->durationOf("no") + 0.1f);
  EXPECT_EQ(bodyAnimation(), "idle_breath");

  game.wait(3);
  // Played by hand, the wink makes the mascot busy. The wrong release then neither interrupts it
  // nor adds a second sound.
  page->getMascot()->getSkeleton()->play(BruminoObject::kBodyTrack, "wink");
  tap(middleOf(wrong));
  EXPECT_EQ(bodyAnimation(), "wink");
  EXPECT_EQ(game.sounds.count("sound_pimbo_no_"), 1);

  // The mascot's box over the wrong group, the finger on the right one.
  game.wait(3);
  const Vec2 mascot = page->getFlightNode()->getPosition();
  game.press(middleOf(right));
  game.step();
  // The wrong group is put under the mascot after the press, so that at the release the mascot
  // touches one group and the finger the other. The flight node's position is converted because
  // the group's own is relative to its panel.
  wrong.setPosition(wrong.getParent()->convertToNodeSpace(page->getFlightNode()->getPosition()));
  game.release();
  EXPECT_THAT(page->caught, ElementsAre(right.getTag()));
  EXPECT_EQ(game.sounds.count("sound_pimbo_no_"), 1);
  EXPECT_NE(bodyAnimation(), "no");
  EXPECT_EQ(game.sounds.count("coin.mp3"), 1);
  EXPECT_FALSE(page->isStepOpen());
  // The mascot flies to the group, then the view glides back to it.
  const Vec2 spot = middleOf(right);
  game.wait(0.15f);
  // Within 0.15 seconds the mascot is at the caught group. In the next three the mascot returns to
  // its old x and the view brings the group along.
  EXPECT_LT(distance(page->getFlightNode()->getPosition(), spot), 30);
  game.wait(3.1f);
  EXPECT_NEAR(page->getFlightNode()->getPositionX(), mascot.x, 1);
  EXPECT_NEAR(middleOf(right).x, mascot.x, 25) << "the view has come round to the group";
}

TEST_F(Explore, TheBalloonShowsTheNumberBetweenTouchesAndEachCatchClosesTheStepForTwoSeconds) {
  open({}, kApart);
  game.wait(0.3f);
  ASSERT_TRUE(page->getNumberLabel());
  EXPECT_EQ(page->getNumberLabel()->getString(), std::to_string(page->getCurrentNumber()));
  EXPECT_EQ(page->getNumberLabel()->getColor(), Color(67, 4, 131));
  EXPECT_EQ(page->getNumberBalloon()->getScale(), 1);

  // No group stands near this point, so the touch hides the number without catching anything when
  // it ends.
  game.press({640, 700});
  game.wait(0.3f);
  EXPECT_FALSE(numberShows());
  game.press({100, 100}, 1);
  game.wait(0.3f);
  // Lifting the second finger must not bring the number back while the first is still down.
  game.release(1);
  EXPECT_FALSE(numberShows()) << "a second finger is ignored";
  game.release();
  game.wait(0.3f);
  EXPECT_TRUE(numberShows());

  // A step that starts with a finger down shows its number for a second.
  game.press({640, 700});
  // This uses up the second of the three steps, the first having started with the page. One
  // remains for the catch below, and none after that.
  page->nextStep();
  game.wait(0.5f);
  EXPECT_TRUE(numberShows());
  game.wait(1);
  EXPECT_FALSE(numberShows());
  game.release();
  // Leaves more than the three seconds that the view and the mascot need to settle after a
  // release.
  game.wait(4);

  // Kept here because the next step replaces the current number.
  const int number = page->getCurrentNumber();
  tap(middleOf(wanted()));
  const int remaining = page->getRemainingSteps();
  game.wait(0.5f);
  EXPECT_FALSE(numberShows());
  // The right group is tapped again half a second into the pause. At 1.8 seconds there is still
  // one catch and the same count of steps; at 2.1 the next step is open.
  tap(middleOf(wanted()));
  game.wait(1.3f);
  EXPECT_THAT(page->caught, ElementsAre(number)) << "touches wait for the next step";
  EXPECT_EQ(page->getRemainingSteps(), remaining);
  game.wait(0.3f);
  EXPECT_TRUE(page->isStepOpen());
  EXPECT_NE(page->getCurrentNumber(), number);
  EXPECT_EQ(page->getRemainingSteps(), remaining - 1);

  // The last catch ends the game two seconds later.
  ASSERT_EQ(page->getRemainingSteps(), 0);
  tap(middleOf(wanted()));
  // The same pause of two seconds follows the last catch, checked at 1.9 and 2.1.
  game.wait(1.9f);
  EXPECT_FALSE(page->hasGameEnded());
  game.wait(0.2f);
  EXPECT_TRUE(page->hasGameEnded());
  EXPECT_TRUE(game.hasReportedEnd());
}

TEST_F(Explore, HoldingAFingerFliesTheMascotAndScrollsTheLandscape) {
  // Checks that hold for both directions are made while the finger is still down: the mascot is
  // mirrored exactly when the finger is right of the middle, 640, and stays within the window's
  // height.
  const auto hold = [&](Vec2 at, float seconds) {
    game.press(at);
    game.wait(seconds);
    EXPECT_EQ(page->getMascot()->isMirrored(), at.x > 640) << "the mascot faces the finger";
    const Rect flight = page->getFlightNode()->getBoundingBox();
    EXPECT_GE(flight.minY(), 0);
    EXPECT_LE(flight.maxY(), 720);
    game.release();
  };

  // Groups above and below the flight, so that no release catches one.
  const std::vector<Vec2> aside{{200, 650}, {1100, 650}, {2000, 70}, {2800, 650}, {600, 70}, {3000, 70}};
  open({}, aside);
  // Panels are listed from left to right, and looping moves one from an end to the other. After
  // the hold, the former first is last.
  const Sprite* first = page->getPanels().front();
  hold({1200, 360}, 3);
  EXPECT_NE(page->getPanels().front(), first) << "the left panel has come round to the right";
  EXPECT_EQ(page->getPanels().back(), first);
  EXPECT_GT(page->getFlightNode()->getPositionX(), 640);
  game.wait(3.1f);
  // Three seconds after the release the mascot is back in the middle of the window.
  EXPECT_NEAR(page->getFlightNode()->getPositionX(), 640, 0.5f);
  for (const auto& panels = page->getPanels(); int i : {0, 1}) {
    EXPECT_NEAR(panels[i + 1]->getPositionX() - panels[i]->getPositionX(), 1280, 0.5f) << "no gaps";
  }

  open({}, aside);
  page->setEnable_BG_Loop(false);
  // The strip's left edge starts at -640 and moves right as the view goes left. Without the loop
  // it must stop before it passes 0, or blank space would show.
  hold({40, 360}, 8);
  EXPECT_GE(page->getFlightNode()->getBoundingBox().minX(), 0);
  const float edge = page->getPanels().front()->getBoundingBox().minX();
  EXPECT_LE(edge, 0);
  EXPECT_GT(edge, -40) << "the landscape stops at its edge";
  game.wait(3.1f);
  EXPECT_EQ(page->getPanels().front()->getBoundingBox().minX(), edge);
  // The mascot's return to the middle relies on the view following it, and the view is already at
  // its limit.
  EXPECT_LT(page->getFlightNode()->getPositionX(), 400) << "nor can the view come back to the mascot";
}

TEST_F(Explore, UnsoundDataNeverTrapsTheChild) {
  // Each row names the fields to change and the catches still possible. A game gives no more
  // catches than the least of its steps, its distinct numbers and its groups: six steps over three
  // numbers give 3, and one group gives 1. In the rows with extreme bounds, the distance from
  // -2147483647 to 2147483647 is 4294967294, more than an int holds, yet two numbers must be
  // drawn. Missing pictures and a missing mascot cost no catches.
  const struct {
    DataFields changes;
    int catches;
  } cases[] = {
      {{{"tot_step", "0"}}, 0},
      {{{"numeri_gruppi", "5"}, {"tot_step", "5"}}, 3},  // The range holds three numbers.
      {{{"numeri_from", "4"}, {"numeri_to", "1"}}, 0},
      {{{"numeri_gruppi", "0"}}, 0},
      {{{"tot_step", "6"}}, 3},
      {{{"tot_gruppi", "0"}}, 0},
      {{{"tot_gruppi", "1"}}, 1},
      {{{"numeri_from", "2147483647"}, {"numeri_to", "-2147483647"}}, 0},
      {{{"numeri_from", "-2147483647"}, {"numeri_to", "2147483647"}, {"numeri_gruppi", "2"}}, 2},
      {{{"bg_sfondo1", "no.png"}, {"img_balloon", ""}, {"brum_skel", "no.skel"}, {"scale_brum", "0"}}, 3},
  };
  for (const auto& [changes, catches] : cases) {
    // Labels a failure with the row's first change, so a row needs at least one.
    SCOPED_TRACE(changes[0].first + " " + changes[0].second);
    open(changes);
    // The game has to end by itself even where nothing can be caught, and then lead on to the next
    // page.
    EXPECT_TRUE(playUntilTheEnd());
    EXPECT_THAT(page->caught, SizeIs(catches));
    EXPECT_FALSE(page->isStepOpen());
    const RefPtr<Landscape> ended = page;
    EXPECT_TRUE(game.waitUntil([&] { return !ended->isRunning(); }, 60));
  }

  game.addFixture(kFile, "");
  page = game.show(create<Landscape>());
  EXPECT_TRUE(page->hasGameEnded()) << "an empty file ends the game at once";
}

TEST_F(Explore, GroupsThatCannotBeCaughtAreNeverAskedFor) {
  // Beyond the strip, no panel holds the last group.
  open({{"tot_step", "3"}}, {{200, 150}, {1100, 150}, {3300, 360}});
  // The third point is 3300 + 640 = 3940 along a strip of 3840. The group stays in the list but
  // gets no parent. Three groups carry three different numbers, so its number is on no other
  // group, and the game ends after two catches although three steps were set.
  const int lost = page->getEsploraGroups()[2]->getTag();
  EXPECT_FALSE(page->getEsploraGroups()[2]->getParent());
  EXPECT_TRUE(playUntilTheEnd());
  EXPECT_THAT(page->caught, SizeIs(2));
  EXPECT_THAT(page->caught, Not(Contains(lost)));
}

}  // namespace
}  // namespace fennimo
