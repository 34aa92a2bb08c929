/*
 * Builds trees from short lists of curve names and compares the nodes with trees written out by
 * hand. A curve index is a position in the name list of its test, so each expected list can be
 * read against those names. Most tests drive computeCurveHierarchy; others call comp on a node
 * whose curve list is filled directly, after curvesBeingSorted has been set; the rest cover
 * position lookup, the export build and the build by init. Instances are counted as zero until
 * defineInstanceIndices has numbered them.
 */
#include "waveform/model/cCurvePlotDataCurveHierarchy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <string>
#include <vector>

#include "waveform/model/cCurvePlotVariable.h"

namespace {

using namespace ox3;

// Position in names becomes the curve index the trees store, so the order of a test's list
// matters. Both pointers are null: the trees here are built from names alone, apart from the
// derivations one test adds.
std::vector<cCurvePlotVariable> curvesNamed(const std::vector<std::string>& names) {
  std::vector<cCurvePlotVariable> curves;
  for (const std::string& name : names) curves.emplace_back(nullptr, nullptr, name);
  return curves;
}

TEST(cCurvePlotDataCurveHierarchyTest, InstancesAndMerging) {
  const auto curves = curvesNamed({"v(x1.a)", "v(x1.b)", "v(x2.c)", "v(top)"});
  cCurvePlotDataCurveHierarchy root;
  // The second argument asks for a tree rather than a flat list, the third is the merging limit
  // and the fourth turns on component groups. Limit 0 merges nothing, so x2 remains a node
  // although it holds one curve.
  root.computeCurveHierarchy(curves, true, 0, false);
  // v(top) has no path in front of its last part, which leaves index 3 with the root itself.
  EXPECT_EQ(root.curveIndices, (std::vector<unsigned>{3}));
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[0].fullHierarchicalName, "x1");
  EXPECT_EQ(root.children[0].curveIndices, (std::vector<unsigned>{0, 1}));
  EXPECT_EQ(root.children[1].simpleName, "x2");
  EXPECT_EQ(root.children[1].hierarchicalLevel, 1u);
  unsigned counter = 0;
  // Numbers are given from the counter upwards, parents before children: root 0, x1 1, x2 2. The
  // count of 3 below therefore includes the root.
  root.defineInstanceIndices(counter);
  EXPECT_EQ(root.countInstances(), 3u);
  EXPECT_EQ(root.children[1].parentInstanceIndex, 0);
  EXPECT_EQ(root.findChildInstance(2), &root.children[1]);
  EXPECT_EQ(root.findChildInstance(9), nullptr);

  cCurvePlotDataCurveHierarchy merged;
  // With limit 1 the node x2 and its single curve dissolve into the root, while x1 with two curves
  // stays.
  merged.computeCurveHierarchy(curves, true, 1, false);
  EXPECT_EQ(merged.curveIndices, (std::vector<unsigned>{3, 2}));  // natural order: v(top) before v(x2.c)
  ASSERT_EQ(merged.children.size(), 1u);
}

TEST(cCurvePlotDataCurveHierarchyTest, SlashesCaseAndFlatTrees) {
  // A slash opens a level as a dot does, and the full name keeps the separator it was written
  // with: top/sub, not top.sub.
  const auto slashed = curvesNamed({"top/sub/net", "top/x"});
  cCurvePlotDataCurveHierarchy root;
  root.computeCurveHierarchy(slashed, true, 0, false);
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.children[0].fullHierarchicalName, "top");
  ASSERT_EQ(root.children[0].children.size(), 1u);
  EXPECT_EQ(root.children[0].children[0].fullHierarchicalName, "top/sub");

  const auto upper = curvesNamed({"V(X1.A)", "V(X1.B)"});
  cCurvePlotDataCurveHierarchy shown;
  shown.computeCurveHierarchy(upper, true, 0, false);
  ASSERT_EQ(shown.children.size(), 1u);
  // Node names keep the capitals of the curve names.
  EXPECT_EQ(shown.children[0].fullHierarchicalName, "X1");
  EXPECT_EQ(shown.children[0].simpleName, "X1");

  const auto cased = curvesNamed({"b.net", "a", "B.NET"});
  cCurvePlotDataCurveHierarchy flat;
  // Without a tree the dot in b.net opens no node, and the indices stay in input order. Names that
  // differ only in case remain separate entries.
  flat.computeCurveHierarchy(cased, false, 0, false);
  EXPECT_TRUE(flat.children.empty());
  EXPECT_EQ(flat.curveIndices, (std::vector<unsigned>{0, 1, 2}));
}

// A curve without a path is listed at the root, and the build goes on
// with the curves behind it.
TEST(cCurvePlotDataCurveHierarchyTest, EmptyKeyNamesStayAtTheRoot) {
  // The two names without a path come first, so a build that stopped at them would never reach x1.
  // The total of 4 is two curves at the root plus two in x1.
  const auto curves = curvesNamed({"v()", "", "v(x1.a)", "v(x1.b)"});
  cCurvePlotDataCurveHierarchy root;
  root.computeCurveHierarchy(curves, true, 0, false);
  EXPECT_EQ(root.getNumberOfCurves(), 4u);
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.children[0].curveIndices.size(), 2u);
}

TEST(cCurvePlotDataCurveHierarchyTest, ComponentGroups) {
  auto curves = curvesNamed({"bus", "bus[1]", "bus[0]", "other"});
  // The last two arguments are the index of the source curve, 0 for bus, and the element number.
  // Element 1 is deliberately listed before element 0.
  curves[1].defineDerivation(derivedCurveFunction::conversion_vector_element, 0, 1);
  curves[2].defineDerivation(derivedCurveFunction::conversion_vector_element, 0, 0);
  cCurvePlotDataCurveHierarchy root;
  root.computeCurveHierarchy(curves, true, 0, true);
  EXPECT_EQ(root.curveIndices, (std::vector<unsigned>{3}));
  ASSERT_EQ(root.children.size(), 1u);
  const cCurvePlotDataCurveHierarchy& group = root.children[0];
  EXPECT_TRUE(group.isComponentGroup);
  EXPECT_EQ(group.componentCurveIndex, 0);
  // Members are ordered by element, so bus[0] at index 2 precedes bus[1] at index 1. The bus curve
  // is no member: the group refers to it through componentCurveIndex, and it disappears from the
  // root's list too.
  EXPECT_EQ(group.curveIndices, (std::vector<unsigned>{2, 1}));
  _ox_wp_prop_type record{};
  // Property 6 exists only for component groups; an ordinary node answers it with
  // ox_wp_prop_invalid. The expected index 0 is also what a zeroed record holds, so the check of
  // prop_type is the telling one.
  group.getInstanceProperty(6, record);
  EXPECT_EQ(record.prop_type, ox_wp_prop_instance_component_curve_index);
  EXPECT_EQ(record.int_value, 0);
}

TEST(cCurvePlotDataCurveHierarchyTest, NaturalOrderOfCurves) {
  const auto curves = curvesNamed({"net5", "i(r1)", "vdd", "v(out)", "x10", "x2", "out", "out1", "vout", "Vout"});
  cCurvePlotDataCurveHierarchy node;
  node.curvesBeingSorted = &curves;
  node.addRangeOfCurveIndices(0, 10);
  // comp takes positions in curveIndices, not curve indices. The two curves are therefore placed
  // at positions 0 and 1 before each call.
  auto before = [&node](unsigned a, unsigned b) {
    node.curveIndices = {a, b};
    return node.comp(0, 1);
  };
  EXPECT_TRUE(before(3, 2));   // v(out) before vdd
  EXPECT_TRUE(before(2, 1));   // vdd before i(r1)
  EXPECT_TRUE(before(1, 0));   // i(r1) before net5
  EXPECT_TRUE(before(5, 4));   // x2 before x10
  EXPECT_FALSE(before(4, 5));
  // A name with a number added goes before the bare name, the reverse of plain string order.
  EXPECT_TRUE(before(7, 6));   // out1 before out
  EXPECT_TRUE(before(9, 8));   // Vout before vout
  // Index 99 lies beyond the ten curves, and comp must throw instead of reading past them.
  node.curveIndices = {0, 99};
  EXPECT_THROW(node.comp(0, 1), std::out_of_range);
}

// Numbers inside a common beginning compare by value: v(n18) lies
// between v(n17) and v(n19), not level with v(n108).
TEST(cCurvePlotDataCurveHierarchyTest, NumbersInACommonBeginningCompareByValue) {
  const auto curves = curvesNamed({"v(n18)", "v(n108)", "v(n100)", "v(n20)", "v(n1)", "v(n010)", "v(n10)", "x1",
                                   "x12"});
  cCurvePlotDataCurveHierarchy node;
  node.curvesBeingSorted = &curves;
  auto before = [&node](unsigned a, unsigned b) {
    node.curveIndices = {a, b};
    return node.comp(0, 1);
  };
  // Each pair gives the earlier curve first: {0, 1} is 18 before 108, {3, 2} is 20 before 100, {4,
  // 0} is 1 before 18. In {5, 6} the values 010 and 10 are equal, and the leading zero decides.
  const struct {
    unsigned first, second;
  } ordered[] = {{0, 1}, {0, 3}, {3, 2}, {2, 1}, {4, 0}, {7, 8}, {5, 6}};
  for (const auto& pair : ordered) {
    EXPECT_TRUE(before(pair.first, pair.second)) << curves[pair.first].name << " < " << curves[pair.second].name;
    EXPECT_FALSE(before(pair.second, pair.first)) << curves[pair.second].name << " < " << curves[pair.first].name;
  }
}

// Any sort relies on a strict order: on random names built of the
// characters the rules treat apart, no curve sorts before itself, no two
// sort before each other, and the order carries over from a to b to c.
TEST(cCurvePlotDataCurveHierarchyTest, NaturalOrderIsAStrictOrderOnRandomNames) {
  // The letters and brackets can form v( and i( in both cases, and the digits allow leading zeros
  // and runs of different length.
  const std::string alphabet = "vViIn(). -+0019";
  std::mt19937 random(20261231);
  std::vector<std::string> names;
  for (unsigned k = 0; k < 70; ++k) {
    std::string name;
    // Lengths run from 0 to 6, so an empty name can also be drawn.
    const size_t length = random() % 7;
    for (size_t c = 0; c < length; ++c) name += alphabet[random() % alphabet.size()];
    names.push_back(name);
  }
  // v(n18) is added twice and must still be ordered one way against itself, because the check
  // below accepts no ties between different positions.
  names.insert(names.end(), {"v(n18)", "v(n108)", "v(n100)", "v(n20)", "v(n18)", ""});
  const auto curves = curvesNamed(names);
  cCurvePlotDataCurveHierarchy node;
  node.curvesBeingSorted = &curves;
  const unsigned n = static_cast<unsigned>(curves.size());
  // Position and curve index coincide here, so comp(a, b) compares names[a] with names[b].
  node.addRangeOfCurveIndices(0, n);
  // The answers are stored once: 76 names need 5776 calls of comp, while the triple loop below
  // reads the table up to 438976 times.
  std::vector<std::vector<bool>> less(n, std::vector<bool>(n));
  for (unsigned a = 0; a < n; ++a)
    for (unsigned b = 0; b < n; ++b) less[a][b] = node.comp(a, b);
  for (unsigned a = 0; a < n; ++a) {
    EXPECT_FALSE(less[a][a]) << "'" << names[a] << "'";
    for (unsigned b = 0; b < n; ++b) {
      if (a == b) continue;
      EXPECT_NE(less[a][b], less[b][a]) << "'" << names[a] << "' and '" << names[b] << "'";
      for (unsigned c = 0; c < n; ++c)
        if (less[a][b] && less[b][c]) {
          EXPECT_TRUE(less[a][c]) << "'" << names[a] << "' < '" << names[b] << "' < '" << names[c] << "'";
        }
    }
  }
}

TEST(cCurvePlotDataCurveHierarchyTest, PositionsNamesAndProperties) {
  cCurvePlotDataCurveHierarchy root;
  root.children.resize(2);
  root.children[0].curveIndices = {3, 4};
  root.children[1].curveIndices = {9};
  // The positions run through the children in order: 0 and 1 give 3 and 4, 2 gives 9. Position 3
  // is past the end and gives the largest 32-bit unsigned value as the mark for none.
  const unsigned expected[] = {3, 4, 9, 4294967295u};
  for (unsigned position = 0; position < 4; ++position) {
    unsigned index = position;
    EXPECT_EQ(root.getCurveIndexFromHierarchyIndexRecursive(index), expected[position]);
  }
  // The root has no curves of its own; the range spans the first and last curve found below it.
  EXPECT_EQ(root.getPseudoName(), "curves 3 .. 9");
  EXPECT_EQ(root.children[1].getPseudoName(), "curve 9");
  EXPECT_EQ(cCurvePlotDataCurveHierarchy().getPseudoName(), "0 curves");
  EXPECT_EQ(root.countInstances(), 0u);
  unsigned counter = 0;
  root.defineInstanceIndices(counter);
  _ox_wp_prop_type record{};
  root.getInstanceProperty(5, record);
  EXPECT_EQ(record.int_value, 0);
  // The record is zeroed again so that nothing from the root's answer can pass for an answer of
  // the child.
  record = _ox_wp_prop_type{};
  root.children[0].getInstanceProperty(6, record);
  EXPECT_EQ(record.prop_type, ox_wp_prop_invalid);

  cCurvePlotDataCurveHierarchy exported;
  // The second list says which curves to place and in what order. Node a.b ends up with 0 before 3
  // as in that list, although a.b.w would come before a.b.x by name.
  exported.computeCurveHierarchyForExport({"a.b.x", "a.y", "z", "a.b.w"}, {2, 1, 0, 3});
  EXPECT_EQ(exported.curveIndices, (std::vector<unsigned>{2}));
  ASSERT_EQ(exported.children.size(), 1u);
  EXPECT_EQ(exported.children[0].fullHierarchicalName, "a");
  EXPECT_EQ(exported.children[0].curveIndices, (std::vector<unsigned>{1}));
  EXPECT_EQ(exported.children[0].children[0].curveIndices, (std::vector<unsigned>{0, 3}));
}

// The second builder: one node per path level, small nodes merged into
// their parent below the limit, curves that must close left out.
TEST(cCurvePlotDataCurveHierarchyTest, SecondBuilderFromPathLevels) {
  std::vector<cCurvePlotVariable> curves;
  for (const char* name : {"v(x1.a)", "v(top)", "v(x1.x2.c)", "v(x1.b)", "v(x1.x2.d)", "v(x1.gone)"}) {
    curves.emplace_back();
    curves.back().name = name;
  }
  // Index 5 has the path x1 like 0 and 3, so its absence from x1 below can only come from this
  // mark.
  curves[5].setFlagMustClose(true);
  // Sorts a copy, since these checks are about which curves a node holds and not about their
  // order.
  auto sorted = [](std::vector<unsigned> v) {
    std::sort(v.begin(), v.end());
    return v;
  };

  cCurvePlotDataCurveHierarchy root;
  root.init(curves, 0);
  EXPECT_EQ(root.curveIndices, std::vector<unsigned>{1});
  ASSERT_EQ(root.children.size(), 1u);
  const cCurvePlotDataCurveHierarchy& x1 = root.children[0];
  EXPECT_EQ(x1.fullHierarchicalName, "x1");
  EXPECT_EQ(x1.simpleName, "x1");
  EXPECT_EQ(sorted(x1.curveIndices), (std::vector<unsigned>{0, 3}));
  ASSERT_EQ(x1.children.size(), 1u);
  EXPECT_EQ(x1.children[0].fullHierarchicalName, "x1.x2");
  EXPECT_EQ(x1.children[0].simpleName, "x2");
  EXPECT_EQ(sorted(x1.children[0].curveIndices), (std::vector<unsigned>{2, 4}));

  // x1.x2 holds two entries, fewer than 3: it dissolves into x1, which
  // then holds four and stays.
  cCurvePlotDataCurveHierarchy merged;
  merged.init(curves, 3);
  ASSERT_EQ(merged.children.size(), 1u);
  EXPECT_TRUE(merged.children[0].children.empty());
  EXPECT_EQ(sorted(merged.children[0].curveIndices), (std::vector<unsigned>{0, 2, 3, 4}));
}

}  // namespace
