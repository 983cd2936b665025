/*
 * Builds a menu whose background, group pictures and mascot places all depend on one layout
 * variant. The scenery step stores that variant and the button step reads it, so the scenery has
 * to come first. A tap on a group picture goes through the group's keys and makes each mascot
 * found greet according to whether it is awake.
 */
#include "menus/GroupedMenu.h"

#include "PLOVA/controls/PLOVA_Button.h"
#include "menus/MenuLayout.h"
#include "menus/Scenery.h"

namespace fennimo {

Node* GroupedMenu::addScenery() {
  variant_ = layoutVariant();
  Node* background = addCoverBackground(*this, backgroundName(variant_));
  for (const GroupPicture& picture : pictures_) {
    if (picture.variant != variant_ && picture.variant != kEveryVariant) continue;
    auto* button = background->addChild(create<PLOVA_Button>(picture.file));
    if (!button) continue;
    button->setPosition(picture.position);
    // The group is copied into the handler, which therefore doesn't depend on the loop variable.
    button->setSelectorRelease([this, group = picture.group] { btnGroupRelease(group); });
  }
  return background;
}

void GroupedMenu::stesuraBottoni() {
  for (const auto& button : loadButtonPositions(std::to_string(variant_))) {
    if (const MascotRow* row = findMascot(mascotTable_, button.key)) {
      placeMascot(makeMascot(*row, worldName()), button.key, button.position);
    }
  }
}

void GroupedMenu::btnGroupRelease(const Group& group) {
  for (std::size_t i = 0; i < group.size(); ++i) {
    BruminoObject* mascot = mascotOf(group[i]);
    if (!mascot) continue;
    if (isAwake(group[i])) {
      // The delay follows the place in the group, so a missing mascot leaves a gap: at a stagger
      // of 0.2 the fourth starts after 0.6 seconds.
      mascot->runAfter(groupStagger() * i, [mascot] { mascot->handleInput(INPUT_HAPPY1); });
    } else {
      mascot->handleInput(INPUT_CLOSE_BYE);
      // The curled-up bye leads on to INPUT_CLOSE_IDLE_AWAKE; this second input takes the mascot
      // from there back to sleep.
      mascot->nextInput(INPUT_CLOSE_IDLE);
    }
  }
}

}  // namespace fennimo
