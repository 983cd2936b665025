#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PLOVA/Prelude.h"
#include "engine/scene/Sprite.h"

namespace fennimo {

using Nodes = std::vector<RefPtr<Node>>;

/// Adds a sprite of `file` to `parent` and returns it. A missing picture, or an empty name, leaves it empty,
/// never null; an empty name is not reported.
Sprite* addSprite(Node& parent, const std::string& file, Vec2 position, int z = 0,
                  Vec2 anchor = {0.5f, 0.5f});

/// Scales `node` so that its height is `percent` of the unscaled height of `reference`.
void scaleToHeightPercent(Node& node, const Node& reference, float percent);

/// The point of `reference`'s own space at fractions of its width and height.
inline Vec2 pointInContent(const Node& reference, float x, float y) {
  return reference.getContentSize().at(x, y);
}

/// A point of the space of `from` in the space of `to`.
inline Vec2 convertPoint(Vec2 point, const Node& from, const Node& to) {
  return to.convertToNodeSpace(from.convertToWorldSpace(point));
}

/// The scale at which a picture covers the screen.
float coverScale(Size picture);

/// Whether the screen's long side is at least 1.92 times its short one.
bool isExtraWideScreen();

/// A picture's companion: "toy.png" with "_ombra.png" is "toy_ombra.png".
std::string derivedName(std::string_view file, std::string_view ending);
/// `file` less its last `cut` characters, followed by `ending`: ("prey.png", 5, "b.png") is "preb.png".
/// None when the name is shorter than `cut`, since its companion cannot be named.
std::optional<std::string> cutName(std::string_view file, std::size_t cut, std::string_view ending);

/// `derivedName`, or nothing when `file` is too short to lose its extension, and so names no picture.
std::optional<std::string> tryDerivedName(std::string_view file, std::string_view ending);

/// A picture's twin: `cutName`, but none when the name is not longer than `cut` ("hare_a.png", 5 and
/// "b.png" give "hare_b.png").
std::optional<std::string> twinName(std::string_view file, std::size_t cut, std::string_view ending);

}  // namespace fennimo
