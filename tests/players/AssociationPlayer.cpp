/*
 * Plays the pages where objects are dragged to their targets. A pair is chosen among the objects
 * that a finger can grip and the targets that stand still; then the object is picked up, carried
 * over several frames and released. The find functions look once, the wait functions let the game
 * run until a pair turns up. An empty Pair means that there is nothing to drag now.
 */
#include "players/AssociationPlayer.h"

#include <glm/common.hpp>
#include <optional>

#include "engine/scene/Director.h"
#include "players/Player.h"
#include "templates/BackButton.h"

namespace fennimo {
namespace {

// A press alone does not prove a drag, so pickUp adds this small move and then asks the page what
// is being dragged.
constexpr Vec2 kWiggle{1, 1};
constexpr int kCarryFrames = 12;

/// Where a finger can be and still wiggle.
Rect reach() { return {{2, 2}, {winSize().width - 4, winSize().height - 4}}; }

Vec2 withinReach(Vec2 point) {
  return glm::clamp(point, reach().origin, Vec2{reach().maxX(), reach().maxY()});
}

// The walk up the parents ends at null, so a node without a parent counts as shown if it is
// visible itself; gripOn asks isRunning as well.
bool isShown(const Node* node) { return !node || (node->isVisible() && isShown(node->getParent())); }

bool isOnBackButton(const Node& page, Vec2 point) {
  return std::ranges::any_of(page.getChildren(), [&](const auto& child) {
    return child->getLocalZOrder() == kBackButtonZ && child->containsWorldPoint(point);
  });
}

/// A point of the window at which a finger gets `object` and no other: its middle, unless that is covered.
std::optional<Vec2> gripOn(const AssociationPage& page, const AssociationObject& object) {
  if (!object.isRunning() || !isShown(&object) || !AssociationPage::canBeTaken(object)) return {};
  const Rect box = object.getWorldBoundingBox();
  // The middle comes first in both directions, then points further out, for objects that are
  // partly covered.
  for (float y : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f}) {
    for (float x : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f}) {
      const Vec2 point = box.origin + box.size.at(x, y);
      // Both the pressed point and the one after the wiggle must find this object, or the drag
      // could begin with a neighbour.
      if (reach().contains(point) && !isOnBackButton(page, point) && page.getAssObject(point) == &object &&
          page.getAssObject(point + kWiggle) == &object) {
        return point;
      }
    }
  }
  return {};
}

bool isReady(const AssociationObject& target) {
  const Rect window{{0, 0}, winSize()};
  return target.isRunning() && target.getNumberOfRunningActions() == 0 &&
         window.contains(target.finalWorldPos());
}

Pair findPair(const AssociationPage& page, bool right) {
  if (page.hasGameEnded() || page.getcurrentObj()) return {};
  std::vector<Pair> pairs;
  for (const AssociationObjects* list : {&page.getAssObjectListA(), &page.getAssObjectListExtra()}) {
    // Extra objects are used for wrong pairs only.
    if (right && list != &page.getAssObjectListA()) continue;
    for (const auto& object : *list) {
      if (!gripOn(page, *object)) continue;
      for (const auto& target : page.getAssObjectListB()) {
        if (isReady(*target) && object->belongsWith(*target) == right) pairs.push_back({object, target});
      }
    }
  }
  return pairs.empty() ? Pair{} : randomOf(pairs);
}

Pair waitForPair(Game& game, const AssociationPage& page, bool right) {
  Pair pair;
  // The predicate fills in the pair, so the result is from the very check that ended the wait. If
  // time runs out it is empty.
  return game.waitUntil([&] { return bool(pair = findPair(page, right)); }) ? pair : Pair{};
}

const bool enrolled = enrolPlayer<AssociationPage>(Fit::Template, dragOneToItsTarget);

}  // namespace

Pair findRightPair(const AssociationPage& page) { return findPair(page, true); }
Pair findWrongPair(const AssociationPage& page) { return findPair(page, false); }
Pair waitForRightPair(Game& game, const AssociationPage& page) { return waitForPair(game, page, true); }
Pair waitForWrongPair(Game& game, const AssociationPage& page) { return waitForPair(game, page, false); }

bool pickUp(Game& game, const AssociationPage& page, const AssociationObject& object) {
  const auto grip = gripOn(page, object);
  if (!grip) return false;
  // Holds both while the game handles the finger, as the page may drop them; the object's address
  // is still compared afterwards.
  const RefPtr<const Node> keepPage = &page, keepObject = &object;
  game.press(*grip);
  game.move(*grip + kWiggle);
  if (page.getDraggedObject() == &object) return true;
  game.release();
  return false;
}

void carryTo(Game& game, const AssociationPage& page, const AssociationObject& target) {
  const RefPtr<const Node> keepPage = &page, keepTarget = &target;
  // It aims anew each frame: targets move, and some pages set a target's place only when the drag starts.
  for (int framesLeft = kCarryFrames; framesLeft > 0 && page.getcurrentObj(); --framesLeft) {
    // Dividing by the frames left spreads the way evenly and lets the last frame cover the rest:
    // 120 pixels start with a step of 10. The finger moves by this difference, not to the target
    // itself, so it does not matter where the object was gripped. The loop ends early if the page
    // takes the object away.
    const Vec2 way = target.finalWorldPos() - page.getcurrentObj()->getPosition();
    game.move(withinReach(game.finger() + way / float(framesLeft)));
  }
}

void dragOneToItsTarget(Game& game, AssociationPage& page) {
  const Pair pair = findRightPair(page);
  const RefPtr<const Node> keepPage = &page, keepTarget = pair.target;
  if (!pair || !pickUp(game, page, *pair.object)) return;
  carryTo(game, page, *pair.target);
  game.release();
}

bool playUntilStep(Game& game, AssociationPage& page, int step) {
  const double deadline = game.seconds() + 120;
  while (page.getNstep() < step && !page.hasGameEnded() && game.seconds() < deadline) {
    dragOneToItsTarget(game, page);
    // Lets the game go on even when no pair was found; otherwise the loop could spin without time
    // passing.
    game.step();
  }
  // False if the deadline passed, the game ended too early or the page is already beyond the step.
  return page.getNstep() == step;
}

}  // namespace fennimo
