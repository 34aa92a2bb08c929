// The export grid: accepting curves, merging the sections' sweep values
// into rows, and reading cells exactly or interpolated. Reference rows and
// interpolated values come from numpy.

#include "waveform/gridexport/cExportGridList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <limits>
#include <random>
#include <sstream>

#include "tests/support/oxTestPython.h"
#include "tests/waveform/gridexport/gridExportTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::derivedCurveFunction;
using ox3::test::cGridSections;
using ox3::test::pythonList;
using ox3::test::pythonNumbers;

using cGridList = cPostProcessExportGridList;
using cHandle = cPostProcessCurveDescription;

// The fixture's tests put sweeps and curves into data, hand them to the grid as handles, call
// handleAddedSectionData() to build the rows and then read cells. The handles carry pointers to
// the sections, so data is declared before grid: members are destroyed in reverse order, and the
// grid goes first.
struct cExportGridListTest : ::testing::Test {
  void SetUp() override { grid.clear(true); }
  // Reads the cells through getValueImpl, so the result follows the grid's current settings for
  // interpolation, precision and bus display. Sweep columns come first: with one sweep, column 0
  // is the sweep and the first curve is column 1. An empty text is a cell without a value.
  std::vector<std::string> column(unsigned col) {
    std::vector<std::string> texts;
    for (unsigned r = 0; r < grid.getNumberOfRows(); ++r) texts.push_back(grid.getValueImpl(col, r));
    return texts;
  }
  cGridSections data;
  cGridList grid;
};

using Texts = std::vector<std::string>;

// Unpacks the row bits one by one through the index operator, which gives a plain vector that the
// tests can compare with a literal or with the bits of another grid.
std::vector<bool> bitsOf(const exportGridList::cRowBits& bits) {
  std::vector<bool> all;
  for (size_t i = 0; i < bits.size(); ++i) all.push_back(bits[i]);
  return all;
}

// Sweeps 0 1 2 and 1 3 share the value 1, so five samples give four rows. The cells a section has
// no sample for are first read as gaps and then interpolated.
TEST_F(cExportGridListTest, TwoSectionsMergeIntoRowsOfTheirCommonSweepValues) {
  cCurvePlotDataSection& a = data.section("a");
  data.sweep(a, {0, 1, 2});
  const unsigned va = data.doubles(a, "va", {10, 11, 12});
  cCurvePlotDataSection& b = data.section("b");
  data.sweep(b, {1, 3});
  const unsigned vb = data.doubles(b, "vb", {21, 23});
  grid.setInterpolateMissingValues(false);
  // Accepting a curve is separate from building rows: the row count is read after
  // handleAddedSectionData() has merged the sections.
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&a, va), conversion_undefined));
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&b, vb), conversion_undefined));
  EXPECT_TRUE(grid.handleAddedSectionData());
  ASSERT_EQ(grid.getNumberOfRows(), 4u);
  EXPECT_EQ(column(0), (Texts{"0", "1", "2", "3"}));
  EXPECT_EQ(column(1), (Texts{"10", "11", "12", ""}));
  EXPECT_EQ(column(2), (Texts{"", "21", "", "23"}));
  // Row index of each section per row (-1 before its first), sections in order.
  EXPECT_EQ(grid.rowIndexMatrix(), (std::vector<int32_t>{0, -1, 1, 0, 2, 0, 2, 1}));
  // The index matrix carries a section's last index forward, and this bit tells whether the
  // section really has a sample in the row. At x = 2 section b still stands at index 0, its sample
  // at 1, so its bit is 0.
  EXPECT_EQ(bitsOf(grid.correspondenceMatrix()), (std::vector<bool>{1, 0, 1, 1, 1, 0, 0, 1}));
  // isEnabled takes the column before the row. At x = 2 curve vb has no sample of its own, while
  // the sweep column has a value there.
  EXPECT_FALSE(grid.isEnabled(2, 2));
  EXPECT_TRUE(grid.isEnabled(0, 2));
  // A gap that reads as an empty text reads as NaN through the double interface.
  EXPECT_TRUE(std::isnan(grid.getDoubleValueImpl(2, 0)));

  // The switch acts when cells are read: the rows are not merged again before the next checks.
  // Halfway from 1 to 3 the value is 21 + (2 - 1) / (3 - 1) * 2 = 22.
  grid.setInterpolateMissingValues(true);
  // Between 21 at 1 and 23 at 3; nothing outside a curve's own x range.
  EXPECT_EQ(column(2), (Texts{"", "21", "22", "23"}));
  EXPECT_EQ(grid.getDoubleValueImpl(2, 2), 22.0);
  // Section a ends at x = 2, so the row at 3 stays empty even with interpolation on.
  EXPECT_EQ(column(1)[3], "");
  // A row beyond the last leaves the grid where it was.
  EXPECT_FALSE(grid.initializeCurrentRowIndex(4));
}

// Random sweeps, some values shared: the rows are the sorted union and the
// missing values numpy's interpolation within each curve's range.
TEST_F(cExportGridListTest, MergeAndInterpolationAgreeWithNumpy) {
  std::vector<double> xa, xb, ya, yb;
  // xa runs from 0 to 29.25 and xb from 3 to 39.25, both in multiples of 0.25, which doubles hold
  // exactly. Shared values such as 3 and 6.75 are therefore equal to the bit and join without a
  // tolerance. There are 8 of them, so 40 + 30 samples give 62 rows.
  for (int i = 0; i < 40; ++i) xa.push_back(i * 0.75);
  for (int i = 0; i < 30; ++i) xb.push_back(3 + i * 1.25);
  for (double x : xa) ya.push_back(std::sin(x));
  for (double x : xb) yb.push_back(std::cos(x) * 3);
  cCurvePlotDataSection& a = data.section("a");
  data.sweep(a, xa);
  cCurvePlotDataSection& b = data.section("b");
  data.sweep(b, xb);
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&a, data.doubles(a, "ya", ya)), conversion_undefined));
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&b, data.doubles(b, "yb", yb)), conversion_undefined));
  grid.setInterpolateMissingValues(true);
  ASSERT_TRUE(grid.handleAddedSectionData());
  // The script prints the row count, then x and both curves for each row. np.interp holds the end
  // values outside its range, so np.where puts 1e308 there as a mark for "no value". Seventeen
  // digits are enough to bring each double back unchanged, which the exact comparison with 1e308
  // below relies on.
  const std::vector<double> expected = pythonNumbers(
      "import numpy as np\n"
      "xa=np.array(" + pythonList(xa) + ");xb=np.array(" + pythonList(xb) + ")\n"
      "ya=np.array(" + pythonList(ya) + ");yb=np.array(" + pythonList(yb) + ")\n"
      "x=np.union1d(xa,xb)\n"
      "fa=np.where((x>=xa[0])&(x<=xa[-1]),np.interp(x,xa,ya),1e308)\n"
      "fb=np.where((x>=xb[0])&(x<=xb[-1]),np.interp(x,xb,yb),1e308)\n"
      "print(len(x))\n"
      "for r in zip(x,fa,fb): print(*['%.17g'%v for v in r])\n");
  // Guards expected[0] in the next check in case the script printed nothing.
  ASSERT_FALSE(expected.empty());
  ASSERT_EQ(grid.getNumberOfRows(), static_cast<unsigned>(expected[0]));
  // One count and three numbers per row. This must hold before the loop, which indexes expected
  // without a check of its own.
  ASSERT_EQ(expected.size(), 1 + grid.getNumberOfRows() * 3u);
  for (unsigned r = 0; r < grid.getNumberOfRows(); ++r) {
    for (unsigned col = 0; col < 3; ++col) {
      // The count shifts the table by one: row 2, column 1 is at 1 + 2 * 3 + 1 = 8.
      const double want = expected[1 + r * 3 + col], got = grid.getDoubleValueImpl(col, r);
      if (want == 1e308) {  // outside the curve's range
        EXPECT_TRUE(std::isnan(got)) << r << " " << col;
      } else {
        EXPECT_NEAR(got, want, 1e-12) << r << " " << col;
      }
    }
  }
}

// Double sweeps are merged straight from their arrays, float sweeps by
// stepping the sections: both give the same rows for the same values, with
// repeated and NaN values, in either direction, with or without a
// tolerance.
TEST_F(cExportGridListTest, ArrayMergeAndSteppedMergeAgree) {
  // The fixed seed and the plain modulo below give the same sweeps in each run, so a round that
  // fails can be repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    // Direction alternates and every third round has no tolerance, so the pattern repeats after
    // six rounds. All four pairs of direction and tolerance occur: round 3, for example, runs
    // downwards with a tolerance of 0.
    const bool downwards = round % 2 == 1;
    const double eps = round % 3 == 0 ? 0.0 : 0.02;
    std::vector<std::vector<float>> sweeps(3);
    for (auto& x : sweeps) {
      // 5 to 24 samples are drawn from 40 quarter steps between 0 and 9.75, which makes repeated
      // values likely within a sweep and between sweeps.
      x.resize(5 + random() % 20);
      for (float& v : x) v = static_cast<float>(random() % 40) * 0.25f;
      // Sorting has to come before the NaN is put in: NaN compares false with everything, which
      // breaks the ordering std::sort requires.
      std::sort(x.begin(), x.end());
      if (downwards) std::reverse(x.begin(), x.end());
      if (random() % 4 == 0) x[random() % x.size()] = std::numeric_limits<float>::quiet_NaN();
      // Infinity and the zero below land at random places after the sort, so a sweep can break the
      // direction it is declared to have. Both merges must still agree on such input.
      if (random() % 5 == 0) x[random() % x.size()] = std::numeric_limits<float>::infinity();
      if (random() % 5 == 0) x[random() % x.size()] = 0.0f;
    }
    cGridList stepped, arrays;
    for (cGridList* g : {&stepped, &arrays}) {
      // These grids are local to the round, so SetUp() has not cleared them.
      g->clear(true);
      g->setTableCompareValuesRelEps(eps);
      for (const auto& x : sweeps) {
        cCurvePlotDataSection& s = data.section("r");
        if (g == &stepped) {
          data.floatSweep(s, x);
        } else {
          // Widening a float to a double is exact, so this grid compares the same numbers as the
          // stepped one.
          data.sweep(s, std::vector<double>(x.begin(), x.end()));
        }
        // The monotony the readers find, NaN or not.
        s.mSweepVariables[0].monotony = downwards ? monotony_decreasing : monotony_increasing;
        // The curve holds zeros, one for each sweep value. Its values don't matter here, since the
        // comparison is about rows, indexes and sweep texts.
        ASSERT_TRUE(g->addCurveToPlotDataImpl(cHandle(&s, data.doubles(s, "v", std::vector<double>(x.size()))),
                                              conversion_undefined));
      }
      // The result is not checked, because the sweeps are random. What counts is that both grids
      // end up in the same state.
      g->handleAddedSectionData();
    }
    // Without this, two merges that both gave no rows would pass as agreeing.
    EXPECT_GT(arrays.getNumberOfRows(), 0u);
    EXPECT_EQ(arrays.getNumberOfRows(), stepped.getNumberOfRows());
    EXPECT_EQ(arrays.rowIndexMatrix(), stepped.rowIndexMatrix());
    EXPECT_EQ(bitsOf(arrays.correspondenceMatrix()), bitsOf(stepped.correspondenceMatrix()));
    for (unsigned r = 0; r < arrays.getNumberOfRows(); ++r) {
      // Compared as texts, since a NaN sweep value would not equal itself as a double.
      ASSERT_EQ(arrays.getValueImpl(0, r), stepped.getValueImpl(0, r)) << r;
    }
  }
}

// The sweeps differ by a relative 1e-10. That keeps them apart without a tolerance, giving six
// rows, and joins them pairwise at 1e-9, giving three.
TEST_F(cExportGridListTest, RelativeEpsilonJoinsNearlyEqualSweepValues) {
  cCurvePlotDataSection& a = data.section("a");
  data.sweep(a, {1, 2, 3});
  cCurvePlotDataSection& b = data.section("b");
  data.sweep(b, {1 * (1 + 1e-10), 2 * (1 + 1e-10), 3 * (1 + 1e-10)});
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&a, data.doubles(a, "va", {1, 2, 3})), conversion_undefined));
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&b, data.doubles(b, "vb", {4, 5, 6})), conversion_undefined));
  grid.handleAddedSectionData();
  EXPECT_EQ(grid.getNumberOfRows(), 6u);
  EXPECT_TRUE(grid.checkIfEpsIsAcceptable());
  grid.setTableCompareValuesRelEps(1e-9);
  // The answer changes as soon as the tolerance is set, before the rows are merged again. It does
  // not block the merge: the next handleAddedSectionData() still uses 1e-9.
  EXPECT_FALSE(grid.checkIfEpsIsAcceptable());
  grid.handleAddedSectionData();
  ASSERT_EQ(grid.getNumberOfRows(), 3u);
  // No gaps are left: each sample of b shares the row of its counterpart in a.
  EXPECT_EQ(column(2), (Texts{"4", "5", "6"}));
}

// Sections whose sweeps run downwards merge from the largest value.
TEST_F(cExportGridListTest, DecreasingSweepsMergeFromTheLargestValue) {
  cCurvePlotDataSection& a = data.section("a");
  data.sweep(a, {5, 3, 1});
  cCurvePlotDataSection& b = data.section("b");
  data.sweep(b, {4, 3, 0});
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&a, data.doubles(a, "va", {50, 30, 10})), conversion_undefined));
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&b, data.doubles(b, "vb", {40, 31, 0})), conversion_undefined));
  // With interpolation off, the empty cells below show which section has no sample in a row.
  grid.setInterpolateMissingValues(false);
  grid.handleAddedSectionData();
  // The merge has to take the larger value first here, and this flag on the sweep column turns the
  // comparison round. Of the six samples the two at 3 share a row, which gives 5 4 3 1 0.
  EXPECT_TRUE(grid.currentSweepValues()[0].checkInverseComparison());
  EXPECT_EQ(column(0), (Texts{"5", "4", "3", "1", "0"}));
  EXPECT_EQ(column(1), (Texts{"50", "", "30", "10", ""}));
  EXPECT_EQ(column(2), (Texts{"", "40", "31", "", "0"}));
}

// A section of two sweeps shown with both: rows decompose like nested
// loops, the last sweep fastest.
TEST_F(cExportGridListTest, SweepMatrixRowsDecomposeIntoBothSweeps) {
  cCurvePlotDataSection& s = data.section("m");
  data.sweep(s, {10, 20, 30}, curvePlotDataType::volt, "vdd");
  data.sweep(s, {0, 1, 2, 3});
  const unsigned k = s.addVariable(data.type(curvePlotProperties::data_double_sweep_matrix, curvePlotDataType::volt), "out");
  s.mVariables[k].mayGrow = true;
  // Value 100 + i belongs to vdd index i / 4 and time index i % 4, because the time sweep has four
  // values and runs fastest.
  for (int i = 0; i < 12; ++i) s.mVariables[k].pushBackValue(100.0 + i);
  cHandle curve(&s, k);
  // Called before the handle is added. With it the grid takes both sweeps as columns, and the
  // curve itself becomes column 2.
  curve.initForSweepMatrixIfNecessary();
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(curve, conversion_undefined));
  grid.handleAddedSectionData();
  ASSERT_EQ(grid.getNumberOfSweepVariables(), 2u);
  ASSERT_EQ(grid.getNumberOfRows(), 12u);
  // Row 5 is 1 * 4 + 1: index 1 of vdd gives 20, index 1 of time gives 1, and the matrix value is
  // 105.
  EXPECT_EQ(grid.getValueImpl(0, 5), "20");
  EXPECT_EQ(grid.getValueImpl(1, 5), "1");
  EXPECT_EQ(grid.getValueImpl(2, 5), "105");
  EXPECT_EQ(grid.getDoubleValueImpl(2, 11), 111.0);
  EXPECT_EQ(grid.getColHeaderLabelImpl(0), "vdd [V]");
  // A second section cannot join a grid of two sweep columns.
  cCurvePlotDataSection& other = data.section("o");
  data.sweep(other, {0, 1});
  EXPECT_FALSE(grid.addCurveToPlotDataImpl(cHandle(&other, data.doubles(other, "v", {1, 2})), conversion_undefined));
  // This refusal leaves no message, so a caller has to look at the return value.
  EXPECT_EQ(grid.errorMessage(), "");
  // Without several sweeps only the x-axis sweep is a column.
  grid.clear(true);
  grid.setFlagAcceptSeveralSweepVariables(false);
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(curve, conversion_undefined));
  grid.handleAddedSectionData();
  EXPECT_EQ(grid.getNumberOfSweepVariables(), 1u);
  // With one sweep column the rows are the four time values, and the cells are those of the first
  // vdd value, 100 to 103.
  EXPECT_EQ(column(1), (Texts{"100", "101", "102", "103"}));
}

// Sparse logic curves over a long sweep give only the rows where some
// curve has a record; a dense curve ends sparse mode.
TEST_F(cExportGridListTest, SparseCurvesGiveOnlyTheirRecordRows) {
  cCurvePlotDataSection& s = data.section("d");
  std::vector<double> x(100);
  for (int i = 0; i < 100; ++i) x[i] = i * 1e-9;
  data.sweep(s, x);
  // The records are pairs of sweep index and text, here at 2 of 100 indexes, for a bus of four
  // bits.
  const unsigned a = data.logic(s, "a", 4, {{3, "0101"}, {7, "1111"}});
  const unsigned b = data.logic(s, "b", 1, {{3, "1"}});
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, a), conversion_undefined));
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, b), conversion_undefined));
  // The first call reports the switch to sparse mode, and the second finds nothing new. The call
  // belongs before handleAddedSectionData(): AMergeWhoseFirstRowFailsHasNoRows leaves it out and
  // gets no rows.
  EXPECT_TRUE(grid.checkIfSparseModeChanged());
  EXPECT_FALSE(grid.checkIfSparseModeChanged());
  grid.setInterpolateMissingValues(false);
  grid.handleAddedSectionData();
  const auto& owner = grid.sectionData().front();
  EXPECT_TRUE(owner.getFlagSparseModeEnabled());
  // The map lists sweep indexes, not values: the union of {3, 7} and {3}. Row 1 therefore stands
  // for index 7, whose sweep value is 7e-9.
  EXPECT_EQ(owner.sparseModeIndexMap(), (std::vector<unsigned>{3, 7}));
  ASSERT_EQ(grid.getNumberOfRows(), 2u);
  EXPECT_EQ(column(0), (Texts{"3e-09", "7e-09"}));
  EXPECT_EQ(column(1), (Texts{"0101", "1111"}));
  // b has no record at 7: held only with interpolation.
  EXPECT_EQ(column(2), (Texts{"1", ""}));
  EXPECT_FALSE(grid.isEnabled(2, 1));
  grid.setInterpolateMissingValues(true);
  // A logic curve is not interpolated between its values: it holds its last record, so b keeps the
  // "1" of index 3 in the row of index 7.
  EXPECT_EQ(column(2), (Texts{"1", "1"}));
  // The bus format is applied while reading, with no new merge: 0101 becomes 5 and 1111 becomes f.
  grid.setGlobalDigitalBusType(digital_hexadecimal);
  EXPECT_EQ(column(1), (Texts{"5", "f"}));

  // Adding the dense curve ends sparse mode at once, but the rows follow with the next merge,
  // which then has one for each of the 100 sweep values.
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, data.doubles(s, "v", x)), conversion_undefined));
  EXPECT_FALSE(grid.sectionData().front().getFlagSparseModeEnabled());
  grid.handleAddedSectionData();
  EXPECT_EQ(grid.getNumberOfRows(), 100u);
}

// One bit of a bus reads the bit of its source's binary text; a bit beyond
// that text has no value.
TEST_F(cExportGridListTest, BusBitsReadTheirSourceBus) {
  cCurvePlotDataSection& s = data.section("d");
  data.sweep(s, {0, 1, 2});
  const unsigned bus = data.logic(s, "bus", 4, {{0, "1010"}, {2, "0110"}});
  const unsigned bit = data.logic(s, "bus[1]", 1, {});
  const unsigned far = data.logic(s, "bus[9]", 1, {});
  // The bit curves have no records of their own. The derivation names the source variable by its
  // index in the section, then the element to take from it.
  s.mVariables[bit].defineDerivation(conversion_vector_element, bus, 1);
  s.mVariables[far].defineDerivation(conversion_vector_element, bus, 9);
  for (unsigned k : {bus, bit, far}) ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, k), conversion_undefined));
  grid.checkIfSparseModeChanged();
  grid.handleAddedSectionData();
  // Two rows for three sweep values: the bus has records at indexes 0 and 2, and the bit curves
  // add none.
  EXPECT_EQ(column(1), (Texts{"1010", "0110"}));
  // Elements are counted from the left, starting at 0: element 1 of 1010 is 0, and element 1 of
  // 0110 is 1.
  EXPECT_EQ(column(2), (Texts{"0", "1"}));
  EXPECT_EQ(column(3), (Texts{"", ""}));
}

TEST_F(cExportGridListTest, CellTextsFollowTheValueKinds) {
  cCurvePlotDataSection& s = data.section("k");
  data.sweep(s, {0, 1});
  const unsigned i8 = data.integers<signed char>(s, "i8", curvePlotProperties::int_8, {-5, 7});
  // 8-bit integers must be printed as numbers. As a character, 65 would come out as "A".
  const unsigned u8 = data.integers<unsigned char>(s, "u8", curvePlotProperties::uint_8, {65, 0});
  const unsigned real = data.doubles(s, "e", {2.718281828, std::numeric_limits<double>::quiet_NaN()});
  const unsigned single = data.floats(s, "f", {0.5f, 1.25f});
  const unsigned complex = data.complexes(s, "c", {{1, 2}, {-3, 4}});
  const unsigned text = data.texts(s, "t", {"on", "off"});
  for (unsigned k : {i8, u8, real, single, complex, text}) {
    ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, k), conversion_undefined));
  }
  grid.setPrecision(3);
  grid.handleAddedSectionData();
  EXPECT_EQ(column(1), (Texts{"-5", "7"}));
  EXPECT_EQ(column(2), (Texts{"65", "0"}));
  // Precision counts significant digits here. A sample that exists but is NaN reads as "-", unlike
  // the empty text of a cell without a sample.
  EXPECT_EQ(column(3), (Texts{"2.72", "-"}));
  EXPECT_EQ(column(4), (Texts{"0.5", "1.25"}));
  EXPECT_EQ(column(5), (Texts{"(1,2)", "(-3,4)"}));
  EXPECT_EQ(column(6), (Texts{"on", "off"}));
  EXPECT_EQ(grid.getDoubleValueImpl(1, 0), -5.0);
  double re = 0, im = 0;
  grid.getDoubleVectorValueImpl(5, 1, re, im);
  EXPECT_EQ(re, -3.0);
  EXPECT_EQ(im, 4.0);
  // The sweep column has no pair to give, so both outputs are set to NaN. re and im still hold -3
  // and 4 from the read before, which shows that they are overwritten.
  grid.getDoubleVectorValueImpl(0, 1, re, im);
  EXPECT_TRUE(std::isnan(re) && std::isnan(im));
  // In scientific form the precision of 3 counts the digits after the point, so 2.718 appears with
  // four digits where the general form gave 2.72.
  grid.setFlagScientific(true);
  EXPECT_EQ(grid.getValueImpl(3, 0), "2.718e+00");
  grid.setFlagScientific(false);
  grid.setPrecision(6);
  // The conversion is set by curve index, which leaves out the sweep column: curve 4 is column 5.
  // The magnitude of 1 + 2i is the square root of 5, 2.23607 with six digits.
  grid.setCurveComplexConversion(4, conversion_magnitude);
  EXPECT_EQ(grid.getValueImpl(5, 0), "2.23607");
  // A magnitude is a single number, so the column turns real. The dB and angle conversion below
  // yields two numbers, and the column stays complex.
  EXPECT_EQ(grid.getColTypeImpl(5), curvePlotProperties::data_double);
  EXPECT_EQ(grid.getColDataType(5), curvePlotProperties::data_double);
  grid.setCurveComplexConversion(4, conversion_magnitude_db_and_angle);
  EXPECT_EQ(grid.getColTypeImpl(5), curvePlotProperties::data_double_complex);
  EXPECT_EQ(grid.getColTypeImpl(6), curvePlotProperties::data_string);
}

TEST_F(cExportGridListTest, InterpolationStaysBetweenNeighbours) {
  cCurvePlotDataSection& a = data.section("a");
  data.sweep(a, {1, 2, 2, 3});
  // The two samples at x = 2 keep a row each. For x = 2.5 the second one counts: 16 + (2.5 - 2) /
  // (3 - 2) * (20 - 16) = 18.
  const unsigned v = data.doubles(a, "v", {10, 14, 16, 20});
  cCurvePlotDataSection& b = data.section("b");
  data.sweep(b, {0, 2, 2.5, 4});
  // The NaN at x = 2 spoils interpolation on either side of it and is not skipped in favour of the
  // next number. At x = 3 both neighbours are numbers again: 5 + (3 - 2.5) / (4 - 2.5) = 5.3333.
  const unsigned n = data.doubles(b, "n", {0, std::numeric_limits<double>::quiet_NaN(), 5, 6});
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&a, v), conversion_undefined));
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&b, n), conversion_undefined));
  grid.setInterpolateMissingValues(true);
  grid.handleAddedSectionData();
  // x: 0 1 2 2 2.5 3 4 (b's 2 shares the first of a's two rows at 2).
  EXPECT_EQ(column(0), (Texts{"0", "1", "2", "2", "2.5", "3", "4"}));
  // v at 2.5 between the second 2 (16) and 3 (20); nothing outside 1..3.
  EXPECT_EQ(column(1), (Texts{"", "10", "14", "16", "18", "20", ""}));
  // n has a NaN neighbour around x = 1; at 3 it lies between 5 and 6.
  EXPECT_EQ(column(2), (Texts{"0", "-", "-", "-", "5", "5.3333", "6"}));
}

TEST_F(cExportGridListTest, ColumnDescriptionsForLabelsAndDumps) {
  cCurvePlotDataSection& s = data.section("k");
  data.sweep(s, {0, 1});
  const unsigned wire = data.logic(s, "bus", 8, {{0, "00000001"}});
  const unsigned port = data.logic(s, "p", 1, {{0, "1"}});
  const unsigned real = data.doubles(s, "r", {1, 2});
  const unsigned same = data.doubles(s, "V", {1, 2});
  const unsigned complex = data.complexes(s, "z", {{1, 2}, {3, 4}});
  // The lambda is called on the spot to build the property set. Curve "V" gets no such property
  // and is still described as "real 64" below, like "r", which has one.
  s.addCurveProperties(wire, [] {
    cCurvePlotProperties p;
    p.addProperty(curvePlotProperties::property_variable_type, 17LL);
    return p;
  }());
  s.addCurveProperties(port, [] {
    cCurvePlotProperties p;
    p.addProperty(curvePlotProperties::property_variable_type, 19LL);
    return p;
  }());
  s.addCurveProperties(real, [] {
    cCurvePlotProperties p;
    p.addProperty(curvePlotProperties::property_variable_type, 4LL);
    return p;
  }());
  for (unsigned k : {wire, port, real, same, complex}) {
    ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, k), conversion_undefined));
  }
  // Starts at 9 so that the 0 expected for the sweep column proves that the call resets it.
  unsigned width = 9;
  EXPECT_EQ(grid.getColVcdType(0, width), "");
  EXPECT_EQ(width, 0u);
  EXPECT_EQ(grid.getColVcdType(1, width), "wire 8");
  EXPECT_EQ(width, 8u);
  EXPECT_EQ(grid.getColVcdType(2, width), "");
  EXPECT_EQ(grid.getColVcdType(3, width), "real 64");
  EXPECT_EQ(grid.getColVcdType(4, width), "real 64");
  EXPECT_EQ(grid.getColHeaderLabelImpl(0), "time [s]");
  EXPECT_EQ(grid.getColHeaderLabelImpl(3), "r [V]");
  EXPECT_EQ(grid.getColHeaderLabelImpl(4), "V");  // a unit equal to the name is not repeated
  grid.setCurveComplexConversion(4, conversion_magnitude_db);
  // Looks at the start of the label alone: rfind with position 0 can match nowhere else. What
  // follows the name is left open.
  EXPECT_EQ(grid.getColHeaderLabelImpl(5).rfind("DB(z)", 0), 0u);
  std::string unit;
  // The conversion passed in decides the name, not the one stored for the column, which is still
  // the magnitude in dB set above.
  EXPECT_EQ(grid.getColVariableName(5, conversion_angle, unit), "Angle(z)");
  EXPECT_EQ(grid.getColVariableName(0, conversion_unchanged, unit), "time");
  EXPECT_EQ(unit, "s");
  // The grid has columns 0 to 5, and an index beyond them gives an empty label.
  EXPECT_EQ(grid.getColHeaderLabelImpl(9), "");
  // left starts as false, so finding it true shows that the call has written it.
  bool left = false, right = true;
  EXPECT_TRUE(grid.checkIfColCanBeMoved(1, 3, left, right));
  EXPECT_TRUE(left);
  EXPECT_TRUE(right);
}

TEST_F(cExportGridListTest, RefusedCurvesLeaveTheGridAsItWas) {
  cCurvePlotDataSection& s = data.section("s");
  data.sweep(s, {0, 1});
  const unsigned v = data.doubles(s, "v", {1, 2});
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, v), conversion_real));
  // The index counts curves without the sweep column, so 0 is v here.
  EXPECT_EQ(grid.getDescPtrFromColIndex(0)->curveIndex, v);
  complex_data_conversion_type stored;
  grid.sectionData().front().getDescPtrFromCurveIndex(0, stored);
  EXPECT_EQ(stored, conversion_undefined);  // not complex: no conversion kept
  // The same curve again adds nothing while the duplicate test is on.
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, v), conversion_undefined));
  // Accepted does not mean added: the call above returned true, yet the count stays at 1.
  EXPECT_EQ(grid.getNumberOfOrdinaryVariables(), 1u);
  grid.setFlagCheckIfCurveAlreadyExists(false);
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, v), conversion_undefined));
  EXPECT_EQ(grid.getNumberOfOrdinaryVariables(), 2u);

  // A sweep in another unit, and a complex one.
  cCurvePlotDataSection& hz = data.section("f");
  data.sweep(hz, {1, 2}, curvePlotDataType::herz);
  EXPECT_FALSE(grid.addCurveToPlotDataImpl(cHandle(&hz, data.doubles(hz, "m", {1, 2})), conversion_undefined));
  // A different unit sets this flag alone. The complex sweep below also sets the data type flag
  // and leaves a message.
  EXPECT_TRUE(grid.getFlagIncompatX());
  EXPECT_FALSE(grid.getFlagIncompatDataType());
  cCurvePlotDataSection& z = data.section("z");
  z.addSweepVariable(data.type(curvePlotProperties::data_double_complex, curvePlotDataType::second), "time", 0);
  EXPECT_FALSE(grid.addCurveToPlotDataImpl(cHandle(&z, data.doubles(z, "m", {})), conversion_undefined));
  EXPECT_EQ(grid.errorMessage(), "Incompatible x-axis data types.");
  EXPECT_TRUE(grid.getFlagIncompatDataType());
  grid.resetCopyFailureFlags();
  EXPECT_FALSE(grid.getFlagIncompatX());
  // Section s has no variable with index 9. The handle is refused and both copies of v remain.
  EXPECT_FALSE(grid.addCurveToPlotDataImpl(cHandle(&s, 9), conversion_undefined));
  EXPECT_EQ(grid.getNumberOfOrdinaryVariables(), 2u);

  // An x/y curve of the same x unit gets a section data of its own.
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, data.xy(s, "xy", {0, 0.5}, {3, 4})), conversion_undefined));
  // The x/y curve brings x values of its own, so it cannot share the rows of the section's sweep.
  // Merging 0 1 with 0 0.5 gives the three rows below.
  EXPECT_EQ(grid.sectionData().size(), 2u);
  grid.handleAddedSectionData();
  EXPECT_EQ(column(0), (Texts{"0", "0.5", "1"}));

  // An int_32 sweep makes a column without kind: every further curve is
  // refused.
  grid.clear(false);
  cCurvePlotDataSection& counted = data.section("i");
  counted.addSweepVariable(data.type(curvePlotProperties::int_32, curvePlotDataType::second), "n", 0);
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&counted, data.doubles(counted, "a", {})), conversion_undefined));
  // The first curve found an empty grid with nothing to compare against. This one comes from the
  // same section and is refused all the same.
  EXPECT_FALSE(grid.addCurveToPlotDataImpl(cHandle(&counted, data.doubles(counted, "b", {})), conversion_undefined));
  EXPECT_EQ(grid.errorMessage(), "Incompatible x-axis data types.");
}

// A grid of algebraic curves only evaluates them over its default range.
TEST_F(cExportGridListTest, AlgebraicCurvesAreEvaluatedOverTheDefaultRange) {
  cCurvePlotDataSection& s = data.section("alg");
  const unsigned k = s.addVariable(data.type(curvePlotProperties::double_algebraic, curvePlotDataType::volt), "f");
  cCurvePlotVariable& f = s.mVariables[k];
  f.xType = data.type(curvePlotProperties::data_double, curvePlotDataType::second);
  // The variable keeps a plain pointer to this element, so the element has to exist before it is
  // assigned and must stay in place while the curve is in use.
  s.mAlgebraicCurves.emplace_back();
  f.algebraicCurve = &s.mAlgebraicCurves.back();
  // The expression builds a vector and picks an element from it. Indexes start at 1: the result
  // follows x, 0.7 at row 7, and is not the constant 2.
  f.defineAlgebraicCurve("[x, 2][1]");
  f.mayGrow = true;
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, k), conversion_undefined));
  grid.setPrecision(3);
  grid.handleAddedSectionData();
  EXPECT_EQ(grid.currentSweepValues()[0].monotony, monotony_strictly_increasing);
  // The default range runs from 0 to 1 in steps of 0.1 with both ends included, which makes 11
  // rows. Monotony is set too, though the section has no sweep of its own.
  ASSERT_EQ(grid.getNumberOfRows(), 11u);
  EXPECT_EQ(grid.getValueImpl(0, 3), "0.3");
  EXPECT_NEAR(grid.getDoubleValueImpl(1, 7), 0.7, 1e-12);
  // Start equal to stop applies no range.
  grid.setDefaultValuesForAlgebraicCurves(2, 2, 0.1, false);
  grid.handleAddedSectionData();
  // The 11 rows of the earlier evaluation remain, and the column must not be taken for a
  // decreasing one.
  EXPECT_EQ(grid.getNumberOfRows(), 11u);
  EXPECT_NE(grid.currentSweepValues()[0].monotony, monotony_strictly_decreasing);
}

// Sweeps whose values never correspond (a column without kind) merge no
// further: the merge stops at the first row in which no section moves on,
// instead of filling ten million empty rows.
TEST_F(cExportGridListTest, AMergeWithoutProgressStops) {
  cCurvePlotDataSection& s = data.section("i");
  const unsigned n = s.addSweepVariable(data.type(curvePlotProperties::int_32, curvePlotDataType::second), "n", 0);
  s.mSweepVariables[n].mayGrow = true;
  for (int k = 0; k < 3; ++k) s.mSweepVariables[n].pushBackValue(k);
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, data.doubles(s, "a", {1, 2, 3})), conversion_undefined));
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, data.xy(s, "xy", {0, 1}, {3, 4})), conversion_undefined));
  grid.handleAddedSectionData();
  // One row or none is accepted: the point is that the merge ends.
  EXPECT_LE(grid.getNumberOfRows(), 1u);
}

// Sections that report rows but cannot give their first sweep values (sparse
// sections whose index maps were never built): the merge has no rows.
TEST_F(cExportGridListTest, AMergeWhoseFirstRowFailsHasNoRows) {
  for (const char* name : {"a", "b"}) {
    cCurvePlotDataSection& s = data.section(name);
    data.sweep(s, {0, 1, 2});
    // The section's one curve is a logic curve, so it counts as sparse. checkIfSparseModeChanged()
    // is left out on purpose, which leaves the index map unbuilt.
    ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, data.logic(s, "d", 1, {{1, "1"}})), conversion_undefined));
  }
  EXPECT_FALSE(grid.handleAddedSectionData());
  EXPECT_EQ(grid.getNumberOfRows(), 0u);
  EXPECT_TRUE(grid.rowIndexMatrix().empty());
}

// A sweep without element size makes the strides of the sweeps before it
// zero: such rows cannot be decomposed, and reading them divides nothing.
TEST_F(cExportGridListTest, ZeroStridesMakeRowsUnreadable) {
  cCurvePlotDataSection& s = data.section("z");
  data.sweep(s, {1, 2});
  s.addSweepVariable(data.type(curvePlotProperties::unclear, curvePlotDataType::second), "none", 0);
  const unsigned k = s.addVariable(data.type(curvePlotProperties::data_double_sweep_matrix, curvePlotDataType::volt), "m");
  s.mVariables[k].mayGrow = true;
  for (int i = 0; i < 4; ++i) s.mVariables[k].pushBackValue(double(i));
  cHandle curve(&s, k);
  curve.initForSweepMatrixIfNecessary();
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(curve, conversion_undefined));
  ASSERT_EQ(grid.getNumberOfSweepVariables(), 2u);
  EXPECT_FALSE(grid.handleAddedSectionData());
  // Splitting a row number divides by this stride. In the matrix of vdd and time it is 4 for vdd;
  // with 0 the division cannot be done, and the curve's cells stay empty.
  EXPECT_EQ(grid.currentSweepValues()[0].moduloDivisor, 0u);
  for (unsigned r = 0; r < grid.getNumberOfRows(); ++r) EXPECT_EQ(grid.getValueImpl(2, r), "");
}

TEST_F(cExportGridListTest, SplittingRemovingAndClearing) {
  cCurvePlotDataSection& s = data.section("s");
  data.sweep(s, {0, 1});
  const unsigned z = data.complexes(s, "z", {{1, 2}, {3, 4}});
  const unsigned v = data.doubles(s, "v", {5, 6});
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, z), conversion_unchanged));
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, v), conversion_undefined));
  complex_data_conversion_type conversion;
  ASSERT_TRUE(grid.checkIfCurveIsComplex(0, conversion));
  // The conversion is normalised when the curve is added: conversion_unchanged went in, and this
  // comes back for a complex curve.
  EXPECT_EQ(conversion, conversion_real_and_imaginary);
  EXPECT_TRUE(grid.splitComplexCurvesImpl());
  // False means there was nothing left to split, since z has become two real curves.
  EXPECT_FALSE(grid.splitComplexCurvesImpl());
  grid.handleAddedSectionData();
  EXPECT_EQ(column(1), (Texts{"1", "3"}));
  EXPECT_EQ(column(2), (Texts{"2", "4"}));
  EXPECT_EQ(column(3), (Texts{"5", "6"}));
  unsigned c = 7;
  EXPECT_TRUE(grid.findColIndex(cHandle(&s, v), conversion_undefined, c));
  // The index leaves out the sweep column: v is curve 2 here and column 3 above. It moved up by
  // one when z was split in two.
  EXPECT_EQ(c, 2u);
  // Removing one of a section's curves keeps the rows.
  EXPECT_FALSE(grid.removeCurveImpl(1));
  EXPECT_EQ(grid.getNumberOfOrdinaryVariables(), 2u);
  EXPECT_EQ(grid.getNumberOfRows(), 2u);
  grid.setDefaultValuesForAlgebraicCurves(2, 5, 1, true);
  grid.setFlagScientific(true);
  grid.clear(false);
  // clear(false) keeps the range for algebraic curves but drops the number format. Removing the
  // last curve, further down, brings the range back to its defaults as well.
  EXPECT_EQ(grid.getDefaultXStop(), 5.0);
  EXPECT_FALSE(grid.getFlagScientific());
  ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, v), conversion_undefined));
  // The last curve of the only section clears the grid.
  EXPECT_FALSE(grid.removeCurveImpl(0));
  EXPECT_EQ(grid.getNumberOfColumns(), 0u);
  EXPECT_EQ(grid.getDefaultXStop(), 1.0);
  EXPECT_EQ(grid.getDefaultXStep(), 0.1);
}

// The largest power-of-ten grain of a column, counted in 128 bits: a sweep
// to 15000 s and a NaN row give the grain of the other rows.
TEST_F(cExportGridListTest, LargestGrainAndSmallestDelta) {
  const struct {
    std::vector<double> x;
    // The grain does not exceed 1 in these cases: 1e30 and 2e30 still give 1. For 0 and 2.5e-3 and
    // 15000 the smallest digit in use decides, which is 1e-4.
    double grain;
    // Equal neighbours are passed over: 0 0 2 2.5 gives 0.5, not 0. Where no two neighbouring rows
    // are both numbers, as with a single row or a NaN between two values, the result is 1e300.
    double delta;
  } cases[] = {
      {{0, 1e-9, 2e-9}, 1e-9, 1e-9},
      {{0.5}, 0.1, 1e300},
      {{1.0, 3.0}, 1.0, 2.0},
      {{0, 0, 2, 2.5}, 0.1, 0.5},
      {{0, 2.5e-3, 15000}, 1e-4, 2.5e-3},
      {{0, std::numeric_limits<double>::quiet_NaN(), 5e-6}, 1e-6, 1e300},
      {{1e30, 2e30}, 1.0, 1e30},
  };
  for (const auto& c : cases) {
    grid.clear(true);
    cCurvePlotDataSection& s = data.section("g");
    data.sweep(s, c.x);
    ASSERT_TRUE(grid.addCurveToPlotDataImpl(cHandle(&s, data.doubles(s, "v", c.x)), conversion_undefined));
    grid.handleAddedSectionData();
    // The tolerance scales with the expected value, so that 1e-9 and 1e30 are judged alike. The
    // last sweep value names the case when a check fails.
    EXPECT_NEAR(grid.getLargestGrain(0), c.grain, c.grain * 1e-9) << c.x.back();
    EXPECT_NEAR(grid.getSmallestDelta(0), c.delta, c.delta * 1e-9) << c.x.back();
  }
  grid.clear(true);
  // A grid without columns gives 0 for both, unlike a column without a usable pair, whose delta is
  // 1e300.
  EXPECT_EQ(grid.getLargestGrain(0), 0.0);
  EXPECT_EQ(grid.getSmallestDelta(0), 0.0);
}

}  // namespace
