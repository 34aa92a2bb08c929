#include "devices/ports/cSocketCanDevice.h"

namespace ox3 {

bool cSocketCanDevice::createSocket(const std::string&) { return false; }

void cSocketCanDevice::closeSocket() {}

bool cSocketCanDevice::readCanRaw(cCanFrame&) { return false; }

bool cSocketCanDevice::readCanRaw(std::vector<cCanFrame>& frames) {
  frames.clear();
  return false;
}

bool cSocketCanDevice::writeCanRaw(const cCanFrame&) { return false; }

void cSocketCanDevice::getAvailableCanPorts(std::vector<std::string>& ports) { ports.clear(); }

}  // namespace ox3
