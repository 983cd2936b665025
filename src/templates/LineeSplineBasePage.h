#pragma once

#include "engine/scene/DrawNode.h"
#include "templates/LineePage.h"

namespace fennimo {

/// Free-hand tracing. The ink follows the finger along a smoothed chain, which must be traced in one stroke:
/// lifting, straying or skipping ahead wipes it. The prize grows into view a second after the round begins.
class LineeSplineBasePage : public LineePage {
 public:
  LineeSplineBasePage() : LineePage(10, 4) {}

 protected:
  bool nextStep() override;

  /// The lines' width in pixels.
  void setLineScale(float width) { lineWidth_ = width; }

 private:
  Chain mapPoints(const Image& markers, const Sprite& trace) const override;
  void beginPath() override;
  void followFinger(Vec2 finger) override;
  void strokeEnded() override;
  /// The index of the first chain's point that `finger` is at; `progress_` when it is at none.
  int pointUnder(Vec2 finger) const;
  void finishChain();
  /// The ink of the first chain that is left.
  DrawNode& currentInk() { return *inks_[inks_.size() - tratti_.size()]; }

  std::vector<RefPtr<DrawNode>> inks_;  ///< One for each of the round's chains, traced or not.
  int progress_ = 0;                    ///< The index of the first chain's point that the finger has reached.
};

}  // namespace fennimo
