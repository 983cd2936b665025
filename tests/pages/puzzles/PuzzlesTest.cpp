/*
 * Tests the jigsaw pages with the props in their backgrounds, and the tangram pages that are
 * played in the same way. Props are found among the background's children, by whether they listen
 * for touches or by their file, and tapped in their visible middle. Since chance decides which
 * props and tricks appear, tests open a page again and again, up to a limit, until they have met
 * what they need. Pointers to props belong to the page opened last.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <glm/common.hpp>
#include <set>

#include "PLOVA/controls/PLOVA_SkeletonNode.h"
#include "engine/base/Log.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

// The key of the background on which the toy piano can appear.
constexpr int kBedroom = 2;

/// The child of `parent` that shows `file`; null if none.
Sprite* spriteOf(const Node& parent, const std::string& file) {
  // Looks only at direct children and takes the first match, so a file shown twice gives the
  // earlier child.
  for (Sprite* sprite : parent.childrenOfType<Sprite>()) {
    if (sprite->getFileName() == file) return sprite;
  }
  return nullptr;
}

Vec2 middleOf(const Node& prop) {
  // A skeleton's extent comes from its current pose, in its own coordinates, so its middle has to
  // be converted to the world.
  if (const auto* skeleton = dynamic_cast<const PLOVA_SkeletonNode*>(&prop))
    return prop.convertToWorldSpace(skeleton->getSkeleton()->getBoundingBox().middle());
  return visibleMiddle(prop);
}

struct PropsCase {
  std::string world;
  int key;
  int sounds;  ///< How many differing ones the props of its background make.
};

class JigsawProps : public TestWithParam<PropsCase> {};

// Taps each prop twice in quick succession, lets its trick end, and does so once more to see that
// it is ready again.
TEST_P(JigsawProps, EachAnswersOneTapAtATimeAndEndsWhereItBegan) {
  // The squarest screen shows the least of the background.
  Game game({.size = {1024, 768}});
  std::set<std::string> heard;
  // Some props, and some of their tricks, come by chance.
  for (int visit = 0; visit < 40 && std::ssize(heard) < GetParam().sounds; ++visit) {
    auto& page = game.open<AssociationPage>(GetParam().world, GetParam().key);
    for (const auto& prop : page.getSfondo()->getChildren()) {
      if (!prop->isListeningForTouches()) continue;
      const Vec2 home = prop->getPosition();
      for (int again = 0; again < 2; ++again) {
        game.sounds.clear();
        game.tap(middleOf(*prop));
        game.tap(middleOf(*prop));
        // The second tap falls into the running trick and must add no sound.
        ASSERT_THAT(game.sounds.played(), SizeIs(1));
        heard.insert(game.sounds.played().front());
        ASSERT_TRUE(game.waitUntil([&] { return prop->getNumberOfRunningActions() == 0; }, 4.3f));
        game.wait(0.1f);
      }
      EXPECT_LT(distance(prop->getPosition(), home), 0.1f);
      EXPECT_EQ(prop->getOpacity(), 255);
      // Whole turns do not count: 360 gives 0 and 359.95 gives -0.05.
      EXPECT_NEAR(std::remainder(prop->getRotation(), 360), 0, 0.1f);
    }
  }
  EXPECT_THAT(heard, SizeIs(GetParam().sounds));
  EXPECT_THAT(takeBadAssets(), IsEmpty());
  EXPECT_EQ(game.touchesOutsideWindow(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, JigsawProps,
                         Values(PropsCase{"PuzzleColors", 1, 7}, PropsCase{"PuzzleColors", kBedroom, 7},
                                PropsCase{"PuzzleColors", 3, 6}, PropsCase{"PuzzleColors", 4, 5},
                                PropsCase{"Tasselo", 1, 4}, PropsCase{"Tasselo", 2, 4},
                                PropsCase{"Tasselo", 3, 4}, PropsCase{"Tasselo", 4, 4}),
                         [](const auto& test) { return test.param.world + std::to_string(test.param.key); });

class ToyPiano : public Test {
 protected:
  void SetUp() override {
    // The loop ends with the visit that shows the piano, so `page` and `piano` belong together.
    for (int visit = 0; visit < 40 && !piano; ++visit) {
      page = &game.open<AssociationPage>("PuzzleColors", kBedroom);
      piano = spriteOf(*page->getSfondo(), "puzzle_cameretta_ogg06.png");
    }
    ASSERT_TRUE(piano);
  }

  Game game;
  AssociationPage* page = nullptr;
  Sprite* piano = nullptr;
};

TEST_F(ToyPiano, KeysLightUpInTurnAndGoDarkTogether) {
  game.tap(*piano);
  game.wait(0.2f);
  // Looks at 0.2, 0.6, 1.0, 1.4 and 1.8 seconds after the tap, one key more each time and none at
  // the last.
  for (int lit : {1, 2, 3, 4, 0}) {
    for (int key = 1; key <= 4; ++key) EXPECT_EQ(piano->getChildByTag(key)->isVisible(), key <= lit);
    game.wait(0.4f);
  }
}

TEST_F(ToyPiano, APieceThatLiesOnItCanBeDragged) {
  AssociationObject* piece = waitForRightPair(game, *page).object;
  ASSERT_TRUE(piece);
  // Piece and piano have different parents, so the piece's position is converted to the
  // background's coordinates to bring the piano under it.
  piano->setPosition(convertPoint(piece->getPosition(), *piece->getParent(), *page->getSfondo()));
  game.press(visibleMiddle(*piano));
  // The same touch both plays the piano and, with its first small move, picks up the piece.
  game.move(game.finger() + Vec2(1, 1));
  EXPECT_EQ(game.sounds.count("Pianola.mp3"), 1);
  EXPECT_TRUE(page->getDraggedObject());
}

TEST(JigsawScenery, ABackgroundOfAnotherWorldHasNoProps) {
  Game game;
  // This key normally has props; the background's picture is all that rules them out here.
  game.addFixture("associationData_Tasselo.xml", R"(<data><key id="1" img="puzzle_asilo_bg.jpg"/></data>)");
  game.enter("Tasselo", 1);
  game.step();
  EXPECT_THAT(findAll<PLOVA_SkeletonNode>(*game.page<AssociationPage>()->getSfondo()), IsEmpty());
}

TEST(Tangram, PiecesStayOnTheBaseUntilTheFigureTakesTheirPlace) {
  Game game;
  auto& page = game.open<AssociationPage>("Tasselo", 25);
  const Sprite* figure = spriteOf(*page.getSfondo(), "tangram_TZ1_fig_25.png");
  const Sprite* bar = spriteOf(page, "tangram_TZ1_barra.png");
  ASSERT_TRUE(figure && bar);
  for (const auto& marker : page.getAssObjectListB()) EXPECT_EQ(marker->getOpacity(), 0);

  while (!page.hasGameEnded()) {
    const Pair pair = waitForRightPair(game, page);
    ASSERT_TRUE(pair);
    const auto onPage = page.childrenOfType<Sprite>();
    // Later children are drawn over earlier ones, so a piece has to come after the bar.
    EXPECT_GT(std::ranges::find(onPage, pair.object), std::ranges::find(onPage, bar)) << "under the bar";
    EXPECT_EQ(figure->getOpacity(), 0);

    // Keeps the marker alive past the release, since its file and place are still compared
    // afterwards.
    const RefPtr<AssociationObject> marker = pair.target;
    ASSERT_TRUE(pickUp(game, page, *pair.object));
    carryTo(game, page, *marker);
    game.release();
    const Sprite* placed = spriteOf(*page.getSfondo(), marker->getFileName());
    // The piece on the base must be a sprite of its own and not the marker, which has the same
    // file.
    ASSERT_TRUE(placed && placed != marker.get());
    EXPECT_EQ(placed->getPosition(), marker->getFinalPos());
  }

  game.wait(1.1f);
  // Of everything on the background only the figure may be visible now; the placed pieces and the
  // base have faded.
  for (const auto& node : page.getSfondo()->getChildren())
    EXPECT_EQ(node->getOpacity(), node.get() == figure ? 255 : 0);
  EXPECT_EQ(bar->getOpacity(), 0);
  EXPECT_EQ(spriteOf(page, "puz_cli_barra.png")->getOpacity(), 0);
  EXPECT_EQ(game.sounds.count("puff.mp3"), 1);
}

TEST(Tangram, EveryBaseLiesUnderItsMarkers) {
  Game game;
  for (int key = 25; key <= 36; ++key) {
    auto& page = game.open<AssociationPage>("Tasselo", key);
    // Starts with the corners the wrong way round, so the first marker sets both. Markers reaching
    // from (300, 200) to (700, 600) have their middle at (500, 400), where the base has to lie.
    Vec2 low{1e4f, 1e4f}, high{0, 0};
    for (const auto& marker : page.getAssObjectListB()) {
      const Rect box = marker->getBoundingBox();
      low = glm::min(low, box.origin);
      high = glm::max(high, Vec2{box.maxX(), box.maxY()});
    }
    const Sprite* base = spriteOf(*page.getSfondo(), fmt::format("tangram_TZ1_base_{}.png", key));
    ASSERT_TRUE(base) << key;
    EXPECT_LT(distance((low + high) / 2.f, base->getPosition()), 3) << key;
  }
}

}  // namespace
}  // namespace fennimo
