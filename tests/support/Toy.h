#pragma once

#include <string_view>

namespace engine {

class Stage;

/// A small skeleton whose numbers can be followed by hand.
///
/// Bones: "root"; "arm" at (100, 0); "hand" 50 further along it. Slots: "body", a picture from (-20, -10) to
/// (20, 10) whose left half is red and right half blue; "sail" on the hand, a mesh with the hull (0, 0),
/// (40, 0), (0, 40) and a stray point at (40, 60); "hat", filled only by the skin "party"; and "fence", a
/// bounding box from (-90, -80) to (-60, -40).
extern const std::string_view kToySkeleton;
extern const std::string_view kToyAtlas;

/// Adds "toy.json", "toy.atlas" and "toy.png" to the stage's fixtures.
void addToySkeleton(Stage& stage);

}  // namespace engine
