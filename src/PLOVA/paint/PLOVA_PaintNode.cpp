/*
 * Turns touches into stamp positions and draws them as textured points. The touch handlers
 * remember the last point of each finger and pass line segments to createLine, which fills the
 * list of stamps; draw sends that list in one call and empties it. An undrawn list holds back
 * further moves, so draw has to run for a stroke to go on.
 */
#include "PLOVA/paint/PLOVA_PaintNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace fennimo {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
uniform mat3 u_transform;
uniform float u_pointSize;
uniform vec4 u_fragmentColor;
varying vec4 v_color;
void main() {
  gl_Position = vec4((u_transform * vec3(a_position, 1.0)).xy, 0.0, 1.0);
  gl_PointSize = u_pointSize;
  v_color = u_fragmentColor;
})";

// Point coordinates run from 0 to 1, so the half is taken off to turn the stamp about its middle
// and added again afterwards. The zero as third component keeps any shift in the matrix out.
constexpr const char* kFragmentShader = R"(
precision lowp float;
uniform sampler2D u_texture;
uniform mat3 u_rotation;
varying vec4 v_color;
void main() {
  vec2 turned = (u_rotation * vec3(gl_PointCoord - 0.5, 0.0)).xy + 0.5;
  gl_FragColor = v_color * texture2D(u_texture, turned);
})";

struct Preset {
  const char* texture;
  bool rotate;
  // The distance between the stamps of a line; a smaller step gives a denser stroke.
  int pixelStep;
};

/// By `PLOVA_Brush_Type`.
constexpr Preset kPresets[] = {
    {"Brush_1.png", false, 4}, {"Brush_2.png", true, 12}, {"Brush_3.png", false, 4}};
constexpr float kUsualDimension = 50;

}  // namespace

PLOVA_PaintNode::PLOVA_PaintNode() : program_(kVertexShader, kFragmentShader) {
  program_.setUniform("u_fragmentColor", Color{255, 0, 0});
  setBrushPredefinedType(PLOVA_Brush_Type::Paintbrush);
}

void PLOVA_PaintNode::setBrushPredefinedType(PLOVA_Brush_Type type) {
  const auto index = static_cast<std::size_t>(type);
  // A type outside the table leaves the brush as it is.
  if (index >= std::size(kPresets)) return;
  const Preset& preset = kPresets[index];
  setBrushTexture(preset.texture);
  rotate_ = preset.rotate;
  pixelStep_ = preset.pixelStep;
  setBrushDimension(kUsualDimension);
}

bool PLOVA_PaintNode::setBrushTexture(const std::string& file) {
  const auto texture = TextureCache::instance().get(file);
  if (!texture) return false;
  setTexture(texture);
  return true;
}

void PLOVA_PaintNode::setTexture(RefPtr<Texture> texture) {
  // The comparison must come before the move. Setting the same texture again keeps a rubber a
  // rubber.
  if (texture.get() != texture_.get()) setBrushRubber(false);
  texture_ = std::move(texture);
}

void PLOVA_PaintNode::setBrushColor(Color color) {
  color_ = color;
  program_.setUniform("u_fragmentColor", color);
}

void PLOVA_PaintNode::onEnter() {
  if (!disableDispatcher_) listenForTouches({.swallow = notPassThrough_});
  Node::onEnter();
}

bool PLOVA_PaintNode::onTouchBegan(const Touch& touch) {
  if (!enablePaint_ || !follows(touch)) return false;
  const Vec2 point = lastPoints_[touch.id] = convertToNodeSpace(touch.location);
  touchDown_ = true;
  if (brushModality_ != PLOVA_Brush_Modality::SingleDot) return true;
  createLine(point, point);
  // The dot is the whole stroke, so there is no need to follow the finger.
  return false;
}

void PLOVA_PaintNode::onTouchMoved(const Touch& touch) {
  // One move a frame. The next one starts from the last point drawn, so it leaves no gap.
  if (!enablePaint_ || !follows(touch) || !stamps_.empty()) return;
  const Vec2 point = convertToNodeSpace(touch.location);
  createLine(std::exchange(lastPoints_[touch.id], point), point);
  touchDown_ = false;
}

void PLOVA_PaintNode::onTouchEnded(const Touch& touch) {
  // A finger that lifts without a drawn move still leaves a mark: a line of no length gets one
  // stamp in Line mode.
  if (follows(touch) && std::exchange(touchDown_, false))
    createLine(lastPoints_[touch.id], convertToNodeSpace(touch.location));
}

void PLOVA_PaintNode::onTouchCancelled(const Touch&) {
  stamps_.clear();
  touchDown_ = false;
}

float PLOVA_PaintNode::pointSize() const {
  // With a dimension of 50 and a texture 64 high, a stamp measures 32 pixels.
  return texture_ ? brushDimension_ / 100 * texture_->size().height : 0;
}

/// `to` itself gets no stamp: it is where the next line starts.
void PLOVA_PaintNode::createLine(Vec2 from, Vec2 to) {
  stamps_.clear();
  const float pixels = std::ceil(distance(from, to));
  if (brushModality_ == PLOVA_Brush_Modality::SpacedStamps) {
    // The way adds up over several moves, and over strokes too. With stamps of 32 pixels, one is
    // set once 64 have been covered, at the start of the segment that reaches the mark; what goes
    // beyond is dropped.
    travelled_ += pixels;
    if (travelled_ < 2 * pointSize()) return;
    travelled_ = 0;
  }
  // A line of 10 pixels with a step of 4 gets 2 stamps, at 0 and 5: the count is rounded down and
  // the stamps are spread evenly. At least one is set, which also keeps the division below from
  // meeting zero.
  const int count =
      brushModality_ == PLOVA_Brush_Modality::Line ? std::max(1, static_cast<int>(pixels / pixelStep_)) : 1;
  for (int i = 0; i < count; ++i) stamps_.push_back(from + (to - from) * (static_cast<float>(i) / count));
}

void PLOVA_PaintNode::draw(Renderer& renderer, const Affine& toWorld) {
  if (texture_ && !stamps_.empty()) {
    // The size is sent when it differs from the last one sent; the initial -1 makes the first draw
    // send it.
    if (const float size = pointSize(); size != std::exchange(sentPointSize_, size))
      program_.setUniform("u_pointSize", size);
    // The angle is one uniform for the whole call, so the stamps of a frame share it and the next
    // frame draws a new one.
    rotateBrushTexture(rotate_ ? 360 * randomUnit() : 0);
    renderer.drawPoints(program_, *texture_, stamps_, toWorld, blend_);
  }
  // This happens without a texture too, since stamps left here would block onTouchMoved for good.
  stamps_.clear();
}

void PLOVA_PaintNode::rotateBrushTexture(float degrees) {
  // The shader turns the coordinates at which it reads the texture, which turns the picture the
  // opposite way; hence the minus.
  const float cos = std::cos(toRadians(-degrees)), sin = std::sin(toRadians(-degrees));
  program_.setUniform("u_rotation", Affine{{cos, sin}, {-sin, cos}});
}

}  // namespace fennimo
