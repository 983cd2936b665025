#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fennimo {

/// The languages that have recorded voices.
inline constexpr std::array<std::string_view, 9> kAudioLanguages{"en", "fr", "it", "de", "es",
                                                                 "pt", "ru", "zh", "ja"};

/// The code of the interface's language: the device's when the game speaks it, else "en".
std::string currentLanguage();
/// The code of the voices' language, one of `kAudioLanguages`.
std::string currentAudioLanguage();
void setCurrentAudioLanguage(const std::string& code);

/// "title", "png" gives "title_it.png" on an Italian device, or "title_en.png" when there is no such file.
/// An empty extension leaves out the dot.
std::string addLocalizedSuffix(std::string_view base, std::string_view extension);
/// The same, for the voices' language.
std::string addLocalizedAudioSuffix(std::string_view base, std::string_view extension);

/// The text of `key` in the interface's language, or `key` itself when there is none.
std::string PLOVA_LocalizedString(std::string_view key);
/// Makes the next look-up read the strings file again.
void clearLocalizedString();

}  // namespace fennimo
