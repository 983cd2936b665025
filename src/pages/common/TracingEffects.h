#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mascot/BruminoObject.h"
#include "engine/scene/Sprite.h"
#include "templates/LineePage.h"

/// What the tracing pages of several worlds do with a path. A route has two points or more.
namespace fennimo {

/// Makes `node` transparent, and after `seconds` fades it in within 0.2 s.
void appearAfter(Node& node, float seconds);
/// Hides the round's first picture, its first dot and the arrow, and fades them in after `seconds`.
void revealGuides(const LineePage& page, float seconds);
/// Has the picture of a path grow out of its top-right corner in a second.
void unfoldFromCorner(Node& trace);

/// Where a traveller waits: `gap` below or above a route that sets out upright, else `gap` to its left.
Vec2 waitingPlace(const std::vector<Vec2>& route, float gap);
/// The seconds that `route` takes at `speed` pixels a second.
float routeSeconds(const std::vector<Vec2>& route, float speed);

/// A mascot's journey along a route, as a picture that stands in for it.
struct Flight {
  std::string picture;
  float scale;  ///< Of the picture, against the mascot's own.
  std::vector<Vec2> route;
  float seconds;  ///< Along the route.
  std::function<void()> landed;
  float takeOff = 0.25f;  ///< Seconds from the mascot to the route's start.
  /// The mascot, hidden whole, stays where it stood; else it waits at the route's end and shows on landing.
  bool staysBehind = false;
  bool mirrored = false;  ///< The picture faces the other way.
};

/// Sends `mascot`, a child of the page, from where it stands to the route's end, and turns its random idle
/// off. Gives the picture, which removes itself on landing. A mascot that stays behind is shown again by
/// `setOpacity(255)`.
Sprite* flyAlong(BruminoObject& mascot, Flight flight);

/// A node's flight along a traced route and on, off the screen, as an aeroplane or a sign flies it.
struct RouteFlight {
  std::vector<Vec2> route;  ///< Points of the node's parent.
  float seconds;            ///< Along the route; getting to its start and flying off take half a second each.
  /// How far it flies on after the route's end: as far as the screen is wide.
  float flyOff;
  std::function<void()> onRoute;   ///< As it sets out from the route's start. May be empty.
  std::function<void()> offRoute;  ///< As it leaves the route's end. May be empty.
  std::function<void()> gone;      ///< Once it has flown off. May be empty.
};

/// Where a node flies on at a route's end: `distance` along the route's last stretch.
Vec2 flyOffMove(const std::vector<Vec2>& route, float distance);
/// The flight, for the node to run: to the route's start, along it, and on off the screen.
ActionPtr flightAlong(RouteFlight flight);

/// A run along a traced route that halts one point short of its end, as a hunter stops before its leap.
struct TwoLegRun {
  std::vector<Vec2> route;  ///< Points of the runner's parent.
  float speed;  ///< Pixels a second; getting to the route's start takes a quarter of a second more.
  float pause;  ///< Seconds at the halt.
  std::function<void()> halted;   ///< As it halts. May be empty.
  std::function<void()> arrived;  ///< At the route's end. May be empty.
};

/// The run, for the runner to do: it shows, gets to the route's start, runs all but the last stretch,
/// halts, runs the last stretch and hides.
ActionPtr runInTwoLegs(TwoLegRun run);

/// Puts `prey` at `place`. On the right of `screen` it is mirrored, to face the side that it will flee to.
void placePrey(Sprite& prey, Vec2 place, Size screen);
/// A second before a hunter that is `seconds` away arrives, `prey` turns into `awakePicture` and leaps off
/// `screen`.
void letPreyEscape(Sprite& prey, const std::string& awakePicture, float seconds, Size screen);

}  // namespace fennimo
