/*
 * Configures StillMenu for the jungle with sixteen mascots and activity pictures, but no side
 * pieces or character pictures.
 */
#include "menus/mainJunglePageLayer.h"

namespace fennimo {
namespace {

constexpr MascotRow kMascots[] = {
    {1, "QUADRATO", "aquila"},      {2, "QUADRATO", "ornitorinco"}, {3, "ESAGONO", "elefante"},
    {4, "CERCHIO", "fenicottero"},  {5, "ESAGONO", "orso"},         {6, "CERCHIO", "bradipo"},
    {7, "CERCHIO", "kanguro"},      {8, "QUADRATO", "panda"},       {9, "CERCHIO", "tigre"},
    {10, "ESAGONO", "panda rosso"}, {11, "ROMBO", "rinnoceronte"},  {12, "TRIANGOLO", "koala"},
    {13, "ROMBO", "pantera"},       {14, "ROMBO", "pappagallo"},    {15, "TRIANGOLO", "scimmia"},
    {16, "ROMBO", "camaleonte"},
};

}  // namespace

// Designated initializers must follow the order in which the fields are declared, so a new one
// cannot simply go at the end.
mainJunglePageLayer::mainJunglePageLayer()
    : StillMenu({.mascots = kMascots,
                 .mascotScale = 0.09f,
                 .hasSidePieces = false,
                 .characterPictures = {},
                 .hasActivityPictures = true}) {}

}  // namespace fennimo
