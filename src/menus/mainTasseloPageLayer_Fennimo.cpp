/*
 * Builds the menu from one row of a table of three. The constructor picks the row from the puzzle
 * slot held by GameManager and keeps it in subMenu_, which then decides the two background
 * pictures, the mascot and the file of button positions. The buttons and the mascot hang on
 * sfondo_, so the scenery must be in place before stesuraBottoni runs. Releasing a button records
 * its key in the state file and then launches the game; that file decides which buttons are lit
 * when they are laid out.
 */
#include "menus/mainTasseloPageLayer_Fennimo.h"

#include <fmt/format.h>

#include "PLOVA/ScreenClass.h"
#include "PLOVA/controls/PLOVA_Button.h"
#include "core/GameManager.h"
#include "core/effects/Mascots.h"
#include "menus/Scenery.h"
#include "menus/StateButtonsFile.h"

namespace fennimo {
namespace {

struct SubMenu {
  const char* leftPicture;
  const char* rightPicture;
  const char* skeleton;
  const char* skin;
};

// The row's index is the slot index, and index + 1 ends the name of the positions file: row 2 on a
// 4:3 screen reads "Fennimo_iPad_3". A new row therefore needs its own positions files.
constexpr SubMenu kSubMenus[] = {
    {"Homepage_TZ1_bg01.jpg", "Homepage_TZ1_bg02.jpg", "skin_CERCHIO_Tasselo", "pinguino"},
    {"Homepage_TZ1_bg03.jpg", "Homepage_TZ1_bg04.jpg", "skin_QUADRATO_Tasselo", "giraffa"},
    {"Homepage_TZ1_bg05.jpg", "Homepage_TZ1_bg06.jpg", "skin_QUADRATO_Tasselo", "anatra"},
};

// Goes by the screen's ratio, not by the kind of device.
bool isTablet() { return screenClass() == ScreenClass::Ratio4x3; }

}  // namespace

mainTasseloPageLayer_Fennimo::mainTasseloPageLayer_Fennimo()
    : WorldMenu({.keepsMusic = true,
                 .popsIn = false,
                 .startsSequences = false,
                 .faces = Faces::None,
                 .otherGames = OtherGames::Wide}) {
  const int chosen = GameManager::sharedInstance().getCurrentPuzzleColorsSlotIndex();
  // An index outside the table leaves the default row 0: with three rows, both -1 and 3 show the
  // first.
  if (chosen > 0 && chosen < std::ssize(kSubMenus)) subMenu_ = chosen;
}

/// Each picture is as wide as the screen; a wide screen shows only the middle of their height.
Node* mainTasseloPageLayer_Fennimo::addScenery() {
  Node* map = addMap(*this, {kSubMenus[subMenu_].leftPicture, kSubMenus[subMenu_].rightPicture});
  const Size picture = map->getChildren().front()->getContentSize();
  const Size screen = getScreenSize();
  // The map is sized from the first picture alone, so both pictures need the same size.
  map->setContentSize({2 * picture.width, picture.height});
  // One picture fills the screen's width. A 2048 x 1536 picture on a 1920 x 1080 screen gets scale
  // 0.9375 and height 1440, so y becomes -180 and 180 is cut off at top and bottom. The check
  // avoids dividing by the width of an empty picture.
  if (picture.width > 0) map->setScale(screen.width / picture.width);
  map->setPositionY((screen.height - picture.height * map->getScale()) / 2);
  scrollMap(*map, {.pan = MapScroller::Pan::RightEndToLeft, .panDelay = 0.5f, .panEaseRate = 2});
  return map;
}

void mainTasseloPageLayer_Fennimo::stesuraBottoni() {
  const MenuButtons records =
      loadButtonPositions(fmt::format("Fennimo_{}_{}", isTablet() ? "iPad" : "iPhone", subMenu_ + 1));
  createStateButtonsFile(records);
  const std::set<int> played = loadStateButtonsFile();

  addHost();
  for (const auto& record : records) {
    const auto button = create<PLOVA_Button>(
        fmt::format("menumain_TZ1_{}_{}.png", played.contains(record.key) ? "on" : "off", record.key));
    // A button that could not be created is left out; the others still appear.
    if (!button) continue;
    button->setNotPassThrough(false);
    button->setSelectorRelease(launchHandler());
    button->setPosition(record.position);
    // The key doubles as the tag, so no record may use kMascotTag, which marks the mascot under
    // the same parent.
    sfondo_->addChild(button, 1, record.key);
  }
}

void mainTasseloPageLayer_Fennimo::addHost() {
  BruminoObject* mascot = addMascot(*sfondo_, {.skeleton = kSubMenus[subMenu_].skeleton,
                                               .skin = kSubMenus[subMenu_].skin,
                                               .scale = isTablet() ? 0.34f : 0.24f,
                                               .at = isTablet() ? Vec2(0.11f, 0.26f) : Vec2(0.09f, 0.35f),
                                               .mirrored = true,
                                               .z = 2});
  mascot->setTag(kMascotTag);
  mascot->startFSM();
}

void mainTasseloPageLayer_Fennimo::menuButtonRelease(int key) {
  // Checked first, so that a refused release does not mark the game as played.
  if (!mayLaunch()) return;
  updateStateButtonsFile(key);
  launchGame(key);
}

}  // namespace fennimo
