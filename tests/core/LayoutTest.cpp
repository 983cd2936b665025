/*
 * Checks how companion file names are derived and how a sprite behaves without a picture.
 */
#include "core/Layout.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "support/Stage.h"

namespace fennimo {
namespace {

TEST(Layout, ACompanionNameTakesThePlaceOfTheExtensionEvenInAShortName) {
  // The last four characters give way to the suffix, whatever they are. A name shorter than that,
  // such as "ab", leaves the suffix alone.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"toy.png", "toy_ombra.png"}, {"a.jpg", "a_ombra.png"}, {"ab", "_ombra.png"}, {"", "_ombra.png"}};
  for (const auto& [file, companion] : cases) EXPECT_EQ(derivedName(file, "_ombra.png"), companion) << file;
}

TEST(Layout, ACompanionNameCanBeRefusedForANameTooShortToLoseItsExtension) {
  // Four characters are just enough: ".png" loses them all and still yields a name, while "a.p"
  // yields none.
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"fish.png", "fish_click.png"}, {".png", "_click.png"}, {"a.p", std::nullopt}, {"", std::nullopt}};
  for (const auto& [file, companion] : cases)
    EXPECT_EQ(tryDerivedName(file, "_click.png"), companion) << file;
}

TEST(Layout, ASpriteOfNoNameIsEmptyAndReportsNoFileWhileAMissingPictureIsNamed) {
  const Stage stage;
  const auto parent = create<Node>();
  EXPECT_EQ(addSprite(*parent, "", {1, 2})->getContentSize(), Size());
  EXPECT_THAT(takeBadAssets(), testing::IsEmpty());
  EXPECT_EQ(addSprite(*parent, "gone.png", {1, 2})->getContentSize(), Size());
  EXPECT_THAT(takeBadAssets(), testing::ElementsAre("gone.png"));
  // Both sprites join the parent even with nothing to show, so callers always get a node.
  EXPECT_EQ(parent->getChildren().size(), 2u);
}

}  // namespace
}  // namespace fennimo
