/*
 * Sets up the shared bus scanner form for SocketCAN scans with constant texts and settings.
 */
#include "app/connections/cZelSocketCanBusScanner.h"

namespace {
// Static storage: the traits outlive the forms that are given them.
constexpr cZelBusScannerTraits kSocketCanBusTraits{"Select a CAN bus port", "Select socket CAN bus port", 241, 242, 243, false, false, false, false, false, false};
}  // namespace

template class cZelBusScannerForm<ox3::cSocketCanBusScan>;

cZelSocketCanBusScanner::cZelSocketCanBusScanner(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack)
    : cZelBusScannerForm<ox3::cSocketCanBusScan>(parent, mainData, callBack, kSocketCanBusTraits) {
  setWidgetLabel("cZelSocketCanBusScanner");
}
