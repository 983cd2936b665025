#pragma once

#include "engine/scene/DrawNode.h"
#include "templates/LineePage.h"

namespace fennimo {

/// Join the dots with straight ("rette") lines. A rubber band runs from the last dot to the finger and snaps
/// onto the next dot; what has been joined stays when the finger lifts. The prize is transparent until the
/// path is done.
class LineeRetteBasePage : public LineePage {
 public:
  LineeRetteBasePage() : LineePage(5, 1) {}
  bool init() override;

 protected:
  /// A dot has been reached.
  virtual void eventPointAttached() {}

  /// The lines' width in ten-thousandths of the screen's height.
  void setLineScale(float scale) { lineWidth_ = getScreenSize().height * 0.0001f * scale; }
  /// Whether the arrow comes back wherever the finger lifts, and not only at a chain's start.
  void setShowArrowAnyPoint(bool show) { showArrowAnyPoint_ = show; }
  /// Wipes the child's lines.
  void clerPaint();

 private:
  Chain mapPoints(const Image& markers, const Sprite& trace) const override;
  void beginPath() override;
  void followFinger(Vec2 finger) override;
  void strokeEnded() override;
  void finishChain();

  RefPtr<DrawNode> rubberBand_ = create<DrawNode>();
  RefPtr<DrawNode> lines_ = create<DrawNode>();
  bool showArrowAnyPoint_ = false;
};

}  // namespace fennimo
