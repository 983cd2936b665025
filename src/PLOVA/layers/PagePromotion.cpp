// The part of `PLOVA_PageLayer` that ties every page to the promotion lists, the popups and the panels.

#include "PLOVA/host/AppSettings.h"
#include "PLOVA/host/Localization.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/layers/PLOVA_PageLayer.h"
#include "PLOVA/panels/PLOVA_InfoLayer.h"
#include "PLOVA/panels/PLOVA_PromoBox.h"
#include "PLOVA/panels/PLOVA_VotePopup.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "PLOVA/promo/PLOVA_Network.h"
#include "PLOVA/promo/PLOVA_PopupManager.h"
#include "PLOVA/promo/PictureCache.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

constexpr int kPanelZ = 93;

// A banner is due once its waiting time is over, if it has been neither clicked nor disabled. One
// with a `repeatTime` of 0 is also held back once `kBannerShowed` is set; with any other value
// that flag does not matter.
bool isDue(const PLOVA_Banner& banner) {
  return minutesNow() >= store().get(keys::kMinutesNextPopupPromo) && !store().get(keys::kBannerClicked) &&
         !store().get(keys::kBannerDisabled) && (banner.repeatTime != 0 || !store().get(keys::kBannerShowed));
}

}  // namespace

void PLOVA_PageLayer::updatePromotion() {
  auto& promotion = PLOVA_AdvManager::sharedInstance();
  promotion.startUpdateBanner();
  promotion.checkStoreImagesAndSetUDEF();
  if (popupActionOnInit_) PLOVA_PopupManager::sharedInstance().actionEvent();
}

void PLOVA_PageLayer::showInfoLayer() { addChild(create<PLOVA_InfoLayer>(), kPanelZ, PLOVA_InfoLayer::kTag); }

void PLOVA_PageLayer::openQuendorAppSite() {
  const std::string& site = appSettings().sisterSiteAddress;
  if (site.empty()) return;
  auto& bridge = PLOVA_Bridge::sharedBridge();
  bridge.openURL(fmt::format("{}/?appid={}&source=main", site, bridge.getBundleIdentifier()));
}

void PLOVA_PageLayer::showPopupVote() {
  // Variants 1 and 2 pair a text with its picture, so both names take the same number.
  const int variant = randomBelow(2) + 1;
  const auto popup = create<PLOVA_VotePopup>(PLOVA_LocalizedString(fmt::format("popup_voto_msg{}", variant)),
                                             fmt::format("popup_voto_img{}.png", variant), 60);
  if (!popup) return;
  popup->setVoteButtonPressedSelector(callback(this, &PLOVA_PageLayer::voteAppOnStore));
  popup->setClosePanelSelector(callback(this, &PLOVA_PageLayer::closePopupVote));
  addChild(popup, kPanelZ, PLOVA_VotePopup::kTag);
}

void PLOVA_PageLayer::voteAppOnStore() {
  // Without a connection nothing is stored here, so this tap does not count as a vote.
  if (!PLOVA_Network::checkConnectionOrTell(*this)) return;
  store().set(keys::kIsVoted, true);
  // Written out before the reviews page takes the user away from the game.
  store().flush();
  PLOVA_Bridge::sharedBridge().openReviewsPage();
  PLOVA_Bridge::sharedBridge().trackEvent("Vote", "Popup", "Vote Click", 0);
}

void PLOVA_PageLayer::closePopupVote() {
  // Relies on `voteAppOnStore` having stored `kIsVoted` before the panel closes. A user who has
  // voted, now or earlier, gets the one wait, and a plain close gets the other.
  const int wait =
      store().get(keys::kIsVoted) ? PLOVA_PopupManager::kVotedMinutes : PLOVA_PopupManager::kVoteAgainMinutes;
  store().set(keys::kMinutesNextPopupVote, minutesNow() + wait);
  PLOVA_PopupManager::restartSchedule();
  store().flush();
}

bool PLOVA_PageLayer::showPopupPromoBanner() {
  auto& bridge = PLOVA_Bridge::sharedBridge();
  const PLOVA_Banner* banner = PLOVA_AdvManager::sharedInstance().getCurrentBanner();
  // The null test must come first, as the other two read the banner. A picture not yet in the
  // cache only puts the popup off, since nothing is stored on this path.
  if (!banner || !isDue(*banner) || !bridge.existCacheFile(banner->fileName)) return false;
  if (!addChild(create<PLOVA_PromoBox>(cachedPicturePath(banner->fileName), 80), kPanelZ)) return false;

  // Only a popup that was really added counts as shown.
  store().set(keys::kBannerShowed, true);
  store().flush();
  bridge.trackEvent("Banner", "View", banner->name, 0);
  return true;
}

}  // namespace fennimo
