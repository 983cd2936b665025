#pragma once

#include "engine/Application.h"

namespace fennimo {

/// What the game does as it starts, goes to the background and comes back.
class GameApplication : public engine::Application {
 public:
  GameApplication();
  ~GameApplication() override;

  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
};

}  // namespace fennimo
