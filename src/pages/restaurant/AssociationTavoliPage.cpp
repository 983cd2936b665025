/*
 * Deals tableware to one or more tables and accepts each piece on the silhouette of its kind.
 * TrayPage drives the rounds: chooseObjects picks and orders the pieces, bringInTargets slides the
 * tables in, and serve and clearStep handle what was placed. The kinds' order links kKinds to
 * positionsB_, and their tags let a touch find the silhouette again.
 */
#include "pages/restaurant/AssociationTavoliPage.h"

#include <algorithm>

namespace fennimo {
namespace {

/// A kind of tableware: the ids of its objects, and the silhouette ("sagoma") that marks its place.
struct Kind {
  int firstId, lastId;
  const char* silhouette;
  int tag;

  // Both ends belong to the range: id 7 is in the last kind, id 8 in the third.
  bool includes(const AssociationObject& piece) const {
    return piece.getIdObj() >= firstId && piece.getIdObj() <= lastId;
  }
};

/// In the order of the data's target positions, which are the silhouettes' places on a table.
constexpr Kind kKinds[] = {{15, 21, "col_cam_09piattoSagoma.png", 8970},
                           {22, 28, "col_cam_07posateSagoma.png", 8971},
                           {8, 14, "col_cam_10bottigliaSagoma.png", 8972},
                           {1, 7, "col_cam_11bicchiereSagoma.png", 8973}};

constexpr std::size_t kTrayCapacity = 4;

}  // namespace

bool AssociationTavoliPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_3.mp3");
  loadSfondo();
  addWaiter({.skeleton = "skin_CERCHIO_Restaurant",
             .skin = "coniglio bianco",
             .scale = 0.3f,
             .at = {0.2f, 0.3f},
             .mirrored = true,
             .z = 1},
            {.offset = {-0.3f, 1.1f}, .capacity = kTrayCapacity});
  addCelebration({.pictures = balloonSet("drink_", 6), .balloonScale = 0.24f});
  startServing();
  trackScreen("Tavoli Restaurant");
  return true;
}

// Moves list A into a shuffled stock, then gives each table the first fitting piece of each kind.
// A piece taken leaves the stock, so no two tables get the same one; what remains in the stock is
// left out of the round.
void AssociationTavoliPage::chooseObjects() {
  AssociationObjects stock = std::exchange(assObjectListA_, {});
  shuffle(stock);
  for (const auto& table : assObjectListB_) {
    for (const Kind& kind : kKinds) {
      const auto piece = std::ranges::find_if(stock, [&](const auto& candidate) {
        return kind.includes(*candidate) && table->containsCategory(candidate->firstCategory());
      });
      // A kind with no match is skipped, and the table gets fewer pieces.
      if (piece == stock.end()) continue;
      assObjectListA_.push_back(*piece);
      stock.erase(piece);
    }
  }

  shuffle(assObjectListA_);
  for (std::size_t i = 0; const auto& piece : assObjectListA_) {
    // Places repeat with each trayful: pieces 0 to 3 take places 0 to 3, and piece 4 starts again
    // at place 0.
    const std::size_t place = i++ % kTrayCapacity;
    if (place < positionsA_.size()) piece->placeAt(positionsA_[place]);
  }
}

void AssociationTavoliPage::bringInTargets() {
  for (const auto& table : assObjectListB_) {
    const bool isFirst = table == assObjectListB_.front();
    // A single table stands at x 1250; of two, the first goes to 1600 and the second to 1000.
    const Vec2 destination{assObjectListB_.size() == 1 ? 1250 : isFirst ? 1600 : 1000, 350};
    table->setFinalPos(destination);
    table->setPosition(destination + onSfondo(1, 0));
    table->runAction(backOut(moveTo(1.f, destination)));
    addSilhouettes(*getSfondo()->addChild(table));
  }
  playSound("slide_whistle.mp3");
}

void AssociationTavoliPage::addSilhouettes(Node& table) {
  // Stops at the shorter of the two lists, so missing positions mean fewer silhouettes.
  for (std::size_t i = 0; i < std::min(std::size(kKinds), positionsB_.size()); ++i)
    addSprite(table, kKinds[i].silhouette, positionsB_[i])->setTag(kKinds[i].tag);
}

/// A drop counts on the silhouette of the piece's kind, so that becomes its table's final position.
void AssociationTavoliPage::eventAssociationTouchBegan(AssociationObject* piece) {
  piece->setVisible(false);
  mascot_->setRandomIdleEnabled(false);

  const auto found =
      std::ranges::find_if(assObjectListB_, [&](const auto& b) { return piece->belongsWith(*b); });
  if (found == assObjectListB_.end()) return;
  AssociationObject& table = **found;
  for (const Kind& kind : kKinds) {
    const Node* silhouette = table.getChildByTag(kind.tag);
    if (silhouette && kind.includes(*piece))
      table.setFinalPos(table.getPosition() - pointInContent(table, 0.5f, 0.5f) + silhouette->getPosition());
  }
}

// Relies on the final position set when the touch began. Taking the piece off the tray is what
// lets TrayPage see when the tray is empty.
void AssociationTavoliPage::serve(AssociationObject& piece, AssociationObject& table) {
  putOn(piece, table);
  playSound("attach.mp3");
  piece.removeFromParent();
}

void AssociationTavoliPage::clearStep() {
  const Vec2 away{-2 * getSfondo()->getBoundingBox().size.width, 0};
  const auto leave = [&](Node& node) { node.runAction(sequence(backIn(moveBy(1.f, away)), removeSelf())); };
  // The served pictures are siblings of the tables, not their children, so they need the same move
  // to travel along.
  for (const auto& piece : served_) leave(*piece);
  for (const auto& table : assObjectListB_) leave(*table);
  runAction(sequence(delay(0.5f), soundEffect("flip.mp3")));
  runAfter(1.f, [this] { nextStep(); });
}

}  // namespace fennimo
