/*
 * Plays the bucket page, where a tap fills an area of a picture, and its variant in which rubbing
 * uncovers coloured squares. The Bucket fixture opens a page, waits for it to settle and clears
 * the recorded host calls and sounds, so that each test counts only what it causes itself. Places
 * are given as pixels of the picture and turned into window points by the page. Results are read
 * from the window, the picture, the sounds and the events sent to the host. Tests with their own
 * pictures have to write the files and the data before the page opens.
 */
#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "pages/paint/PaintingTest.h"

namespace fennimo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// In the picture of the car.
constexpr Pixel kSky{500, 100}, kFrame{640, 5};

class Bucket : public testing::Test {
 protected:
  BucketPage& open(const std::string& world = "PuzzleColors", int key = 37) {
    page = &game.open<BucketPage>(world, key);
    game.wait(1.5f);
    game.host.forgetCalls();
    game.sounds.clear();
    return *page;
  }

  // Lets the tests name a place by its pixel, whatever scale and position the picture has in the
  // window.
  Vec2 point(Pixel pixel) const { return page->getPicture().worldPointOf(pixel); }
  void colourEverything() {
    // The bound of 200 moves turns a picture that never gets finished into a failed test instead
    // of an endless loop.
    for (int move = 0; move < 200 && !page->getPicture().isShowingFinal(); ++move) colourOneArea(game, *page);
    ASSERT_TRUE(page->getPicture().isShowingFinal());
  }
  void erase() {
    tapSideButton(game, *page, PaintingPage::kEraseButton);
    answer(game, "btnok.png");
  }
  /// Makes game 37 one of plain pictures, with these attributes and this palette.
  void useData(const std::string& attributes, const std::string& colors = "<color r='511' g='1' b='2'/>") {
    // The default red of 511 is beyond the range of a channel, and the page is expected to paint
    // with 255.
    game.addFixture("bucketData_PuzzleColors.xml",
                    "<data><key id='37' " + attributes + "/><palette id='0'>" + colors + "</palette></data>");
  }
  // One name serves as picture, dots and final picture, while the borders come from clear.png, so
  // a test has to save that file as well.
  static std::string allFiles(const std::string& name) {
    return fmt::format("filename='{0}' filenameDots='{0}' filenameBorders='clear.png' filenameFinal='{0}'",
                       name);
  }

  Game game;
  BucketPage* page = nullptr;
};

TEST_F(Bucket, ATapFillsWithTheLastColourAndAnOutlineTakesNone) {
  open();
  EXPECT_EQ(page->getPicture().dots().getOpacity(), 0);
  EXPECT_EQ(page->getChildByTag(PaintingPage::kMagicButton)->getOpacity(), 125);
  // The second tap on the sky finds it red already and still counts as a fill; only the frame is
  // refused.
  for (const Pixel pixel : {kSky, kSky, kFrame}) game.tap(point(pixel));
  EXPECT_THAT(game.sounds.played(), ElementsAre("color_ok.mp3", "color_ok.mp3", "wrong.mp3"));
  EXPECT_EQ(seenAt(point(kSky)), kRedPaint);

  tapSideButton(game, *page, PaintingPage::kEraseButton);
  answer(game, "btncancel.png");
  EXPECT_EQ(seenAt(point(kSky)), kRedPaint);
  erase();
  EXPECT_EQ(seenAt(point(kSky)), kWhite);
}

TEST_F(Bucket, MagicErasesAndThenRefusesWrongColours) {
  open();
  game.tap(point(kSky));
  // Were the second tap obeyed, magic would be off again and the checks for the chimes and the
  // dots would fail.
  for (int tap = 0; tap < 2; ++tap) {  // The second one comes while the strips slide.
    game.tap(*page->getChildByTag(PaintingPage::kMagicButton));
    game.wait(0.3f);
  }
  game.wait(1);
  EXPECT_EQ(game.sounds.count("chimes"), 1);
  EXPECT_EQ(page->getPicture().dots().getOpacity(), 255);
  // Red was accepted here before magic came on. Now it is the wrong colour for this area, which
  // stays white.
  game.tap(point(kSky));
  EXPECT_EQ(game.sounds.count("wrong"), 1);
  EXPECT_EQ(seenAt(point(kSky)), kWhite);

  tapSideButton(game, *page, PaintingPage::kMagicButton);
  game.tap(point(kSky));
  EXPECT_EQ(seenAt(point(kSky)), kRedPaint);
}

TEST_F(Bucket, FinishingUnguidedShowsThePictureWithoutApplauseAndSavesIt) {
  open();
  colourEverything();
  EXPECT_EQ(game.sounds.count("applausi"), 0);
  EXPECT_FALSE(game.hasReportedEnd());

  const Image saved = saveToGallery(game, *page);
  ASSERT_EQ(saved.width(), static_cast<int>(page->getPicture().paper().getBoundingBox().size.width));
  const float scale = page->getPicture().paper().getScale();
  // The saved image has the size of the paper on screen, so a pixel is scaled first: at a scale of
  // 0.5, (500, 100) is found at (250, 50).
  EXPECT_EQ(saved.at(kSky.x * scale, kSky.y * scale), page->getPicture().image().at(kSky.x, kSky.y));
  EXPECT_NE(saved.at(kSky.x * scale, kSky.y * scale), kWhite);
}

TEST_F(Bucket, AGuidedPictureCanBeFinishedAgainButItsEndIsReportedOnce) {
  open();
  tapSideButton(game, *page, PaintingPage::kMagicButton);
  colourEverything();
  erase();
  EXPECT_FALSE(page->getPicture().isShowingFinal());
  colourEverything();
  // Each completion is applauded, but the events checked below hold a single end.
  EXPECT_EQ(game.sounds.count("applausi"), 2);
  game.pressBack();
  EXPECT_THAT(game.host.events(), ElementsAre("PuzzleEnd PuzzleColors|37||0"));
}

TEST_F(Bucket, LeavingReportsThePlayTimeAndAfterHalfAMinuteAnEnd) {
  for (const int seconds : {29, 30}) {
    game.enter("Tasselo", 13);
    game.wait(seconds);
    // Clears what entering and playing reported, so that only the events of leaving are compared.
    game.host.forgetCalls();
    game.pressBack();
    // After 29 seconds this is the only event; from 30 on an end without a finished picture
    // follows it.
    std::vector expected{fmt::format("Stat|GameTime Tasselo 13|{0}|{0}", seconds)};
    if (seconds == 30) expected.push_back("PuzzleEnd Tasselo|13||0");
    EXPECT_EQ(game.host.events(), expected);
    game.wait(3);
  }
}

TEST_F(Bucket, SavingWaitsForThePermissionAndOffersTheSettingsWithoutIt) {
  open();
  // As long as the player has not answered the system's question, saving must neither take a
  // picture nor show a box of its own.
  game.host.returns("isPhotoLibraryPermissionStatusDetermined", false);
  EXPECT_EQ(saveToGallery(game, *page).width(), 0);
  EXPECT_THAT(page->childrenOfType<PLOVA_MessageBox>(), IsEmpty());

  game.host.returns("isPhotoLibraryPermissionStatusDetermined", true);
  const auto notify = [](enNotifyResponse code) {
    postNotification(kNotifyResponseMessage, PLOVA_NotifyResponse{code});
  };
  // A notification about something else comes first; together the two may lead to one screenshot
  // only.
  notify(enNotifyResponse::PackReady);
  game.wait(9);
  notify(enNotifyResponse::PhotoPermissionAnswered);
  game.wait(9);
  EXPECT_EQ(game.host.callsOf("takeScreenshot").size(), 1);

  game.host.returns("hasPhotoLibraryPermission", false);
  EXPECT_EQ(saveToGallery(game, *page).width(), 0);
  answer(game, "btnok.png");
  EXPECT_EQ(game.host.callsOf("openSettings").size(), 1);
}

TEST_F(Bucket, RubbingUncoversOnlySquaresOfTheChosenColourWithFewSounds) {
  open("Tasselo", 48);  // The cottage, whose widest row of roof has ten red squares.
  // A copy, so its size still tells the count from before the rubbing.
  const auto squares = page->getSquares();
  // Starts far to the right, so the first red square replaces it and the leftmost one remains in
  // the end.
  Vec2 eaves{9999, 0};
  for (const auto& [coloured, grey] : squares) {
    const bool red = coloured->getColor() == kRedPaint;
    EXPECT_EQ(grey->getOpacity(), red ? 0 : 128);
    if (red && coloured->getPositionX() < eaves.x) eaves = coloured->getPosition();
  }
  const float side = squares[0].coloured->getBoundingBox().size.width;
  // Runs one square below the row, where no red lies, so nothing may be uncovered.
  game.drag(eaves - Vec2{0, side}, eaves + Vec2{9 * side, -side}, 30);
  EXPECT_EQ(page->getSquares().size(), squares.size());

  // Nine sides from the middle of the first square to that of the last make ten squares.
  game.drag(eaves, eaves + Vec2{9 * side, 0}, 30);
  EXPECT_EQ(page->getSquares().size(), squares.size() - 10);
  EXPECT_EQ(seenAt(eaves + side / 3), kRedPaint);
  // Two to five sounds for ten squares: they must not sound one by one.
  EXPECT_THAT(game.sounds.count("color_ok"), testing::AllOf(testing::Gt(1), testing::Lt(6)));
}

TEST_F(Bucket, NamesAreNoFormatsAndTheFarEdgeBelongsToThePicture) {
  // The first %d in the data's name takes the key, 37; the other percent signs are plain text and
  // remain in the file's name.
  Image(64, 32, kWhite).save(game.fixtures() + "%s%n37%d.png");
  Image(64, 32).save(game.fixtures() + "clear.png");
  useData(allFiles("%s%n%d%d.png"));
  open();
  // Pixels end at (63, 31), so (64, 32) is the outermost corner. The tap is moved a thousandth
  // inwards, and the call to fill() below uses the corner itself.
  game.tap(point({64, 32}) + Vec2{-0.001f, 0.001f});
  EXPECT_EQ(page->getPicture().image().at(30, 20), Color(255, 1, 2));
  EXPECT_TRUE(page->getPicture().fill(point({64, 32}), kYellowPaint, false));
}

TEST_F(Bucket, WithUnsoundPicturesOrNoColoursTheGameEndsAndItsMenuComesBack) {
  Image(64, 32, kWhite).save(game.fixtures() + "paper.png");
  Image(32, 32, kWhite).save(game.fixtures() + "narrow.png");
  Image(64, 32).save(game.fixtures() + "clear.png");
  // In turn: a picture narrower than its borders, files that do not exist, no file names, and
  // sound pictures with no colours.
  const std::pair<std::string, const char*> cases[] = {{allFiles("narrow.png"), "<color r='200'/>"},
                                                       {allFiles("absent.png"), "<color r='200'/>"},
                                                       {"", "<color r='200'/>"},
                                                       {allFiles("paper.png"), ""}};
  for (const auto& [files, colors] : cases) {
    useData(files, colors);
    game.enter("PuzzleColors", 37);
    EXPECT_TRUE(game.hasReportedEnd()) << files << colors;
    EXPECT_TRUE(game.waitUntil([&] { return game.isShowing(GameManager::sharedInstance().getMainScene()); }))
        << files << colors;
  }
  EXPECT_THAT(takeBadAssets(), Not(Contains(""))) << "a file without a name is not looked for";

  // Colours without the picture of a swatch cannot be chosen either.
  useData(allFiles("paper.png"), "<color r='200'/>");
  // The palette is valid here, but its swatches have no picture to show.
  game.addFixture("bucket_btn_colors.png", "");
  game.enter("PuzzleColors", 37);
  EXPECT_TRUE(game.hasReportedEnd());
}

}  // namespace
}  // namespace fennimo
