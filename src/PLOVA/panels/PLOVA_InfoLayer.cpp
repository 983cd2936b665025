/*
 * Builds a scrolling settings panel and carries out what its buttons ask for. `init` measures the
 * whole layout from the fitted background picture, and `addCells` then stacks one cell for each
 * `createPanel…` method from the bottom up. The free functions handle presses that need nothing
 * from the panel, while the methods handle those that touch its state. The newsletter form lies
 * above the cells: `buttonMailClick` turns the cells off and opens it, and `onFormClosed` turns
 * them on again. A map reset and a change of voice language end in selectors that the owner of the
 * panel sets.
 */
#include "PLOVA/panels/PLOVA_InfoLayer.h"

#include <algorithm>

#include "PLOVA/host/AppSettings.h"
#include "PLOVA/host/Localization.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/layers/PLOVA_MessageBox.h"
#include "PLOVA/panels/Fit.h"
#include "PLOVA/panels/InfoCell.h"
#include "PLOVA/promo/AppId.h"
#include "PLOVA/promo/PLOVA_Network.h"
#include "PLOVA/promo/PLOVA_PopupManager.h"
#include "engine/io/Files.h"
#include "engine/widgets/ScrollView.h"

namespace fennimo {
namespace {

// High enough to draw the form over `panel_`, which is added without an order of its own.
constexpr int kFormZ = 99;

/// Takes every touch outside an opening, so that a control which has scrolled out of it cannot be pressed.
class TouchMask : public Node {
 public:
  explicit TouchMask(const Rect& opening) {
    setPosition(opening.origin);
    setContentSize(opening.size);
    listenForTouches();
  }

  // A touch inside the opening is declined, so it goes on to the cells beneath.
  bool onTouchBegan(const Touch& touch) override { return !containsWorldPoint(touch.location); }
};

PLOVA_Bridge& bridge() { return PLOVA_Bridge::sharedBridge(); }

/// The site's address without its scheme.
std::string siteHostName() {
  // Three characters, "://", are skipped after the scheme. An address without them comes back
  // whole, and an empty one stays empty, which `createPanelInfo` relies on to leave out its site
  // entries.
  const std::string& address = appSettings().siteAddress;
  const size_t slashes = address.find("://");
  return slashes == std::string::npos ? address : address.substr(slashes + 3);
}

void openSitePage(const std::string& path) {
  // The privacy button is shown even when no site is set, and its press then does nothing.
  if (!appSettings().siteAddress.empty()) bridge().openURL(appSettings().siteAddress + path);
}

void buttonGoToPrivacy() { openSitePage("/privacy"); }

void buttonGoToSite() { openSitePage(fmt::format("/?appid={}&source=cfg", kAppId)); }

void buttonGoToInstagramPage() {
  bridge().trackEvent("Instagram", "InfoLayer", "Goto Page", 0);
  bridge().openURL(appSettings().instagramAddress);
}

void buttonGoToFacebookPage() {
  bridge().trackEvent("Facebook", "InfoLayer", "Goto Page", 0);
  bridge().openFacebookUrlScheme(appSettings().facebookAppLink, appSettings().facebookAddress);
}

/// "Effetti sonori" are the sound effects.
void switchEffettiSonoriChanged(bool on) {
  // The store holds the opposite of the switch: turning it on writes false.
  store().set(keys::kSfxDisabled, !on);
  store().flush();
}

void switchMusicaChanged(bool on) {
  // Unlike the sound effects switch, this one also acts on the audio engine at once, so the change
  // is heard before the panel closes.
  auto& audio = PLOVA_AudioEngine::sharedInstance();
  if (on) {
    audio.playBackgroundMusic("maintheme_2.mp3", true);
    audio.setBackgroundMusicVolume(PLOVA_AudioEngine::kMusicVolume);
  } else {
    audio.stopBackgroundMusic();
  }
  store().set(keys::kMusicDisabled, !on);
  store().flush();
}

}  // namespace

bool PLOVA_InfoLayer::init() {
  if (!PLOVA_PanelLayer::init()) return false;
  const Size screen = getScreenSize();
  panel_ = addChild(create<Node>());
  panel_->setContentSize(screen);
  panel_->setAnchorPoint({0.5f, 0.5f});

  auto* background = panel_->addChild(create<Sprite>("info_bg.png"));
  // Everything below is sized from this picture, so the panel cannot be built without it.
  if (!background) return false;
  background->setPosition(screen.middle());
  // The shorter side of the screen sets the scale, with a tenth of it left over as margin.
  if (screen.width > screen.height) {
    fitHeight(*background, 0.9f * screen.height);
  } else {
    fitWidth(*background, 0.9f * screen.width);
  }
  // Must be read after the fitting, since it gives the size and place that the background has once
  // scaled.
  const Rect frame = background->getBoundingBox();

  addCells(frame);
  // The order of adding matters: the mask lies over the cells but under the close button, which
  // sits outside the opening and would otherwise lose its touches to the mask.
  panel_->addChild(create<TouchMask>(scrollView_->getBoundingBox()));
  // Drawn over the cells with the background's position and scale, so the two pictures line up.
  auto* bars = panel_->addChild(makeSprite("info_barre.png"));
  bars->setPosition(background->getPosition());
  bars->setScale(background->getScale());

  if (auto* close = panel_->addChild(create<PLOVA_Button>("info_close_btn.png"))) {
    fitHeight(*close, 0.18f * frame.size.height);
    close->setPosition(frame.middle() + frame.size.at(0.45f, 0.4f));
    close->setSelectorPressed(callback(this, &PLOVA_InfoLayer::onBtnCloseClick));
  }
  // A child of the layer and not of `panel_`, which is why `runCloseAnimationAndRemove` has to
  // remove it separately.
  form_ = addChild(create<NewsletterForm>(callback(this, &PLOVA_InfoLayer::onFormClosed)), kFormZ);
  bridge().trackScreen("InfoLayer");
  return true;
}

void PLOVA_InfoLayer::onKeyReleased(Key key) {
  // While the form is open, the back key closes only the form. The next press reaches the base
  // class.
  if (key == Key::Back && form_->isOpen()) {
    form_->closeEditbox();
  } else {
    PLOVA_PanelLayer::onKeyReleased(key);
  }
}

void PLOVA_InfoLayer::runCloseAnimationAndRemove() {
  // `form_` keeps its reference after this, so `onKeyReleased` can still ask it whether it is
  // open.
  form_->removeFromParent();
  PLOVA_PanelLayer::runCloseAnimationAndRemove();
}

void PLOVA_InfoLayer::addCells(const Rect& frame) {
  const Size view{0.81f * frame.size.width, 0.62f * frame.size.height};
  scrollView_ = panel_->addChild(create<ScrollView>(view, ScrollDirection::Vertical));
  // Centred across the frame. Its lower edge is 0.43 of the frame's height below the middle and
  // its upper edge 0.62 - 0.43 = 0.19 above it, which leaves the top of the background free.
  scrollView_->setPosition(frame.middle() - Vec2{view.width / 2, 0.43f * frame.size.height});

  // Text sizes follow the frame's height, so they keep their proportion to the background on every
  // screen.
  const InfoCell::Metrics metrics{
      .width = view.width, .textSize = 0.038f * frame.size.height, .titleSize = 0.045f * frame.size.height};
  float height = 0;
  // Listed from the bottom of the panel to the top: the language cell comes last and is therefore
  // what shows first.
  for (const auto fill : {&PLOVA_InfoLayer::createPanelInfo, &PLOVA_InfoLayer::createPanelSettings,
                          &PLOVA_InfoLayer::createPanelNewsletter, &PLOVA_InfoLayer::createPanelVote,
                          &PLOVA_InfoLayer::createPanelLanguage}) {
    auto* cell = scrollView_->getContainer()->addChild(create<InfoCell>(metrics));
    (this->*fill)(*cell);
    // Placed only once it has been filled, just above the cell before it. `height` is always the
    // upper edge of the topmost cell so far.
    cell->setPositionY(height + metrics.spacing());
    height = cell->getBoundingBox().maxY();
  }
  scrollView_->setScrollSize({view.width, height});
  // Shows the top of the contents. With cells 900 high in a view of 600 the offset is -300, which
  // brings their upper edge to that of the view.
  scrollView_->setContentOffset({0, view.height - height});
}

// The calls read in reverse of the screen: the Instagram button ends up lowest and the version
// line highest.
void PLOVA_InfoLayer::createPanelInfo(InfoCell& cell) {
  constexpr float kSmall = 0.95f;
  const std::string site = siteHostName();
  const std::string& mail = appSettings().contactMail;
  cell.addButton({"Instagram Page", buttonGoToInstagramPage, "info_buttoninstagram", kWhite});
  cell.addButton({"Facebook Page", buttonGoToFacebookPage, "info_buttonfacebook", kWhite});
  cell.addButton({.text = "Privacy Policy", .action = buttonGoToPrivacy, .textScale = kSmall});
  // What would show nothing but a setting that is empty is left out.
  if (!site.empty()) cell.addButton({.text = site, .action = buttonGoToSite, .textScale = kSmall});
  if (!mail.empty()) cell.addLine("INFO: " + mail, HAlign::Center, kSmall);
  if (!site.empty()) cell.addLine("WEB: " + site, HAlign::Center, kSmall);
  cell.addLine(fmt::format("{} Version: {}", appSettings().credit, bridge().getAppVersion()), HAlign::Center,
               kSmall);
}

void PLOVA_InfoLayer::createPanelSettings(InfoCell& cell) {
  // The reset button and its explanation appear only while this key is set in the store.
  if (store().get(keys::kInfoResetEnabled)) {
    cell.addButton({PLOVA_LocalizedString("btn_reset"), callback(this, &PLOVA_InfoLayer::buttonResetClick)});
    cell.addLine(PLOVA_LocalizedString("reset_map"));
  }
  // Both keys say "disabled", so they are negated to give the state of the switch.
  cell.addSwitch(PLOVA_LocalizedString("config_suoni"), !store().get(keys::kSfxDisabled),
                 switchEffettiSonoriChanged);
  cell.addSwitch(PLOVA_LocalizedString("config_musica"), !store().get(keys::kMusicDisabled),
                 switchMusicaChanged);
  cell.addTitle(PLOVA_LocalizedString("titolo_setting"), "icon_gear.png");
}

void PLOVA_InfoLayer::createPanelNewsletter(InfoCell& cell) {
  // Kept so that `setCellsEnabled` can turn the button off while the form is open.
  subscribeButton_ = cell.addButton(
      {PLOVA_LocalizedString("sconti_iscriviti"), callback(this, &PLOVA_InfoLayer::buttonMailClick)});
  cell.addLine(PLOVA_LocalizedString("sconti_testo"));
  cell.addTitle(PLOVA_LocalizedString("sconti_titolo"), "icon_news.png");
}

void PLOVA_InfoLayer::createPanelVote(InfoCell& cell) {
  reviewButton_ =
      cell.addButton({PLOVA_LocalizedString("vota_btn"), callback(this, &PLOVA_InfoLayer::buttonReview)});
  cell.addLine(PLOVA_LocalizedString("vota_iTunes"));
  cell.addTitle(PLOVA_LocalizedString("titolo_iTunes"), "icon_send.png");
}

void PLOVA_InfoLayer::createPanelLanguage(InfoCell& cell) {
  // One more part than there are flags, so that the row has equal margins. With five flags in a
  // width of 600 the pitch is 100 and the centres lie at 100, 200, 300, 400 and 500.
  const float pitch = cell.getContentSize().width / (kAudioLanguages.size() + 1);
  const std::string current = currentAudioLanguage();
  for (int i = 0; i < std::ssize(kAudioLanguages); ++i) {
    const std::string_view code = kAudioLanguages[i];
    const auto flag =
        create<PLOVA_Button>(fmt::format("flag_{}.png", code), fmt::format("flag_press_{}.png", code));
    // A flag without a picture leaves a gap. Place and tag both come from `i`, so the other flags
    // keep theirs.
    if (!flag) continue;
    fitWidth(*flag, pitch);
    // The tag is the index into `kAudioLanguages`, from which `buttonLanguageClick` finds the
    // language again.
    flag->setTag(i);
    flag->setSwitchModality(true);
    flag->setSwitchState(code == current);
    // The current flag cannot be pressed, as a press would switch it off and leave no language
    // chosen.
    flag->setEnabled(code != current);
    flag->setSelectorPressed(callback(this, &PLOVA_InfoLayer::buttonLanguageClick));
    cell.addToRow(flag, pitch * (i + 1), 0.5f);
    flags_.push_back(flag);
  }
  cell.closeRow();
  cell.addLine(PLOVA_LocalizedString("language"));
  cell.addTitle(PLOVA_LocalizedString("titolo_language"), "icon_language.png");
}

void PLOVA_InfoLayer::buttonLanguageClick(Node* chosen) {
  // The chosen flag switches itself on.
  for (const auto& flag : flags_) {
    // Keeps the rule set up in `createPanelLanguage`: exactly the chosen flag is disabled, and the
    // others are off and can be pressed.
    flag->setEnabled(flag != chosen);
    if (flag != chosen) flag->setSwitchState(false);
  }
  // Stored before the selector runs, so its receiver already finds the new language in place.
  setCurrentAudioLanguage(std::string(kAudioLanguages[chosen->getTag()]));
  languageChanged_(this);
}

void PLOVA_InfoLayer::buttonResetClick() {
  auto* box = addChild(create<PLOVA_MessageBox>(PLOVA_LocalizedString("are_you_sure"), "popupmessage.png", 40,
                                                "btnok.png", "btncancel.png"),
                       PLOVA_MessageBox::kZOrder);
  // Nothing is erased until the box is answered with yes. Cancelling needs no handler here.
  if (box) box->setYesButtonPressedSelector(callback(this, &PLOVA_InfoLayer::messageBox_ResetMap_result));
}

void PLOVA_InfoLayer::messageBox_ResetMap_result() {
  // The file goes first, so that whoever handles `mapReset_` no longer finds the old map on disk.
  Files::remove(Files::writableFolder() + "found_bird.xml");
  mapReset_(this);
}

void PLOVA_InfoLayer::buttonReview() {
  // Without a connection the user is told so, and nothing is stored or tracked.
  if (!PLOVA_Network::checkConnectionOrTell(*this)) return;
  bridge().openReviewsPage();
  // Opening the page counts as having voted, since nothing reports back whether a review was
  // written. The next vote popup is put off by `kVotedMinutes` from now.
  store().set(keys::kMinutesNextPopupVote, minutesNow() + PLOVA_PopupManager::kVotedMinutes);
  store().set(keys::kIsVoted, true);
  store().flush();
  bridge().trackEvent("Vote", "InfoLayer", "Vote Click", 0);
}

void PLOVA_InfoLayer::buttonMailClick() {
  if (!PLOVA_Network::checkConnectionOrTell(*this) || form_->isOpen()) return;
  // The cells stay off until the form reports its end, so each way of closing it has to lead to
  // `onFormClosed`.
  setCellsEnabled(false);
  form_->open();
}

void PLOVA_InfoLayer::onFormClosed(NewsletterForm::Result result) {
  // Comes before the early return, so the cells work again even when the form was closed without a
  // result.
  setCellsEnabled(true);
  if (result == NewsletterForm::Result::None) return;
  const bool subscribed = result == NewsletterForm::Result::Subscribed;
  showMessageBox(PLOVA_LocalizedString(subscribed ? "newsletter_ok" : "newsletter_ko"), 3);
}

void PLOVA_InfoLayer::setCellsEnabled(bool enabled) {
  scrollView_->setTouchEnabled(enabled);
  for (const auto& button : {subscribeButton_, reviewButton_}) {
    // A button that could not be made is null and is passed over.
    if (button) button->setEnabled(enabled);
  }
}

}  // namespace fennimo
