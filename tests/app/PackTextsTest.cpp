// The pack's text files as some editors save them: after a UTF-8 byte-order mark.

#include <gmock/gmock.h>

#include <functional>

#include "PLOVA/host/Localization.h"
#include "core/data/DataFile.h"
#include "core/dictionary/DizionarioObj.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "rube/Scene.h"
#include "skeleton/io/RigCache.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using testing::IsEmpty;

// Each row pairs a file with a lambda, so the read happens only once the marked copy is in place.
// Some rows check content as well as success: the dictionary must still give 26 menu letters.
TEST(PackTexts, EveryReaderSkipsAByteOrderMark) {
  const struct {
    std::string file;
    std::function<bool()> reads;
  } readers[] = {
      {"Localized_en", [] { return PLOVA_LocalizedString("codicelingua") == "en"; }},
      {"dizionarioData.xml",
       [] {
         DizionarioObj::sharedInstance().loadConfiguration();
         return DizionarioObj::sharedInstance().getMenuLetters().size() == 26;
       }},
      {"associationData_Farm.xml",
       [] { return !DataFile("associationData_Farm.xml").all("data/key").empty(); }},
      {"particle_fire.plist", [] { return Plist::load("particle_fire.plist").has_value(); }},
      {"skin_ESAGONO_ABC.atlas",
       [] { return skeleton::loadRig("skin_ESAGONO_ABC.skel", "skin_ESAGONO_ABC.atlas") != nullptr; }},
      {"piog_uova_scene.json", [] { return rube::Scene::load("piog_uova_scene.json").has_value(); }},
  };
  for (const auto& [file, reads] : readers) {
    Game game;
    // The pack's own text is read first, then registered under the same name with the three marker
    // bytes in front.
    game.addFixture(file, "\xEF\xBB\xBF" + Files::read(file).value());
    EXPECT_TRUE(reads()) << file;
    // A reader can succeed and still have reported the file, so the list of bad assets must be
    // empty too.
    EXPECT_THAT(takeBadAssets(), IsEmpty()) << file;
  }
}

}  // namespace
}  // namespace fennimo
