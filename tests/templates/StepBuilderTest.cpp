/*
 * Checks how buildStep turns a model of objects, categories and positions into the lists of one
 * round. The tests fill the model with add, call build for the step they want and compare ids or x
 * positions. Targets come from side B and their partners from side A, matched by a shared
 * category.
 */
#include "templates/StepBuilder.h"

#include <gmock/gmock.h>

#include "support/Stage.h"

namespace fennimo {
namespace {

using namespace testing;
using enum enObjType;

class StepBuilding : public Test {
 protected:
  // The default picture must be one that loads, since an object without its picture costs the
  // whole pair. A category is listed once, however many objects share it.
  void add(enObjType type, int id, std::vector<int> categories, int group = 1,
           const char* file = "empty.png") {
    model.objects.push_back({id, file, categories, type, group});
    for (int category : categories) {
      if (!contains(model.categories, category)) model.categories.push_back(category);
    }
  }

  /// In file order, so that the result is known.
  StepObjects build(configAssociationStep step) {
    step.random = false;
    step.groups = {1};
    return buildStep(model, step);
  }

  static std::vector<int> ids(const AssociationObjects& objects) {
    std::vector<int> ids;
    for (const auto& object : objects) ids.push_back(object->getIdObj());
    return ids;
  }

  Stage stage;
  modelPackConfigAssociation model;
};

TEST_F(StepBuilding, TargetsComeFromTheStepsGroupsAndDistractorsFromWhatIsLeft) {
  for (int category : {1, 2, 3}) {
    add(A, category, {category});
    add(B, 10 + category, {category}, category == 2 ? 2 : 1);
  }
  // Target 12 is in group 2, so 11 and 13 fill the two slots. Five distractors are asked for, but
  // object 2 is all that is left.
  const StepObjects step = build({.nslot = 2, .extra = 5});
  EXPECT_THAT(ids(step.listB), ElementsAre(11, 13));
  EXPECT_THAT(ids(step.listA), ElementsAre(1, 3));
  EXPECT_THAT(ids(step.listExtra), ElementsAre(2));
}

TEST_F(StepBuilding, ATargetUsesUpAllItsCategories) {
  for (int category : {1, 2, 3}) add(A, category, {category});
  add(B, 11, {1, 2});
  add(B, 12, {2, 3});
  add(B, 13, {3});
  // 11 uses up categories 1 and 2, so 12, which also needs 2, is passed over for 13. With
  // oneToOne, 11 gets a partner for each of its two categories.
  EXPECT_THAT(ids(build({.nslot = 2}).listB), ElementsAre(11, 13));
  EXPECT_THAT(ids(build({.nslot = 2}).listA), ElementsAre(1, 3));
  EXPECT_THAT(ids(build({.nslot = 1, .oneToOne = true}).listA), ElementsAre(1, 2));
}

TEST_F(StepBuilding, PositionsAreTakenInTurnOrByIdAndThePoolsRefill) {
  for (int category : {1, 2, 3}) {
    add(A, category, {category});
    add(B, 4 - category, {category});
  }
  model.positions = {{1, 0, A}, {2, 0, A}, {11, 0, B}, {12, 0, B}, {13, 0, B}};
  const auto xs = [](const AssociationObjects& objects) {
    std::vector<float> xs;
    for (const auto& object : objects) xs.push_back(object->getFinalPos().x);
    return xs;
  };

  // Side A has two positions for three objects, so the third takes the first again. On side B the
  // id picks the position: ids 3, 2 and 1 give 13, 12 and 11.
  const StepObjects fixed = build({.nslot = 3, .posSequencesA = true, .posFixedB = true});
  EXPECT_THAT(xs(fixed.listA), ElementsAre(1, 2, 1));
  EXPECT_THAT(xs(fixed.listB), ElementsAre(13, 12, 11));
  EXPECT_THAT(xs(build({.nslot = 3}).listB), UnorderedElementsAre(11, 12, 13));

  // getAll brings all three objects of side A without placing them and hands over their positions.
  // On side B two of three positions remain, as the one target took the other.
  const StepObjects all = build({.nslot = 1, .getAll = true});
  EXPECT_THAT(xs(all.listA), ElementsAre(0, 0, 0));
  EXPECT_THAT(all.positionsA, ElementsAre(Vec2(1, 0), Vec2(2, 0)));
  EXPECT_THAT(all.positionsB, SizeIs(2));
}

TEST_F(StepBuilding, APairThatTheDataCannotSupplyIsLeftOutWhole) {
  add(A, 1, {1}, 1, "missing.png");
  add(B, 11, {1});
  add(A, 2, {2});
  add(B, 12, {2}, 1, "missing.png");
  add(B, 13, {3});
  add(A, 4, {4});
  add(B, 14, {4});
  // Pairs 1 and 2 each lack a picture and target 13 has no partner, which leaves pair 4. Object 2
  // does not become a distractor either, though its own picture exists.
  const StepObjects step = build({.nslot = 9, .extra = 9, .posFixedB = true});
  EXPECT_THAT(ids(step.listA), ElementsAre(4));
  EXPECT_THAT(ids(step.listB), ElementsAre(14));
  EXPECT_THAT(step.listExtra, IsEmpty());
}

}  // namespace
}  // namespace fennimo
