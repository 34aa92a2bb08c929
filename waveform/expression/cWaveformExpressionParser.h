#ifndef OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSIONPARSER_H
#define OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSIONPARSER_H

#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "waveform/expression/cWaveformExpression.h"

namespace ox3 {

// Recursive-descent parser of one line of calculator text. The right-hand
// side of a binary operator is parsed whole first and the left operand is
// pushed down into it by precedence, so every operator associates to the
// left. Nesting is limited to maxParseDepth levels (brackets, prefix
// operators, right-hand sides and index suffixes each count one): text that
// nests deeper does not parse at all, with the ordinary parse messages,
// instead of exhausting the stack. Each parse remembers the positions where
// an expression or an index failed to parse and never tries them again, so
// its work grows about linearly with the text. Holds no state between calls
// apart from its logger.
class cWaveformExpressionParser : public cOxLogger {
 public:
  static constexpr unsigned maxParseDepth = 1000;

  cWaveformExpressionParser() = default;
  // Messages go to the same call-back as the given logger's.
  explicit cWaveformExpressionParser(cOxLoggerCallBack* callBack) { setLoggerCallBack(callBack); }

  // Clears node and parses the whole text into it. False, with
  // "Failed to parse expression." or "Failed to entirely parse expression."
  // and the two halves of the text, when the text is not one expression.
  bool parseString(const std::string& text, cWaveformExpression& node);
  // Parses one expression from [cur, end); cur is left after it. False,
  // with cur and node unchanged, when none parses there or when the text
  // nests past maxParseDepth.
  bool parseExpression(const char*& cur, const char* end, cWaveformExpression& node);

  // The skip type that skips blanks and tabs between tokens; any other
  // value skips nothing.
  static constexpr unsigned skipBlanks = 1;

  unsigned getSkipType() const { return m_skipType; }
  void setSkipType(unsigned skipType) { m_skipType = skipType; }

 private:
  struct cState {
    const char* begin;
    const char* end;
    unsigned depth = 0;
    // Set once nesting passes maxParseDepth; the whole parse then fails.
    bool tooDeep = false;
    // By offset from begin: an expression, or an index suffix, that failed
    // there fails again, whatever came before it.
    std::vector<bool> expressionFailed;
    std::vector<bool> indexFailed;
  };
  bool parseExpressionRecursion(const char*& cur, cState& state, cWaveformExpression& node);
  bool parseOperand(const char*& cur, cState& state, cWaveformExpression& node);
  bool parseArithmeticExpression(const char*& cur, cState& state, cWaveformExpression& node);
  bool parseArithmeticExpressionLhs(const char*& cur, cState& state, int op, cWaveformExpression& node);
  bool parseIndex(const char*& cur, cState& state, cWaveformExpression& node);
  bool parseBracketsExpression(const char*& cur, cState& state, cWaveformExpression& node);
  bool parseFunctionExpression(const char*& cur, cState& state, cWaveformExpression& node);
  static bool parseDoubleExpression(const char*& cur, const char* end, cWaveformExpression& node);
  // The operator at cur, which it passes; op_empty, with cur unchanged, for none.
  static int checkIsArithmeticOperator(const char*& cur, const char* end);
  static void parseFunctionName(const char*& cur, const char* end, std::string& name);
  static void expressionSkip(const char*& cur, const char* end);
  // Pushes e down the left edge of n by precedence.
  static void insertFront(cWaveformExpression& n, cWaveformExpression&& e);
  // (op, operand), taking the operand over without a copy.
  static cWaveformExpression wrap(int op, cWaveformExpression&& operand);

  unsigned m_skipType = skipBlanks;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSIONPARSER_H
