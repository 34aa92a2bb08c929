#ifndef OX_DEVICES_SNMP_CSNMPGROUP_H
#define OX_DEVICES_SNMP_CSNMPGROUP_H

namespace ox3 {

class cSnmpTree;

// Writes one row of the groups table of a simulated crate. Holds nothing.
class cSnmpGroup {
 public:
  void clear() {}
  // Index column g and the switch column -1.
  void createSnmpTree(int group, cSnmpTree& tree) const;
};

}  // namespace ox3

#endif  // OX_DEVICES_SNMP_CSNMPGROUP_H
