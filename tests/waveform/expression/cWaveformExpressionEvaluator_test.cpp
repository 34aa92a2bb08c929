#include "waveform/expression/cWaveformExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "waveform/expression/cWaveformExpressionParser.h"

namespace ox3 {
namespace {

class cErrorSink : public cOxLoggerCallBack {
 public:
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    if (level == 3) errors.push_back(text);
  }
  std::vector<std::string> errors;
};

class cWaveformExpressionEvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    evaluator.setLoggerCallBack(&sink);
    evaluator.initStd();
  }
  // Evaluates the text and gives the printed result; kind receives the result kind.
  std::string run(const std::string& text, int* kind = nullptr) {
    cWaveformExpressionParser parser;
    cWaveformExpression tree;
    EXPECT_TRUE(parser.parseString(text, tree)) << text;
    int result = evaluator.topLevelEvaluate(tree);
    if (kind) *kind = result;
    return result == 1 ? "failed" : tree.getExpressionAsString();
  }
  cErrorSink sink;
  cWaveformExpressionEvaluator evaluator;
};

TEST_F(cWaveformExpressionEvaluatorTest, ValuesVectorsRangesAndIndexes) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"(2)", "2"},
      {"[1, 2, 3][2]", "2"},
      {"[1, 2, 3][1e300]", "undef"},
      {"[10, 20, 30, 40][1:2:4]", "[10,30]"},
      {"[1, 2, 3][1:1e-300:3]", "[1]"},
      {"[]", "[]"},
      {"[1, 2+j]", "[1+0*j,2+1*j]"},
      {"[1, \"s\"]", "[1,\"s\"]"},
      {"[5:-2:1]", "[5,3,1]"},
      {"[1:0:5]", "[]"},
      {"[1:2:0]", "[]"},
      {"[1:5]", "[1,2,3,4,5]"},
      {"Pi", "3.14159"},
      {"PI", "3.14159"},
      {"undef", "undef"},
      {"j", "0+1*j"},
      {"[j, 1]", "[0+1*j,1+0*j]"},
      {"size([1, 2, 3])", "3"},
      {"size(\"a\")", "size(\"a\")"},
      {"strcmp(\"abc\", \"abc\")", "0"},
      {"strncmp(\"abcd\", \"abcx\", 3)", "0"},
      {"\"abc\" =~ \"a.c\"", "1"},
      {"\"abcd\" =~ \"a.c\"", "0"},
      {"\"\" =~ \".*\"", "0"},
      {"\"abc\" !~ \"b\"", "1"},
      {"simplify(3)", "3"},
      {"fftshift([1, 2, 3, 4, 5])", "[4,5,1,2,3]"},
      {"ifftshift([1, 2, 3, 4, 5])", "[3,4,5,1,2]"},
      {"triang(4)", "[0.25,0.75,0.75,0.25]"},
      {"bartlett(5)", "[0,0.5,1,0.5,0]"},
      {"hann(1)", "[1]"},
      {"hann_periodic(1)", "[0]"},
      {"hann(0)", "hann(0)"},
      {"hann(2e9)", "hann(2e+09)"},
      {"x[2]", "x[2]"},
      {"a += 1", "a+=1"},
      {"3 | 4", "3|4"},
      {"1 + 2", "3"},
  };
  for (const auto& [text, printed] : cases) EXPECT_EQ(run(text), printed) << text;
  EXPECT_TRUE(sink.errors.empty());
  // An element that is not there is no value: the index and the range.
  EXPECT_EQ(run("[1, 2, 3][7]"), "failed");
  EXPECT_EQ(run("[1, 2, 3][0]"), "failed");
  EXPECT_EQ(run("[][1]"), "failed");
  EXPECT_EQ(sink.errors, (std::vector<std::string>{"The index 7 is out of range: the vector's elements go from 1 to 3.",
                                                   "The index 0 is out of range: the vector's elements go from 1 to 3.",
                                                   "The index 1 is out of range: the vector is empty."}));
}

TEST_F(cWaveformExpressionEvaluatorTest, RangesStopAtTheMaximumVectorSize) {
  int kind = 0;
  EXPECT_EQ(run("size([1:5000])", &kind), "1000");
  EXPECT_EQ(run("size([1:1000])"), "1000");
  EXPECT_EQ(run("size([1:undef])"), "1000");
  EXPECT_EQ(run("size([1:1e-300:2])"), "1");
  EXPECT_EQ(run("size([1:1000][1:1:1e12])"), "1000");
  EXPECT_EQ(sink.errors, std::vector<std::string>(5, "The maximum vector size has been reached."));
}

TEST_F(cWaveformExpressionEvaluatorTest, ParametersFunctionsAndAssignments) {
  run("A = 5");
  EXPECT_EQ(run("a"), "5");
  run("f(x) = x");
  EXPECT_EQ(run("f(3)"), "3");
  int kind = 0;
  EXPECT_EQ(run("f(3, 4)", &kind), "failed");
  EXPECT_EQ(sink.errors.back(), "The function \"f\" is unknown.");
  run("g(x, y) = y");
  run("g(x) = [x, x]");
  EXPECT_EQ(run("g(1, 2)"), "2");
  EXPECT_EQ(run("g(1)"), "[1,1]");
  run("g(x) = [x]");
  EXPECT_EQ(evaluator.userDefinedFunctions().size(), 3u);
  EXPECT_EQ(run("b = c"), "b=c");
  run("c = 3");
  EXPECT_EQ(run("b"), "3");
  EXPECT_EQ(run("h(x) = sin(x, x)"), "failed");
  EXPECT_EQ(sink.errors.back(), "Bad number of arguments for \"sin\".");
  EXPECT_EQ(run("h(2)"), "failed");
  evaluator.removeUserDefinedExpression("f");
  EXPECT_EQ(run("f(3)"), "failed");
  run("v = [1, 2]");
  run("v[4] = 7");
  EXPECT_EQ(run("v"), "[1,2,undef,7]");
  run("v[1:2:3] = 0");
  EXPECT_EQ(run("v"), "[0,2,0,7]");
  EXPECT_EQ(run("v[3:1] = 0"), "failed");
  EXPECT_EQ(sink.errors.back(), "The vector index is bad.");
  EXPECT_EQ(run("w[1] = 3"), "w[1]=3");
}

TEST_F(cWaveformExpressionEvaluatorTest, HugeVectorIndexesAreRefused) {
  run("v = [1, 2]");
  for (const char* text : {"v[2000000000] = 5", "v[1e300] = 5", "v[undef] = 5", "v[1001] = 5", "v[1:1:1e12] = 5"}) {
    sink.errors.clear();
    EXPECT_EQ(run(text), "failed") << text;
    EXPECT_EQ(sink.errors, std::vector<std::string>{"The vector index is bad."}) << text;
  }
  EXPECT_EQ(run("v"), "[1,2]");
  run("v[1000] = 5");
  EXPECT_EQ(run("size(v)"), "1000");
}

TEST_F(cWaveformExpressionEvaluatorTest, SelfReferenceStopsAtTheSubstitutionDepth) {
  for (const char* setup : {"a = [a]", "p = q", "q = p", "r(x) = r(x)"}) run(setup);
  for (const char* text : {"a", "p", "r(1)"}) {
    sink.errors.clear();
    EXPECT_EQ(run(text), "failed") << text;
    EXPECT_EQ(sink.errors.size(), 1u) << text;
  }
}

TEST_F(cWaveformExpressionEvaluatorTest, SubstitutionChainLimit) {
  // Each name stores the next name, defined before that name exists; the
  // last holds 1. A chain of 100 names resolves, one of 101 stops.
  auto chain = [&](int length) {
    evaluator.clearEvaluator();
    for (int i = 0; i < length - 1; ++i) run("n" + std::to_string(i) + " = n" + std::to_string(i + 1));
    run("n" + std::to_string(length - 1) + " = 1");
    return run("n0");
  };
  EXPECT_EQ(chain(100), "1");
  EXPECT_EQ(chain(101), "failed");
  EXPECT_EQ(sink.errors.back(), "Bad number of arguments.");
}

// A name whose stored expression holds assignments to itself stores a
// bigger copy on every evaluation; the second evaluation nests past the
// bound and fails with one message, and the calculator goes on working.
TEST_F(cWaveformExpressionEvaluatorTest, SelfAssigningNamesStopAtTheBounds) {
  run("a=-x=a=y=a");
  for (int round = 0; round < 3; ++round) {
    sink.errors.clear();
    EXPECT_EQ(run("a=-x=a=y=a"), "failed") << round;
    EXPECT_EQ(std::count(sink.errors.begin(), sink.errors.end(), "The expression is nested too deeply."), 1) << round;
    ASSERT_FALSE(sink.errors.empty());
    EXPECT_EQ(sink.errors.back(), "The expression is nested too deeply.") << round;
  }
  for (const char* text : {"x", "a"}) {
    sink.errors.clear();
    EXPECT_EQ(run(text), "failed") << text;
    EXPECT_EQ(sink.errors.size(), 1u) << text;
  }
  EXPECT_EQ(run("1+2"), "3");
  // What stays stored is what the first evaluation stored.
  const cWaveformExpression* stored = evaluator.findUserDefinedExpression("x");
  ASSERT_NE(stored, nullptr);
  size_t nodes = 0;
  std::vector<const cWaveformExpression*> pending{stored};
  while (!pending.empty()) {
    const cWaveformExpression* node = pending.back();
    pending.pop_back();
    ++nodes;
    for (const cWaveformExpression& operand : node->operands()) pending.push_back(&operand);
  }
  EXPECT_LE(nodes, cWaveformExpressionEvaluator::maxExpressionNodes);
}

// Names that each stand for two copies of the next: twelve levels give
// 4096, twenty would substitute three million nodes and stop.
TEST_F(cWaveformExpressionEvaluatorTest, DoublingNamesStopAtTheNodeAllowance) {
  auto define = [&](int levels) {
    evaluator.clearEvaluator();
    for (int i = 0; i < levels; ++i) run("d" + std::to_string(i) + " = d" + std::to_string(i + 1) + " + d" + std::to_string(i + 1));
    run("d" + std::to_string(levels) + " = 1");
  };
  define(12);
  EXPECT_EQ(run("d0"), "4096");
  define(20);
  sink.errors.clear();
  EXPECT_EQ(run("d0"), "failed");
  EXPECT_EQ(sink.errors, std::vector<std::string>{"The expression grows too large."});
  // The allowance is per evaluation.
  EXPECT_EQ(run("d9"), "2048");
}

TEST_F(cWaveformExpressionEvaluatorTest, AssignmentsStoreBoundedTrees) {
  // Inside a definition the arguments stay names, so the body is stored as
  // a tree.
  std::string list = "f(q) = [q";
  for (size_t i = 0; i < cWaveformExpressionEvaluator::maxExpressionNodes; ++i) list += ",q";
  sink.errors.clear();
  EXPECT_EQ(run(list + "]"), "failed");
  EXPECT_EQ(sink.errors, std::vector<std::string>{"The assigned expression is too large."});
  EXPECT_TRUE(evaluator.userDefinedFunctions().empty());
  EXPECT_EQ(run("f(q) = [q, q]"), "f(q)=[q,q]");
  EXPECT_EQ(run("f(3)"), "[3,3]");
  // Nested assignments each store their right-hand side, the inner ones
  // included: what they store together counts against the same allowance.
  std::string names = "[q";
  for (int i = 0; i < 2000; ++i) names += ",q";
  std::string nested = names + "]";
  for (int i = 0; i < 60; ++i) nested = "n" + std::to_string(i) + "=(" + nested + ")";
  sink.errors.clear();
  EXPECT_EQ(run(nested), "failed");
  EXPECT_EQ(sink.errors, std::vector<std::string>{"The assigned expression is too large."});
  nested = names + "]";
  for (int i = 0; i < 10; ++i) nested = "n" + std::to_string(i) + "=(" + nested + ")";
  EXPECT_NE(run(nested), "failed");
  EXPECT_NE(evaluator.findUserDefinedExpression("n9"), nullptr);
  // Parsed text nested as deep as the parser allows still evaluates.
  EXPECT_EQ(run(std::string(900, '(') + "1" + std::string(900, ')')), "1");
  std::string negations = "w = ";
  for (int i = 0; i < 450; ++i) negations += "-(";
  EXPECT_EQ(run(negations + "2" + std::string(450, ')')), "w=2");
  EXPECT_EQ(run("w"), "2");
}

TEST_F(cWaveformExpressionEvaluatorTest, StatusMessagesAreReportedOnce) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"hann(1, 2)", "Bad number of arguments for \"hann\"."},
      {"1 ? 2 : 3", "Bad number of arguments for \"?\"."},
      {"fftshift(2)", "Bad first argument for \"fftshift\"."},
      {"fft([1], 2e9)", "Bad second argument for \"fft\"."},
      {"strcmp(1, \"a\")", "Bad arguments for \"strcmp\"."},
      {"[1, sin(1, 2)]", "Bad number of arguments for \"sin\"."},
      {"nofunction(1)", "The function \"nofunction\" is unknown."},
  };
  for (const auto& [text, message] : cases) {
    sink.errors.clear();
    EXPECT_EQ(run(text), "failed") << text;
    EXPECT_EQ(sink.errors, std::vector<std::string>{message}) << text;
  }
}

TEST_F(cWaveformExpressionEvaluatorTest, FourierTransformsMatchADirectSum) {
  // References from a direct sum in Python (cmath).
  struct cCase {
    const char* text;
    std::vector<double> expected;  // re, im pairs
  };
  const std::vector<cCase> cases = {
      {"fft([1, 2, 3, 4], 6)", {10, 0, -3.5, -4.330127018922, 2.5, 0.866025403784, -2, 0, 2.5, -0.866025403784, -3.5,
                                4.330127018922}},
      {"fft([1, 2, 3])", {6, 0, -1.5, 0.866025403784, -1.5, -0.866025403784}},
      {"fft([1, 2, 3, 4, 5], 2)", {3, 0, -1, 0}},
      {"fft([1, 2, 3, 4, 5], 8)", {15, 0, -5.414213562373, -7.242640687119, 3, 2, -2.585786437627, -1.242640687119, 3,
                                   0, -2.585786437627, 1.242640687119, 3, -2, -5.414213562373, 7.242640687119}},
      {"ifft(fft([1, 2, 3]))", {1, 0, 2, 0, 3, 0}},
      {"fft([], 4)", {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  cWaveformExpressionParser parser;
  for (const cCase& c : cases) {
    cWaveformExpression tree;
    ASSERT_TRUE(parser.parseString(c.text, tree));
    ASSERT_EQ(evaluator.topLevelEvaluate(tree), 22) << c.text;
    ASSERT_EQ(tree.doubleSize(), c.expected.size()) << c.text;
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(tree.doubleValues()[i], c.expected[i], 1e-9) << c.text;
  }
  EXPECT_EQ(run("fft([])"), "failed");
  EXPECT_TRUE(sink.errors.empty());
  EXPECT_EQ(run("fft(2)"), "failed");
  EXPECT_EQ(run("fft([1], 0)"), "failed");
  EXPECT_EQ(sink.errors, (std::vector<std::string>{"Bad first argument for \"fft\".", "Bad second argument for \"fft\"."}));
}

// Long transforms of every input form (real of even and odd length, a prime
// length, complex, inverse) against numpy, close enough that a
// single-precision transform fails.
TEST_F(cWaveformExpressionEvaluatorTest, LongFourierTransformsMatchNumpy) {
  struct cCase {
    const char* text;
    const char* numpy;
  };
  const std::vector<cCase> cases = {
      {"fft(sin([1:1000] / 7))", "np.fft.fft(np.sin(np.arange(1, 1001) / 7))"},
      {"fft(sin([1:999] / 7))", "np.fft.fft(np.sin(np.arange(1, 1000) / 7))"},
      {"fft(cos([1:997] / 3), 1009)", "np.fft.fft(np.cos(np.arange(1, 998) / 3), 1009)"},
      {"fft(sin([1:600] / 5) + cos([1:600] / 11) * j)",
       "np.fft.fft(np.sin(np.arange(1, 601) / 5) + 1j * np.cos(np.arange(1, 601) / 11))"},
      {"ifft(sin([1:500] / 9), 512)", "np.fft.ifft(np.sin(np.arange(1, 501) / 9), 512)"},
  };
  for (const cCase& c : cases) {
    const std::vector<double> expected = test::pythonNumbers(
        std::string("import numpy as np\nprint(' '.join(repr(float(v)) for z in ") + c.numpy +
        " for v in (z.real, z.imag)))");
    cWaveformExpressionParser parser;
    cWaveformExpression tree;
    ASSERT_TRUE(parser.parseString(c.text, tree));
    ASSERT_EQ(evaluator.topLevelEvaluate(tree), 22) << c.text;
    ASSERT_EQ(tree.doubleSize(), expected.size()) << c.text;
    double largest = 0;
    for (double v : expected) largest = std::max(largest, std::fabs(v));
    for (size_t i = 0; i < expected.size(); ++i)
      ASSERT_NEAR(tree.doubleValues()[i], expected[i], 1e-12 * largest) << c.text << " at " << i;
  }
}

TEST_F(cWaveformExpressionEvaluatorTest, NumericalDerivative) {
  // A lone name is a curve operand: left to the curves.
  EXPECT_EQ(run("derivative(3, [x, 7][1])"), "derivative(3,x)");
  EXPECT_EQ(run("derivative(2, 5)"), "0");
  EXPECT_EQ(run("derivative(2, x * y)"), "derivative(2,x*y)");
  EXPECT_EQ(run("derivative(1, 2, 3)"), "failed");

  cWaveformExpressionParser parser;
  cWaveformExpression identity;
  ASSERT_TRUE(parser.parseString("[x, 7][1]", identity));
  for (double x : {3.0, 0.0, -2.0}) {
    cWaveformExpression work = identity;
    double step = 0;
    ASSERT_TRUE(evaluator.computeNumericalDerivative(work, "x", x, step)) << x;
    EXPECT_EQ(work.getExpressionAsString(), "1") << x;
    EXPECT_GT(step, 0) << x;
  }
  run("x = 10");
  cWaveformExpression steps;
  ASSERT_TRUE(parser.parseString("size([1:x])", steps));
  double step = 0;
  ASSERT_TRUE(evaluator.computeNumericalDerivative(steps, "x", 2.5, step));
  EXPECT_EQ(steps.getExpressionAsString(), "0");  // flat between the steps of size
  // The variable is gone afterwards, also when it existed before.
  EXPECT_EQ(evaluator.userDefinedExpressions().count("x"), 0u);
}

TEST_F(cWaveformExpressionEvaluatorTest, SeededRandomNumbersRepeat) {
  run("random_seed(5)");
  std::string first = run("random_number(uniform_distribution(5, 2))");
  run("random_seed(5)");
  EXPECT_EQ(run("random_number(uniform_distribution(5, 2))"), first);
  double value = std::stod(first);
  EXPECT_GE(value, 2);
  EXPECT_LT(value, 5);
  EXPECT_EQ(run("random_number(normal_distribution(1, 0))"), "1");
  EXPECT_EQ(run("random_number(3)"), "failed");
  std::string zero = (run("random_seed(0)"), run("random_number(uniform_distribution(0, 1))"));
  EXPECT_EQ((run("random_seed(11)"), run("random_number(uniform_distribution(0, 1))")), zero);
}

TEST_F(cWaveformExpressionEvaluatorTest, MalformedAssignments) {
  cWaveformExpressionParser parser;
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"f(x) = x", nullptr},
      {"f() = 1", "The function definition must have at least one argument."},
      {"f(1) = 2", "Only string arguments are allowed in function definitions."},
      {"v[2] = 5", nullptr},
      {"1 = 2", "The left hand side of the expression is malformed."},
      {"x = 1", nullptr},
      {"2 + 3", nullptr},
  };
  for (const auto& [text, message] : cases) {
    sink.errors.clear();
    cWaveformExpression tree;
    ASSERT_TRUE(parser.parseString(text, tree));
    EXPECT_EQ(evaluator.checkForMalformedExpression(tree), message != nullptr) << text;
    if (message) {
      EXPECT_EQ(sink.errors, std::vector<std::string>{message}) << text;
    }
  }
}

}  // namespace
}  // namespace ox3
