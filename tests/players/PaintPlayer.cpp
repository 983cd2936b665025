/*
 * Plays the two kinds of painting page. On a bucket page a guided move chooses a colour on the
 * strip and taps an area that needs it, and an unguided one taps the magic button; on a brush page
 * a move takes a random tool and colour and draws a stroke. Strips and tools move when they
 * change, so the helpers wait for them to rest before they tap.
 */
#include "players/PaintPlayer.h"

#include "engine/scene/Director.h"
#include "players/Player.h"
#include "support/Screenshot.h"

namespace fennimo {
namespace {

// Gives up after 3 seconds without telling, so a caller that needs the strip in place checks it
// afterwards. The reference keeps the page alive while frames pass.
void waitForStrips(Game& game, Node& page) {
  const RefPtr<Node> keep = &page;
  (void)game.waitUntil(
      [&] { return std::ranges::none_of(page.childrenOfType<SwatchStrip>(), &SwatchStrip::isMoving); }, 3);
}

// In pixel mode the squares themselves are the jobs; otherwise the list comes from the picture's
// dots.
std::vector<ColourJob> jobsOf(BucketPage& page) {
  std::vector<ColourJob> jobs;
  for (const BucketPage::Square& square : page.getSquares())
    jobs.push_back({square.coloured->getPosition(), square.coloured->getColor()});
  if (page.isPixelMode()) return jobs;
  return areasToColour(page.getPicture());
}

void colour(Game& game, BucketPage& page) {
  page.isGuided() ? colourOneArea(game, page) : tapSideButton(game, page, PaintingPage::kMagicButton);
}

/// One stroke with a tool and a colour taken at random.
void scribble(Game& game, BrushPage& page) {
  chooseTool(game, page, static_cast<BrushPage::ToolType>(randomBelow(6)));
  SwatchStrip& strip = page.getStrip();
  if (!strip.isAway() && !strip.getImages().empty())
    chooseColor(game, strip, randomOf(strip.getImages())->getColor());
  const auto somewhere = [] { return winSize().at(randomBetween(0.2f, 0.65f), randomBetween(0.2f, 0.8f)); };
  const Vec2 from = somewhere();
  paintStroke(game, from, somewhere());
}

const bool enrolled =
    enrolPlayer<BucketPage>(
        Fit::Page, colour,
        [](BucketPage& page) { return page.isPixelMode() ? Ending::LeadsOn : Ending::Stays; }) &&
    enrolPlayer<BrushPage>(Fit::Template, scribble, [](BrushPage&) { return Ending::None; });

}  // namespace

// The image itself records the progress: an area is still to do while the pixel at its dot differs
// from the dot's colour.
std::vector<ColourJob> areasToColour(ColouringPicture& picture) {
  std::vector<ColourJob> jobs;
  for (const Pixel dot : picture.bucket().getDotsVector()) {
    const Color color = picture.bucket().colorOfDot(dot);
    if (picture.image().at(dot.x, dot.y) != color) jobs.push_back({picture.worldPointOf(dot), color});
  }
  return jobs;
}

bool chooseColor(Game& game, SwatchStrip& strip, Color color) {
  if (strip.getChosenColor() == color) return true;
  const auto swatch = std::ranges::find(strip.getImages(), color, &Node::getColor);
  if (swatch == strip.getImages().end()) return false;
  waitForStrips(game, *strip.getParent());
  if (strip.isAway()) return false;

  const Rect view = strip.getWorldBoundingBox();
  // With a view 300 high, the reach is 120 and a swatch up to 132 from the middle is near enough
  // to tap, still within the 150 to the edge.
  const float reach = 0.4f * view.size.height;
  for (int swipes = 0; swipes < 20; ++swipes) {
    const float off = (*swatch)->getWorldBoundingBox().middle().y - view.middle().y;
    if (std::abs(off) <= 1.1f * reach) break;
    game.press(view.middle());
    // The finger moves against the offset: for a swatch 200 below the middle, `off` is -200,
    // clamped to -120, and the finger goes up by 120, drawing the swatch up with it.
    game.slide(view.middle() - Vec2{0, std::clamp(off, -reach, reach)}, 6);
    game.step(6);  // A finger that rests before it lifts does not fling the strip.
    game.release();
    game.wait(0.3f);
  }
  game.tap(**swatch);
  // The strip has the last word, so a tap that missed, or a swatch still out of view after 20
  // swipes, gives false.
  return strip.getChosenColor() == color;
}

void tapSideButton(Game& game, PaintingPage& page, PaintingPage::SideButton which) {
  waitForStrips(game, page);
  if (Node* button = page.getChildByTag(which)) game.tap(*button);
  // The tap may set the strips moving, so the next step finds them at rest.
  waitForStrips(game, page);
}

void colourOneArea(Game& game, BucketPage& page) {
  const std::vector<ColourJob> jobs = jobsOf(page);
  if (jobs.empty()) return;
  const auto sameColor = std::ranges::find(jobs, page.getCurrentColor(), &ColourJob::color);
  const ColourJob job = sameColor == jobs.end() ? jobs.front() : *sameColor;
  // If the colour cannot be chosen, the area is not tapped, as it would get the wrong one.
  if (chooseColor(game, page.getStrip(), job.color)) game.tap(job.point);
}

void chooseTool(Game& game, BrushPage& page, BrushPage::ToolType tool) {
  const auto atRest = [&] { return !page.isChangingTool(); };
  const Node* button = page.getToolBtn(tool);
  // A change still under way gets 2 seconds to finish; after that the tool stays as it is.
  if (!button || !game.waitUntil(atRest, 2)) return;
  game.tap(button->convertToWorldSpace(button->getContentSize().at(0.25f, 0.5f)));
  (void)game.waitUntil(atRest, 2);
}

void paintStroke(Game& game, Vec2 from, Vec2 to, int frames) {
  game.press(from);
  // Counts from 1, as the press already covers `from`, and ends exactly on `to`: 100 units in 10
  // frames go in steps of 10.
  for (int frame = 1; frame <= frames; ++frame) {
    game.move(from + (to - from) * (static_cast<float>(frame) / frames));
    drawFrame();
  }
  game.release();
}

}  // namespace fennimo
