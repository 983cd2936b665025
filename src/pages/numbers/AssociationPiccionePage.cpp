#include "pages/numbers/AssociationPiccionePage.h"

#include <numeric>

#include "pages/common/Numerals.h"
#include "templates/Puzzles.h"

namespace fennimo {
namespace {

constexpr Color kNumberColour{85, 26, 70};
constexpr float kNumberSize = 120;

}  // namespace

AssociationPiccionePage::AssociationPiccionePage()
    : SideBarPage(
          {.bar = "associa_piccio_barra.png", .backgroundStem = "associa_piccio_bg", .backgrounds = 5}) {}

bool AssociationPiccionePage::init() {
  if (!SideBarPage::init()) return false;
  playTheme("maintheme_2.mp3");
  loadSfondo();
  addSideBar();
  nextStep();
  addCelebration(puzzleCelebration());
  trackScreen("AssociaPiccione Numbers");
  return true;
}

void AssociationPiccionePage::dressStep() {
  // The numbers go by each id's rank among the round's, so that ids need not be consecutive: the round's
  // ids are 1 to n in a new order, and a piece and a die of one id show the same number.
  values_.clear();
  for (const auto& piece : assObjectListA_) values_.emplace(piece->getIdObj(), 0);
  std::vector<int> numbers(values_.size());
  std::iota(numbers.begin(), numbers.end(), 1);
  shuffle(numbers);
  for (auto number = numbers.begin(); auto& [id, value] : values_) value = *number++;
}

std::optional<int> AssociationPiccionePage::valueOf(int id) const {
  const auto found = values_.find(id);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void AssociationPiccionePage::dressTarget(AssociationObject& die, int) {
  const auto value = valueOf(die.getIdObj());
  if (!value) return;
  Sprite* dots =
      addSprite(die, fmt::format("associa_piccio_dado_{}.png", *value), pointInContent(die, 0.5f, 0.5f));
  dots->setOpacity(0);
  dots->runAction(fadeTo(0.5f, 255));
}

void AssociationPiccionePage::labelPiece(Node& holder, const AssociationObject& piece) const {
  if (const auto value = valueOf(piece.getIdObj()))
    addNumberLabel(holder, *value, pointInContent(holder, 0.5f, 0.5f), kNumberSize, kNumberColour);
}

void AssociationPiccionePage::eventAssociationOk(AssociationObject* a, AssociationObject* b) {
  if (const auto value = valueOf(a->getIdObj())) playSound(numberVoice(*value));
  SideBarPage::eventAssociationOk(a, b);
}

}  // namespace fennimo
