/*
 * Compiles the form template for the serial CAN bus scan in one place and passes its base a
 * constant set of texts, numbers and switches.
 */
#include "app/connections/cZelSerialCanBusScanner.h"

namespace {
constexpr cZelBusScannerTraits kSerialCanBusTraits{"Select a CAN bus port", "Search all serial ports", 238, 239, 240, false, true, false, false, false, true};
}  // namespace

template class cZelBusScannerForm<ox3::cSerialCanBusScan>;

cZelSerialCanBusScanner::cZelSerialCanBusScanner(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack)
    : cZelBusScannerForm<ox3::cSerialCanBusScan>(parent, mainData, callBack, kSerialCanBusTraits) {
  setWidgetLabel("cZelSerialCanBusScanner");
}
