#pragma once

#include <string>

#include "PLOVA/Prelude.h"
#include "PLOVA/Selector.h"
#include "engine/base/Notifications.h"
#include "engine/scene/Sprite.h"

namespace fennimo {

/// A tappable picture that follows one finger at a time. Its owner's selector is always called before the
/// subclass's hook. When a panel or a message box opens, the touch in progress ends unreported.
class PLOVA_TouchObject : public Sprite {
 public:
  using Handler = Selector<PLOVA_TouchObject>;

  explicit PLOVA_TouchObject(const std::string& image) : Sprite(image), filename_(image) {}
  explicit PLOVA_TouchObject(RefPtr<Texture> texture) : Sprite(std::move(texture)) {}
  explicit PLOVA_TouchObject(SpriteFrame frame) : Sprite(std::move(frame)) {}

  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

  virtual void setSelectorPressed(Handler handler) { pressed_ = std::move(handler); }
  /// Called when the finger lifts on the object.
  virtual void setSelectorRelease(Handler handler) { released_ = std::move(handler); }
  void setSelectorCancelled(Handler handler) { cancelled_ = std::move(handler); }
  /// Called once the finger has stayed on the object for `seconds`.
  void setSelectorHold(Handler handler, float seconds = 1.3f);

  /// A disabled object reports nothing, but still swallows touches unless they pass through.
  bool getEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  /// True lets touches on empty pixels go to what lies behind.
  void setDiscardTouchOnAlphaChannel(bool discard) { discardTouchOnAlphaChannel_ = discard; }
  /// True reports the release wherever the finger lifts.
  bool getDisableCheckTouchInside() const { return disableCheckTouchInside_; }
  void setDisableCheckTouchInside(bool disable) { disableCheckTouchInside_ = disable; }

  // These three take effect when the object next enters the stage.

  /// False lets what lies behind see the object's touches too.
  void setNotPassThrough(bool swallow) { notPassThrough_ = swallow; }
  /// True keeps the object out of touch dispatch.
  void setDisableDispatcher(bool disable) { disableDispatcher_ = disable; }
  /// Negative is asked before the scene graph, positive after it, 0 in its order.
  void setPriorityTouch(int priority) { priorityTouch_ = priority; }

  /// Joins touch dispatch now, in the order of the scene graph.
  void addToDispatcher();
  /// Leaves touch dispatch now, with all descendants. A touch in progress ends unreported.
  void removeFromDispatcher();
  /// `setPriorityTouch`, with effect at once.
  void updatePriorityTouch(int priority);
  /// Ends the touch in progress without a report.
  void disablePropagateEvent() { propagate_ = false; }

  /// Whether the content rectangle covers a point of the window. Sets `getIsLastTouchOnAlphaChannel`.
  bool containsTouchLocation(Vec2 world);
  /// Whether the last hit test met an empty pixel. Always false without `setDiscardTouchOnAlphaChannel`.
  bool getIsLastTouchOnAlphaChannel() const { return lastTouchOnAlphaChannel_; }
  /// What the object and its children draw at a point of its own space.
  Color getColorForPoint(Vec2 local);

  /// True from the press until the finger first leaves the object or lifts.
  bool getIsPressed() const { return isPressed_; }
  void setIsPressed(bool pressed) { isPressed_ = pressed; }
  /// The id of the touch that it follows, or -1.
  int getCurrTouchId() const { return currTouchId_; }
  void setCurrTouchId(int id) { currTouchId_ = id; }

  // Kept for the owner.

  /// The picture it was made from, whatever it shows now.
  const std::string& getfilename() const { return filename_; }
  int getIdObject() const { return idObject_; }
  void setIdObject(int id) { idObject_ = id; }
  bool getLocked() const { return locked_; }
  void setLocked(bool locked) { locked_ = locked; }

 protected:
  virtual void eventPressedInternal(const Touch&) {}
  /// Wherever the finger lifts.
  virtual void eventReleasedInternal(const Touch&) {}
  /// Also when the touch ends unreported.
  virtual void eventCancelledInternal(const Touch&) {}

 private:
  void abandonTouch();
  void resetTouch();

  Handler pressed_;
  Handler held_;
  Handler released_;
  Handler cancelled_;
  Subscription modalOpened_;
  std::string filename_;
  float holdSeconds_ = 0;
  int idObject_ = -1;
  int priorityTouch_ = 0;
  int currTouchId_ = -1;
  bool enabled_ = true;
  bool propagate_ = true;
  bool discardTouchOnAlphaChannel_ = false;
  bool lastTouchOnAlphaChannel_ = false;
  bool notPassThrough_ = true;
  bool disableDispatcher_ = false;
  bool disableCheckTouchInside_ = false;
  bool isPressed_ = false;
  bool looksPressed_ = false;  ///< `eventPressedInternal` has run for the touch in progress.
  bool locked_ = false;
};

}  // namespace fennimo
