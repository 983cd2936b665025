#pragma once

#include "core/mascot/BruminoObject.h"

/// Feeding a mascot by hand. Mouths open when a drag starts, and the page lets the food in only through an
/// open one; until then the food waits and no touch is taken. So a page must never close mouths while a drag
/// is under way, as it might be when the food of an earlier one lands back in its place.
namespace fennimo {

/// Opens the mouth, as soon as the mascot is free to, and holds it open.
void openMouth(BruminoObject& eater);
/// Whether it is held open.
inline bool isMouthOpen(const BruminoObject& eater) { return eater.getState() == INPUT_MOUTH_BREATH; }
/// Closes the mouth on nothing, and keeps it from opening later.
void closeMouth(BruminoObject& eater);
/// Closes the mouth on the food, whose crumbs fly over `page`, and goes on with the input `chew`.
void eat(Node& page, BruminoObject& eater, BruminoInput chew);

}  // namespace fennimo
