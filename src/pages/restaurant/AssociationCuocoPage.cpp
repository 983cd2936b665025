/*
 * Plays a blending game on top of MixingPage, whose constructor takes the timings of arm, tool and
 * jug. Each round slides the jug in, shuts the cupboard doors, puts the ingredients into the scene
 * and gives the hat the picture of the first target. The targets themselves are hidden spots at
 * the jug, and showMixing() plays the blending there. vesselPlace_ ties these together: nextStep()
 * sets it, and both the targets and the mixing are placed from it.
 */
#include "pages/restaurant/AssociationCuocoPage.h"

namespace fennimo {
namespace {

/// Right ("dx") and left ("sx") doors, from the floor up.
constexpr struct {
  std::string_view name;
  Vec2 closed, open;
  // Only dx01 gives its own value; the other doors keep this one.
  int openZ = 1;
} kDoors[] = {{"dx01", {1707, 381}, {1880, 390}, 2}, {"dx02", {1700, 733}, {1895, 740}},
              {"dx03", {1686, 1120}, {1890, 1105}},  {"sx01", {317, 345}, {170, 345}},
              {"sx02", {310, 682}, {180, 682}},      {"sx03", {303, 1090}, {170, 1076}}};

/// The number in the name of each mixture's picture, by its target's id from 1.
constexpr int kMixtures[] = {1, 2, 3, 4, 5, 6, 7, 8, 18, 26, 27, 45, 51, 52, 64, 76, 84};

}  // namespace

AssociationCuocoPage::AssociationCuocoPage()
    : MixingPage({.armUp = INPUT_ARM_UP_CUOCO,
                  .armDown = {INPUT_ARM_DOWN_CUOCO},
                  .armDownSeconds = 4.5f,
                  .dipSeconds = 0.3f,
                  .stirSeconds = 4.2f,
                  .liftSeconds = 0.25f,
                  .toolBackAt = 5.3f,
                  .shakeAt = 0.9f,
                  .shakes = 19,
                  .sound = "minipimer.mp3",
                  .flipAt = 5.7f,
                  .nextStepAt = 7,
                  .ingredientZ = 1}) {}

bool AssociationCuocoPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_3.mp3");
  setRadiusDistance(15);
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_CERCHIO_Restaurant",
                       .skin = "mucca",
                       .scale = 0.42f,
                       .at = {0.41f, 0.35f},
                       .mirrored = true});
  addHat({-0.05f, 0.2f}, {-0.2f, 1.5f});
  addProp("col_cuo_tavolo.png", onSfondo(0.5f, 0), 0, {0.5f, 0});
  addCupboards();
  addTool("col_cuo_minipimer00.png", 0, {0.5f, 0.5f}, {0.8f, 0.25f});
  // Both halves of the jug wait half a background's width beyond the right edge until nextStep()
  // brings them in.
  jug_ = addProp("col_cuo_minipimer02.png", onSfondo(1.5f, 0.2f), 1);
  jugFront_ = addProp("col_cuo_minipimer01.png", onSfondo(1.5f, 0.2f), 1);
  jugFront_->setOpacity(150);
  addCelebration({.pictures = balloonSet("fruit_", 6)});
  // Comes after the props, because nextStep() dereferences the jug's two halves and the hat.
  startMixing();
  trackScreen("Cuoco Restaurant");
  return true;
}

void AssociationCuocoPage::addCupboards() {
  addProp("col_cuo_mobilesx.png", onSfondo(0, 1), 0, {0.453514f, 1});
  addProp("col_cuo_mobiledx.png", onSfondo(1, 1), 0, {0.59799f, 1});
  for (const auto& [name, closed, open, openZ] : kDoors) {
    const Node* door = addDoor(*getSfondo(), {fmt::format("col_cuo_sport{}.png", name), closed, 1},
                               {fmt::format("col_cuo_sport{}open.png", name), open, openZ});
    if (door && name == "sx01") doorWidth_ = door->getContentSize().width;
  }
}

bool AssociationCuocoPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  vesselPlace_ = onSfondo(0.595f, 0.23f);
  for (Sprite* part : {jug_.get(), jugFront_.get()}) bringIn(*part, 0.2f);
  playSound("slide_whistle.mp3");
  closeDoors();
  for (const auto& ingredient : ingredients()) {
    ingredient->setAnchorPoint({0.5f, 0});
    // Fits each ingredient to 0.8 of the door's width: with a door 200 wide, a picture 400 wide
    // gets scale 0.4 and appears 160 wide. Without a door width it keeps its own scale, which also
    // avoids shrinking it to nothing.
    if (doorWidth_ > 0) ingredient->setScale(0.8f * doorWidth_ / ingredient->getContentSize().width);
    getSfondo()->addChild(ingredient);
  }
  for (const auto& target : assObjectListB_) {
    target->placeAt(vesselPlace_ + pointInContent(*jug_, 0, 0.3f));
    getSfondo()->addChild(target)->setVisible(false);
  }
  if (!assObjectListB_.empty()) hat_->changeTo(assObjectListB_.front()->getFileName());
  return true;
}

void AssociationCuocoPage::showMixing(int id) {
  const float shake = 0.02f * sfondoSize().width;
  dipTool(vesselPlace_ + pointInContent(*jug_, 0, 0.7f));
  // Ids count from 1, the table from 0: id 9 reads entry 8, which is 18, and shows
  // col_cuo_mix18.png. An id outside the table shows no mixture, but the jug still shakes.
  if (id >= 1 && id <= std::ssize(kMixtures)) {
    Sprite* mixture = addProp(fmt::format("col_cuo_mix{:02}.png", kMixtures[id - 1]), {});
    // Placed only now, since the offset depends on the picture's own height.
    mixture->setPosition(vesselPlace_ - pointInContent(*mixture, 0, 0.44f));
    mixture->setOpacity(0);
    // Visible in full from 3.9 s and removed at 6.9 s, just under the 7 of nextStepAt.
    mixture->runAction(sequence(delay(1.9f), fadeIn(2), delay(3), removeSelf()));
    mixture->runAction(shakeAndLeave(*mixture, shake));
  }
  for (Sprite* part : {jug_.get(), jugFront_.get()}) part->runAction(shakeAndLeave(*part, shake));
  splash(16, kDefaultFeedColors, 0, 2.5f);
}

void AssociationCuocoPage::eventGameEnded() {
  MixingPage::eventGameEnded();
  throwTool(getScreenSize().at(0.3f, 2));
}

}  // namespace fennimo
