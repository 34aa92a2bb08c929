#include "devices/snmp/cSnmpTree.h"

#include <gtest/gtest.h>

#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {
namespace {

using snmp::pt;
using oid_type = std::vector<uint32_t>;

cDeviceProperty cell(int32_t type, int32_t dataType, int64_t integer) {
  cDeviceProperty c;
  c.type = pt(type);
  c.dataType = snmp::dt(dataType);
  c.integerValue = integer;
  return c;
}

void put(cSnmpTree& tree, const oid_type& oid, cDeviceProperty value) {
  bool inserted = false, changed = false;
  tree.insert(0, oid, value, inserted, changed);
}

// 1.1.0 = 10 (type 344), 1.2.0 = 20 (type 0), 2.1.5 = 30 and 2.1.7 = 31 (type 180).
cSnmpTree sample() {
  cSnmpTree tree;
  put(tree, {1, 1, 0}, cell(344, 6, 10));
  put(tree, {1, 2, 0}, cell(0, 6, 20));
  put(tree, {2, 1, 5}, cell(180, 6, 30));
  put(tree, {2, 1, 7}, cell(180, 6, 31));
  return tree;
}

struct cGetNext {
  bool found;
  bool seekNext;
  cDeviceProperty current;
  cDeviceProperty next;
};

cGetNext getNext(const cSnmpTree& tree, const oid_type& oid) {
  cGetNext r{};
  r.current.integerValue = -1;
  r.next.integerValue = -1;
  r.found = tree.handleGetCurrentAndNextImpl(0, r.seekNext, oid, r.current, r.next);
  return r;
}

TEST(cSnmpTree, GetAndGetNextWalkInOidOrder) {
  const cSnmpTree tree = sample();
  struct Case {
    oid_type oid;
    bool found;
    bool seekNext;
    int64_t current;
    int64_t next;
    oid_type nextOid;
  };
  const Case cases[] = {
      // A leaf: its value, then the next leaf skipping the type-0 one.
      {{1, 1, 0}, true, false, 10, 30, {2, 1, 5}},
      // An interior node: current untouched, next the first leaf below it.
      {{2, 1}, true, false, -1, 30, {2, 1, 5}},
      // The whole tree.
      {{}, true, false, -1, 10, {1, 1, 0}},
      // The last leaf: nothing after it.
      {{2, 1, 7}, true, true, 31, -1, {2, 1, 7}},
      // Not in the tree, or deeper than a leaf.
      {{2, 1, 6}, false, false, -1, -1, {}},
      {{1, 1, 0, 4}, false, false, -1, -1, {}},
      // A type-0 leaf is answered by a get but skipped by get-next.
      {{1, 2, 0}, true, false, 20, 30, {2, 1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.oid));
    const cGetNext r = getNext(tree, c.oid);
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.seekNext, c.seekNext);
    EXPECT_EQ(r.current.integerValue, c.current);
    EXPECT_EQ(r.next.integerValue, c.next);
    if (c.next != -1) {
      EXPECT_EQ(r.next.oid, c.nextOid);
    }
    if (c.found) {
      EXPECT_EQ(r.current.oid, c.oid);
    }
  }
}

TEST(cSnmpTree, RootLeafAnswersAnEmptyOid) {
  cSnmpTree tree;
  tree.property = cell(177, 6, 5);
  const cGetNext r = getNext(tree, {});
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.current.integerValue, 5);
  cDeviceProperty found;
  EXPECT_TRUE(tree.findVectorImpl(pt(177), 0, 0, found));
  EXPECT_EQ(found.integerValue, 5);
}

TEST(cSnmpTree, InsertKeepsTheTypeAndFlagsOfAnExistingNode) {
  cSnmpTree tree;
  cDeviceProperty first = cell(189, 1, 0);
  first.realValue = 4.5;
  first.writable = false;
  bool inserted = false, changed = false;
  tree.insert(0, {1, 2}, first, inserted, changed);
  EXPECT_TRUE(inserted);
  EXPECT_TRUE(changed);

  cDeviceProperty equal = cell(0, 1, 0);
  equal.realValue = 4.5;
  inserted = changed = false;
  tree.insert(0, {1, 2}, equal, inserted, changed);
  EXPECT_FALSE(inserted);
  EXPECT_FALSE(changed);
  EXPECT_EQ(equal.type, pt(189));  // the caller learns the node's type

  cDeviceProperty other = cell(191, 9, 0);
  other.realValue = 7.0;
  other.text = "x";
  tree.insert(0, {1, 2}, other, inserted, changed);
  EXPECT_TRUE(changed);
  const cSnmpTree& node = tree.children.at(1).children.at(2);
  EXPECT_EQ(node.property.type, pt(189));
  EXPECT_EQ(node.property.dataType, deviceProperty::data_float);
  EXPECT_FALSE(node.property.writable);
  EXPECT_EQ(node.property.realValue, 7.0);
  EXPECT_EQ(node.property.text, "x");
}

TEST(cSnmpTree, FindsByTypeAndRowAndWritesThere) {
  cSnmpTree tree = sample();
  unsigned value = 0;
  EXPECT_TRUE(tree.find(pt(180), value));
  EXPECT_EQ(value, 30u);
  EXPECT_TRUE(tree.findVector(pt(180), 7, value));
  EXPECT_EQ(value, 31u);
  EXPECT_FALSE(tree.findVector(pt(180), 6, value));
  oid_type oid;
  EXPECT_TRUE(tree.findVectorImpl(pt(180), 7, 0, oid));
  EXPECT_EQ(oid, (oid_type{2, 1, 7}));

  EXPECT_TRUE(tree.writeVector(pt(180), 7, cell(0, 0, 99)));
  EXPECT_TRUE(tree.findVector(pt(180), 7, value));
  EXPECT_EQ(value, 99u);
  EXPECT_TRUE(tree.findVector(pt(180), 5, value));
  EXPECT_EQ(value, 30u);

  // An enumeration stores its bit index; interior nodes refuse values.
  cDeviceProperty choice = cell(0, 18, 1234);
  choice.index = 3;
  EXPECT_TRUE(tree.handleSetCurrent(0, {1, 1, 0}, choice));
  EXPECT_TRUE(tree.find(pt(344), value));
  EXPECT_EQ(value, 3u);
  EXPECT_FALSE(tree.handleSetCurrent(0, {1, 1}, choice));
  EXPECT_FALSE(tree.handleSetCurrent(0, {9}, choice));
}

TEST(cSnmpTree, CompleteTreeLabelsByPosition) {
  cSnmpTree tree;
  put(tree, {1, 1, 1, 0}, cell(0, 6, 1));                // main switch
  put(tree, {1, 3, 2, 1, 10, 101}, cell(0, 1, 0));       // Vset of output 101
  put(tree, {1, 3, 2, 1, 4, 101}, cell(0, 5, 0));        // status of output 101
  put(tree, {1, 3, 6, 1, 3, 1, 1}, cell(0, 1, 0));       // 24 V supply of module 1
  put(tree, {1, 3, 2, 1, 45, 101}, cell(0, 6, 0));       // beyond the output entry
  tree.completeTree(pt(333), true);
  tree.setDataType(pt(180), deviceProperty::data_uint_bits);

  struct Case {
    oid_type oid;
    int32_t type;
    bool writable;
  };
  const Case cases[] = {
      {{1, 1, 1, 0}, 344, true},        {{1, 3, 2, 1, 10, 101}, 189, true},
      {{1, 3, 2, 1, 4, 101}, 180, false}, {{1, 3, 6, 1, 3, 1, 1}, 327, false},
      {{1, 3, 2, 1, 45, 101}, 13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.oid));
    const cSnmpTree* node = &tree;
    for (uint32_t key : c.oid) node = &node->children.at(key);
    EXPECT_EQ(node->property.type, pt(c.type));
    EXPECT_EQ(node->property.writable, c.writable);
  }
  cDeviceProperty status;
  ASSERT_TRUE(tree.findVectorImpl(pt(180), 101, 0, status));
  EXPECT_EQ(status.dataType, deviceProperty::data_uint_bits);
  // A type that labels only interior nodes is no write target.
  EXPECT_FALSE(tree.write(pt(176), cell(0, 6, 1)));
}

TEST(cSnmpTree, CopiesAreDeep) {
  cSnmpTree tree = sample();
  cSnmpTree copy = tree;
  copy.writeVector(pt(180), 5, cell(0, 0, 1));
  unsigned value = 0;
  EXPECT_TRUE(tree.findVector(pt(180), 5, value));
  EXPECT_EQ(value, 30u);
}

}  // namespace
}  // namespace ox3
