/*
 * Plays a strip puzzle in rounds: nextStep chooses a picture by its number of strips, cutPicture
 * fills row_ with them, and mapPoints reads the flight route from a separate image of dots.
 * Solving the row sends the mascot along route_, after which endPercorso schedules the next round.
 * rowTakesTouches_ separates the two phases: while it is false, update turns the mascot the way it
 * moves.
 */
#include "pages/savanna/PuzzleUpupaPage.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "templates/Markers.h"

namespace fennimo {
namespace {

constexpr float kMascotScale = 0.12f;  ///< Of the background's.
constexpr int kMascotZ = 2;
constexpr int kEggZ = 1;
constexpr int kFrameZ = 1;
/// Route dots are opaque, or nearly so.
constexpr int kDotAlpha = 251;
/// The flight's speed, in screen heights a second.
constexpr float kFlightSpeed = 0.5f;
/// How far the hoopoe goes, in screen heights, before it turns to face its way.
constexpr float kTurnDistance = 0.01f;
constexpr float kNextRoundSeconds = 2;

std::string picturePart(int picture, std::string_view part) {
  return fmt::format("puzzle_upupa_puz{}_{}.png", picture, part);
}

// Adds up the straight legs: (0,0), (3,4), (3,10) give 5 + 6 = 11. Fewer than two points give 0.
float lengthOf(const std::vector<Vec2>& route) {
  float length = 0;
  for (std::size_t i = 1; i < route.size(); ++i) length += distance(route[i - 1], route[i]);
  return length;
}

}  // namespace

// Three strips have one picture, larger numbers a pair: 4 gives 2 or 3, 5 gives 4 or 5, 6 gives 6
// or 7. A number out of range gives 0.
int PuzzleUpupaPage::pictureFor(int strips, std::uint32_t draw) {
  if (strips == kFewestStrips) return 1;
  if (strips < kFewestStrips || strips > kMostStrips) return 0;
  return 2 * strips - 6 + static_cast<int>(draw & 1);
}

bool PuzzleUpupaPage::init() {
  if (!CounterPage::init()) return false;
  playTheme("maintheme_2.mp3");
  enableSingleTouch();
  loadSfondo();
  mascot_ = makeMascot("skin_ROMBO_Savana.skel", "skin_ROMBO_Savana.atlas", "upupa");
  mascot_->setScale(kMascotScale * getSfondo()->getScale());
  addChild(mascot_, kMascotZ);
  mascot_->startFSM();
  egg_ = addSprite(*this, "puzzle_upupa_uovo.png", {}, kEggZ);
  egg_->setScale(getSfondo()->getScale());
  addCelebration({.pictures = balloonSet("balloons_", 6),
                  .modality = BalloonsModality::Rising,
                  .balloonScale = 0.3f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.3f});
  nextStep();
  trackScreen("PuzzleUpupa Savana");
  return true;
}

bool PuzzleUpupaPage::nextStep() {
  int picture = 0;
  // A strip whose picture is unusable could never be taken: such a round is passed over.
  do {
    // Leaving before the clean-up keeps the last picture on the stage when the rounds are over.
    if (!CounterPage::nextStep()) return false;
    if (frame_) frame_->removeFromParent();
    for (const auto& strip : row_.getPieces()) strip->removeFromParent();
    row_.clear();
    const int strips = drawTarget(kFewestStrips, kMostStrips);
    picture = pictureFor(strips, random32());
    cutPicture(picture, strips);
  } while (!row_.canAllBeTaken());
  row_.shuffle();
  // Needs the frame that cutPicture has just made, because the dots are read relative to it.
  mapPoints(picture);

  if (!route_.empty()) {
    mascot_->setPosition(route_.front());
    // Starts the turning afresh, so that update does not measure from a place in the previous
    // round.
    lastX_ = mascot_->getPositionX();
    mascot_->setMirrored(lastX_ < getscreenMiddle().x);
    egg_->setPosition(route_.back());
  }
  rowTakesTouches_ = true;
  return true;
}

void PuzzleUpupaPage::cutPicture(int picture, int strips) {
  frame_ = addProp(picturePart(picture, "cornice"), onSfondo(0.5f, 0.45f), kFrameZ);
  frame_->setTag(kFrameTag);
  const Rect frame = frame_->getBoundingBox();
  for (int i = 0; i < strips; ++i) {
    Sprite* strip = addProp(picturePart(picture, std::to_string(i + 1)), {}, 0, {0.5f, 0});
    strip->setTag(i);
    const float width = strip->getBoundingBox().size.width;
    // Strips stand side by side on the frame's lower edge, placed by their bottom middle. With the
    // frame's left at 50 and strips 100 wide, the centres are at 100, 200, 300.
    strip->setPosition(frame.minX() + (i + 1) * width - width / 2, frame.minY());
    row_.add(*strip);
  }
}

void PuzzleUpupaPage::mapPoints(int picture) {
  // Cleared first, so a missing dots image leaves an empty route and eventRowSolved skips the
  // flight.
  route_.clear();
  const std::optional<Image> dots = Image::load(picturePart(picture, "points"));
  if (!dots) return;
  std::vector<Marker> markers = readMarkers(*dots, *frame_, kDotAlpha);
  std::ranges::stable_sort(markers, {}, [](const Marker& marker) { return marker.color.r; });
  // The mascot and egg are children of the page, not of the background, so the points are
  // converted for them.
  for (const Marker& marker : markers) route_.push_back(toScreen(marker.point));
}

// The flight.

void PuzzleUpupaPage::eventRowSolved() {
  mascot_->setRandomIdleEnabled(false);
  // With a point or none there is nowhere to fly.
  if (route_.size() < 2) return endPercorso();
  // On a screen 800 high the speed is 400 a second, so a route of 1200 takes 3 s.
  const float seconds = lengthOf(route_) / (kFlightSpeed * getScreenSize().height);
  mascot_->runAction(sequence(catmullRomTo(seconds, route_), call([this] { endPercorso(); })));
}

void PuzzleUpupaPage::update(float seconds) {
  WithReorderRow::update(seconds);
  if (rowTakesTouches_) return;
  const float x = mascot_->getPositionX();
  if (std::abs(x - lastX_) <= kTurnDistance * getScreenSize().height) return;
  // Unmirrored it faces left.
  mascot_->setMirrored(x > lastX_);
  // Moves on just when the threshold is passed, so slow drift adds up to a turn while small
  // wobbles do not flip the mascot.
  lastX_ = x;
}

void PuzzleUpupaPage::endPercorso() {
  mascot_->nextInput(BruminoObject::happynessAnimation());
  mascot_->setRandomIdleEnabled(true);
  runAfter(kNextRoundSeconds, [this] { nextStep(); });
}

}  // namespace fennimo
