/*
 * Ties the shared scanner form to one scan type, adding only a constructor.
 */
#ifndef OX_APP_CONNECTIONS_CZELSOCKETCANBUSSCANNER_H
#define OX_APP_CONNECTIONS_CZELSOCKETCANBUSSCANNER_H

#include "app/connections/cZelBusScannerForm.h"
#include "devices/scan/cSocketCanBusScan.h"

// The bus scanner form for SocketCAN interfaces.
class cZelSocketCanBusScanner : public cZelBusScannerForm<ox3::cSocketCanBusScan> {
 public:
  cZelSocketCanBusScanner(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack);
};

// Keeps includers from instantiating the form themselves; the .cpp file must instantiate it for
// the same scan type.
extern template class cZelBusScannerForm<ox3::cSocketCanBusScan>;

#endif  // OX_APP_CONNECTIONS_CZELSOCKETCANBUSSCANNER_H
