#pragma once

#include "support/Game.h"
#include "templates/EsploraPage.h"

/// The moves of the explore template's player, for tests.
namespace fennimo {

/// A group that carries the balloon's number and shows, if one can be caught.
EsploraGroup* wantedGroup(const EsploraPage& page);

/// Taps the wanted group where the window shows it, or else holds a finger towards it for a moment, so that
/// the landscape brings it nearer.
void catchWantedGroup(Game& game, EsploraPage& page);
/// The same for any group; true when it was tapped.
bool tapGroup(Game& game, EsploraPage& page, const EsploraGroup& group);

}  // namespace fennimo
