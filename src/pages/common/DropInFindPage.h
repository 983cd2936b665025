#pragma once

#include <string>

#include "templates/BalloonFindPage.h"

namespace fennimo {

/// How the things of a `DropInFindPage` greet the child.
struct DropIn {
  /// The scale to which the copy of the found thing grows, three times over.
  float pulse = 1.1f;
  /// Played as the things set off; none when empty.
  std::string sound;
};

/// Puts `thing`, a child of a background `background` high, above it at its final x, and drops it onto its
/// final position in 0.6 s, with a little bounce. The things of a round set off a twenty-fifth of a second
/// apart: `order` counts from 0.
void dropIn(AssociationObject& thing, int order, Size background);
/// The way back: after `seconds` and the same stagger, `thing` falls below the background.
void dropAway(AssociationObject& thing, int order, float seconds, Size background);

/// A find page whose things drop in from above as each round starts. Once the wanted one is found, a copy of
/// the picture in the balloon stands in for it and pulses, and the things fall away below the picture.
class DropInFindPage : public BalloonFindPage {
 protected:
  explicit DropInFindPage(DropIn dropIn = {}) : dropIn_(std::move(dropIn)) {}

  bool nextStep() override;
  void eventAssociationOk(AssociationObject* wanted, AssociationObject* tapped) override;

 private:
  DropIn dropIn_;
};

}  // namespace fennimo
