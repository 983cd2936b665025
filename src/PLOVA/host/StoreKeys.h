#pragma once

#include "PLOVA/Prelude.h"
#include "engine/io/KeyValueStore.h"

/// Every key of the key-value store, with its usual default: `store().get(keys::kMusicDisabled)`.
/// Times are whole minutes since 1970. Each group of writes ends with `store().flush()`.
namespace fennimo::keys {

// Start-up.
inline constexpr StoreKey<bool> kFirstRun{"UDEF_FIRSTRUN", true};
inline constexpr StoreKey<std::string> kLastVersionInstalled{"LAST_VERSION_INSTALLED", "0.0"};
inline constexpr StoreKey<double> kInstallDate{"INSTALL_DATE"};
/// Kept by the host: see `PLOVA_UserDefault`.
inline constexpr char kCampaignId[] = "UDEF_CAMPAIGN_ID";

// The user's choices.
inline constexpr StoreKey<bool> kMusicDisabled{"MUSIC_DISABLED"};
inline constexpr StoreKey<bool> kSfxDisabled{"SFX_DISABLED"};
/// The blank is part of the name under which installed games keep it.
inline constexpr StoreKey<std::string> kAudioLanguage{"AUDIO_LANGUAGE "};
inline constexpr StoreKey<bool> kMagicBorderDisabled{"MAGIC_BORDER_DISABLED", true};
inline constexpr StoreKey<bool> kFacebookDisabled{"FACEBOOK_DISABLED"};
inline constexpr StoreKey<bool> kTwitterDisabled{"TWITTER_DISABLED"};
inline constexpr StoreKey<bool> kInfoResetEnabled{"INFORESET_ENABLED"};

// The social user.
inline constexpr StoreKey<std::string> kFillUserId{"FILLUSER_ID"};
inline constexpr StoreKey<std::string> kFillUserName{"FILLUSER_NAME"};
inline constexpr StoreKey<std::string> kNickname{"NICKNAME"};

// Menus and games.
inline constexpr StoreKey<bool> kMapExist{"Map_EXIST"};
inline constexpr StoreKey<float> kMapPosX{"Map_POSX"};
/// Followed by a maze's game key, names a bool that is true until that maze has been played.
inline constexpr char kGameFirstRunPrefix[] = "UDEF_GAME_FIRSTRUN_";

// Set by the remote configuration.
inline constexpr StoreKey<bool> kDebugMode{"DEBUG_MODE"};
inline constexpr StoreKey<int> kSequenceScenesTestEnabled{"SEQUENCE_SCENES_TEST_ENABLED"};
inline constexpr StoreKey<int> kMultiHomepageTestEnabled{"MULTI_HOMEPAGE_TEST_ENABLED", -1};
inline constexpr StoreKey<int> kMultiHomepage{"MULTI_HOMEPAGE"};
inline constexpr StoreKey<bool> kBannerDisabled{"BANNER_DISABLED"};

// The popup schedule. The two counters start from their defaults, and are put back to them.
inline constexpr StoreKey<int> kActionsGameLeftSession{"ACTIONS_GAME_LEFT_SESSION", 2};
inline constexpr StoreKey<int> kActionsGameLeftTotal{"ACTIONS_GAME_LEFT_TOTAL", 8};
inline constexpr StoreKey<int> kTimeLastPopup{"TIME_LAST_POPUP"};
inline constexpr StoreKey<int> kIdNextPopup{"ID_NEXT_POPUP"};
inline constexpr StoreKey<int> kMinutesNextPopupVote{"MINUTES_NEXT_POPUP_VOTE"};
inline constexpr StoreKey<int> kMinutesNextPopupPromo{"MINUTES_NEXT_POPUP_PROMO"};
inline constexpr StoreKey<bool> kIsVoted{"ISVOTED"};

// The promotion lists.
inline constexpr StoreKey<bool> kBannerShowed{"BANNER_SHOWED"};
inline constexpr StoreKey<bool> kBannerClicked{"BANNER_CLICKED"};
inline constexpr StoreKey<int> kDatacheckFileAdv{"DATACHECK_FILE_ADV"};
inline constexpr StoreKey<int> kDatacheckFileBanner{"DATACHECK_FILE_BANNER"};
inline constexpr StoreKey<int> kDatacheckFileStore{"DATACHECK_FILE_STORE"};
inline constexpr StoreKey<bool> kAdvImagesDownloaded{"ADV_IMAGES_DOWNLOADED"};
inline constexpr StoreKey<bool> kStoreImagesDownloaded{"STORE_IMAGES_DOWNLOADED"};
inline constexpr StoreKey<int> kPosNextAdv{"POS_NEXT_ADV"};
inline constexpr StoreKey<std::string> kLinkCurrentAdv{"LINK_CURRENT_ADV"};

}  // namespace fennimo::keys

namespace fennimo {

/// The time as the store keeps it: whole minutes since 1970.
int minutesNow();

}  // namespace fennimo
