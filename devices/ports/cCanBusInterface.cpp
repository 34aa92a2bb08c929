#include "devices/ports/cCanBusInterface.h"

namespace ox3 {

void cCanBusInterface::createListOfAvailableCanBusPorts(std::vector<std::string>&) {}

}  // namespace ox3
