/*
 * Builds expression trees, either by parsing text or node by node, and checks how they read as
 * numbers, strings and names, how they print, and how in-place edits change them. Most checks
 * compare getExpressionAsString with a literal, so the printed brackets stand in for the shape of
 * the tree. Operator kinds appear as bare numbers in the earlier tests and as baseExpression
 * constants in the last one. The tests share no state: each makes its own trees through the two
 * helpers or the node constructors.
 */
#include "waveform/expression/cWaveformExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "waveform/expression/cWaveformExpressionParser.h"

namespace ox3 {
namespace {

// A parse failure is recorded without stopping the test, so the caller still gets a tree and its
// own comparison runs as well.
cWaveformExpression parse(const std::string& text) {
  cWaveformExpressionParser parser;
  cWaveformExpression tree;
  EXPECT_TRUE(parser.parseString(text, tree)) << text;
  return tree;
}

// Kind 21 keeps one double per element in doubleValues. Filling it directly lets a test store NaN
// or infinity without going through the parser.
cWaveformExpression realVector(std::vector<double> values) {
  cWaveformExpression node;
  node.setOperator(21);
  node.doubleValues() = std::move(values);
  return node;
}

TEST(cWaveformExpressionTest, ValueReadsAndTheirFailures) {
  // The preset 7 shows whether a refused read wrote to its output; it must still be there after
  // both failures below.
  double out = 7;
  EXPECT_TRUE(cWaveformExpression(2.0, 0.0).getAsDouble(out));
  EXPECT_EQ(out, 2);
  out = 7;
  // Only a zero imaginary part reads as a real number, so NaN is refused just as 1.0 is.
  EXPECT_FALSE(cWaveformExpression(2.0, NAN).getAsDouble(out));
  EXPECT_FALSE(cWaveformExpression(2.0, 1.0).getAsDouble(out));
  EXPECT_EQ(out, 7);
  // Kind 36 around a single operand reads as that operand. With two operands, as in the next case,
  // no read has one value to give.
  cWaveformExpression paren(36, cWaveformExpression(5.0));
  int i = 0;
  std::string s;
  EXPECT_TRUE(paren.getAsDouble(out) && paren.getAsInteger(i) && paren.getAsString(s));
  EXPECT_EQ(i, 5);
  EXPECT_EQ(s, "5");
  cWaveformExpression two(36, cWaveformExpression(5.0), cWaveformExpression(6.0));
  EXPECT_FALSE(two.getAsDouble(out) || two.getAsInteger(i) || two.getAsString(s));
  // Integer reads cut toward zero: -2.9 gives -2, not -3.
  EXPECT_TRUE(cWaveformExpression(-2.9).getAsInteger(i));
  EXPECT_EQ(i, -2);
  cWaveformExpression integer(7.8);
  integer.setOperator(18);
  EXPECT_TRUE(integer.getAsString(s));
  EXPECT_EQ(s, "7");
  EXPECT_TRUE(cWaveformExpression(3.14159265).getAsString(s));
  EXPECT_EQ(s, "3.14159");
}

TEST(cWaveformExpressionTest, IntegerReadsRefuseValuesOutsideInt) {
  int i = 42;
  // Converting a double outside the range of int is undefined in C++, so these reads have to fail
  // before the cast and leave 42 in place.
  for (double v : std::vector<double>{NAN, INFINITY, -INFINITY, 3e9, -3e9, 1e300}) {
    EXPECT_FALSE(cWaveformExpression(v).getAsInteger(i)) << v;
  }
  EXPECT_EQ(i, 42);
  // This value is above the largest int but fits once its fraction is cut, so a limit of v <=
  // 2147483647 would wrongly refuse it.
  EXPECT_TRUE(cWaveformExpression(2147483647.5).getAsInteger(i));
  EXPECT_EQ(i, 2147483647);
}

TEST(cWaveformExpressionTest, QueriesAndConversions) {
  EXPECT_TRUE(cWaveformExpression(1.0, 2.0).checkRequiresBrackets());
  EXPECT_FALSE(cWaveformExpression(69, cWaveformExpression(1.0)).checkRequiresBrackets());
  // The tree has five nodes, two operators and three names, so a size of 3 is not a plain node
  // count.
  EXPECT_EQ(parse("a+b*c").getTotalSize(), 3u);
  // One infinite element makes the whole vector undefined; a zero does not.
  EXPECT_TRUE(realVector({1, INFINITY}).checkIfExpressionIsUndefined());
  EXPECT_FALSE(realVector({1, 0}).checkIfExpressionIsUndefined());
  EXPECT_TRUE(baseExpression::precedenceIsLeq(59, 60) && baseExpression::precedenceIsLeq(60, 59));
  EXPECT_FALSE(baseExpression::precedenceIsLeq(53, 67));
  cWaveformExpression v = realVector({1, NAN, 3});
  // Widening turns kind 21 into 22, which holds pairs: 1 becomes 1+0*j, while NaN becomes
  // undefined in both parts.
  v.extendToDoubleVector();
  EXPECT_EQ(v.getOperator(), 22);
  EXPECT_EQ(v.getExpressionAsString(), "[1+0*j,undef+undef*j,3+0*j]");
  std::string name;
  EXPECT_TRUE(parse("x = 1").getLhsVariableName(name));
  EXPECT_EQ(name, "x");
  EXPECT_FALSE(parse("f(x) = 1").getLhsVariableName(name));
}

TEST(cWaveformExpressionTest, PrintsWithStructuralBrackets) {
  // Brackets follow the nesting of the tree, not the source text: 1+2*3 gains a pair that
  // precedence alone would not need.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"1+2*3", "1+(2*3)"},   {"(1+2)*3", "(1+2)*3"},     {"y = a + b", "y=a+b"},
      {"-(a+b)", "-(a+b)"},   {"-a", "-a"},               {"50% ", "50%"},
      {"50% + 1", "50%1"},    {"f(x, 2)", "f(x,2)"},      {"a != b", "a!=b"},
      {"a *= b", "a*=b"},     {"a /= b", "a/=b"},         {"~a", "~a"},
      {"strcmp(a, b)", "strcmp(a,b)"}, {"strncmp(a, b, 2)", "strncmp(a,b,2)"},
      {"x[1:3]", "x[1:3]"},   {"a =~ \"v\"", "a=~\"v\""},  {"sin(x)", "sin(x)"},
  };
  for (const auto& [text, printed] : cases) EXPECT_EQ(parse(text).getExpressionAsString(), printed) << text;
  EXPECT_EQ(cWaveformExpression(3.0, -4.0).getExpressionAsString(), "3-4*j");
  // A complex number prints bare on its own but is bracketed as an operand, or its -4*j would run
  // into the outer sum.
  EXPECT_EQ(cWaveformExpression(59, cWaveformExpression(3.0, -4.0), cWaveformExpression(1.0)).getExpressionAsString(),
            "(3-4*j)+1");
  EXPECT_EQ(cWaveformExpression(3.0, 0.0).getExpressionAsString(), "3+0*j");
  EXPECT_EQ(realVector({1, NAN, 3}).getExpressionAsString(), "[1,undef,3]");
  EXPECT_EQ(cWaveformExpression(1234567.0).getExpressionAsString(), "1.23457e+06");
  // The limit counts the characters kept, not the dots, so the cut text is 103 long. Text of
  // exactly 100 stays whole.
  std::string longText(150, 'a');
  EXPECT_EQ(cWaveformExpression(longText).getExpressionAsString(100), std::string(100, 'a') + "...");
  EXPECT_EQ(cWaveformExpression(std::string(100, 'a')).getExpressionAsString(100), std::string(100, 'a'));
  EXPECT_EQ(cWaveformExpression().getExpressionAsString(), "");
}

TEST(cWaveformExpressionTest, NamesAndSubstitution) {
  std::string name;
  std::set<std::string> arguments;
  // The last argument makes names case sensitive: with false x and X merge into one entry, with
  // true both stay.
  EXPECT_TRUE(parse("f(x, X) = x").getLhsFunctionNameAndArguments(name, arguments, false));
  EXPECT_EQ(arguments, (std::set<std::string>{"x"}));
  EXPECT_TRUE(parse("f(x, X) = x").getLhsFunctionNameAndArguments(name, arguments, true));
  EXPECT_EQ(arguments, (std::set<std::string>{"X", "x"}));
  EXPECT_FALSE(parse("f(1) = 2").getLhsFunctionNameAndArguments(name, arguments, false));
  EXPECT_TRUE(parse("f() = 2").getLhsFunctionNameAndArguments(name, arguments, false));

  cWaveformExpression body = parse("x*y+x");
  // Arguments are matched by position, and each goes in as a subtree: both x become 2, and t+1
  // keeps its own brackets under the product.
  EXPECT_TRUE(body.substituteFunctionArguments({parse("x"), parse("y")}, {parse("2"), parse("t+1")}, false));
  EXPECT_EQ(body.getExpressionAsString(), "(2*(t+1))+2");
  cWaveformExpression mixed = parse("a+b");
  cWaveformExpression arguments3(36, cWaveformExpression(3.0));
  // The single-argument form needs one distinct name. a+b has two and is refused; sin(t)*t repeats
  // t, and the function name does not count.
  EXPECT_FALSE(mixed.substituteSingleFunctionArgument(arguments3, false));
  cWaveformExpression single = parse("sin(t)*t");
  EXPECT_TRUE(single.substituteSingleFunctionArgument(arguments3, false));
  EXPECT_EQ(single.getExpressionAsString(), "sin(3)*3");
}

TEST(cWaveformExpressionTest, VectorElementWrites) {
  cWaveformExpression v = realVector({1, 2});
  // Writing past the end grows the vector: index 4 on two elements leaves 2 and 3 undefined.
  EXPECT_TRUE(v.assignVectorValue(4, cWaveformExpression(7.0)));
  EXPECT_EQ(v.getExpressionAsString(), "[1,2,undef,undef,7]");
  cWaveformExpression c = realVector({1, 2});
  // One complex value widens every element, so the untouched 2 becomes 2+0*j.
  EXPECT_TRUE(c.assignVectorValue(0, cWaveformExpression(1.0, 1.0)));
  EXPECT_EQ(c.getExpressionAsString(), "[1+1*j,2+0*j]");
  cWaveformExpression l = realVector({1, 2});
  cWaveformExpression text("s");
  text.setOperator(26);
  // A string cannot be stored among doubles, so the vector turns into a list of nodes that can mix
  // numbers and text.
  EXPECT_TRUE(l.assignVectorValue(1, text));
  EXPECT_EQ(l.getExpressionAsString(), "[1,\"s\"]");
  EXPECT_FALSE(l.assignVectorValue(-1, text));

  cWaveformExpression five = realVector({0, 0, 0, 0, 0});
  // The arguments are first index, step and last index, with the last included: 0, 2 and 4 all
  // receive the scalar.
  EXPECT_TRUE(five.assignVectorValues(0, 2, 4, cWaveformExpression(9.0)));
  EXPECT_EQ(five.getExpressionAsString(), "[9,0,9,0,9]");
  cWaveformExpression back = realVector({0, 0, 0, 0, 0});
  // With a negative step the source is still read forwards: 7 goes to index 4, 8 to 2 and 9 to 0.
  EXPECT_TRUE(back.assignVectorValues(4, -2, 0, realVector({7, 8, 9})));
  EXPECT_EQ(back.getExpressionAsString(), "[9,0,8,0,7]");
  cWaveformExpression four = realVector({0, 0, 0, 0});
  // Unlike a scalar, a one-element vector is not repeated; the targets it has no value for become
  // undefined.
  EXPECT_TRUE(four.assignVectorValues(0, 1, 3, realVector({7})));
  EXPECT_EQ(four.getExpressionAsString(), "[7,undef,undef,undef]");
  // A vector value into a list keeps its numbers.
  cWaveformExpression list = l;
  EXPECT_TRUE(list.assignVectorValues(0, 1, 1, realVector({5, 6})));
  EXPECT_EQ(list.getExpressionAsString(), "[5,6]");
}

// Every family of node kinds prints in the form the parser reads back.
TEST(cWaveformExpressionTest, PrintsEveryFamilyOfKinds) {
  const std::vector<std::pair<const char*, const char*>> parsed = {
      {"{a, b}", "{a,b}"},    {"!a", "!a"},           {"a->b", "a->b"},      {"a ? b", "a?b"},
      {"a[1]", "a[1]"},       {"1:2:3", "(1:2):3"},     {"a || b && c", "a||(b&&c)"},
      {"2^3", "2^3"},         {"a >= b", "a>=b"},     {"a <= b", "a<=b"},    {"a | b", "a|b"},
      {"a & b", "a&b"},       {"a !~ b", "a!~b"},     {"a.b", "a.b"},        {"...", "..."},
      {"\"q\"", "\"q\""},     {"a -= 1", "a-=1"},     {"a += 1", "a+=1"},    {"abs(-2)", "abs(-2)"},
      {"interpolate_linear(1, a)", "interpolate_linear(1,a)"},
  };
  for (const auto& [text, printed] : parsed) EXPECT_EQ(parse(text).getExpressionAsString(), printed) << text;
  // Kinds the parser does not make: a name node given another kind.
  const std::vector<std::pair<baseExpression::op_type, const char*>> built = {
      {baseExpression::op_single_quoted, "'1,2'"}, {baseExpression::op_back_quoted, "`1,2`"},
      {baseExpression::op_double_quoted, "\"1,2\""}, {baseExpression::op_angle_brackets, "<1,2>"},
      {baseExpression::op_function_square, "f[1,2]"}, {baseExpression::op_function_braces, "f{1,2}"},
      {baseExpression::op_angle_index, "1<2>"},
  };
  for (const auto& [kind, printed] : built) {
    // The node keeps its text f when its kind changes. Only the kinds that print a name show it;
    // the quoted and angle forms print just the operands.
    cWaveformExpression node(std::string("f"));
    node.setOperator(kind);
    node.pushOperand(cWaveformExpression(1.0));
    node.pushOperand(cWaveformExpression(2.0));
    EXPECT_EQ(node.getExpressionAsString(), printed) << kind;
  }
  cWaveformExpression elaboratedPoly(baseExpression::op_elab_poly, cWaveformExpression(std::string("x")));
  elaboratedPoly.doubleValues() = {1, 2};
  EXPECT_EQ(elaboratedPoly.getExpressionAsString(), "poly(x,[1,2])");
  // The same two numbers that were two real coefficients above are read here as one pair, 1+2*j.
  cWaveformExpression complexPoly(baseExpression::op_elab_complex_poly, cWaveformExpression(std::string("x")));
  complexPoly.doubleValues() = {1, 2};
  EXPECT_EQ(complexPoly.getExpressionAsString(), "poly(x,[1+2*j])");
  cWaveformExpression realRange;
  realRange.setOperator(baseExpression::op_real_range);
  realRange.doubleValues() = {1, 2, 3};
  EXPECT_EQ(realRange.getExpressionAsString(), "1:2:3");
  cWaveformExpression complexRange;
  complexRange.setOperator(baseExpression::op_complex_range);
  // Four numbers form two complex values, (1, 2) and (3, -4), whereas the real range prints each
  // number separately.
  complexRange.doubleValues() = {1, 2, 3, -4};
  EXPECT_EQ(complexRange.getExpressionAsString(), "1+2*j:3-4*j");
}

}  // namespace
}  // namespace ox3
