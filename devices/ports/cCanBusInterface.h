#ifndef OX_DEVICES_CCANBUSINTERFACE_H
#define OX_DEVICES_CCANBUSINTERFACE_H

#include <string>
#include <vector>

#include "base/cOxMutex.h"

namespace ox3 {

// The registry's place for the list of CAN bus ports. This system lists
// none: the list given is left as it is.
class cCanBusInterface {
 public:
  void createListOfAvailableCanBusPorts(std::vector<std::string>& ports);

  cOxMutex mMutex;
};

}  // namespace ox3

#endif  // OX_DEVICES_CCANBUSINTERFACE_H
