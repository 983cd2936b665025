#include <optional>

#include "engine/scene/Director.h"
#include "pages/savanna/LogicaGiraffaPage.h"
#include "players/Player.h"

namespace fennimo {
namespace {

using Side = LogicaGiraffaPage::Side;

bool isStill(const Node& node) { return node.getNumberOfRunningActions() == 0; }

/// Once the blocks and the platforms rest, carries the top block of the heavier platform to the lighter one.
void carryATopBlockAcross(Game& game, LogicaGiraffaPage& page) {
  if (!page.isInputEnabled() || page.getDraggedBlock()) return;
  const auto& left = page.getBlocks(Side::kLeft);
  const auto& right = page.getBlocks(Side::kRight);
  if (left.size() == right.size()) return;
  for (const Side side : {Side::kLeft, Side::kRight}) {
    if (!isStill(*page.getPlatform(side)) ||
        !std::ranges::all_of(page.getBlocks(side), [](const auto& block) { return isStill(*block); })) {
      return;
    }
  }
  const Side from = left.size() > right.size() ? Side::kLeft : Side::kRight;
  const Side to = from == Side::kLeft ? Side::kRight : Side::kLeft;
  // Any block of the stack brings its top one: the highest that the window shows, as a stack may rise past
  // the window's top.
  const Rect window{{1, 1}, {winSize().width - 2, winSize().height - 2}};
  std::optional<Vec2> touch;
  for (const auto& block : page.getBlocks(from)) {
    const Vec2 middle = block->convertToWorldSpace(block->getContentSize().middle());
    if (window.contains(middle)) touch = middle;
  }
  if (!touch) return;
  game.press(*touch);
  game.slide(page.dropPoint(to));
  game.release();
}

const bool enrolled = enrolPlayer<LogicaGiraffaPage>(Fit::Page, carryATopBlockAcross);

}  // namespace
}  // namespace fennimo
