/*
 * Hands StillMenu the restaurant's mascots and character pictures as plain data and adds no
 * behaviour of its own.
 */
#include "menus/mainRestaurantPageLayer.h"

namespace fennimo {
namespace {

// The array has static storage, so a view of it stays valid for as long as the menu lives. The
// shape name changes after each fourth row.
constexpr MascotRow kMascots[] = {
    {1, "CERCHIO", "tartaruga"},        {2, "CERCHIO", "coniglio bianco"},
    {3, "CERCHIO", "lontra"},           {4, "CERCHIO", "mucca"},
    {5, "QUADRATO", "cane variant"},    {6, "QUADRATO", "pecora nera"},
    {7, "QUADRATO", "cavallo variant"}, {8, "QUADRATO", "maiale variant"},
    {9, "TRIANGOLO", "gatto nero"},     {10, "TRIANGOLO", "topo"},
    {11, "TRIANGOLO", "asino"},         {12, "TRIANGOLO", "riccio"},
    {13, "ESAGONO", "scoiattolo"},      {14, "ESAGONO", "volpe"},
    {15, "ESAGONO", "procione"},        {16, "ESAGONO", "castoro"},
};

}  // namespace

// The pictures form two columns, at x 500 and x 990, with the same four files at the same heights.
// main_img_cam.png, for example, stands at y 740 and uses characterGroup(2) in both, so a change
// to one row belongs in two entries.
mainRestaurantPageLayer::mainRestaurantPageLayer()
    : StillMenu({.mascots = kMascots,
                 .mascotScale = 0.12f,
                 .hasSidePieces = true,
                 .characterPictures =
                     {
                         {4, "main_img_cli.png", {500, 1000}, characterGroup(1)},
                         {4, "main_img_cam.png", {500, 740}, characterGroup(2)},
                         {4, "main_img_lav.png", {500, 450}, characterGroup(3)},
                         {4, "main_img_cuo.png", {500, 210}, characterGroup(4)},
                         {5, "main_img_cli.png", {990, 1000}, characterGroup(1)},
                         {5, "main_img_cam.png", {990, 740}, characterGroup(2)},
                         {5, "main_img_lav.png", {990, 450}, characterGroup(3)},
                         {5, "main_img_cuo.png", {990, 210}, characterGroup(4)},
                     },
                 .hasActivityPictures = false}) {}

}  // namespace fennimo
