/*
 * Feeds small XML texts to the configuration models and compares what they hold afterwards, field
 * by field. A test writes its text as a fixture on the stage, loads a model from it and often asks
 * takeBadAssets() which files were reported. The expectations fix the defaults for missing
 * attributes, the treatment of numbers that do not fit, and the order in which lists come out.
 * FieldsAre matches members by their place in the struct, so moving or adding a member in a model
 * means changing the expectations here too.
 */
#include <gmock/gmock.h>

#include <climits>
#include <tuple>

#include "core/GameManager.h"
#include "core/data/modelPackConfigAssociation.h"
#include "core/data/modelPackConfigCivettaPositions.h"
#include "core/data/modelPackConfigCoccodrilli.h"
#include "core/data/modelPackConfigCounter.h"
#include "core/data/modelPackConfigEsplora.h"
#include "core/data/modelPackConfigLabirinto.h"
#include "core/data/modelPackConfigLinee.h"
#include "core/data/modelPackConfigMainObjects.h"
#include "core/data/modelPackConfigPioggia.h"
#include "core/data/modelPackConfigRunner.h"
#include "engine/base/Log.h"
#include "support/Screenshot.h"
#include "support/Stage.h"

namespace fennimo {
namespace {

using namespace testing;

// Gives each test a fresh stage and the game name "Test", from which most models derive the name
// of their file, such as associationData_Test.xml.
class DataModels : public Test {
 protected:
  DataModels() { GameManager::sharedInstance().setGameName("Test"); }

  void write(const std::string& kind, std::string_view xml) { stage_.addFixture(kind + "_Test.xml", xml); }
  // For the models whose file name does not depend on the game: civettaData.xml and
  // coccodrilliData.xml.
  void writeFile(const std::string& name, std::string_view xml) { stage_.addFixture(name, xml); }

  // Starts from a new model, so nothing of an earlier load can show. Tests about loading twice
  // keep a model of their own instead.
  template <class Model>
  static Model load(int key) {
    Model model;
    model.loadConfiguration(key);
    return model;
  }

 private:
  // Built before the constructor's body runs. The round size makes fractions easy to check: 0.5
  // across is 1000, and 0.25 up is 250.
  Stage stage_{{.size = {2000, 1000}}};
};

// The lists of type B stand first in the file on purpose: objects and positions have to come out
// with type A in front.
TEST_F(DataModels, Association) {
  write("associationData", R"(<data>
    <key id="1" img="one.jpg">
      <objects type="B"><object id="7" file="b.png" cat="9" group="2"/></objects>
      <objects type="A"><object id="4" file="a.png" cat="3, 1,3,x,"/><object/></objects>
      <positions type="B"><position posX="5" posY="6"/></positions>
      <positions type="A"><position posX="-1"/></positions>
      <steps>
        <step id="1" nslot="2" extra="1" oneToOne="yes" posFixedB="1" freeMove="true"/>
        <step id="2" random="false" getAll="T" posSequencesA="Y" group="2,3" singleGroup="true"/>
      </steps>
    </key>
    <key id="2" img="two.jpg"/></data>)");

  auto model = load<modelPackConfigAssociation>(1);
  EXPECT_EQ(model.img, "one.jpg");
  // In "3, 1,3,x," the blank is skipped, x reads as 0, and the trailing comma adds one more 0. A
  // missing group is 1, and a missing cat gives no categories.
  EXPECT_THAT(model.objects, ElementsAre(FieldsAre(4, "a.png", ElementsAre(3, 1, 3, 0, 0), enObjType::A, 1),
                                         FieldsAre(0, "", IsEmpty(), enObjType::A, 1),
                                         FieldsAre(7, "b.png", ElementsAre(9), enObjType::B, 2)));
  // Each category appears once, in the order of its first use: 3, 1 and 0 from the objects of type
  // A, then 9 from type B.
  EXPECT_THAT(model.categories, ElementsAre(3, 1, 0, 9));
  EXPECT_THAT(model.positions, ElementsAre(FieldsAre(-1, 0, enObjType::A), FieldsAre(5, 6, enObjType::B)));
  // The words "yes", "1", "true", "T" and "Y" each count as true. A missing flag is false, save
  // random, which is true unless switched off. With singleGroup one of the listed groups is drawn,
  // so the second step may hold 2 or 3; a step without groups gets group 1.
  EXPECT_THAT(
      model.steps,
      ElementsAre(FieldsAre(1, 2, 1, false, true, true, true, false, true, ElementsAre(1)),
                  FieldsAre(2, 0, 0, true, false, false, false, true, false, ElementsAre(AnyOf(2, 3)))));

  // Loading again into the same model has to empty the lists of the first key, as key 2 has none.
  model.loadConfiguration(2);
  EXPECT_THAT(model, FieldsAre("two.jpg", IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty()));
}

// Key 1 is complete before the text breaks off, yet nothing of it may be used: a file that does
// not parse is refused as a whole.
TEST_F(DataModels, AMissingOrBrokenFileIsEmptyAndReported) {
  write("associationData", R"(<data><key id="1" img="a.jpg"><steps><step id="1"/></steps></key><key)");
  EXPECT_THAT(load<modelPackConfigAssociation>(1), FieldsAre("", IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty()));
  // No fixture exists for the runner. Its missing list is split like an empty text, which gives
  // one empty name and not an empty list.
  EXPECT_THAT(modelPackConfigRunner().finalAnimationFiles, ElementsAre(""));
  // The names come sorted by their bytes, capitals first, and not in the order of loading.
  EXPECT_THAT(takeBadAssets(), ElementsAre("RunnerData_Test.xml", "associationData_Test.xml"));
}

TEST_F(DataModels, AGameThatItsFileLacksIsEmptyAndTheFileNamed) {
  // A key whose id is no whole number matches no game.
  write("lineeData", R"(<data><key id="1e309" img="l.jpg"><steps><step id="1"/></steps></key></data>)");
  write("counterData", R"(<data><key id="1" img="c.jpg"/></data>)");
  // The key with img="l.jpg" must not be taken for game 1, so even the picture stays empty.
  EXPECT_THAT(load<modelPackConfigLinee>(1), FieldsAre("", "", "", IsEmpty(), IsEmpty()));
  EXPECT_EQ(load<modelPackConfigCounter>(1).img, "c.jpg");
  // Taking the names also clears them, which is why the next check finds only the counter's file.
  EXPECT_THAT(takeBadAssets(), ElementsAre("lineeData_Test.xml"));
  load<modelPackConfigCounter>(2);
  EXPECT_THAT(takeBadAssets(), ElementsAre("counterData_Test.xml"));
}

// Tells a number that its type cannot hold from a text that is no number. The latter reads as 0,
// as x does in the Association test, while the former costs the whole record.
TEST_F(DataModels, ARecordWithANumberBeyondItsTypeIsLeftOutAndTheFileNamed) {
  write("associationData", R"(<data><key id="1">
      <objects type="A"><object id="1" group="NaN"/><object id="2" cat="2,99999999999999999999"/>
        <object id="3" cat="-2147483648, 2147483647"/></objects>
      <positions type="A"><position posX="1e309"/><position posY="-2147483649"/><position posX="7"/></positions>
      <steps><step id="1" nslot="1"/><step id="2" group="inf,3"/><step id="3" extra="-nan"/></steps>
    </key></data>)");
  const auto association = load<modelPackConfigAssociation>(1);
  // Only object 3 is left, and its categories are the two ends of the int range, which still fit.
  EXPECT_THAT(association.objects,
              ElementsAre(Field(&configAssociationObject::categories, ElementsAre(INT_MIN, INT_MAX))));
  // 1e309 is too large, and -2147483649 is one below the smallest int, so two positions go. The
  // third has no posY and gets 0.
  EXPECT_THAT(association.positions, ElementsAre(FieldsAre(7, 0, enObjType::A)));
  EXPECT_THAT(association.steps, ElementsAre(Field(&configAssociationStep::nslot, 1)));

  // A record holding a broken one is left out with it.
  writeFile("civettaData.xml", R"(<data>
      <variante id="1"><step id="1"><position posX="1" posY="2"/><position posX="1e400"/></step></variante>
      <variante id="2"><step id="1"><position posX="3" posY="4"/></step></variante></data>)");
  modelPackConfigCivettaPositions owl;
  owl.loadConfiguration();
  // The broken position takes its step with it, and the step takes variant 1, although the
  // position before it was sound.
  EXPECT_THAT(owl.varianti, ElementsAre(FieldsAre(2, ElementsAre(FieldsAre(1, ElementsAre(Vec2(3, 4)))))));

  // A setting takes its default.
  write("EsploraData",
        R"(<data><scale_bg>1e309</scale_bg><scale_brum>-nan</scale_brum><tot_step>1e10</tot_step>
      <numeri_to>12</numeri_to></data>)");
  const modelPackConfigEsplora explore;
  EXPECT_THAT(std::tuple(explore.scale_bg, explore.scale_brum, explore.tot_step, explore.numeri_to),
              FieldsAre(0, 0, 0, 12));
  write("RunnerData", R"(<data><pos_lev1 x="0.5" y="1e39"/></data>)");
  // Each coordinate falls back alone: y = 1e39 is beyond a float and becomes 0, while x = 0.5
  // still gives 1000 on a stage 2000 wide.
  EXPECT_EQ(modelPackConfigRunner().pos_lev1, Vec2(1000, 0));

  // Each file is named once, however many of its records were left out.
  EXPECT_THAT(takeBadAssets(), ElementsAre("EsploraData_Test.xml", "RunnerData_Test.xml",
                                           "associationData_Test.xml", "civettaData.xml"));
}

// The first number and the last one count: "1,2,9" gives 1 and 9. With one number the second is
// -1, and without the attribute both are.
TEST_F(DataModels, Counter) {
  write("counterData", R"(<data><key id="3" img="c.jpg"><steps>
    <step id="1" counter="3,7"/><step id="2" counter="4"/><step id="3"/><step id="4" counter="1,2,9"/>
    </steps></key></data>)");
  EXPECT_THAT(load<modelPackConfigCounter>(3),
              FieldsAre("c.jpg", ElementsAre(FieldsAre(1, 3, 7), FieldsAre(2, 4, -1), FieldsAre(3, -1, -1),
                                             FieldsAre(4, 1, 9))));
}

// The grid is stored with its columns first, so r="3" c="5" comes out as 5, 3. Two levels may
// share an id and differ only in diff, and both are kept.
TEST_F(DataModels, Maze) {
  write("LabirintoData", R"(<data><key id="1" img="m.jpg" r="3" c="5" mode="forma">
    <steps><step id="1" diff="2"/></steps>
    <livello id="1" diff="2" nCat="4">
      <percorsi><percorso id="6" colorPercorso="FF8000" atlas="a" skinPersonaggio="s" imgPremio="p.png">
        <casella r="0" c="1"/><casella r="2" c="3"/></percorso></percorsi>
      <oggetti><oggetto imgA="a.png" imgB="b.png" c="4" r="2" cat="8"/><oggetto colorPercorso="zz"/></oggetti>
    </livello>
    <livello id="1" diff="3"/></key>
    <key id="2" mode="Forma"/></data>)");

  using Mode = modelPackConfigLabirinto::Mode;
  // The colour is written in hexadecimal: FF8000 is 255, 128, 0.
  const auto path =
      FieldsAre(6, "a", "s", Color(255, 128, 0), "p.png", ElementsAre(FieldsAre(0, 1), FieldsAre(2, 3)));
  // A colour left out is white, but one that cannot be read, such as "zz", is black.
  const auto objects =
      ElementsAre(FieldsAre("a.png", "b.png", kWhite, "", 4, 2, 8), FieldsAre("", "", kBlack, "", 0, 0, 0));
  EXPECT_THAT(load<modelPackConfigLabirinto>(1),
              FieldsAre("m.jpg", Mode::Forma, 5, 3,
                        ElementsAre(FieldsAre(1, 2, 4, ElementsAre(path), objects),
                                    FieldsAre(1, 3, 0, IsEmpty(), IsEmpty())),
                        ElementsAre(FieldsAre(1, 2))));
  // The mode is compared with its case, so "Forma" is not "forma" and falls back to Colore.
  EXPECT_EQ(load<modelPackConfigLabirinto>(2).mode, Mode::Colore);
}

// The children of a path are read whatever their tag is called, and text between them is skipped.
// A missing fileTratt leaves an empty entry, so the two lists keep the same length and their
// places still match.
TEST_F(DataModels, Tracing) {
  write("lineeData", R"(<data><key id="1" img="l.jpg" arrow="a.png" startPoint="s.png">
    <percorsi><percorso id="2" premio="p.png"><a filePoints="1" fileTratt="t"/>text<b filePoints="2"/></percorso>
      <percorso id="3" group="4" continui="false"/></percorsi>
    <steps><step id="1"/><step id="2" group="4,5"/></steps></key></data>)");
  EXPECT_THAT(
      load<modelPackConfigLinee>(1),
      FieldsAre("l.jpg", "a.png", "s.png",
                ElementsAre(FieldsAre(2, 1, "p.png", true, ElementsAre("1", "2"), ElementsAre("t", "")),
                            FieldsAre(3, 4, "", false, IsEmpty(), IsEmpty())),
                ElementsAre(FieldsAre(1, ElementsAre(1)), FieldsAre(2, ElementsAre(4, 5)))));
}

// Positions lose their fraction, so 10.7 becomes 10. A path that the file does not have leaves the
// list empty and not as the load before filled it.
TEST_F(DataModels, CrocodilesOfOnePathTakeThePlaceOfThoseBefore) {
  writeFile("coccodrilliData.xml", R"(<data>
    <coccodrilli id="2"><coccodrillo img="c.png" posX="10.7" posY="20" flip="true"/><coccodrillo/></coccodrilli>
    <coccodrilli id="3"><coccodrillo img="e.png" posX="5" posY="6"/></coccodrilli></data>)");
  modelPackConfigCoccodrilli crocodiles;
  crocodiles.loadConfiguration(2);
  EXPECT_THAT(crocodiles.coccodrilli,
              ElementsAre(FieldsAre("c.png", true, 10, 20), FieldsAre("", false, 0, 0)));
  crocodiles.loadConfiguration(3);
  EXPECT_THAT(crocodiles.coccodrilli, ElementsAre(FieldsAre("e.png", false, 5, 6)));
  crocodiles.loadConfiguration(4);
  EXPECT_THAT(crocodiles.coccodrilli, IsEmpty());
}

// positionsOf() counts variants and steps from 0 in the order of the file. The first variant has
// id 4 and is still asked for as 0.
TEST_F(DataModels, TheOwlsSkyIsTakenByPlaceAndItsIdsOnlyTieItTogether) {
  writeFile("civettaData.xml", R"(<data>
    <variante id="4"><step id="2"><position posX="10.7" posY="20"/><position/></step><step id="1"/></variante>
    <variante id="2"><step id="2"><position posX="5" posY="6"/></step></variante></data>)");
  modelPackConfigCivettaPositions sky;
  sky.loadConfiguration();
  ASSERT_THAT(sky.varianti, SizeIs(2));
  EXPECT_EQ(sky.varianti[0].id, 4);
  EXPECT_THAT(sky.positionsOf(0, 0), ElementsAre(Vec2(10, 20), Vec2(0, 0)));
  EXPECT_THAT(sky.positionsOf(0, 1), IsEmpty());
  EXPECT_THAT(sky.positionsOf(1, 0), ElementsAre(Vec2(5, 6)));
  // One past the last variant, below the first, one past the last step of variant 1, and below the
  // first step: each gives an empty list.
  for (auto [variant, step] : {std::pair{2, 0}, {-1, 0}, {1, 1}, {0, -1}})
    EXPECT_THAT(sky.positionsOf(variant, step), IsEmpty()) << variant << " " << step;
}

// The file has several elements at its top level. The lists are taken from there, so the object
// nested in data must not appear.
TEST_F(DataModels, ExploreReadsItsListsBesideTheSettings) {
  write("EsploraData", R"(<data><scale_bg>1.5</scale_bg><tot_step>4</tot_step>
      <objects><object id="nested"/></objects></data>
    <objects><object id="egg" type="2"/></objects><positions><position posX="1" posY="2" type="3"/></positions>)");
  const modelPackConfigEsplora model;
  EXPECT_EQ(model.scale_bg, 1.5f);
  EXPECT_EQ(model.scale_brum, 0);
  EXPECT_EQ(model.tot_step, 4);
  EXPECT_THAT(model.objects, ElementsAre(FieldsAre("egg", 2)));
  EXPECT_THAT(model.positions, ElementsAre(FieldsAre(1, 2, 3)));
}

// The attributes stand in another order than the members: a position holds x, y, category and then
// z order.
TEST_F(DataModels, MapObjects) {
  write("mainObjectsData", R"(<data><objects><object id="1" file="o.png" cat="2"/></objects>
    <positions><position cat="9" posX="3" posY="4" zorder="5"/></positions></data>)");
  modelPackConfigMainObjects model;
  model.loadConfiguration();
  EXPECT_THAT(model, FieldsAre(ElementsAre(FieldsAre(1, "o.png", 2)), ElementsAre(FieldsAre(3, 4, 9, 5))));
}

// Numbered tags fill arrays, and the count starts at 1 for the drops but at 0 for the coins, where
// color3_coin is the fourth entry.
TEST_F(DataModels, RainAndRunner) {
  write("PioggiaData",
        R"(<data><rube_body_goccia1>first</rube_body_goccia1><rube_image_goccia8>last</rube_image_goccia8>
    <finalAnimationFiles>a,,b,</finalAnimationFiles></data>)");
  const modelPackConfigPioggia rain;
  EXPECT_EQ(rain.rube_body_goccia.front(), "first");
  EXPECT_EQ(rain.rube_image_goccia.back(), "last");
  // Empty names between commas and after the last one are kept.
  EXPECT_THAT(rain.finalAnimationFiles, ElementsAre("a", "", "b", ""));

  write("RunnerData", R"(<data><use_obstacle>true</use_obstacle><color3_coin r="300" g="-1" b="7"/>
    <pos_lev1 x="0.5" y="0.25"/></data>)");
  const modelPackConfigRunner runner;
  EXPECT_TRUE(runner.use_obstacle);
  // Colour parts wrap round like bytes: 300 - 256 = 44, and -1 becomes 255. Coins that are not
  // given stay black.
  EXPECT_THAT(runner.color_coin, ElementsAre(kBlack, kBlack, kBlack, Color(44, 255, 7)));
  EXPECT_EQ(runner.pos_lev1, Vec2(1000, 250));
}

}  // namespace
}  // namespace fennimo
