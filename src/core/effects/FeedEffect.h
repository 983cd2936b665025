#pragma once

#include <array>
#include <vector>

#include "PLOVA/controls/PLOVA_SkeletonNode.h"

namespace fennimo {

/// The colour of a crumb, then those of its three flecks.
using FeedColors = std::array<Color, 4>;

inline constexpr FeedColors kDefaultFeedColors{{{195, 132, 70}, {157, 84, 36}, {168, 53, 55}, {206, 46, 58}}};

/// Twelve flecked crumbs, `height` high and turned at random, as children of `parent` at `position`.
std::vector<Node*> addCrumbs(Node& parent, Vec2 position, int z, float height, const FeedColors& colors);

/// Crumbs burst from the mouth of `eater` onto `page` and are gone within a second.
void playFeedEffect(Node& page, const PLOVA_SkeletonNode& eater,
                    const FeedColors& colors = kDefaultFeedColors, bool crunch = false);

}  // namespace fennimo
