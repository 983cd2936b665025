/*
 * Drives the store panel with simulated taps, drags and waits, and compares the links, events and
 * screens that reach the host. A test serves a store with fetchStore(), may delete cached
 * pictures, and then calls open(); without a fetch the panel uses the list shipped with the game.
 * The lookups grid(), carousel() and icon() search the current page, so they need an open panel.
 * strip() condenses the carousel into a string for the tests of movement.
 */
#include <algorithm>

#include "PLOVA/panels/PLOVA_Store_GridScrollViewLayer.h"
#include "PLOVA/panels/PLOVA_Store_LoopScroll.h"
#include "PLOVA/panels/PLOVA_Store_Panel.h"
#include "PLOVA/promo/PictureCache.h"
#include "PLOVA/promo/PromoGame.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/NineSliceSprite.h"

namespace fennimo {
namespace {

class StorePanel : public testing::Test {
 protected:
  explicit StorePanel(Size size = {1280, 720}) : game(size) {}

  /// Items named by the letters of `names`, each with a picture of its own.
  std::string banners(std::string_view names) {
    std::string items;
    for (const char name : names)
      items += storeBanner({name}, game.servePicture(fmt::format("/{}.png", name), 200, 100));
    return items;
  }
  std::string icons(std::string_view names) {
    std::string items;
    for (const char name : names) items += storeIcon({name}, game.servePicture(fmt::format("/{}.png", name)));
    return items;
  }

  // The version is 1 each time, so a second call in one test would not replace the list. The
  // assertion makes sure the pictures are cached before a test deletes some.
  void fetchStore(const std::string& banners, const std::string& sections) {
    game.serveStore(1, banners, sections);
    game.fetch();
    ASSERT_TRUE(game.lists.checkStoreImagesAndSetUDEF());
  }
  void open() {
    game.showPage().addChild(create<PLOVA_Store_Panel>(), PLOVA_Store_Panel::kZOrder);
    game.wait(1.1f);
  }

  PLOVA_Store_GridScrollViewLayer& grid() { return *game.find<PLOVA_Store_GridScrollViewLayer>(); }
  PLOVA_Store_LoopScroll& carousel() { return *game.find<PLOVA_Store_LoopScroll>(); }
  Node& icon(char name) { return game.control(fmt::format("/{}.png", name)); }
  Vec2 stripAt(float x) { return {x, carousel().getWorldBoundingBox().middle().y}; }

  /// The names of the banners that show, left to right; the one in the middle of the screen is in brackets.
  std::string strip() {
    // 640 below is the middle of the default window, so the brackets need a width of 1280.
    auto buttons = carousel().getObjects();
    std::ranges::sort(buttons, {}, &Node::getPositionX);
    std::string names;
    for (const auto& button : buttons) {
      if (!button->isVisible()) continue;
      const std::string& name = button->getItem().dataName;
      names += std::abs(button->getPositionX() - 640) < 1 ? "[" + name + "]" : name;
    }
    return names;
  }

  PromoGame game;
};

TEST_F(StorePanel, AsksTheGateOnceAndThenOpensLinksAtOnce) {
  fetchStore(banners("AB"), storeSection("", icons("ab")));
  open();
  EXPECT_THAT(game.host.screens(), ElementsAre("QuendorApp Store"));
  // This tap only raises the gate. Its link opens once the gate is passed, which puts b ahead of A
  // and a below.
  game.tap(icon('b'));
  EXPECT_THAT(game.host.links(), IsEmpty());
  game.passGate();
  game.tap(stripAt(640));
  game.tap(icon('a'));
  EXPECT_FALSE(game.isGateOpen());
  EXPECT_THAT(game.host.links(), ElementsAre("market://b", "market://A", "market://a"));
  EXPECT_THAT(game.host.events(), ElementsAre("Store|Icon|b|0", "Store|Banner|A|0", "Store|Icon|a|0"));

  game.tap(game.control("store_btn_close_landscape.png"));
  game.wait(0.5f);
  ASSERT_FALSE(game.find<PLOVA_Store_Panel>());
  open();
  game.tap(stripAt(640));
  EXPECT_TRUE(game.isGateOpen()) << "every opening asks again";
}

TEST_F(StorePanel, OfflineItSaysSoAndOpensNothing) {
  open();
  game.setOnline(false);
  game.tap(*grid().getImages().front());
  game.passGate();
  EXPECT_TRUE(game.showsMessage("noconnessione"));
  EXPECT_THAT(game.host.links(), IsEmpty());
  EXPECT_THAT(game.host.events(), IsEmpty());
}

TEST_F(StorePanel, ScrollingTriggersNothingAndNorDoesAnIconBehindTheBanners) {
  fetchStore(banners("A"), storeSection("", icons("abcdefghijklmno")));
  open();
  // The drag covers 200 units and must move the content by more than 100; otherwise the test could
  // pass on a grid that stood still.
  const auto scroll = [&] {
    const float before = grid().getContentOffset().y;
    game.drag({640, 100}, {640, 300}, 30);
    game.wait(2);
    EXPECT_GT(grid().getContentOffset().y, before + 100);
  };
  scroll();
  EXPECT_FALSE(game.isGateOpen());
  const Vec2 hidden = visibleMiddle(icon('a'));
  ASSERT_TRUE(carousel().containsWorldPoint(hidden));
  game.tap(hidden);
  EXPECT_FALSE(game.isGateOpen());

  // With the gate passed, a stray tap would open a link at once, so the second scroll is judged by
  // the links, after the banner's own is forgotten.
  game.tap(stripAt(640));
  game.passGate();
  game.host.forgetCalls();
  grid().setContentOffset({0, 324 - grid().getScrollSize().height});
  scroll();
  EXPECT_THAT(game.host.links(), IsEmpty());
}

TEST_F(StorePanel, SectionsStartNewRowsEvenWhenTheirLastIconIsLost) {
  // Without b, f and g the first section keeps a, c, d and e, one short of a row of five. Icon h
  // would fit there, so its place below a proves the new row.
  fetchStore(banners("A"), storeSection("", icons("abcdefg")) + storeSection("", icons("h")));
  Files::remove(cachedPicturePath("b.png"));
  Files::remove(cachedPicturePath("g.png"));
  Files::remove(cachedPicturePath("f.png"));
  open();

  // The lost pictures reset the stored version to 0, so the next fetch may bring the same version
  // again.
  EXPECT_EQ(store().get(keys::kDatacheckFileStore), 0);
  EXPECT_NEAR(icon('c').getPositionX() - icon('a').getPositionX(), 1280 * 0.95f / 5, 0.01);
  const auto headers = findAll<NineSliceSprite>(grid());
  ASSERT_EQ(headers.size(), 1u) << "only the first section may do without a header";
  EXPECT_LT(headers[0]->getBoundingBox().maxY(), icon('a').getBoundingBox().minY());
  EXPECT_GT(headers[0]->getBoundingBox().minY(), icon('h').getBoundingBox().maxY());
  EXPECT_EQ(icon('h').getPositionX(), icon('a').getPositionX());
}

TEST_F(StorePanel, TitlesAreShortenedByWholeCharactersDownToTheDots) {
  const std::string roomy = game.servePicture("/roomy.png", 300, 300);
  const auto titled = [](const std::string& picture, const std::string& title) {
    return storeIcon("a", picture, element("iconTitle", title));
  };
  // The letters ì and Ж take two bytes each in UTF-8, so a cut between bytes would leave half a
  // character. The group in the pattern below makes the repeat count apply to both bytes of Ж. The
  // 4 by 4 picture leaves room for the dots alone.
  fetchStore(
      storeBanner("A", game.servePicture("/A.png", 400, 100), element("bannerTitle", std::string(60, 'i'))),
      storeSection("", titled(roomy, "iiiiiiiiiiiiiiii") + titled(roomy, "ììììììììììììììììì") +
                           titled(roomy, "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ") +
                           titled(game.servePicture("/tiny.png", 4, 4), "No room")));
  open();
  EXPECT_THAT(game.texts(grid()), ElementsAre("iiiiiiiiiiiiiiii", "ììììììììììììì...",
                                              testing::MatchesRegex("(Ж){5,12}\\.\\.\\."), "..."));
  EXPECT_THAT(game.texts(carousel()), ElementsAre(std::string(52, 'i') + "..."));
}

TEST_F(StorePanel, TheBannersMoveOnByThemselvesAndWrapAround) {
  fetchStore(banners("AB"), storeSection("", icons("a")));
  open();
  // With the 1.1 seconds of open() this is 6.8 seconds in, just before the first turn; one second
  // later B is in the middle. From then on a turn comes every 4 seconds, so the loop samples
  // between turns.
  game.wait(5.7f);
  EXPECT_EQ(strip(), "AB[A]BA");
  game.wait(1);
  for (int turn = 0; turn < 8; ++turn) {
    EXPECT_EQ(strip(), turn % 2 ? "AB[A]BA" : "BA[B]AB");
    game.wait(4);
  }
}

TEST_F(StorePanel, ASwipeTurnsOneBannerAndADragSnapsToTheNearest) {
  fetchStore(banners("ABCDE"), storeSection("", icons("a")));
  open();
  // The strokes build on one another, starting from A in the middle. 100 units in 6 frames turn
  // one banner, while 200 units in 40 frames fall back to the same one. The last stroke goes from
  // E past A to B.
  const struct {
    float from, to;
    int frames;
    const char* strip;
  } strokes[] = {
      {640, 740, 6, "CD[E]AB"},   // A swipe, backwards across the wrap.
      {640, 540, 6, "DE[A]BC"},   // And forwards.
      {640, 440, 40, "DE[A]BC"},  // A short drag.
      {400, 800, 40, "CD[E]AB"},  // A longer one.
      {1270, 10, 60, "EA[B]CD"},  // One that carries the middle banner off the screen.
  };
  for (const auto& stroke : strokes) {
    game.drag(stripAt(stroke.from), stripAt(stroke.to), stroke.frames);
    game.wait(0.25f);
    EXPECT_EQ(strip(), stroke.strip);
    EXPECT_FALSE(game.isGateOpen());
  }
  game.wait(4.5f);
  EXPECT_EQ(strip(), "AB[C]DE");
}

TEST_F(StorePanel, ALoneSurvivingBannerStandsStill) {
  fetchStore(banners("AB"), storeSection("", icons("a")));
  // Removed after the fetch has passed its check, so the panel itself must notice the loss when it
  // opens. The 10 seconds below outlast the time of the first turn.
  Files::remove(cachedPicturePath("A.png"));
  open();
  game.drag(stripAt(100), stripAt(300), 6);
  game.wait(10);
  EXPECT_EQ(strip(), "[B]");
}

struct Layout {
  Size window;
  // The height, as a part of the window's, at which the grid ends and the carousel begins: 0.5 of
  // 768 is 384.
  float iconShare;
  int columns;
};

class StoreLayout : public StorePanel, public testing::WithParamInterface<Layout> {
 protected:
  StoreLayout() : StorePanel(GetParam().window) {}
};

TEST_P(StoreLayout, TheShippedListFillsTheBands) {
  const auto [window, iconShare, columns] = GetParam();
  open();
  EXPECT_THAT(takeBadAssets(), IsEmpty());
  EXPECT_NEAR(grid().getWorldBoundingBox().maxY(), iconShare * window.height, 0.1);
  EXPECT_NEAR(carousel().getWorldBoundingBox().minY(), iconShare * window.height, 0.1);
  EXPECT_NEAR(carousel().getWorldBoundingBox().maxY(), 0.9f * window.height, 0.1);
  const auto icons = grid().getImages();
  // Icons level with the first one make up its row, so their number is the number of columns.
  EXPECT_EQ(std::ranges::count(icons, icons.front()->getPositionY(), &Node::getPositionY), columns);
  EXPECT_GE(carousel().getObjects().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Windows, StoreLayout,
                         testing::Values(Layout{{1024, 768}, 0.5f, 5}, Layout{{1560, 720}, 0.45f, 5},
                                         Layout{{768, 1024}, 0.6f, 4}, Layout{{720, 1280}, 0.65f, 3}));

}  // namespace
}  // namespace fennimo
