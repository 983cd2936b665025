/*
 * The first call on a thread builds a thread-local object whose destructor runs SDL's cleanup as
 * that thread ends; further calls there change nothing.
 */
#include "engine/sdl/ThreadState.h"

#include <SDL.h>

namespace engine {
namespace {

struct SdlThreadState {
  SdlThreadState() = default;
  SdlThreadState(const SdlThreadState&) = delete;
  SdlThreadState& operator=(const SdlThreadState&) = delete;
  ~SdlThreadState() { SDL_TLSCleanup(); }
};

}  // namespace

void freeSdlStateAtThreadExit() { [[maybe_unused]] thread_local const SdlThreadState state; }

}  // namespace engine
