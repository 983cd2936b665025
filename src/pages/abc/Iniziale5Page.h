#pragma once

#include "pages/abc/WithWordCard.h"
#include "pages/common/ColourByDotsPage.h"

namespace fennimo {

/// Colour the initial ("iniziale"): the sequence's letter, drawn in areas, and its character beside it with a
/// paint gun. The gun shoots only the colour that the sequence's word names, and an area takes it where its
/// dot shows that colour. The finished letter ends the game without the word card.
class Iniziale5Page : public WithWordCard<ColourByDotsPage> {
 public:
  bool init() override;
  bool onTouchBegan(const Touch& touch) override;

  /// The palette's colour whose tag is the word's key, or else its first colour.
  static std::optional<PaletteColor> colourOfWord(const Palette& palette, const std::string& key);

 protected:
  /// The letter's character's picture.
  int pictureNumber(int /*count*/) const override { return getIdPimbo(); }
  Palette choosePalette(Palette colours) const override;
  /// The gun's muzzle.
  Vec2 throwOrigin() const override;
  /// A right shot sounds the letter.
  void answerThrow(bool right) override;
  /// The word's colour is named before the balloons rise; the end is reported at once.
  void eventGameEnded() override;
};

}  // namespace fennimo
