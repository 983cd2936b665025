#pragma once

#include <map>
#include <optional>

#include "pages/common/SideBarPage.h"

namespace fennimo {

/// The pigeon's ("piccione") dice: dice lie on the background, numbers come in on the bar, and the child
/// drags each number onto the die that shows as many dots.
class AssociationPiccionePage : public SideBarPage {
 public:
  AssociationPiccionePage();
  bool init() override;

  /// The number that the pieces and targets of id `id` show in this round; nothing for an id that no piece
  /// of the round has.
  std::optional<int> valueOf(int id) const;

 protected:
  void dressStep() override;
  void dressTarget(AssociationObject& die, int index) override;
  void labelPiece(Node& holder, const AssociationObject& piece) const override;
  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override;

 private:
  /// A round's ids, each with its number: 1 to n over the round's n ids, in a random order.
  std::map<int, int> values_;
};

}  // namespace fennimo
