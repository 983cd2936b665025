#pragma once

#include <string>

#include "PLOVA/controls/PLOVA_TouchObject.h"

namespace fennimo {

/// A bubble ("bolla") that rises from where it is to above the top of the window, wobbling from side to side,
/// and pops with a sound when tapped. It takes itself out of its parent at the top or when popped.
class BubbleObject : public PLOVA_TouchObject {
 public:
  /// `create` gives null when the picture cannot be loaded. The bubble starts at a random point of the lower
  /// third of `area` (its origin is not used), 90·u·`size` pixels wide for a random u.
  BubbleObject(Rect area, float size, const std::string& image = "bolla.png");
  bool init() override;

  /// Starts the rise, which takes 10 - 50·w/W seconds for a bubble w pixels wide in a window W wide: 5 s at a
  /// tenth of the window, 8 s at four hundredths. Does nothing while the bubble rises.
  void moveUp();
  /// Plays "bubble.mp3" and takes the bubble away, once. Pages make it the pressed selector.
  void pop();

  /// True from the start of the rise until the bubble has left the window.
  bool getAnimating() const { return animating_; }
  void setAnimating(bool animating) { animating_ = animating; }
  /// Free for the owner; the bubble does not use it.
  float getAlpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha; }
  /// `getPar1` in radians, taken for degrees.
  float getRadius() const { return radius_; }
  void setRadius(float radius) { radius_ = radius; }
  /// A random number from -3.14 to 0.95, drawn at creation.
  float getPar1() const { return par1_; }
  void setPar1(float par1) { par1_ = par1; }
  /// A random number from 10 to 119, drawn at creation.
  float getPar2() const { return par2_; }
  void setPar2(float par2) { par2_ = par2; }
  /// True once popped: later taps do nothing.
  bool getDead() const { return dead_; }
  void setDead(bool dead) { dead_ = dead; }

 private:
  void setup();
  /// The top is reached.
  void endAnim();

  Rect area_;
  float size_;
  bool animating_ = false;
  float alpha_ = 0;
  float radius_ = 0;
  float par1_ = 0;
  float par2_ = 0;
  bool dead_ = false;
};

}  // namespace fennimo
