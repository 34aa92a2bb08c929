#include "waveform/expression/cWaveformExpressionParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ox3 {
namespace {

class cLevelTaggedSink : public cOxLoggerCallBack {
 public:
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    messages.push_back(std::to_string(level) + ":" + text);
  }
  std::vector<std::string> messages;
};

// (k a b) form of a tree, written from the node's fields only.
std::string shape(const cWaveformExpression& node) {
  int kind = node.getOperator();
  if (kind == 19 && node.doubleSize() == 1) {
    std::ostringstream text;
    text << node.doubleValues()[0];
    return text.str();
  }
  if (kind == 25 && node.size() == 0) return node.stringValues().at(0);
  if (kind == 26) return "\"" + node.stringValues().at(0) + "\"";
  std::string text = "(" + std::to_string(kind);
  if (kind == 40) text += " " + node.stringValues().at(0);
  for (const cWaveformExpression& operand : node.operands()) text += " " + shape(operand);
  return text + ")";
}

struct cParseCase {
  const char* text;
  const char* tree;  // nullptr: the text does not parse completely
};

TEST(cWaveformExpressionParserTest, TreesFollowPrecedenceAndLeftAssociation) {
  const std::vector<cParseCase> cases = {
      {"1+2*3", "(59 1 (58 2 3))"},
      {"1*2+3", "(59 (58 1 2) 3)"},
      {"2^3^2", "(78 (78 2 3) 2)"},
      {"a-b-c", "(60 (60 a b) c)"},
      {"-2^2", "(78 -2 2)"},
      {"-x^2", "(78 (69 x) 2)"},
      {"a^-b", "(69 (78 a b))"},
      {"a*-b", "(58 a (69 b))"},
      {"- 2", "(69 2)"},
      {"-max(1,2)", "(69 (154 1 2))"},
      {"-(a+b)", "(69 (36 (59 a b)))"},
      {"!a && b", "(66 (71 a b))"},
      {"y = a + b", "(74 y (59 a b))"},
      {"f(x) = x^2", "(74 (40 f x) (78 x 2))"},
      {"c ? a : b", "(54 c (53 a b))"},
      {"50% ", "(55 50)"},
      {"(50% )", "(36 (55 50))"},
      {"50% + 1", "(55 50 1)"},
      {"50%", nullptr},
      {" 1", nullptr},
      {"1 ", "1"},
      {"1k", nullptr},
      {"2 pi", nullptr},
      {"a.b", "a.b"},
      {"a .b", "(51 a b)"},
      {"a!=b", "(74 a! b)"},
      {"a != b", "(70 a b)"},
      {"sin (x)", "(114 x)"},
      {"sin", "sin"},
      {"Sin(x)", "(40 Sin x)"},
      {"foo(1,2)", "(40 foo 1 2)"},
      {"()", "(36)"},
      {"(1,)", nullptr},
      {"x[]", nullptr},
      {"x[1:3]", "(67 x (53 1 3))"},
      {"x[i+1]", "(67 x (59 i 1))"},
      {"x[1] = 5", "(74 (67 x 1) 5)"},
      {"x[1,2]", nullptr},
      {"a:b[1]", "(67 (53 a b) 1)"},
      {"\"a b\"", "\"a b\""},
      {"\"a\nb\"", nullptr},
      {"a::b", "a::b"},
      {"~a", "(80 a)"},
      {"a =~ \"v.*\"", "(81 a \"v.*\")"},
      {"1+", nullptr},
  };
  for (const cParseCase& c : cases) {
    cWaveformExpressionParser parser;
    cWaveformExpression tree;
    bool ok = parser.parseString(c.text, tree);
    if (c.tree == nullptr) {
      EXPECT_FALSE(ok) << c.text;
    } else {
      ASSERT_TRUE(ok) << c.text;
      EXPECT_EQ(shape(tree), c.tree) << c.text;
    }
  }
}

TEST(cWaveformExpressionParserTest, MessagesNameTheStopPosition) {
  cLevelTaggedSink sink;
  cWaveformExpressionParser parser(&sink);
  cWaveformExpression tree;
  EXPECT_FALSE(parser.parseString("1+)", tree));
  EXPECT_EQ(sink.messages, (std::vector<std::string>{"3:Failed to entirely parse expression.", "1:1", "3:... +)"}));  // the logger trims
  sink.messages.clear();
  EXPECT_FALSE(parser.parseString(" 1", tree));
  EXPECT_EQ(sink.messages, (std::vector<std::string>{"3:Failed to parse expression."}));
}

TEST(cWaveformExpressionParserTest, DeepAndLongInputFailsCleanly) {
  cLevelTaggedSink sink;
  cWaveformExpressionParser parser(&sink);
  cWaveformExpression tree;
  const size_t deep = 100000;
  EXPECT_FALSE(parser.parseString(std::string(deep, '(') + "1" + std::string(deep, ')'), tree));
  EXPECT_FALSE(parser.parseString(std::string(deep, '-') + "1", tree));
  std::string sum = "1";
  for (size_t i = 0; i < deep; ++i) sum += "+1";
  EXPECT_FALSE(parser.parseString(sum, tree));
  std::string indexes = "x";
  for (size_t i = 0; i < deep; ++i) indexes += "[1]";
  EXPECT_FALSE(parser.parseString(indexes, tree));
  EXPECT_FALSE(sink.messages.empty());
  // Just inside the limit still parses.
  EXPECT_TRUE(parser.parseString(std::string(900, '(') + "1" + std::string(900, ')'), tree));
  std::string shortSum = "1";
  for (size_t i = 0; i < 900; ++i) shortSum += "+1";
  ASSERT_TRUE(parser.parseString(shortSum, tree));
  EXPECT_EQ(tree.getTotalSize(), 901u);
}


std::string repeated(const std::string& unit, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += unit;
  return text;
}

// Texts that re-read their tail once per prefix sign or per failed
// right-hand side: each parse must end, with the result the grammar gives.
TEST(cWaveformExpressionParserTest, UnclosedIndexesAfterSignRunsFail) {
  cWaveformExpressionParser parser;
  cWaveformExpression tree;
  // Up to 70 repeats nest less deep than the limit: what stands before the
  // first unclosed bracket is one expression. 400 repeats nest past it.
  for (size_t count : {7, 12, 40, 70, 400}) {
    const std::string text = repeated("s[n-------------", count) + ",x";
    EXPECT_FALSE(parser.parseString(text, tree)) << count;
    const char* cur = text.data();
    const bool parsed = parser.parseExpression(cur, text.data() + text.size(), tree);
    ASSERT_EQ(parsed, count < 400) << count;
    if (!parsed) continue;
    EXPECT_EQ(cur - text.data(), 1);
    EXPECT_EQ(tree.getExpressionAsString(), "s");
  }
  for (size_t count : {9, 40, 70, 400}) {
    const std::string text = "P" + repeated("++++++++++++v=[", count);
    EXPECT_FALSE(parser.parseString(text, tree)) << count;
    const char* cur = text.data();
    const bool parsed = parser.parseExpression(cur, text.data() + text.size(), tree);
    ASSERT_EQ(parsed, count < 400) << count;
    if (!parsed) continue;
    EXPECT_EQ(cur - text.data(), 14);
    EXPECT_EQ(tree.getExpressionAsString(), "P+v");
  }
}

TEST(cWaveformExpressionParserTest, ClosedNestingsOfSignRunsParse) {
  cWaveformExpressionParser parser;
  cWaveformExpression tree;
  ASSERT_TRUE(parser.parseString(repeated("s[n-------------", 2) + "x]]", tree));
  // The inner minus signs bind to the indexed name, as in -a+b.
  EXPECT_EQ(shape(tree), "(67 s (60 n (67 (69 (69 (69 (69 (69 (69 (69 (69 (69 (69 (69 (69 s))))))))))))"
                         " (60 n (69 (69 (69 (69 (69 (69 (69 (69 (69 (69 (69 (69 x))))))))))))))))");
  // 60 such levels nest 840 deep and still parse; 90 nest past the limit.
  ASSERT_TRUE(parser.parseString(repeated("s[n-------------", 60) + "x" + std::string(60, ']'), tree));
  EXPECT_EQ(tree.getTotalSize(), 121u);
  EXPECT_FALSE(parser.parseString(repeated("s[n-------------", 90) + "x" + std::string(90, ']'), tree));
  ASSERT_TRUE(parser.parseString("P" + repeated("++++++++++++v=[P", 9) + std::string(9, ']'), tree));
  EXPECT_EQ(tree.getTotalSize(), 19u);
  EXPECT_EQ(tree.getExpressionAsString(), "P+v=[P+v=[P+v=[P+v=[P+v=[P+v=[P+v=[P+v=[P+v=[P]]]]]]]]]");
  EXPECT_FALSE(parser.parseString("P" + repeated("++++++++++++v=[P", 90) + std::string(90, ']'), tree));
}

// A text whose nesting passes the limit anywhere does not parse, even when
// a shallower reading of it exists.
TEST(cWaveformExpressionParserTest, NestingPastTheLimitFailsWhole) {
  cLevelTaggedSink sink;
  cWaveformExpressionParser parser(&sink);
  cWaveformExpression tree;
  std::string sum = "1";
  for (size_t i = 0; i < 1200; ++i) sum += "+1";
  EXPECT_FALSE(parser.parseString(sum, tree));
  EXPECT_EQ(sink.messages, (std::vector<std::string>{"3:Failed to parse expression."}));
  const char* cur = sum.data();
  EXPECT_FALSE(parser.parseExpression(cur, sum.data() + sum.size(), tree));
  EXPECT_EQ(cur, sum.data());
}

}  // namespace
}  // namespace ox3
