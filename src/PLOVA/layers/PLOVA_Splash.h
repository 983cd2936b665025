#pragma once

#include "PLOVA/Prelude.h"
#include "engine/scene/Layer.h"

namespace fennimo {

/// The first screen: the host's logo video, then the logo picture, then the hub.
class PLOVA_Splash : public Layer {
 public:
  ~PLOVA_Splash() override;
  bool init() override;

 private:
  Node* addCovering(const std::string& file, int z);
  void runSplash();
  void videoEndedSelector();
  void startGame();

  std::string logoFile_;
  RefPtr<Node> logo_;
  bool awaitsVideo_ = false;
};

}  // namespace fennimo
