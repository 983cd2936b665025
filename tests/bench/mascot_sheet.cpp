// Draws skeletons side by side with the real runtime, and then times them playing.
//
//   bench_mascot_sheet OUT.png [FILE[:SKIN[:ANIMATION[:SECONDS]]]]...
//
// FILE has no extension. Without cells it draws thirty mascots, as many as a menu shows.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/ColorLayer.h"
#include "skeleton/AnimationNode.h"
#include "skeleton/io/RigCache.h"
#include "support/Screenshot.h"
#include "support/Stage.h"

namespace {

using namespace engine;

constexpr Size kSheet{1920, 1080};
constexpr int kTimedFrames = 120;

struct Cell {
  std::string file;
  std::string skin;
  std::string animation;
  float seconds = 0;
};

// Fields left out at the end stay empty, and the seconds stay 0, because reading from a used-up
// stream changes nothing. An empty field in the middle skips one: "a:b::1.5" has file a, skin b,
// no animation and 1.5 seconds.
Cell parseCell(const std::string& text) {
  Cell cell;
  std::istringstream fields(text);
  for (std::string* field : {&cell.file, &cell.skin, &cell.animation}) std::getline(fields, *field, ':');
  fields >> cell.seconds;
  return cell;
}

/// Each of the farm's animals, and some of the jungle's, halfway through another animation.
std::vector<Cell> menagerie() {
  std::vector<Cell> cells;
  for (const char* world : {"Farm", "Jungle"}) {
    for (const char* shape : {"CERCHIO", "QUADRATO", "TRIANGOLO", "ROMBO", "ESAGONO"}) {
      const std::string file = fmt::format("skin_{}_{}", shape, world);
      if (!Files::exists(file + ".skel")) continue;
      const skeleton::Rig* rig = skeleton::loadRig(file + ".skel", file + ".atlas");
      if (!rig) continue;
      for (const skeleton::Skin& skin : rig->skins) {
        // The number of cells so far picks the animation, so neighbours differ: in a rig with four
        // animations, cell 5 takes the one at index 1. After thirty cells nothing more is added.
        const skeleton::Animation& animation = rig->animations[cells.size() % rig->animations.size()];
        if (cells.size() < 30) cells.push_back({file, skin.name, animation.name, animation.duration / 2});
      }
    }
  }
  return cells;
}

/// Posed as `cell` says, and scaled by its rest pose to lie in `frame`.
RefPtr<skeleton::AnimationNode> pose(const Cell& cell, const Rect& frame) {
  auto node = create<skeleton::AnimationNode>(cell.file + ".skel", cell.file + ".atlas");
  if (!node) return nullptr;
  if (!cell.skin.empty()) node->setSkin(cell.skin);
  // Measured once the skin is on and before an animation plays, so that cells of one skin get the
  // same scale whatever they play.
  const Rect rest = node->getBoundingBox();
  // An empty box would mean a division by zero, so such a node keeps its scale.
  if (!rest.size.isEmpty()) {
    // The tighter side decides, less a margin: a box of 400x500 in a frame of 240x270 gets 0.85 *
    // min(0.6, 0.54) = 0.459.
    node->setScale(0.85f *
                   std::min(frame.size.width / rest.size.width, frame.size.height / rest.size.height));
  }
  // The node's origin need not be the middle of its box, so the scaled offset between the two is
  // taken off.
  node->setPosition(frame.middle() - rest.middle() * node->getScale());
  if (!cell.animation.empty()) node->play(0, cell.animation);
  // Moves the animation to the wanted moment in one go; the pause then holds it there until main()
  // resumes the node for the timing.
  node->update(cell.seconds);
  node->pause();
  return node;
}

// Gives the mean over kTimedFrames calls, by a clock that never jumps back.
template <class Frame>
double millisecondsPer(Frame frame) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimedFrames; ++i) frame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
         kTimedFrames;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fmt::print(stderr, "usage: {} OUT.png [FILE[:SKIN[:ANIMATION[:SECONDS]]]]...\n", argv[0]);
    return EXIT_FAILURE;
  }
  Stage stage({.size = kSheet});
  std::vector<Cell> cells = argc == 2 ? menagerie() : std::vector<Cell>();
  for (int i = 2; i < argc; ++i) cells.push_back(parseCell(argv[i]));

  const int count = static_cast<int>(cells.size());
  // Picks rows so that frames come out roughly square. Thirty cells give the root of 30 * 1080 /
  // 1920, about 4.1, so 4 rows, then 33 / 4 = 8 columns and frames of 240x270. The lower limit of
  // 1 prevents a division by zero when there are no cells.
  const int rows = std::max(1, static_cast<int>(std::round(std::sqrt(count * kSheet.height / kSheet.width))));
  const int columns = std::max(1, (count + rows - 1) / rows);
  const Size frame{kSheet.width / columns, kSheet.height / rows};
  const auto sheet = create<ColorLayer>(Color(190, 228, 245));
  // Fills the sheet from the top left. Since y points up, the row is counted from the last: with 8
  // columns and 4 rows, cell 8 opens row 2, the second from the top.
  for (int i = 0; i < count; ++i)
    sheet->addChild(pose(cells[i], {frame.at(i % columns, rows - 1 - i / columns), frame}));
  stage.show(sheet);
  // An asset reported as bad ends the run before a picture is written.
  if (!takeBadAssets().empty() || !saveScreenshot(argv[1])) return EXIT_FAILURE;

  const auto nodes = sheet->childrenOfType<skeleton::AnimationNode>();
  // The picture is saved by now, so the poses may move. Looping keeps an animation from running
  // out during the timed frames; a cell without one stays at rest.
  for (skeleton::AnimationNode* node : nodes) {
    if (!node->currentAnimation(0).empty()) node->loop(0, node->currentAnimation(0));
    node->resume();
  }
  // Asking for a bone makes a pose that was put off until needed count here and not as drawing.
  const double posing = millisecondsPer([&] {
    stage.step();
    for (const skeleton::AnimationNode* node : nodes) node->bonePosition("root");
  });
  // Nothing steps between these frames, so the same poses are drawn again and again.
  const double drawing = millisecondsPer(drawFrame);
  fmt::print("{} skeletons: posing {:.3f} ms, drawing {:.2f} ms in {} calls\n", count, posing, drawing,
             drawFrame());
}
