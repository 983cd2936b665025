// The actions that bend another's time. Each family is one "in" curve; its "out" form is that curve turned
// round, and its "in-out" form is the two at half size.

#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

using Curve = std::function<float(float)>;
constexpr float kPi = std::numbers::pi_v<float>;

// Turns the curve half a turn about its middle: where `in` starts slowly, this ends slowly. With t
// squared, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
Curve out(Curve in) {
  return [in](float t) { return 1 - in(1 - t); };
}

// With t squared, 0.25 gives 0.25 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
Curve inOut(Curve in) {
  return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

class Ease : public Action {
 public:
  Ease(ActionPtr action, Curve curve)
      : Action(action->duration()), action_(std::move(action)), curve_(std::move(curve)) {}

  void start(const Performance& on) override { action_->start(on); }
  void seek(const Performance& on, double seconds) override {
    const float t = static_cast<float>(seconds / duration());
    // The curve is used strictly between the ends, so it need not hit 0 and 1 itself:
    // `exponential` gives 1/1024 at 0. With a zero or infinite duration t is 0, infinite or not a
    // number, and the time passes through unbent.
    action_->seek(on, t > 0 && t < 1 ? curve_(t) * duration() : seconds);
  }
  void finish(const Performance& on) override { action_->finish(on); }
  ActionPtr reversed() const override;

 private:
  ActionPtr action_;
  Curve curve_;
};

// A null action stays null, which lets `reversed` below pass on that there is no way back.
ActionPtr ease(ActionPtr action, Curve curve) {
  return action ? std::make_unique<Ease>(std::move(action), std::move(curve)) : nullptr;
}

// Retracing the motion from its end takes 1 - curve(1 - t), which is what `out` makes.
ActionPtr Ease::reversed() const { return ease(action_->reversed(), out(curve_)); }

Curve power(float rate) {
  return [rate](float t) { return std::pow(t, rate); };
}

float sine(float t) { return 1 - std::cos(t * kPi / 2); }

float exponential(float t) { return std::exp2(10 * (t - 1)); }

/// Swings back by a tenth of the way when `overshoot` is `kBack`.
Curve back(float overshoot) {
  // Negative until t reaches overshoot / (overshoot + 1), about 0.63 for `kBack`; at 0.5 that
  // gives -0.088.
  return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}
constexpr float kBack = 1.70158f;

/// A ball's bounces played backwards: three small arcs, then half of a full one.
float bounce(float t) {
  const float x = (1 - t) * 2.75f;
  // An arc's half width is the root of its height, so neighbours meet at zero: the quarter-high
  // one spans x from 1 to 2.
  const auto arc = [x](float peak, float height) { return height - (x - peak) * (x - peak); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1.f / 4);
  if (x < 2.5f) return arc(2.25f, 1.f / 16);
  return arc(2.625f, 1.f / 64);
}

// The swings grow with `exponential` and reach 1 when t is 1. With a period of 0.3, t = 0.85 is
// half a swing earlier and gives about -0.35.
Curve elastic(float period) {
  return [period](float t) { return exponential(t) * std::cos((t - 1) * 2 * kPi / period); };
}

}  // namespace

ActionPtr easeIn(ActionPtr action, float rate) { return ease(std::move(action), power(rate)); }
// Not `out(power(rate))` but the inverse power: at rate 2, 0.25 gives 0.5 rather than 0.4375.
ActionPtr easeOut(ActionPtr action, float rate) { return ease(std::move(action), power(1 / rate)); }
ActionPtr easeInOut(ActionPtr action, float rate) { return ease(std::move(action), inOut(power(rate))); }
ActionPtr sineIn(ActionPtr action) { return ease(std::move(action), sine); }
ActionPtr sineOut(ActionPtr action) { return ease(std::move(action), out(sine)); }
ActionPtr sineInOut(ActionPtr action) { return ease(std::move(action), inOut(sine)); }
ActionPtr exponentialIn(ActionPtr action) { return ease(std::move(action), exponential); }
ActionPtr exponentialOut(ActionPtr action) { return ease(std::move(action), out(exponential)); }
ActionPtr exponentialInOut(ActionPtr action) { return ease(std::move(action), inOut(exponential)); }
ActionPtr backIn(ActionPtr action) { return ease(std::move(action), back(kBack)); }
ActionPtr backOut(ActionPtr action) { return ease(std::move(action), out(back(kBack))); }
// `inOut` halves the dip, so the larger overshoot, which alone dips by a fifth, leaves the same
// tenth as `backIn`.
ActionPtr backInOut(ActionPtr action) { return ease(std::move(action), inOut(back(kBack * 1.525f))); }
ActionPtr bounceIn(ActionPtr action) { return ease(std::move(action), bounce); }
ActionPtr bounceOut(ActionPtr action) { return ease(std::move(action), out(bounce)); }
ActionPtr bounceInOut(ActionPtr action) { return ease(std::move(action), inOut(bounce)); }
ActionPtr elasticIn(ActionPtr action, float period) { return ease(std::move(action), elastic(period)); }
ActionPtr elasticOut(ActionPtr action, float period) { return ease(std::move(action), out(elastic(period))); }
ActionPtr elasticInOut(ActionPtr action, float period) {
  return ease(std::move(action), inOut(elastic(period)));
}

}  // namespace engine
