#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "PLOVA/controls/PLOVA_LabelTTF.h"
#include "core/dictionary/DizionarioObj.h"
#include "core/effects/Mascots.h"
#include "engine/base/Random.h"
#include "templates/Celebration.h"

/// What the pages of the letters world have in common. `WithWordCard` has their usual ending.
namespace fennimo {

inline constexpr Color kLetterBlue{0, 0, 255};

/// Adds a label without a shadow to `parent`, at fractions of its size, and returns it.
PLOVA_LabelTTF* addLetterLabel(Node& parent, const std::string& text, Vec2 at, float size,
                               Color colour = kLetterBlue);

/// Adds the character that stands for a letter, not started yet. It brings its own skeleton and skin.
BruminoObject* addLetterMascot(Node& parent, int idPimbo, const MascotPlacement& placement);

/// Raises the character's cape ("mantello") and arm for flight.
void dressForFlight(BruminoObject& mascot);

/// Has `page` speak the dictionary's phrases, one after the other, after `delaySeconds`, and then do
/// `then`, if given.
void sayPhrases(Node& page, const std::vector<int>& ids, float delaySeconds = 1,
                std::function<void()> then = {});

/// Has `page` say one of the word games' three openings, after a second.
void sayWordGameOpening(Node& page);

/// The celebration with letters for balloons.
Celebration abcCelebration(BalloonsModality modality, float balloonScale, float timeSpeed);

/// A letter from "A" to "Z", at random, other than `current`.
std::string anotherLetter(const std::string& current);

/// The text of the first label on `node`, such as the letter on a tile; empty if it has none.
std::string letterOn(const Node& node);

/// Puts a copy of `label` on `onto`, such as a tile's drag shadow: the same text, place and colour, in the
/// letters' font at `size`.
PLOVA_LabelTTF* copyLetterLabel(const PLOVA_LabelTTF& label, Node& onto, float size);

/// The characters of a UTF-8 text, each a text of its own. A byte that begins no character is one.
std::vector<std::string> splitCharacters(std::string_view text);

/// Shuffles `items` into an order that moves at least one of them, going by `same`. Fewer than two, or
/// items that are all the same, stay as they are.
template <class Items, class Same = std::equal_to<>>
void shuffleMoving(Items& items, Same same = {}) {
  const auto n = static_cast<int>(std::size(items));
  if (n < 2 || std::all_of(std::begin(items), std::end(items),
                           [&](const auto& item) { return same(item, *std::begin(items)); }))
    return;
  const Items before = items;
  do {
    for (int j = 0; j < n - 1; ++j) std::swap(items[j], items[j + randomBelow(n - j)]);
  } while (std::equal(std::begin(items), std::end(items), std::begin(before), same));
}

/// Moves a node up by `height` and back, each way in 1.2 s, for as long as it lives. Not a repeat for
/// ever, so that it can end a sequence.
ActionPtr bobbing(float height);

}  // namespace fennimo
