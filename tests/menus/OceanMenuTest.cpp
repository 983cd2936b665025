/*
 * Checks the ocean menu, whose launched games are kept in an XML file and shown as on or off
 * pictures. The fixture lays out two parts with three keys; open() picks the part, and
 * launchAndReturn() plays one round trip to a game. The tests then compare the file's text with
 * the pictures on the map. OceanMenuShapes needs none of this and looks at the layout in two
 * window shapes.
 */
#include <sys/stat.h>

#include "engine/io/Files.h"
#include "menus/MenuGame.h"
#include "menus/mainTasseloPageLayer_Fennimo.h"

namespace fennimo {
namespace {

using namespace testing;

class OceanMenu : public Test {
 protected:
  OceanMenu() {
    game.addFixture("MenuButtonsPos_Tasselo_Fennimo_iPhone_1.xml",
                    buttonFile(buttonAt(1, 1000, 700) + buttonAt(13, 1400, 700)));
    game.addFixture("MenuButtonsPos_Tasselo_Fennimo_iPhone_2.xml", buttonFile(buttonAt(5, 1000, 700)));
  }

  void open(int subMenu = 0) {
    // The part has to be chosen before the menu opens, as the page is built for it.
    game.manager.setCurrentPuzzleColorsSlotIndex(subMenu);
    game.openMenu("Tasselo");
    game.wait(3);
  }

  // A failed ASSERT leaves only this helper; the test that called it goes on.
  void launchAndReturn(int key) {
    game.tap(*game.menu().getSfondo().getChildByTag(key));
    ASSERT_TRUE(game.waitForNextPage());
    ASSERT_EQ(game.manager.getKey(), key);
    game.pressBack();
    ASSERT_TRUE(game.waitForNextPage());
  }

  static std::string path() { return Files::writableFolder() + "state_buttons_Tasrelo.xml"; }
  static std::string saved() { return Files::read(path()).value_or("no file"); }
  /// Tells apart two files of the same bytes.
  static ino_t identity() {
    // A file keeps its inode number, so one put in its place shows up even with equal contents.
    // Starting from zero gives a fixed answer when there is no file.
    struct stat status {};
    stat(path().c_str(), &status);
    return status.st_ino;
  }

  MenuGame game;
};

TEST_F(OceanMenu, KeepsTheLaunchedGamesOfAllItsPartsInOneFile) {
  open();
  // Opening the menu may list the buttons but must not mark any as played.
  EXPECT_THAT(saved(), Not(HasSubstr(R"(state="1")")));
  EXPECT_TRUE(game.shown("menumain_TZ1_off_13.png"));
  launchAndReturn(13);
  EXPECT_TRUE(game.shown("menumain_TZ1_on_13.png"));
  EXPECT_TRUE(game.shown("menumain_TZ1_off_1.png"));

  open(1);
  launchAndReturn(5);
  // The second part adds its button to those of the first, in the order met and not sorted by id.
  // Key 1 was never launched and keeps state 0.
  EXPECT_EQ(saved(),
            "<?xml version=\"1.0\"?>\n<buttons>\n"
            "\t<button id=\"1\" state=\"0\" />\n"
            "\t<button id=\"13\" state=\"1\" />\n"
            "\t<button id=\"5\" state=\"1\" />\n"
            "</buttons>\n");

  const ino_t before = identity();
  launchAndReturn(5);
  EXPECT_EQ(identity(), before) << "a second launch has nothing to write";
  // These games are noted in the file alone, not in the list of found keys.
  EXPECT_THAT(game.manager.getListFounded(), IsEmpty());
}

TEST_F(OceanMenu, ShowsWhatAnEarlierRunHasPlayed) {
  // Written before open(), since the menu reads it while opening. Only a state of 1 counts as
  // played, so "yes" leaves key 13 off.
  Files::write(path(), R"(<buttons><button id="1" state="1"/><button id="13" state="yes"/></buttons>)");
  open();
  EXPECT_TRUE(game.shown("menumain_TZ1_on_1.png"));
  EXPECT_TRUE(game.shown("menumain_TZ1_off_13.png"));
}

TEST_F(OceanMenu, LeavesAFileThatItCannotUnderstand) {
  // Among these are a file cut off in the middle and one with a foreign root. The cut one has a
  // whole entry for key 1, yet nothing of it is used: the button stays off, and even a launch does
  // not overwrite the file.
  for (const char* damaged : {R"(<buttons><button id="1" state="1"/><butt)", "", "<other/>"}) {
    Files::write(path(), damaged);
    open();
    launchAndReturn(1);
    EXPECT_TRUE(game.shown("menumain_TZ1_off_1.png"));
    EXPECT_EQ(saved(), damaged);
  }
}

TEST_F(OceanMenu, ADragOverAButtonNotesNoGame) {
  open();
  const std::string before = saved();
  // The finger goes down on the button itself, so only the 60 pixels of travel keep this from
  // being a launch.
  game.pull(visibleMiddle(*game.shown("menumain_TZ1_off_1.png")), -60);
  EXPECT_TRUE(game.staysOnPage());
  EXPECT_EQ(saved(), before);
}

TEST_F(OceanMenu, AnUnknownPartIsTheFirstAndAnUnknownKeyHasNoButton) {
  // The unknown key comes first, so that key 1 shows that the menu passes over it and reads on.
  game.addFixture("MenuButtonsPos_Tasselo_Fennimo_iPhone_1.xml",
                  buttonFile(buttonAt(73, 1400, 700) + buttonAt(1, 1000, 700)));
  // One index below the parts and one above them.
  for (const int part : {-1, 3}) {
    open(part);
    EXPECT_TRUE(game.shown("Homepage_TZ1_bg01.jpg") && game.shown("menumain_TZ1_off_1.png"));
    EXPECT_FALSE(game.menu().getSfondo().getChildByTag(73));
  }
}

class OceanMenuShapes : public TestWithParam<std::pair<Size, float>> {};

TEST_P(OceanMenuShapes, TheMapIsTwoScreensWideAndItsMascotStandsInView) {
  const auto [screen, mascotScale] = GetParam();
  MenuGame game(screen);
  const Node& map = game.openMenu("Tasselo").getSfondo();
  game.wait(4);
  EXPECT_FLOAT_EQ(map.getBoundingBox().size.width, 2 * screen.width);
  EXPECT_NEAR(map.getBoundingBox().middle().y, screen.height / 2, 0.01f);

  const Node& mascot = *map.getChildByTag(mainTasseloPageLayer_Fennimo::kMascotTag);
  EXPECT_EQ(mascot.getScale(), mascotScale);
  // Only the origin, one corner of the box, has to be on the screen; the rest of the mascot may
  // reach beyond it.
  EXPECT_TRUE(Rect({0, 0}, screen).contains(touchBox(mascot).origin));
  // The mascot is no button: a tap on it opens no game.
  game.tap(touchBox(mascot).middle());
  EXPECT_TRUE(game.staysOnPage());
}

INSTANTIATE_TEST_SUITE_P(, OceanMenuShapes,
                         Values(std::pair(Size{1024, 768}, 0.34f), std::pair(Size{1560, 720}, 0.24f)),
                         [](const auto& info) { return info.index ? "Phone" : "Tablet"; });

}  // namespace
}  // namespace fennimo
