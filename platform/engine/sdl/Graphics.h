#pragma once

#include <string>

struct SDL_Window;

namespace engine {

/// The process's one OpenGL ES 2 context: the window's, or an offscreen one.
class Graphics {
 public:
  /// Whether OpenGL may be called.
  static bool isOpen() { return context_ != nullptr; }
  /// Whether the context draws to a window.
  static bool hasWindow() { return isOpen() && !offscreen_; }
  /// Opens an offscreen context unless one is open. Ends the program if that cannot be done.
  static void require();

 private:
  friend class Window;

  /// Opens a window with the context. Null on failure, and SDL knows why.
  static SDL_Window* open(const std::string& title, int width, int height, unsigned windowFlags);
  static void close(SDL_Window* window);

  static inline void* context_ = nullptr;
  static inline bool offscreen_ = false;
};

}  // namespace engine
