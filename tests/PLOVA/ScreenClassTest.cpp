/*
 * Checks which suffix a size gets, with two sizes that straddle the change just above 1.92.
 */
#include "PLOVA/ScreenClass.h"

#include <gtest/gtest.h>

namespace fennimo {

TEST(ScreenClass, FollowsTheLongSideOverTheShort) {
  // 720 by 1280 counts as 1280 / 720, about 1.78, so a portrait size is classed like a landscape
  // one.
  const std::pair<Size, std::string_view> cases[] = {
      {{1024, 768}, "_4_3"},  {{1431, 1000}, "_16_10"}, {{1280, 800}, "_16_10"}, {{1690, 1000}, "_16_9"},
      {{720, 1280}, "_16_9"}, {{1921, 1000}, "_18_9"},  {{1920, 1000}, "_16_9"},  // In single precision 1.92
                                                                                  // is a little less.
  };
  for (const auto& [size, suffix] : cases)
    EXPECT_EQ(screenClassSuffix(screenClass(size)), suffix) << size.width;
}

}  // namespace fennimo
