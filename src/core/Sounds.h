#pragma once

#include <string>

#include "PLOVA/controls/PLOVA_FactoryAnimation.h"

namespace fennimo {

/// Loops `theme` as the background music, unless it already is: then it plays on unbroken.
void playTheme(const std::string& theme);

/// Plays a sound effect now. Its twin for action sequences is `soundEffect`.
void playSound(const std::string& file);

/// One of four notes, at random, for something that pops up.
void playSoundMainButton();

/// One of the files `stem`1.mp3 to `stem``count`.mp3, at random.
std::string oneOfSounds(std::string_view stem, int count);

}  // namespace fennimo
