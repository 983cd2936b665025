/*
 * These tests switch the device language and check how labels place and change their text, which
 * font they use, and whether the longest texts still fit their panels. Each switch goes through
 * speak(), which also drops the strings already loaded.
 */
#include "PLOVA/FrameworkTest.h"
#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/controls/PLOVA_KidsControlPopUp.h"
#include "PLOVA/host/Localization.h"
#include "engine/io/Device.h"

namespace fennimo {
namespace {

using Text = FrameworkTest;

void speak(const std::string& language) {
  setDeviceLanguage(language);
  // Loaded strings stay in use until they are cleared, so without this the previous language would
  // still answer.
  clearLocalizedString();
}

// Two opposite corners are enough, because both rectangles are upright.
bool encloses(const Rect& outer, const Rect& inner) {
  return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

// The offset grows with the font size: -0.1 at size 36 gives -3.6. A missing font file drops the
// record's own offset to 0. Case changes leave the accented letter alone, and in Japanese they
// change nothing.
TEST_F(Text, OffsetAndCaseFollowTheLanguageAndAMissingFontFallsBack) {
  const struct {
    const char* language;
    _csFont font;
    float offset;
    const char *upper, *lower;
  } cases[] = {{"it", kLuckiestGuy, -3.6f, "PERCHé ZOO", "perché zoo"},
               {"ja", kLuckiestGuy, 0, "Perché Zoo", "Perché Zoo"},
               {"it", {"none.ttf", -0.1f}, 0, "PERCHé ZOO", "perché zoo"}};
  for (const auto& expected : cases) {
    speak(expected.language);
    const auto label = create<PLOVA_LabelTTF>("Perché Zoo", expected.font, 36, true);
    ASSERT_TRUE(label);
    EXPECT_GT(label->getContentSize().width, 100);
    EXPECT_FLOAT_EQ(label->getVOffset(), expected.offset);
    label->toUpper();
    EXPECT_EQ(label->getString(), expected.upper);
    label->toLower();
    EXPECT_EQ(label->getString(), expected.lower);
  }
}

TEST_F(Text, AFontRecordHasAHalfForTheSpecialLanguages) {
  speak("ru");
  EXPECT_STREQ(PLOVA_LabelTTF::customFont(kLuckiestGuy), "Trebuchet MS Bold.ttf");
  EXPECT_EQ(PLOVA_LabelTTF::customVOffset(kLuckiestGuy), 0.05f);
}

TEST_F(Text, TheLongestMessageAndTheGateFitInEveryLanguage) {
  for (const char* language : {"en", "it", "fr", "de", "es", "pt", "ru", "zh", "ja", "ko"}) {
    SCOPED_TRACE(language);
    speak(language);
    // This entry holds the language's own code, which proves that its file was loaded and not the
    // English one.
    EXPECT_EQ(PLOVA_LocalizedString("codicelingua"), language);

    openPage();
    page().showMessageBox(PLOVA_LocalizedString("errorSaveImg_privacy"), 0);
    wait(1.1f);
    const Rect text = find<PLOVA_LabelTTF>()->getWorldBoundingBox(),
               ok = find<PLOVA_Button>()->getWorldBoundingBox();
    const Rect panel = find<PLOVA_Button>()->getParent()->getWorldBoundingBox();
    EXPECT_TRUE(encloses({{}, winSize()}, panel));
    EXPECT_TRUE(encloses(panel, text));
    EXPECT_TRUE(encloses(panel, ok));
    EXPECT_FALSE(text.intersects(ok));

    const auto gate = create<PLOVA_KidsControlPopUp>(false);
    const auto labels = findAll<PLOVA_LabelTTF>(*gate);
    const auto *sum = labels.at(0), *title = labels.at(1);
    // As many lines as line feeds plus one means that no line of the title had to wrap.
    EXPECT_EQ(std::ssize(title->lines()), std::ranges::count(title->getString(), '\n') + 1);
    EXPECT_FALSE(title->getBoundingBox().intersects(sum->getBoundingBox()));
  }
}

}  // namespace
}  // namespace fennimo
