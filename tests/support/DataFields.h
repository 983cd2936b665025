#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/Stage.h"

namespace fennimo {

/// The names of elements under a data file's root, each with a text.
using DataFields = std::vector<std::pair<std::string, std::string>>;

/// Hides the pack's `file` behind a copy in which those elements hold those texts.
void changeDataFields(engine::Stage& stage, const std::string& file, const DataFields& fields);

/// The text of a counter data file with one key, which has a round of each counter ("3,7") under its id.
std::string counterData(int key, const std::string& background, const std::map<int, std::string>& counters);

/// The text of an association data file with one find game, all of whose objects show `picture`: an A object
/// of each `wanted` id, and a round of B objects of the ids of each of `rounds`, which wait at `place`. An
/// object's id is its category too.
std::string findData(int key, const std::string& background, const std::string& picture,
                     const std::vector<int>& wanted, const std::vector<std::vector<int>>& rounds,
                     engine::Vec2 place);

}  // namespace fennimo
