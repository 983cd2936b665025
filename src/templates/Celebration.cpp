/*
 * Numbers a balloon set's picture names from 01 up; a count below 1 gives none.
 */
#include "templates/Celebration.h"

namespace fennimo {

std::vector<std::string> balloonSet(std::string_view word, int count) {
  std::vector<std::string> pictures;
  for (int i = 1; i <= count; ++i) pictures.push_back(fmt::format("happy_end_{}{:02}.png", word, i));
  return pictures;
}

}  // namespace fennimo
