#include "engine/sdl/Graphics.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

void Graphics::require() {
  if (isOpen()) return;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Frames go to a canvas of their own size, so this window's size does not matter.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !open("", 1, 1, SDL_WINDOW_HIDDEN)) {
    logLine(std::string("Nothing can be drawn without a window: ") + SDL_GetError());
    std::exit(EXIT_FAILURE);
  }
  offscreen_ = true;
}

SDL_Window* Graphics::open(const std::string& title, int width, int height, unsigned windowFlags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto buffer : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
    SDL_GL_SetAttribute(buffer, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, windowFlags | SDL_WINDOW_OPENGL);
  if (!window) return nullptr;
  // The driver stays loaded to the end of the process: Mesa loses memory when it is unloaded.
  SDL_GL_LoadLibrary(nullptr);
  context_ = SDL_GL_CreateContext(window);
  if (context_) return window;
  SDL_DestroyWindow(window);
  return nullptr;
}

void Graphics::close(SDL_Window* window) {
  SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  SDL_DestroyWindow(window);
}

}  // namespace engine
