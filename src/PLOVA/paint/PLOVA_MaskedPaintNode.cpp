/*
 * Keeps a window-sized drawing and confines strokes and fills to areas of the line art above it. A
 * touch fetches an area's mask, which becomes either the stencil of the clipping node around the
 * brush or a tinted sprite painted straight into the drawing. The clipping node is not a child of
 * the canvas: it is rendered into the drawing when the brush has stamps waiting. The drawing can
 * also be moved to a file and back, with a flag telling where it is.
 */
#include "PLOVA/paint/PLOVA_MaskedPaintNode.h"

#include "engine/io/Files.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

namespace fennimo {
namespace {

constexpr int kPictureTag = 100;
constexpr Vec2 kBoardPoint{1, 1};

std::string snapshotPath() { return Files::writableFolder() + "DrawingTexture.png"; }

}  // namespace

PLOVA_MaskedPaintNode::PLOVA_MaskedPaintNode(bool depthStencil)
    : depthStencil_(depthStencil),
      drawing_(create<RenderTexture>(winSize())),
      picture_(create<Sprite>()),
      clipping_(create<ClippingNode>()),
      brush_(create<PLOVA_PaintNode>()) {}

PLOVA_MaskedPaintNode::~PLOVA_MaskedPaintNode() = default;

bool PLOVA_MaskedPaintNode::init() {
  if (!drawing_) return false;
  drawing_->setPosition(winSize().middle());
  addChild(drawing_);
  picture_->setAnchorPoint({0, 0});
  addChild(picture_, 0, kPictureTag);
  clipping_->setAlphaThreshold(0.05f);
  // The canvas hands its touches on to the brush, which must not listen for them a second time.
  brush_->setDisableDispatcher(true);
  clipping_->addChild(brush_);
  return true;
}

void PLOVA_MaskedPaintNode::onEnter() {
  Node::onEnter();
  if (!disableDispatcher_) listenForTouches({.swallow = false});
}

bool PLOVA_MaskedPaintNode::setImageToPaint(const std::string& file) {
  // A missing file becomes an empty image, so the flood fill still drops the masks of the previous
  // picture.
  Image lineArt = Image::load(file).value_or(Image{});
  picture_->setTexture(create<Texture>(lineArt));
  floodFill_.setup(std::move(lineArt));
  // This has to follow the setup, which forgets all masks and starts the numbers again at 1.
  if (depthStencil_) boardTextureComputation();
  return picture_->getTexture() != nullptr;
}

/// The board's mask is a negative: clipping to what it leaves bare takes in all beyond the picture too.
void PLOVA_MaskedPaintNode::boardTextureComputation() {
  // The first mask of an area is the one that is kept, so this must run before a touch can ask for
  // a white one. Later requests for the board get this negative back, whatever colours they name.
  const auto board = floodFill_.startFilling(kBoardPoint, kTransparent, kBlack);
  boardTag_ = board ? board->getTag() : kNoTag;
}

void PLOVA_MaskedPaintNode::setImageScale(float scale) {
  picture_->setScale(scale);
  clipping_->setScale(scale);
  brush_->setBrushScale(scale);
}

void PLOVA_MaskedPaintNode::setImagePosition(Vec2 position) {
  picture_->setPosition(position);
  clipping_->setPosition(position);
}

void PLOVA_MaskedPaintNode::setPaintModality(enPaintModality modality) {
  paintModality_ = modality;
  clipping_->setInverted(modality == enPaintModality::Free);
  if (modality == enPaintModality::Free) clipping_->setStencil(nullptr);
}

bool PLOVA_MaskedPaintNode::onTouchBegan(const Touch& touch) {
  if (paintModality_ == enPaintModality::InsideArea) clipToAreaAt(touch.location);
  if (paintModality_ == enPaintModality::Bucket) fillAreaAt(touch.location);
  // The brush comes last: a stroke needs its stencil in place, and a fill has by then switched
  // painting off, so the brush declines the touch. It stays off until setEnablePaint(true).
  return brush_->onTouchBegan(touch);
}

/// White, so that a fill can tint it.
RefPtr<Sprite> PLOVA_MaskedPaintNode::maskAt(Vec2 pointInPicture) {
  return floodFill_.startFilling(pointInPicture, kWhite, kTransparent);
}

void PLOVA_MaskedPaintNode::clipToAreaAt(Vec2 world) {
  const bool onPicture = picture_->containsWorldPoint(world);
  // Without a board, a touch beyond the picture leaves the previous stencil in force, as does a
  // touch on an outline below.
  if (!onPicture && boardTag_ == kNoTag) return;
  const auto mask = maskAt(onPicture ? convertPointInRenderTexture(world) : kBoardPoint);
  if (!mask) return;
  clipping_->setInverted(mask->getTag() == boardTag_);
  clipping_->setStencil(mask);
}

void PLOVA_MaskedPaintNode::fillAreaAt(Vec2 world) {
  brush_->setEnablePaint(false);
  const auto fill = maskAt(convertPointInRenderTexture(world));
  // The board's mask is opaque everywhere but on the board, so painting it would colour the wrong
  // side.
  if (!fill || fill->getTag() == boardTag_) return;
  fill->setColor(brush_->getBrushColor());
  fill->setOpacity(brush_->getBrushColor().a);
  // The mask is placed in picture pixels. With the picture at (100, 50) and scale 2, a mask at
  // (10, 20) lands at (120, 90).
  drawing_->paint(*fill, picture_->nodeToParent());
}

void PLOVA_MaskedPaintNode::drawStamps() {
  // The brush empties its stamps as it draws, so the same ones are not painted again on the next
  // frame.
  if (!brush_->getStamps().empty()) drawing_->paint(*clipping_);
}

void PLOVA_MaskedPaintNode::clearPaint() { drawing_->clear(); }

void PLOVA_MaskedPaintNode::renderScreenshot(Image image) {
  const auto sprite = create<Sprite>(create<Texture>(std::move(image)));
  if (!sprite) return;
  sprite->setAnchorPoint({0, 0});
  // Clearing waits until the sprite exists, so a failure keeps the old drawing.
  clearPaint();
  drawing_->paint(*sprite);
}

void PLOVA_MaskedPaintNode::saveRenderTexture() {
  // Back in the background before a frame has passed: the empty drawing must not replace the file.
  if (drawingIsInFile_) return;
  // Stamps gathered since the last draw are not in the texture yet and would be missing from the
  // file.
  drawStamps();
  drawingIsInFile_ = drawing_->toImage().save(snapshotPath());
  if (drawingIsInFile_) clearPaint();
}

void PLOVA_MaskedPaintNode::loadRenderTexture() {
  runAction(call([this] { actionLoadRenderTexture(); }));
}

void PLOVA_MaskedPaintNode::actionLoadRenderTexture() {
  // Taking the flag back makes a second queued load do nothing and lets the next save write again.
  // After a failed save the flag is false, and the drawing on screen is left alone.
  if (!std::exchange(drawingIsInFile_, false)) return;
  if (auto snapshot = Image::load(snapshotPath())) renderScreenshot(std::move(*snapshot));
}

}  // namespace fennimo
