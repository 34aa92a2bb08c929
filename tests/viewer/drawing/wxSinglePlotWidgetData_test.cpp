/*
 * Checks a plot's curve entry from three sides: its comparison record and visibility flags, the
 * names it gives its curve, and the numbers it answers for a point, a box or a cut. The fixture
 * supplies a three-point section in memory, to which each test adds the curves it needs, while the
 * last test simulates circuits and compares with values decoded independently from the raw file.
 * Entries come mostly from a helper that also computes their extrema. Changing a conversion
 * afterwards calls for computing them again before asking for a bounding box.
 */
#include "viewer/drawing/wxSinglePlotWidgetData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/viewer/curves/curvesTestSupport.h"
#include "waveform/model/cCurvePlotDataType.h"

namespace {

using namespace ox3;
using namespace ox3::test;
namespace dft = ox3::derivedCurveFunction;

// Curves of a section in memory and of ngspice files, with the plot's axes.
class wxSinglePlotWidgetDataTest : public curvesNgspiceFixture {
 protected:
  wxSinglePlotWidgetAxis xAxis{configuration}, yAxis{configuration}, secondAxis{configuration};
  // Obtained from root in SetUp and not deleted here; the curves of the first two tests are added
  // to it.
  cCurvePlotDataSection* memory = nullptr;

  // The base set-up runs first, before root is used. The sweep "t" gets the points 0, 1, 2, so a
  // curve added later should bring three points as well.
  void SetUp() override {
    curvesNgspiceFixture::SetUp();
    // Marks this axis as the second y axis, which is how the bounding box test gets a separate y
    // range for the phase.
    secondAxis.axisIndex = 1;
    memory = root.addDataSection("mem", "mem.f");
    const unsigned s = memory->addSweepVariable(type(curvePlotProperties::data_double), "t", 0);
    memory->mSweepVariables[s].mayGrow = true;
    for (double v : {0.0, 1.0, 2.0}) memory->mSweepVariables[s].pushBackValue(v);
  }
  // The name is built from the number of the kind, so asking twice for one kind asks for the same
  // type name. The unit is volt for all of them.
  const cCurvePlotDataType* type(curvePlotProperties::data_type k) {
    return root.addType("t" + std::to_string(int(k)), k, curvePlotDataType::volt);
  }
  // Returns the index that entry() takes. Values are appended as plain doubles, so a complex curve
  // needs two per point.
  unsigned curve(const std::string& name, curvePlotProperties::data_type k, const std::vector<double>& values) {
    const unsigned i = memory->addVariable(type(k), name);
    memory->mVariables[i].mayGrow = true;
    for (double v : values) memory->mVariables[i].pushBackValue(v);
    return i;
  }
  // The extrema are computed for the conversions the entry starts with; a test that changes one
  // and needs the range has to compute again.
  wxSinglePlotWidgetData entry(cCurvePlotDataSection* section, unsigned index) {
    wxSinglePlotWidgetData data(configuration, wxCurveDescription(section, index), xAxis, yAxis);
    data.computeDerivedMinMaxValuesIfNecessary(false);
    return data;
  }
};

TEST_F(wxSinglePlotWidgetDataTest, ComparisonRecordIsCreatedOnDemandAndNeverShared) {
  const unsigned c = curve("v(a)", curvePlotProperties::data_double, {1, 2, 3});
  wxSinglePlotWidgetData data = entry(memory, c);
  unsigned index = 9;
  bool flag = false;
  EXPECT_EQ(data.getComparisonPtr(), nullptr);
  EXPECT_FALSE(data.getCorrespondingInitialCurveIndex(index, flag));
  // Clearing, or setting a null result, on an entry without a record must not create one.
  data.clearComparisonResult();
  data.setResultPtr(nullptr);
  EXPECT_EQ(data.getComparisonPtr(), nullptr);

  // The first argument is the kind of correspondence: with 4 the index 7 is stored but not
  // reported, with 5 it is.
  data.setCorrespondingInitialCurveIndex(4, 7, true);
  EXPECT_FALSE(data.getCorrespondingInitialCurveIndex(index, flag));
  data.setCorrespondingInitialCurveIndex(5, 7, true);
  EXPECT_TRUE(data.getCorrespondingInitialCurveIndex(index, flag));
  EXPECT_EQ(index, 7u);
  EXPECT_TRUE(flag);
  ox3::cCurvePlotVariableComparison measures;
  // The value is put into realResults and comes back in imagResults: the setter takes the real
  // results of the measures as those of the imaginary part.
  measures.realResults[2] = 0.25;
  data.setImagComparisonResult(measures);
  EXPECT_EQ(data.getComparisonPtr()->imagResults[2], 0.25);

  // The copy owns a record of its own, so writing index 1 to it leaves the 7 of the source.
  wxSinglePlotWidgetData copy(data);
  ASSERT_NE(copy.getComparisonPtr(), nullptr);
  EXPECT_NE(copy.getComparisonPtr(), data.getComparisonPtr());
  copy.setCorrespondingInitialCurveIndex(6, 1, false);
  EXPECT_TRUE(data.getCorrespondingInitialCurveIndex(index, flag));
  EXPECT_EQ(index, 7u);

  // Assigning a curve without a record clears the record, which stays.
  const wxSinglePlotWidgetData plain = entry(memory, c);
  // Cleared means NaN for the results, kind 0 and the largest unsigned value as index, so that
  // index 0 stays a valid curve.
  copy = plain;
  ASSERT_NE(copy.getComparisonPtr(), nullptr);
  EXPECT_TRUE(std::isnan(copy.getComparisonPtr()->imagResults[2]));
  EXPECT_EQ(copy.getComparisonPtr()->correspondenceKind, 0u);
  EXPECT_EQ(copy.getComparisonPtr()->initialCurveIndex, 0xFFFFFFFFu);

  // What is shown.
  copy.realConversion = dft::conversion_none;
  EXPECT_FALSE(copy.checkRealIsShown());
  EXPECT_FALSE(copy.checkIsShown(false));
  copy.imagConversion = dft::conversion_real;
  EXPECT_FALSE(copy.checkImagIsShown());  // a real curve has no imaginary part
  EXPECT_FALSE(copy.checkIsShown());
  copy.realConversion = dft::conversion_real;
  copy.curveDescription.curveStyle.realLineStyle = curveStyle::data_points;
  EXPECT_TRUE(copy.checkIsShown(false));
  EXPECT_TRUE(copy.getFlagEndPointsOnly(false));
  // A curve is identified by section identifier and index, or by section and curve name; names
  // compare case-sensitively.
  EXPECT_TRUE(copy.checkIfPlotIsIdentical(memory->mIdentifier, c));
  EXPECT_TRUE(copy.checkIfPlotIsIdentical(memory->completeName(false), "v(a)"));
  EXPECT_FALSE(copy.checkIfPlotIsIdentical(memory->completeName(false), "V(a)"));
  EXPECT_EQ(copy.getStringExpression(), "");
}

TEST_F(wxSinglePlotWidgetDataTest, NamesCarryTheFunctionOfTheirConversion) {
  const unsigned real = curve("v(a)", curvePlotProperties::data_double, {1, 2, 3});
  // Six numbers for three points: 1+1i, 2+2i and 3+3i.
  const unsigned complex = curve("z", curvePlotProperties::data_double_complex, {1, 1, 2, 2, 3, 3});
  wxSinglePlotWidgetData r = entry(memory, real);
  const std::string section = memory->completeName(false);
  ASSERT_FALSE(section.empty());
  EXPECT_EQ(r.getCurveName(false, false), "v(a)");
  r.setRealConversion(dft::conversion_magnitude);
  EXPECT_EQ(r.getCurveName(false, false), "Mag(v(a))");
  EXPECT_EQ(r.getFullCurveName(true), "Mag(v(a)) - " + section);

  wxSinglePlotWidgetData z = entry(memory, complex);
  EXPECT_EQ(z.getCurveName(false, false), "Re(z)");
  EXPECT_EQ(z.getCurveName(true, false), "Im(z)");
  z.setRealConversion(dft::conversion_magnitude_db);
  z.setImagConversion(dft::conversion_angle);
  EXPECT_EQ(z.getCurveName(false, true), "DB(z)");
  EXPECT_EQ(z.getCurveName(true, false), "Angle(z)");
  // Both parts together have no single function to name, so the bare name is shown although a
  // conversion is still needed.
  z.setRealConversion(dft::conversion_real_and_imaginary);
  EXPECT_TRUE(z.curveNeedsConversion());
  EXPECT_EQ(z.getRealCurveName(false), "z");
  EXPECT_EQ(z.getCurveNameWithShortSectionName(false, {false, false, false, false, false}, false, {}), "z");

  // Without a section: no section name and no separator.
  wxSinglePlotWidgetData none(configuration, wxCurveDescription(), xAxis, yAxis);
  EXPECT_EQ(none.getFullCurveName(false), "");
}

TEST_F(wxSinglePlotWidgetDataTest, QueriesAnswerFromTheFileOrTheirFailureValues) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* ac = simulate(curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  const unsigned out = ac->findVariableIndex("v(out)");
  ASSERT_LT(out, ac->mVariables.size());
  // Frequency and magnitude of point 7, decoded by Python from the file.
  const std::vector<double> point = pythonNumbers(
      "import struct, math\n"
      "b = open('" +
      path("ac.raw") +
      "', 'rb').read()\n"
      "h = b[:b.index(b'Binary:\\n')].decode('latin-1').splitlines()\n"
      "names = [l.split()[1] for l in h[h.index('Variables:') + 1:] if l.startswith('\\t')]\n"
      "nv = len(names)\n"
      "d = b[b.index(b'Binary:\\n') + 8:]\n"
      "o = 7 * nv * 16\n"
      "f = struct.unpack_from('<d', d, o)[0]\n"
      "re, im = struct.unpack_from('<dd', d, o + names.index('v(out)') * 16)\n"
      "print(f, math.sqrt(re * re + im * im))\n");
  ASSERT_EQ(point.size(), 2u);
  wxSinglePlotWidgetData data = entry(ac, out);
  data.setRealConversion(dft::conversion_magnitude);
  unsigned index = 0;
  // Exactly on a stored point the interpolation must return the stored value, and index reports
  // that point.
  EXPECT_NEAR(data.findInterpolatedRealValue(point[0], index, false, 0, false), point[1], 1e-12);
  EXPECT_EQ(index, 7u);
  EXPECT_NEAR(data.findInterpolatedRealValue(point[0], index, false, 0, true), point[1], 1e-12);
  // One percent to the right, point 7 is still the nearest.
  EXPECT_NEAR(data.findClosestXValue(point[0] * 1.01, index), point[0], point[0] * 1e-12);
  EXPECT_TRUE(std::isnan(data.findInterpolatedRealValue(1, index, false, 0, false)));  // left of the data

  // Bounding boxes: one curve on each y axis.
  data.computeDerivedMinMaxValuesIfNecessary(false);
  wxSinglePlotWidgetData phase = entry(ac, out);
  phase.realYAxis = &secondAxis;
  phase.setRealConversion(dft::conversion_angle);
  phase.imagConversion = dft::conversion_none;
  phase.computeDerivedMinMaxValuesIfNecessary(false);
  data.imagConversion = dft::conversion_none;
  // Both calls extend the same box. The empty flags keep the initial zeros out of it: otherwise
  // minX would stay 0 instead of becoming 10.
  double minX = 0, minY1 = 0, minY2 = 0, maxX = 0, maxY1 = 0, maxY2 = 0;
  bool emptyX = true, emptyY1 = true, emptyY2 = true;
  data.computeBoundingBox(minX, minY1, minY2, maxX, maxY1, maxY2, emptyX, emptyY1, emptyY2);
  EXPECT_TRUE(emptyY2);
  phase.computeBoundingBox(minX, minY1, minY2, maxX, maxY1, maxY2, emptyX, emptyY1, emptyY2);
  EXPECT_FALSE(emptyX || emptyY1 || emptyY2);
  EXPECT_NEAR(minX, 10, 1e-9);
  EXPECT_NEAR(maxX, 1e5, 1e-6);
  EXPECT_NEAR(maxY1, 1, 5e-3);  // magnitude
  EXPECT_LT(minY2, -80);        // angle in degrees
  EXPECT_LE(maxY2, 0);

  // A sweep-matrix cut that does not fit its section.
  cCurvePlotDataSection* dc = simulate(curvesNestedDcCircuit, "dc.raw");
  ASSERT_NE(dc, nullptr);
  const unsigned current = dc->findVariableIndex("i(v1)");
  wxCurveDescription description(dc, current);
  // Cut position 9 lies outside the section, while the {1, 0} used further down fits.
  description.postProcessDescription.initForSweepMatrix({0, 1}, {9, 0});
  wxSinglePlotWidgetData cut(configuration, description, xAxis, yAxis);
  double y = 0;
  std::string text;
  // Distance queries fail with 1e300, which loses against any ordinary distance in a search for
  // the nearest curve; value queries fail with NaN.
  EXPECT_EQ(cut.findClosestXValueForGivenY(index, 1, 0, 1, false, false, 0, y, text), 1e300);
  EXPECT_TRUE(std::isnan(cut.findInterpolatedRealValue(1, index, false, 0, false)));
  EXPECT_EQ(cut.computeDistanceToRealValue(index, 1, 0, 1, 1, false, false, 0, y, y), 1e300);

  // The legend names a cut of a section with a selection by its cut.
  description.postProcessDescription.initForSweepMatrix({0, 1}, {1, 0});
  const wxSinglePlotWidgetData fits(configuration, description, xAxis, yAxis);
  // The cut name is used only if the map holds the curve's section; with an empty map the legend
  // falls back to the variable name.
  const std::map<const cCurvePlotDataSection*, std::vector<bool>> selections{{dc, {true, false}}};
  const std::string cutName = description.postProcessDescription.getSweepMatrixCutName({true, false});
  ASSERT_FALSE(cutName.empty());
  EXPECT_EQ(fits.getCurveNameWithShortSectionName(false, {false, false, false, false, false}, false, selections),
            cutName);
  EXPECT_EQ(fits.getCurveNameWithShortSectionName(false, {false, false, false, false, false}, false, {}), "i(v1)");
}

}  // namespace
