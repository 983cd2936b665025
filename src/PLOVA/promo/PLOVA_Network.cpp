#include "PLOVA/promo/PLOVA_Network.h"

#include "PLOVA/host/PLOVA_Bridge.h"

namespace fennimo {

bool PLOVA_Network::checkConnection() { return PLOVA_Bridge::sharedBridge().getConnectionStatus() != 0; }

}  // namespace fennimo
