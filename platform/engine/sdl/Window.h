#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The game's window, of a fixed size, and its graphics context. One to a process, opened before anything is
/// drawn.
class Window {
 public:
  struct Options {
    std::string title;
    Size size{1280, 720};
    bool fullscreen = false;  ///< At the desktop's size, whatever `size` says.
  };
  /// What the user does to the window itself.
  enum class Event { Minimised, Restored, Closed };

  /// Null when there is no usable display; `problem` then is a sentence for the user.
  static std::unique_ptr<Window> open(const Options& options, std::string& problem);
  ~Window();

  /// In pixels.
  Size size() const { return size_; }
  /// Hands the mouse, the fingers and Escape to the `EventDispatcher`, typing to the focused `TextInput`, and
  /// the rest to `onEvent`. It never waits.
  void pumpEvents(const std::function<void(Event)>& onEvent);
  /// Draws the `Director`'s scene and shows it. That may wait for the display's next refresh.
  void drawFrame();

 private:
  explicit Window(SDL_Window* window);
  void handleInput(const SDL_Event& event);

  SDL_Window* window_;
  Size size_;
  bool minimised_ = false;
};

}  // namespace engine
