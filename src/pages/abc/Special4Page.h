#pragma once

#include <string>
#include <vector>

#include "pages/common/SideBarPage.h"

namespace fennimo {

/// Capitals and small letters: each picture frame shows a capital with its small letter beside it, and the
/// child drags the small letters from the bar onto their frames.
class Special4Page : public SideBarPage {
 public:
  Special4Page();
  bool init() override;

  /// The round's letters: letter i is on frame i, and on the piece tagged i.
  const std::vector<std::string>& getLetters() const { return letters_; }

 protected:
  void dressStep() override;
  void dressTarget(AssociationObject& frame, int index) override;
  void labelPiece(Node& holder, const AssociationObject& piece) const override;
  void cheerStep() override;

 private:
  const std::string* letterOf(int index) const;

  std::vector<std::string> letters_;
};

}  // namespace fennimo
