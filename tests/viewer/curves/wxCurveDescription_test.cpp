/*
 * Checks that a curve description holds the data it shows by raising reference counters in the
 * section, and gives them back when it ends. The counters cover the curve, the sweep variables
 * and, for a derived curve, its source. Tests compare snapshots of all counters before, during and
 * after the life of descriptions, including copies, assignments and failed loads. Simple cases use
 * a section built in memory; the others simulate a circuit with ngspice, and where values are
 * compared, the expected ones are decoded separately from the raw file.
 */
#include "viewer/curves/wxCurveDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "tests/viewer/curves/curvesTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// The load counters of a section: sweep variables first, then curves.
std::vector<int> descriptionCounters(const cCurvePlotDataSection& section) {
  std::vector<int> counts;
  for (const auto& sweep : section.mSweepVariables) counts.push_back(sweep.referenceCount);
  for (const auto& curve : section.mVariables) counts.push_back(curve.referenceCount);
  return counts;
}

// A section built in memory: values held, nothing read from a file.
struct descriptionMemorySection {
  // The types are handed to the section by address. Declared before it, they are destroyed after
  // it, so the section does not outlive them.
  cCurvePlotDataType volts{"v", curvePlotProperties::data_double, curvePlotDataType::volt};
  cCurvePlotDataType xy{"xy", curvePlotProperties::data_type(30), curvePlotDataType::volt};
  cCurvePlotDataSection section{"mem", nullptr, 100};

  unsigned addCurve(const cCurvePlotDataType& type, const std::string& name, std::vector<double> values) {
    const unsigned i = section.addVariable(&type, name);
    section.mVariables[i].mayGrow = true;
    for (double v : values) section.mVariables[i].pushBackValue(v);
    return i;
  }
  void addSweep(const std::string& name, std::vector<double> values) {
    section.addSweepVariable(&volts, name, 0);
    section.mSweepVariables.back().mayGrow = true;
    for (double v : values) section.mSweepVariables.back().pushBackValue(v);
  }
};

TEST(wxCurveDescriptionTest, EmptyDescriptionAnswersNeutrally) {
  const wxCurveDescription empty;
  EXPECT_FALSE(empty.checkIsVariable());
  EXPECT_FALSE(empty.checkIsExpressionVariable());
  EXPECT_EQ(empty.getName(), "");
  EXPECT_EQ(empty.getCompleteName(), "");
  EXPECT_EQ(empty.getSweepVariableName(), "x");
  EXPECT_EQ(empty.getMinX(), 0.0);
  EXPECT_EQ(empty.getRealMaxY(), 0.0);
  EXPECT_EQ(empty.getFileName(), "");
  EXPECT_EQ(empty.getFullCurveName(true), "waveform(\"\",\"\")");
  // The 15 characters are waveform, two brackets, four quotes and a comma, so the empty names add
  // nothing, not even a terminating zero.
  EXPECT_EQ(empty.getFullCurveName(true).size(), 15u);
  EXPECT_EQ(empty.floatSweepVariable(), nullptr);
  EXPECT_EQ(int(empty.postProcessDescription.digitalFormat), 2);
  // Getters for text and ranges have a neutral answer, but these calls need an existing variable
  // and throw without one.
  EXPECT_THROW(empty.curvePlotVariable(), cLoggedException);
  EXPECT_THROW(empty.curvePlotSweepVariable(), cLoggedException);
  EXPECT_THROW(empty.getVariableUnitStr(), cLoggedException);
  // Both output arguments start with marker values to show that an empty description leaves them
  // untouched.
  std::string label = "kept";
  double factor = 7;
  empty.getSweepVariableLabelAndScaleFactor(0, 1, label, factor);
  EXPECT_EQ(label, "kept");
  EXPECT_EQ(factor, 7);

  descriptionMemorySection memory;
  for (int k = 0; k < 5; ++k) memory.addCurve(memory.volts, "c" + std::to_string(k), {1, 2});
  wxCurveStyle style;
  style.realColour = 0x0000FF;
  // The section has five curves, so index 7 is refused without an exception: section and index
  // stay at null and 0, while the style is still taken over.
  const wxCurveDescriptionBase beyond(&memory.section, 7, style);
  EXPECT_EQ(beyond.postProcessDescription.section, nullptr);
  EXPECT_EQ(beyond.postProcessDescription.curveIndex, 0u);
  EXPECT_EQ(beyond.curveStyle.realColour, 0x0000FFu);
}

TEST(wxCurveDescriptionTest, XyCurvesCarryTheirOwnX) {
  descriptionMemorySection memory;
  // Pairs of x and y for an x/y curve of kind 30.
  const unsigned xy = memory.addCurve(memory.xy, "xy", {0.5, 1, 2.5, 4});
  const unsigned plain = memory.addCurve(memory.volts, "plain", {1, 2});
  {
    const wxCurveDescription description(&memory.section, xy);
    // The section has no sweep variable yet, so the list holds only the two curves, and only the
    // x/y curve is held.
    EXPECT_EQ(descriptionCounters(memory.section), (std::vector<int>{1, 0}));
    EXPECT_EQ(description.getSweepVariableName(), "x");
  }
  EXPECT_EQ(descriptionCounters(memory.section), (std::vector<int>{0, 0}));
  // A plain curve takes its x values from a sweep variable. Without one the constructor throws,
  // and it must leave the counters as they were.
  EXPECT_THROW(wxCurveDescription(&memory.section, plain), cLoggedException);
  EXPECT_EQ(descriptionCounters(memory.section), (std::vector<int>{0, 0}));

  memory.addSweep("sweep", {10, 20});
  const wxCurveDescription description(&memory.section, xy);
  // The new sweep now comes first in the list. It is held as well, although the x/y curve brings
  // its own x values.
  EXPECT_EQ(descriptionCounters(memory.section), (std::vector<int>{0, 1, 0}));
  // The pointers are equal: the description shows the section's own buffer and makes no copy,
  // which is why the data has to be held.
  EXPECT_EQ(description.doubleSweepVariable(), memory.section.mSweepVariables[0].doubleValues());
  EXPECT_EQ(description.doubleSweepVariable()[1], 20.0);
}

class wxCurveDescriptionNgspiceTest : public curvesNgspiceFixture {};

TEST_F(wxCurveDescriptionNgspiceTest, LoadsTransientValuesAndCountsEveryHolder) {
  // The macro stands directly in the test body because GTEST_SKIP returns from the function it is
  // used in.
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  const rawPlot plot = decoded("tran.raw");
  const unsigned out = tran->findVariableIndex("v(out)");
  const unsigned in = tran->findVariableIndex("v(in)");
  ASSERT_LT(out, tran->mVariables.size());
  ASSERT_EQ(tran->mVariables[out].size(), 0u);  // read on first use
  const std::vector<int> none = descriptionCounters(*tran);
  // Builds the expected list from the untouched counters plus (position, change) pairs, so every
  // counter not named must still have its first value.
  auto raised = [&none](std::vector<std::pair<size_t, int>> changes) {
    std::vector<int> expected = none;
    for (auto [at, by] : changes) expected[at] += by;
    return expected;
  };
  // The one sweep variable, time, has position 0, so curve i is found at 1 + i. The decoded plot
  // has the same shift, with time in values[0].
  const size_t outAt = 1 + out, inAt = 1 + in;
  {
    wxCurveDescription first(tran, out);
    EXPECT_EQ(descriptionCounters(*tran), raised({{0, 1}, {outAt, 1}}));
    ASSERT_EQ(first.size(), plot.points);
    const std::vector<double>& time = plot.values[0];
    const std::vector<double>& vout = plot.values[1 + out];
    for (size_t p = 0; p < plot.points; ++p) {
      // Exact comparison is right here, since both sides take the same doubles from the file
      // without calculating.
      ASSERT_EQ(first.doubleVariable()[p], vout[p]) << p;
      ASSERT_EQ(first.doubleSweepVariable()[p], time[p]) << p;
    }
    EXPECT_EQ(first.getMinX(), *std::min_element(time.begin(), time.end()));
    EXPECT_EQ(first.getMaxX(), *std::max_element(time.begin(), time.end()));
    EXPECT_EQ(first.getRealMinY(), *std::min_element(vout.begin(), vout.end()));
    EXPECT_EQ(first.getRealMaxY(), *std::max_element(vout.begin(), vout.end()));
    EXPECT_EQ(first.getSweepVariableName(), "time");
    EXPECT_EQ(first.getSweepVariableUnitStr(), "s");
    EXPECT_EQ(first.getVariableUnitStr(), "V");
    EXPECT_EQ(first.getSweepVariableUnitIdentifier(), int(curvePlotDataType::second));
    EXPECT_EQ(first.getVariableUnitIdentifier(), int(curvePlotDataType::volt));
    EXPECT_EQ(first.getFileName(), path("tran.raw"));
    EXPECT_EQ(first.curveStyle.realSymbol, curveStyle::no_symbol);

    first.postProcessDescription.digitalFormat = derivedCurveFunction::digital_octal;
    // A copy takes its own hold on the time and on the curve, and it carries over the digital
    // format.
    wxCurveDescription copy(first);
    EXPECT_EQ(descriptionCounters(*tran), raised({{0, 2}, {outAt, 2}}));
    EXPECT_EQ(copy.postProcessDescription.digitalFormat, derivedCurveFunction::digital_octal);

    wxCurveDescription other(tran, in);
    other.postProcessDescription.digitalFormat = derivedCurveFunction::digital_decimal;
    EXPECT_EQ(descriptionCounters(*tran), raised({{0, 3}, {outAt, 2}, {inAt, 1}}));
    // Assignment moves the hold from v(in) to v(out), and the time stays at 3. Unlike the copy
    // constructor, it leaves the target's digital format alone.
    other = first;
    EXPECT_EQ(descriptionCounters(*tran), raised({{0, 3}, {outAt, 3}}));
    EXPECT_EQ(other.postProcessDescription.digitalFormat, derivedCurveFunction::digital_decimal);
    // Self-assignment must come out even: no hold may be lost or counted twice.
    other = other;
    EXPECT_EQ(descriptionCounters(*tran), raised({{0, 3}, {outAt, 3}}));
    // False means that the description already shows this curve and nothing was done. With another
    // curve the result is true, and the hold moves from v(out) back to v(in).
    EXPECT_FALSE(other.initIfNecessary(tran, out, wxCurveStyle()));
    EXPECT_TRUE(other.initIfNecessary(tran, in, wxCurveStyle()));
    EXPECT_EQ(descriptionCounters(*tran), raised({{0, 3}, {outAt, 2}, {inAt, 1}}));
  }
  EXPECT_EQ(descriptionCounters(*tran), none);

  {
    wxCurveDescription forgotten(tran, out);
    // An invalidated description forgets the section without giving back its holds, so both
    // counters stay raised after it is destroyed.
    forgotten.invalidate();
  }
  EXPECT_EQ(descriptionCounters(*tran), raised({{0, 1}, {outAt, 1}}));
}

TEST_F(wxCurveDescriptionNgspiceTest, FailedLoadGivesBackExactlyWhatItTook) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  const unsigned out = tran->findVariableIndex("v(out)");
  const unsigned in = tran->findVariableIndex("v(in)");
  // Keeps the time loaded, so that the failure below comes from v(in) alone, and sets the time
  // counter to 1 as the starting point.
  const wxCurveDescription holder(tran, out);
  // A curve marked to close cannot be read again from its file.
  tran->mVariables[in].setFlagMustClose(true);
  {
    wxCurveDescription failed;
    EXPECT_THROW(failed.init(tran, in), cLoggedException);
    // After a failed init the object still names the curve and keeps its hold on the time (2) but
    // none on the curve (0). Its destructor must give back just that one hold, which brings the
    // time back to 1.
    EXPECT_TRUE(failed.checkIsVariable());
    EXPECT_EQ(tran->mSweepVariables[0].referenceCount, 2);
    EXPECT_EQ(tran->mVariables[in].referenceCount, 0);
  }
  EXPECT_EQ(tran->mSweepVariables[0].referenceCount, 1);
  EXPECT_EQ(tran->mVariables[in].referenceCount, 0);
  // When the constructor throws, no object is left to give anything back later, so the hold on the
  // time must be released on the way out.
  EXPECT_THROW(wxCurveDescription(tran, in), cLoggedException);
  EXPECT_EQ(tran->mSweepVariables[0].referenceCount, 1);
  EXPECT_EQ(tran->mVariables[in].referenceCount, 0);
  EXPECT_EQ(tran->mVariables[out].referenceCount, 1);
}

TEST_F(wxCurveDescriptionNgspiceTest, SweepMatrixCurvesHoldEverySweep) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* dc = simulate(curvesNestedDcCircuit, "dc.raw");
  ASSERT_NE(dc, nullptr);
  ASSERT_EQ(dc->mSweepVariables.size(), 2u);
  const unsigned curve = dc->findVariableIndex("i(v1)");
  ASSERT_LT(curve, dc->mVariables.size());
  {
    wxCurveDescription description(dc, curve);
    EXPECT_EQ(dc->mSweepVariables[0].referenceCount, 1);
    EXPECT_EQ(dc->mSweepVariables[1].referenceCount, 1);
    EXPECT_EQ(description.getCompleteName(), "i(v1)");
    // The permutation {0, 1} ends with sweep 1, which becomes the x axis, while sweep 0 is fixed
    // at one value. The name therefore reads "i(v1) vs", sweep 1, a dash and sweep 0 with its
    // value.
    description.postProcessDescription.initForSweepMatrix({0, 1}, {2, 0});
    const std::string cut = description.getCompleteName();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the text of the value open.
    EXPECT_EQ(cut.rfind("i(v1) vs " + dc->mSweepVariables[1].name + " - " + dc->mSweepVariables[0].name + "=", 0), 0u)
        << cut;
    const wxCurveDescription copy(description);
    EXPECT_EQ(copy.getCompleteName(), cut);
    EXPECT_EQ(dc->mSweepVariables[1].referenceCount, 2);
    // The x axis is the sweep the permutation names last.
    EXPECT_EQ(copy.getSweepVariableName(), dc->mSweepVariables[1].name);
  }
  EXPECT_EQ(dc->mSweepVariables[0].referenceCount, 0);
  EXPECT_EQ(dc->mSweepVariables[1].referenceCount, 0);
}

TEST_F(wxCurveDescriptionNgspiceTest, DerivedCurvesHoldTheirSource) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* ac = simulate(curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  const rawPlot plot = decoded("ac.raw");
  const unsigned out = ac->findVariableIndex("v(out)");
  ASSERT_LT(out, ac->mVariables.size());
  const cCurvePlotDataType* magnitude = root.addType("mag", curvePlotProperties::data_double, curvePlotDataType::volt);
  const unsigned derived = ac->addVariable(magnitude, "mag(v(out))");
  // Ties the new curve to v(out) by its index. Loading it must then load and hold the source too,
  // as the three counters below show.
  ac->mVariables[derived].defineDerivation(derivedCurveFunction::conversion_magnitude, out, 0);
  {
    const wxCurveDescription description(ac, derived);
    EXPECT_EQ(ac->mSweepVariables[0].referenceCount, 1);
    EXPECT_EQ(ac->mVariables[out].referenceCount, 1);
    EXPECT_EQ(ac->mVariables[derived].referenceCount, 1);
    double lowest = 1e300, highest = 0;
    for (size_t p = 0; p < plot.points; ++p) {
      // Complex values are stored as pairs: point p has its real part at 2p and its imaginary part
      // at 2p + 1.
      const double re = plot.values[1 + out][2 * p], im = plot.values[1 + out][2 * p + 1];
      lowest = std::min(lowest, std::hypot(re, im));
      highest = std::max(highest, std::hypot(re, im));
    }
    // The magnitude is calculated on both sides and may round differently, hence a tolerance
    // instead of the exact comparison used for stored values.
    EXPECT_NEAR(description.getRealMinY(), lowest, 1e-12);
    EXPECT_NEAR(description.getRealMaxY(), highest, 1e-12);
    EXPECT_EQ(description.getSweepVariableUnitStr(), "Hz");
    // The curve is complex, but both parts have the same pen by default; the answer turns true
    // only after the imaginary colour is changed below.
    EXPECT_TRUE(wxCurveDescription(ac, out).checkIfImagPenIsDifferentAndCurveIsComplex() == false);
    wxCurveDescription complexOut(ac, out);
    complexOut.curveStyle.imagColour = 0x0000FF;
    EXPECT_TRUE(complexOut.checkIfImagPenIsDifferentAndCurveIsComplex());
  }
  EXPECT_EQ(ac->mSweepVariables[0].referenceCount, 0);
  EXPECT_EQ(ac->mVariables[out].referenceCount, 0);
  EXPECT_EQ(ac->mVariables[derived].referenceCount, 0);
}

TEST_F(wxCurveDescriptionNgspiceTest, OnePointCurvesGetCrossesUnlessTheyNameASymbol) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* op = simulate(curvesOperatingPointCircuit, "op.raw");
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(op, nullptr);
  ASSERT_NE(tran, nullptr);
  const unsigned out = op->findVariableIndex("v(out)");
  const unsigned in = op->findVariableIndex("v(in)");
  cCurvePlotProperties symbol;
  // Here the curve itself asks for no symbol, and that explicit wish wins over the crosses a
  // single point would otherwise get.
  symbol.addProperty(curvePlotProperties::property_symbol, "no_symbol");
  op->addCurveProperties(in, symbol);

  EXPECT_EQ(wxCurveDescription(op, out).curveStyle.realSymbol, curveStyle::crosses);
  EXPECT_EQ(wxCurveDescription(op, in).curveStyle.realSymbol, curveStyle::no_symbol);
  wxCurveStyle circles;
  circles.realSymbol = curveStyle::circles;
  // A symbol chosen by the caller's style is kept as well, even for a single point.
  EXPECT_EQ(wxCurveDescription(op, out, circles).curveStyle.realSymbol, curveStyle::circles);
  EXPECT_EQ(wxCurveDescription(tran, 0).curveStyle.realSymbol, curveStyle::no_symbol);
}

TEST_F(wxCurveDescriptionNgspiceTest, FullCurveNameWritesNamesUnchanged) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  const unsigned out = tran->findVariableIndex("v(out)");
  tran->setName("tran");
  const std::string section = tran->completeName(false);
  const wxCurveDescriptionBase description(tran, out);
  EXPECT_EQ(description.getFullCurveName(false), "waveform(\"" + section + "\",\"v(out)\")");
  // The description was made before this change and still returns the new name, so the name is
  // read from the section at each call. Writing the field directly bypasses the section, so its
  // name index is invalidated by hand.
  tran->mVariables[out].name = "a\"b&<c>";
  tran->invalidateCurveNameIndex();
  EXPECT_EQ(description.getFullCurveName(false), "waveform(\"" + section + "\",\"a\"b&<c>\")");
}

}  // namespace
