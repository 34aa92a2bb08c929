// The calculator's operators and one-operand functions on numbers and real or
// complex vectors, written as a user writes them. Reference values come from
// Python's math and cmath; the undefined value is NaN ("undef").
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/waveform/expression/expressionTestSupport.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"

namespace ox3 {
namespace elementWiseOperatorsTest {

using namespace baseExpression;

// One expression, the kind it gives and its values as a Python list.
struct cCase {
  // Parsed exactly as written, and also used as the label in failure output, so a failing row can
  // be found by its text.
  const char* text;
  // Compared with the kind that evaluation returns. It also decides how the Python values are
  // read: op_complex and op_complex_vector expect a real and an imaginary part for each element,
  // other kinds expect one number.
  int kind;
  // Must be a list even for a single number, since Python iterates over it. The names inf, nan,
  // math and cmath are available. In a complex row a plain element is widened, so "[5]" stands for
  // the two values 5 and 0.
  const char* python;
};

// Runs calculator texts through one evaluator per test and checks the kind, values, printed form
// and logged messages. GoogleTest builds a new fixture for each test, so variables, the wild card
// flag and collected errors do not pass from one test to the next. Within a test they do persist:
// evaluator settings and messages left by one check are still there for the following one.
class cElementWiseOperatorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    evaluator.setLoggerCallBack(&sink);
    evaluator.initStd();
  }

  // A text that does not parse is recorded as a non-fatal failure, and evaluation still goes ahead
  // on whatever tree is there. The parser used here has no error collector, so sink receives only
  // what the evaluator logs.
  test::cEvaluatedText run(const std::string& text) { return test::evaluateText(evaluator, text); }

  // Each case against its Python values, within ulps; no message logged.
  void checkCases(const std::vector<cCase>& cases, double ulps = 4) {
    // The whole table is gathered first so that a single Python program computes all the reference
    // values. The two vectors are parallel: the flag at index i belongs to the expression at index
    // i.
    std::vector<std::string> expressions;
    std::vector<bool> complex;
    for (const cCase& c : cases) {
      expressions.push_back(c.python);
      complex.push_back(c.kind == op_complex || c.kind == op_complex_vector);
    }
    const std::vector<std::vector<double>> expected = test::pythonValueLists("", expressions, complex);
    // A Python error in any row cuts the output short and gives fewer lists than rows. Stopping
    // here keeps expected[i] within bounds. The assertion leaves only this method, so the calling
    // test carries on with its next statement.
    ASSERT_EQ(expected.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
      const test::cEvaluatedText result = run(cases[i].text);
      EXPECT_EQ(result.kind, cases[i].kind) << cases[i].text << " => " << result.printed;
      // The tolerance follows the size of the expected value. For -7+22j both parts are measured
      // by the larger one: a unit at 22 is about 3.6e-15, so 4 ulps allow about 1.4e-14. An
      // expected real 0 has the smallest subnormal as its unit, which makes that check practically
      // exact. The comparison does not tell -0 from 0, so tests that care about the sign use
      // signbit.
      EXPECT_TRUE(test::valuesCloseInUlps(result.values, expected[i], complex[i], ulps))
          << cases[i].text << " => " << result.printed;
    }
    // GoogleTest evaluates the streamed text only when the expectation fails, which here means
    // errors is not empty, so front() is never called on an empty vector.
    EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
  }

  // Each text fails with exactly its message and leaves its node printed
  // as given.
  void checkFailures(const std::vector<std::pair<const char*, const char*>>& cases) {
    for (const auto& [text, message] : cases) {
      // Cleared for every text so that the comparison below sees the messages of this evaluation
      // alone.
      sink.errors.clear();
      EXPECT_EQ(run(text).kind, op_failure) << text;
      // Comparing the whole vector demands exactly one message: a missing, repeated or additional
      // one fails as well as a wrong wording.
      EXPECT_EQ(sink.errors, std::vector<std::string>{message}) << text;
    }
  }

  // Each text is left unevaluated (kind 25) without a message, printed so.
  void checkUnevaluated(const std::vector<std::pair<const char*, const char*>>& cases) {
    // Cleared once, not per text: messages from any of the texts pile up and are caught by the
    // single check after the loop.
    sink.errors.clear();
    for (const auto& [text, printed] : cases) {
      const test::cEvaluatedText result = run(text);
      EXPECT_EQ(result.kind, op_string) << text;
      // The printed form comes from the tree and not from the source text, so the blanks around
      // operators are gone: "x + 1" is expected back as "x+1".
      EXPECT_EQ(result.printed, printed) << text;
    }
    EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
  }

  // Declared before evaluator because the evaluator is handed its address in SetUp. Members are
  // destroyed in reverse order, so the collector outlives the evaluator; swapping the two
  // declarations would end that.
  test::cExpressionErrorCollector sink;
  cWaveformExpressionEvaluator evaluator;
};

// A single number combines with each element of a vector, and one complex operand makes the result
// complex. The two infinity rows separate the ways of multiplying. With 2 widened to 2+0j, the
// imaginary part of its product with inf+0j is 2*0 + 0*inf, which is NaN. With the real vector [2]
// the parts are scaled separately, to inf and 0. An undefined operand makes both parts of a
// complex result NaN.
TEST_F(cElementWiseOperatorsTest, ArithmeticBroadcastsPromotesAndPropagatesUndefined) {
  checkCases({
      {"3 + 4", op_double, "[7]"},
      {"size([1, 2, 3]) + size([1])", op_double, "[4]"},
      {"7 / 2", op_double, "[3.5]"},
      {"2 * [1, 2, 3]", op_double_vector, "[2, 4, 6]"},
      {"[1, 2, 3] - 1", op_double_vector, "[0, 1, 2]"},
      {"10 - [1, 2, 3]", op_double_vector, "[9, 8, 7]"},
      {"[1, 2] * [3, 4]", op_double_vector, "[3, 8]"},
      {"[1, 2] + j", op_complex_vector, "[1+1j, 2+1j]"},
      {"j - [1, 2]", op_complex_vector, "[-1+1j, -2+1j]"},
      {"[1+2*j, 3-j] * size([1, 2])", op_complex_vector, "[2+4j, 6-2j]"},
      {"[1, 2] + [j, 2*j]", op_complex_vector, "[1+1j, 2+2j]"},
      {"[j, 1+j] / [j, 1-j]", op_complex_vector, "[1, 1j]"},
      {"(2+3*j) * (4+5*j)", op_complex, "[-7+22j]"},
      {"2 * (3+4*j)", op_complex, "[6+8j]"},
      {"(3+4*j) - 1", op_complex, "[2+4j]"},
      {"1 - (3+4*j)", op_complex, "[-2-4j]"},
      // A real number meeting a complex one becomes complex; a real vector
      // scales both parts.
      {"2 * (1/0 + 0*j)", op_complex, "[complex(inf, nan)]"},
      {"[2] * (1/0 + 0*j)", op_complex_vector, "[complex(inf, 0)]"},
      {"undef + 1", op_double, "[nan]"},
      {"1 + undef", op_double, "[nan]"},
      {"undef + (1+2*j)", op_complex, "[complex(nan, nan)]"},
      {"[1, undef, 3] + 1", op_double_vector, "[2, nan, 4]"},
      {"undef + [1, 2, 3]", op_double_vector, "[nan, nan, nan]"},
      {"undef * [j, 2*j]", op_complex_vector, "[complex(nan, nan)] * 2"},
      {"[1, 2] + [undef, 3]", op_double_vector, "[nan, 5]"},
      {"1/0 + 1", op_double, "[inf]"},
      {"[] + []", op_double_vector, "[]"},
      {"2 * []", op_double_vector, "[]"},
      {"j * []", op_complex_vector, "[]"},
  });
}

// The limit applies to the divisor's magnitude and includes 1e-100 itself: 1/1e-100 gives
// infinity, while 1/2e-100 is still divided and gives 5e99. The sign of either operand is ignored
// at the limit, so -1/0 is positive infinity too, and 0/0 is infinity instead of NaN. A complex
// quotient gets infinity in both parts. In the 1e200 rows the squared magnitude would be about
// 1e400, past the largest double of about 1.8e308, so dividing by a plainly computed square could
// not give the finite results expected here.
TEST_F(cElementWiseOperatorsTest, DivisionGivesPositiveInfinityForTinyDivisors) {
  checkCases({
      {"1 / 0", op_double, "[inf]"},
      {"-1 / 0", op_double, "[inf]"},
      {"0 / 0", op_double, "[inf]"},
      {"1 / 1e-100", op_double, "[inf]"},
      {"1 / 2e-100", op_double, "[5e99]"},
      {"-1 / 1e-200", op_double, "[inf]"},
      {"[1, 2] / [0, -1e-101]", op_double_vector, "[inf, inf]"},
      {"1 / (0*j)", op_complex, "[complex(inf, inf)]"},
      {"1 / (1e-100*j)", op_complex, "[complex(inf, inf)]"},
      {"1 / (2e-100*j)", op_complex, "[complex(0, -5e99)]"},
      {"j / 0", op_complex, "[complex(inf, inf)]"},
      {"(1+j) / 2", op_complex, "[0.5+0.5j]"},
      {"2 / j", op_complex, "[-2j]"},
      {"(1+0*j) / j", op_complex, "[-1j]"},
      // Squares beyond the double range.
      {"(1e200+1e200*j) / (1e200+1e200*j)", op_complex, "[1]"},
      {"1e200 / (1e200+1e200*j)", op_complex, "[0.5-0.5j]"},
      {"(3e200-1e200*j) / (1e200+2e200*j)", op_complex, "[(3-1j)/(1+2j)]"},
  });
}

// For real numbers pwr raises the magnitude and puts the base's sign back: pwr(-2, 2) is -4 where
// pow(-2, 2) would be 4, and pwr(-8, 1/3) is -2 where pow gives NaN. For a complex base pwr
// matches the ordinary complex power. With two operands, sign takes the magnitude of the first and
// the sign of the second, and a zero of either sign counts as positive, so sign(-3, -0) is 3.
TEST_F(cElementWiseOperatorsTest, PowersSignedPowersAndSign) {
  checkCases({
      {"pow(2, 3)", op_double, "[8]"},
      {"power(2, 3)", op_double, "[8]"},
      {"2 ^ 3", op_double, "[8]"},
      {"2 ** 3", op_double, "[8]"},
      {"pow(2, 10)", op_double, "[1024]"},
      {"pow(1.5, 2.5)", op_double, "[math.pow(1.5, 2.5)]"},
      {"pow(-8, 1/3)", op_double, "[nan]"},
      {"pow(-8, 2)", op_double, "[64]"},
      {"pow(0, -1)", op_double, "[inf]"},
      {"[1, 2] ^ 2", op_double_vector, "[1, 4]"},
      {"pow(-1+0*j, 0.5)", op_complex, "[(-1+0j) ** 0.5]"},
      {"pow(2, j)", op_complex, "[2 ** 1j]"},
      {"pow(j, j)", op_complex, "[1j ** 1j]"},
      {"2 ^ [1+j]", op_complex_vector, "[2 ** (1+1j)]"},
      {"pwr(-8, 1/3)", op_double, "[-math.pow(8, 1/3)]"},
      {"pwr(-2, 2)", op_double, "[-4]"},
      {"pwr(2, -1)", op_double, "[0.5]"},
      {"pwr(-0, -1)", op_double, "[inf]"},
      {"pwr(-1+0*j, 0.5)", op_complex, "[(-1+0j) ** 0.5]"},
      {"sign(3, -2)", op_double, "[-3]"},
      {"sign(-3, 2)", op_double, "[3]"},
      {"sign(-3, 0)", op_double, "[3]"},
      {"sign(-3, -0)", op_double, "[3]"},
      {"sign([1, -2], -1)", op_double_vector, "[-1, -2]"},
      {"sign(2, [1, -1, 0])", op_double_vector, "[2, -2, 2]"},
  }, 8);
}

// Truth values are numbers: 1, 0, NaN when an operand is undefined, and infinity when the answer
// is neither true nor false. That last case concerns equality and logic; ordering still works on
// infinities, so 1/0 >= 1/0 is 1 while 1/0 == 1/0 is infinity. The logical operators are not
// settled by their first operand: 0 && 1/0 gives infinity, not 0. The subnormal limit lies near
// 2.2e-308, so 1e-310 is undecided and 1e-300 is true. Complex operands keep the complex kind,
// with 1 stored as 1 and 0.
TEST_F(cElementWiseOperatorsTest, ComparisonsAndLogicGiveTruthValues) {
  checkCases({
      {"2 == 2", op_double, "[1]"},
      {"2 != 2", op_double, "[0]"},
      {"1 ~= 2", op_double, "[1]"},
      {"3 >= 3", op_double, "[1]"},
      {"3 > 3", op_double, "[0]"},
      {"2 <= 3", op_double, "[1]"},
      {"-1 < -2", op_double, "[0]"},
      {"size([1]) == 1", op_double, "[1]"},
      {"[1, 2, 3] >= 2", op_double_vector, "[0, 1, 1]"},
      {"2 >= [1, 2, 3]", op_double_vector, "[1, 1, 0]"},
      {"[1, 2] == [1, 3]", op_double_vector, "[1, 0]"},
      {"[1, 2] < [2, 2]", op_double_vector, "[1, 0]"},
      {"[1, 2] && [0, 5]", op_double_vector, "[0, 1]"},
      {"undef == undef", op_double, "[nan]"},
      {"undef != 1", op_double, "[nan]"},
      {"1 < undef", op_double, "[nan]"},
      {"undef || 1", op_double, "[nan]"},
      {"[1, undef, 3] > 2", op_double_vector, "[0, nan, 1]"},
      {"undef == [1, 2]", op_double_vector, "[nan, nan]"},
      // Infinite and subnormal operands are neither true nor false.
      {"1/0 == 1/0", op_double, "[inf]"},
      {"1/0 != 1", op_double, "[inf]"},
      {"1/0 >= 1/0", op_double, "[1]"},
      {"1/0 > 1/0", op_double, "[0]"},
      {"-(1/0) < 0", op_double, "[1]"},
      {"0 && 1/0", op_double, "[inf]"},
      {"1e-310 || 0", op_double, "[inf]"},
      {"1e-300 || 0", op_double, "[1]"},
      {"0 || -0", op_double, "[0]"},
      {"-0 == 0", op_double, "[1]"},
      {"0.5 && -2", op_double, "[1]"},
      {"0 && 7", op_double, "[0]"},
      {"(1+2*j) == (1+2*j)", op_complex, "[1]"},
      {"(1+2*j) != (1+2*j)", op_complex, "[0]"},
      {"1 == 1+0*j", op_complex, "[1]"},
      {"2*j || 0", op_complex, "[1]"},
      {"0*j && 5", op_complex, "[0]"},
      {"1e-310*j == 0", op_complex, "[complex(inf, inf)]"},
      {"[1, j] == 1", op_complex_vector, "[1, 0]"},
      {"[1, 2] == j", op_complex_vector, "[0, 0]"},
  });
}

// Comparing two texts gives op_integer, unlike the op_double of numeric comparisons, and the
// answer is read from the printed form. An unquoted name takes part as text, so name == name is 1.
// Until the flag is set, an asterisk is an ordinary character.
TEST_F(cElementWiseOperatorsTest, EqualityComparesTextsWithOptionalWildCards) {
  const std::vector<std::pair<const char*, const char*>> plain = {
      {"\"abc\" == \"abc\"", "1"},   {"\"abc\" == \"abd\"", "0"},        {"\"abc\" == \"ABC\"", "0"},
      {"\"abc\" == \"abcd\"", "0"},  {"\"\" == \"\"", "1"},               {"\"abc\" != \"abc\"", "0"},
      {"name == name", "1"},         {"\"report.txt\" == \"*.txt\"", "0"}, {"\"report.txt\" != \"*.txt\"", "1"},
  };
  for (const auto& [text, printed] : plain) {
    const test::cEvaluatedText result = run(text);
    EXPECT_EQ(result.kind, op_integer) << text;
    EXPECT_EQ(result.printed, printed) << text;
  }
  evaluator.setFlagAcceptWildCardsForStringComparison(true);
  EXPECT_EQ(run("\"report.txt\" == \"*.txt\"").printed, "1");
  // Only the right operand acts as a pattern. With the pattern on the left, the same two texts
  // still compare as different.
  EXPECT_EQ(run("\"*.txt\" == \"report.txt\"").printed, "0");
  EXPECT_EQ(run("\"report.txt\" != \"*.txt\"").printed, "0");
  EXPECT_TRUE(sink.errors.empty());
}

// Several rows guard against a tempting shortcut. Rounding by floor(x + 0.5) would turn
// 0.49999999999999994 into 1, because the sum rounds up to 1.0. Squaring 1e300 inside asinh or
// acosh would overflow, and trunc(-3e9) does not fit a 32-bit integer. The -300 of db(0) is a
// special value for zero and not a lower bound: db(1e-300) is -6000. The phase of a negative real
// number is 0, sgn(0) is 0, but sign(0) is 1.
TEST_F(cElementWiseOperatorsTest, OneOperandFunctionsOnRealNumbers) {
  checkCases({
      {"sin(0.5)", op_double, "[math.sin(0.5)]"},
      {"cos(-1.25)", op_double, "[math.cos(-1.25)]"},
      {"tan(1.5)", op_double, "[math.tan(1.5)]"},
      {"sinh(2)", op_double, "[math.sinh(2)]"},
      {"cosh(-3)", op_double, "[math.cosh(-3)]"},
      {"tanh(0.75)", op_double, "[math.tanh(0.75)]"},
      {"asin(0.3)", op_double, "[math.asin(0.3)]"},
      {"acos(-0.9)", op_double, "[math.acos(-0.9)]"},
      {"atan(40)", op_double, "[math.atan(40)]"},
      {"asinh(-0.5)", op_double, "[math.asinh(-0.5)]"},
      {"asinh(1e300)", op_double, "[math.asinh(1e300)]"},
      {"acosh(2)", op_double, "[math.acosh(2)]"},
      {"acosh(1e300)", op_double, "[math.acosh(1e300)]"},
      {"acosh(1)", op_double, "[0]"},
      {"atanh(0.5)", op_double, "[math.atanh(0.5)]"},
      {"atanh(-1e-5)", op_double, "[math.atanh(-1e-5)]"},
      {"exp(3.5)", op_double, "[math.exp(3.5)]"},
      {"ln(10)", op_double, "[math.log(10)]"},
      {"log(10)", op_double, "[math.log(10)]"},
      {"log10(2000)", op_double, "[math.log10(2000)]"},
      {"sqrt(size([1, 2]))", op_double, "[math.sqrt(2)]"},
      {"-size([1, 2, 3])", op_double, "[-3]"},
      {"sqrt(-1)", op_double, "[nan]"},
      {"ln(-1)", op_double, "[nan]"},
      {"log10(-1)", op_double, "[nan]"},
      {"asin(2)", op_double, "[nan]"},
      {"acos(-2)", op_double, "[nan]"},
      {"acosh(0.5)", op_double, "[nan]"},
      {"atanh(2)", op_double, "[nan]"},
      {"ln(0)", op_double, "[-inf]"},
      {"log10(0)", op_double, "[-inf]"},
      {"atanh(1)", op_double, "[inf]"},
      {"atanh(-1)", op_double, "[-inf]"},
      {"abs(-3)", op_double, "[3]"},
      {"real(7)", op_double, "[7]"},
      {"imag(7)", op_double, "[0]"},
      {"conj([1, 2])", op_double_vector, "[1, 2]"},
      {"phase(-1)", op_double, "[0]"},
      {"arg(-1)", op_double, "[0]"},
      {"angle(-1)", op_double, "[0]"},
      {"db(10)", op_double, "[20 * math.log10(10)]"},
      {"db(-0.1)", op_double, "[20 * math.log10(0.1)]"},
      {"db(0)", op_double, "[-300]"},
      {"db(1e-300)", op_double, "[20 * math.log10(1e-300)]"},
      {"floor(-0.5)", op_double, "[-1]"},
      {"ceil(-0.5)", op_double, "[-0.0]"},
      {"round(2.5)", op_double, "[3]"},
      {"round(-2.5)", op_double, "[-3]"},
      {"round(0.49999999999999994)", op_double, "[0]"},
      {"trunc(-2.7)", op_double, "[-2]"},
      {"trunc(-3e9)", op_double, "[-3e9]"},
      {"trunc(1e300)", op_double, "[1e300]"},
      {"sgn(0)", op_double, "[0]"},
      {"sgn(-4)", op_double, "[-1]"},
      {"sign(0)", op_double, "[1]"},
      {"sign(-0)", op_double, "[1]"},
      {"sign(-4)", op_double, "[-1]"},
      {"!0", op_double, "[1]"},
      {"!5", op_double, "[0]"},
      {"!(-2)", op_double, "[0]"},
      {"!(1/0)", op_double, "[inf]"},
      {"!1e-310", op_double, "[inf]"},
      // Degrees: the argument is scaled by the double nearest pi/180, the
      // result by the double nearest 180/pi.
      {"sind(90)", op_double, "[1]"},
      {"sind(30)", op_double, "[0.49999999999999994]"},
      {"sind(180)", op_double, "[1.2246467991473532e-16]"},
      {"cosd(60)", op_double, "[math.cos(60 * 0.017453292519943295)]"},
      {"tand(45)", op_double, "[math.tan(45 * 0.017453292519943295)]"},
      {"sinhd(30)", op_double, "[math.sinh(30 * 0.017453292519943295)]"},
      {"coshd(30)", op_double, "[math.cosh(30 * 0.017453292519943295)]"},
      {"tanhd(30)", op_double, "[math.tanh(30 * 0.017453292519943295)]"},
      {"asind(1)", op_double, "[90]"},
      {"acosd(-1)", op_double, "[180]"},
      {"atand(1)", op_double, "[45]"},
      {"asinhd(1)", op_double, "[math.asinh(1) * 57.29577951308232]"},
      {"acoshd(2)", op_double, "[math.acosh(2) * 57.29577951308232]"},
      {"atanhd(0.5)", op_double, "[math.atanh(0.5) * 57.29577951308232]"},
      {"asind(2)", op_double, "[nan]"},
      {"sin([0.5, undef, -1])", op_double_vector, "[math.sin(0.5), nan, math.sin(-1)]"},
      {"sqrt([1, undef, 4])", op_double_vector, "[1, nan, 2]"},
      {"sqrt([])", op_double_vector, "[]"},
      {"sin(undef)", op_double, "[nan]"},
  });
  // The sign of zero survives.
  EXPECT_TRUE(std::signbit(run("ceil(-0.5)").values.at(0)));
  // Index 1 is the imaginary part. Negation has to flip the sign of a zero there as well, which a
  // plain subtraction from 0 would not do.
  EXPECT_TRUE(std::signbit(run("-(0*j)").values.at(1)));
}

// Functions with a real answer, such as abs, real and phase, still return the complex kind with a
// zero imaginary part. Here phase(-1+0*j) is pi, though the real number -1 has phase 0. angle
// answers in degrees, phase and arg in radians. Arguments on a branch cut, such as 2+0j for asin,
// are compared with complex(2, 0.0) because the sign of the zero imaginary part selects the side
// of the cut. Rounding functions treat the parts separately: floor(1.5-1.5*j) is 1-2j.
TEST_F(cElementWiseOperatorsTest, OneOperandFunctionsOnComplexNumbers) {
  checkCases({
      {"sin(0.5+0.25*j)", op_complex, "[cmath.sin(0.5+0.25j)]"},
      {"cos(0.5+0.25*j)", op_complex, "[cmath.cos(0.5+0.25j)]"},
      {"tan(0.5+0.25*j)", op_complex, "[cmath.tan(0.5+0.25j)]"},
      {"sinh(3-4*j)", op_complex, "[cmath.sinh(3-4j)]"},
      {"cosh(3-4*j)", op_complex, "[cmath.cosh(3-4j)]"},
      {"tanh(3-4*j)", op_complex, "[cmath.tanh(3-4j)]"},
      {"exp(3-4*j)", op_complex, "[cmath.exp(3-4j)]"},
      {"ln(-1+0*j)", op_complex, "[complex(0, math.pi)]"},
      {"log(3-4*j)", op_complex, "[cmath.log(3-4j)]"},
      {"log10(100+0*j)", op_complex, "[2]"},
      {"log10(-1+0*j)", op_complex, "[complex(0, math.pi / math.log(10))]"},
      {"sqrt(-1+0*j)", op_complex, "[1j]"},
      {"sqrt(3-4*j)", op_complex, "[cmath.sqrt(3-4j)]"},
      {"asin(0.5+0.25*j)", op_complex, "[cmath.asin(0.5+0.25j)]"},
      {"asin(2+0*j)", op_complex, "[cmath.asin(complex(2, 0.0))]"},
      {"acos(0.5+0.25*j)", op_complex, "[cmath.acos(0.5+0.25j)]"},
      {"acos(2+0*j)", op_complex, "[cmath.acos(complex(2, 0.0))]"},
      {"atan(0.5+0.25*j)", op_complex, "[cmath.atan(0.5+0.25j)]"},
      {"asinh(0.5+0.25*j)", op_complex, "[cmath.asinh(0.5+0.25j)]"},
      {"asinh(0*j)", op_complex, "[0]"},
      {"acosh(0.5+0.25*j)", op_complex, "[cmath.acosh(0.5+0.25j)]"},
      {"acosh(-2+0*j)", op_complex, "[cmath.acosh(complex(-2, 0.0))]"},
      {"acosh(0.5-0.25*j)", op_complex, "[cmath.acosh(0.5-0.25j)]"},
      {"atanh(0.5+0.25*j)", op_complex, "[cmath.atanh(0.5+0.25j)]"},
      {"atanh(2+0*j)", op_complex, "[cmath.atanh(complex(2, 0.0))]"},
      {"sind(30+0*j)", op_complex, "[cmath.sin(30 * 0.017453292519943295)]"},
      {"asind(0.5+0.25*j)", op_complex, "[cmath.asin(0.5+0.25j) * 57.29577951308232]"},
      {"abs(3+4*j)", op_complex, "[5]"},
      {"mag(3+4*j)", op_complex, "[5]"},
      {"magnitude(3+4*j)", op_complex, "[5]"},
      {"abs(1e200+1e200*j)", op_complex, "[1.4142135623730951e200]"},
      {"real(3+4*j)", op_complex, "[3]"},
      {"imag(3+4*j)", op_complex, "[4]"},
      {"conj(3+4*j)", op_complex, "[3-4j]"},
      {"phase(-1+0*j)", op_complex, "[math.pi]"},
      {"phase(-2*j)", op_complex, "[-math.pi / 2]"},
      {"phase(0*j)", op_complex, "[0]"},
      {"arg(1+j)", op_complex, "[cmath.phase(1+1j)]"},
      {"argument(-1-j)", op_complex, "[cmath.phase(-1-1j)]"},
      {"angle(j)", op_complex, "[90]"},
      {"angle(-1-j)", op_complex, "[-135]"},
      {"db(10*j)", op_complex, "[20]"},
      {"db(1e200+1e200*j)", op_complex, "[20 * math.log10(abs(1e200+1e200j))]"},
      {"db(1e-310*j)", op_complex, "[-300]"},
      {"floor(1.5-1.5*j)", op_complex, "[1-2j]"},
      {"ceil(1.5-1.5*j)", op_complex, "[2-1j]"},
      {"round(1.5-1.5*j)", op_complex, "[2-2j]"},
      {"trunc(1.5-1.5*j)", op_complex, "[1-1j]"},
      {"!(0*j)", op_complex, "[1]"},
      {"!(2*j)", op_complex, "[0]"},
      {"!(1e-310*j)", op_complex, "[complex(inf, inf)]"},
      {"-(1+2*j)", op_complex, "[-1-2j]"},
      {"exp([j, 1])", op_complex_vector, "[cmath.exp(1j), cmath.exp(1)]"},
      {"abs([3+4*j, -1])", op_complex_vector, "[5, 1]"},
  }, 8);
}

TEST_F(cElementWiseOperatorsTest, AnUndefinedPartStaysInANumberAndSpreadsInAVector) {
  // The half-undefined number is inserted directly. Building it in calculator text by adding undef
  // would make both parts NaN before the function under test saw it.
  evaluator.insertUserDefinedExpression("w", cWaveformExpression(NAN, 2.0));
  cWaveformExpression vector;
  vector.setOperator(op_complex_vector);
  // Real and imaginary parts alternate, so these four numbers are two elements: NaN+2j and 0+1j.
  vector.doubleValues() = {NAN, 2.0, 0.0, 1.0};
  evaluator.insertUserDefinedExpression("vw", vector);
  test::cEvaluatedText result = run("sin(w)");
  EXPECT_EQ(result.kind, op_complex);
  ASSERT_EQ(result.values.size(), 2u);
  EXPECT_TRUE(std::isnan(result.values[0]));
  // The defined part comes back as the untouched 2: a function of a single half-undefined number
  // returns its argument unchanged.
  EXPECT_EQ(result.values[1], 2.0);

  result = run("sin(vw)");
  EXPECT_EQ(result.kind, op_complex_vector);
  // In a vector the half-undefined element becomes NaN in both parts, while its neighbour is
  // computed as usual.
  const std::vector<std::vector<double>> expected = test::pythonValueLists("", {"[complex(nan, nan), cmath.sin(1j)]"}, {true});
  ASSERT_EQ(expected.size(), 1u);
  EXPECT_TRUE(test::valuesCloseInUlps(result.values, expected[0], true, 4));

  // Two-operand operators differ from the functions above: one NaN part makes the entire result
  // undefined, even for a product with 1 or a comparison of w with itself.
  for (const char* text : {"w + 1", "1 * w", "w == w", "[1, 2] - w"}) {
    result = run(text);
    for (double v : result.values) EXPECT_TRUE(std::isnan(v)) << text;
    // A result without values would pass the loop above without a single check, so emptiness is
    // tested separately.
    EXPECT_FALSE(result.values.empty()) << text;
  }
}

// A single undefined value decides the result wherever it stands, and an empty vector gives NaN as
// well. A lone vector is reduced to one number. The rows with infinities rule out a search that
// starts from a finite limit.
TEST_F(cElementWiseOperatorsTest, MaximumAndMinimum) {
  checkCases({
      {"max(3, 7, 5)", op_double, "[7]"},
      {"min(3, 7, 5)", op_double, "[3]"},
      {"max(2)", op_double, "[2]"},
      {"max(size([1, 2]), 1)", op_double, "[2]"},
      {"max(1, undef, 9)", op_double, "[nan]"},
      {"min(undef, 2)", op_double, "[nan]"},
      {"max([4, 9, 1])", op_double, "[9]"},
      {"min([4, 9, 1])", op_double, "[1]"},
      {"max([])", op_double, "[nan]"},
      {"max([1, undef, 3])", op_double, "[nan]"},
      {"max(-(1/0), -1)", op_double, "[-1]"},
      {"min(1/0, 5)", op_double, "[5]"},
  });
  // Equal values keep the first.
  EXPECT_TRUE(std::signbit(run("max(-0, 0)").values.at(0)));
  // The arguments are equal as numbers, so only the sign bit shows that the first zero was kept
  // and not the second.
  EXPECT_FALSE(std::signbit(run("min(0, -0)").values.at(0)));
}

// Two outcomes are kept apart: operands that are known but do not fit give op_failure and a
// message, while unresolved names and unsuitable texts leave the expression standing as op_string
// in silence. One complex element is enough to reject a whole vector, as in sgn([1, j]).
TEST_F(cElementWiseOperatorsTest, CodesAndTheirMessages) {
  checkFailures({
      {"[1, 2] + [1, 2, 3]", "The vector sizes do not match."},
      {"[1, 2] == [1, 2, 3]", "The vector sizes do not match."},
      {"[1, 2] * [j, 2*j, 3*j]", "The vector sizes do not match."},
      {"(1+2*j) < 2", "\"<\" does not apply to complex values."},
      {"[1, 2] >= j", "\">=\" does not apply to complex values."},
      {"j > [1, 2]", "\">\" does not apply to complex values."},
      {"1 <= [j]", "\"<=\" does not apply to complex values."},
      {"sgn(j)", "\"sgn\" does not apply to complex values."},
      {"sgn([1, j])", "\"sgn\" does not apply to complex values."},
      {"sign(j)", "\"sign\" does not apply to complex values."},
      {"sign(1, j)", "\"sign\" does not apply to complex values."},
      {"max(1, j)", "\"max\" does not apply to complex values."},
      {"min([j])", "\"min\" does not apply to complex values."},
      {"sin(1, 2)", "Bad number of arguments for \"sin\"."},
      {"sgn(1, 2)", "Bad number of arguments for \"sgn\"."},
      {"sign(1, 2, 3)", "Bad number of arguments for \"sign\"."},
      {"pow(1, 2, 3)", "Bad number of arguments for \"pow\"."},
  });
  // max accepts several numbers or one vector, and a mixture of both stays unevaluated.
  checkUnevaluated({
      {"\"a\" + 1", "\"a\"+1"},
      {"x + 1", "x+1"},
      {"sin(\"a\")", "sin(\"a\")"},
      {"sqrt(x)", "sqrt(x)"},
      {"max([1, 2], 5)", "max([1,2],5)"},
      {"max(x)", "max(x)"},
      {"\"a\" == 1", "\"a\"==1"},
      {"\"a\" < \"b\"", "\"a\"<\"b\""},
  });
}

TEST_F(cElementWiseOperatorsTest, OperandCountsOfTheArithmeticOperators) {
  // The node is taken by value because evaluation rewrites the tree it is given. The caller's node
  // keeps its operands and can be evaluated again, as happens with three below; the printed result
  // therefore has to be read from the parameter.
  auto evaluate = [&](cWaveformExpression node, std::string* printed = nullptr) {
    const int kind = evaluator.topLevelEvaluate(node);
    if (printed) *printed = node.getExpressionAsString();
    return kind;
  };
  cWaveformExpression vector;
  vector.setOperator(op_double_vector);
  vector.doubleValues() = {1, 2};
  std::string printed;
  // "+" and "*" with one operand give that operand.
  EXPECT_EQ(evaluate(cWaveformExpression(op_add, cWaveformExpression(3.0)), &printed), op_double);
  EXPECT_EQ(printed, "3");
  EXPECT_EQ(evaluate(cWaveformExpression(op_mul, vector), &printed), op_double_vector);
  EXPECT_EQ(printed, "[1,2]");
  cWaveformExpression none;
  none.setOperator(op_add);
  EXPECT_EQ(evaluate(none), op_failure);
  // Subtraction with one operand fails, unlike "+" and "*", which return it. Neither this failure
  // nor the one without operands logs a message, which the next line confirms.
  EXPECT_EQ(evaluate(cWaveformExpression(op_sub, cWaveformExpression(3.0))), op_failure);
  EXPECT_TRUE(sink.errors.empty());

  cWaveformExpression three(op_div, cWaveformExpression(1.0), cWaveformExpression(2.0));
  three.pushOperand(cWaveformExpression(3.0));
  EXPECT_EQ(evaluate(three), op_failure);
  // The same node is reused with its operator exchanged; the second message depends on its three
  // operands still being there.
  three.setOperator(op_add);
  EXPECT_EQ(evaluate(three), op_failure);
  // sink is not cleared between the two evaluations, so this also checks the order of the
  // messages.
  EXPECT_EQ(sink.errors, (std::vector<std::string>{"Bad number of arguments for \"/\".",
                                                   "Bad number of arguments for \"+\"."}));
}

// The masks with M imitate the wraparound of 64-bit unsigned arithmetic, since Python integers
// grow without limit. Seeding already runs step three times, and each printed value uses one more
// step. The draw is scaled to the range 0 to 1, stretched to -1 to 1, and passed through a
// closed-form approximation of the inverse error function; an exact inverse would give other
// values than the ones expected here.
TEST_F(cElementWiseOperatorsTest, GaussDrawsAreTheInverseErrorFunctionOfUniformDraws) {
  // The generator and the draw written out in Python.
  const std::vector<double> expected = test::pythonNumbers(
      "import math\n"
      "M = 2**64 - 1\n"
      "u, v, w = 0, 4101842887655102017, 1\n"
      "def step():\n"
      "  global u, v, w\n"
      "  u = (u * 2862933555777941757 + 7046029254386353087) & M\n"
      "  v ^= v >> 17; v ^= (v << 31) & M; v ^= v >> 8\n"
      "  w = (4294957665 * (w & 0xffffffff) + (w >> 32)) & M\n"
      "  x = u ^ ((u << 21) & M); x ^= x >> 35; x ^= (x << 4) & M\n"
      "  return ((x + v) & M) ^ w\n"
      "def seed(j):\n"
      "  global u, v, w\n"
      "  u, v, w = 0, 4101842887655102017, 1\n"
      "  u = j ^ v; step(); v = u; step(); w = v; step()\n"
      "def erfinv(x):\n"
      "  l = math.log(1 - x * x)\n"
      "  c = l / 2 + 4.330746750799873\n"
      "  r = math.sqrt(math.sqrt(c * c - l / 0.147) - c)\n"
      "  return -r if x < 0 else r\n"
      "seed(5)\n"
      "for i in range(4): print(repr(2.5 + 0.5 * 1.4142135623730951 * erfinv(2 * (5.421010862427522e-20 * float(step())) - 1)))\n");
  // Without this check a failed Python run would leave the loop with nothing to compare, and the
  // test would pass.
  ASSERT_EQ(expected.size(), 4u);
  // The seed must equal the one in the Python program. Any further draw between this line and the
  // loop would shift the sequence and make every comparison fail.
  run("random_seed(5)");
  for (double value : expected) {
    // Each run advances the generator, so the values have to be drawn in the order in which Python
    // printed them, and a draw cannot be repeated to inspect it.
    const test::cEvaluatedText result = run("random_number(normal_distribution(2.5, 0.5))");
    ASSERT_EQ(result.kind, op_double);
    EXPECT_TRUE(test::closeInUlps(result.values.at(0), value, 0, 2));
  }
}

}  // namespace elementWiseOperatorsTest
}  // namespace ox3
