#include "players/ExplorePlayer.h"

#include <algorithm>

#include "PLOVA/controls/PLOVA_Button.h"
#include "players/Player.h"

namespace fennimo {
namespace {

const bool enrolled = enrolPlayer<EsploraPage>(Fit::Template, catchWantedGroup);

/// Frames for which a finger that searches stays down.
constexpr int kSearchFrames = 30;
/// Keeps taps this far from the window's edges.
constexpr float kMargin = 8;

Rect overlap(const Rect& a, const Rect& b) {
  const float left = std::max(a.minX(), b.minX()), right = std::min(a.maxX(), b.maxX());
  const float bottom = std::max(a.minY(), b.minY()), top = std::min(a.maxY(), b.maxY());
  return {{left, bottom}, {std::max(right - left, 0.f), std::max(top - bottom, 0.f)}};
}

bool onAButton(EsploraPage& page, Vec2 point) {
  return std::ranges::any_of(findAll<PLOVA_Button>(page), [&](const PLOVA_Button* button) {
    return button->isVisible() && button->getWorldBoundingBox().contains(point);
  });
}

}  // namespace

EsploraGroup* wantedGroup(const EsploraPage& page) {
  for (const auto& group : page.getEsploraGroups()) {
    // One whose pictures are unusable shows nothing, and a child would not look for it.
    if (group->getTag() == page.getCurrentNumber() && group->getGroupEnabled() && group->getParent() &&
        !group->getBoundingBox().size.isEmpty())
      return group;
  }
  return nullptr;
}

void catchWantedGroup(Game& game, EsploraPage& page) {
  const EsploraGroup* group = wantedGroup(page);
  if (page.hasGameEnded() || !page.isStepOpen() || page.isFingerDown() || !group) return;
  tapGroup(game, page, *group);
}

bool tapGroup(Game& game, EsploraPage& page, const EsploraGroup& group) {
  const Size window = page.getScreenSize();
  const Rect inside{{kMargin, kMargin}, {window.width - 2 * kMargin, window.height - 2 * kMargin}};
  const Rect reach = page.catchRect(group);
  const Rect box = Rect::around(page.convertToWorldSpace(reach.middle()), reach.size);
  const Rect shown = overlap(box, inside);
  const Vec2 target = shown.middle();
  if (shown.size.width > 2 * kMargin && shown.size.height > 2 * kMargin && !onAButton(page, target)) {
    game.press(target);
    game.release();
    return true;
  }
  // The landscape runs against the finger, so a finger on the group's side brings it nearer.
  const Vec2 middle = page.convertToWorldSpace(page.getscreenMiddle());
  const Vec2 towards{std::clamp(box.middle().x, inside.minX(), inside.maxX()),
                     std::clamp(box.middle().y, inside.minY(), inside.maxY())};
  game.press(middle + (towards - middle) * 0.6f);
  game.step(kSearchFrames);
  game.release();
  return false;
}

}  // namespace fennimo
