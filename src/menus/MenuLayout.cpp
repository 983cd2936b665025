/*
 * Each reader turns one `key` element into a button, and `DataFile` applies it to the elements
 * under `kButtonPath`. Hub and game buttons share a type but fill different fields of it, so only
 * `key` can be relied on in both.
 */
#include "menus/MenuLayout.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/data/DataFile.h"

namespace fennimo {
namespace {

constexpr char kButtonPath[] = "menuButtonsPos/key";

PLOVA_MenuButtonPosObj readHubButton(pugi::xml_node element) {
  PLOVA_MenuButtonPosObj button;
  button.key = intOf(element, "id");
  button.appName = childText(element, "appName");
  button.image = childText(element, "image");
  button.imgTitle = childText(element, "imgTitle");
  button.imgIcon = childText(element, "imgIcon");
  button.isToDownloadOnDemand = element.child("downloadOnDemand").text().as_bool();
  return button;
}

PLOVA_MenuButtonPosObj readGameButton(pugi::xml_node element) {
  PLOVA_MenuButtonPosObj button;
  button.key = intOf(element, "id");
  button.position = {childInt(element, "xValue"), childInt(element, "yValue")};
  button.scalatura = childFloat(element, "scale");
  // The element's name becomes the parameter's name and its text the value; if a name occurs
  // twice, the later value stays.
  for (pugi::xml_node parameter : element.child("customParameters").children()) {
    button.parameters[parameter.name()] = parameter.text().get();
  }
  return button;
}

}  // namespace

MenuButtons loadHubButtons() { return DataFile("MenuButtonsPos.xml").readAll(kButtonPath, readHubButton); }

MenuButtons loadButtonPositions(const std::string& layout) {
  // The world comes from the `GameManager`, so its game name has to be set before a layout is
  // loaded.
  const std::string& world = GameManager::sharedInstance().getGameName();
  return DataFile(fmt::format("MenuButtonsPos_{}_{}.xml", world, layout))
      .readAll(kButtonPath, readGameButton);
}

}  // namespace fennimo
