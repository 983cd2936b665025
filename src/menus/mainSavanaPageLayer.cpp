/*
 * Passes the savanna's mascot table and picture prefix to LandscapeMenu at construction, and
 * places the scenery on the map in the addProps override.
 */
#include "menus/mainSavanaPageLayer.h"

namespace fennimo {
namespace {

constexpr MascotRow kMascots[] = {
    {1, "QUADRATO", "ippopotamo"}, {2, "CERCHIO", "struzzo"},     {3, "ESAGONO", "leone"},
    {4, "TRIANGOLO", "zebra"},     {5, "ROMBO", "upupa"},         {6, "QUADRATO", "gnu"},
    {7, "ROMBO", "facocero"},      {8, "ESAGONO", "coccodrillo"}, {9, "TRIANGOLO", "caracal"},
    {10, "QUADRATO", "ghepardo"},  {11, "ESAGONO", "elefante"},   {12, "QUADRATO", "giraffa"},
    {13, "CERCHIO", "gazzella"},   {14, "ROMBO", "iena"},         {15, "ROMBO", "babbuino"},
    {16, "ROMBO", "avvoltoio"},
};

}  // namespace

mainSavanaPageLayer::mainSavanaPageLayer() : LandscapeMenu("MainPage_Savana_", kMascots, 4) {}

// An "albero" is a tree, a "cespuglio" a bush, and "acqua" water.
void mainSavanaPageLayer::addProps(Size map) {
  // The trees take their y from the map's height and the bushes and water use 0, so a map of
  // another height moves only the trees. Likewise only cespuglio04 follows the map's width; the
  // other x values are fixed.
  addProp("albero01", {1960, map.height}, kTop, 2);
  addProp("albero02", {4900, map.height}, kTop, 4);
  addProp("albero03", {2900, map.height}, kTop, 2);
  addProp("cespuglio01", {1920, 0}, kBottom, 6);
  addProp("cespuglio02", {3300, 0}, kBottom, 6);
  addProp("cespuglio03", {4080, 0}, kBottom, 6);
  addProp("cespuglio04", {map.width, 0}, kBottomRight, 6);
  addProp("acqua", {0, 0}, kBottomLeft, 6);
}

}  // namespace fennimo
