/*
 * Opens an SDL window with an OpenGL ES context, turns SDL's queued events into calls on the event
 * dispatcher, the focused text input or the caller's callback, and draws and shows one frame at a
 * time. The size in pixels is read once, when the window is made, and then serves both the drawing
 * and the pointer positions. SDL counts positions down from the top and the engine up from the
 * bottom, so they are flipped on their way in.
 */
#include "engine/sdl/Window.h"

#include <SDL.h>

#include "engine/input/EventDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/sdl/Graphics.h"

namespace engine {
namespace {

// Shares one numbering with SDL's finger ids, so it has to be a value that no finger has.
constexpr EventDispatcher::Pointer kMouse = -1;

/// Left to itself, SDL settles for a driver that shows nothing when there is no display. SDL_VIDEODRIVER in
/// the environment overrides this choice.
const char* videoDrivers() { return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11"; }

/// Keeps the system's input method and on-screen keyboard away while there is nothing to type into.
void followTextFocus() {
  const bool wanted = TextInput::focused() != nullptr;
  // This runs at every pump, so SDL is called only when its state has to change.
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Characters come as text events, in UTF-8. Of the key presses only those that give no text matter
// here, and SDL repeats them while the key is held, so holding backspace goes on deleting.
void handleTyping(const SDL_Event& event) {
  TextInput* input = TextInput::focused();
  if (!input) return;
  if (event.type == SDL_TEXTINPUT) return input->insertText(event.text.text);
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_BACKSPACE) input->deleteBackward();
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input->pressReturn();
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string& problem) {
  // The hints have to precede the start of the video subsystem, which picks its driver then.
  // Without this first one SDL would also make mouse events out of touches, and a single tap would
  // arrive as two pointers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that brings the window to the front count as a click in the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDrivers());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem = "There is no display to open a window on; start the game from a graphical desktop.";
    return nullptr;
  }

  SDL_DisplayMode mode{.w = static_cast<int>(options.size.width), .h = static_cast<int>(options.size.height)};
  if (options.fullscreen) SDL_GetDesktopDisplayMode(0, &mode);
  SDL_Window* window =
      Graphics::open(options.title, mode.w, mode.h, options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!window) {
    problem = std::string("The display cannot give an OpenGL ES 2 window (") + SDL_GetError() + ").";
    return nullptr;
  }
  // A driver may refuse this, and the result is not looked at, so the swap in `drawFrame` does not
  // necessarily pace the loop.
  SDL_GL_SetSwapInterval(1);
  return std::unique_ptr<Window>(new Window(window));
}

Window::Window(SDL_Window* window) : window_(window) {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  size_ = {static_cast<float>(width), static_cast<float>(height)};
}

Window::~Window() { Graphics::close(window_); }

void Window::pumpEvents(const std::function<void(Event)>& onEvent) {
  followTextFocus();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      onEvent(Event::Closed);
    } else if (event.type != SDL_WINDOWEVENT) {
      handleInput(event);
    } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
      minimised_ = true;
      // The release of a finger or button may not reach a window that is out of sight, so touches
      // end here, before the caller hears of the change.
      EventDispatcher::instance().cancelTouches();
      onEvent(Event::Minimised);
    } else if (minimised_ && (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                              event.window.event == SDL_WINDOWEVENT_MAXIMIZED)) {
      minimised_ = false;
      onEvent(Event::Restored);
    }
  }
}

void Window::handleInput(const SDL_Event& event) {
  EventDispatcher& dispatcher = EventDispatcher::instance();
  const auto mouseAt = [this](int x, int y) { return Vec2(x, size_.height - y); };
  // Finger positions are fractions of the window, mouse positions are not. At 1280 by 720, a
  // finger at (0.5, 0.25) becomes (640, 540), and a mouse at y = 100 becomes y = 620.
  const auto fingerAt = [&] { return size_.at(event.tfinger.x, 1 - event.tfinger.y); };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        dispatcher.pointerDown(kMouse, mouseAt(event.button.x, event.button.y));
      break;
    // Passed on whether or not a button is down.
    case SDL_MOUSEMOTION: dispatcher.pointerMoved(kMouse, mouseAt(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        dispatcher.pointerUp(kMouse, mouseAt(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
      // Fingers on a touchpad move the mouse; they are not on the picture.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        dispatcher.pointerDown(event.tfinger.fingerId, fingerAt());
      break;
    // Only the press is filtered by device, so a touchpad finger's moves and its lift still reach
    // the dispatcher, under an id that never went down.
    case SDL_FINGERMOTION: dispatcher.pointerMoved(event.tfinger.fingerId, fingerAt()); break;
    case SDL_FINGERUP: dispatcher.pointerUp(event.tfinger.fingerId, fingerAt()); break;
    case SDL_KEYUP:
      // Taken on release, because a held key repeats its press but not its release.
      if (event.key.keysym.sym == SDLK_ESCAPE) dispatcher.keyReleased(Key::Back);
      break;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT: handleTyping(event); break;
  }
}

void Window::drawFrame() {
  Renderer& renderer = Renderer::instance();
  renderer.drawFrame(size_, [&] { Director::instance().draw(renderer); });
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
