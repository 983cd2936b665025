/*
 * Checks when the rating and banner popups come, what a tap or a dismissal leaves in the store,
 * and which calls reach the host. popupAfter() is the usual path: it shows game pages, then a
 * menu, lets PLOVA_PopupManager decide and names the popup on stage. The counters, times and flags
 * in store() carry from one call to the next within a test, and skipTo() moves the clock, which
 * counts in minutes here.
 */
#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/panels/PLOVA_PromoBox.h"
#include "PLOVA/panels/PLOVA_VotePopup.h"
#include "PLOVA/promo/PLOVA_PopupManager.h"
#include "PLOVA/promo/PictureCache.h"
#include "PLOVA/promo/PromoGame.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"

namespace fennimo {
namespace {

constexpr int kDay = 24 * 60;

class Popups : public testing::Test {
 protected:
  // While the host lacks this method, the game shows its own rating popup, which popupAfter()
  // reports as "vote".
  explicit Popups(Size size = {1280, 720}) : game(size) { game.host.lacks("startReviewManager"); }

  void fetchBanner(int repeatHours, int width = 400, int height = 300) {
    // A configuration without `configRange` would set kBannerDisabled, and the banner would
    // decline.
    game.serveConfig(element("configRange", "181"));
    const std::string picture = game.servePicture("/banner.png", width, height);
    game.serveBanners(
        1, bannerItem("app", picture,
                      element("imgPortrait", picture) + element("repeatTime", std::to_string(repeatHours))));
    game.fetch();
    // Creating a page requests the banner's picture; fetch() does not wait for it.
    game.showPage();
    game.waitFor([] { return PLOVA_Bridge::sharedBridge().existCacheFile("app_banner.png"); });
  }

  /// Opens some games and then a menu, and names the popup that the menu shows.
  std::string popupAfter(int games) {
    for (int n = 0; n < games; ++n) game.showPage(true);
    game.showPage();
    PLOVA_PopupManager::sharedInstance().chooseAndShowPopup();
    game.wait(1.1f);
    return game.find<PLOVA_PromoBox>() ? "banner" : game.find<PLOVA_VotePopup>() ? "vote" : "";
  }

  // Widened before multiplying, since an int of seconds overflows from 35,791,395 minutes on.
  static void skipTo(int minute) { Clock::simulate(std::int64_t{minute} * 60); }

  PromoGame game;
};

TEST_F(Popups, ComeAfterEightGamesOfWhichTwoInThisSession) {
  EXPECT_EQ(popupAfter(7), "");
  // Seven games leave one of the total. With the session count back at 2, the eighth game ends the
  // total but leaves one for the session, so the ninth brings the popup.
  store().set(keys::kActionsGameLeftSession, 2);
  EXPECT_EQ(popupAfter(1), "");
  EXPECT_EQ(popupAfter(0), "") << "a menu is not a game";
  EXPECT_EQ(popupAfter(1), "vote");
}

TEST_F(Popups, AreADayApartAndDecidedOnceAGame) {
  const int last = minutesNow();
  store().set(keys::kTimeLastPopup, last);
  skipTo(last + kDay);
  // Exactly 1440 minutes are not enough; the popup needs one more. The decision for these eight
  // games is then spent, so a menu alone cannot bring it.
  EXPECT_EQ(popupAfter(8), "");
  skipTo(last + kDay + 1);
  EXPECT_EQ(popupAfter(0), "");
  EXPECT_EQ(popupAfter(1), "vote");
}

TEST_F(Popups, TheHostsReviewComesAtOnceButOurOwnPopupWaitsForItsMinute) {
  store().set(keys::kMinutesNextPopupVote, minutesNow() + kDay);
  EXPECT_EQ(popupAfter(8), "");

  game.host.returns("startReviewManager", {});
  EXPECT_EQ(popupAfter(1), "");
  EXPECT_THAT(game.host.events(), ElementsAre("Vote|requestReview||0"));
  EXPECT_EQ(store().get(keys::kActionsGameLeftTotal), 8);
}

TEST_F(Popups, ADismissedRatingReturnsInAWeek) {
  ASSERT_EQ(popupAfter(8), "vote");
  game.tap(game.control("X_popup.png"));
  game.wait(0.5f);

  EXPECT_FALSE(game.find<PLOVA_VotePopup>());
  EXPECT_THAT(game.host.events(), ElementsAre("Vote|Popup|Open|0"));
  EXPECT_EQ(store().get(keys::kMinutesNextPopupVote), minutesNow() + 7 * kDay);
  EXPECT_EQ(store().get(keys::kTimeLastPopup), minutesNow());
  EXPECT_EQ(store().get(keys::kActionsGameLeftTotal), 8);
  EXPECT_EQ(store().get(keys::kActionsGameLeftSession), 2);
}

TEST_F(Popups, RatingNeedsTheGateAndANetwork) {
  // Offline goes first: it leaves kIsVoted false and puts the next popup 7 days off, which the
  // skip of 8 days passes.
  for (const bool online : {false, true}) {
    game.setOnline(online);
    skipTo(minutesNow() + 8 * kDay);
    ASSERT_EQ(popupAfter(8), "vote");
    game.tap(game.control("popup_button.png"));
    EXPECT_THAT(game.host.callsOf("openReviewsPage"), IsEmpty());
    game.passGate();
    game.wait(0.5f);

    EXPECT_FALSE(game.find<PLOVA_VotePopup>());
    EXPECT_EQ(game.showsMessage("noconnessione"), !online);
    EXPECT_EQ(game.host.callsOf("openReviewsPage").size(), online ? 1u : 0u);
    EXPECT_EQ(store().get(keys::kIsVoted), online);
    EXPECT_EQ(store().get(keys::kMinutesNextPopupVote), minutesNow() + (online ? 28 : 7) * kDay);
  }
  EXPECT_THAT(game.host.events(), Contains("Vote|Popup|Vote Click|0"));
}

TEST_F(Popups, TheBannerComesFirstAndReturnsAfterItsRepeatTime) {
  fetchBanner(48);
  const int first = minutesNow();
  skipTo(first);
  ASSERT_EQ(popupAfter(8), "banner");
  EXPECT_THAT(game.host.events(), ElementsAre("Banner|View|app|0"));
  EXPECT_THAT(game.host.screens(), ElementsAre("Promo Banner"));

  // Moved out of the way, or the rating popup could show up where the banner does not.
  store().set(keys::kMinutesNextPopupVote, first + 9 * kDay);
  // 48 hours are 2880 minutes: at 2879 the banner declines, at 2880 one more game brings it.
  skipTo(first + 2 * kDay - 1);
  EXPECT_EQ(popupAfter(8), "");
  skipTo(first + 2 * kDay);
  EXPECT_EQ(popupAfter(1), "banner");
  skipTo(first + 5 * kDay);
  EXPECT_EQ(popupAfter(7), "") << "the count of games starts again";
}

TEST_F(Popups, TheBannerDeclinesWhenSpentOrSwitchedOffOrDamaged) {
  fetchBanner(0);
  for (const auto& key : {keys::kBannerShowed, keys::kBannerClicked, keys::kBannerDisabled}) {
    store().set(key, true);
    EXPECT_FALSE(game.page()->showPopupPromoBanner()) << key.name;
    store().set(key, false);
  }
  const std::string path = cachedPicturePath("app_banner.png"), picture = *Files::read(path);
  // The failed attempt must not mark the banner as shown, or it would decline below even with its
  // picture restored.
  Files::write(path, "damaged");
  EXPECT_FALSE(game.page()->showPopupPromoBanner());
  EXPECT_FALSE(store().get(keys::kBannerShowed));

  Files::write(path, picture);
  EXPECT_TRUE(game.page()->showPopupPromoBanner());
  EXPECT_FALSE(game.page()->showPopupPromoBanner()) << "without a repeat time it shows once";
}

TEST_F(Popups, TheBannersLinkOpensBehindTheGateAndCountsAsClickedOnlyOnline) {
  fetchBanner(1);
  // Offline goes first, since kBannerClicked would make the banner decline in the next round. The
  // repeat time of 1 allows the second showing.
  for (const bool online : {false, true}) {
    game.setOnline(online);
    game.host.forgetCalls();
    ASSERT_TRUE(game.page()->showPopupPromoBanner());
    game.wait(1.1f);
    game.tap(game.control("app_banner.png"));
    EXPECT_THAT(game.host.links(), IsEmpty());
    game.passGate();
    game.wait(0.5f);

    EXPECT_THAT(game.host.links(), ElementsAre("market://app"));
    EXPECT_THAT(game.host.events(), Contains("Banner|Tap|app|0"));
    EXPECT_EQ(store().get(keys::kBannerClicked), online);
    EXPECT_FALSE(game.find<PLOVA_PromoBox>());
  }
}

class NarrowPopups : public Popups {
 protected:
  NarrowPopups() : Popups({400, 1200}) {}
};

TEST_F(NarrowPopups, TheBannerFitsAndItsCloseButtonStaysOnScreen) {
  fetchBanner(0, 200, 100);
  ASSERT_EQ(popupAfter(8), "banner");
  // The 200 by 100 picture grows to 320 by 160 and stays centred in the window of 400 by 1200.
  EXPECT_EQ(game.control("app_banner.png").getWorldBoundingBox(), Rect::around({200, 600}, {320, 160}));
  EXPECT_NEAR(game.control("X_banner.png").getWorldBoundingBox().maxX(), 400, 0.01);

  game.tap(game.control("X_banner.png"));
  game.wait(0.5f);
  EXPECT_FALSE(game.find<PLOVA_PromoBox>());
}

TEST_F(Popups, TheSisterSiteOpensOnlyWhenItIsSet) {
  // With no address set this call opens nothing, so the list below holds one link.
  game.showPage().openQuendorAppSite();
  appSettings().sisterSiteAddress = "https://sister.example";
  game.page()->openQuendorAppSite();
  EXPECT_THAT(game.host.links(), ElementsAre("https://sister.example/?appid=com.orvane.fennimo&source=main"));
}

}  // namespace
}  // namespace fennimo
