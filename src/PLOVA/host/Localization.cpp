/*
 * Picks the languages of texts and voices and finds the files and strings that go with them. The
 * interface follows the device, while the voices' language is kept in the store and starts from
 * the interface's. Both suffix functions end in withLanguage, which asks the bundle whether the
 * file is there. The first look-up of a text fills one shared table by passing each line of the
 * strings file to addLine, and clearing that table makes the next look-up load it again.
 */
#include "PLOVA/host/Localization.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/host/StoreKeys.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"

namespace fennimo {
namespace {

constexpr char kFallbackLanguage[] = "en";
constexpr std::array<std::string_view, 10> kLanguages{"en", "zh", "fr", "it", "de",
                                                      "es", "ru", "ko", "ja", "pt"};

// std::less<> lets look-ups take a string_view without building a string first.
struct Strings : std::map<std::string, std::string, std::less<>> {};

std::string withLanguage(std::string_view base, std::string_view language, std::string_view extension) {
  const auto name = [&](std::string_view code) {
    return fmt::format("{}_{}{}{}", base, code, extension.empty() ? "" : ".", extension);
  };
  // The fallback name is given without a check, so the result may name a file that does not exist.
  return name(PLOVA_Bridge::sharedBridge().existBundleFile(name(language)) ? language : kFallbackLanguage);
}

std::string_view trimStart(std::string_view text, std::string_view characters) {
  // When every character is trimmed the search gives npos; the minimum turns that into the size,
  // because substr throws on a start past the end.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view trimEnd(std::string_view text, std::string_view characters) {
  // When nothing is left the search gives npos, and npos + 1 wraps to 0, which yields an empty
  // text.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view trim(std::string_view text, std::string_view characters) {
  return trimEnd(trimStart(text, characters), characters);
}

/// Each backslash and "n" becomes a line feed, in one pass however many there are.
std::string withLineFeeds(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool isLineFeed = text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n';
    result += isLineFeed ? '\n' : text[at];
    // The bool adds 1 after a pair, which skips its "n".
    at += isLineFeed;
  }
  return result;
}

/// A text that no label would show whole is cut here, once, where the file and the key can be named.
void cutIfTooLong(std::string& text, std::string_view key, std::string_view file) {
  // UTF-8 never has fewer bytes than characters, so a text this short needs no decoding.
  if (text.size() <= Label::kMaxCharacters) return;
  const std::u32string characters = decodeUtf8(text);
  if (characters.size() <= Label::kMaxCharacters) return;
  reportBadAsset(file, fmt::format("holds a text of {} characters under \"{}\", cut to its first {}",
                                   characters.size(), key, Label::kMaxCharacters));
  text = encodeUtf8(std::u32string_view(characters).substr(0, Label::kMaxCharacters));
}

/// A line is `"key" = "text";`. The character before the "=" is dropped, blank or not, and a comment marker
/// anywhere hides the whole line: strings files in use depend on both.
void addLine(std::string_view line, std::string_view file, Strings& strings) {
  for (const char* marker : {"/*", "//", "*/"}) {
    if (line.find(marker) != line.npos) return;
  }
  const std::size_t equals = line.find('=');
  // An "=" in first place would make equals - 1 below wrap around.
  if (equals == line.npos || equals == 0) return;

  // With `"key" = ` the dropped character is the blank; with `"key"=` it is the closing quote, and
  // trimming the opening one still gives the same key.
  const std::string_view key = trim(trim(line.substr(0, equals - 1), " \t"), "\"");
  // The first line with a given key wins.
  if (strings.contains(key)) return;
  // Peeled from the outside in: `"Hi";` becomes `Hi";`, then `Hi"`, then `Hi`. The semicolon must
  // go before the closing quote that it hides.
  std::string text =
      withLineFeeds(trimEnd(trimEnd(trimStart(trim(line.substr(equals + 1), " \t"), "\""), ";"), "\""));
  cutIfTooLong(text, key, file);
  strings.emplace(key, std::move(text));
}

}  // namespace

std::string currentLanguage() {
  return std::ranges::count(kLanguages, deviceLanguage()) ? deviceLanguage() : kFallbackLanguage;
}

std::string currentAudioLanguage() {
  const std::string code = store().get(keys::kAudioLanguage, currentLanguage());
  // A code without recorded voices, such as "ko" on a Korean device, is replaced by "en" in the
  // store too, so later calls find "en" there whatever the device's language is.
  if (std::ranges::count(kAudioLanguages, code)) return code;
  setCurrentAudioLanguage(kFallbackLanguage);
  return kFallbackLanguage;
}

void setCurrentAudioLanguage(const std::string& code) {
  store().set(keys::kAudioLanguage, code);
  store().flush();
}

std::string addLocalizedSuffix(std::string_view base, std::string_view extension) {
  return withLanguage(base, currentLanguage(), extension);
}

std::string addLocalizedAudioSuffix(std::string_view base, std::string_view extension) {
  return withLanguage(base, currentAudioLanguage(), extension);
}

std::string PLOVA_LocalizedString(std::string_view key) {
  auto& strings = immortal<Strings>();
  // Empty stands for not loaded: if the file is missing or yields no entry, the next look-up reads
  // it again.
  if (strings.empty()) {
    const std::string name = addLocalizedSuffix("Localized", "");
    const std::string file = Files::readText(name).value_or("");
    for (const auto line : std::views::split(file, '\n')) addLine({line.begin(), line.end()}, name, strings);
  }
  const auto entry = strings.find(key);
  return entry == strings.end() ? std::string(key) : entry->second;
}

void clearLocalizedString() { immortal<Strings>().clear(); }

}  // namespace fennimo
