/*
 * Plays the landscape menus through touches and simulated time: fruit fed to mascots, the mascots'
 * strolls, and the props that do tricks. Landscape lays out its menu with XML of its own, and
 * open() must run before map(), mascot() or food(), which look into the menu on stage. Places are
 * given in map units and go through onScreen() before a finger can use them. SampleLandscape opens
 * its worlds by name instead and runs its tests on each.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "PLOVA/controls/PLOVA_TouchObjectShadow.h"
#include "PLOVA/host/StoreKeys.h"
#include "engine/base/Log.h"
#include "menus/MapProp.h"
#include "menus/MenuGame.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kFruit = 1;
constexpr char kBanana[] = "MainPage_Savana_cibo_banana.png";
constexpr char kMango[] = "MainPage_Savana_cibo_mango.png";

/// The left end of the savanna, with one mascot and two fruits for three places.
class Landscape : public Test {
 protected:
  static constexpr Vec2 kHome{800, 300};
  static constexpr Vec2 kFirstPlace{400, 500};

  // Fixtures and store values have to be in place before openMenu(), which builds the page from
  // them. The first food place alone has a zorder, so that a test can tell whether a regrown fruit
  // takes it over.
  void open(const std::string& mascots = buttonAt(3, kHome.x, kHome.y)) {
    game.addFixture("MenuButtonsPos_Savana_1.xml", buttonFile(mascots));
    game.addFixture("mainObjectsData_Savana.xml", fmt::format(R"(<data>
        <objects><object file="{}" cat="1"/><object file="{}" cat="1"/><object file="nothing" cat="100"/></objects>
        <positions>
          <position cat="1" posX="400" posY="500" zorder="2"/><position cat="1" posX="1400" posY="500"/>
          <position cat="1" posX="1700" posY="500"/><position cat="100"/><position cat="101"/>
        </positions></data>)",
                                                              kBanana, kMango));
    store().set(keys::kMapExist, true);
    store().set(keys::kMapPosX, -100.f);
    game.openMenu("Savana");
    game.wait(3);
  }

  Node& map() const { return game.menu().getSfondo(); }
  BruminoObject& mascot() const { return *game.menu().getMascots().front(); }
  Vec2 onScreen(Vec2 point) const { return map().convertToWorldSpace(point); }
  // Food in a finger's grip shows as a shadow object that is a direct child of the menu, not of
  // the map, so this counts the pieces being carried.
  std::size_t carried() const { return game.menu().childrenOfType<PLOVA_TouchObjectShadow>().size(); }

  /// From left to right.
  std::vector<Sprite*> food() const {
    // The tag picks the fruits out from the map's other sprites. Sorting by x lets the tests take
    // front() as the fruit at kFirstPlace, the leftmost of the three places.
    auto sprites = map().childrenOfType<Sprite>();
    std::erase_if(sprites, [](const Sprite* sprite) { return sprite->getTag() != kFruit; });
    std::ranges::sort(sprites, {}, &Node::getPositionX);
    return sprites;
  }

  MenuGame game;
};

// A mascot stands on its position: food brought to its mouth still covers its feet.
TEST_F(Landscape, FoodBroughtToTheMouthIsEaten) {
  open();
  ASSERT_TRUE(game.waitUntil([&] { return mascot().isIdle(); }));
  const Vec2 mouth = mascot().getSkeleton()->boneWorldPosition("bocca");
  // Guards the test itself: were the mouth level with the feet, a drop there would not show that
  // the reach goes up to the mouth.
  ASSERT_GT(mouth.y, onScreen(mascot().getPosition()).y + 20) << "the mouth is well above the feet";
  game.press(onScreen(kFirstPlace));
  game.slide(mouth);
  game.release();
  EXPECT_EQ(mascot().getState(), INPUT_CLOSE_MOUTH_CHEWING);
  EXPECT_EQ(carried(), 0u);
}

TEST_F(Landscape, FoodIsEatenAndGrowsBackAtItsPlace) {
  open();
  ASSERT_THAT(food(), SizeIs(2)) << "no picture lies there twice";
  // The reference keeps the sprite alive after the map has dropped it, so that its missing parent
  // can be checked below.
  const RefPtr<Sprite> eaten = food().front();
  const float mapX = map().getPositionX();
  // A mascot that is pulling a face does not chew. After one face, the next is a while off.
  ASSERT_TRUE(game.waitUntil([&] { return !mascot().isIdle(); }));
  ASSERT_TRUE(game.waitUntil([&] { return mascot().isIdle(); }));
  game.press(onScreen(kFirstPlace));
  game.slide(onScreen(mascot().getPosition()));
  EXPECT_FALSE(eaten->isVisible());
  EXPECT_EQ(game.sounds.count("detach.mp3"), 1);
  // Counted while the fruit is still carried. The shadow leaves on release, so a higher number
  // afterwards means that more nodes came than the shadow took away.
  const auto children = game.menu().getChildren().size();
  game.release();

  EXPECT_EQ(mascot().getState(), INPUT_CLOSE_MOUTH_CHEWING);
  EXPECT_GT(game.menu().getChildren().size(), children) << "crumbs";
  EXPECT_EQ(carried(), 0u);
  EXPECT_FALSE(eaten->getParent());
  EXPECT_EQ(map().getPositionX(), mapX);

  ASSERT_THAT(food(), SizeIs(2));
  const Sprite& grown = *food().front();
  // There are two pictures for two fruits, so the new one must differ from the one still lying
  // there.
  EXPECT_NE(grown.getFileName(), food().back()->getFileName());
  EXPECT_EQ(grown.getPosition(), kFirstPlace);
  EXPECT_EQ(grown.getLocalZOrder(), 2);
  // The new fruit is there at once but at scale 0. It still has no size after 1.9 seconds and is
  // full grown after 3.1, so the growth falls between the two.
  game.wait(1.9f);
  EXPECT_EQ(grown.getScale(), 0);
  game.wait(1.2f);
  EXPECT_EQ(grown.getScale(), 1);
  EXPECT_TRUE(game.staysOnPage());
}

TEST_F(Landscape, FoodFliesBackFromEmptyGroundEvenIfCaughtOnTheWay) {
  open();
  const Sprite& piece = *food().front();
  game.drag(onScreen(kFirstPlace), {1200, 650});
  EXPECT_TRUE(piece.isVisible());
  // Right after the drop the piece is still far from its place at 400, so it flies home and does
  // not jump.
  EXPECT_GT(onScreen(piece.getPosition()).x, 1000);

  // Catches the piece in flight. It must still return to its first place afterwards, not to the
  // point where it was caught.
  game.press(onScreen(piece.getPosition()));
  ASSERT_EQ(carried(), 1u);
  game.cancel();
  game.wait(0.5f);
  EXPECT_TRUE(piece.isVisible());
  EXPECT_LT(distance(piece.getPosition(), kFirstPlace), 0.01f);
}

TEST_F(Landscape, ASecondFingerWaitsUntilTheFoodIsDropped) {
  open();
  const float mapX = map().getPositionX();
  game.press(onScreen(kFirstPlace), 0);
  game.press({600, 650}, 1);
  // Lifting the second finger must not drop what the first one carries.
  game.release(1);
  const Vec2 second = onScreen(food().back()->getPosition());
  game.press(second, 1);
  game.slide(second - Vec2{100, 0}, 5, 1);
  EXPECT_EQ(carried(), 1u);
  EXPECT_EQ(map().getPositionX(), mapX);

  game.release(0);
  // The second finger has already gone 100 pixels while the food was held. Only the 50 after the
  // drop count, so the map ends at mapX - 50 and not at mapX - 150.
  game.move(second - Vec2{150, 0}, 1);
  EXPECT_EQ(carried(), 0u);
  EXPECT_NEAR(map().getPositionX(), mapX - 50, 0.01f);
}

TEST_F(Landscape, FeedingAMascotWhatLiesUnderItLaunchesNothing) {
  open(buttonAt(3, kFirstPlace.x, kFirstPlace.y));
  // The mascot strolls about its home, which is the fruit's place here, so the test waits until it
  // stands close by. The finger then goes down and up near the mascot, much as in a tap on it, yet
  // no game may open.
  ASSERT_TRUE(game.waitUntil([&] { return distance(mascot().getPosition(), kFirstPlace) < 60; }, 120));
  game.drag(onScreen(kFirstPlace), onScreen(mascot().getPosition()), 3);
  EXPECT_EQ(food().front()->getScale(), 0) << "eaten, and not grown back yet";
  EXPECT_TRUE(game.staysOnPage());
}

TEST_F(Landscape, OfTwoWalkersUnderOneFingerOnlyTheOneInFrontLaunches) {
  open(buttonAt(3, kHome.x, kHome.y) + buttonAt(4, kHome.x + 10, kHome.y));
  const auto mascots = game.menu().getMascots();
  ASSERT_THAT(mascots, SizeIs(2));
  // The middle of the first mascot lies in the box of the second, so one tap there hits both. No
  // frame passes between this check and the tap, so they cannot walk apart.
  const auto overlap = [&] { return touchBox(*mascots[1]).contains(touchBox(*mascots[0]).middle()); };
  ASSERT_TRUE(game.waitUntil(overlap, 60)) << "they stroll about the same home";
  // Places in the child list can be compared only under one parent. The later child is drawn in
  // front, and its tag is the key that must launch.
  ASSERT_TRUE(mascots[0]->getParent() == &map() && mascots[1]->getParent() == &map());
  const auto& drawn = map().getChildren();
  const auto place = [&](const Node* mascot) { return std::ranges::find(drawn, mascot, &RefPtr<Node>::get); };
  const int front = (place(mascots[0]) > place(mascots[1]) ? mascots[0] : mascots[1])->getTag();
  game.tap(touchBox(*mascots[0]).middle());
  ASSERT_TRUE(game.waitForNextPage());
  EXPECT_EQ(game.manager.getKey(), front);
}

TEST_F(Landscape, FewMascotsWalkOneWalkAtATimeNearHomeAndAwayFromTheEnds) {
  // Key 99 gives no mascot. The home at 230 is close to the map's left end, so that the limit
  // there is put to the test.
  open(buttonAt(3, 230, 300) + buttonAt(99, 500, 500));
  ASSERT_THAT(game.menu().getMascots(), SizeIs(1));
  const Size size = map().getContentSize();
  int walks = 0;
  // One minute at 60 frames a second. The limits follow the map's size: on a map 1000 high a
  // mascot makes at most 50 units a second, about 0.83 a frame, and strays up to 150 to the right
  // and 30 up or down. The small extras are for rounding.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    const Vec2 from = mascot().getPosition();
    const bool wasWalking = mascot().getWalking();
    game.step();
    const Vec2 to = mascot().getPosition();
    // Counts only the frame in which a walk starts, not each frame of it.
    walks += !wasWalking && mascot().getWalking();
    ASSERT_LE(distance(from, to), 0.05f * size.height / 60 + 0.01f);
    ASSERT_THAT(to.x, AllOf(Gt(0.04f * size.width - 0.01f), Lt(230 + 0.151f * size.height)));
    ASSERT_NEAR(to.y, 300, 0.031f * size.height);
    if (std::abs(to.x - from.x) > 0.01f) {
      // A mascot moves only if it was walking before the frame began, and it is mirrored just when
      // it goes right.
      ASSERT_TRUE(wasWalking);
      ASSERT_EQ(mascot().isMirrored(), to.x > from.x);
    }
  }
  EXPECT_GE(walks, 6);
}

TEST_F(Landscape, WithoutMascotsTheChildCanStillGoBack) {
  open("");
  // Lets the menu run with an empty list of mascots; the fruit is then dropped where one would
  // have stood.
  game.wait(10);
  game.drag(onScreen(kFirstPlace), onScreen(kHome));
  game.pressBack();
  ASSERT_TRUE(game.waitForNextPage());
  EXPECT_TRUE(game.isShowing(scenes::kHub));
}

class SampleLandscape : public TestWithParam<std::string> {
 protected:
  MenuGame game;
};

TEST_P(SampleLandscape, EveryMascotIsAwakeAndTakesWalks) {
  const auto& mascots = game.openMenu(GetParam()).getMascots();
  std::set<int> walked;
  // Runs at each check of the wait, so it also samples the limit of six walkers at a time. The set
  // collects tags over time, since the sixteen never walk all at once.
  const auto allHaveWalked = [&] {
    for (const auto& mascot : mascots) {
      if (mascot->getWalking()) walked.insert(mascot->getTag());
    }
    EXPECT_LE(std::ranges::count_if(mascots, &BruminoObject::getWalking), 6);
    return walked.size() == 16;
  };
  EXPECT_TRUE(game.waitUntil(allHaveWalked, 180));
  for (const auto& mascot : mascots) EXPECT_NE(mascot->getState(), INPUT_CLOSE_IDLE);
}

TEST_P(SampleLandscape, EveryPropDoesItsTrickOnceATapAndStirsAgain) {
  // Without buttons no mascot can stand before a prop and take its tap.
  game.addFixture(fmt::format("MenuButtonsPos_{}_1.xml", GetParam()), buttonFile(""));
  Node& map = game.openMenu(GetParam()).getSfondo();
  game.wait(3);
  const auto props = map.childrenOfType<MapProp>();
  ASSERT_THAT(props, Not(IsEmpty()));

  for (MapProp* prop : props) {
    SCOPED_TRACE(prop->getTag());
    const auto plays = [&](std::string_view name) {
      return prop->getSkeleton()->currentAnimation(0) == name;
    };
    // Brings the prop towards 640, the middle of the window. Its x is in map units and has to be
    // scaled: at 1000 with a scale of 0.8 the map goes to -160.
    map.setPositionX(640 - prop->getPositionX() * map.getScale());
    game.wait(1);
    game.sounds.clear();
    game.tap(touchBox(*prop).middle());
    ASSERT_TRUE(plays("click"));
    ASSERT_TRUE(game.waitUntil([&] { return plays("restart"); }, 3));
    // This tap falls into the restart and must be ignored: the sound count below, cleared for each
    // prop, stays at one.
    game.tap(touchBox(*prop).middle());
    EXPECT_TRUE(game.waitUntil([&] { return prop->getEnabled(); }, 2));
    EXPECT_TRUE(game.waitUntil([&] { return plays("idle_move"); }, 6));
    EXPECT_EQ(game.sounds.count("MainPage_"), 1);
  }
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, SampleLandscape, Values("Savana", "Dinosaurs"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace fennimo
