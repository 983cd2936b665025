/*
 * Plays through the hub as a child or parent would: swiping the carousel of worlds, using the icon
 * bar, opening worlds, passing the gate to the settings and quitting. The tests act through
 * touches and the back key on a complete game with a simulated host, wait for animations to end,
 * then read the page's nodes and the manager's state. A derived fixture marks two worlds as
 * downloadable and scripts the host's answers, so that a slot can be followed from missing through
 * downloading to ready or back.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "PLOVA/controls/PLOVA_KidsControlPopUp.h"
#include "PLOVA/host/Localization.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/layers/PLOVA_MessageBox.h"
#include "PLOVA/panels/PLOVA_InfoLayer.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "menus/HubSlot.h"
#include "menus/IconBar.h"
#include "menus/MenuGame.h"

namespace fennimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Status = HubSlot::Status;

class Hub : public testing::Test {
 protected:
  // Slots are found by tag, counted from 0. The hub has to be the page on show.
  HubSlot& slot(int id) { return *game.page<mainPageLayer>()->getCarousel().getChildByTag<HubSlot>(id); }
  int currentSlot() { return game.page<mainPageLayer>()->getCarousel().getCurrentSlotId(); }
  IconBar& bar() { return *findAll<IconBar>(*game.page()).front(); }
  std::string animationOf(int id) {
    return std::string(findAll<skeleton::AnimationNode>(slot(id)).front()->currentAnimation(0));
  }
  std::vector<PLOVA_MessageBox*> boxes() { return findAll<PLOVA_MessageBox>(*game.page()); }

  std::vector<int> litIcons() {
    std::vector<int> keys;
    for (const auto& icon : bar().getIcons()) {
      // A lit icon is known only by its picture's name. Icon tags count from 1, so slot 0 belongs
      // to icon 1.
      if (icon->getFileName().ends_with("_on.png")) keys.push_back(icon->getTag());
    }
    return keys;
  }
  // The button keeps this picture whether the bar is up or down, so the same tap opens and closes
  // it.
  void toggleBar() { game.tap(*game.shown("main_barra_button_up.png")); }

  MenuGame game;
};

TEST_F(Hub, FollowsTheSplashAndStartsAfresh) {
  // Leftovers of an earlier session, which the hub must clear on arrival.
  store().set(keys::kSequenceScenesTestEnabled, 1);
  store().set(keys::kMapExist, true);
  game.launch();
  ASSERT_TRUE(game.waitUntil([&] { return game.isShowing(scenes::kHub); }));
  EXPECT_FALSE(GameManager::isSequencePlayOn());
  EXPECT_FALSE(store().get(keys::kMapExist));
  EXPECT_TRUE(game.manager.getMainPageCreated());
  EXPECT_EQ(game.host.screens().back(), "MainPage Fennimo");
  EXPECT_EQ(game.shown("main_btn_othergames.png"), nullptr);
}

TEST_F(Hub, EachCharacterGreetsInTurnAllTheWayRound) {
  game.openHub();
  for (int id = 0; id <= 14; ++id) {
    SCOPED_TRACE(id);
    // There are 14 characters, so the fifteenth round is back at the first.
    const int current = id % 14;
    ASSERT_EQ(currentSlot(), current);
    EXPECT_EQ(animationOf(current), "IN");
    // Adding 13 is stepping back by one without going negative: in round 0 the previous character
    // is 13.
    EXPECT_EQ(animationOf((id + 13) % 14), "idle_breath");
    EXPECT_THAT(litIcons(), ElementsAre(current + 1));
    game.wait(3);
    EXPECT_EQ(animationOf(current), "idle");
    // One greeting per arrival, and the first character greets again when the round is complete.
    EXPECT_EQ(game.sounds.count("Main_"), id + 1);
    game.drag({900, 360}, {500, 360});
    // Long enough to settle on the next slot, but short enough to catch its "IN" animation still
    // playing.
    game.wait(0.5f);
  }
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

TEST_F(Hub, TheIconBarSlidesUpAndLeadsToAWorld) {
  game.openHub();
  toggleBar();
  game.wait(0.5f);
  toggleBar();  // Too early: it is still moving.
  game.wait(1.5f);
  EXPECT_NEAR(bar().getWorldBoundingBox().minY(), 0, 0.5f);
  // The raised bar pushes the carousel up by 90, and lowering it brings the carousel back to 360.
  EXPECT_NEAR(slot(0).getWorldBoundingBox().middle().y, 360 + 90, 0.5f);

  const auto& icons = bar().getIcons();
  game.tap(*icons[5]);
  game.wait(1.5f);
  EXPECT_EQ(currentSlot(), 5);
  EXPECT_EQ(animationOf(5), "IN");
  EXPECT_THAT(litIcons(), ElementsAre(6));
  EXPECT_NEAR(icons[5]->getWorldBoundingBox().middle().x, 640, 1);

  // Near its end the strip stops short of centring the icon.
  game.pull({1000, 90}, -900);
  game.wait(1);
  game.tap(*icons[13]);
  game.wait(1.5f);
  EXPECT_EQ(currentSlot(), 13);
  // The last icon can't reach the middle at 640; its right edge stops at 1216 instead.
  EXPECT_NEAR(icons[13]->getWorldBoundingBox().maxX(), 0.95f * 1280, 1);

  toggleBar();
  game.wait(1.5f);
  EXPECT_NEAR(bar().getWorldBoundingBox().maxY(), 0, 0.5f);
  EXPECT_NEAR(slot(13).getWorldBoundingBox().middle().y, 360, 0.5f);
}

TEST_F(Hub, ATappedNeighbourOpensItsOwnWorld) {
  game.openHub();
  game.press({1000, 360});
  // The first finger stays down, so the neighbour is pulled into view while slot 0 is still the
  // current one.
  game.slide({450, 360}, 30);
  ASSERT_EQ(currentSlot(), 0);
  // A second finger taps the neighbour. The world opened must be that of the slot touched, not of
  // the current one.
  game.press(visibleMiddle(slot(1)), 1);
  game.release(1);
  game.release();
  ASSERT_TRUE(game.waitForNextPage());
  EXPECT_TRUE(game.isShowing(scenes::kRestaurantMenu));
  EXPECT_EQ(game.manager.getGameName(), "Restaurant");
  EXPECT_EQ(game.manager.getCurrentSlotIndex(), 1);
}

TEST_F(Hub, TheBackKeyLeadsHereFromAMenuAndThenAsksBeforeQuitting) {
  game.openMenu("Farm");
  game.pressBack();
  ASSERT_TRUE(game.waitForNextPage());
  ASSERT_THAT(boxes(), IsEmpty());

  // The second press answers no.
  for (const int open : {1, 0, 1}) {
    game.pressBack();
    game.wait(2);
    ASSERT_EQ(std::ssize(boxes()), open);
  }
  game.tap(*game.shown("btncancel.png"));
  game.wait(2);
  EXPECT_FALSE(Director::instance().hasEnded());

  game.pressBack();
  game.wait(2);
  game.tap(*game.shown("btnok.png"));
  EXPECT_TRUE(game.waitUntil([] { return Director::instance().hasEnded(); }, 2));
}

TEST_F(Hub, TheSettingsLieBehindTheGate) {
  auto& hub = game.openHub();
  game.tap(*game.shown("main_btn_settings.png"));
  game.wait(2);
  // The button may open only the gate; the panel has to wait for the right answer.
  ASSERT_EQ(hub.getChildByTag(PLOVA_InfoLayer::kTag), nullptr);
  auto* gate = hub.getChildByTag<PLOVA_KidsControlPopUp>(PLOVA_KidsControlPopUp::kTag);
  ASSERT_NE(gate, nullptr);
  // Each key carries its number as its tag, so the right one is found by comparing it with the
  // gate's answer.
  for (auto* key : findAll<PLOVA_TouchObject>(*gate)) {
    if (key->getTag() == gate->getAnswer()) game.tap(*key);
  }
  game.wait(3);
  ASSERT_NE(hub.getChildByTag(PLOVA_InfoLayer::kTag), nullptr);

  // The back key closes the panel, and only then is the hub's again.
  for (const int open : {0, 1}) {
    game.pressBack();
    game.wait(3);
    EXPECT_EQ(hub.getChildByTag(PLOVA_InfoLayer::kTag), nullptr);
    EXPECT_EQ(std::ssize(boxes()), open);
  }
}

TEST_F(Hub, AnOddButtonFileGivesFewerWorlds) {
  std::string keys = R"(<key id="1"><image>absent.png</image></key>)";
  for (int key = 2; key <= 15; ++key) {
    // All these keys claim the id 7, yet slot 1 exists and leads to the Restaurant, so a slot's
    // number doesn't come from the key's id.
    keys += R"(<key id="7"><appName>Restaurant</appName><image>main_slot_farm.png</image></key>)";
  }
  game.addFixture("MenuButtonsPos.xml", buttonFile(keys));
  EXPECT_EQ(game.openHub().getCarousel().getSlots().size(), 13u);
  game.tap(slot(1));
  ASSERT_TRUE(game.waitForNextPage());
  EXPECT_TRUE(game.isShowing(scenes::kRestaurantMenu));
}

/// A hub whose first two worlds come on demand, and a host that has neither yet.
class OnDemand : public Hub {
 protected:
  static constexpr int kPackReady = 0, kPackFailed = 1;

  OnDemand() {
    std::string file = Files::read("MenuButtonsPos.xml").value();
    // Each pass overwrites the first "false" left in the file, so the second pass finds the next
    // one.
    for (int world = 0; world < 2; ++world) file.replace(file.find("false"), 5, "true");
    game.addFixture("MenuButtonsPos.xml", file);
    game.host.on("downloadAssetPack", [this](const HostCall& call) {
      const auto& world = std::get<std::string>(call.arguments.at(0));
      // The second argument tells a request to download from a mere question whether the pack is
      // there; only requests are recorded.
      if (std::get<bool>(call.arguments.at(1))) requested.push_back(world);
      return installed.contains(world);
    });
    // Comes last, since the hub needs the altered file and the host's answers when it opens.
    game.openHub();
  }

  // The mark sits in the middle of the slot, a quarter of the way up.
  void tapMark() { game.tap(slot(0).convertToWorldSpace(slot(0).getContentSize().at(0.5f, 0.25f))); }
  bool says(const std::string& key) {
    return boxes().size() == 1 &&
           std::ranges::count(findAll<Label>(*boxes()[0]), PLOVA_LocalizedString(key), &Label::getString) > 0;
  }

  std::set<std::string> installed;
  std::vector<std::string> requested;
};

TEST_F(OnDemand, AWorldOpensOnceTheHostHasInstalledIt) {
  EXPECT_EQ(slot(0).getStatus(), Status::Missing);
  EXPECT_EQ(slot(2).getStatus(), Status::Ready);
  // A tap on the picture of a missing world must not start a download; only the mark does.
  game.tap(winSize().middle());
  EXPECT_THAT(requested, IsEmpty());
  tapMark();
  // The second tap falls while the download is running and must not ask again, so one request is
  // expected.
  tapMark();
  EXPECT_TRUE(game.staysOnPage());
  EXPECT_EQ(slot(0).getStatus(), Status::Downloading);
  EXPECT_THAT(requested, ElementsAre("Jungle"));

  const std::string pack = game.fixtures() + "asset_Jungle/";
  std::filesystem::create_directory(pack);
  Files::write(pack + "MenuButtonsPos_Jungle_2.xml", buttonFile(buttonAt(9, 500, 500)));
  store().set(keys::kMultiHomepage, 2);  // A layout that only the pack has.
  game.host.returns("getAbsoluteAssetPath", pack);
  // Both packs are installed now, but the answer names only Jungle, and only its slot may change.
  installed = {"Jungle", "Restaurant"};
  game.host.answerOnDemand(kPackReady, "Jungle");
  game.step();
  EXPECT_EQ(slot(0).getStatus(), Status::Ready);
  EXPECT_EQ(slot(1).getStatus(), Status::Missing) << "the answer was not about this world";

  tapMark();
  ASSERT_TRUE(game.waitForNextPage());
  // The pack's layout has a single button, so one mascot shows that the menu was read from there.
  EXPECT_EQ(game.menu().getMascots().size(), 1u);
}

TEST_F(OnDemand, FailuresAreToldAndLeaveTheButton) {
  game.host.returns("startGetConnectionStatus", 0);
  tapMark();
  EXPECT_TRUE(says("noconnessione"));
  EXPECT_THAT(requested, IsEmpty());
  // The message about the connection goes away by itself, whereas the failure messages below are
  // still up after the same six seconds and need their button.
  game.wait(6);
  ASSERT_THAT(boxes(), IsEmpty());

  game.host.returns("startGetConnectionStatus", 1);
  for (const auto& [reason, text] :
       {std::pair{"low_space", "ondemand_lowspace_error"}, {"broken", "ondemand_download_error"}}) {
    tapMark();
    ASSERT_EQ(slot(0).getStatus(), Status::Downloading);
    game.host.answerOnDemand(kPackFailed, reason);
    game.wait(6);
    ASSERT_TRUE(says(text));
    // Back at missing, the slot can be tapped again, which the second round relies on.
    EXPECT_EQ(slot(0).getStatus(), Status::Missing);
    game.tap(*game.shown("btnok.png"));
    game.wait(2);
  }
}

}  // namespace
}  // namespace fennimo
