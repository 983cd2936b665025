#include "players/ReorderPlayer.h"

#include <algorithm>

#include "pages/abc/Parole2Page.h"
#include "players/Player.h"

namespace fennimo {
namespace {

const bool enrolled = enrolPlayer<Parole2Page>(Fit::Page, [](Game& game, Parole2Page& page) {
  if (page.getTouchEnabled()) moveOnePlace(game, page.getRow());
});

/// A piece's middle in window pixels.
Vec2 middleOf(const Node& piece) {
  return piece.getParent()->convertToWorldSpace(piece.getBoundingBox().middle());
}

}  // namespace

bool moveOnePlace(Game& game, const ReorderRow& row) {
  const Nodes& pieces = row.getPieces();
  if (row.isHolding() ||
      std::ranges::any_of(pieces, [](const auto& piece) { return piece->getNumberOfRunningActions() > 0; }))
    return false;
  for (int place = 0; place < std::ssize(pieces); ++place) {
    const auto belongs =
        std::ranges::find_if(pieces, [&](const auto& piece) { return piece->getTag() == place; });
    if (belongs == pieces.end() || *belongs == pieces[place]) continue;
    const int from = static_cast<int>(belongs - pieces.begin());
    const Node& piece = **belongs;
    const Vec2 start = middleOf(piece);
    const Node& parent = *piece.getParent();
    const Vec2 next = parent.convertToWorldSpace(row.home(from + (place < from ? -1 : 1)));
    game.drag(start, {next.x, start.y});
    game.wait(ReorderRow::kSlideSeconds);
    return true;
  }
  return false;
}

}  // namespace fennimo
