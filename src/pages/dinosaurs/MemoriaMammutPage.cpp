/*
 * Runs a shell game: an object is shown on a pedestal, covers fall, pedestals swap places and the
 * child taps where it went. `nextStep` resets the pedestals, deals the objects and queues the
 * swaps, with taps opened at the end of the queue. Objects are children of their pedestals, so
 * they travel with them, and `eventAssociationOk` finds the pedestal as the tapped object's
 * parent. Nodes made for one round are noted in `stepNodes_`, which the next round empties.
 */
#include "pages/dinosaurs/MemoriaMammutPage.h"

#include <algorithm>
#include <cmath>

#include "core/Motion.h"

namespace fennimo {
namespace {

constexpr int kPedestalZ = 2;
/// The mascot's place, to which it comes back after each jump.
constexpr Vec2 kMascotAt{0.5f, 0.8f};
/// The points of an arc's route between its ends.
constexpr int kArcSteps = 20;

// The pedestal must already carry the cover that `init` tags, as the result is used without a null
// test.
Node& coverOf(const Node& pedestal) { return *pedestal.getChildByTag(MemoriaMammutPage::kCoverTag); }

/// From `start` to `end` along a low arc that bulges by `bulge` (below the line when negative).
std::vector<Vec2> arc(Vec2 start, Vec2 end, float bulge) {
  // The step has a sign: from x 100 to 300 it is 10, and from 300 to 100 it is -10.
  const float step = std::abs(start.x - end.x) / kArcSteps * (start.x < end.x ? 1.f : -1.f);
  std::vector<Vec2> points;
  for (int i = 0; i < kArcSteps; ++i) {
    points.push_back({start.x + step * static_cast<float>(i),
                      start.y + bulge * static_cast<float>(std::min(i, kArcSteps - i))});
  }
  points.push_back(end);
  return points;
}

}  // namespace

bool MemoriaMammutPage::init() {
  if (!WithMascot<TrovaBasePage>::init()) return false;
  playTheme("maintheme_3.mp3");
  loadSfondo();
  mascot_ = addMascot(
      {.skeleton = "skin_ESAGONO_Dinosaurs", .skin = "mammut", .scale = 0.14f, .at = kMascotAt, .z = 1});
  mascot_->startFSM();
  for (auto& pedestal : pedestals_) {
    pedestal = addProp("Memoria_mammut_base.png", {}, kPedestalZ);
    addSprite(*pedestal, "Memoria_mammut_copertura.png", {}, 1, {0, 0})->setTag(kCoverTag);
  }
  // The pedestals and their covers must exist by now, because `nextStep` places them.
  nextStep();
  addCelebration({.pictures = balloonSet("ossa", 6), .balloonScale = 0.26f, .timeSpeed = 0.4f});
  trackScreen("MemoriaMammut Dinosaurs");
  return true;
}

float MemoriaMammutPage::swapSeconds(int step) {
  // Swaps quicken with the step: 1.55 s at step 1, 0.8 s at step 4, and from step 6 on the floor
  // of 0.5 s holds.
  return std::max(0.5f, 1.8f - 0.25f * static_cast<float>(step));
}

Vec2 MemoriaMammutPage::pedestalPlace(int index) const {
  const auto& places = getPositionsB();
  if (std::ssize(places) >= std::ssize(pedestals_))
    return {std::round(places[index].x), std::round(places[index].y)};
  // Pedestals on one spot could not be told apart, so data with too few places gets a row of its own.
  return onSfondo(0.25f * static_cast<float>(index + 1), 0.3f);
}

void MemoriaMammutPage::addToStep(Node* node, int z) {
  if (!node) return;
  // A node that already has a parent stays there, as the objects on pedestals must; others go onto
  // the background. Either way it is noted for removal.
  if (!node->getParent()) getSfondo()->addChild(node, z);
  stepNodes_.push_back(node);
}

bool MemoriaMammutPage::nextStep() {
  if (!TrovaBasePage::nextStep()) return false;
  for (const auto& node : std::exchange(stepNodes_, {})) node->removeFromParent();

  const float height = sfondoSize().height;
  for (int index = 0; index < std::ssize(pedestals_); ++index) {
    Sprite& pedestal = *pedestals_[index];
    // Undoes what the last round did to the pedestals: the swaps moved them, and a right answer
    // lowered one in the drawing order and faded the covers.
    pedestal.stopAllActions();
    pedestal.setPosition(pedestalPlace(index));
    pedestal.setLocalZOrder(kPedestalZ);
    Node& cover = coverOf(pedestal);
    cover.stopAllActions();
    cover.setPosition({0, 1.5f * height});  // above the screen
    cover.setOpacity(255);
  }

  AssociationObject* wanted = randomOf(getAssObjectListA());
  setCurrentObjA(wanted);
  addToStep(wanted, 1);

  const AssociationObjects& hiding = getAssObjectListB();
  for (int i = 0; i < std::ssize(hiding); ++i) {
    AssociationObject& object = *hiding[i];
    // Objects 1 and 2 get the pedestals of their own index, the others the first.
    Sprite& pedestal = *pedestals_[i == 1 || i == 2 ? i : 0];
    object.placeAt(pedestal.getContentSize().middle());
    pedestal.addChild(&object);
    addToStep(&object, 0);
    // The object that shares the wanted one's category pops up in view before the covers fall; the
    // rest stay transparent, so just one hiding place is given away.
    if (object.firstCategory() == wanted->firstCategory()) {
      object.setScale(0);
      object.runAction(sequence(delay(0.5f), soundEffect("slide_whistle_up.mp3"), backOut(scaleTo(0.6f, 1))));
    } else {
      object.setOpacity(0);
    }
    // A fourth object shares the first pedestal, whose cover then falls only once.
    runInstead(coverOf(pedestal),
               sequence(delay(0.5f + 0.4f * static_cast<float>(i + 1)), exponentialIn(moveTo(1.5f, {0, 0})),
                        soundEffect("neve_down.mp3")));
  }

  const int swaps = getNstep();
  const float seconds = swapSeconds(swaps);
  std::vector<ActionPtr> steps;
  // Covers land 1.5 s after their delay, which for a fourth object means 2.1 + 1.5 = 3.6 s, so the
  // swaps wait until 4 s.
  steps.push_back(delay(4));
  for (int swap = 0; swap < swaps; ++swap) {
    steps.push_back(call([this, seconds] { mixBasi(seconds); }));
    // The extra 0.2 s lets a swap finish before the next reads the pedestals' positions. In step 2
    // a swap takes 1.3 s, so taps open at 4 + 2 * 1.5 = 7 s.
    steps.push_back(delay(seconds + 0.2f));
  }
  steps.push_back(call([this] { setTouchActive(true); }));
  runAction(sequence(std::move(steps)));
  return true;
}

void MemoriaMammutPage::mixBasi(float seconds) {
  // The middle one is always the same pedestal, wherever the swaps before have taken it.
  Sprite& outer = *pedestals_[random32() % 2 == 0 ? 0 : 2];
  Sprite& middle = *pedestals_[1];
  const Vec2 from = outer.getPosition(), to = middle.getPosition();
  const float bulge = 0.015f * sfondoSize().height;
  // The opposite bulges send one pedestal below the line and the other above it, so they pass
  // without running through each other.
  outer.runAction(catmullRomTo(seconds, arc(from, to, -bulge)));
  middle.runAction(catmullRomTo(seconds, arc(to, from, bulge)));
}

void MemoriaMammutPage::eventAssociationOk(AssociationObject* wanted, AssociationObject* tapped) {
  Node& pedestal = *tapped->getParent();
  const Vec2 at = pedestal.getPosition();
  const float width = sfondoSize().width, height = sfondoSize().height;

  // A separate copy makes the leap, since the tapped object is tied to its pedestal; that one is
  // hidden further down.
  Sprite* found = addProp(wanted->getFileName(), at, kPedestalZ);
  found->setOpacity(0);
  addToStep(found, kPedestalZ);
  pedestal.setLocalZOrder(0);
  coverOf(pedestal).runAction(fadeOut(0.5f));
  found->runAction(sequence(fadeIn(0.5f), jumpTo(1, at + Vec2(0.05f * width, 0), 0.2f * width, 1)));
  found->runAction(sequence(delay(1.3f), fadeOut(0.2f)));
  found->runAction(sequence(delay(0.5f), repeat(rotateBy(0.5f, -360), 4)));

  const Vec2 onTop = at + Vec2(0, pedestal.getBoundingBox().size.height / 2);
  mascot_->runAction(sequence(jumpTo(0.5f, onTop, 0.3f * height, 1),
                              call([this] { mascot_->nextInput(BruminoObject::happynessAnimation()); }),
                              delay(1.5f),
                              jumpTo(0.5f, onSfondo(kMascotAt.x, kMascotAt.y), 0.3f * height, 1)));
  playSound("saltello_boing.mp3");
  runAction(sequence(delay(0.4f), soundEffect("coin.mp3")));

  tapped->setOpacity(0);
  for (const auto& other : pedestals_) coverOf(*other).runAction(sequence(delay(1), fadeOut(0.5f)));
  // By then the covers have faded, at 1.5 s, and the mascot is back in its place, at 2.5 s.
  runAfter(3.2f, [this] { nextStep(); });
}

void MemoriaMammutPage::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  // A wrong tap changes nothing in the round here: pedestals, covers and objects stay as they are.
  mascot_->handleInput(INPUT_NO);
}

}  // namespace fennimo
