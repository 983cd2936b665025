/*
 * Keeps a line of text, the label that shows it and a blinking caret in step. Typing and deleting
 * both go through `setText`, which filters and shortens the text, and `refresh` then shows either
 * the text or the placeholder. A touch that begins and ends inside the box takes the focus;
 * `update` runs the caret's clock and gives the focus up once the box is hidden.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/widgets/Shown.h"

namespace engine {
namespace {

constexpr Color kPlaceholderColor{150, 150, 150};
// Fractions of the box's height.
constexpr float kTextSize = 0.5f;
constexpr float kPadding = 0.25f;
constexpr float kCaretWidth = 2;  ///< Pixels.
constexpr float kBlinkSeconds = 1;

}  // namespace

EditBox::EditBox(Size size, const std::string& backgroundFile)
    : label_(create<Label>("", Label::kSystemFont, size.height * kTextSize)) {
  setContentSize(size);
  setAnchorPoint({0.5f, 0.5f});
  if (auto* background = addChild(create<NineSliceSprite>(backgroundFile), -1)) {
    background->setContentSize(size);
    background->setPosition(size.middle());
  }
  listenForTouches();
}

bool EditBox::init() {
  // A constructor cannot report failure, so a label that could not be made is noticed here.
  if (!label_) return false;
  label_->setAnchorPoint({0, 0.5f});
  scheduleUpdate();
  return true;
}

void EditBox::setText(std::string text) {
  // Works on whole characters, so the cut never splits a UTF-8 sequence. Control characters go
  // first and do not use up the limit: with a limit of 3, "añ", a line break and "bc" leave "añb".
  std::u32string characters = decodeUtf8(text);
  std::erase_if(characters, [](char32_t c) { return c < ' '; });
  if (maxLength_ > 0) characters = characters.substr(0, maxLength_);
  text_ = encodeUtf8(characters);
  refresh();
}

void EditBox::setPlaceholder(std::string placeholder) {
  placeholder_ = std::move(placeholder);
  refresh();
}

void EditBox::setFontColor(Color color) {
  fontColor_ = color;
  refresh();
}

void EditBox::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) dropFocus();
}

void EditBox::beginEditing() {
  // A tap on a box that is being edited must not announce a second beginning.
  if (!enabled_ || hasFocus()) return;
  takeFocus();
  caretSeconds_ = 0;
  if (onEditingBegan) onEditingBegan();
}

// The caret has no position of its own: new text goes at the end.
void EditBox::insertText(std::string_view text) { setText(text_ + std::string(text)); }

void EditBox::deleteBackward() {
  // Removes one code point, so an accent stored as a separate combining mark goes before its
  // letter does.
  std::u32string characters = decodeUtf8(text_);
  if (!characters.empty()) characters.pop_back();
  setText(encodeUtf8(characters));
}

void EditBox::pressReturn() {
  // The focus goes first, so that the callback may call `beginEditing` and keep the box open.
  dropFocus();
  if (onReturn) onReturn();
}

void EditBox::onExit() {
  dropFocus();
  Node::onExit();
}

void EditBox::update(float seconds) {
  // Wraps round each second, and `draw` shows the caret in the first half: 0.9 s plus 0.2 s gives
  // 0.1 s, and the caret is back.
  caretSeconds_ = std::fmod(caretSeconds_ + seconds, kBlinkSeconds);
  if (!isShown(*this)) dropFocus();
}

bool EditBox::onTouchBegan(const Touch& touch) {
  return enabled_ && isShown(*this) && containsWorldPoint(touch.location);
}

void EditBox::onTouchEnded(const Touch& touch) {
  if (containsWorldPoint(touch.location)) beginEditing();
}

void EditBox::draw(Renderer& renderer, const Affine& toWorld) {
  const Size box = getContentSize();
  const float padding = box.height * kPadding;
  const Rect field{{padding, 0}, {box.width - 2 * padding, box.height}};
  // A text too long for the field shows its end, where the typing goes on.
  const float textWidth = text_.empty() ? 0 : label_->getContentSize().width;
  // In a box of 200 by 40 the padding is 10 and the field 180 wide. Text 50 wide puts the caret at
  // 60 and the label at 10; text 300 wide stops the caret at 188 and moves the label to -112,
  // where clipping hides its start. An empty text counts as 0 wide, although the label then holds
  // the placeholder.
  const float caretX = padding + std::min(textWidth, field.size.width - kCaretWidth);
  label_->setPosition(caretX - textWidth, box.height / 2);
  renderer.clipToRect(toWorld.bounds(field), [&] { label_->visit(renderer, toWorld); });
  if (hasFocus() && caretSeconds_ < kBlinkSeconds / 2)
    renderer.fillRect({{caretX, padding}, {kCaretWidth, box.height - 2 * padding}}, toWorld, fontColor_);
}

void EditBox::refresh() {
  label_->setString(text_.empty() ? placeholder_ : text_);
  label_->setColor(text_.empty() ? kPlaceholderColor : fontColor_);
  // Restarts the blink, so the caret shows straight after a change.
  caretSeconds_ = 0;
}

}  // namespace engine
