/*
 * Brings the program up, runs it frame by frame and takes it down. `start` goes in order: folders
 * and language, then the window, then its size for the director, and only then the application's
 * first scene. Each `frame` lets window events reach the application or end the director before
 * the steps are made, and gives false once the director has ended. `frame` needs the window, so it
 * may follow only a `start` that gave an empty string.
 */
#include "engine/Runtime.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// How often a minimised window looks whether it is wanted again.
constexpr double kBackgroundPollSeconds = 0.1;

}  // namespace

Runtime& Runtime::instance() { return immortal<Runtime>(); }

std::string Runtime::start(const Options& options) {
  if (!Files::setWritableFolder(options.data)) {
    return fmt::format("The data folder \"{}\" cannot be written.", options.data);
  }
  Files::setSearchPaths({options.assets});
  setDeviceLanguage(options.language);

  std::string problem;
  window_ = Window::open(options.window, problem);
  if (!window_) return problem;
  Director::instance().setWinSize(window_->size());
  return application_->onLaunch() ? "" : "The game could not be started.";
}

bool Runtime::frame() {
  Director& director = Director::instance();
  // While nothing animates, the pacer has no say in the wait, and the loop wakes at a fixed
  // interval to look for events.
  const double wait = director.isAnimating() ? pacer_.secondsToWait(Clock::now()) : kBackgroundPollSeconds;
  std::this_thread::sleep_for(std::chrono::duration<double>(wait));

  window_->pumpEvents([this](Window::Event event) { onWindowEvent(event); });
  // A step may end the director; the rest of the batch is then dropped.
  for (int steps = pacer_.takeSteps(Clock::now()); steps > 0 && !director.hasEnded(); --steps)
    director.step();
  if (director.isAnimating()) window_->drawFrame();

  // Looking for a sound device can be slow, so the first picture does not wait for it.
  if (!std::exchange(hasDrawn_, true)) {
    logDebug("main", "first frame");
    if (!Audio::instance().openDevice()) logLine("there is no sound device; playing without sound");
  }
  return !director.hasEnded();
}

void Runtime::onWindowEvent(Window::Event event) {
  switch (event) {
    case Window::Event::Minimised: application_->onEnterBackground(); break;
    case Window::Event::Restored: application_->onEnterForeground(); break;
    case Window::Event::Closed: Director::instance().end(); break;
  }
}

void Runtime::stop() {
  Director::instance().shutDown();
  store().flush();
  application_.reset();
  Audio::instance().end();
  window_.reset();
}

}  // namespace engine
