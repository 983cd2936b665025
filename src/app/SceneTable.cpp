/*
 * Ties each scene type to the page class that shows it, as rows with a factory in each.
 * GameApplication hands the table to GameManager::setPages() in its constructor, and
 * GameManager::getScene() later looks a row up by type and calls its factory. No page is created
 * while the table is built, so a page costs nothing here until it is opened. Several types may
 * share one class: BucketPage and AssociationPuzzleStickerPage each serve three. The long list of
 * headers is needed because every row names a class that must be complete at this point.
 */
#include "app/SceneTable.h"

#include <vector>

#include "PLOVA/layers/PLOVA_PageLayer.h"
#include "menus/mainABCPageLayer.h"
#include "menus/mainDinosaursPageLayer.h"
#include "menus/mainFarmPageLayer.h"
#include "menus/mainJunglePageLayer.h"
#include "menus/mainNumbersPageLayer.h"
#include "menus/mainPageLayer.h"
#include "menus/mainPuzzleColorsPageLayer.h"
#include "menus/mainRestaurantPageLayer.h"
#include "menus/mainSavanaPageLayer.h"
#include "menus/mainTasseloPageLayer_Fennimo.h"
#include "pages/abc/Iniziale1Page.h"
#include "pages/abc/Iniziale2Page.h"
#include "pages/abc/Iniziale3Page.h"
#include "pages/abc/Iniziale4Page.h"
#include "pages/abc/Iniziale5Page.h"
#include "pages/abc/Iniziale6Page.h"
#include "pages/abc/Parole1Page.h"
#include "pages/abc/Parole2Page.h"
#include "pages/abc/Parole3Page.h"
#include "pages/abc/Parole4Page.h"
#include "pages/abc/Scrivi1Page.h"
#include "pages/abc/Scrivi2Page.h"
#include "pages/abc/Scrivi3Page.h"
#include "pages/abc/Scrivi4Page.h"
#include "pages/abc/Scrivi5Page.h"
#include "pages/abc/Special1Page.h"
#include "pages/abc/Special2Page.h"
#include "pages/abc/Special3Page.h"
#include "pages/abc/Special4Page.h"
#include "pages/abc/Special5Page.h"
#include "pages/dinosaurs/GamesOviraptorPage.h"
#include "pages/dinosaurs/LineeDilofosauroPage.h"
#include "pages/dinosaurs/LineeDracorexPage.h"
#include "pages/dinosaurs/LineeSimilodontePage.h"
#include "pages/dinosaurs/LineeTriceratopoPage.h"
#include "pages/dinosaurs/MemoriaAnchilosauroPage.h"
#include "pages/dinosaurs/MemoriaMammutPage.h"
#include "pages/dinosaurs/TrovaAllodesmusPage.h"
#include "pages/dinosaurs/TrovaTrexPage.h"
#include "pages/farm/AssociationCaneColorePage.h"
#include "pages/farm/AssociationCaneLogicaPage.h"
#include "pages/farm/AssociationCapraColorePage.h"
#include "pages/farm/AssociationMuccaColorePage.h"
#include "pages/farm/AssociationMuccaFormaPage.h"
#include "pages/farm/AssociationMuccaLogicaPage.h"
#include "pages/farm/AssociationPolliColorePage.h"
#include "pages/farm/AssociationPolliFormaPage.h"
#include "pages/farm/LabirintoCaneFormaPage.h"
#include "pages/farm/LabirintoCapraFormaPage.h"
#include "pages/farm/PioggiaUovaPage.h"
#include "pages/farm/RunnerFarmPage.h"
#include "pages/jungle/AssociationLogicaDormiPage.h"
#include "pages/jungle/AssociationTigreLogicaPage.h"
#include "pages/jungle/FindLogicaEsploraPage.h"
#include "pages/jungle/LabirintoFormaJunglePage.h"
#include "pages/jungle/LineeCacciaPage.h"
#include "pages/jungle/LineeDormiPage.h"
#include "pages/jungle/LineeEsploratorePage.h"
#include "pages/jungle/LineeScappaPage.h"
#include "pages/jungle/OrdinamentoCacciaPage.h"
#include "pages/jungle/OrdinamentoDormiPage.h"
#include "pages/jungle/OrdinamentoScappaPage.h"
#include "pages/jungle/RunnerJunglePage.h"
#include "pages/numbers/AssociationBarbagianniPage.h"
#include "pages/numbers/AssociationPiccionePage.h"
#include "pages/numbers/AssociationPuzzolaPage.h"
#include "pages/numbers/AssociationRattoPage.h"
#include "pages/numbers/ContaFocaPage.h"
#include "pages/numbers/ContaGabbianoPage.h"
#include "pages/numbers/ContaGufoPage.h"
#include "pages/numbers/ContaOrsoPage.h"
#include "pages/numbers/GamesCivettaPage.h"
#include "pages/numbers/GamesCorvoPage.h"
#include "pages/numbers/GamesLucertolaPage.h"
#include "pages/numbers/GamesPipistrelloPage.h"
#include "pages/numbers/ScriviCoccoPage.h"
#include "pages/numbers/ScriviCricetoPage.h"
#include "pages/numbers/ScriviPinguinoPage.h"
#include "pages/numbers/ScriviRandagioPage.h"
#include "pages/paint/BucketPage.h"
#include "pages/paint/Colors_Pennello.h"
#include "pages/paint/PaintPageLayer.h"
#include "pages/puzzles/PuzzlePageLayer.h"
#include "pages/puzzles/Puzzle_Classic.h"
#include "pages/puzzles/Puzzle_Tangram.h"
#include "pages/restaurant/AssociationClientiPage.h"
#include "pages/restaurant/AssociationCuocoPage.h"
#include "pages/restaurant/AssociationFormePage.h"
#include "pages/restaurant/AssociationFornoPage.h"
#include "pages/restaurant/AssociationFrigoPage.h"
#include "pages/restaurant/AssociationLavandinoPage.h"
#include "pages/restaurant/AssociationLogicaCuocoPage.h"
#include "pages/restaurant/AssociationTavoliPage.h"
#include "pages/restaurant/LabirintoColoreRestaurantPage.h"
#include "pages/restaurant/LabirintoFormaRestaurantPage.h"
#include "pages/restaurant/PioggiaPiattiPage.h"
#include "pages/restaurant/RunnerRestaurantPage.h"
#include "pages/savanna/LineeCaracalPage.h"
#include "pages/savanna/LineeCoccoPage.h"
#include "pages/savanna/LineeGhepardoPage.h"
#include "pages/savanna/LogicaFacoceroPage.h"
#include "pages/savanna/LogicaGiraffaPage.h"
#include "pages/savanna/LogicaIenaPage.h"
#include "pages/savanna/MusicaAntilopePage.h"
#include "pages/savanna/MusicaBabbuinoPage.h"
#include "pages/savanna/RunnerSavanaPage.h"
#include "templates/AssociationPuzzleStickerPage.h"

namespace fennimo {

// Makes one row from a constant of `scenes` and a class. PAGE(kHub, mainPageLayer) gives
// scenes::kHub, the text "mainPageLayer", the address of that class's type_info and a lambda that
// creates the page. The text comes from the class name itself, so renaming a class changes it as
// well. The address stays valid because type_info objects live until the program ends. The lambda
// captures nothing, so each call makes a new page and a row holds no page of its own. Its declared
// return type makes the compiler refuse a class whose pointer does not convert to a
// PLOVA_PageLayer one.
#define PAGE(type, Class)                                                                             \
  {                                                                                                   \
    scenes::type, #Class, &typeid(Class), []() -> RefPtr<PLOVA_PageLayer> { return create<Class>(); } \
  }

// A new page needs its header above, a constant in `scenes` and a row here. The constant must also
// lie between kHub and kTasseloSecondBucket, since GameManager::getScene() returns null for any
// type outside that range before it looks at the rows. A type inside the range but without a row
// does not fail: getScene() goes on to the menu of the current world, then to the hub, so a
// forgotten row shows up as the wrong page and not as an error. The caller gets a view and must
// not expect to own the rows.
std::span<const GameManager::Page> sceneTable() {
  // Built once, on the first call, and shared by all later ones; the language makes that first
  // construction safe against concurrent callers. It is const and never grows, so spans and
  // pointers to its rows hold until static objects are destroyed. The grouping is for the reader:
  // GameManager::findPage() goes by type and takes the first match, so the order would matter only
  // if a type were listed twice, when the later row would never be reached. Rows that share a
  // class differ in their type alone, so a search by class or by name cannot tell them apart.
  static const std::vector<GameManager::Page> table = {
      // The hub and the menus.
      PAGE(kHub, mainPageLayer),
      PAGE(kFarmMenu, mainFarmPageLayer),
      PAGE(kJungleMenu, mainJunglePageLayer),
      PAGE(kNumbersMenu, mainNumbersPageLayer),
      PAGE(kPuzzleColorsMenu, mainPuzzleColorsPageLayer),
      PAGE(kRestaurantMenu, mainRestaurantPageLayer),
      PAGE(kSavanaMenu, mainSavanaPageLayer),
      PAGE(kDinosaursMenu, mainDinosaursPageLayer),
      PAGE(kTasseloMenu, mainTasseloPageLayer_Fennimo),
      PAGE(kABCMenu, mainABCPageLayer),

      // Restaurant.
      PAGE(kAssociationClienti, AssociationClientiPage),
      PAGE(kAssociationCuoco, AssociationCuocoPage),
      PAGE(kAssociationForme, AssociationFormePage),
      PAGE(kAssociationForno, AssociationFornoPage),
      PAGE(kAssociationFrigo, AssociationFrigoPage),
      PAGE(kAssociationLavandino, AssociationLavandinoPage),
      PAGE(kAssociationLogicaCuoco, AssociationLogicaCuocoPage),
      PAGE(kAssociationTavoli, AssociationTavoliPage),
      PAGE(kLabirintoColoreRestaurant, LabirintoColoreRestaurantPage),
      PAGE(kLabirintoFormaRestaurant, LabirintoFormaRestaurantPage),
      PAGE(kPioggiaPiatti, PioggiaPiattiPage),
      PAGE(kRunnerRestaurant, RunnerRestaurantPage),

      // Farm.
      PAGE(kAssociationCaneColore, AssociationCaneColorePage),
      PAGE(kAssociationCaneLogica, AssociationCaneLogicaPage),
      PAGE(kLabirintoCaneForma, LabirintoCaneFormaPage),
      PAGE(kAssociationCapraColore, AssociationCapraColorePage),
      PAGE(kRunnerFarm, RunnerFarmPage),
      PAGE(kLabirintoCapraForma, LabirintoCapraFormaPage),
      PAGE(kAssociationMuccaColore, AssociationMuccaColorePage),
      PAGE(kAssociationMuccaLogica, AssociationMuccaLogicaPage),
      PAGE(kAssociationMuccaForma, AssociationMuccaFormaPage),
      PAGE(kAssociationPolliColore, AssociationPolliColorePage),
      PAGE(kPioggiaUova, PioggiaUovaPage),
      PAGE(kAssociationPolliForma, AssociationPolliFormaPage),

      // Jungle.
      PAGE(kAssociationLogicaDormi, AssociationLogicaDormiPage),
      PAGE(kRunnerJungle, RunnerJunglePage),
      PAGE(kFindLogicaEsplora, FindLogicaEsploraPage),
      PAGE(kAssociationTigreLogica, AssociationTigreLogicaPage),
      PAGE(kLineeScappa, LineeScappaPage),
      PAGE(kLineeDormi, LineeDormiPage),
      PAGE(kLineeEsploratore, LineeEsploratorePage),
      PAGE(kLineeCaccia, LineeCacciaPage),
      PAGE(kOrdinamentoScappa, OrdinamentoScappaPage),
      PAGE(kOrdinamentoDormi, OrdinamentoDormiPage),
      PAGE(kLabirintoFormaJungle, LabirintoFormaJunglePage),
      PAGE(kOrdinamentoCaccia, OrdinamentoCacciaPage),

      // Numbers.
      PAGE(kContaFoca, ContaFocaPage),
      PAGE(kContaGufo, ContaGufoPage),
      PAGE(kScriviCocco, ScriviCoccoPage),
      PAGE(kContaGabbiano, ContaGabbianoPage),
      PAGE(kGamesPipistrello, GamesPipistrelloPage),
      PAGE(kGamesCorvo, GamesCorvoPage),
      PAGE(kContaOrso, ContaOrsoPage),
      PAGE(kAssociationBarbagianni, AssociationBarbagianniPage),
      PAGE(kGamesLucertola, GamesLucertolaPage),
      PAGE(kScriviCriceto, ScriviCricetoPage),
      PAGE(kScriviRandagio, ScriviRandagioPage),
      PAGE(kScriviPinguino, ScriviPinguinoPage),
      PAGE(kAssociationPiccione, AssociationPiccionePage),
      PAGE(kGamesCivetta, GamesCivettaPage),
      PAGE(kAssociationPuzzola, AssociationPuzzolaPage),
      PAGE(kAssociationRatto, AssociationRattoPage),

      // Savanna.
      PAGE(kRunnerSavana, RunnerSavanaPage),
      PAGE(kLogicaFacocero, LogicaFacoceroPage),
      PAGE(kLogicaIena, LogicaIenaPage),
      PAGE(kLogicaGiraffa, LogicaGiraffaPage),
      PAGE(kMusicaAntilope, MusicaAntilopePage),
      PAGE(kMusicaBabbuino, MusicaBabbuinoPage),
      PAGE(kLineeCocco, LineeCoccoPage),
      PAGE(kLineeCaracal, LineeCaracalPage),
      PAGE(kLineeGhepardo, LineeGhepardoPage),

      // Dinosaurs.
      PAGE(kTrovaTrex, TrovaTrexPage),
      PAGE(kTrovaAllodesmus, TrovaAllodesmusPage),
      PAGE(kGamesOviraptor, GamesOviraptorPage),
      PAGE(kLineeTriceratopo, LineeTriceratopoPage),
      PAGE(kLineeDracorex, LineeDracorexPage),
      PAGE(kLineeDilofosauro, LineeDilofosauroPage),
      PAGE(kMemoriaMammut, MemoriaMammutPage),
      PAGE(kMemoriaAnchilosauro, MemoriaAnchilosauroPage),
      PAGE(kLineeSimilodonte, LineeSimilodontePage),

      // Letters.
      PAGE(kIniziale1, Iniziale1Page),
      PAGE(kIniziale2, Iniziale2Page),
      PAGE(kIniziale3, Iniziale3Page),
      PAGE(kIniziale4, Iniziale4Page),
      PAGE(kIniziale5, Iniziale5Page),
      PAGE(kIniziale6, Iniziale6Page),
      PAGE(kParole1, Parole1Page),
      PAGE(kParole3, Parole3Page),
      PAGE(kParole4, Parole4Page),
      PAGE(kSpecial1, Special1Page),
      PAGE(kSpecial3, Special3Page),
      PAGE(kParole2, Parole2Page),
      PAGE(kSpecial2, Special2Page),
      PAGE(kSpecial4, Special4Page),
      PAGE(kSpecial5, Special5Page),
      PAGE(kScrivi1, Scrivi1Page),
      PAGE(kScrivi2, Scrivi2Page),
      PAGE(kScrivi3, Scrivi3Page),
      PAGE(kScrivi4, Scrivi4Page),
      PAGE(kScrivi5, Scrivi5Page),

      // Puzzles.
      PAGE(kStickerPuzzle, AssociationPuzzleStickerPage),
      PAGE(kPuzzleColorsJigsaw, PuzzlePageLayer),
      PAGE(kPuzzleColorsSticker, AssociationPuzzleStickerPage),
      PAGE(kTasseloJigsaw, Puzzle_Classic),
      PAGE(kTasseloSticker, AssociationPuzzleStickerPage),
      PAGE(kTasseloTangram, Puzzle_Tangram),

      // Painting.
      PAGE(kPuzzleColorsPaint, PaintPageLayer),
      PAGE(kPuzzleColorsBucket, BucketPage),
      PAGE(kTasseloPaint, Colors_Pennello),
      PAGE(kTasseloBucket, BucketPage),
      PAGE(kTasseloSecondBucket, BucketPage),
  };
  // The vector converts to a span, which is just a pointer and a length, so no row is copied. This
  // is sound only because the table is static: a span of an ordinary local vector would dangle as
  // soon as the function returned.
  return table;
}

}  // namespace fennimo
