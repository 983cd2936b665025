#pragma once

#include <functional>
#include <string>

#include "engine/input/TextInput.h"
#include "engine/scene/Node.h"

namespace engine {

class Label;

/// One line of typed text on a nine-slice background, anchored at its middle. A tap starts the editing; the
/// return key ends it, as does hiding, disabling or removing the box.
class EditBox : public Node, public TextInput {
 public:
  /// `create` gives null on a system without any font.
  EditBox(Size size, const std::string& backgroundFile);
  bool init() override;

  const std::string& getText() const { return text_; }
  void setText(std::string text);
  /// Shown in grey while there is no text.
  void setPlaceholder(std::string placeholder);
  void setFontColor(Color color);
  /// In characters.
  void setMaxLength(int length) { maxLength_ = length; }
  void setEnabled(bool enabled);
  void beginEditing();
  bool isEditing() const { return hasFocus(); }

  std::function<void()> onEditingBegan;
  std::function<void()> onReturn;

  void insertText(std::string_view text) override;
  void deleteBackward() override;
  void pressReturn() override;

  void onExit() override;
  void update(float seconds) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  void refresh();

  RefPtr<Label> label_;
  std::string text_;
  std::string placeholder_;
  Color fontColor_ = kBlack;
  int maxLength_ = 0;  ///< 0: no limit.
  float caretSeconds_ = 0;
  bool enabled_ = true;
};

}  // namespace engine
