#ifndef OX_DEVICES_CQUARNSCPIDEVICEVIEWS_H
#define OX_DEVICES_CQUARNSCPIDEVICEVIEWS_H

// What cQuarnScpiDevice adds to the shared answers to the GUI, and its
// simulated module. Member definitions, included only by the files that
// instantiate the template.

#include <iostream>

#include "devices/quarn/cQuarnConnectionDeviceImpl.h"
#include "devices/scpi/cQuarnScpiDeviceQuery.h"

namespace ox3 {

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualGetDeviceMenu(
    const cDeviceProperty& property, device::cDeviceMenuEntry& menu,
    const device::cDeviceMenuOptions& options) {
  const bool result = Base::deviceVirtualGetDeviceMenu(property, menu, options);
  if (result && property.channelIndex > 1000 && property.slotIndex == 0 && !options.forToolBar)
    menu.pushEntry(deviceProperty::type_module_reset, "Reset", true, false, false);
  return result;
}

// --- simulated module ---

template <typename Interface>
bool cQuarnScpiDevice<Interface>::createAgent(zel::zel_agent_device_type kind,
                                              unsigned int count) {
  mConnectionData.createAgent(kind, count, this->mCurveData.load());
  ++this->mStructureUpdateIndex;
  ++this->mValueUpdateIndex;
  return true;
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::serialDeviceVirtualHandleAgentRequest(const cOxString& request,
                                                                        cOxString& reply, bool) {
  reply.clear();
  std::vector<cOxString> parts;
  request.splitString(parts, ';', true);
  std::string path;
  std::string collected;
  bool failed = mConnectionData.moduleList.size() != 1;
  for (const cOxString& part : parts) {
    if (failed || part.empty()) continue;
    cOxString command = part;
    if (part[0] != '*' && part[0] != ':') {
      const size_t colon = path.rfind(':');
      if (colon == std::string::npos) {
        failed = true;
        continue;
      }
      command = path.substr(0, colon + 1) + part;
    }
    path = command;
    cOxString answer;
    bool changed = false;
    if (!mConnectionData.moduleList.front().handleScpiAgendRequestImpl(command, answer, changed)) {
      failed = true;
      continue;
    }
    if (changed) ++this->mValueUpdateIndex;
    if (!answer.empty()) {
      if (!collected.empty()) collected += ";";
      collected += answer;
    }
  }
  if (failed) return;
  reply = collected;
  if (!reply.empty()) reply += "\r\n";
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNSCPIDEVICEVIEWS_H
