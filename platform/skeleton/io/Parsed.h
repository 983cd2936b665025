#pragma once

#include <optional>
#include <string>

namespace skeleton {

/// What a file held or, failing that, what is wrong with it, worded to follow the file's name.
template <class T>
struct Parsed {
  std::optional<T> value;
  std::string problem;
};

}  // namespace skeleton
