/*
 * Reads a host status of 0 as no network, and can report that on a layer in the interface's
 * language.
 */
#include "PLOVA/promo/PLOVA_Network.h"

#include "PLOVA/host/Localization.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/layers/PLOVA_Layer.h"

namespace fennimo {

bool PLOVA_Network::checkConnection() { return PLOVA_Bridge::sharedBridge().getConnectionStatus() != 0; }

bool PLOVA_Network::checkConnectionOrTell(PLOVA_Layer& layer) {
  if (checkConnection()) return true;
  layer.showMessageBox(PLOVA_LocalizedString("noconnessione"), 4);
  return false;
}

}  // namespace fennimo
