#pragma once

#include "pages/abc/LetterTracingPage.h"
#include "templates/LineeRetteBasePage.h"

namespace fennimo {

/// The animal in the tree: the child joins the letter's dots, each saying the letter's sound, and the
/// character, waiting on the ground, jumps up and brings the animal ("animaletto") down.
class Scrivi4Page : public LetterTracingPage<LineeRetteBasePage> {
 public:
  bool init() override;

  /// Never null after `init`.
  Sprite* getAnimal() const { return animal_; }
  /// The animal as it falls, a child of the animal.
  Sprite* getFallingAnimal() const { return falling_; }

 protected:
  bool nextStep() override;
  void eventPointAttached() override { sayLetterSound(); }
  void eventLevelEnded() override;

 private:
  /// One of the three animals, at random, on its branch.
  void putAnimalInTree();
  /// The character jumps up to the animal and comes down with it.
  void rescueAnimal();

  RefPtr<Sprite> animal_;
  RefPtr<Sprite> falling_;
};

}  // namespace fennimo
