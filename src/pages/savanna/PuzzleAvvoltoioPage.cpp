/*
 * Sets up the shared tangram page with its keys, base points, mascot and picture names, and leaves
 * the play itself to MascotTangramPage.
 */
#include "pages/savanna/PuzzleAvvoltoioPage.h"

namespace fennimo {
namespace {

/// The middles of the bases, for keys 16 to 22.
constexpr Vec2 kBasePoints[] = {{970, 567}, {927, 548}, {976, 547}, {950, 542},
                                {936, 557}, {927, 557}, {888, 582}};

}  // namespace

// The points follow the keys in order from firstKey, so key 16 takes the first point, {970, 567}.
PuzzleAvvoltoioPage::PuzzleAvvoltoioPage()
    : MascotTangramPage({.firstKey = 16,
                         .basePoints = kBasePoints,
                         .mascot = "skin_ROMBO_Savana",
                         .skin = "avvoltoio",
                         .bar = "puzzle_avvoltoio_barra.png",
                         .basePrefix = "puzzle_avvoltoio_puz_base_",
                         .figurePrefix = "puzzle_avvoltoio_puz_fig_",
                         .anchor = {0.5f, 0.5f}}) {}

}  // namespace fennimo
