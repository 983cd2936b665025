#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// The engine without a window: a simulated clock, seeded chance, an empty data folder, and a child's
/// fingers. One to a process. It draws nothing by itself; see Screenshot.h.
class Stage {
 public:
  struct Options {
    Size size{1280, 720};
    std::uint32_t seed = 1;
    std::string language = "en";  ///< The device's.
    std::string assets;           ///< The pack's folder; the sample pack when empty.
  };

  Stage() : Stage(Options{}) {}
  explicit Stage(const Options& options);
  virtual ~Stage();

  /// The sample pack's folder.
  static std::string samplePack();
  /// A fresh folder for fixtures, searched before the pack and deleted with the stage. Ends in "/".
  const std::string& fixtures() const { return fixtures_; }
  /// Writes a file into `fixtures`.
  void addFixture(const std::string& name, std::string_view bytes);

  /// Puts `node` alone in a new scene and steps once, so that it has entered.
  template <class T>
  T* show(const RefPtr<T>& node) {
    showScene(node);
    return node.get();
  }

  void step(int frames = 1);
  void wait(float seconds);
  /// Steps until `done`; false if that takes longer than `seconds`.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& done, float seconds = 30);
  /// Simulated seconds since the stage was made.
  double seconds() const;
  /// Called around every frame.
  std::function<void()> beforeFrame, afterFrame;

  // Fingers. Each call takes one frame unless it says more.
  void press(Vec2 at, int finger = 0);
  void move(Vec2 to, int finger = 0);
  void release(int finger = 0);
  void cancel(int finger = 0);
  /// Moves a pressed finger in a straight line, over `frames` frames.
  void slide(Vec2 to, int frames = 12, int finger = 0);
  void tap(Vec2 at);
  /// Taps the middle of what the window shows of `node`.
  void tap(const Node& node);
  /// Presses, wiggles a pixel as any real finger does, slides and releases.
  void drag(Vec2 from, Vec2 to, int frames = 12);
  /// Where a finger last was.
  Vec2 finger(int finger = 0) const { return fingers_.at(finger); }
  void pressBack();
  /// How many presses and moves fell outside the window, where no child could make them.
  int touchesOutsideWindow() const { return touchesOutside_; }

 private:
  void showScene(const RefPtr<Node>& node);
  void track(int finger, Vec2 at);

  std::string folder_;
  std::string fixtures_;
  double start_ = 0;
  std::map<int, Vec2> fingers_;
  int touchesOutside_ = 0;
};

/// The middle of the part of `node`'s box that lies inside the window, in window pixels.
Vec2 visibleMiddle(const Node& node);

/// Every `T` in the tree under `root`, parents first.
template <class T>
std::vector<T*> findAll(Node& root) {
  std::vector<T*> found;
  if (auto* match = dynamic_cast<T*>(&root)) found.push_back(match);
  for (const auto& child : root.getChildren()) {
    for (T* match : findAll<T>(*child)) found.push_back(match);
  }
  return found;
}

}  // namespace engine
