/*
 * Assembles the objects of one association step: targets of type B, their partners of type A, and
 * extra objects that serve as distractors. A shrinking list of free categories drives it: targets
 * use up theirs first, and distractors draw on what is left. Positions are handed out as objects
 * are added, so the order of adding decides who gets which.
 */
#include "templates/StepBuilder.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace fennimo {
namespace {

class StepBuilder {
 public:
  StepBuilder(const modelPackConfigAssociation& model, const configAssociationStep& step)
      : model_(model), step_(step), freeCategories_(model.categories) {}

  // Callable on a temporary only, since it moves the result out of the builder.
  StepObjects build() && {
    if (step_.getAll) addAllOfTypeA();
    // Each round uses up at least one category, so the loop ends even when the slots cannot all be
    // filled.
    while (std::ssize(objects_.listB) < step_.nslot) {
      const std::vector<int> candidates = categoriesWithTarget();
      if (candidates.empty()) break;
      addTarget(pick(candidates));
    }
    while (std::ssize(objects_.listExtra) < step_.extra && !freeCategories_.empty())
      addDistractor(pick(freeCategories_));
    return std::move(objects_);
  }

 private:
  template <class T>
  T pick(const std::vector<T>& candidates) const {
    return step_.random ? randomOf(candidates) : candidates.front();
  }

  bool isFree(int category) const { return contains(freeCategories_, category); }

  /// The records that may stand for `category` in this step.
  std::vector<const configAssociationObject*> recordsOf(enObjType type, int category) const {
    std::vector<const configAssociationObject*> records;
    for (const auto& record : model_.objects) {
      if (record.type != type || !record.containsCategory(category)) continue;
      const auto free = [this](int other) { return isFree(other); };
      // A target must belong to the step's groups and have all its categories free: one with
      // categories 2 and 5 is ruled out as soon as 5 is taken. Type A needs no more than the
      // wanted category.
      if (type == enObjType::A ||
          (step_.containsGroup(record.group) && std::ranges::all_of(record.categories, free))) {
        records.push_back(&record);
      }
    }
    return records;
  }

  std::vector<int> categoriesWithTarget() const {
    // Worked out afresh for each target, because every one taken can rule out others.
    std::vector<int> categories = freeCategories_;
    std::erase_if(categories, [this](int category) { return recordsOf(enObjType::B, category).empty(); });
    return categories;
  }

  RefPtr<AssociationObject> loadAssObject(enObjType type, int category) const {
    const auto records = recordsOf(type, category);
    return records.empty() ? nullptr : create<AssociationObject>(*pick(records));
  }

  void addAllOfTypeA() {
    for (const auto& record : model_.objects) {
      if (record.type != enObjType::A) continue;
      // These go straight into the list and are given no position.
      if (const auto object = create<AssociationObject>(record)) objects_.listA.push_back(object);
    }
  }

  /// Uses up `category` even when it fails, so that the building always ends.
  void addTarget(int category) {
    const auto target = loadAssObject(enObjType::B, category);
    std::erase(freeCategories_, category);
    if (!target) return;

    AssociationObjects partners;
    if (!step_.getAll) {
      // With `oneToOne`, a target of categories 2 and 5 asks for two partners; otherwise it asks
      // for one, for the category drawn.
      for (int wanted : step_.oneToOne ? target->getCategoryList() : std::vector{category}) {
        if (const auto partner = loadAssObject(enObjType::A, wanted)) partners.push_back(partner);
      }
      // A target without a partner is dropped, and its slot stays open for another category.
      if (partners.empty()) return;
    }

    add(objects_.listB, target);
    for (const auto& partner : partners) add(objects_.listA, partner);
    // All of the target's categories go, not just the one drawn, so no later target shares any of
    // them.
    for (int taken : target->getCategoryList()) std::erase(freeCategories_, taken);
  }

  void addDistractor(int category) {
    if (const auto object = loadAssObject(enObjType::A, category)) add(objects_.listExtra, object);
    std::erase(freeCategories_, category);
  }

  void add(AssociationObjects& list, const RefPtr<AssociationObject>& object) {
    loadAssObjectPosition(*object);
    list.push_back(object);
  }

  void loadAssObjectPosition(AssociationObject& object) {
    // Both pools, whatever the object's type: pages that lay out list A themselves read its pool.
    refill(objects_.positionsA, enObjType::A);
    refill(objects_.positionsB, enObjType::B);

    const bool isTarget = object.getObjType() == enObjType::B;
    std::vector<Vec2>& pool = isTarget ? objects_.positionsB : objects_.positionsA;
    if (pool.empty()) return;
    // Ids count from 1, so id 1 takes the first position. Nothing is erased here, which keeps the
    // indices in step with the data; an id out of range leaves the object unplaced.
    if (isTarget && step_.posFixedB) {
      const int id = object.getIdObj();
      if (id >= 1 && id <= std::ssize(pool)) object.placeAt(pool[id - 1]);
      return;
    }
    // Always taking the first one and erasing it hands out the positions in the order of the data.
    const int index = !isTarget && step_.posSequencesA ? 0 : randomBelow(pool.size());
    object.placeAt(pool[index]);
    pool.erase(pool.begin() + index);
  }

  void refill(std::vector<Vec2>& pool, enObjType type) const {
    if (!pool.empty()) return;
    for (const auto& position : model_.positions) {
      if (position.type == type) pool.push_back(position.point());
    }
  }

  // Both are references, so the model and the step must outlive the builder.
  const modelPackConfigAssociation& model_;
  const configAssociationStep& step_;
  std::vector<int> freeCategories_;
  StepObjects objects_;
};

}  // namespace

StepObjects buildStep(const modelPackConfigAssociation& model, const configAssociationStep& step) {
  return StepBuilder(model, step).build();
}

}  // namespace fennimo
