/*
 * Ties the shared scanner form to the CAN bus scan, adding only a constructor.
 */
#ifndef OX_APP_CONNECTIONS_CZELWINDOWSCANBUSSCANNER_H
#define OX_APP_CONNECTIONS_CZELWINDOWSCANBUSSCANNER_H

#include "app/connections/cZelBusScannerForm.h"
#include "devices/scan/cCanBusScan.h"

// The bus scanner form for USB CAN adapters.
class cZelWindowsCanBusScanner : public cZelBusScannerForm<ox3::cCanBusScan> {
 public:
  cZelWindowsCanBusScanner(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack);
};

// The form's code for this scan type is made once, in the .cpp file.
extern template class cZelBusScannerForm<ox3::cCanBusScan>;

#endif  // OX_APP_CONNECTIONS_CZELWINDOWSCANBUSSCANNER_H
