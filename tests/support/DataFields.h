#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/Stage.h"

namespace fennimo {

/// The names of elements under a data file's root, each with a text.
using DataFields = std::vector<std::pair<std::string, std::string>>;

/// Hides the pack's `file` behind a copy in which those elements hold those texts.
void changeDataFields(engine::Stage& stage, const std::string& file, const DataFields& fields);

}  // namespace fennimo
