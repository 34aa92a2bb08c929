/*
 * Stores SNMP cells in a tree keyed by OID component, and finds, overwrites, walks and labels
 * them. The insert overloads and putCell build nodes along an OID; completeTree then assigns
 * property types and writable flags from the static position tables, and the find family looks
 * leaves up by those types. Once a node has a type, later inserts refresh only its values, so the
 * labels survive polling. Children sit in an ordered map, so each depth-first walk here visits
 * leaves in OID order. Searches build the result OID from the keys they pass, and the write calls
 * walk that OID again to reach the node.
 */
#include "devices/snmp/cSnmpTree.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using snmp::pt;

namespace {

// Neither table below has an entry for this type, so completeTree hands it down unchanged to the
// whole subtree.
constexpr int32_t kUninterpreted = 13;

// Child types by key under one parent type of the REDARU object tree;
// keys below `length` that are not named get type 13 and keep the parent's
// writable flag, keys from `length` on get 13 and are read-only.
struct cPosition {
  int32_t parent;
  uint32_t length;
  // Pairs of key and child type. completeTree scans the entire list, so the order of the pairs
  // does not matter.
  std::initializer_list<std::pair<uint32_t, int32_t>> types;
  uint32_t writableBits;   // how many keys the mask covers (0: none)
  uint64_t writableMask;   // bit k: key k may be writable
};

// Sets the low count bits, then clears one bit per listed key; the keys must be below 64.
// allBut(14, {1, 2, 4, 5}) starts from 0x3FFF, clears 0x36 and gives 0x3FC9.
constexpr uint64_t allBut(uint32_t count, std::initializer_list<uint32_t> keys) {
  // Shifting a 64-bit value by 64 is undefined, so a full mask needs its own case.
  uint64_t mask = count >= 64 ? ~0ull : (1ull << count) - 1;
  for (uint32_t k : keys) mask &= ~(1ull << k);
  return mask;
}

// Each parent appears once, so the order of rows is free. From 333, key 1 leads to 334 and key 2
// there to 336, whose length 0 turns everything beneath it into read-only type 13.
const cPosition kPositions[] = {
    {333, 2, {{1, 334}}, 0, 0},
    {334, 10, {{1, 335}, {2, 336}, {3, 337}, {4, 338}, {5, 339}, {6, 340}, {7, 341}, {8, 342},
               {9, 343}}, 0, 0},
    {335, 12, {{1, 344}, {2, 345}, {3, 346}, {4, 347}, {10, 348}, {11, 349}}, 0, 0},
    {336, 0, {}, 0, 0},
    {337, 7, {{1, 170}, {2, 171}, {3, 172}, {4, 173}, {5, 174}, {6, 175}}, 0, 0},
    {338, 3, {{1, 366}, {2, 367}}, 0, 0},
    {339, 3, {{1, 378}, {2, 379}}, 0, 0},
    {340, 6, {{1, 396}, {2, 397}, {3, 399}, {4, 400}, {5, 401}}, 0, 0},
    {341, 13, {{1, 406}, {2, 407}, {3, 408}, {4, 409}, {5, 410}, {6, 411}, {7, 412}, {8, 413},
               {9, 414}, {10, 415}, {11, 416}, {12, 417}}, 0, 0},
    {342, 1, {}, 0, 0},
    {343, 7, {{1, 418}, {2, 419}, {5, 420}, {6, 421}}, 0, 0},
    {176, 40, {{1, 177},  {2, 178},  {3, 179},  {4, 180},  {5, 182},  {6, 183},  {7, 184},
               {8, 185},  {9, 188},  {10, 189}, {11, 190}, {12, 191}, {13, 193}, {14, 194},
               {15, 195}, {16, 196}, {17, 197}, {18, 198}, {19, 199}, {20, 200}, {21, 201},
               {22, 202}, {23, 203}, {24, 204}, {25, 212}, {26, 213}, {27, 214}, {28, 215},
               {29, 216}, {30, 205}, {31, 206}, {32, 207}, {33, 208}, {34, 209}, {35, 210},
               {37, 219}, {38, 217}, {39, 218}},
     40, allBut(40, {1, 2, 4, 5, 6, 7, 8, 22, 23})},
    {309, 10, {{1, 310}, {9, 311}}, 0, 0},
    {312, 13, {{1, 313}, {2, 314}, {3, 316}, {4, 317}, {5, 318}, {6, 319}, {7, 320}, {8, 321},
               {9, 323}, {10, 324}, {11, 325}, {12, 326}},
     14, allBut(14, {1, 2, 4, 5})},
    {316, 3, {{1, 327}, {2, 328}}, 3, 0},
    {326, 5, {{1, 329}, {2, 330}, {3, 331}, {4, 332}}, 5, 0},
    {368, 10, {{1, 369}, {2, 370}, {3, 371}, {4, 372}, {5, 373}, {6, 374}, {7, 375}, {8, 376},
               {9, 377}}, 0, 0},
    {378, 14, {{1, 380}, {2, 381}, {3, 382}, {10, 383}, {11, 384}, {12, 385}, {13, 386}}, 0, 0},
    {379, 7, {{1, 390}, {2, 391}, {3, 392}, {4, 393}, {5, 394}, {6, 395}}, 0, 0},
    {387, 3, {{1, 388}, {2, 389}}, 0, 0},
    {402, 5, {{1, 403}, {3, 404}, {4, 405}}, 0, 0},
    {422, 4, {{1, 423}, {2, 424}, {3, 425}}, 0, 0},
};

// Tables whose every row gets the entry type.
const std::pair<int32_t, int32_t> kRows[] = {{171, 176}, {173, 309}, {175, 312}, {367, 368},
                                             {380, 387}, {401, 402}, {419, 422}};

const cPosition* positionOf(int32_t type) {
  for (const cPosition& p : kPositions)
    if (p.parent == type) return &p;
  return nullptr;
}

// Returns 0 for a type that is not a table; this works as a marker because no row type in kRows is
// 0.
int32_t rowTypeOf(int32_t type) {
  for (const auto& [table, row] : kRows)
    if (table == type) return row;
  return 0;
}

// A range test, which relies on the enumeration data types being numbered consecutively.
bool isEnumeration(deviceProperty::property_data_type type) {
  return type >= deviceProperty::data_enum_uint32 && type <= deviceProperty::data_enum_int64;
}

}  // namespace

// Walks down from this node, which stands at the given depth of oid. The two flags are only ever
// raised, so the caller must clear them first and can collect the outcome of several inserts in
// one pair.
void cSnmpTree::insert(unsigned depth, const oid_type& oid, cDeviceProperty& value,
                       bool& inserted, bool& changed) {
  cSnmpTree* node = this;
  for (; depth < oid.size(); ++depth) {
    // try_emplace leaves an existing child untouched and default-constructs a missing one.
    auto [it, created] = node->children.try_emplace(oid[depth]);
    if (created) inserted = true;
    node = &it->second;
  }
  if (!node->property.checkValuesAreEqual(value)) {
    changed = true;
    // A typed node keeps its type, data type and writable flag; copying the whole cell would undo
    // the labels set by completeTree.
    if (node->property.type != deviceProperty::type_undefined) {
      node->property.text = value.text;
      node->property.integerValue = value.integerValue;
      node->property.realValue = value.realValue;
    } else {
      node->property = value;
    }
  }
  value.type = node->property.type;
}

void cSnmpTree::insert(property_type type, const oid_type& oid, const int& value) {
  cDeviceProperty cell;
  cell.type = type;
  cell.dataType = deviceProperty::data_int32;
  cell.integerValue = value;
  bool inserted = false, changed = false;
  insert(0, oid, cell, inserted, changed);
}

void cSnmpTree::insert(property_type type, const oid_type& oid, const float& value) {
  cDeviceProperty cell;
  cell.type = type;
  cell.dataType = deviceProperty::data_float;
  cell.realValue = static_cast<double>(value);
  bool inserted = false, changed = false;
  insert(0, oid, cell, inserted, changed);
}

// Depth-first search that tests leaves only; the property of an interior node is ignored.
// result.oid grows by one key per level and shrinks again on a miss, so a failed search leaves it
// as it was.
bool cSnmpTree::findImpl(property_type type, cDeviceProperty& result) const {
  if (children.empty()) {
    if (property.type != type) return false;
    // Assigning property would overwrite the path collected so far, so the path is moved out first
    // and put back afterwards.
    std::vector<uint32_t> path = std::move(result.oid);
    result = property;
    result.oid = std::move(path);
    return true;
  }
  for (const auto& [key, child] : children) {
    result.oid.push_back(key);
    if (child.findImpl(type, result)) return true;
    result.oid.pop_back();
  }
  return false;
}

bool cSnmpTree::find(property_type type, cDeviceProperty& result) const {
  return findImpl(type, result);
}

bool cSnmpTree::find(property_type type, unsigned int& result) const {
  cDeviceProperty cell;
  return find(type, cell) && cell.getValueAsInteger(result);
}

bool cSnmpTree::find(property_type type, std::string& result) const {
  cDeviceProperty cell;
  if (!find(type, cell)) return false;
  result = cell.getValueAsString(true);
  return true;
}

namespace {

// The first leaf of that type keyed by row below node, in key order; its
// path is appended to path in reverse while the recursion unwinds.
const cSnmpTree* findRowLeaf(const cSnmpTree& node, deviceProperty::property_type type,
                             unsigned row, unsigned key, std::vector<uint32_t>& path) {
  // key is the last OID component leading to node. At the starting node it is the caller's value,
  // so a tree without children can match only the row equal to that value.
  if (node.children.empty()) return node.property.type == type && key == row ? &node : nullptr;
  for (const auto& [childKey, child] : node.children) {
    if (child.children.empty() && childKey != row) continue;  // a leaf of another row
    if (const cSnmpTree* leaf = findRowLeaf(child, type, row, childKey, path)) {
      path.push_back(childKey);
      return leaf;
    }
  }
  return nullptr;
}

}  // namespace

bool cSnmpTree::findVectorImpl(property_type type, unsigned row, unsigned key,
                               oid_type& oid) const {
  const size_t start = oid.size();
  if (findRowLeaf(*this, type, row, key, oid) == nullptr) return false;
  // Only the newly appended part is reversed, so a prefix already in oid stays in front. With oid
  // 1.3 and a leaf at 6.2, the search appends 2 then 6, and the result is 1.3.6.2.
  std::reverse(oid.begin() + static_cast<std::ptrdiff_t>(start), oid.end());
  return true;
}

bool cSnmpTree::findVectorImpl(property_type type, unsigned row, unsigned key,
                               cDeviceProperty& result) const {
  oid_type path;
  const cSnmpTree* leaf = findRowLeaf(*this, type, row, key, path);
  if (leaf == nullptr) return false;
  oid_type oid = std::move(result.oid);
  oid.insert(oid.end(), path.rbegin(), path.rend());
  result = leaf->property;
  result.oid = std::move(oid);
  return true;
}

bool cSnmpTree::findVector(property_type type, unsigned row, unsigned int& result) const {
  cDeviceProperty cell;
  return findVectorImpl(type, row, 0, cell) && cell.getValueAsInteger(result);
}

bool cSnmpTree::findVector(property_type type, unsigned row, std::string& result) const {
  cDeviceProperty cell;
  if (!findVectorImpl(type, row, 0, cell)) return false;
  result = cell.getValueAsString(true);
  return true;
}

// The search is const and yields a copy, so the OID it collected is walked again to reach the
// stored node.
bool cSnmpTree::write(property_type type, const cDeviceProperty& value) {
  cDeviceProperty found;
  return find(type, found) && handleSetCurrent(0, found.oid, value);
}

bool cSnmpTree::writeVector(property_type type, unsigned row, const cDeviceProperty& value) {
  oid_type oid;
  return findVectorImpl(type, row, 0, oid) && handleSetCurrent(0, oid, value);
}

bool cSnmpTree::handleSetCurrent(unsigned depth, const oid_type& oid,
                                 const cDeviceProperty& value) {
  cSnmpTree* node = this;
  for (; depth < oid.size(); ++depth) {
    // Uses find rather than operator[], so that writing to an unknown OID creates no nodes.
    auto it = node->children.find(oid[depth]);
    if (it == node->children.end()) return false;
    node = &it->second;
  }
  if (!node->children.empty()) return false;
  // For an enumeration only the integer changes; text and real keep their old contents.
  if (isEnumeration(value.dataType)) {
    node->property.integerValue = static_cast<int64_t>(value.index);
  } else {
    node->property.realValue = value.realValue;
    node->property.integerValue = value.integerValue;
    node->property.text = value.text;
  }
  return true;
}

// Expects next.oid to hold the path to this node. Success extends it to the leaf and clears
// seekNext; failure restores it.
bool cSnmpTree::seekFirstLeaf(bool& seekNext, cDeviceProperty& next) const {
  if (children.empty()) {
    if (property.type == deviceProperty::type_undefined) return false;
    oid_type path = std::move(next.oid);
    next = property;
    next.oid = std::move(path);
    seekNext = false;
    return true;
  }
  for (const auto& [key, child] : children) {
    next.oid.push_back(key);
    if (child.seekFirstLeaf(seekNext, next)) return true;
    next.oid.pop_back();
  }
  return false;
}

// seekNext carries the state of the walk: false while descending to oid, true once its node is
// reached, false again when the following leaf is found. With leaves 1.1, 1.3 and 2.1, asking for
// 1.3 finds no later sibling under 1, returns to the root with seekNext still true, and delivers
// 2.1. An OID that names no node also ends with seekNext false, so check the return value first.
bool cSnmpTree::handleGetCurrentAndNextImpl(unsigned depth, bool& seekNext, const oid_type& oid,
                                            cDeviceProperty& current,
                                            cDeviceProperty& next) const {
  if (seekNext) return seekFirstLeaf(seekNext, next);
  if (depth >= oid.size()) {
    seekNext = true;
    if (children.empty()) {
      current = property;
      current.oid = oid;
    }
    // For an interior node, the following leaf is the first one beneath it.
    for (const auto& [key, child] : children) {
      next.oid.push_back(key);
      if (child.seekFirstLeaf(seekNext, next)) return true;
      next.oid.pop_back();
    }
    return true;
  }
  const uint32_t wanted = oid[depth];
  bool found = false;
  auto it = children.find(wanted);
  if (it != children.end()) {
    current.oid.push_back(wanted);
    next.oid.push_back(wanted);
    found = it->second.handleGetCurrentAndNextImpl(depth + 1, seekNext, oid, current, next);
    if (!found) {
      current.oid.pop_back();
      next.oid.pop_back();
    } else if (seekNext) {
      // The following leaf is not in this subtree, so its key leaves next.oid before later
      // siblings are tried; current.oid keeps it.
      next.oid.pop_back();
    }
  }
  if (!seekNext) return found;
  for (auto later = children.upper_bound(wanted); later != children.end() && seekNext; ++later) {
    next.oid.push_back(later->first);
    if (later->second.seekFirstLeaf(seekNext, next)) return found;
    next.oid.pop_back();
  }
  return found;
}

void cSnmpTree::setDataType(property_type type, property_data_type dataType) {
  for (auto& [key, child] : children) child.setDataType(type, dataType);
  if (property.type == type) property.dataType = dataType;
}

// Recurses from the given type downwards, overwriting earlier types and flags. For example, under
// table 171 each child becomes 176, its child at key 3 becomes 179, and everything below that
// stays 179.
void cSnmpTree::completeTree(property_type type, bool writable) {
  property.type = type;
  property.writable = writable;
  const cPosition* position = positionOf(type);
  if (position == nullptr) {
    const int32_t rowType = rowTypeOf(type);
    // Without a row type the children inherit this node's type, which is how the instances below a
    // column get the column's type.
    const property_type childType = rowType != 0 ? pt(rowType) : type;
    for (auto& [key, child] : children) child.completeTree(childType, writable);
    return;
  }
  for (auto& [key, child] : children) {
    if (key >= position->length) {
      child.completeTree(pt(kUninterpreted), false);
      continue;
    }
    int32_t childType = kUninterpreted;
    for (const auto& [k, t] : position->types)
      if (k == key) childType = t;
    bool childWritable = writable;
    // The mask can only withdraw write access, never grant it under a read-only parent. The bound
    // also keeps the shift within the mask's 64 bits.
    if (key < position->writableBits)
      childWritable = writable && ((position->writableMask >> key) & 1u) != 0;
    child.completeTree(pt(childType), childWritable);
  }
}

// Prints parents before children. With prefix "1", the child at key 3 appears as "1.3", indented
// one step further.
void cSnmpTree::pr(unsigned depth, const std::string& prefix) const {
  std::string line;
  for (unsigned i = 0; i < depth; ++i) line += "    ";
  line += prefix + " type == " + property.getTypeAsString() +
          " , val == " + property.getValueAsString(true) + "\n";
  std::fputs(line.c_str(), stdout);
  for (const auto& [key, child] : children)
    child.pr(depth + 1, prefix + "." + std::to_string(key));
}

void snmp::putCell(cSnmpTree& tree, const std::vector<uint32_t>& oid, int32_t type,
                   int32_t dataType, int64_t integer, double real, const std::string& text) {
  cDeviceProperty cell;
  cell.type = pt(type);
  cell.dataType = dt(dataType);
  cell.integerValue = integer;
  cell.realValue = real;
  cell.text = text;
  // insert requires these flags, but their outcome is dropped here.
  bool inserted = false, changed = false;
  tree.insert(0, oid, cell, inserted, changed);
}

}  // namespace ox3
