#pragma once

#include <string>

#include "PLOVA/controls/PLOVA_LabelTTF.h"

/// Numbers as the games of every world show and say them.
namespace fennimo {

inline constexpr _csFont kSplatch{"Splatch.ttf", 0};

enum class NumberVoice { Plain, Cheering, Sung };

/// The file in which the voice says `number`.
std::string numberVoice(int number, NumberVoice form = NumberVoice::Plain);

/// Adds a shadowed label of `number` to `parent` and returns it.
PLOVA_LabelTTF* addNumberLabel(Node& parent, int number, Vec2 position, float size, Color colour = kWhite);

}  // namespace fennimo
