// What a crate takes from outside: the system description it identifies
// itself by, and the OIDs of get and get-next requests. The first line of
// the input is the description; the rest, two bytes per component, is the
// OID asked of a simulated crate.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/snmp/cSnmpRedaruCrate.h"

namespace {

ox3::cSnmpRedaruCrate& simulatedCrate() {
  static ox3::cZelCurveData curves;
  static ox3::cSnmpRedaruCrate crate(curves);
  static const bool built = [] {
    crate.mCurveData = nullptr;
    crate.createAgent(zel::zel_agent_crate_mpod,
                      {zel::zel_agent_slot_quarn_hv, zel::zel_agent_slot_redaru_lv});
    return true;
  }();
  (void)built;
  return crate;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t end = input.find('\n');
  const std::string description = input.substr(0, end);
  const std::string request = end == std::string::npos ? std::string() : input.substr(end + 1);

  ox3::cZelCurveData curves;
  ox3::cSnmpDevice device(curves);
  ox3::cDeviceProperty text;
  text.type = static_cast<ox3::deviceProperty::property_type>(163);
  text.dataType = ox3::deviceProperty::data_text;
  text.text = description;
  bool inserted = false, changed = false;
  device.systemTree.insert(0, {1, 0}, text, inserted, changed);
  device.extractRedaruCrateInformation(false);
  device.extractRedaruCrateInformation(true);

  std::vector<uint32_t> oid;
  for (size_t i = 0; i + 1 < request.size() && oid.size() < 64; i += 2)
    oid.push_back(static_cast<uint8_t>(request[i]) |
                  static_cast<uint32_t>(static_cast<uint8_t>(request[i + 1])) << 8);
  ox3::cSnmpRedaruCrate& crate = simulatedCrate();
  bool seekNext = false;
  ox3::cDeviceProperty current, next;
  crate.handleGetCurrentAndNext(seekNext, oid, ox3::snmpRedaruCrate::access_level_1, current,
                                next);
  if (!oid.empty()) {
    ox3::cDeviceProperty row;
    row.type = static_cast<ox3::deviceProperty::property_type>(oid.back() % 700);
    row.channelIndex = oid.front();
    row.slotIndex = oid.size() > 1 ? oid[1] % 4 : 0;
    crate.deviceVirtualUpdateData(row);
  }
  return 0;
}
