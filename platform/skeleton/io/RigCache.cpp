/*
 * Turns a skeleton file and its atlas into one rig and keeps the result in a process-wide map. A
 * request is first looked up by its resolved paths. On a miss the atlas is parsed, then the
 * skeleton against it, and the finished rig moves into the map. Failures are not stored, so a
 * later request tries the files again.
 */
#include "skeleton/io/RigCache.h"

#include <map>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "skeleton/io/RigFormats.h"

namespace skeleton {
namespace {

using engine::Files;

/// By the paths of the skeleton and of the atlas.
struct Rigs : std::map<std::pair<std::string, std::string>, Rig> {};

template <class T, class Parse>
std::optional<T> parseFile(const std::string& file, Parse parse) {
  // Only a ".skel" file is read as raw bytes; atlases and JSON skeletons are read as text.
  const bool isText = !file.ends_with(".skel");
  const std::optional<std::string> bytes = isText ? Files::readText(file) : Files::readAsset(file);
  if (!bytes) return std::nullopt;
  Parsed<T> parsed = parse(*bytes);
  if (!parsed.value) engine::reportBadAsset(file, parsed.problem);
  // The value is a member, so without the explicit move it would be copied.
  return std::move(parsed.value);
}

std::optional<Rig> readRig(const std::string& skeletonFile, const std::string& atlasFile) {
  // The atlas comes first because both skeleton parsers need it.
  const std::optional<Atlas> atlas = parseFile<Atlas>(atlasFile, &Atlas::parse);
  if (!atlas) return std::nullopt;
  const auto parse = skeletonFile.ends_with(".json") ? &parseJsonRig : &parseBinaryRig;
  std::optional<Rig> rig =
      parseFile<Rig>(skeletonFile, [&](std::string_view bytes) { return parse(bytes, *atlas); });
  if (!rig) return std::nullopt;

  // The pages lie beside their atlas.
  const std::string folder = atlasFile.substr(0, atlasFile.rfind('/') + 1);
  for (const Atlas::Page& page : atlas->pages) rig->pages.push_back(folder + page.file);
  return rig;
}

}  // namespace

const Rig* loadRig(const std::string& skeletonFile, const std::string& atlasFile) {
  Rigs& rigs = engine::immortal<Rigs>();
  const std::pair paths(Files::find(skeletonFile).value_or(""), Files::find(atlasFile).value_or(""));
  if (const auto known = rigs.find(paths); known != rigs.end()) return &known->second;

  std::optional<Rig> rig = readRig(skeletonFile, atlasFile);
  // Entries of a std::map keep their address when others are added, so pointers given out earlier
  // stay valid.
  return rig ? &rigs.emplace(paths, std::move(*rig)).first->second : nullptr;
}

}  // namespace skeleton
