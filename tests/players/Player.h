#pragma once

#include <functional>

#include "support/Game.h"

namespace fennimo {

/// Plays a kind of page as a child would: it may read the page's state, but acts only through touches
/// inside the window. Enrolling one is all it takes for the playthrough tests, the tour and the monkey:
///
///     const bool enrolled = enrolPlayer<AssociationPage>(Fit::Template, dragOneToItsTarget);
struct Player {
  /// Of several players that can play a page, the closest fit does.
  enum class Fit { Template, Variant, Page };
  /// A finished game leads on by itself or stays until the back key; free play has no end.
  enum class Ending { LeadsOn, Stays, None };

  Fit fit;
  std::function<bool(PLOVA_PageLayer&)> plays;
  /// Makes one move and lifts its fingers, or does nothing while the page is busy. It is called again and
  /// again, also by the monkey, in whatever state that has left the page.
  std::function<void(Game&, PLOVA_PageLayer&)> move;
  std::function<Ending(PLOVA_PageLayer&)> ending;

  static bool enrol(Player player);
  /// Null when nobody can play `page`.
  static const Player* of(PLOVA_PageLayer& page);
};

using Fit = Player::Fit;
using Ending = Player::Ending;

template <class Page>
bool enrolPlayer(
    Fit fit, std::function<void(Game&, Page&)> move,
    std::function<Ending(Page&)> ending = [](Page&) { return Ending::LeadsOn; }) {
  return Player::enrol({fit, [](PLOVA_PageLayer& page) { return dynamic_cast<Page*>(&page) != nullptr; },
                        [move](Game& game, PLOVA_PageLayer& page) { move(game, static_cast<Page&>(page)); },
                        [ending](PLOVA_PageLayer& page) { return ending(static_cast<Page&>(page)); }});
}

}  // namespace fennimo
