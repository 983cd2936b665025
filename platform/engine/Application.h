#pragma once

namespace engine {

/// The program as the engine sees it. All hooks run on the main thread, between frames.
class Application {
 public:
  virtual ~Application() = default;

  /// The window exists: run the first scene. False ends the program.
  virtual bool onLaunch() = 0;
  /// The window has been minimised.
  virtual void onEnterBackground() = 0;
  /// The window is back.
  virtual void onEnterForeground() = 0;
};

}  // namespace engine
