#ifndef OX_TESTS_DEVICES_SNMP_CSNMPCRATETESTSUPPORT_H
#define OX_TESTS_DEVICES_SNMP_CSNMPCRATETESTSUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"
#include "devices/zel/cZelVirtual.h"

namespace ox3::test {

// The application side of a crate: keeps every message the crate posts.
class cCapturingApplication : public cZelVirtual {
 public:
  struct cMessage {
    unsigned action;   // 215 crate, 216 module, 217 channel
    long long slot;    // -1 for a crate message
    long long channel; // -1 unless a channel message
    long long severity;
    std::string text;
  };

  bool zelVirtualCallBack(cZelAction&) override { return false; }
  void zelVirtualCallBackFromThread(unsigned int, cZelAction& action) override {
    cMessage m{action.type, -1, -1, -1, action.getStringArgument(0)};
    if (action.type == 215) m.severity = action.getIntArgument(1);
    if (action.type == 216) {
      m.slot = action.getIntArgument(1);
      m.severity = action.getIntArgument(2);
    }
    if (action.type == 217) {
      m.slot = action.getIntArgument(1);
      m.channel = action.getIntArgument(2);
      m.severity = action.getIntArgument(3);
    }
    messages.push_back(m);
  }

  std::vector<cMessage> messages;
};

// A simulated crate with its own curve store and message sink.
struct cSimulatedCrate {
  explicit cSimulatedCrate(zel::zel_agent_crate_type kind = zel::zel_agent_crate_mpod,
                           std::vector<zel::zel_agent_slot_type> slots = {},
                           bool withCurves = true)
      : crate(std::make_unique<cSnmpRedaruCrate>(curves)) {
    if (!withCurves) crate->mCurveData = nullptr;
    crate->mCallBack = &application;
    crate->mFlagConnected = true;
    crate->createAgent(kind, slots);
  }
  ~cSimulatedCrate() { crate.reset(); }

  cSnmpRedaruCrate& operator*() { return *crate; }
  cSnmpRedaruCrate* operator->() { return crate.get(); }

  cZelCurveData curves;
  cCapturingApplication application;
  std::unique_ptr<cSnmpRedaruCrate> crate;
};

inline std::vector<zel::zel_agent_slot_type> slotsOf(std::initializer_list<unsigned> kinds) {
  std::vector<zel::zel_agent_slot_type> slots;
  for (unsigned k : kinds) slots.push_back(static_cast<zel::zel_agent_slot_type>(k));
  return slots;
}

inline cDeviceProperty rowOf(int32_t type, uint32_t slot = cDeviceProperty::noIndex,
                             uint32_t channel = cDeviceProperty::noIndex) {
  cDeviceProperty row(snmp::pt(type));
  row.crateIndex = 0;
  row.slotIndex = slot;
  row.channelIndex = channel;
  return row;
}

inline std::vector<int32_t> typesOf(const std::vector<cDeviceProperty>& rows) {
  std::vector<int32_t> types;
  for (const cDeviceProperty& row : rows) types.push_back(static_cast<int32_t>(row.type));
  return types;
}

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_SNMP_CSNMPCRATETESTSUPPORT_H
