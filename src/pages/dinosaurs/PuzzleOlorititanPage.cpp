/*
 * Describes the puzzle to the tangram page: the first key, the bases' corners, the picture names
 * and the mascot.
 */
#include "pages/dinosaurs/PuzzleOlorititanPage.h"

namespace fennimo {
namespace {

/// The top-left corners of the bases, for keys 30 to 39.
constexpr Vec2 kBasePoints[] = {{720, 934}, {687, 940}, {874, 937}, {539, 938}, {629, 936},
                                {518, 930}, {721, 935}, {649, 941}, {632, 937}, {805, 938}};

}  // namespace

// The corners follow the keys in order from firstKey, so key 32 has the third, {874, 937}. The
// anchor {0, 1} fits them, being a picture's top-left corner.
PuzzleOlorititanPage::PuzzleOlorititanPage()
    : MascotTangramPage({.firstKey = 30,
                         .basePoints = kBasePoints,
                         .mascot = "skin_ROMBO_Dinosaurs",
                         .skin = "olorotitan",
                         .bar = "Puzzle_olorititan_barra.png",
                         .basePrefix = "Puzzle_olorititan_base",
                         .figurePrefix = "Puzzle_olorititan_fig",
                         .anchor = {0, 1}}) {}

}  // namespace fennimo
