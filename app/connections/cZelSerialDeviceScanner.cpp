/*
 * Sets up the shared bus scanner form for serial scans with constant texts and settings.
 */
#include "app/connections/cZelSerialDeviceScanner.h"

namespace {
constexpr cZelBusScannerTraits kSerialDeviceTraits{"Select a serial port", "Search all serial ports", 238, 239, 240, true, true, true, true, true, true};
}  // namespace

// The header's extern template leaves the form's code to this instantiation; without it linking
// fails.
template class cZelBusScannerForm<ox3::cSerialScan>;

cZelSerialDeviceScanner::cZelSerialDeviceScanner(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack)
    : cZelBusScannerForm<ox3::cSerialScan>(parent, mainData, callBack, kSerialDeviceTraits) {
  setWidgetLabel("cZelSerialDeviceScanner");
}
