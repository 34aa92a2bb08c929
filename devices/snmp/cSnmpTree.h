#ifndef OX_DEVICES_SNMP_CSNMPTREE_H
#define OX_DEVICES_SNMP_CSNMPTREE_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devices/model/cDeviceProperty.h"

namespace ox3 {

// The value store of an SNMP crate: a tree whose edges are OID components
// and whose nodes each hold one cell. The OID of a node is the path of keys
// from the root. Only leaves carry values that searches return; get-next
// also skips leaves of property type 0.
//
// A node's own cell OID is not kept in step with its position: every
// operation that hands out a cell sets the cell's OID from the path walked.
// Callers pass result cells with empty OIDs and depth 0. A plain value:
// copies are deep; no lock (the owning device's mutex guards it).
class cSnmpTree {
 public:
  using property_type = deviceProperty::property_type;
  using property_data_type = deviceProperty::property_data_type;
  using oid_type = std::vector<uint32_t>;

  // Stores value at oid, creating missing nodes (inserted tells whether
  // any was created). A new node takes the whole cell; a node that has a
  // property type takes only text, integer and real. changed is set when
  // the values differed. value.type receives the node's type either way.
  void insert(unsigned depth, const oid_type& oid, cDeviceProperty& value, bool& inserted,
              bool& changed);
  // A cell of that type with data type 6 (int) or 1 (float).
  void insert(property_type type, const oid_type& oid, const int& value);
  void insert(property_type type, const oid_type& oid, const float& value);

  // First leaf of that type in OID order, its OID appended to result.oid.
  bool find(property_type type, cDeviceProperty& result) const;
  bool find(property_type type, unsigned int& result) const;
  // The value text with its unit scaling.
  bool find(property_type type, std::string& result) const;

  // First leaf of that type whose last OID component is row. The OID form
  // appends the path; callers pass key 0.
  bool findVectorImpl(property_type type, unsigned row, unsigned key, oid_type& oid) const;
  bool findVectorImpl(property_type type, unsigned row, unsigned key,
                      cDeviceProperty& result) const;
  bool findVector(property_type type, unsigned row, unsigned int& result) const;
  bool findVector(property_type type, unsigned row, std::string& result) const;

  // Values of the first leaf of that type, or of that type in that row.
  bool write(property_type type, const cDeviceProperty& value);
  bool writeVector(property_type type, unsigned row, const cDeviceProperty& value);
  // Values of the leaf at exactly oid; false for a missing or interior
  // node. An enumeration value stores its bit index as the integer.
  bool handleSetCurrent(unsigned depth, const oid_type& oid, const cDeviceProperty& value);

  // Get and get-next in one walk: true when oid names a node; current gets
  // that node's cell when it is a leaf; next the first value-bearing leaf
  // after it (seekNext turns false), or seekNext stays true when none.
  bool handleGetCurrentAndNextImpl(unsigned depth, bool& seekNext, const oid_type& oid,
                                   cDeviceProperty& current, cDeviceProperty& next) const;

  // Every node of that type gets the data type.
  void setDataType(property_type type, property_data_type dataType);
  // Labels this node and its subtree by position in the REDARU object tree.
  void completeTree(property_type type, bool writable);
  // Removes every child; the root cell stays.
  void clearChildren() { children.clear(); }
  // Diagnostic listing on standard output.
  void pr(unsigned depth, const std::string& prefix) const;

  cDeviceProperty property;
  std::map<uint32_t, cSnmpTree> children;

 private:
  bool findImpl(property_type type, cDeviceProperty& result) const;
  bool seekFirstLeaf(bool& seekNext, cDeviceProperty& next) const;
};

namespace snmp {

// A fresh cell at oid with the type and data type numbers and the values
// given; a node that already has a type keeps it, as cSnmpTree::insert does.
void putCell(cSnmpTree& tree, const std::vector<uint32_t>& oid, int32_t type, int32_t dataType,
             int64_t integer, double real = 0.0, const std::string& text = {});

}  // namespace snmp

}  // namespace ox3

#endif  // OX_DEVICES_SNMP_CSNMPTREE_H
