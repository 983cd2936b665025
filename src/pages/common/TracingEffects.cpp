/*
 * Turns a route, a list of points, into waiting places, durations and timed actions for the
 * tracing pages. Some functions start their actions on the nodes at once, while `flightAlong` and
 * `runInTwoLegs` hand back an action for the caller to run. A change of picture is done with two
 * nodes at the same spot, one hidden as the other shows, so their delays must stay in step.
 */
#include "pages/common/TracingEffects.h"

#include <algorithm>
#include <cmath>

#include "core/Layout.h"

namespace fennimo {
namespace {

// The border is at 0.4 of the width, not the middle: on a screen 1000 wide, prey at x = 400
// already flees right.
bool fleesRight(const Node& prey, Size screen) { return prey.getPositionX() >= 0.4f * screen.width; }

}  // namespace

void appearAfter(Node& node, float seconds) {
  node.setOpacity(0);
  node.runAction(sequence(delay(seconds), fadeIn(0.2f)));
}

void revealGuides(const LineePage& page, float seconds) {
  for (Sprite* guide : {page.getTrattImageList().front().get(), page.getPoint(), page.getArrow()})
    appearAfter(*guide, seconds);
}

void unfoldFromCorner(Node& trace) {
  // Moving the point by half the box makes up for the anchor going from the centre to the corner,
  // so the picture stays in place. A box of 200 by 100 centred on (300, 300) gets its corner at
  // (400, 350). The box must be read before the scale drops to 0.
  trace.setPosition(trace.getPosition() + trace.getBoundingBox().size.middle());
  trace.setAnchorPoint({1, 1});
  // A change takes its starting value when it is run, so the picture is shrunk first.
  const float scale = trace.getScale();
  trace.setScale(0);
  trace.runAction(scaleTo(1, scale));
}

Vec2 waitingPlace(const std::vector<Vec2>& route, float gap) {
  const Vec2 way = route[1] - route[0];
  // An exact diagonal counts as upright. From (100, 100) to (110, 180) with a gap of 50, the
  // traveller waits at (100, 50).
  if (std::abs(way.y) < std::abs(way.x)) return route[0] - Vec2(gap, 0);
  return route[0] + Vec2(0, way.y > 0 ? -gap : gap);
}

float routeSeconds(const std::vector<Vec2>& route, float speed) {
  float pixels = 0;
  // Adds up straight stretches: (0, 0), (30, 40), (30, 100) make 50 + 60 = 110 pixels, 0.5 s at a
  // speed of 220. A single point takes 0 s; `speed` must not be 0.
  for (std::size_t i = 1; i < route.size(); ++i) pixels += distance(route[i - 1], route[i]);
  return pixels / speed;
}

Sprite* flyAlong(BruminoObject& mascot, Flight flight) {
  Sprite* flier = addSprite(*mascot.getParent(), flight.picture, mascot.getPosition(), 2);
  flier->setScale(flight.scale * mascot.getScale());
  flier->setFlippedX(flight.mirrored);
  flier->runAction(sequence(moveTo(flight.takeOff, flight.route.front()),
                            catmullRomTo(flight.seconds, flight.route), call(std::move(flight.landed)),
                            removeSelf()));

  mascot.setRandomIdleEnabled(false);
  if (flight.staysBehind) {
    // Passes the opacity on to the mascot's children, so that they vanish with it.
    mascot.setCascadeOpacityEnabled(true);
    mascot.setOpacity(0);
    return flier;
  }
  mascot.getSkeleton()->setOpacity(0);
  // The skeleton shows again at the moment the picture lands: 2.25 s for a take-off of 0.25 and 2
  // s of route.
  mascot.getSkeleton()->runAction(sequence(delay(flight.takeOff + flight.seconds), fadeIn(0)));
  // The mascot changes place while its skeleton is hidden, which needs take-off and route together
  // to last longer than 0.3 s.
  mascot.runAction(sequence(delay(0.3f), place(flight.route.back())));
  return flier;
}

Vec2 flyOffMove(const std::vector<Vec2>& route, float distance) {
  // One point gives no direction, so the move goes straight right. Otherwise a last stretch of
  // (30, 40) and a distance of 100 give (60, 80).
  if (route.size() < 2) return {distance, 0};
  const Vec2 last = route.back() - route[route.size() - 2];
  const float angle = std::atan2(last.y, last.x);
  return {distance * std::cos(angle), distance * std::sin(angle)};
}

ActionPtr flightAlong(RouteFlight flight) {
  // Calling an empty `std::function` throws, so a delay of 0 takes its place in the sequence.
  const auto hook = [](std::function<void()>& then) { return then ? call(std::move(then)) : delay(0); };
  if (flight.route.empty()) return hook(flight.gone);
  // Both values are worked out before the route is moved into the curve below, since the arguments
  // of a call have no fixed order.
  const Vec2 start = flight.route.front();
  const Vec2 off = flyOffMove(flight.route, flight.flyOff);
  return sequence(moveTo(0.5f, start), hook(flight.onRoute),
                  catmullRomTo(flight.seconds, std::move(flight.route)), hook(flight.offRoute),
                  moveBy(0.5f, off), hook(flight.gone));
}

ActionPtr runInTwoLegs(TwoLegRun run) {
  const auto hook = [](std::function<void()>& then) { return then ? call(std::move(then)) : delay(0); };
  if (run.route.empty()) return hook(run.arrived);
  // A route A, B, C, D splits into A, B, C and C, D: the halt is at C, which both legs share.
  const std::vector<Vec2> lastStretch(run.route.end() - std::min<std::size_t>(2, run.route.size()),
                                      run.route.end());
  std::vector<Vec2> firstLeg = std::move(run.route);
  firstLeg.pop_back();
  // A route of one point would leave the first leg empty; it gets that point back, and both legs
  // take 0 s.
  if (firstLeg.empty()) firstLeg.push_back(lastStretch.front());
  const Vec2 start = firstLeg.front();
  const float first = routeSeconds(firstLeg, run.speed);
  const float last = routeSeconds(lastStretch, run.speed);
  return sequence(fadeIn(0), moveTo(0.25f, start), catmullRomTo(first, std::move(firstLeg)), hook(run.halted),
                  delay(run.pause), catmullRomTo(last, lastStretch), fadeOut(0), hook(run.arrived));
}

void placePrey(Sprite& prey, Vec2 place, Size screen) {
  prey.setPosition(place);
  // Must follow `setPosition`, as the side is judged from where the prey stands.
  prey.setFlippedX(fleesRight(prey, screen));
}

void letPreyEscape(Sprite& prey, const std::string& awakePicture, float seconds, Size screen) {
  // With the hunter 3 s away the pictures swap at 2 s, the leap starts at 2.5 s and ends at 3 s.
  // Closer than 1 s, the swap comes at once.
  const float asleep = std::max(0.f, seconds - 1);
  const bool right = fleesRight(prey, screen);
  const Vec2 refuge((right ? 1.2f : -0.2f) * screen.width, prey.getPositionY());
  Sprite* awake = addSprite(*prey.getParent(), awakePicture, prey.getPosition(), 1);
  awake->setScale(prey.getScale());
  awake->setFlippedX(right);
  awake->setOpacity(0);
  awake->runAction(sequence(delay(asleep), fadeIn(0), delay(0.5f),
                            jumpTo(0.5f, refuge, 0.2f * screen.height, 1), removeSelf()));
  prey.runAction(sequence(delay(asleep), fadeOut(0)));
}

}  // namespace fennimo
