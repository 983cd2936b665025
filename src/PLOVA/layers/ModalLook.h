#pragma once

#include "PLOVA/Prelude.h"

/// What panels and message boxes have in common to the eye and the ear.
namespace fennimo::modal {

/// The period of the bounce with which a panel usually arrives.
inline constexpr float kElasticForce = 0.4f;

/// The grey veil, stretched over a screen of `size`.
RefPtr<Node> makeVeil(Size size);

/// Bounces `panel` to `position` in 1 s.
void slideIn(Node& panel, Vec2 position, float elasticForce = kElasticForce);
/// Dips `panel` below `position` and lets it spring back, to catch the eye.
void nod(Node& panel, Vec2 position);
/// Drops `panel` to `position` in 0.3 s, whichever of the above it was doing, then removes `layer`.
void slideOutAndRemove(Node& panel, Vec2 position, Node& layer);

}  // namespace fennimo::modal
