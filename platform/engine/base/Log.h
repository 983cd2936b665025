#pragma once

#include <string>
#include <string_view>
#include <vector>

/// All of these are safe on any thread.
namespace engine {

/// Writes one line to stderr.
void logLine(std::string_view text);

/// Writes one line to stderr if the environment has FENNIMO_DEBUG.
void logDebug(std::string_view tag, std::string_view text);

/// Says that the asset `file` could not be used ("is missing", "is not a picture"); once a file.
void reportBadAsset(std::string_view file, std::string_view problem);

/// The files reported since the last call, sorted.
std::vector<std::string> takeBadAssets();

}  // namespace engine
