#pragma once

#include <span>
#include <string>

#include "PLOVA/Prelude.h"
#include "PLOVA/Selector.h"
#include "engine/scene/Layer.h"

namespace fennimo {

class PLOVA_MessageBox;

/// The base of pages, panels, message boxes and the celebration: the size of the screen, touches on request,
/// the back key, and room for one message box.
class PLOVA_Layer : public Layer {
 public:
  enum class DispatchPriorityMode { SceneGraph, AheadOfAll };

  bool init() override;

  /// The window's size in pixels when the layer was made.
  Size getScreenSize() const { return screenSize_; }
  Vec2 getscreenMiddle() const { return screenSize_.middle(); }

  /// Starts calling the layer's touch handlers. Of this and `enableMultiTouches` only the first call counts.
  void enableSingleTouch(DispatchPriorityMode mode = DispatchPriorityMode::SceneGraph);
  /// Starts calling `onTouchesBegan` and its fellows for every finger, of which none is swallowed.
  void enableMultiTouches(DispatchPriorityMode mode = DispatchPriorityMode::SceneGraph);
  /// Whether the layer swallows the touches it claims, as it does by default. Set before `enableSingleTouch`.
  void setnotPassThrough(bool swallow) { notPassThrough_ = swallow; }
  /// Whether the back key reaches `onKeyReleased`.
  void setKeyBackButtonEnabled(bool enabled) { setKeyboardEnabled(enabled); }

  /// Shows `text`, in place of any box that this layer shows. With `seconds` below 1 it waits for its OK
  /// button. Otherwise it closes after that time, or goes on to `textAfterTimeout` if there is one.
  /// With `closeLayerOnClose` this layer leaves together with the box.
  void showMessageBox(const std::string& text, int seconds, const std::string& textAfterTimeout = {},
                      bool closeLayerOnClose = false, bool okAfterTimeout = false, int tag = 0);
  /// Takes the box away at once.
  void removeMessageBox();
  /// Opens a `PLOVA_PauseBox` whose buttons call the three `pauseBtn` hooks.
  void showPausePanel();

  /// A page hears these when the app goes to the background and when it returns.
  virtual void onEnterBackground() {}
  virtual void onEnterForeground() {}

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override { onTouchesMoved({&touch, 1}); }
  void onTouchEnded(const Touch& touch) override { onTouchesEnded({&touch, 1}); }
  void onTouchCancelled(const Touch& touch) override { onTouchesCancelled({&touch, 1}); }

 protected:
  using Touches = std::span<const Touch>;
  virtual void onTouchesBegan(Touches) {}
  virtual void onTouchesMoved(Touches) {}
  virtual void onTouchesEnded(Touches) {}
  virtual void onTouchesCancelled(Touches) {}

  virtual void pauseBtnPlayClick() {}
  virtual void pauseBtnBackClick() {}
  virtual void pauseBtnReplayClick() {}

  virtual void eventCloseMessageBox();
  virtual void eventTimeoutMessageBox() {}

  /// For a modal layer, on entering: takes the back key from its parent and voids the presses in progress.
  void beginModal();
  /// For a modal layer, on leaving.
  void endModal(bool returnBackKey = true);
  /// Turns the back key on, unless a modal layer that is open on this one holds it.
  void reclaimBackKey();

 private:
  Size screenSize_ = getContentSize();
  bool notPassThrough_ = true;
  bool multiTouches_ = false;
  bool modal_ = false;
  RefPtr<PLOVA_MessageBox> mbox_;
};

}  // namespace fennimo
