/*
 * Sets up a still background and places the mascots over it, as children of the menu and not of
 * the background. Positions from the layout are therefore converted from the background's units to
 * the screen's, and the mascots' scale is multiplied by the background's.
 */
#include "menus/StillMenu.h"

#include <glm/common.hpp>

#include "core/Layout.h"
#include "engine/scene/Sprite.h"

namespace fennimo {

StillMenu::StillMenu(const Setting& setting)
    : GroupedMenu(setting.mascots, picturesOf(setting)),
      mascotScale_(setting.mascotScale),
      hasSidePieces_(setting.hasSidePieces) {}

// Static, because it runs while the base class's arguments are being made, before this object has
// any members to use.
std::vector<GroupedMenu::GroupPicture> StillMenu::picturesOf(const Setting& setting) {
  std::vector<GroupPicture> pictures = setting.characterPictures;
  if (!setting.hasActivityPictures) return pictures;
  // Colours, shapes ("forme"), logic and puzzles.
  pictures.push_back({6, "main_img_col.png", {860, 467}, {1, 2, 3, 4}});
  pictures.push_back({6, "main_img_for.png", {1132, 700}, {5, 6, 7, 8}});
  pictures.push_back({6, "main_img_log.png", {890, 700}, {9, 10, 11, 12}});
  pictures.push_back({6, "main_img_puz.png", {1162, 467}, {13, 14, 15, 16}});
  return pictures;
}

Node* StillMenu::addScenery() {
  Node* background = GroupedMenu::addScenery();
  if (hasSidePieces_ && isExtraWideScreen()) {
    const std::string picture = backgroundName(variant_);
    // The left piece is anchored at its right edge and the right piece at its left, so both
    // continue the background outwards. As its children they follow the scaling below.
    addSprite(*background, derivedName(picture, "_sx.jpg"), {0, 0}, 0, {1, 0});
    addSprite(*background, derivedName(picture, "_dx.jpg"), pointInContent(*background, 1, 0), 0, {0, 0});
    scaleToHeightPercent(*background, *this, 100);
  }
  return background;
}

void StillMenu::placeMascot(const RefPtr<BruminoObject>& mascot, int key, Vec2 position) {
  const float scale = sfondo_->getScale();
  // With the background's origin at -100 and a scale of 0.5, a mascot at x = 400 stands at -100 +
  // 200 = 100 on the screen.
  const Vec2 onScreen = glm::trunc(sfondo_->getBoundingBox().origin) + position * scale;
  addMascotButton(mascot, key, *this,
                  {.position = onScreen,
                   .scale = scale * mascotScale_,
                   .mirrored = variant_ != kRowsVariant && onScreen.x < getscreenMiddle().x});
}

}  // namespace fennimo
