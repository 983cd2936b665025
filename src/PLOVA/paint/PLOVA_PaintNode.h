#pragma once

#include <array>
#include <string>
#include <vector>

#include "PLOVA/Prelude.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"

namespace fennimo {

/// The ready-made brushes.
enum class PLOVA_Brush_Type { Paintbrush = 0, Crayon = 1, Marker = 2 };

/// How a stroke becomes stamps.
enum class PLOVA_Brush_Modality {
  Line = 0,          ///< Close together all along it.
  SpacedStamps = 1,  ///< One each time it has gone twice a stamp's size.
  SingleDot = 2,     ///< One where the finger goes down.
};

/// The brush: it turns strokes into stamps and draws each of them once, all of a frame in one draw call. It
/// belongs in something that keeps what is drawn.
class PLOVA_PaintNode : public Node {
 public:
  PLOVA_PaintNode();

  /// Also sets the usual size. A brush with another texture is no longer a rubber.
  void setBrushPredefinedType(PLOVA_Brush_Type type);
  /// False, with the brush unchanged, when the picture is missing.
  bool setBrushTexture(const std::string& file);
  void setTexture(RefPtr<Texture> texture);
  /// The size of a stamp, in percent of the texture's height times the brush scale.
  void setBrushDimension(float percent) { brushDimension_ = brushScale_ * percent; }
  /// Counts from the next type or dimension on.
  void setBrushScale(float scale) { brushScale_ = scale; }
  Color getBrushColor() const { return color_; }
  void setBrushColor(Color color);
  void setBrushRubber(bool rubber) { blend_ = rubber ? kBlendErase : kBlendNormal; }
  void setBrushModality(PLOVA_Brush_Modality modality) { brushModality_ = modality; }
  void setEnablePaint(bool enable) { enablePaint_ = enable; }

  // These two take effect when the brush next enters the stage.

  /// True leaves it to the owner to call the touch handlers.
  void setDisableDispatcher(bool disable) { disableDispatcher_ = disable; }
  /// False lets what lies behind see the brush's touches too.
  void setNotPassThrough(bool swallow) { notPassThrough_ = swallow; }

  /// The stamps that the next `draw` draws, in the node's space.
  const std::vector<Vec2>& getStamps() const { return stamps_; }

  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  bool follows(const Touch& touch) const { return touch.id >= 0 && touch.id < std::ssize(lastPoints_); }
  /// In pixels.
  float pointSize() const;
  void createLine(Vec2 from, Vec2 to);
  void rotateBrushTexture(float degrees);

  Program program_;
  RefPtr<Texture> texture_;
  std::vector<Vec2> stamps_;
  std::array<Vec2, 10> lastPoints_;  ///< Of each finger.
  BlendFunc blend_;
  Color color_;
  PLOVA_Brush_Modality brushModality_ = PLOVA_Brush_Modality::Line;
  float brushScale_ = 1;
  float brushDimension_ = 0;
  float sentPointSize_ = -1;
  float travelled_ = 0;  ///< Since the last spaced stamp.
  int pixelStep_ = 1;
  bool rotate_ = false;
  bool enablePaint_ = true;
  bool disableDispatcher_ = false;
  bool notPassThrough_ = true;
  bool touchDown_ = false;  ///< A finger has gone down, and none has moved since.
};

}  // namespace fennimo
