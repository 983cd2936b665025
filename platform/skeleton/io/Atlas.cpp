/*
 * Turns the text of an atlas into pages and regions, and maps points of a picture onto its page.
 * `parse` eats the text from the front, a line at a time, and what came before decides whether a
 * name starts a page or a region. Settings then go to the one added last. Sizes are checked once
 * all lines are read, so `onPage` can divide by the page size of a parsed atlas.
 */
#include "skeleton/io/Atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace skeleton {
namespace {

using engine::Vec2;

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  // With nothing but blanks both searches give `npos`: the first is cut to the size, the second
  // wraps to 0, and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Takes from `text` all up to the next `separator`, and the separator with it.
std::string_view take(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  // The last piece has no separator after it, so the step is capped at what is left.
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return trimmed(head);
}

/// Reads two whole numbers with a comma between them.
bool readPair(std::string_view text, Vec2& pair) {
  for (float* part : {&pair.x, &pair.y}) {
    const std::string_view digits = take(text, ',');
    int number = 0;
    // `from_chars` stops at the first character it can't use, so the end is compared too: "12"
    // passes, "1.5" and "" do not.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    *part = static_cast<float>(number);
  }
  return true;
}

// A setting that has no bearing on how we draw is passed over.

bool set(Atlas::Page& page, std::string_view key, std::string_view value) {
  return key != "size" || readPair(value, page.size);
}

bool set(Atlas::Region& region, std::string_view key, std::string_view value) {
  if (key == "xy") return readPair(value, region.corner);
  if (key == "size") return readPair(value, region.size);
  if (key == "orig") return readPair(value, region.originalSize);
  if (key == "offset") return readPair(value, region.offset);
  // Other turns, such as "180", are reported as bad, since `onPage` knows only one.
  if (key == "rotate") {
    region.turned = value == "true" || value == "90";
    return region.turned || value == "false" || value == "0";
  }
  return true;
}

bool isEmpty(Vec2 size) { return size.x <= 0 || size.y <= 0; }

}  // namespace

Parsed<Atlas> Atlas::parse(std::string_view text) {
  // A page follows a blank line, and its regions follow it. Each is a name and then "key: value" lines.
  enum class Within { Gap, Page, Region } within = Within::Gap;
  Atlas atlas;
  for (int lineNumber = 1; !text.empty(); ++lineNumber) {
    std::string_view line = take(text, '\n');
    if (line.empty()) {
      within = Within::Gap;
    } else if (within == Within::Gap) {
      atlas.pages.push_back({.file = std::string(line)});
      within = Within::Page;
    } else if (line.find(':') == line.npos) {
      // Regions keep their page as an index, which stays good while `pages` grows.
      atlas.regions.push_back({.name = std::string(line), .page = static_cast<int>(atlas.pages.size()) - 1});
      within = Within::Region;
    } else {
      const std::string_view key = take(line, ':');
      const bool understood = within == Within::Page ? set(atlas.pages.back(), key, trimmed(line))
                                                     : set(atlas.regions.back(), key, trimmed(line));
      if (!understood) return {.problem = fmt::format("has a bad \"{}\" on line {}", key, lineNumber)};
    }
  }

  for (const Page& page : atlas.pages) {
    if (isEmpty(page.size)) return {.problem = fmt::format("gives no size for \"{}\"", page.file)};
  }
  for (Region& region : atlas.regions) {
    if (isEmpty(region.size)) return {.problem = fmt::format("gives no size for \"{}\"", region.name)};
    // An untrimmed picture may leave out "orig". Later code divides by the original size, so it
    // must not stay zero.
    if (isEmpty(region.originalSize)) region.originalSize = region.size;
  }
  return {std::move(atlas)};
}

Vec2 Atlas::onPage(const Region& region, Vec2 fraction) const {
  // The offset counts from the bottom, pixels from the top. With heights 24 and 20 and an offset
  // of 3, the top lost 24 - 20 - 3 = 1.
  const Vec2 trimmedAway(region.offset.x, region.originalSize.y - region.size.y - region.offset.y);
  const Vec2 pixel = fraction * region.originalSize - trimmedAway;
  // The picture's top-left lands at the bottom-left of its place. With a width of 10, pixel (6,
  // 11) is packed at (11, 4).
  const Vec2 packed = region.turned ? Vec2(pixel.y, region.size.x - pixel.x) : pixel;
  return (region.corner + packed) / pages[region.page].size;
}

}  // namespace skeleton
