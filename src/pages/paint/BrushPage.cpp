/*
 * Runs the brush page around one canvas that holds the line drawing and the strokes. `init` builds
 * the canvas, the swatch strips and the tools in that order, because choosing a colour writes to
 * the canvas's brush and choosing a tool moves the strips. After that `chooseColor` and
 * `chooseTool` drive everything. Changing tools bakes what is on show into the drawing, swaps the
 * picture lying underneath, and sets the brush. Rubbing tools then work by making holes in that
 * baked drawing.
 */
#include "pages/paint/BrushPage.h"

#include "PLOVA/ScreenClass.h"
#include "PLOVA/host/StoreKeys.h"
#include "core/GameManager.h"
#include "core/data/DataFile.h"
#include "engine/scene/RenderTexture.h"

namespace fennimo {
namespace {

using enum BrushPage::ToolType;

constexpr int kButtonsZ = 1;
constexpr int kBarZ = 2;
constexpr int kUnderlayTag = 87623;

/// From the top, as their pictures are numbered.
constexpr BrushPage::ToolType kTools[] = {Paintbrush, Crayon, Highlighter, Glitter, Reveal, Eraser};

// The tools that rub share the plain brush shape with the paintbrush; `chooseTool` tells them
// apart with the rubber flag.
PLOVA_Brush_Type brushOf(BrushPage::ToolType tool) {
  return tool == Crayon        ? PLOVA_Brush_Type::Crayon
         : tool == Highlighter ? PLOVA_Brush_Type::Marker
                               : PLOVA_Brush_Type::Paintbrush;
}

}  // namespace

bool BrushPage::init() {
  if (!PaintingPage::init()) return false;
  canvas_ = create<PLOVA_MaskedPaintNode>(RenderTexture::supportsMasks());
  if (!canvas_) return false;
  files_ = filesOf(GameManager::sharedInstance().getKey());
  loadSfondo(files_.background);
  addCanvas();
  addButtons();
  addBar("brush_barra.png", kBarZ);
  addStrips();
  addTools();
  chooseTool(Paintbrush);
  trackScreen("Paint Page");
  return true;
}

void BrushPage::addCanvas() {
  hasPicture_ = canvas_->setImageToPaint(files_.picture);
  // On the squarest screens the picture makes way for the tools.
  const bool cramped = screenClass() == ScreenClass::Ratio4x3;
  pictureScale_ = getSfondo()->getScale() * (cramped ? 0.95f : 1);
  // `at` takes a fraction of the scaled size, so 0.5 centres the drawing. With 1 / 1.75 a drawing
  // 700 wide starts 400 left of the middle instead of 350, which moves it 50 away from the tools.
  picturePosition_ =
      getscreenMiddle() - (canvas_->getImageSize() * pictureScale_).at(cramped ? 1 / 1.75f : 0.5f, 0.5f);
  canvas_->setImageScale(pictureScale_);
  canvas_->setImagePosition(picturePosition_);
  applyMagicBorderSetting();
  canvas_->getBrush().setEnablePaint(false);  // Until there is a colour.
  addChild(canvas_);
}

void BrushPage::onEnterForeground() {
  canvas_->loadRenderTexture();
  canvas_->setImageToPaint(files_.picture);
}

void BrushPage::addButtons() {
  addSideButton(kSaveButton, "brush_btn_save", kButtonsZ);
  addSideButton(kEraseButton, "brush_btn_refresh", kButtonsZ);
  if (RenderTexture::supportsMasks())
    borderButton_ = addSideButton(kMagicButton, "brush_btn_borders_on", kButtonsZ);
  // The button stays null without mask support or without its picture, and then there is no "off"
  // look to lay over it either.
  if (!borderButton_) return;
  borderOffLook_ = addSprite(*borderButton_, sideButtonFile("brush_btn_borders_off"), {0, 0}, 0, {0, 0});
  borderOffLook_->setVisible(store().get(keys::kMagicBorderDisabled));
}

void BrushPage::addStrips() {
  const DataFile file(files_.palette);
  const auto addStrip = [&](const char* path) {
    const auto strip =
        create<SwatchStrip>(readPalette(file, path), barWidth(), callback(this, &BrushPage::chooseColor));
    return addChild(strip, kBarZ);
  };
  mainStrip_ = addStrip("data/palette");
  // Both palettes come from the same file. This strip stays beyond the screen's edge, where it was
  // built, until the highlighter calls it in.
  secondStrip_ = addStrip("data/palette_ev");
  mainStrip_->setPosition(mainStrip_->restingPosition());
  mainStrip_->chooseLast();
  mainStrip_->setEnableSound(true);
  secondStrip_->setEnableSound(true);
}

void BrushPage::addTools() {
  const Size screen = getScreenSize();
  for (int i = 0; i < std::ssize(kTools); ++i) {
    const std::string picture = fmt::format("brush_tool{:02}.png", i + 1);
    const auto button = create<PLOVA_Button>(picture, picture);
    if (!button) continue;
    button->setSwitchModality(true);
    button->setScale(getSfondo()->getScaleY());
    button->setAnchorPoint({0, 0.5f});
    // A bit more than half of each button is tucked behind the bar, which has the higher z. On a
    // screen 1000 wide with a bar of 140 and a button of 200, x is 764: 96 show before the bar
    // begins at 860. The first button that could be made sets this for the whole column.
    if (tools_.empty()) toolsRestX_ = screen.width - barWidth() - 0.48f * button->getBoundingBox().size.width;
    button->setPosition(toolsRestX_, (0.85f - 0.15f * i) * screen.height);
    button->setSelectorPressed([this, i] { chooseTool(kTools[i]); });
    // Buttons are found by this id and not by their place in `tools_`: a missing picture leaves a
    // gap, and `kTools` is not in enum order (`Reveal` is fifth here but has the value 3).
    button->setIdObject(static_cast<int>(kTools[i]));
    tools_.push_back(addChild(button, kButtonsZ));
  }
}

PLOVA_Button* BrushPage::getToolBtn(ToolType tool) const {
  const auto found = std::ranges::find(tools_, static_cast<int>(tool), &PLOVA_Button::getIdObject);
  return found == tools_.end() ? nullptr : found->get();
}

bool BrushPage::isChangingTool() const {
  return mainStrip_->isMoving() || secondStrip_->isMoving() ||
         std::ranges::any_of(tools_, [](const auto& tool) { return tool->getNumberOfRunningActions() > 0; });
}

void BrushPage::chooseColor(Color color) {
  canvas_->getBrush().setBrushColor(color);
  // Without a line drawing painting stays off, whatever colour is chosen.
  canvas_->getBrush().setEnablePaint(hasPicture_);
  // The glitter's ground has the brush colour, so a new colour needs a new underlay. Choosing the
  // tool again first bakes in what was uncovered in the old colour.
  if (tool_ == Glitter) chooseTool(Glitter);
}

void BrushPage::chooseTool(ToolType tool) {
  if (isChangingTool()) return;
  slideTools(tool);
  // All that shows becomes the drawing, so what was uncovered stays when its underlay goes.
  canvas_->renderScreenshot(getScreenshot());
  canvas_->removeChildByTag(kUnderlayTag);
  offerMagicBorder(tool != Reveal);
  // This must follow `slideTools`. A strip that comes in chooses its last colour, and `tool_` may
  // still be `Glitter`, so `chooseColor` can call `chooseTool` again; that inner call returns at
  // once because the tools are already sliding. It must also precede `addGlitter`, which reads the
  // brush colour set here.
  slideStrips(tool);

  canvas_->getBrush().setBrushPredefinedType(brushOf(tool));
  canvas_->getBrush().setBrushRubber(tool == Reveal || tool == Glitter || tool == Eraser);
  if (tool == Reveal) addColouredPicture();
  if (tool == Glitter) addGlitter();
  tool_ = tool;
}

void BrushPage::slideTools(ToolType chosen) {
  for (const auto& button : tools_) {
    const bool isChosen = button.get() == getToolBtn(chosen);
    button->setEnabled(!isChosen);
    if (!isChosen) button->setSwitchState(false);
    const float standOut = isChosen ? 0.2f * button->getBoundingBox().size.width : 0;
    // The target is counted from the resting place, not from where the button is, so repeated
    // choices do not add up. Buttons that stay put run the action too, and until it ends
    // `isChangingTool` refuses another tool.
    button->runAction(moveTo(0.5f, {toolsRestX_ - standOut, button->getPositionY()}));
  }
}

void BrushPage::slideStrips(ToolType tool) {
  if (tool == Reveal || tool == Eraser) {
    mainStrip_->slideAway();
    secondStrip_->slideAway();
  } else if (tool == Highlighter) {
    // The strip is called only when it is away, since taking over resets the colour to the last
    // one. Going from paintbrush to crayon therefore keeps the chosen colour.
    if (secondStrip_->isAway()) secondStrip_->takeOverFrom(*mainStrip_);
  } else if (mainStrip_->isAway()) {
    mainStrip_->takeOverFrom(*secondStrip_);
  }
}

void BrushPage::offerMagicBorder(bool offered) {
  if (!borderButton_ || borderButton_->getEnabled() == offered) return;
  // `Reveal` rubs freely across the areas. Leaving it brings back the stored setting, not simply
  // "on".
  offered ? applyMagicBorderSetting() : canvas_->setPaintModality(enPaintModality::Free);
  borderButton_->setEnabled(offered);
  borderButton_->stopAllActions();
  const float x = offered ? 0 : -borderButton_->getBoundingBox().size.width;
  borderButton_->runAction(easeInOut(moveTo(0.5f, {x, borderButton_->getPositionY()}), 2));
}

void BrushPage::applyMagicBorderSetting() {
  const bool on = RenderTexture::supportsMasks() && !store().get(keys::kMagicBorderDisabled);
  canvas_->setPaintModality(on ? enPaintModality::InsideArea : enPaintModality::Free);
}

void BrushPage::btnMagicPressed() {
  if (!borderButton_->getEnabled()) return;  // Another finger has chosen `Reveal` during the press.
  const bool wasOn = canvas_->getPaintModality() == enPaintModality::InsideArea;
  borderOffLook_->setVisible(wasOn);
  // The key stores "disabled", so the old "on" state is exactly the new value. It has to be stored
  // before `applyMagicBorderSetting`, which reads it back.
  store().set(keys::kMagicBorderDisabled, wasOn);
  store().flush();
  applyMagicBorderSetting();
  if (!wasOn) playSound("sole.mp3");
}

// As a child of the canvas with a negative z, the underlay lies beneath the drawing and shows
// where that is rubbed out. The shared tag is how it is found again for removal.
Sprite* BrushPage::addUnderlay(const std::string& file, Vec2 position) {
  Sprite* underlay = addSprite(*canvas_, file, position, -1, {0, 0});
  underlay->setTag(kUnderlayTag);
  return underlay;
}

void BrushPage::addColouredPicture() {
  // The same position and scale as the line drawing keep the colours in register with the lines.
  addUnderlay(derivedName(files_.picture, "_color.png"), picturePosition_)->setScale(pictureScale_);
}

void BrushPage::addGlitter() {
  Sprite* glitter = addUnderlay("brush_Glitter.png", {0, 0});
  scaleToHeightPercent(*glitter, *this, 100);
  // The ground is a child below the glitter, so both go together when the underlay is removed.
  Sprite* ground = addSprite(*glitter, "bg_white.png", {0, 0}, -1, {0, 0});
  ground->setContentSize(glitter->getContentSize());
  ground->setColor(canvas_->getBrush().getBrushColor());
}

void BrushPage::messageBox_Erase() {
  canvas_->clearPaint();
  if (tool_ != Reveal && tool_ != Glitter) return;
  // The underlay has to go before `chooseTool` takes its screenshot, or it would be baked into the
  // cleared drawing. `chooseTool` then lays a fresh one under the new drawing.
  canvas_->removeChildByTag(kUnderlayTag);
  chooseTool(tool_);
}

// Only the background and the canvas are painted, so the bar, buttons and strips stay out. The
// result serves both the gallery and the baking in `chooseTool`.
Image BrushPage::getScreenshot() {
  const auto sheet = create<RenderTexture>(getScreenSize());
  sheet->paint(*getSfondo());
  sheet->paint(*canvas_);
  return sheet->toImage();
}

}  // namespace fennimo
