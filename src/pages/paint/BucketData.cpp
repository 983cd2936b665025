/*
 * Reads the current game's entry from the world's data file and turns it into picture names, a
 * mode, a rotation and the palette that the entry refers to by id.
 */
#include "pages/paint/BucketData.h"

#include "core/GameManager.h"
#include "core/data/DataFile.h"

namespace fennimo {

BucketData BucketData::load() {
  const int key = GameManager::sharedInstance().getKey();
  const DataFile file = DataFile::ofWorld("bucketData");
  const pugi::xml_node game = file.game(key);
  const auto fileName = [&](const char* attribute) {
    std::string name = textOf(game, attribute);
    // The first "%d" becomes the game's key: with key 12, "pic_%d.png" gives "pic_12.png". Names
    // without it stay as they are.
    if (const auto at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(key));
    return name;
  };
  return {static_cast<Modality>(intOf(game, "modality")),
          {fileName("filename"), fileName("filenameDots"), fileName("filenameBorders"),
           fileName("filenameFinal")},
          floatOf(game, "pixelRotation"),
          readPalette(file, fmt::format("data/palette[@id='{}']", intOf(game, "palette")))};
}

}  // namespace fennimo
