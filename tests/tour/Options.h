#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "support/Screen.h"
#include "support/Stage.h"

namespace fennimo::tour {

struct Options {
  enum class Mode { Look, Play, Monkey };

  Mode mode = Mode::Look;
  engine::Stage::Options stage;
  std::string world;       ///< Empty for all.
  std::optional<int> key;  ///< None for all.
  int seconds = 0;         ///< Simulated, a screen.
  std::string shots;       ///< The folder for screenshots; empty for none.
  /// Whether to damage a quarter of the pack's files, as the tests do, with this seed. A game on a damaged
  /// pack may end by itself, but only naming a file that it could not use.
  std::optional<std::uint32_t> damage;

  static const char* const kUsage;
  /// None when the words make no sense.
  static std::optional<Options> parse(std::span<char*> words);

  bool covers(const Screen& screen) const {
    return (world.empty() || screen.world == world) && key.value_or(screen.key) == screen.key;
  }
};

}  // namespace fennimo::tour
