/*
 * Runs a feeding game in rounds: nextStep() sends in the dishes and seats a customer on each
 * target. Picking up a dish opens the mouths, and update() then allows a match only while the
 * mouth of the dish's own customer is open. A right dish makes that customer eat and sink away, a
 * wrong one gets a refusal, and the round changes once assObjectListA_ is empty. Customers are
 * always reached through their seats, so a seat must be filled before customerOf() is called on
 * it.
 */
#include "pages/restaurant/AssociationClientiPage.h"

#include "pages/common/Seats.h"
#include "pages/restaurant/MouthGate.h"

namespace fennimo {
namespace {

constexpr int kTableZ = 1;
constexpr int kDishZ = 2;
constexpr float kCustomerScale = 0.25f;
constexpr int kSquare = 1;

/// The customers of each shape.
const Cast kFamilies[] = {
    {kSquare, "skin_QUADRATO_Restaurant", {"cane variant"}},
    {2, "skin_TRIANGOLO_Restaurant", {"gatto nero", "asino", "topo", "riccio"}},
    {3, "skin_ESAGONO_Restaurant", {"scoiattolo", "volpe", "procione", "castoro"}},
    {4, "skin_CERCHIO_Restaurant", {"coniglio bianco", "lontra", "tartaruga", "mucca"}},
};

/// A customer of the last family among `categories`; an invisible one if there is none.
RefPtr<BruminoObject> makeCustomer(const std::vector<int>& categories) {
  if (const Cast* family = castOf(kFamilies, categories)) return makeCharacter(*family, kCustomerScale);
  const auto nobody = makeMascot("", "", "");
  nobody->setScale(kCustomerScale);
  return nobody;
}

// One seat's height below its final place, both for the entrance and for the exit: a seat 300 high
// that ends at y 500 starts at y 200.
Vec2 underTheTable(const AssociationObject& seat) {
  return seat.getFinalPos() - Vec2(0, seat.getContentSize().height);
}

}  // namespace

bool AssociationClientiPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  setRadiusDistance(10);
  loadSfondo();
  addProp("for_cli_tavolo.png", onSfondo(0.5f, 0.5f), kTableZ, {0.5f, 1});
  addProp("for_cli_piatto.png", onSfondo(0.5f, 0), kTableZ, {0.5f, 0});
  addCelebration({.pictures = balloonSet("food_", 6),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.23f,
                  .timeSpeed = 0.2f});
  nextStep();
  trackScreen("Clienti Restaurant");
  return true;
}

BruminoObject& AssociationClientiPage::customerOf(const AssociationObject& seat) {
  return *characterOn(seat);
}

bool AssociationClientiPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  serveDishes();
  seatCustomers();
  return true;
}

void AssociationClientiPage::serveDishes() {
  // The dishes rise one after the other: the first waits 0.1 s, the second 0.2 s.
  for (int k = 1; const auto& dish : assObjectListA_) {
    dish->setPositionY(-dish->getContentSize().height);
    getSfondo()->addChild(dish, kDishZ);
    dish->runAction(sequence(delay(0.1f * k++), backOut(moveTo(1.f, dish->getFinalPos()))));
  }
}

void AssociationClientiPage::seatCustomers() {
  for (const auto& seat : assObjectListB_) {
    // The namespace is spelled out because the loop variable hides the function of the same name.
    fennimo::seat(*seat, makeCustomer(seat->getCategoryList()));
    seat->setPosition(underTheTable(*seat));
    getSfondo()->addChild(seat);
    seat->runAction(sequence(delay(randomBetween(0, 1)), moveTo(1.f, seat->getFinalPos())));
  }
}

void AssociationClientiPage::update(float seconds) {
  AssociationPage::update(seconds);
  const AssociationObject* dish = getDraggedObject();
  // Without a dragged dish nothing may match, whatever the mouths are doing.
  if (!dish) return setAllowAssociation(false);
  for (const auto& seat : assObjectListB_) {
    if (dish->belongsWith(*seat)) return setAllowAssociation(isMouthOpen(customerOf(*seat)));
  }
}

void AssociationClientiPage::eventAssociationTouchBegan(AssociationObject* dish) {
  dish->setVisible(false);
  for (const auto& seat : assObjectListB_) openMouth(customerOf(*seat));
  playSound("detach.mp3");
}

void AssociationClientiPage::eventAssociationTouchEnded(AssociationObject*) {
  // While there is still a current object the mouths stay as they are.
  if (getcurrentObj()) return;
  for (const auto& seat : assObjectListB_) {
    BruminoObject& customer = customerOf(*seat);
    // A customer who is already chewing is left to finish.
    if (customer.getState() != INPUT_CLOSE_MOUTH_CHEWING) closeMouth(customer);
  }
}

void AssociationClientiPage::eventAssociationOk(AssociationObject* dish, AssociationObject* seat) {
  for (const auto& other : assObjectListB_) {
    BruminoObject& customer = customerOf(*other);
    if (other.get() == seat) {
      eat(*this, customer, INPUT_CHEW_OK);
    } else if (customer.getState() != INPUT_CLOSE_MOUTH_CHEWING && customer.getState() != INPUT_CHEW_OK) {
      closeMouth(customer);
    }
  }
  seat->runAction(sinkOnceServed(underTheTable(*seat)));
  dish->removeFromParent();
  if (assObjectListA_.empty()) runAfter(3.7f, [this] { nextStep(); });
}

void AssociationClientiPage::eventAssociationUncorrected(AssociationObject*, AssociationObject* seat) {
  customerOf(*seat).handleInput(INPUT_NO);
}

void AssociationClientiPage::eventGameEnded() {
  constexpr Vec2 kBehindTheTable{1050, 750};
  // The square family has a single skin, so this always gives the same dog. mascot_ is set before
  // the base class's ending runs.
  mascot_ = getSfondo()->addChild(makeCustomer({kSquare}));
  comeUp(*mascot_, kBehindTheTable, onSfondo(0, 0.3f).y);
  WithMascot::eventGameEnded();
}

}  // namespace fennimo
