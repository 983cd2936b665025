#pragma once

#include <vector>

#include "pages/common/TracingFrame.h"
#include "templates/LineeRetteBasePage.h"

namespace fennimo {

/// The cheetah waits at the start of a way marked with bushes and the gazelle beyond its end. Once the child
/// has joined the dots, the cheetah runs the way, halts one point short while the gazelle looks back, dashes
/// on to the end, and the gazelle screams and jumps away.
class LineeGhepardoPage : public TracingFrame<LineeRetteBasePage> {
 public:
  static constexpr int kRunnerTag = 8798;

  bool init() override;
  void update(float dt) override;

  BruminoObject* getGazelle() const { return gazelle_; }
  const std::vector<RefPtr<Sprite>>& getMarkers() const { return markers_; }
  Vec2 getStartPoint() const { return start_; }

 protected:
  bool nextStep() override;
  void eventLevelEnded() override;

 private:
  /// The gazelle turns to look at the cheetah, and back.
  void antilopeDoubtful();
  void endPercorso();
  /// Puts a way's marker at `place`.
  void addMarker(const std::string& picture, Vec2 place);

  std::vector<RefPtr<Sprite>> markers_;
  RefPtr<BruminoObject> gazelle_;
  Vec2 start_;
  int lastX_ = 0;  ///< Where the running cheetah last turned.
};

}  // namespace fennimo
