/*
 * Drives the engine by hand for tests. The constructor sets up folders, language, clock, chance
 * and window size, which belong to the whole process and not to the object. Time then moves frame
 * by frame in `step`, which advances the simulated clock and the director together. Waiting and
 * the finger calls are built on it: an input goes to the dispatcher first, and the frame after it
 * lets the scene react.
 */
#include "support/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::int64_t kSomeMorningIn2024 = 1'717'230'000;

std::string freshFolder() {
  std::string path = std::filesystem::temp_directory_path() / "fennimo-XXXXXX";
  // mkdtemp writes a unique name over the X's in `path` itself and creates the folder.
  if (!mkdtemp(path.data())) std::abort();
  return path + "/";
}

}  // namespace

Stage::Stage(const Options& options) : folder_(freshFolder()), fixtures_(folder_ + "fixtures/") {
  std::filesystem::create_directory(fixtures_);
  Files::setWritableFolder(folder_ + "data/");
  Files::setSearchPaths({fixtures_, options.assets.empty() ? samplePack() : options.assets});
  setDeviceLanguage(options.language);
  Clock::simulate(kSomeMorningIn2024);
  // Read once the simulation has begun, so that `seconds` counts simulated time from zero.
  start_ = Clock::now();
  seedRandom(options.seed);
  Director::instance().setWinSize(options.size);
}

Stage::~Stage() {
  Director::instance().shutDown();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string Stage::samplePack() { return FENNIMO_CONTENT_DIR "/"; }

void Stage::addFixture(const std::string& name, std::string_view bytes) {
  Files::write(fixtures_ + name, bytes);
}

void Stage::showScene(const RefPtr<Node>& node) {
  Director::instance().replaceScene(create<Scene>(node));
  step();
}

void Stage::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (beforeFrame) beforeFrame();
    // The clock moves before the director, so the frame already sees its new time.
    Clock::advance(kFrameSeconds);
    Director::instance().step();
    if (afterFrame) afterFrame();
  }
}

void Stage::wait(float seconds) { step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool Stage::waitUntil(const std::function<bool()>& done, float seconds) {
  const double deadline = Clock::now() + seconds;
  // The condition is tested before the deadline: one already true costs no frame, and the last
  // step still counts.
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    step();
  }
  return true;
}

double Stage::seconds() const { return Clock::now() - start_; }

void Stage::track(int finger, Vec2 at) {
  if (!Rect{{}, winSize()}.contains(at)) ++touchesOutside_;
  fingers_[finger] = at;
}

void Stage::press(Vec2 at, int finger) {
  track(finger, at);
  EventDispatcher::instance().pointerDown(finger, at);
  step();
}

void Stage::move(Vec2 to, int finger) {
  track(finger, to);
  EventDispatcher::instance().pointerMoved(finger, to);
  step();
}

void Stage::release(int finger) {
  EventDispatcher::instance().pointerUp(finger, fingers_[finger]);
  step();
}

void Stage::cancel(int finger) {
  EventDispatcher::instance().pointerCancelled(finger);
  step();
}

void Stage::slide(Vec2 to, int frames, int finger) {
  const Vec2 from = fingers_[finger];
  // With 12 frames, eleven moves cover 1/12 to 11/12 of the way, and the last goes to `to` itself,
  // free of rounding. With one frame or fewer the finger jumps there at once.
  for (int frame = 1; frame < frames; ++frame) move(from + (to - from) * (float(frame) / frames), finger);
  move(to, finger);
}

void Stage::tap(Vec2 at) {
  press(at);
  release();
}

void Stage::tap(const Node& node) { tap(visibleMiddle(node)); }

// With the default 12 frames a drag takes 15: press, wiggle, slide and release.
void Stage::drag(Vec2 from, Vec2 to, int frames) {
  press(from);
  move(from + normalized(to - from));
  slide(to, frames);
  release();
}

void Stage::pressBack() {
  EventDispatcher::instance().keyReleased(Key::Back);
  step();
}

// Clips the box to the window before averaging its edges: x from 1200 to 1400 in a window 1280
// wide gives 1240, not 1300.
Vec2 visibleMiddle(const Node& node) {
  const Rect box = node.getWorldBoundingBox();
  const Size window = winSize();
  return Vec2{std::max(box.minX(), 0.f) + std::min(box.maxX(), window.width),
              std::max(box.minY(), 0.f) + std::min(box.maxY(), window.height)} /
         2.f;
}

}  // namespace engine
