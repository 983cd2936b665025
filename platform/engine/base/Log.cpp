/*
 * Writes lines to stderr and keeps a set of bad assets, shared by all threads under one mutex.
 * `reportBadAsset` fills the set and `takeBadAssets` empties it, after which the same file can be
 * reported again.
 */
#include "engine/base/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct BadAssets {
  std::mutex mutex;
  std::set<std::string> files;
};

}  // namespace

void logLine(std::string_view text) { std::fputs(fmt::format("fennimo: {}\n", text).c_str(), stderr); }

void logDebug(std::string_view tag, std::string_view text) {
  if (std::getenv("FENNIMO_DEBUG")) logLine(fmt::format("[{}] {}", tag, text));
}

void reportBadAsset(std::string_view file, std::string_view problem) {
  auto& bad = immortal<BadAssets>();
  const std::lock_guard lock(bad.mutex);
  // `second` is true only for a file not yet in the set, so a repeat prints nothing, even with
  // another problem.
  if (bad.files.emplace(file).second) logLine(fmt::format("\"{}\" {}", file, problem));
}

std::vector<std::string> takeBadAssets() {
  auto& bad = immortal<BadAssets>();
  const std::lock_guard lock(bad.mutex);
  std::vector<std::string> files(bad.files.begin(), bad.files.end());
  bad.files.clear();
  return files;
}

}  // namespace engine
