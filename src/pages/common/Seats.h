#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/AssociationObject.h"
#include "core/mascot/BruminoObject.h"

namespace fennimo {

/// The characters of one kind, who sit on the invisible targets ("seats") of that category: pages where
/// the child brings each character what it wants, which comes up from below and goes down again when served.
struct Cast {
  int category;
  std::string skeleton;  ///< Without extension: the ".skel" and its ".atlas".
  std::vector<std::string> skins;
};

/// Of the casts whose category is among `categories`, the last; null when there is none.
const Cast* castOf(std::span<const Cast> casts, const std::vector<int>& categories);

/// A character of `cast` at `scale`, in one of its skins at random.
RefPtr<BruminoObject> makeCharacter(const Cast& cast, float scale);

/// Puts `character` in the middle of the seat, as the seat's first child, and wakes it. The seat itself
/// is invisible.
void seat(AssociationObject& seat, RefPtr<BruminoObject> character);

/// The character on a seat, put there by `seat`; null when it has none.
BruminoObject* characterOn(const AssociationObject& seat);

/// What a served seat and what lies on it do: wait for the meal, then sink to `to`, easing in, and go.
ActionPtr sinkOnceServed(Vec2 to);

/// The celebration's mascot comes up to `at` over a second, from `depth` below it.
void comeUp(BruminoObject& mascot, Vec2 at, float depth);

}  // namespace fennimo
