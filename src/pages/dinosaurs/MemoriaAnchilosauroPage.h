#pragma once

#include "core/AssociationObject.h"
#include "templates/ActivityPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Memory ("memoria") cards beside the ankylosaurus: the child turns two cards at a time, a pair stays face
/// up and two that differ rock and turn back. The first round is the data's first step, the second another
/// step drawn at random, and then the balloons come.
class MemoriaAnchilosauroPage : public WithMascot<ActivityPage> {
 public:
  /// The tag of a card's back, the child that hides its face.
  static constexpr int kBackTag = 4587;

  bool init() override;
  bool onTouchBegan(const Touch& touch) override;

  /// The cards of the round, in the order they were dealt.
  const AssociationObjects& getCards() const { return cards_; }
  /// The card turned first, while the child looks for its partner; null when none is.
  AssociationObject* getFirstCard() const { return firstCard_; }
  /// Whether a tap turns a card.
  bool getTouchActive() const { return touchActive_; }
  /// Whether `card` shows its face.
  static bool isFaceUp(const AssociationObject& card);

  /// Where the card of `index`, from 0, lies in a grid of `size` that deals `count` cards in rows from the
  /// bottom, as many columns as the square root of `count` rounded up. Rows stand as far apart as they would
  /// if the last row were full, so that a short last row stays on the picture.
  static Vec2 gridPlace(int index, int count, Size size);
  /// The back of a card: "Memoria_memory_dorso0" with the character that stands 8 from the end of the card's
  /// file name, so that "card1_01.png" has "Memoria_memory_dorso01.png".
  static std::string backFileOf(const std::string& cardFile);

 protected:
  /// Deals the next round, or ends the game after the second. False when it has ended.
  bool nextStep();

 private:
  void dealCards(const configAssociationStep& step);
  const configAssociationStep* stepOfRound(int round) const;

  void showFace(AssociationObject& card);
  void hideFace(AssociationObject& card);
  /// Turns `card` face down, then runs `then`.
  void flipCardBack(AssociationObject& card, ActionPtr then = nullptr);
  void rotateCard(AssociationObject& card);
  void checkCards(AssociationObject& first, AssociationObject& second);
  void eventAssociationOk(AssociationObject& first, AssociationObject& second);
  void eventAssociationUncorrected(AssociationObject& first, AssociationObject& second);
  void setTouchActive(bool active) { touchActive_ = active; }

  modelPackConfigAssociation configuration_;
  AssociationObjects cards_;
  RefPtr<AssociationObject> firstCard_;
  RefPtr<Node> grid_;
  bool touchActive_ = false;
};

}  // namespace fennimo
