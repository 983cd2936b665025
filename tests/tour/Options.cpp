/*
 * Turns the words of the command line into Options: a mode, then pairs of a name and a value.
 * parse checks the mode, sets the defaults and hands each pair to apply, which reads the value
 * into its field. One word that makes no sense empties the whole result, so half-read values do
 * not get out.
 */
#include "tour/Options.h"

#include <charconv>

namespace fennimo::tour {
namespace {

template <class Number>
bool read(std::string_view text, Number& number) {
  // The number must take up the whole text: 12 is read, but 12x, an empty text and a number out of
  // range are refused.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc{} && end == text.end();
}

bool readSize(std::string_view text, engine::Size& size) {
  const auto cross = text.find('x');
  return cross != text.npos && read(text.substr(0, cross), size.width) &&
         read(text.substr(cross + 1), size.height) && size.width >= 1 && size.height >= 1;
}

bool apply(Options& options, std::string_view name, std::string_view value) {
  if (name == "--size") return readSize(value, options.stage.size);
  if (name == "--seed") return read(value, options.stage.seed);
  if (name == "--seconds") return read(value, options.seconds) && options.seconds > 0;
  if (name == "--damage") return read(value, options.damage.emplace());
  if (name == "--only") {
    // Farm:10 sets world and key, Farm sets the world alone, and a colon with nothing after it is
    // refused.
    const auto colon = value.find(':');
    options.world = value.substr(0, colon);
    return colon == value.npos || read(value.substr(colon + 1), options.key.emplace());
  }
  std::string* text = name == "--lang"     ? &options.stage.language
                      : name == "--assets" ? &options.stage.assets
                      : name == "--shots"  ? &options.shots
                                           : nullptr;
  if (text) *text = value;
  return text != nullptr;
}

}  // namespace

const char* const Options::kUsage =
    "usage: tour look|play|monkey [--only WORLD[:KEY]] [--size WxH] [--lang CODE] [--seed N] [--seconds N] "
    "[--assets DIR] [--shots DIR] [--damage SEED]";

std::optional<Options> Options::parse(std::span<char*> words) {
  // A mode and its pairs make an odd count. This also turns away an empty list and ensures that
  // words[i + 1] exists below.
  if (words.size() % 2 == 0) return std::nullopt;
  const std::string_view mode = words[0];
  if (mode != "look" && mode != "play" && mode != "monkey") return std::nullopt;

  Options options;
  options.mode = mode == "look" ? Mode::Look : mode == "play" ? Mode::Play : Mode::Monkey;
  // Set before the pairs are read, so that --seconds can replace it.
  options.seconds = options.mode == Mode::Monkey ? 60 : 3;
  for (std::size_t i = 1; i < words.size(); i += 2) {
    if (!apply(options, words[i], words[i + 1])) return std::nullopt;
  }
  return options;
}

}  // namespace fennimo::tour
