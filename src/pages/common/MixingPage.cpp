/*
 * Carries a round from the dropped ingredients to the next step. Accepted ones gather in
 * `inVessel_`; with the last in and the mascot idle, `mix` clears the doors' things, calls
 * `showMixing` and starts several timelines side by side, all counted from that moment. Random
 * idling is off from then until `mixCompleated`, which only `dipTool` schedules.
 */
#include "pages/common/MixingPage.h"

#include "pages/common/Toss.h"

namespace fennimo {
namespace {

/// From the start of the mixing until the arm, the tool and the sound set in.
constexpr float kWindUpSeconds = 0.5f;

}  // namespace

void MixingPage::addHat(Vec2 offset, Vec2 offStage) {
  hat_ = getSfondo()->addChild(create<Hat>(*mascot_, offset, sfondoSize().at(offStage)));
}

void MixingPage::addTool(const std::string& picture, int z, Vec2 anchor, Vec2 offset) {
  tool_ = addProp(picture, {}, z, anchor);
  followBone(*tool_, *mascot_, {"braccio dx", offset});
}

void MixingPage::startMixing() {
  mascot_->startFSM();
  armUp();
  runAfter(1, [this] { nextStep(); });
}

AssociationObjects MixingPage::ingredients() const {
  AssociationObjects all = assObjectListA_;
  all.insert(all.end(), assObjectListExtra_.begin(), assObjectListExtra_.end());
  return all;
}

// `vesselPlace_` must already be set for the round, as it is where the part comes to rest.
void MixingPage::bringIn(Node& part, float fromHeight) {
  part.setPosition(onSfondo(1.5f, fromHeight));
  part.runAction(backOut(moveTo(1, vesselPlace_)));
}

void MixingPage::eventAssociationOk(AssociationObject* ingredient, AssociationObject* target) {
  ingredient->setPosition(target->getPosition());
  // The start of the touch hid the ingredient, so it is shown again for the toss.
  ingredient->setVisible(true);
  ingredient->setLocalZOrder(10);
  ingredient->setAnchorPoint({0.5f, 0.5f});
  tossInto(*ingredient, vesselPlace_, 0.3f * sfondoSize().height, scaleTo(0.15f, 1.f), mixing_.ingredientZ);
  inVessel_.push_back(ingredient);
  playSound("enterMinipimer.mp3");
  // Only the last ingredient waits for the mascot, so that a round is mixed once.
  if (assObjectListA_.empty()) whenIdle(*this, *mascot_, [this, id = target->getIdObj()] { mix(id); });
}

void MixingPage::mix(int id) {
  mascot_->setRandomIdleEnabled(false);
  for (const auto& target : assObjectListB_) target->removeFromParent();
  for (const auto& distractor : assObjectListExtra_) distractor->removeFromParent();
  // The exchange empties `inVessel_` for the next round while this one's ingredients still fade.
  for (const auto& ingredient : std::exchange(inVessel_, {}))
    ingredient->runAction(sequence(delay(mixing_.shakeAt), fadeTo(0.1f, 0), removeSelf()));
  showMixing(id);

  // With `armDownSeconds` at 3, the arm goes down at 0.5 s and up again at 3.5 s.
  runAction(sequence(delay(kWindUpSeconds), call([this] { armDown(); }), soundEffect(mixing_.sound),
                     delay(mixing_.armDownSeconds), call([this] { armUp(); })));
  runAction(sequence(delay(mixing_.flipAt), soundEffect("flip.mp3")));
  runAfter(mixing_.nextStepAt, [this] { nextStep(); });
}

// The real tool stays tied to the mascot and is merely hidden, while a free copy makes the trip.
// With dip, stir and lift at 1, 2 and 1 s the copy is back at 4.5 s; an earlier `toolBackAt` would
// cut its trip short.
Node* MixingPage::dipTool(Vec2 place) {
  tool_->setVisible(false);
  tool_->runAction(sequence(delay(mixing_.toolBackAt), show(), call([this] { mixCompleated(); })));

  const auto copy = create<Sprite>();
  copy->setTexture(tool_->getTexture());
  copy->setAnchorPoint(tool_->getAnchorPoint());
  copy->setPosition(tool_->getPosition());
  copy->runAction(sequence(delay(kWindUpSeconds), moveTo(mixing_.dipSeconds, place),
                           delay(mixing_.stirSeconds), moveTo(mixing_.liftSeconds, tool_->getPosition())));
  copy->runAction(sequence(delay(mixing_.toolBackAt), removeSelf()));
  return getSfondo()->addChild(copy);
}

// The node's height is read when the action is built, so it must stand at its final height by
// then. With `shakeAt` 1 and 5 shakes, it shakes until 2 s, leaves at 2.5 s and is gone at 3.5 s.
ActionPtr MixingPage::shakeAndLeave(const Node& node, float distance) const {
  return sequence(delay(mixing_.shakeAt),
                  repeat(sequence(moveBy(0.1f, {distance, 0}), moveBy(0.1f, {-distance, 0})), mixing_.shakes),
                  delay(0.5f), backIn(moveTo(1, {-1.5f * sfondoSize().width, node.getPositionY()})));
}

void MixingPage::splash(float percent, const FeedColors& colors, float wait, float seconds) {
  for (Node* crumb : addCrumbs(*getSfondo(), vesselPlace_, 0, sfondoSize().height * percent / 100, colors)) {
    // Drawn per crumb, so that they do not all vanish together; the turn and the fade share it and
    // end as one.
    const float whirl = seconds + 0.2f * randomUnit();
    crumb->setVisible(false);
    crumb->runAction(sequence(delay(wait), show(),
                              sineInOut(spawn(rotateBy(whirl, randomUnit() * 720), fadeOut(whirl))),
                              removeSelf()));
  }
}

void MixingPage::armUp() { mascot_->handleInput(mixing_.armUp); }

void MixingPage::armDown() {
  for (const BruminoInput input : mixing_.armDown) mascot_->handleInput(input);
}

void MixingPage::mixCompleated() {
  mascot_->handleInput(BruminoObject::happynessAnimation());
  mascot_->setRandomIdleEnabled(true);
}

void MixingPage::throwTool(Vec2 to) {
  // Has to come before the throw, or the bone would go on setting the tool's place.
  stopFollowingBone(*tool_);
  tool_->runAction(moveTo(2, to));
  tool_->runAction(repeatForever(rotateBy(0.8f, -360)));
}

ActionPtr MixingPage::hintMove() const {
  return sequence(scaleTo(0.2f, 0.9f), scaleTo(0.4f, 0.7f), scaleTo(0.2f, 0.8f));
}

// The hint's move ends at a scale of 0.8, so hiding it restores full size.
void MixingPage::eventHideHint() {
  for (const auto& ingredient : assObjectListA_) ingredient->setScale(1);
}

}  // namespace fennimo
