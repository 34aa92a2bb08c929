/*
 * Checks the handle that refers to a curve by its section and index and carries display settings
 * such as conversion, digital format and sweep selection. The fixture owns one section and one
 * type; tests add curves and sweeps whose values equal their positions, so a curve over a sweep is
 * the line y = x and expected results can be read off directly. The handle looks the curve up when
 * asked, so sweeps added or flags set later show through a handle made earlier. Refusals come back
 * as false with a message, whereas direct access without a curve throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cPostProcessCurveDescription.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;
using namespace ox3::derivedCurveFunction;

struct cHandle : ::testing::Test {
  // Stands before section because the curves in there point to this type, and members are
  // destroyed in reverse order.
  cCurvePlotDataType doubles{"v", data_double, curvePlotDataType::volt};
  cCurvePlotDataSection section{"s", nullptr, 100};

  unsigned addCurve(const cCurvePlotDataType& type, unsigned values) {
    const unsigned i = section.addVariable(&type, "c" + std::to_string(section.mVariables.size()));
    section.mVariables[i].mayGrow = true;
    for (unsigned k = 0; k < values; ++k) section.mVariables[i].pushBackValue(double(k));
    return i;
  }
  void addSweep(const std::string& name, unsigned values) {
    section.addSweepVariable(&doubles, name, 0);
    cCurvePlotSweepVariable& sweep = section.mSweepVariables.back();
    sweep.mayGrow = true;
    for (unsigned k = 0; k < values; ++k) sweep.pushBackValue(double(k));
  }
};

TEST_F(cHandle, DefaultHandleAnswersNeutrally) {
  const cPostProcessCurveDescription handle;
  EXPECT_FALSE(handle.check());
  EXPECT_EQ(handle.getCurvePtr(), nullptr);
  EXPECT_EQ(handle.getNbOfValues(), 0u);
  EXPECT_EQ(handle.getName(), "");
  EXPECT_TRUE(std::isnan(handle.getMinXAxisValue()));
  // A handle without a curve counts as due for closing, the same answer as for a curve whose flag
  // is set.
  EXPECT_TRUE(handle.checkIsMarkedForClosing());
  double lower = 0, upper = 0;
  handle.getColorizationInterval(0, lower, upper);
  // The bounds of 1e300 stand for an interval open on both sides.
  EXPECT_EQ(lower, -1e300);
  EXPECT_EQ(upper, 1e300);
  EXPECT_THROW(handle.curve(), cLoggedException);
  EXPECT_THROW(handle.getCompleteName(), cLoggedException);
  EXPECT_EQ(handle.conversion, conversion_real);
  EXPECT_EQ(int(handle.digitalFormat), 2);
  std::string message;
  EXPECT_FALSE(handle.check(message));
  EXPECT_EQ(message, "Bad curve definition.");
}

TEST_F(cHandle, ValidityAndDataTypes) {
  for (int k = 0; k < 3; ++k) addCurve(doubles, 2);
  std::string message;
  // Three curves make 0 to 2 the valid indices, so 3 is the first one past the end.
  EXPECT_FALSE(cPostProcessCurveDescription(&section, 3).check(message));
  EXPECT_EQ(message, "Bad curve index.");
  EXPECT_TRUE(cPostProcessCurveDescription(&section, 0).checkCurve(message));
  for (data_type kind : {data_type(21), data_type(61), data_type(2)}) {
    cCurvePlotDataType other{"x", kind, curvePlotDataType::volt};
    cCurvePlotVariable curve;
    curve.type = &other;
    message.clear();
    // The handle itself refers to a good curve; the refusal is due to the type of the curve passed
    // in.
    EXPECT_FALSE(cPostProcessCurveDescription(&section, 0).checkDataType(curve, message)) << kind;
    EXPECT_EQ(message, "Incompatible data type.");
  }
  section.mVariables[1].colorization = {3.9, 0.5};
  const cPostProcessCurveDescription colored(&section, 1);
  EXPECT_TRUE(colored.checkCurveIsColorized());
  // The list alternates color and border. 3.9 is cut to color 3, and 0.5 is the lower end of
  // interval 0; as nothing follows, color 1 falls back to 0 and the upper end stays open.
  EXPECT_EQ(colored.getColorizationColor(0), 3u);
  EXPECT_EQ(colored.getColorizationColor(1), 0u);
  double lower = 0, upper = 0;
  colored.getColorizationInterval(0, lower, upper);
  EXPECT_EQ(lower, 0.5);
  EXPECT_EQ(upper, 1e300);
}

TEST_F(cHandle, SweepMatrixDefaultsAndEquality) {
  addCurve(doubles, 4);
  addSweep("a", 2);
  cPostProcessCurveDescription single(&section, 0);
  // One sweep makes no matrix, so nothing is filled in. With a second sweep the defaults are the
  // sweeps in their own order and index 0 for each.
  single.initForSweepMatrixIfNecessary();
  EXPECT_TRUE(single.sweepPermutation.empty());
  addSweep("b", 2);
  cPostProcessCurveDescription handle(&section, 0);
  handle.initForSweepMatrixIfNecessary();
  EXPECT_EQ(handle.sweepPermutation, (std::vector<unsigned>{0, 1}));
  EXPECT_EQ(handle.sweepIndices, (std::vector<unsigned>{0, 0}));
  cPostProcessCurveDescription kept(&section, 0);
  kept.initForSweepMatrix({1, 0}, {5, 5});
  // A selection that is already set survives; the defaults go into an empty one only.
  kept.initForSweepMatrixIfNecessary();
  EXPECT_EQ(kept.sweepPermutation, (std::vector<unsigned>{1, 0}));

  cPostProcessCurveDescription a(&section, 0), b(&section, 0);
  a.initForSweepMatrix({0, 1}, {3, 0});
  b.initForSweepMatrix({0, 1}, {3, 7});
  EXPECT_TRUE(a == b);  // entry 1 is the x axis
  // Entry 0 selects the curve within the matrix, so a different index there makes the handles
  // unequal.
  b.initForSweepMatrix({0, 1}, {2, 0});
  EXPECT_FALSE(a == b);
  // b gets a conversion that a was not given, and the two still compare equal below.
  b.conversion = conversion_magnitude;
  b.initForSweepMatrix({0, 1}, {3, 0});
  EXPECT_TRUE(a == b);

  std::string text;
  a.createVectorString({1, 2, 3}, text);
  EXPECT_EQ(text, "[1,2,3]");
  // The text is replaced, not extended: nothing of the earlier [1,2,3] remains.
  a.createVectorString({}, text);
  EXPECT_EQ(text, "[]");
}

TEST_F(cHandle, CountsLoadingAndResultCurves) {
  const unsigned c = addCurve(doubles, 100);
  cPostProcessCurveDescription handle(&section, c);
  EXPECT_EQ(handle.getNbOfValues(), 100u);
  std::string message;
  // The section has no sweep yet and thus no x axis, so a load that demands monotone x data is
  // refused, while one without that demand succeeds.
  EXPECT_FALSE(handle.load(true, message));
  EXPECT_EQ(message, "Can't post-process curves with non-monotone x-axis data.");
  message.clear();
  EXPECT_TRUE(handle.load(false, message));
  EXPECT_EQ(message, "");

  addSweep("time", 80);
  // The shorter side limits the count: 100 values over a sweep of 80 give 80.
  EXPECT_EQ(handle.getNbOfValues(), 80u);
  EXPECT_TRUE(handle.load(true, message));
  EXPECT_EQ(handle.getMinXAxisValue(), 0.0);
  EXPECT_EQ(handle.getMaxXAxisValue(), 79.0);
  EXPECT_EQ(handle.getXAxisTypePtr(), &doubles);
  EXPECT_TRUE(handle.checkCurveDataTypeCanBePostProcessed());
  EXPECT_FALSE(handle.checkIsMarkedForClosing());
  double re = 0, im = 0;
  unsigned index = 0;
  EXPECT_TRUE(handle.findInterpolatedValue(12.5, 0, 0, 1, 80, index, re, im));
  EXPECT_EQ(re, 12.5);

  // A derived curve loads through its source; gradients follow the source.
  const unsigned derived = addCurve(doubles, 0);
  // The derived curve stores no values itself. As its conversion changes nothing, the handle can
  // use the source curve in its place, and counts and loads through it.
  section.mVariables[derived].defineDerivation(conversion_unchanged, c, 0);
  cPostProcessCurveDescription copy(&section, derived);
  EXPECT_EQ(copy.getDerived(), &section.mVariables[c]);
  EXPECT_EQ(copy.getCurvePtrOrIdenticalDerived(), &section.mVariables[c]);
  EXPECT_EQ(copy.getNbOfValues(), 80u);
  EXPECT_TRUE(copy.load(true, message));
  double gradRe = 0, gradIm = 0;
  index = 0;
  EXPECT_TRUE(section.mVariables[derived].computeInterpolatedGradient(copy, 12.5, 12.5, 0, index, gradRe, gradIm,
                                                                      conversion_undefined));
  // The source rises by 1 for each step of 1 in x.
  EXPECT_EQ(gradRe, 1.0);

  // Result curves.
  EXPECT_TRUE(handle.createVariableIfNecessary(nullptr, nullptr, message));
  EXPECT_EQ(handle.curveIndex, c);
  cPostProcessCurveDescription fresh;
  EXPECT_FALSE(fresh.createVariableIfNecessary(nullptr, &section, message));
  EXPECT_EQ(message, "No type defined.");
  EXPECT_FALSE(fresh.createVariableIfNecessary(&doubles, nullptr, message));
  EXPECT_EQ(message, "No result section defined.");
  const size_t before = section.mVariables.size();
  EXPECT_TRUE(fresh.createVariableIfNecessary(&doubles, &section, message));
  EXPECT_EQ(section.mVariables.size(), before + 1);
  // The new curve is appended, so its index equals the former count.
  EXPECT_EQ(fresh.curveIndex, before);
  EXPECT_EQ(fresh.curve().name, "");

  section.mVariables[c].setFlagMustClose(true);
  EXPECT_TRUE(handle.checkIsMarkedForClosing());
}

}  // namespace
