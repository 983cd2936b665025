#include "core/Layout.h"

#include <gtest/gtest.h>

namespace fennimo {
namespace {

TEST(Layout, ACompanionNameTakesThePlaceOfTheExtensionEvenInAShortName) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"toy.png", "toy_ombra.png"}, {"a.jpg", "a_ombra.png"}, {"ab", "_ombra.png"}, {"", "_ombra.png"}};
  for (const auto& [file, companion] : cases) EXPECT_EQ(derivedName(file, "_ombra.png"), companion) << file;
}

TEST(Layout, ACompanionNameCanBeRefusedForANameTooShortToLoseItsExtension) {
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"fish.png", "fish_click.png"}, {".png", "_click.png"}, {"a.p", std::nullopt}, {"", std::nullopt}};
  for (const auto& [file, companion] : cases)
    EXPECT_EQ(tryDerivedName(file, "_click.png"), companion) << file;
}

}  // namespace
}  // namespace fennimo
