#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The bytes of row `y`, counted from the top.
inline const Uint8* rowOf(const SDL_Surface& surface, int y) {
  return static_cast<const Uint8*>(surface.pixels) + static_cast<std::size_t>(y) * surface.pitch;
}

}  // namespace engine
