/*
 * Builds the voice file name and the label for a number, and reads a single digit back out of a
 * picture's file name.
 */
#include "pages/common/Numerals.h"

#include "PLOVA/host/Localization.h"

namespace fennimo {

std::string numberVoice(int number, NumberVoice form) {
  // Indexed by the value of `form`, so the order must match NumberVoice: 7 with Sung gives
  // "NUM_7_MUS".
  constexpr const char* kEndings[] = {"", "_EUF", "_MUS"};
  return addLocalizedAudioSuffix(fmt::format("NUM_{}{}", number, kEndings[static_cast<int>(form)]), "mp3");
}

std::optional<int> digitBeforeExtension(std::string_view file, FinalZero zero) {
  constexpr std::size_t kExtension = 4;  // ".png"
  // A shorter name would make the unsigned subtraction below wrap round.
  if (file.size() <= kExtension) return std::nullopt;
  const char digit = file[file.size() - kExtension - 1];
  if (digit < '0' || digit > '9') return std::nullopt;
  if (digit == '0' && zero == FinalZero::Ten) return 10;
  return digit - '0';
}

PLOVA_LabelTTF* addNumberLabel(Node& parent, int number, Vec2 position, float size, Color colour) {
  const auto label = create<PLOVA_LabelTTF>(std::to_string(number), kSplatch, size, true);
  label->setColor(colour);
  label->setPosition(position);
  return parent.addChild(label);
}

}  // namespace fennimo
