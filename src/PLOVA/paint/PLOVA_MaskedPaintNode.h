#pragma once

#include <string>

#include "PLOVA/paint/PLOVA_FloodFill.h"
#include "PLOVA/paint/PLOVA_PaintNode.h"

namespace engine {
class ClippingNode;
class RenderTexture;
}  // namespace engine

namespace fennimo {

/// What a touch on the canvas does.
enum class enPaintModality {
  InsideArea = 0,  ///< The stroke stays in the area where it began.
  Bucket = 1,
  Free = 2,
};

/// The canvas: a window-sized drawing under a line-art picture. It belongs at the origin of a page, and lets
/// touches pass through. Children of negative z lie under the drawing.
class PLOVA_MaskedPaintNode : public Node {
 public:
  /// With `depthStencil`, the area at the picture's bottom-left corner and all round the picture are one
  /// area, the board.
  explicit PLOVA_MaskedPaintNode(bool depthStencil);
  ~PLOVA_MaskedPaintNode() override;
  bool init() override;

  /// False, leaving the canvas without a picture, when the file is missing.
  bool setImageToPaint(const std::string& file);
  /// Unscaled.
  Size getImageSize() const { return picture_->getContentSize(); }
  /// Also scales the brush, from its next type or dimension on.
  void setImageScale(float scale);
  /// Of the picture's bottom-left corner.
  void setImagePosition(Vec2 position);

  /// A point of the window in the picture's pixels, from its bottom-left corner.
  Vec2 convertPointInRenderTexture(Vec2 world) const { return picture_->convertToNodeSpace(world); }

  /// True, before the canvas enters the stage, leaves it to the owner to call the touch handlers.
  void setDisableDispatcher(bool disable) { disableDispatcher_ = disable; }
  enPaintModality getPaintModality() const { return paintModality_; }
  void setPaintModality(enPaintModality modality);
  PLOVA_PaintNode& getBrush() const { return *brush_; }

  RenderTexture& getRenderTexture() const { return *drawing_; }
  void clearPaint();
  /// Makes a window-sized image the drawing.
  void renderScreenshot(Image image);
  /// Moves the drawing into a file of the writable folder. If that cannot be written, the drawing stays.
  void saveRenderTexture();
  /// Brings back, on the next frame, what `saveRenderTexture` took away.
  void loadRenderTexture();

  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override { brush_->onTouchMoved(touch); }
  void onTouchEnded(const Touch& touch) override { brush_->onTouchEnded(touch); }
  void onTouchCancelled(const Touch& touch) override { brush_->onTouchCancelled(touch); }
  void draw(Renderer&, const Affine&) override { drawStamps(); }

 private:
  void boardTextureComputation();
  RefPtr<Sprite> maskAt(Vec2 pointInPicture);
  void clipToAreaAt(Vec2 world);
  void fillAreaAt(Vec2 world);
  void drawStamps();
  void actionLoadRenderTexture();

  bool depthStencil_;
  PLOVA_FloodFill floodFill_;
  RefPtr<RenderTexture> drawing_;
  RefPtr<Sprite> picture_;
  RefPtr<ClippingNode> clipping_;  ///< Shares the picture's space, and holds the brush.
  RefPtr<PLOVA_PaintNode> brush_;
  enPaintModality paintModality_ = enPaintModality::InsideArea;
  int boardTag_ = kNoTag;
  bool disableDispatcher_ = false;
  bool drawingIsInFile_ = false;
};

}  // namespace fennimo
