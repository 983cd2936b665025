#pragma once

#include <string>
#include <vector>

#include "tour/Options.h"

namespace fennimo::tour {

/// What the tour found on one screen.
struct Report {
  Screen screen;
  std::string problem;
  std::vector<std::string> missing;
  int leaked = 0;
  double openMs = 0;
  double frameMs = 0;
  double frameMsP99 = 0;
  int drawCalls = 0;
  /// Whether the pack was damaged, so that files may be missing.
  bool damagedPack = false;
  /// Whether the game ended, or never opened, before a move: on a damaged pack, it must name a file.
  bool endedByItself = false;

  bool ok() const { return problem.empty() && (damagedPack || missing.empty()) && leaked == 0; }
  std::string json() const;
};

/// Starts the game and visits `screen`. Once a process.
Report visit(const Screen& screen, const Options& options);

}  // namespace fennimo::tour
