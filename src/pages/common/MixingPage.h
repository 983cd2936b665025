#pragma once

#include <string>

#include "core/effects/FeedEffect.h"
#include "pages/common/DoorsPage.h"
#include "pages/common/Hat.h"

namespace fennimo {

/// Colour mixing. The mascot's hat shows a colour, whose ingredients the child finds behind the doors and
/// drags into a vessel. Once all are in, the mascot mixes them with the tool in its hand.
class MixingPage : public DoorsPage {
 public:
  Hat* getHat() const { return hat_; }

 protected:
  /// How a page's mixing goes. Times are seconds from its start, or lengths of time where they say so.
  struct Mixing {
    BruminoInput armUp;
    std::vector<BruminoInput> armDown;
    float armDownSeconds;
    /// The tool's way into the vessel, its stay there and its way back.
    float dipSeconds, stirSeconds, liftSeconds;
    float toolBackAt;
    float shakeAt;
    int shakes;
    std::string sound;
    float flipAt;
    float nextStepAt;
    /// The z-order of an ingredient in the vessel.
    int ingredientZ;
  };

  explicit MixingPage(Mixing mixing) : mixing_(std::move(mixing)) {}

  // For `init`.

  /// See `Hat`; `offStage` is in fractions of the background.
  void addHat(Vec2 offset, Vec2 offStage);
  /// The tool keeps `offset`, in its own widths and heights, from the mascot's shoulder.
  void addTool(const std::string& picture, int z, Vec2 anchor, Vec2 offset);
  /// Starts the mascot and, a second later, the first round.
  void startMixing();

  // For `nextStep`.

  /// The round's ingredients, needed or not.
  AssociationObjects ingredients() const;
  /// Slides a part of the vessel to `vesselPlace_` from the right, from a fraction of the background's
  /// height.
  void bringIn(Node& part, float fromHeight);

  /// The last ingredient is in and the mascot is idle: shows the mixture of the target `id`.
  virtual void showMixing(int id) = 0;

  // For `showMixing`.

  /// Lets a copy of the tool do the work at `place`, and returns it.
  Node* dipTool(Vec2 place);
  /// Shakes a node by `distance`, then takes it away to the left.
  ActionPtr shakeAndLeave(const Node& node, float distance) const;
  /// Crumbs, `percent` of the background's height in size, that whirl in the vessel after `wait` seconds and
  /// fade in a little over `seconds`.
  void splash(float percent, const FeedColors& colors, float wait, float seconds);

  /// Throws the tool away for the dance.
  void throwTool(Vec2 to);

  void eventAssociationTouchBegan(AssociationObject* ingredient) override { ingredient->setVisible(false); }
  void eventAssociationTouchEnded(AssociationObject*) override {}
  void eventAssociationOk(AssociationObject* ingredient, AssociationObject* target) override;
  ActionPtr hintMove() const override;
  void eventHideHint() override;

  RefPtr<Hat> hat_;
  RefPtr<Sprite> tool_;
  /// Where the vessel's middle stands in this round.
  Vec2 vesselPlace_;

 private:
  void mix(int id);
  void armUp();
  void armDown();
  void mixCompleated();

  const Mixing mixing_;
  Nodes inVessel_;
};

}  // namespace fennimo
