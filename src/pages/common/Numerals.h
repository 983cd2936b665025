#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "PLOVA/controls/PLOVA_LabelTTF.h"

/// Numbers as the games of every world show and say them.
namespace fennimo {

inline constexpr _csFont kSplatch{"Splatch.ttf", 0};

enum class NumberVoice { Plain, Cheering, Sung };

/// The file in which the voice says `number`.
std::string numberVoice(int number, NumberVoice form = NumberVoice::Plain);

/// How a picture's name that ends in "0" is read: some games count from 0, others up to 10.
enum class FinalZero { Zero, Ten };

/// The number that a picture's name ends in: the character just before its four-character extension, so
/// "numero_7.png" gives 7. Nothing when that character is not a digit.
std::optional<int> digitBeforeExtension(std::string_view file, FinalZero zero);

/// Adds a shadowed label of `number` to `parent` and returns it.
PLOVA_LabelTTF* addNumberLabel(Node& parent, int number, Vec2 position, float size, Color colour = kWhite);

}  // namespace fennimo
