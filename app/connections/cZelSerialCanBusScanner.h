/*
 * Derives a form from the scanner template by adding a constructor; the extern declaration keeps
 * including files from instantiating the template themselves, leaving that to one source file.
 */
#ifndef OX_APP_CONNECTIONS_CZELSERIALCANBUSSCANNER_H
#define OX_APP_CONNECTIONS_CZELSERIALCANBUSSCANNER_H

#include "app/connections/cZelBusScannerForm.h"
#include "devices/scan/cSerialCanBusScan.h"

// The bus scanner form for serial-to-CAN adapters.
class cZelSerialCanBusScanner : public cZelBusScannerForm<ox3::cSerialCanBusScan> {
 public:
  cZelSerialCanBusScanner(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack);
};

extern template class cZelBusScannerForm<ox3::cSerialCanBusScan>;

#endif  // OX_APP_CONNECTIONS_CZELSERIALCANBUSSCANNER_H
