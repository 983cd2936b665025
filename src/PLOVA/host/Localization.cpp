#include "PLOVA/host/Localization.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/host/StoreKeys.h"
#include "engine/base/Immortal.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"

namespace fennimo {
namespace {

constexpr char kFallbackLanguage[] = "en";
constexpr std::array<std::string_view, 10> kLanguages{"en", "zh", "fr", "it", "de",
                                                      "es", "ru", "ko", "ja", "pt"};

struct Strings : std::map<std::string, std::string, std::less<>> {};

std::string withLanguage(std::string_view base, std::string_view language, std::string_view extension) {
  const auto name = [&](std::string_view code) {
    return fmt::format("{}_{}{}{}", base, code, extension.empty() ? "" : ".", extension);
  };
  return name(PLOVA_Bridge::sharedBridge().existBundleFile(name(language)) ? language : kFallbackLanguage);
}

std::string_view trimStart(std::string_view text, std::string_view characters) {
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view trimEnd(std::string_view text, std::string_view characters) {
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view trim(std::string_view text, std::string_view characters) {
  return trimEnd(trimStart(text, characters), characters);
}

/// A line is `"key" = "text";`. The character before the "=" is dropped, blank or not, and a comment marker
/// anywhere hides the whole line: strings files in use depend on both.
void addLine(std::string_view line, Strings& strings) {
  for (const char* marker : {"/*", "//", "*/"}) {
    if (line.find(marker) != line.npos) return;
  }
  const std::size_t equals = line.find('=');
  if (equals == line.npos || equals == 0) return;

  const std::string_view key = trim(trim(line.substr(0, equals - 1), " \t"), "\"");
  std::string text(trimEnd(trimEnd(trimStart(trim(line.substr(equals + 1), " \t"), "\""), ";"), "\""));
  for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
  strings.emplace(key, std::move(text));
}

}  // namespace

std::string currentLanguage() {
  return std::ranges::count(kLanguages, deviceLanguage()) ? deviceLanguage() : kFallbackLanguage;
}

std::string currentAudioLanguage() {
  const std::string code = store().get(keys::kAudioLanguage, currentLanguage());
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
  if (strings.empty()) {
    const std::string file = Files::readAsset(addLocalizedSuffix("Localized", "")).value_or("");
    for (const auto line : std::views::split(file, '\n')) addLine({line.begin(), line.end()}, strings);
  }
  const auto entry = strings.find(key);
  return entry == strings.end() ? std::string(key) : entry->second;
}

void clearLocalizedString() { immortal<Strings>().clear(); }

}  // namespace fennimo
