#include "pages/restaurant/AssociationFrigoPage.h"

namespace fennimo {
namespace {

constexpr int kBinId = 6;
constexpr int kTargetZ = 10000;
/// The fridge's three shelves, the cupboard's two, and the bin.
constexpr Vec2 kShelves[] = {{469, 892}, {469, 622}, {469, 321}, {1614, 981}, {1614, 720}, {1614, 473}};

}  // namespace

bool AssociationFrigoPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  setRadiusDistance(15);
  loadSfondo();
  addWaiter(
      {.skeleton = "skin_TRIANGOLO_Restaurant", .skin = "topo", .scale = 0.3f, .at = {0.5f, 0.3f}, .z = 1},
      {.offset = {0.42f, 1.1f}, .capacity = 4});
  addProp("log_cam_frigo00.png", {450, 635});
  addProp("log_cam_armadio00.png", {1600, 675});
  addProp("log_cam_trash00.png", {1600, 350});
  addCelebration({.pictures = balloonSet("ice_", 6)});
  startServing();
  trackScreen("Frigo Restaurant");
  return true;
}

void AssociationFrigoPage::bringInTargets() {
  // Nothing belongs to these, so every shelf can be a wrong answer, also one that the round does not use.
  for (Vec2 shelf : kShelves) assObjectListB_.emplace_back(create<AssociationObject>())->placeAt(shelf);
  for (const auto& place : assObjectListB_) getSfondo()->addChild(place, kTargetZ)->setVisible(false);
}

void AssociationFrigoPage::serve(AssociationObject& food, AssociationObject& place) {
  Sprite* picture = putOn(food, place);
  if (place.getIdObj() == kBinId && place.containsCategory(food.firstCategory())) {
    throwAway(*picture);
  } else {
    playSound("attach.mp3");
  }
  food.removeFromParent();
  place.removeFromParent();
}

void AssociationFrigoPage::throwAway(Node& rubbish) {
  const Vec2 bin = rubbish.getPosition();
  rubbish.setPosition(bin - onSfondo(0, 0.2f));
  // It is removed once it has faded, or the fade of the round's end would show it again.
  rubbish.runAction(
      sequence(spawn(repeat(rotateBy(0.25f, 360), 2), scaleTo(0.5f, 0.3f),
                     sequence(delay(0.4f), fadeOut(0.15f)), jumpTo(0.5f, bin, 0.3f * sfondoSize().height, 1)),
               removeSelf()));
  playSound("enterTrash.mp3");
}

void AssociationFrigoPage::clearStep() {
  for (const auto& food : served_) food->runAction(sequence(fadeOut(1.f), removeSelf()));
  for (const auto& place : assObjectListB_) place->removeFromParent();
  runAfter(1.2f, [this] { nextStep(); });
}

}  // namespace fennimo
