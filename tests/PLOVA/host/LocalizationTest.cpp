/*
 * Small string files are written as fixtures, and the tests check how they are parsed, when they
 * are loaded and which language they come from. Looking up a text loads the file of the device
 * language, or the English one if that is missing, and keeps it until clearLocalizedString() is
 * called. File names with a language suffix follow rules of their own, which differ between
 * pictures and voices.
 */
#include "PLOVA/host/Localization.h"

#include <gmock/gmock.h>

#include "PLOVA/host/StoreKeys.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "support/Stage.h"

namespace fennimo {
namespace {

/// A stage that has only its fixtures.
struct Localization : testing::Test {
  // Leaving out every other folder keeps any string file outside the fixtures from being found.
  Localization() { Files::setSearchPaths({stage.fixtures()}); }
  Stage stage;
};

TEST_F(Localization, ReadsStringsFilesQuirksAndAll) {
  stage.addFixture("Localized_en",
                   "=\"no key\";\n"
                   "\t\"title\" = \t\"Hello\\nWorld\"; \n"
                   "\"title\" = \"second\";\n"
                   "\"site\" = \"https://example.org\";\n"
                   "/* \"note\" = \"hidden\";\n"
                   "key=value\n"
                   "\"sum\" = \"1 + 1 = 2\";;\n"
                   "\"blank\" = \"\";\n"
                   "\"dos\" = \"text\";\r\n"
                   "no sign\n"
                   "\"last\" = \"no line feed\"");
  const std::pair<const char*, const char*> cases[] = {{"title", "Hello\nWorld"},
                                                       {"site", "site"},
                                                       {"note", "note"},
                                                       {"ke", "value"},
                                                       {"sum", "1 + 1 = 2"},
                                                       {"blank", ""},
                                                       {"dos", "text\";\r"},
                                                       {"last", "no line feed"},
                                                       {"", ""},
                                                       {"=\"no key\";", "=\"no key\";"}};
  // A key that is not found comes back unchanged, so "site" and "note" show that their lines were
  // skipped.
  for (const auto& [key, text] : cases) EXPECT_EQ(PLOVA_LocalizedString(key), text) << key;
}

TEST_F(Localization, ATextLongerThanAnyLabelShowsIsCutWhereTheFileIsNamed) {
  std::string text = "Mus\\nica ";
  while (text.size() < 100000) text += "è";
  stage.addFixture("Localized_en", fmt::format("\"long\" = \"{}\";\n\"short\" = \"Yes\";", text));
  // Discards what was noted before, so that the last check sees this file alone.
  takeBadAssets();
  const std::u32string shown = decodeUtf8(PLOVA_LocalizedString("long"));
  // The limit counts characters, not bytes: the è takes two bytes in UTF-8, so the text must be
  // decoded before measuring.
  EXPECT_EQ(shown.size(), Label::kMaxCharacters);
  EXPECT_EQ(shown.substr(0, 8), U"Mus\nica ");
  EXPECT_EQ(PLOVA_LocalizedString("short"), "Yes");
  EXPECT_THAT(takeBadAssets(), testing::ElementsAre("Localized_en"));
}

TEST_F(Localization, LoadsOnceButKeepsLookingForAMissingFile) {
  setDeviceLanguage("it");
  // With neither file there the key itself is returned, and this failure is not remembered: the
  // English file is found on the next call.
  EXPECT_EQ(PLOVA_LocalizedString("yes"), "yes");
  stage.addFixture("Localized_en", R"("yes" = "Yes";)");
  EXPECT_EQ(PLOVA_LocalizedString("yes"), "Yes");
  stage.addFixture("Localized_it", R"("yes" = "Sì";)");
  // The English strings are already loaded, so the new Italian file goes unnoticed until they are
  // cleared.
  EXPECT_EQ(PLOVA_LocalizedString("yes"), "Yes");
  clearLocalizedString();
  EXPECT_EQ(PLOVA_LocalizedString("yes"), "Sì");
}

TEST_F(Localization, NamesFallBackOnEnglish) {
  for (const char* file :
       {"title_it.png", "title_nl.png", "title_ko.png", "cat_ko.mp3", "cat_it.mp3", "cat_fr.mp3"}) {
    stage.addFixture(file, "x");
  }
  setDeviceLanguage("it");
  EXPECT_EQ(addLocalizedSuffix("title", "png"), "title_it.png");
  // The English name is returned even though no such file exists.
  EXPECT_EQ(addLocalizedSuffix("other", "png"), "other_en.png");
  EXPECT_EQ(addLocalizedAudioSuffix("cat", "mp3"), "cat_it.mp3");
  setDeviceLanguage("nl");
  // A file for nl is there but is not used, so having the file is not enough for a language to be
  // chosen.
  EXPECT_EQ(addLocalizedSuffix("title", "png"), "title_en.png");

  setDeviceLanguage("ko");
  EXPECT_EQ(addLocalizedSuffix("title", "png"), "title_ko.png");
  EXPECT_EQ(addLocalizedAudioSuffix("cat", "mp3"), "cat_en.mp3") << "there are no Korean voices";
  // The space at the end belongs to the stored key.
  EXPECT_EQ(store().get(StoreKey<std::string>{"AUDIO_LANGUAGE "}), "en");
  // The chosen voice language goes before the device language, which is still Korean here.
  setCurrentAudioLanguage("fr");
  EXPECT_EQ(addLocalizedAudioSuffix("cat", "mp3"), "cat_fr.mp3");
}

}  // namespace
}  // namespace fennimo
