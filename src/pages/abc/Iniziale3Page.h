#pragma once

#include <array>

#include "pages/abc/WithWordCard.h"
#include "templates/TrovaBasePage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The initial ("iniziale") among the stars: the character flies an aeroplane through a sky that scrolls
/// without end, and the child taps the stars that carry its letter. A star of the data whose id is below 10
/// has the letter, and the A object of its id, never seen, stands for it; the other stars have other letters.
class Iniziale3Page : public WithWordCard<WithMascot<TrovaBasePage>> {
 public:
  /// The least id of a star without the letter.
  static constexpr int kOtherStarId = 10;
  /// How many places a star tries before it takes the last.
  static constexpr int kPlacementTries = 200;

  bool init() override;
  bool onTouchBegan(const Touch& touch) override;
  void update(float seconds) override;

  /// Whether `star` has the letter and an A object that it can still find.
  bool canBeFound(const AssociationObject& star) const;
  /// Where the stars of the round were placed, the second sky's beyond the first's width.
  const std::vector<Vec2>& getStarPlaces() const { return starPlaces_; }
  /// The two skies, one after the other, and the layers that carry their stars.
  Sprite* getSky(int index) const { return skies_.at(index); }
  Node* getStarLayer(int index) const { return starLayers_.at(index); }
  Sprite* getAeroplane() const { return aeroplane_; }
  /// The star that a finger at a point of the window taps: the first of the round under it; null if none.
  AssociationObject* starAt(Vec2 world) const;

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* wanted, AssociationObject* star) override;
  void eventAssociationUncorrected(AssociationObject* wanted, AssociationObject* star) override;
  void eventGameEnded() override;

 private:
  void addSky();
  void addAeroplane();
  /// Readies `star` with its picture and letter on the layer of its sky.
  void showStar(AssociationObject& star);
  void setRandomPositions();
  /// Whether `star` lies at least twice the current radius from every star placed before it.
  bool IsValidPosition(const Node& star) const;
  /// The A object that stands for `star`, or null.
  AssociationObject* wantedFor(const AssociationObject& star) const;

  std::array<RefPtr<Sprite>, 2> skies_;
  std::array<RefPtr<Node>, 2> starLayers_;
  RefPtr<Sprite> aeroplane_;
  RefPtr<Sprite> letterBall_;
  Nodes stepNodes_;
  /// The A objects of the round whose stars have been found.
  AssociationObjects found_;
  std::vector<Vec2> starPlaces_;
  float radius_ = 0;
  bool ending_ = false;
};

}  // namespace fennimo
