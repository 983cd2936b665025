#pragma once

#include <string>
#include <vector>

#include "PLOVA/controls/PLOVA_LabelTTF.h"
#include "core/dictionary/DizionarioObj.h"
#include "core/effects/Mascots.h"
#include "templates/Celebration.h"

/// What the pages of the letters world have in common. `WithWordCard` has their usual ending.
namespace fennimo {

inline constexpr Color kLetterBlue{0, 0, 255};

/// Adds a label without a shadow to `parent`, at fractions of its size, and returns it.
PLOVA_LabelTTF* addLetterLabel(Node& parent, const std::string& text, Vec2 at, float size,
                               Color colour = kLetterBlue);

/// Adds the character that stands for a letter, not started yet. It brings its own skeleton and skin.
BruminoObject* addLetterMascot(Node& parent, int idPimbo, const MascotPlacement& placement);

/// Has `page` speak the dictionary's phrases, one after the other, after `delaySeconds`.
void sayPhrases(Node& page, const std::vector<int>& ids, float delaySeconds = 1);

/// The celebration with letters for balloons.
Celebration abcCelebration(BalloonsModality modality, float balloonScale, float timeSpeed);

/// A letter from "A" to "Z", at random, other than `current`.
std::string anotherLetter(const std::string& current);

}  // namespace fennimo
