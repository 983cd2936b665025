#pragma once

#include "PLOVA/Prelude.h"
#include "engine/scene/Scene.h"

namespace fennimo {

/// All that the framework knows of the game built on it. The game derives one object from this class, and
/// constructing it makes it the current one.
class PLOVA_GameManager {
 public:
  /// The scene type of the hub.
  static constexpr int kHubScene = 0;

  /// The game. It must exist before a page is left or a celebration starts.
  static PLOVA_GameManager& current();

  PLOVA_GameManager(const PLOVA_GameManager&) = delete;
  PLOVA_GameManager& operator=(const PLOVA_GameManager&) = delete;
  virtual ~PLOVA_GameManager();

  /// A new scene with the page of `sceneType`, which opens its curtain if `animateOnEnter`. Null if unknown.
  virtual RefPtr<Scene> getScene(int sceneType, bool animateOnEnter) = 0;
  /// The scene type of the current world's menu.
  virtual int getMainScene() const = 0;
  /// The scene type of the next game of the running sequence; the world's menu when none follows.
  virtual int getIdNextSequenceScene() const = 0;

 protected:
  PLOVA_GameManager();
};

}  // namespace fennimo
