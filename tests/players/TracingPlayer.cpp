/*
 * Traces one whole chain a call, from press to release, for both kinds of line page; the enrolled
 * move first checks for the dot, while direct calls to traceChain do not.
 */
#include "players/TracingPlayer.h"

#include "players/Player.h"

namespace fennimo {
namespace {

/// A child begins only where a dot shows.
template <class Page>
void traceWhenPrompted(Game& game, Page& page) {
  if (promptsATrace(page)) traceChain(game, page);
}

// enrolPlayer gives true, so && goes on to the second page type.
const bool enrolled = enrolPlayer<LineeRetteBasePage>(Fit::Template, traceWhenPrompted<LineeRetteBasePage>) &&
                      enrolPlayer<LineeSplineBasePage>(Fit::Template, traceWhenPrompted<LineeSplineBasePage>);

}  // namespace

bool promptsATrace(const LineePage& page) {
  const Sprite& dot = *page.getPoint();
  return !page.getTratti().empty() && dot.isVisible() && dot.getOpacity() == 255;
}

void traceChain(Game& game, LineeRetteBasePage& page) {
  // Held by value, so the stroke does not hang on the page's list while it runs.
  const LineePage::Chain chain = page.getTratti().front();
  game.press(chain.front());
  for (std::size_t i = 1; i < chain.size(); ++i) game.slide(chain[i], 20);
  game.release();
}

void traceChain(Game& game, LineeSplineBasePage& page) {
  const LineePage::Chain chain = page.getTratti().front();
  game.press(chain.front());
  for (std::size_t i = 1; i < chain.size(); ++i) game.slide(chain[i], 2);
  game.release();
}

}  // namespace fennimo
