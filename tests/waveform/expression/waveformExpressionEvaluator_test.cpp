// The curve-aware layer of the calculator on curves built through the data
// model: names, values read from curves, named definitions, writes into
// curves and the waveform calls.
#include "waveform/expression/cWaveformExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/waveform/values/valuesTestSupport.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {
namespace {

using namespace baseExpression;

// Levels 3 and 5 go to separate lists because a definition can succeed with a warning; messages of
// other levels are dropped.
class cErrorAndWarningSink : public cOxLoggerCallBack {
 public:
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    if (level == 3) errors.push_back(text);
    if (level == 5) warnings.push_back(text);
  }
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

// The x steps are uneven, 0.5, 0.75, 0.75 and 1, so a position and an index cannot be taken for
// each other. The smallest y, -2, is at x = 0.5 and the largest, 4, at x = 2.
const std::vector<double> kX = {0, 0.5, 1.25, 2, 3};
const std::vector<double> kY = {1, -2, 0.5, 4, 3};

// Two sections of one data file are used: "data" holds the curves that tests load, and "target"
// receives the copies made by named definitions. c is variable 0 of "data", so the next curve a
// test adds gets index 1 and the one after it 2; the tests use these numbers literally.
class cCurveEvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    evaluator.setLoggerCallBack(&sink);
    evaluator.initStd();
    evaluator.setDataFile(&dataFile);
    data = dataFile.addDataSection("data", "");
    target = dataFile.addDataSection("target", "");
    evaluator.setTargetSection(target);
    evaluator.insertLoadedCurve("c", cPostProcessCurveDescription(data, addCurve("c", kX, kY)));
  }
  // An x/y curve of the data section; complex when im is given.
  unsigned addCurve(const std::string& name, const std::vector<double>& x, const std::vector<double>& re,
                    const std::vector<double>& im = {}) {
    const bool complex = !im.empty();
    const unsigned i = data->addVariable(dataFile.addType("v", curvePlotProperties::data_type(complex ? 32 : 30),
                                                          curvePlotDataType::volt),
                                         name);
    cCurvePlotVariable& curve = data->mVariables[i];
    curve.xType = dataFile.addType("t", curvePlotProperties::data_type(18), curvePlotDataType::second);
    curve.mayGrow = true;
    // Points are passed as one interleaved list of x, real part and, for a complex curve,
    // imaginary part: x 0, 1 with real 1, 3 and imaginary 2, 0 becomes 0, 1, 2, 1, 3, 0. The loop
    // runs over x, so re, and im when given, must be at least as long.
    std::vector<double> flat;
    for (size_t k = 0; k < x.size(); ++k) {
      flat.push_back(x[k]);
      flat.push_back(re[k]);
      if (complex) flat.push_back(im[k]);
    }
    EXPECT_TRUE(complex ? curve.pushBackParameterizedComplexValues(flat) : curve.pushBackParameterizedValues(flat));
    return i;
  }
  // Evaluation rewrites the tree in place, so its text afterwards is the result. A failure gives
  // the word "failed" whatever the tree then holds. Pass kind to check the type, which the text
  // does not show.
  std::string run(const std::string& text, int* kind = nullptr) {
    cWaveformExpressionParser parser;
    cWaveformExpression tree;
    EXPECT_TRUE(parser.parseString(text, tree)) << text;
    int result = evaluator.topLevelEvaluate(tree, true);
    if (kind) *kind = result;
    return result == op_failure ? "failed" : tree.getExpressionAsString();
  }
  double number(const std::string& text) {
    cWaveformExpressionParser parser;
    cWaveformExpression tree;
    EXPECT_TRUE(parser.parseString(text, tree)) << text;
    evaluator.topLevelEvaluate(tree, true);
    double value = NAN;
    EXPECT_TRUE(tree.getAsDouble(value)) << text << " => " << tree.getExpressionAsString();
    return value;
  }
  // Reads back the real y values of a target curve. An unknown name gives an index past the end
  // and so an empty list, and so does a curve that leaves yd null. A comparison with expected
  // values then fails instead of reading through a null pointer.
  std::vector<double> ys(const std::string& name) {
    const unsigned i = target->findVariableIndex(name);
    std::vector<double> values;
    if (i >= target->mVariables.size()) return values;
    const double *xd = nullptr, *yd = nullptr;
    const float *xf = nullptr, *yf = nullptr;
    const double_complex* ydc = nullptr;
    const float_complex* yfc = nullptr;
    unsigned n = 0;
    derivedCurveFunction::value_monotony_type monotony = derivedCurveFunction::monotony_unknown;
    target->mVariables[i].computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, n, monotony);
    for (unsigned k = 0; yd != nullptr && k < n; ++k) values.push_back(yd[k]);
    return values;
  }

  cErrorAndWarningSink sink;
  cCurvePlotDataFile dataFile;
  cCurvePlotDataSection* data = nullptr;
  cCurvePlotDataSection* target = nullptr;
  cWaveformExpressionEvaluator evaluator;
};

// _1_ is taken by a loaded curve, so generated names start at _2_. Clearing removes the generated
// curves but not the loaded one, which is why the restarted count gives _2_ again and not _1_.
TEST_F(cCurveEvaluatorTest, GeneratedNamesSkipTakenOnesAndRestartAfterClearing) {
  std::string name;
  evaluator.insertLoadedCurve("_1_", cPostProcessCurveDescription(data, 0));
  evaluator.generateNewTmpCurve(name);
  EXPECT_EQ(name, "_2_");
  evaluator.generateNewTmpCurve(name);
  EXPECT_EQ(name, "_3_");
  evaluator.clearTemporaryCurves();
  EXPECT_FALSE(evaluator.checkIfCurveNameExists("_3_"));
  evaluator.generateNewTmpCurve(name);
  EXPECT_EQ(name, "_2_");

  cPostProcessCurveDescription curve;
  bool temporary = true;
  EXPECT_TRUE(evaluator.defineCurveFromString("c", curve, temporary));
  EXPECT_FALSE(temporary);
  // Curve names are exact whatever the case option says.
  EXPECT_FALSE(evaluator.defineCurveFromString("C", curve, temporary));
  EXPECT_FALSE(evaluator.createNewTemporaryCurve(cPostProcessCurveDescription(), curve, "x", false));

  evaluator.insertLoadedCurve("k", cPostProcessCurveDescription(data, 0));
  cOxString text("2*c + C");
  evaluator.subsituteLoadedCurveNames(text, false);
  EXPECT_EQ(text, "2*_1_ + C");

  // These trees are parsed but not evaluated: the curve is found from the right side of the
  // definition, and a number on that side gives a null pointer.
  cWaveformExpressionParser parser;
  cWaveformExpression tree;
  ASSERT_TRUE(parser.parseString("y = c", tree));
  EXPECT_EQ(evaluator.getResultCurvePtr(tree)->curveIndex, 0u);
  ASSERT_TRUE(parser.parseString("y = 2", tree));
  EXPECT_EQ(evaluator.getResultCurvePtr(tree), nullptr);
}

TEST_F(cCurveEvaluatorTest, ValuesPointsAndExtremesOfCurves) {
  // Linear interpolation between neighbours and the last segment continued.
  const std::vector<double> reference = test::pythonNumbers(
      "X=" + test::pythonList(kX) + "\nY=" + test::pythonList(kY) +
      "\ndef at(x, extra=False):\n"
      "  for k in range(len(X)-1):\n"
      "    if X[k] <= x <= X[k+1] or (extra and k == len(X)-2):\n"
      "      return Y[k] + (Y[k+1]-Y[k])*(x-X[k])/(X[k+1]-X[k])\n"
      "for x in (1, 0.25, 2.5): print(repr(at(x)))\nprint(repr(at(3.5, True)))\n");
  // The script prints the values at 1, 0.25, 2.5 and, on the continued last segment, 3.5: about
  // -0.333, -0.5, 3.5 and 2.5. The size is asserted first because a failed script could leave
  // nothing to index.
  ASSERT_EQ(reference.size(), 4u);
  EXPECT_NEAR(number("interpolate_linear(1, c)"), reference[0], 1e-12);
  EXPECT_NEAR(number("extrapolate_linear(3.5, c)"), reference[3], 1e-12);
  EXPECT_EQ(run("interpolate_linear(3.5, c)"), "undef");
  cWaveformExpressionParser parser;
  cWaveformExpression tree;
  ASSERT_TRUE(parser.parseString("interpolate_linear([0.25, 7, 2.5], c)", tree));
  EXPECT_EQ(evaluator.topLevelEvaluate(tree, true), op_double_vector);
  ASSERT_EQ(tree.doubleSize(), 3u);
  EXPECT_NEAR(tree.doubleValues()[0], reference[1], 1e-12);
  // In a vector, a point outside the curve is undefined at its own position and its neighbours
  // keep their values.
  EXPECT_TRUE(std::isnan(tree.doubleValues()[1]));
  EXPECT_NEAR(tree.doubleValues()[2], reference[2], 1e-12);

  addCurve("z", {0, 1}, {1, 3}, {2, 0});
  evaluator.insertLoadedCurve("z", cPostProcessCurveDescription(data, 1));
  // Indices start at 1 and ranges read start:step:end, so c[1:2:5] takes points 1, 3 and 5. A step
  // of 0, or a range wholly past the end, gives two empty lists, whereas a single index past the
  // end is an error. Extremes come as [x, y]; for a complex curve the parts are searched
  // separately, for z real 3 at x = 1 and imaginary 2 at x = 0.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"size(c)", "5"},
      {"c[1]", "[0,1]"},
      {"c[5]", "[3,3]"},
      {"c[1:2:5]", "[[0,1.25,3],[1,0.5,3]]"},
      {"c[3:-1:1]", "[[1.25,0.5,0],[0.5,-2,1]]"},
      {"c[1:0:5]", "[[],[]]"},
      {"c[9:1:12]", "[[],[]]"},
      {"max(c)", "[2,4]"},
      {"min(c)", "[0.5,-2]"},
      {"z[2]", "[1,3+0*j]"},
      {"max(z)", "[[1,3+0*j],[0,1+2*j]]"},
      // A new temporary curve of the slopes.
      {"derivative(c)", "_1_"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(run(text), expected) << text;
  // A point that is not there fails with the index and the points there are.
  for (const char* outside : {"c[6]", "c[0]", "z[3]"}) EXPECT_EQ(run(outside), "failed") << outside;
  EXPECT_EQ(sink.errors, (std::vector<std::string>{
                             "The index 6 of the curve \"c\" is out of range: its points go from 1 to 5.",
                             "The index 0 of the curve \"c\" is out of range: its points go from 1 to 5.",
                             "The index 3 of the curve \"z\" is out of range: its points go from 1 to 2."}));
  evaluator.setFlagFirstVectorIndexIsOne(false);
  EXPECT_EQ(run("c[1]"), "[0.5,-2]");
}

TEST_F(cCurveEvaluatorTest, NamedDefinitionsCopyIntoTheTargetSection) {
  // The name first gets a plain number, so the definition after it has to replace a value by a
  // curve.
  run("out = 7");
  int kind = 0;
  EXPECT_EQ(run("out = c", &kind), "out=c");
  EXPECT_EQ(kind, op_string);
  EXPECT_EQ(ys("out"), kY);
  // The user value of the name is gone: the name designates the curve.
  EXPECT_EQ(run("size(out)"), "5");
  EXPECT_EQ(run("out[2]"), "[0.5,-2]");

  // A range of two parts reads start:end, and a single value goes to all its points. A list is
  // paired with the indices: 4:5:9 names points 4 and 9, of which 9 does not exist, so just the 7
  // is stored. 1:3 with two values writes points 1 and 2 and leaves point 3 at 5.
  run("out[2:4] = 5");
  EXPECT_EQ(ys("out"), (std::vector<double>{1, 5, 5, 5, 3}));
  run("out[4:5:9] = [7, 8]");
  EXPECT_EQ(ys("out"), (std::vector<double>{1, 5, 5, 7, 3}));
  run("out[1:3] = [0, 9]");
  EXPECT_EQ(ys("out"), (std::vector<double>{0, 9, 5, 7, 3}));
  // The last entry does write, despite the variable's name: 1 + 1e-300 is 1 again in double
  // precision, so the range stays on point 1, which becomes 5, and the evaluation must still end.
  // The index 2000000000 must not change the curve. An empty message means that the log is not
  // compared.
  const std::vector<std::pair<const char*, const char*>> refused = {
      {"out[2] = 2*j", "The data type is not compatible."},
      {"out[1:0:3] = 1", "The curve \"out\" is read-only."},
      {"out[2000000000] = 5", ""},
      {"out[1:1e-300:4] = 5", ""},
  };
  for (const auto& [text, message] : refused) {
    sink.errors.clear();
    run(text);
    if (*message != '\0') {
      ASSERT_FALSE(sink.errors.empty()) << text;
      EXPECT_EQ(sink.errors.front(), message) << text;
    }
  }
  EXPECT_EQ(ys("out"), (std::vector<double>{5, 9, 5, 7, 3}));

  const unsigned empty = data->addVariable(dataFile.addType("v", curvePlotProperties::data_type(30),
                                                            curvePlotDataType::volt),
                                           "e");
  evaluator.insertLoadedCurve("e", cPostProcessCurveDescription(data, empty));
  EXPECT_EQ(run("e2 = e"), "e2=e");
  EXPECT_EQ(sink.warnings, std::vector<std::string>{"The curve \"e2\" is empty."});
  EXPECT_EQ(target->mVariables.size(), 2u);

  // Without a target section there is nowhere to copy the curve to, so the definition fails.
  cCurvePlotDataSection* none = nullptr;
  evaluator.setTargetSection(none);
  EXPECT_EQ(run("lost = c"), "failed");
}

TEST_F(cCurveEvaluatorTest, WaveformCallsBuildAndFindCurves) {
  addCurve("z", {0, 1}, {1, 3}, {2, 0});
  evaluator.insertLoadedCurve("z", cPostProcessCurveDescription(data, 1));
  addCurve("zr", {0, 1}, {1, 2}, {0, 0});
  evaluator.insertLoadedCurve("zr", cPostProcessCurveDescription(data, 2));
  // A single list gets 0, 1, 2 as its x values. The 0 in normal_distribution(1, 0) makes the
  // random samples all 1, so they can be compared. Curve numbers start at 1, so waveform("data",
  // 1) is c. g prints _1_ although earlier entries built waveforms too. simplify drops an
  // imaginary part that is 0 throughout, as in zr, and keeps z complex.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"create_waveform(t, v, [1, 2, 3])[1:1:3]", "[[0,1,2],[1,2,3]]"},
      {"create_waveform(t, v, [0, 2], [j, 3])[2]", "[2,3+0*j]"},
      {"create_random_waveform(t, v, 4, 0.5, normal_distribution(1, 0))[1:1:4]", "[[0,0.5,1,1.5],[1,1,1,1]]"},
      {"resample_waveform(2, [0, 1])[1:1:2]", "[[0,1],[2,2]]"},
      {"waveform(data, c)[2]", "[0.5,-2]"},
      {"waveform(\"data\", 1)[5]", "[3,3]"},
      {"size(waveform(100, 1))", "5"},
      {"g = create_waveform(t, v, 5)", "g=_1_"},
      {"g(2)", "5"},
      {"g", "5"},
      {"simplify(zr)[2]", "[1,2]"},
      {"simplify(z)[1]", "[0,1+2*j]"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(run(text), expected) << text;
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();

  // 2*s has one unknown, which is not the x variable t, while s*t has two; separate messages tell
  // these apart. Texts are compared letter by letter, so their spelling counts. The check covers
  // the first message, and more may follow.
  const std::vector<std::pair<const char*, const char*>> failures = {
      {"create_waveform(t, v, [0, 1], [1, 2, 3])", "Incoherent vector sizes in \"create_waveform()\"."},
      {"create_waveform(t, v, 2*s)",
       "Bad arguments for \"create_waveform()\". The x-axis variable must correspond to the equation's variable."},
      {"create_waveform(t, v, s*t)",
       "Bad arguments for \"create_waveform()\". The equation has more than one unknown variable."},
      {"create_waveform(1, v, [1])", "Bad arguments for \"create_waveform()\"."},
      {"create_random_waveform(t, v, 0, 1, normal_distribution(0, 1))", "Bad arguments for \"create_random_waveform\"."},
      {"resample_waveform(c, 1)", "Bad arguments for \"resample_waveform\"."},
      {"waveform(7, 1)", "Didnt't find section \"\"."},
      {"waveform(100, 0)", "Didnt't find curve number 0."},
      {"waveform(data, nothing)", "Didnt't find curve \"nothing\"."},
      {"waveform(data, c, [1, 1], [1, 1])", "Incoherent vector sizes in \"waveform()\"."},
      {"nothing(0.5)", "The function \"nothing\" is unknown."},
  };
  for (const auto& [text, message] : failures) {
    sink.errors.clear();
    EXPECT_EQ(run(text), "failed") << text;
    ASSERT_FALSE(sink.errors.empty()) << text;
    EXPECT_EQ(sink.errors.front(), message) << text;
  }

  // The option moves the curve number but not the point index: waveform(100, 0) is c, and [1] is
  // still its first point.
  evaluator.setFlagZeroBasedWaveformIndices(true);
  EXPECT_EQ(run("waveform(100, 0)[1]"), "[0,1]");
}

TEST_F(cCurveEvaluatorTest, AmplitudeIsThePeakToPeakRange) {
  addCurve("z", {0, 1, 2}, {1, 3, -1}, {2, 0, 5});
  evaluator.insertLoadedCurve("z", cPostProcessCurveDescription(data, 1));
  // Builds the operator node directly instead of parsing a call. Its operand is set to op_string,
  // the kind of a plain name, so that it designates a curve.
  auto estimate = [&](int op, const char* name, int* kind) {
    cWaveformExpression node(op, cWaveformExpression(std::string(name)));
    node.operands()[0].setOperator(op_string);
    *kind = evaluator.topLevelEvaluate(node, true);
    return node.getExpressionAsString();
  };
  int kind = 0;
  // For c the range is 4 - (-2) = 6. For z the parts are taken separately: 3 - (-1) = 4 and 5 - 0
  // = 5.
  EXPECT_EQ(estimate(op_estimate_amplitude, "c", &kind), "6");
  EXPECT_EQ(kind, op_double);
  EXPECT_EQ(estimate(op_estimate_amplitude, "z", &kind), "4+5*j");
  // The average: numpy's trapz over the curve, 4.375, divided by its x span.
  EXPECT_EQ(estimate(op_estimate_average, "c", &kind), "1.45833");
  EXPECT_EQ(kind, op_double);
  estimate(op_estimate_amplitude, "nothing", &kind);
  EXPECT_EQ(kind, op_failure);
}

TEST_F(cCurveEvaluatorTest, CurvesDefinedByTheirOwnNameStop) {
  // The definitions lead back to their own names by a call, by the bare name and inside a list.
  // The last one selects the element 1, yet it must fail too, because of the k(t) beside it.
  // Unchecked, such a recursion would use up the stack.
  const std::vector<std::pair<const char*, const char*>> definitions = {
      {"h", "h(t)"}, {"m", "m"}, {"k", "[1, k(t)][1]"}};
  for (const auto& [name, definition] : definitions) {
    cWaveformExpressionParser parser;
    cWaveformExpression expression;
    ASSERT_TRUE(parser.parseString(definition, expression));
    unsigned index = 0;
    ASSERT_TRUE(target->defineOrUpdateAlgebraicCurve(dataFile, definition, name, expression, index));
    evaluator.insertLoadedCurve(name, cPostProcessCurveDescription(target, index));
  }
  for (const char* text : {"h(1)", "m", "k(2)"}) {
    sink.errors.clear();
    EXPECT_EQ(run(text), "failed") << text;
    EXPECT_FALSE(sink.errors.empty()) << text;
  }
}

TEST_F(cCurveEvaluatorTest, CallsOfACurveNameReadItAtX) {
  run("f = c");
  // 1.625 is halfway between the points at 1.25 and 2, so the value is halfway between 0.5 and 4.
  EXPECT_EQ(run("f(1.625)"), "2.25");
  EXPECT_EQ(run("f([0, 9])"), "[1,undef]");
  // Without a data file waveform calls are user function calls.
  evaluator.setDataFile(nullptr);
  EXPECT_EQ(run("waveform(100, 1)"), "failed");
  EXPECT_EQ(sink.errors.back(), "The function \"waveform\" is unknown.");
}

TEST_F(cCurveEvaluatorTest, OperandCheckMarksReusableTemporaryCurves) {
  // Gives the temporary curve _1_ five points like c, but at x = 0 to 4. The equal count is not
  // enough for reuse, because the x values differ.
  run("create_waveform(t, v, [1, 2, 3, 4, 5])");
  cWaveformExpression node(op_add, cWaveformExpression(std::string("c")), cWaveformExpression(std::string("_1_")));
  node.operands()[0].setOperator(op_string);
  node.operands()[1].setOperator(op_string);
  std::vector<cPostProcessCurveDescription> curves;
  std::vector<bool> reuse;
  // Different x values: the result needs a curve of its own.
  ASSERT_TRUE(evaluator.checkIfEvaluationIsPossible(node, curves, reuse));
  EXPECT_EQ(reuse, (std::vector<bool>{false, false}));
  // A complex operand makes the sum complex, which does not fit the real values of _1_. With the
  // real 2 further down, the sum has the x values and the type of _1_, so that curve is marked as
  // reusable.
  node.operands()[0] = cWaveformExpression(2.0, 1.0);
  ASSERT_TRUE(evaluator.checkIfEvaluationIsPossible(node, curves, reuse));
  EXPECT_EQ(reuse, (std::vector<bool>{false, false}));
  node.operands()[0] = cWaveformExpression(2.0);
  ASSERT_TRUE(evaluator.checkIfEvaluationIsPossible(node, curves, reuse));
  EXPECT_EQ(reuse, (std::vector<bool>{false, true}));
  node.operands()[0].setOperator(op_quoted_string);
  EXPECT_FALSE(evaluator.checkIfEvaluationIsPossible(node, curves, reuse));
}

}  // namespace
}  // namespace ox3
