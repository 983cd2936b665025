/*
 * Gives LandscapeMenu the table of dinosaur mascots and, through addProps, the trees, foreground
 * and water of their landscape.
 */
#include "menus/mainDinosaursPageLayer.h"

namespace fennimo {
namespace {

// The keys run from 1 to 14 and then jump to 20 and 30, so a row's place in the table does not
// give its key.
constexpr MascotRow kMascots[] = {
    {1, "QUADRATO", "t-rex"},
    {2, "ROMBO", "allodesmus"},
    {3, "ESAGONO", "triceratopo"},
    {4, "QUADRATO", "smilodonte"},
    {5, "TRIANGOLO", "dracorex"},
    {6, "ESAGONO", "difolosauro"},
    {7, "CERCHIO", "pachycephalosauro"},
    {8, "ROMBO", "oviraptor"},
    {9, "ESAGONO", "stegosauro"},
    {10, "ROMBO", "pterodattilo"},
    {11, "CERCHIO", "velociraptor"},
    {12, "TRIANGOLO", "parasauro"},
    {13, "ESAGONO", "mammut"},
    {14, "QUADRATO", "anchilosauro"},
    {20, "CERCHIO", "cucciolo dinosauro"},
    {30, "ROMBO", "olorotitan"},
};

}  // namespace

mainDinosaursPageLayer::mainDinosaursPageLayer() : LandscapeMenu("MainPage_dinosauri_", kMascots, 5) {}

// An "albero" is a tree, a "quinta" a piece of foreground, and "acqua" water.
void mainDinosaursPageLayer::addProps(Size map) {
  // Heights are taken from the map, so the trees hang from its top edge whatever its size, and the
  // water keeps to its right edge. The x of the other props is fixed in map units. On a map 1000
  // high, the second water piece starts at 220.
  addProp("albero01", {4100, map.height}, kTop, 2);
  addProp("albero02", {1830, map.height}, kTop, 4);
  addProp("albero03", {2662, map.height}, kTop, 2);
  addProp("quinta01", {1320, 0}, kBottom, 6);
  addProp("quinta02", {2710, 0}, kBottom, 6);
  addProp("quinta01", {3720, 0}, kBottom, 6);
  addProp("quinta02", {5250, 0}, kBottomRight, 6);
  addProp("acqua01", {map.width, 0}, kBottomRight, 5);
  addProp("acqua02", {map.width, 0.22f * map.height}, kBottomRight, 5);
}

}  // namespace fennimo
