/*
 * Configures StillMenu for the farm: a table of sixteen mascots, side pieces, activity pictures
 * and two arrangements of the four character pictures.
 */
#include "menus/mainFarmPageLayer.h"

namespace fennimo {
namespace {

// The keys from 1 to 16 occur once each.
constexpr MascotRow kMascots[] = {
    {1, "CERCHIO", "border collie"},
    {2, "QUADRATO", "pecora fattoria"},
    {3, "CERCHIO", "mucca variant fattoria"},
    {4, "TRIANGOLO", "tacchino"},
    {5, "ROMBO", "bulldog"},
    {6, "ROMBO", "capra"},
    {7, "TRIANGOLO", "bufala"},
    {8, "CERCHIO", "gallina bianca"},
    {9, "QUADRATO", "cane fattoria"},
    {10, "CERCHIO", "renna"},
    {11, "ROMBO", "toro"},
    {12, "ROMBO", "gallo"},
    {13, "TRIANGOLO", "pastore belga"},
    {14, "TRIANGOLO", "lama"},
    {15, "QUADRATO", "scozzese"},
    {16, "QUADRATO", "anatra"},
};

}  // namespace

// The same four pictures are listed under 4 and under 5, in another column and order: the dogs are
// at (500, 210) in the first and at (990, 1000) in the second. A picture keeps its characterGroup
// in both, so a change to one entry needs the same change in its twin.
mainFarmPageLayer::mainFarmPageLayer()
    : StillMenu({.mascots = kMascots,
                 .mascotScale = 0.12f,
                 .hasSidePieces = true,
                 .characterPictures =
                     {
                         {4, "main_img_cani.png", {500, 210}, characterGroup(1)},
                         {4, "main_img_capre.png", {500, 450}, characterGroup(2)},
                         {4, "main_img_mucche.png", {500, 1000}, characterGroup(3)},
                         {4, "main_img_polli.png", {500, 740}, characterGroup(4)},
                         {5, "main_img_cani.png", {990, 1000}, characterGroup(1)},
                         {5, "main_img_capre.png", {990, 740}, characterGroup(2)},
                         {5, "main_img_mucche.png", {990, 450}, characterGroup(3)},
                         {5, "main_img_polli.png", {990, 210}, characterGroup(4)},
                     },
                 .hasActivityPictures = true}) {}

}  // namespace fennimo
