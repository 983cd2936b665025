#pragma once

#include <span>
#include <vector>

#include "core/data/modelPackConfigPioggia.h"
#include "rube/SceneNode.h"
#include "templates/PersonaggioRube.h"

namespace fennimo {

/// The physics of a falling-objects game: the umbrella ("ombrello") and the drops, stepped at a fixed rate.
/// Its screen points are the game's usual ones, with y up.
class PioggiaRUBENode : public rube::SceneNode {
 public:
  explicit PioggiaRUBENode(modelPackConfigPioggia config) : config_(std::move(config)) {}

  /// Whether the scene has an umbrella and at least one drop. If not, the getters may give null.
  bool isPlayable() const { return corpoOmbrello_ && spriteOmbrello_ && !personaggi_.empty(); }
  b2Body* getCorpoOmbrello() const { return corpoOmbrello_; }
  Sprite* getSpriteOmbrello() const { return spriteOmbrello_; }
  std::span<PersonaggioRube> getPersonaggi() { return personaggi_; }

  /// The point of the physics world under a point of the screen.
  Vec2 rubePoint(Vec2 screen) const;
  /// Where a body is on the screen.
  Vec2 getPositionCorpo(const b2Body* corpo) const;
  /// Stands a body upright at a point of the screen.
  void setPositionCorpo(b2Body* corpo, Vec2 screen);

  void update(float seconds) override;

 protected:
  std::string getFilename() const override { return config_.rube_project; }
  void afterLoadProcessing(const rube::Scene& scene) override;

 private:
  /// A sprite and where its body was before the last step.
  struct Follower {
    RefPtr<Sprite> sprite;
    const b2Body* body;
    Vec2 position;
    float angle;
  };

  modelPackConfigPioggia config_;
  b2Body* corpoOmbrello_ = nullptr;
  RefPtr<Sprite> spriteOmbrello_;
  std::vector<PersonaggioRube> personaggi_;
  std::vector<Follower> followers_;
  float accumulator_ = 0;  ///< Seconds that have passed and are not yet simulated.
};

}  // namespace fennimo
