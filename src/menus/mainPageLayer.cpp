/*
 * Runs the hub, where a carousel slot stands for each world and an icon bar mirrors the slot
 * shown. A press on a slot opens its world or starts the download of its pack, and pack
 * notifications then refresh the slots. What the next menu must know is left in GameManager before
 * the scene changes, and the hub reads its own starting slot from there when it is built again.
 */
#include "menus/mainPageLayer.h"

#include "PLOVA/host/Localization.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/layers/PLOVA_MessageBox.h"
#include "PLOVA/panels/PLOVA_InfoLayer.h"
#include "PLOVA/promo/PLOVA_Network.h"
#include "core/GameManager.h"
#include "core/Sounds.h"
#include "engine/base/Callback.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "menus/Carousel.h"
#include "menus/HubSlot.h"
#include "menus/IconBar.h"
#include "menus/OtherGamesButton.h"
#include "menus/Scenery.h"

namespace fennimo {
namespace {

/// In the order of the hub's button file, whose keys count from 1.
constexpr HubWorld kWorlds[] = {
    {"Fennimo_jungle", "panda", scenes::kJungleMenu, {}},
    {"Fennimo_restaurant", "gatto nero", scenes::kRestaurantMenu, {}},
    {"Fennimo_farm", "mucca variant fattoria", scenes::kFarmMenu, {}},
    {"Fennimo_numbers", "civetta", scenes::kNumbersMenu, {}},
    {"Fennimo_stickers", "maiale variant", scenes::kPuzzleColorsMenu, 1},
    {"Fennimo_puzzles", "tartaruga", scenes::kPuzzleColorsMenu, 0},
    {"Fennimo_secchiello", "pipistrello", scenes::kPuzzleColorsMenu, 3},
    {"Fennimo_pennello", "volpe", scenes::kPuzzleColorsMenu, 2},
    {"Fennimo_savanna", "leone", scenes::kSavanaMenu, {}},
    {"Fennimo_dinosaurs", "triceratopo", scenes::kDinosaursMenu, {}},
    {"Fennimo_abc", "cavallo variant supereroe", scenes::kABCMenu, {}},
    {"Fennimo_ocean", "pinguino", scenes::kTasseloMenu, 0},
    {"Fennimo_wild", "giraffa", scenes::kTasseloMenu, 1},
    {"Fennimo_countryside", "anatra", scenes::kTasseloMenu, 2},
};

constexpr float kAdvertSeconds = 18;

}  // namespace

// Defined here rather than in the header, where IconBar is only declared: the RefPtr members are
// built and destroyed where the full types are known.
mainPageLayer::mainPageLayer() = default;
mainPageLayer::~mainPageLayer() = default;

bool mainPageLayer::init() {
  if (!MenuPage::init()) return false;
  // Held as a member, so the subscription belongs to this page and not to init.
  packs_ = subscribe(kNotifyOnDemandResources, callback(this, &mainPageLayer::onDemandResourcesNotified));
  playTheme(kTheme);
  // The letters' menu sets this to 1 when it builds its map.
  store().set(keys::kSequenceScenesTestEnabled, 0);
  store().flush();

  // The scale that makes the background cover the screen is used for the slots and buttons too, so
  // they keep their proportions to it.
  const float scale = addCoverBackground(*this, "main_bg.jpg")->getScale();
  addWorlds(scale);
  addSettingsButton(scale);
  addOtherGamesButton(scale);
  trackMenuScreen(GameManager::kHubName);
  return true;
}

void mainPageLayer::addWorlds(float scale) {
  MenuButtons records = loadHubButtons();
  // The loop below indexes kWorlds by position, so surplus records are cut: of 16 records, the
  // first 14 stay.
  if (records.size() > std::size(kWorlds)) records.resize(std::size(kWorlds));

  const auto pressed = callback(this, &mainPageLayer::eventSwipeScrollPressedSlot);
  PLOVA_SwipeScroll::Slots slots;
  for (const auto& record : records) {
    const auto slot = create<HubSlot>(record, kWorlds[slots.size()]);
    // A slot that could not be made is pushed as null all the same, because the size of the list
    // picks the next world. If the third fails, the fourth record still gets kWorlds[3], the
    // numbers.
    slots.push_back(slot);
    if (!slot) continue;
    slot->setScale(scale);
    slot->setSelectorDownload(pressed);
  }
  carousel_ = addCarousel(*this, std::move(slots), GameManager::sharedInstance().getCurrentSlotIndex());
  carousel_->setSelectorRelease(pressed);
  carousel_->setSelectorSlotChanged(callback(this, &mainPageLayer::eventSwipeScrollChangedSlot));

  // Keys count from 1 and slots from 0, so the icon with key 5 moves the carousel to slot 4. The
  // records are given away here, after their last use.
  iconBar_ = addChild(create<IconBar>(std::move(records), carousel_,
                                      [this](int key) { carousel_->setCurrentSlot(key - 1, 1); }));
  // The carousel reports every slot that it starts on but this one.
  if (carousel_->getCurrentSlotId() == 0) eventSwipeScrollChangedSlot(carousel_->getSlot(0));
}

void mainPageLayer::addSettingsButton(float scale) {
  auto* button = addChild(create<PLOVA_KidsControlButton2>("main_btn_settings.png"));
  if (!button) return;
  button->setScale(scale);
  // Measured from the top left corner after scaling: a button that shows 100 by 100 is placed 55
  // to the right and 55 down.
  button->setPosition(getScreenSize().at(0, 1) + button->getBoundingBox().size.at(0.55f, -0.55f));
  button->setSelectorRelease(callback(this, &mainPageLayer::infoButtonPressed));
  button->setEnabledManageKeyBackOnExit(false);
}

void mainPageLayer::addOtherGamesButton(float scale) {
  auto* button = addChild(create<OtherGamesButton>());
  if (!button) return;
  button->placeInCorner(scale);
  button->updateAndReplaceAdv();
  // The first advert is shown at once, the next after 18 seconds. The timer sits on the button
  // whose pointer it uses, not on the page.
  button->schedule("advert", kAdvertSeconds, [button] { button->updateAndReplaceAdv(); });
}

// Read from the carousel's children, so slots that could not be made do not appear and callers
// need no null check.
std::vector<HubSlot*> mainPageLayer::slots() const { return carousel_->childrenOfType<HubSlot>(); }

void mainPageLayer::onEnter() {
  MenuPage::onEnter();
  // A map that is reached from here starts afresh.
  store().set(keys::kMapExist, false);
  store().flush();
  TextureCache::instance().removeUnused();
}

// Needs iconBar_, so addWorlds makes its own call only after the bar exists. If the current node
// is null, as when slot 0 could not be made, all slots rest and no icon is selected. Effects stop
// before the loop so that a sound started by greeting would not be cut off.
void mainPageLayer::eventSwipeScrollChangedSlot(Node* current) {
  PLOVA_AudioEngine::sharedInstance().stopAllEffects();
  for (HubSlot* slot : slots()) {
    if (slot == current) {
      slot->greet();
      iconBar_->select(slot->getRecord().key);
    } else {
      slot->rest();
    }
  }
}

void mainPageLayer::eventSwipeScrollPressedSlot(Node* sender) {
  // Both the carousel's release and the slots' download selector lead here. The cast is to a
  // reference, so a sender of another type throws std::bad_cast.
  auto& slot = dynamic_cast<HubSlot&>(*sender);
  if (slot.getStatus() == HubSlot::Status::Ready) {
    openWorld(slot);
  } else if (slot.getStatus() == HubSlot::Status::Missing && PLOVA_Network::checkConnectionOrTell(*this)) {
    // The connection is checked only for a missing pack; in any status but Ready and Missing, a
    // press does nothing.
    slot.startDownload();
  }
}

void mainPageLayer::openWorld(const HubSlot& slot) {
  GameManager& game = GameManager::sharedInstance();
  const HubWorld& world = slot.getWorld();
  game.setGameName(slot.getRecord().appName);
  // Tests whether a card is given, not its number, so card 0 counts: "Fennimo_puzzles" sets 0,
  // while the jungle leaves the index alone. It must be set before runScene, as the puzzle menu
  // picks its first card from it.
  if (world.card) game.setCurrentPuzzleColorsSlotIndex(*world.card);
  game.setCurrentSlotIndex(slot.getTag());
  runScene(world.menu);
}

void mainPageLayer::onDemandResourcesNotified(const std::any& payload) {
  const auto fail = [this](const char* text) {
    // An error refreshes the slots of all worlds, whereas a finished pack refreshes just the one
    // it names.
    showMessageBox(PLOVA_LocalizedString(text), 0, {}, false, true);
    refreshButtonStatus();
  };
  const auto answer = PLOVA_NotifyResponse::from(payload);
  switch (answer.response) {
    case enNotifyResponse::PackReady: return refreshButtonStatus(answer.object);
    case enNotifyResponse::PackError: return fail("ondemand_download_error");
    case enNotifyResponse::PackLowSpace: return fail("ondemand_lowspace_error");
    default: return;
  }
}

void mainPageLayer::refreshButtonStatus(const std::string& world) {
  for (HubSlot* slot : slots()) {
    if (world.empty() || slot->getRecord().appName == world) slot->refreshButtonStatus();
  }
}

void mainPageLayer::infoButtonPressed() {
  // The tag shows whether the layer is already open, so a second tap does not stack another.
  if (!getChildByTag(PLOVA_InfoLayer::kTag)) showInfoLayer();
}

void mainPageLayer::onBtnBackClick() {
  // exitBox_ keeps the box alive after it is closed, so having a parent is what tells that it is
  // still shown. A closed box is replaced by a new one.
  if (exitBox_ && exitBox_->getParent()) return;
  exitBox_ = create<PLOVA_MessageBox>(PLOVA_LocalizedString("exit"), "popupmessage.png", 40, "btnok.png",
                                      "btncancel.png");
  exitBox_->setYesButtonPressedSelector([] { Director::instance().end(); });
  exitBox_->setManageKeyBack(true);
  addChild(exitBox_, PLOVA_MessageBox::kZOrder);
}

}  // namespace fennimo
