/*
 * Feeds SDL events to a real window on SDL's offscreen driver and checks what reaches nodes, the
 * focused edit box and the window's own callback. The Listener writes each touch and key into a
 * diary, so one comparison covers order, touch numbers and coordinates. The second test opens a
 * window without any display and expects a readable reason.
 */
#include "engine/sdl/Window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/widgets/EditBox.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using WindowTest = DrawingTest;

class Listener : public Node {
 public:
  std::vector<std::string> diary;

  bool onTouchBegan(const Touch& touch) override {
    note("down", touch);
    // Returning true claims the touch, so that its moves and its end arrive here too.
    return true;
  }
  void onTouchMoved(const Touch& touch) override { note("move", touch); }
  void onTouchEnded(const Touch& touch) override { note("up", touch); }
  void onTouchCancelled(const Touch& touch) override { note("cancel", touch); }
  void onKeyReleased(Key) override { diary.push_back("back"); }

 private:
  void note(const char* what, const Touch& touch) {
    diary.push_back(fmt::format("{} {} at {},{}", what, touch.id, touch.location.x, touch.location.y));
  }
};

TEST_F(WindowTest, PassesOnMouseFingersKeysAndItsOwnEvents) {
  // SDL reads the variable when video starts, so it must be set before the window opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string problem;
  const auto window = Window::open({.size = {200, 200}}, problem);
  ASSERT_TRUE(window) << problem;
  Listener* listener = root_->addChild(create<Listener>());
  listener->listenForTouches();
  listener->setKeyboardEnabled(true);
  addPicture("field.png", Image(3, 3));
  EditBox* box = root_->addChild(create<EditBox>(Size{10, 10}, "field.png"));
  // Text events go to the focused input, so editing must begin before they are pumped.
  box->beginEditing();

  // Moves without a pressed button and the right button leave no trace. Window y points down, so
  // 20 becomes 200 - 20 = 180. Finger places are fractions: 0.5 and 0.25 become 100 and 150.
  // Finger 77 gets the next small number, 1, and as it is not lifted, its touch ends in a cancel.
  // Restored counts only after Minimised, so the first one is not reported.
  SDL_Event events[] = {
      {.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}},
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
      {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.5f, .y = 0.25f}},
      {.motion = {.type = SDL_MOUSEMOTION, .x = 30, .y = 20}},
      {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 30, .y = 20}},
      {.text = {.type = SDL_TEXTINPUT, .text = "ab"}},
      {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}},
      {.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}},
      {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
      {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
      {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
      {.type = SDL_QUIT},
  };
  for (SDL_Event& event : events) SDL_PushEvent(&event);
  std::vector<Window::Event> reported;
  window->pumpEvents([&](Window::Event event) { reported.push_back(event); });
  window->drawFrame();

  EXPECT_THAT(listener->diary, ElementsAre("down 0 at 10,180", "down 1 at 100,150", "move 0 at 30,180",
                                           "up 0 at 30,180", "back", "cancel 1 at 100,150"));
  EXPECT_EQ(box->getText(), "a");
  EXPECT_THAT(reported,
              ElementsAre(Window::Event::Minimised, Window::Event::Restored, Window::Event::Closed));
}

TEST_F(WindowTest, SaysSoWhenThereIsNoDisplay) {
  // Variables set by setenv last for the whole process, so the driver chosen by the test above has
  // to go as well.
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
  std::string problem;
  EXPECT_FALSE(Window::open({}, problem));
  EXPECT_THAT(problem, testing::HasSubstr("no display"));
}

}  // namespace
}  // namespace engine
