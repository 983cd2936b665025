#pragma once

#include <string_view>

namespace engine {

/// Something that can be typed into. At most one has the keyboard's focus.
class TextInput {
 public:
  /// Where typing goes; null when nowhere.
  static TextInput* focused() { return focused_; }

  /// `text` is UTF-8.
  virtual void insertText(std::string_view text) = 0;
  virtual void deleteBackward() = 0;
  virtual void pressReturn() = 0;

 protected:
  ~TextInput() { dropFocus(); }

  bool hasFocus() const { return focused_ == this; }
  void takeFocus() { focused_ = this; }
  void dropFocus() {
    if (hasFocus()) focused_ = nullptr;
  }

 private:
  static inline TextInput* focused_ = nullptr;
};

}  // namespace engine
