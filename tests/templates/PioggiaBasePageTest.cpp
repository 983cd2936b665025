// The falling-objects template, through the restaurant's plates and the farm's eggs.

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "players/RainPlayer.h"
#include "support/DataFields.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr char kBoing[] = "Pioggia_Boing";
constexpr char kCrash[] = "piog_piatti_terra.mp3";

class Rain : public Test {
 protected:
  // The changes go into the data file before the page opens, and later calls in the same test
  // build on them.
  void openPlates(const DataFields& changes = {}) {
    changeDataFields(game, "PioggiaData_Restaurant.xml", changes);
    open("Restaurant", 11);
  }
  void openEggs() { open("Farm", 12); }
  void open(const std::string& world, int key) {
    page = &game.open<PioggiaBasePage>(world, key);
    // Its gestures would sway the umbrella.
    page->getMascot()->setRandomIdleEnabled(false);
  }

  Sprite& umbrella() const { return *page->getRubeNode()->getSpriteOmbrello(); }
  // Asks for the place of the physics body, not of the sprite that shows it.
  Vec2 placeOf(const PersonaggioRube& drop) const {
    return page->getRubeNode()->getPositionCorpo(drop.getCorpo());
  }
  // The mascot's own origin in window coordinates; 640 is the middle of the window.
  float mascotX() const { return page->getMascot()->convertToWorldSpace({}).x; }
  // Counts the drops whose isFree() is false.
  int dropsUnderWay() const {
    return std::ranges::count(page->getRubeNode()->getPersonaggi(), false, &PersonaggioRube::isFree);
  }

  PersonaggioRube& waitForDrop() {
    EXPECT_TRUE(game.waitUntil([&] { return nextDrop(*page) != nullptr; }));
    return *nextDrop(*page);
  }

  /// Keeps the umbrella clear of the next drop until that has sunk to `level` of its height, then hits it.
  PersonaggioRube& hitFromTheSide(float level) {
    PersonaggioRube& drop = waitForDrop();
    const float x = placeOf(drop).x;
    // Moves aside towards the middle of the window, where there is room: for a drop at 500 the
    // umbrella goes to 800, for one at 900 to 600.
    dragUmbrellaTo(game, *page, x < 640 ? x + 300 : x - 300);
    // The finger is already down during the wait, so that a single move is enough to strike at the
    // right moment.
    game.press(visibleMiddle(umbrella()));
    const float y = umbrella().convertToWorldSpace(pointInContent(umbrella(), 0, level)).y;
    EXPECT_TRUE(game.waitUntil([&] { return placeOf(drop).y < y; }));
    game.move({x, game.finger().y});
    // The finger stays down for a few steps so that the umbrella can follow it and meet the drop.
    game.step(3);
    game.release();
    return drop;
  }

  Game game;
  // A counted reference, because a test still asks the page whether it is running after it has
  // left the stage.
  RefPtr<PioggiaBasePage> page;
};

TEST_F(Rain, ADropIsAnnouncedWhereItThenFalls) {
  openPlates();
  EXPECT_THAT(game.host.screens(), ElementsAre("Pioggia Restaurant"));
  // The announcing sprite is known by its height, exactly on the window's top edge.
  const auto announcer = [&]() -> Sprite* {
    for (Sprite* sprite : page->childrenOfType<Sprite>()) {
      if (sprite->getPositionY() == 720) return sprite;
    }
    return nullptr;
  };
  ASSERT_TRUE(game.waitUntil(announcer));
  // Keeps the sprite alive once it is taken off the page, for the comparisons below.
  const RefPtr<Sprite> stand = announcer();
  ASSERT_TRUE(game.waitUntil([&] { return !stand->getParent(); }));
  game.step();
  const PersonaggioRube* drop = nextDrop(*page);
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->getSprite()->getOpacity(), 255);
  EXPECT_EQ(drop->getSprite()->getFileName(), stand->getFileName());
  // The drop has already begun to fall, so its place may differ by a small part of the sprite's
  // width.
  EXPECT_LT(distance(placeOf(*drop), stand->getPosition()), 0.06f * stand->getBoundingBox().size.width);
}

TEST_F(Rain, ASavedPlateBouncesGrowsAndLandsUnheard) {
  openPlates();
  PersonaggioRube& plate = waitForDrop();
  const float scale = plate.getSprite()->getScale();
  catchNextDrop(game, *page);
  ASSERT_TRUE(game.waitUntil([&] { return plate.getSaved(); }));
  EXPECT_EQ(game.sounds.count(kBoing), 1);
  EXPECT_EQ(page->getSavedCount(), 1);
  game.wait(1);
  EXPECT_GT(plate.getSprite()->getScale(), 1.4f * scale);
  ASSERT_TRUE(game.waitUntil([&] { return !plate.isFalling(); }));
  EXPECT_EQ(game.sounds.count(kCrash), 0);

  // The same object falls again later, and must then have lost its saved mark and its growth.
  ASSERT_TRUE(game.waitUntil([&] { return plate.isFalling(); }, 60));
  EXPECT_FALSE(plate.getSaved());
  EXPECT_EQ(plate.getSprite()->getScale(), scale);
}

TEST_F(Rain, APlateHitFromTheSideIsNotSavedAndScaresTheMascot) {
  openPlates();
  // Halfway up the umbrella the plate still bounces with its sound, but that does not count as a
  // catch.
  const PersonaggioRube& plate = hitFromTheSide(0.5f);
  EXPECT_EQ(game.sounds.count(kBoing), 1);
  ASSERT_TRUE(game.waitUntil([&] { return !plate.isFalling(); }));
  EXPECT_EQ(page->getSavedCount(), 0);
  EXPECT_EQ(game.sounds.count(kCrash), 1);
  EXPECT_EQ(page->getMascot()->getState(), INPUT_SCARED);
  EXPECT_THAT(page->childrenOfType<Sprite>(),
              Contains(Property(&Sprite::getFileName, "piog_piatti_terra.png")));
}

TEST_F(Rain, OneMoreDropJoinsEveryFortyTicksUpToFive) {
  // A goal of 1000 keeps the game from ending during the long waits.
  openPlates({{"gocce_da_salvare", "1000"}});
  for (const int drops : {2, 3, 4, 5, 5}) {
    // Each round takes 35 + 5 = 40. The number must hold for the first 35, and the next drop joins
    // within the last 5. The second 5 in the list shows that no sixth drop comes.
    EXPECT_FALSE(game.waitUntil([&] { return dropsUnderWay() != drops; }, 35)) << drops;
    game.wait(5);
  }
}

TEST_F(Rain, WithTooFewDropsEachWaitsForItsTurn) {
  DataFields changes{{"gocce_da_salvare", "3"}};
  // Bodies 2 to 8 get a name that does not exist, which leaves one drop to be caught three times.
  for (int i = 2; i <= 8; ++i) changes.emplace_back(fmt::format("rube_body_goccia{}", i), "nobody");
  openPlates(changes);
  for (int saved = 1; saved <= 3; ++saved) {
    waitForDrop();
    catchNextDrop(game, *page);
    ASSERT_TRUE(game.waitUntil([&] { return page->getSavedCount() == saved; }, 3));
  }
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_FALSE(umbrella().isVisible());
  EXPECT_TRUE(game.waitUntil([&] { return page->getMascot()->getState() == INPUT_DANCE2; }));
}

TEST_F(Rain, OnlyFallingDropsReachTheGround) {
  // This ground lies above the place where idle drops are kept.
  openPlates({{"goccia_terra_trig_pos_y", "-0.1"}});
  waitForDrop();
  // Idle drops lie below this ground, so a crash here would mean that they were taken for landed
  // ones.
  EXPECT_EQ(game.sounds.count(kCrash), 0);
}

TEST_F(Rain, OneFingerDragsFromTheUmbrellaAndNoFurtherThanTheEdges) {
  openPlates();
  const Vec2 grip = visibleMiddle(umbrella());
  // A press beside the umbrella moves nothing, but the same finger takes hold once it passes over
  // the umbrella. From there 100 to the right brings the mascot from 640 to 740, and the 200
  // upwards are ignored.
  game.press({20, grip.y});
  game.slide({200, grip.y});
  EXPECT_FLOAT_EQ(mascotX(), 640);
  game.move(grip);
  game.move(grip + Vec2{100, 200});
  EXPECT_NEAR(mascotX(), 740, 0.01f);
  game.step(2);
  EXPECT_NEAR(visibleMiddle(umbrella()).x, grip.x + 100, 5);
  EXPECT_NEAR(visibleMiddle(umbrella()).y, grip.y, 5);

  // The first finger still holds the umbrella, so a second one on it has no effect.
  game.press(visibleMiddle(umbrella()), 1);
  game.slide({100, 100}, 5, 1);
  game.release(1);
  EXPECT_NEAR(mascotX(), 740, 0.01f);

  game.slide({1279, grip.y});
  EXPECT_NEAR(mascotX(), 1280, 0.01f);
  game.slide({0, grip.y});
  game.cancel();
  // The umbrella stands at the left edge by now, and a new drag further left must not push the
  // mascot below 0.
  game.drag({20, grip.y}, {0, grip.y});
  EXPECT_NEAR(mascotX(), 0, 0.01f);
}

TEST_F(Rain, TheHintSwingsTheMascotUntilTheUmbrellaIsHeld) {
  openPlates();
  const auto swings = [&] { return page->getMascot()->hasAction(ActivityPage::kHintTag); };
  ASSERT_TRUE(game.waitUntil(swings, 3));
  game.wait(0.25f);
  // A quarter of a second into the hint, the mascot has swung left by 0.3 of the umbrella's width.
  EXPECT_NEAR(mascotX(), 640 - 0.3f * umbrella().getWorldBoundingBox().size.width, 6);
  game.press(visibleMiddle(umbrella()));
  // No hint comes while the umbrella is held, however long. After the release it returns between
  // 9.5 and 10.5 seconds.
  EXPECT_FALSE(game.waitUntil(swings, 12));
  game.release();
  EXPECT_FALSE(game.waitUntil(swings, 9.5f));
  EXPECT_TRUE(game.waitUntil(swings, 1));
}

TEST_F(Rain, UnplayableDataEndsTheGame) {
  const DataFields kUnplayable[] = {{{"rube_project", "missing.json"}},
                                    {{"rube_body_ombrello", "nobody"}},
                                    {{"rube_image_ombrello", "nothing"}},
                                    {{"y_rube_size", "0"}},
                                    {{"gocce_da_salvare", "0"}}};
  const std::string sound = Files::read("PioggiaData_Restaurant.xml").value();
  for (const DataFields& changes : kUnplayable) {
    SCOPED_TRACE(changes[0].first);
    // Puts the sound data back first, or each case would also carry the changes of those before
    // it.
    game.addFixture("PioggiaData_Restaurant.xml", sound);
    openPlates(changes);
    EXPECT_TRUE(game.hasReportedEnd());
    // Fixed points, since a page without a usable umbrella cannot be asked where it stands. The
    // drag only has to do no harm.
    game.drag({600, 150}, {100, 150});
    EXPECT_TRUE(game.waitUntil([&] { return !page->isRunning(); }));
  }
}

TEST_F(Rain, CaughtEggsStayInTheBasketAndWithinItsRim) {
  openEggs();
  EXPECT_THAT(game.host.screens(), ElementsAre("Pioggia Farm"));
  const float width = umbrella().getWorldBoundingBox().size.width;
  // Where on the basket each egg comes down, and where it then lies.
  for (const auto& [lands, lies] : {std::pair{0.05f, 0.2f}, {0.4f, 0.4f}, {0.95f, 0.85f}}) {
    const PersonaggioRube& egg = waitForDrop();
    for (int stroke = 0; stroke < 2; ++stroke)
      dragUmbrellaTo(game, *page, placeOf(egg).x + (0.5f - lands) * width);
    ASSERT_TRUE(game.waitUntil([&] { return egg.getSaved(); }, 3));
    // The fallen egg turns invisible and a sprite with the same picture, the basket's newest
    // child, lies there in its stead. Near the sides it is moved inwards, from 0.05 to 0.2 and
    // from 0.95 to 0.85.
    EXPECT_EQ(egg.getSprite()->getOpacity(), 0);
    const Sprite& kept = *umbrella().childrenOfType<Sprite>().back();
    EXPECT_EQ(kept.getFileName(), egg.getSprite()->getFileName());
    EXPECT_NEAR(kept.getPositionX() / umbrella().getContentSize().width, lies, 0.03f);
    EXPECT_NEAR(kept.getPositionY() / umbrella().getContentSize().height, 0.95f, 0.05f);
  }
  EXPECT_THAT(umbrella().getChildren(), SizeIs(3));
}

TEST_F(Rain, AnEggBelowTheRimPassesThroughTheBasket) {
  openEggs();
  // At 0.88 of the height the egg is already under the level of about 0.95 where caught eggs lie,
  // so it neither bounces nor stays.
  const PersonaggioRube& egg = hitFromTheSide(0.88f);
  ASSERT_TRUE(game.waitUntil([&] { return !egg.isFalling(); }));
  EXPECT_EQ(game.sounds.count(kBoing), 0);
  EXPECT_THAT(umbrella().getChildren(), IsEmpty());
}

}  // namespace
}  // namespace fennimo
