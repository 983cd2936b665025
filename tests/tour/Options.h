#pragma once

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

  static const char* const kUsage;
  /// None when the words make no sense.
  static std::optional<Options> parse(std::span<char*> words);

  bool covers(const Screen& screen) const {
    return (world.empty() || screen.world == world) && key.value_or(screen.key) == screen.key;
  }
};

}  // namespace fennimo::tour
