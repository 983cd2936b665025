#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/FramePacer.h"
#include "engine/sdl/Window.h"

namespace engine {

/// Runs an `Application` in a window. The host calls `start`, then `frame` for as long as that gives true,
/// then `stop`, all on one thread.
class Runtime {
 public:
  struct Options {
    Window::Options window;
    std::string language;
    std::string assets;  ///< The content pack's folder.
    std::string data;    ///< The writable folder.
  };

  static Runtime& instance();

  /// Replaces the application, if there was one.
  void setApplication(std::unique_ptr<Application> application) { application_ = std::move(application); }

  /// Opens the window and launches the application. Gives a sentence for the user if that fails, else
  /// nothing.
  std::string start(const Options& options);
  /// Sleeps until the next frame is due, then takes the input, steps and draws.
  bool frame();
  void stop();

 private:
  void onWindowEvent(Window::Event event);

  std::unique_ptr<Application> application_;
  std::unique_ptr<Window> window_;
  FramePacer pacer_;
  bool hasDrawn_ = false;
};

}  // namespace engine
