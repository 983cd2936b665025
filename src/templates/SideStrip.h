#pragma once

#include <functional>
#include <string>

#include "core/AssociationObject.h"
#include "templates/ActivityPage.h"

/// The strip at the right edge of a page that offers a round's pieces, half a round at a time: the sticker
/// template's tray, and the bar of `pages/common/SideBarPage`.
namespace fennimo {

/// Adds a strip of `file` to `page`, its bottom-right corner on the page's bottom-right corner. Never null.
Sprite* addSideStrip(ActivityPage& page, const std::string& file);
/// Gives the strip `scale`, and on extra-wide screens 1.3 times as much across.
void scaleSideStrip(Node& strip, float scale);

/// How many of a round's `pieces` are offered first: half, rounded down, but at least one.
inline int firstHalf(int pieces) { return std::max(1, pieces / 2); }

/// The scale at which `piece` fits a strip: `width` pixels wide if it is wider than high, else `height`
/// pixels high. A strip without its picture has no width, and must not shrink a wide piece to nothing.
float fitOnStrip(const Node& piece, float width, float height);

/// Puts the first `count` of `pieces` on `page`, one above the other over the screen's height, down the
/// middle of `strip` as it stands at the right edge. After 1 s a whistle sounds and each grows in 0.5 s from
/// nothing to the scale that `scaleOf` gives it.
void offerOnStrip(ActivityPage& page, const Node& strip, const AssociationObjects& pieces, int count,
                  const std::function<float(const AssociationObject&)>& scaleOf);

}  // namespace fennimo
