#include "devices/snmp/cSnmpGroup.h"

#include "devices/snmp/cSnmpTree.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

void cSnmpGroup::createSnmpTree(int group, cSnmpTree& tree) const {
  const uint32_t row = static_cast<uint32_t>(group);
  for (const auto& [column, type, value] :
       {std::tuple{1u, 310, static_cast<int64_t>(group)}, std::tuple{9u, 311, int64_t{-1}}}) {
    cDeviceProperty cell;
    cell.type = snmp::pt(type);
    cell.dataType = deviceProperty::data_int64;
    cell.integerValue = value;
    bool inserted = false, changed = false;
    tree.insert(0, {1, 3, 4, 1, column, row}, cell, inserted, changed);
  }
}

}  // namespace ox3
