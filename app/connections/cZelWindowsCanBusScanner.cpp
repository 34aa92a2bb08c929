/*
 * Sets up the shared bus scanner form for CAN bus scans with constant texts and settings.
 */
#include "app/connections/cZelWindowsCanBusScanner.h"

namespace {
// The same numbers and switches as in the SocketCAN form; only the second text differs.
constexpr cZelBusScannerTraits kCanBusTraits{"Select a CAN bus port", "Search all CAN bus ports", 241, 242, 243, false, false, false, false, false, false};
}  // namespace

template class cZelBusScannerForm<ox3::cCanBusScan>;

cZelWindowsCanBusScanner::cZelWindowsCanBusScanner(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack)
    : cZelBusScannerForm<ox3::cCanBusScan>(parent, mainData, callBack, kCanBusTraits) {
  setWidgetLabel("cZelWindowsCanBusScanner");
}
