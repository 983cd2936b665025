/*
 * Wraps a canvas as a node: both `paint` overloads and `clear` draw with the canvas as the
 * renderer's target, and `draw` shows the result. Until the canvas has a texture, `clear` and
 * `toImage` do without the renderer.
 */
#include "engine/scene/RenderTexture.h"

#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(Size size)
    : canvas_(std::make_unique<Canvas>(Size{std::trunc(size.width), std::trunc(size.height)})) {
  setContentSize(canvas_->size());
  setAnchorPoint({0.5f, 0.5f});
}

RenderTexture::~RenderTexture() = default;

// The size is already cut to whole pixels, so a width of 0.5 counts as 0 and fails.
bool RenderTexture::init() { return canvas_->size().width > 0 && canvas_->size().height > 0; }

bool RenderTexture::supportsMasks() {
  // The probe runs once and its answer is kept; the bits are read inside `paint`, while the
  // probe's canvas is the target.
  static const bool supported = [] {
    const auto probe = create<RenderTexture>(Size{1, 1});
    int bits = 0;
    probe->paint([&](Renderer&) { bits = probe->canvas_->stencilBits(); });
    return bits >= 8;
  }();
  return supported;
}

void RenderTexture::paint(const std::function<void(Renderer&)>& draw) {
  Renderer& renderer = Renderer::instance();
  renderer.drawInto({canvas_.get(), canvas_->size()}, [&] { draw(renderer); });
}

void RenderTexture::paint(Node& node, const Affine& parentToPicture) {
  paint([&](Renderer& renderer) { node.visit(renderer, parentToPicture); });
}

void RenderTexture::clear() {
  if (canvas_->texture()) paint([this](Renderer&) { canvas_->clear(); });
}

Image RenderTexture::toImage() {
  const Size size = canvas_->size();
  if (!canvas_->texture()) return {static_cast<int>(size.width), static_cast<int>(size.height)};
  return Renderer::instance().readPixels({canvas_.get(), size});
}

void RenderTexture::draw(Renderer& renderer, const Affine& toWorld) {
  renderer.drawCanvas(*canvas_, toWorld, displayedTint());
}

}  // namespace engine
