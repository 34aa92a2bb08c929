#ifndef OX_APP_CONNECTIONS_CZELSERIALDEVICESCANNER_H
#define OX_APP_CONNECTIONS_CZELSERIALDEVICESCANNER_H

#include "app/connections/cZelBusScannerForm.h"
#include "devices/scan/cSerialScan.h"

// The bus scanner form for devices on serial lines.
class cZelSerialDeviceScanner : public cZelBusScannerForm<ox3::cSerialScan> {
 public:
  cZelSerialDeviceScanner(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack);
};

extern template class cZelBusScannerForm<ox3::cSerialScan>;

#endif  // OX_APP_CONNECTIONS_CZELSERIALDEVICESCANNER_H
