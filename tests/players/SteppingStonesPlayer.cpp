#include "pages/dinosaurs/AssociationVelociraptorPage.h"
#include "players/Player.h"

namespace fennimo {
namespace {

/// Taps the river while the moving column's stone of the velociraptor's colour is level with the platforms,
/// with a margin for the frame that the tap takes.
void tapWhenLevel(Game& game, AssociationVelociraptorPage& page) {
  const Sprite* stone = page.getStoneToCatch();
  if (!stone) return;
  const float height = page.getSfondo()->getContentSize().height;
  const float bottom = page.bottomOnSfondo(*stone).y / height;
  if (bottom <= 0.38f || bottom >= 0.47f) return;
  game.tap(page.getSfondo()->convertToWorldSpace(page.getSfondo()->getContentSize().at(0.45f, 0.3f)));
}

const bool enrolled = enrolPlayer<AssociationVelociraptorPage>(Fit::Page, tapWhenLevel);

}  // namespace
}  // namespace fennimo
