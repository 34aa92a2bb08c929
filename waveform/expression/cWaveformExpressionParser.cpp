/*
 * Turns expression text into a cWaveformExpression tree by recursive descent with backtracking. An
 * operand is read first; everything to the right of a following operator is then parsed as one
 * tree, and insertFront hangs the left operand into that tree's left edge according to precedence.
 * A failed attempt puts cur back so that the next alternative can start from the same place. One
 * cState per parseExpression call carries the nesting depth, the tooDeep flag and the positions
 * already known to fail. parseExpression accepts a valid beginning of the text, while parseString
 * insists on all of it.
 */
#include "waveform/expression/cWaveformExpressionParser.h"

#include <cstring>

#include "base/text/cFormNumberText.h"

namespace ox3 {

using namespace baseExpression;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The test for '\0' is needed because strchr also finds the terminator of its own list. The dot is
// not in the list, so "a.b" is read as one name, and the colon is left to parseFunctionName.
bool isNameTerminator(char c) {
  return std::strchr(" \t\n\r\"'`&()*+,-/<=>?[]^{|}~", c) != nullptr && c != '\0';
}

// The size test tells "5%b", with two operands, from the postfix percent, which has one. Bracket
// lists and function calls are not listed, so a minus in front of "(a+b)" negates the whole
// bracket.
bool isBinaryOperatorNode(const cWaveformExpression& node) {
  switch (node.getOperator()) {
    case op_dot:
    case op_colon:
    case op_question:
    case op_percent:
    case op_arrow:
    case op_mul:
    case op_add:
    case op_sub:
    case op_div:
    case op_mul_assign:
    case op_add_assign:
    case op_sub_assign:
    case op_div_assign:
    case op_index:
    case op_ne:
    case op_and:
    case op_lt:
    case op_le:
    case op_assign:
    case op_eq:
    case op_gt:
    case op_ge:
    case op_power:
    case op_or:
    case op_match:
    case op_mismatch:
    case op_bit_or:
    case op_bit_and: return node.size() == 2;
    default:
      return false;
  }
}

}  // namespace

void cWaveformExpressionParser::expressionSkip(const char*& cur, const char* end) {
  while (cur < end && (*cur == ' ' || *cur == '\t')) ++cur;
}

// The text has to start with the expression itself, as leading blanks are not skipped here;
// trailing ones are consumed when m_skipType is skipBlanks. Empty text fails.
bool cWaveformExpressionParser::parseString(const std::string& text, cWaveformExpression& node) {
  node.clear();
  const char* begin = text.data();
  const char* cur = begin;
  const char* end = begin + text.size();
  if (!parseExpression(cur, end, node)) {
    errorMsg("Failed to parse expression.");
    return false;
  }
  if (cur != end) {
    errorMsg("Failed to entirely parse expression.");
    infoMsg(std::string(begin, cur));
    errorMsg(" ... " + std::string(cur, end));
    // A line that fails defines and changes nothing: what was read before the
    // stop ("b25 = 2" of "b25 = 2,5*...") must not reach an evaluator.
    node.clear();
    return false;
  }
  return true;
}

bool cWaveformExpressionParser::parseExpression(const char*& cur, const char* end, cWaveformExpression& node) {
  if (cur > end) return false;
  cState state;
  state.begin = cur;
  state.end = end;
  // One more than the number of characters, because an expression may be tried at the very end of
  // the text, as after the blank in "(a, ".
  const size_t positions = size_t(end - cur) + 1;
  state.expressionFailed.assign(positions, false);
  state.indexFailed.assign(positions, false);
  const char* saved = cur;
  cWaveformExpression parsed;
  // Success alone is not enough: when a right-hand side or an index goes too deep, the levels
  // above drop it and may still return true with a shorter expression. Testing tooDeep keeps such
  // a cut-off tree from being accepted. Parsing into a local leaves node unchanged on failure.
  if (!parseExpressionRecursion(cur, state, parsed) || state.tooDeep) {
    cur = saved;
    return false;
  }
  node = std::move(parsed);
  return true;
}

cWaveformExpression cWaveformExpressionParser::wrap(int op, cWaveformExpression&& operand) {
  cWaveformExpression e;
  e.setOperator(op);
  e.operands().push_back(std::move(operand));
  return e;
}

// Accepts "1.", ".5" and a leading sign, but needs at least one digit before or after the point.
// cur moves only on success.
bool cWaveformExpressionParser::parseDoubleExpression(const char*& cur, const char* end, cWaveformExpression& node) {
  const char* p = cur;
  if (p < end && (*p == '-' || *p == '+')) ++p;
  const char* digitsStart = p;
  size_t digits = 0;
  while (p < end && isDigit(*p)) ++p, ++digits;
  if (p < end && *p == '.') {
    ++p;
    while (p < end && isDigit(*p)) ++p, ++digits;
  }
  if (digits == 0) return false;
  // The exponent is looked at through q, and p follows only if a digit is found. "1.5e2" gives
  // 150, whereas in "2e" the number ends after the 2 and the letter stays unread.
  if (p < end && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < end && (*q == '-' || *q == '+')) ++q;
    if (q < end && isDigit(*q)) {
      while (q < end && isDigit(*q)) ++q;
      p = q;
    }
  }
  (void)digitsStart;
  // The copy ends exactly at p, so the conversion sees only the characters accepted above.
  std::string text(cur, p);
  node = cWaveformExpression(cFormStrtod(text.c_str(), nullptr));
  cur = p;
  return true;
}

// Reads an operand and then as many operators and indices as follow. A failure is remembered by
// position, so nested levels that back up to the same place don't parse it again and multiply the
// work.
bool cWaveformExpressionParser::parseExpressionRecursion(const char*& cur, cState& state,
                                                         cWaveformExpression& node) {
  if (state.tooDeep) return false;
  if (state.depth >= maxParseDepth) {
    state.tooDeep = true;
    return false;
  }
  const size_t at = size_t(cur - state.begin);
  if (state.expressionFailed[at]) return false;
  ++state.depth;
  const char* saved = cur;
  const unsigned entryDepth = state.depth;
  bool ok = parseOperand(cur, state, node);
  if (ok) {
    for (;;) {
      if (m_skipType == skipBlanks) expressionSkip(cur, state.end);
      const char* beforeOperator = cur;
      if (!parseArithmeticExpression(cur, state, node)) cur = beforeOperator;
      bool indexed = false;
      // Each index suffix nests the tree one level deeper, so it counts
      // against the same limit as brackets.
      while (parseIndex(cur, state, node)) {
        indexed = true;
        ++state.depth;
        if (m_skipType == skipBlanks) expressionSkip(cur, state.end);
      }
      // Another round is needed only after an index, as in "a[0]+b", where the operator becomes
      // visible once the index is read. After an operator alone, the recursive right-hand side has
      // already taken all it could.
      if (!indexed) break;
    }
  } else {
    cur = saved;
    // A failure caused by the depth limit says nothing about the text at this position, so it is
    // not recorded.
    if (!state.tooDeep) state.expressionFailed[at] = true;
  }
  // Takes back this level's own increment together with those added for index suffixes.
  state.depth = entryDepth - 1;
  return ok;
}

bool cWaveformExpressionParser::parseOperand(const char*& cur, cState& state, cWaveformExpression& node) {
  const char* end = state.end;
  if (cur >= end) return false;
  // Tried before the unary signs, so "-5" becomes a number and not a negated 5.
  if (parseDoubleExpression(cur, end, node)) return true;
  const char* saved = cur;
  char c = *cur;
  if (c == '!' || c == '~' || c == '+' || c == '-') {
    ++cur;
    if (cur >= end) {
      cur = saved;
      return false;
    }
    if (m_skipType == skipBlanks) expressionSkip(cur, end);
    cWaveformExpression operand;
    // The operand is everything that parses to the right, not just the next item: "!a&&b" puts
    // op_not over the whole of a&&b. Only the minus is moved inwards afterwards.
    if (!parseExpressionRecursion(cur, state, operand)) {
      cur = saved;
      return false;
    }
    if (c == '!') {
      node = wrap(op_not, std::move(operand));
    } else if (c == '~') {
      node = wrap(op_bit_not, std::move(operand));
    } else if (c == '+') {
      node = std::move(operand);
    } else if (isBinaryOperatorNode(operand)) {
      // The minus binds to the leftmost operand only: -a+b is (-a)+b.
      cWaveformExpression& first = operand.operands()[0];
      // Goes down one level only: "-a*b+c" arrives as (a*b)+c and becomes (-(a*b))+c.
      first = wrap(op_negate, std::move(first));
      node = std::move(operand);
    } else {
      node = wrap(op_negate, std::move(operand));
    }
    return true;
  }
  if (c == '(' || c == '[' || c == '{') return parseBracketsExpression(cur, state, node);
  return parseFunctionExpression(cur, state, node);
}

// Two-character operators are tested before their one-character beginnings; otherwise "<=" would
// be read as "<" with a stray "=". Some spellings share a number: "=" and ":=", "^" and "**", "!="
// and "~=". cur moves past the operator only when one is found, and the caller puts it back if the
// operator turns out unusable.
int cWaveformExpressionParser::checkIsArithmeticOperator(const char*& cur, const char* end) {
  if (cur >= end) return op_empty;
  char c = *cur;
  char n = cur + 1 < end ? cur[1] : '\0';
  auto take = [&](int length, int op) {
    cur += length;
    return op;
  };
  switch (c) {
    case '!':
      if (n == '=') return take(2, op_ne);
      if (n == '~') return take(2, op_mismatch);
      return op_empty;
    case '%': return take(1, op_percent);
    case '&': return n == '&' ? take(2, op_and) : take(1, op_bit_and);
    case '*':
      if (n == '*') return take(2, op_power);
      if (n == '=') return take(2, op_mul_assign);
      return take(1, op_mul);
    case '+': return n == '=' ? take(2, op_add_assign) : take(1, op_add);
    case '-':
      if (n == '=') return take(2, op_sub_assign);
      if (n == '>') return take(2, op_arrow);
      return take(1, op_sub);
    case '.': return take(1, op_dot);
    case '/': return n == '=' ? take(2, op_div_assign) : take(1, op_div);
    case ':': return n == '=' ? take(2, op_assign) : take(1, op_colon);
    case '<': return n == '=' ? take(2, op_le) : take(1, op_lt);
    case '=':
      if (n == '=') return take(2, op_eq);
      if (n == '~') return take(2, op_match);
      return take(1, op_assign);
    case '>': return n == '=' ? take(2, op_ge) : take(1, op_gt);
    case '?': return take(1, op_question);
    case '^': return take(1, op_power);
    case '~': return n == '=' ? take(2, op_ne) : int(op_empty);
    case '|': return n == '|' ? take(2, op_or) : take(1, op_bit_or);
    default: return op_empty;
  }
}

bool cWaveformExpressionParser::parseArithmeticExpression(const char*& cur, cState& state,
                                                          cWaveformExpression& node) {
  const char* saved = cur;
  int op = checkIsArithmeticOperator(cur, state.end);
  // An operator that ends the text is no operator.
  if (op == op_empty || cur >= state.end) {
    cur = saved;
    return false;
  }
  if (!parseArithmeticExpressionLhs(cur, state, op, node)) {
    cur = saved;
    return false;
  }
  return true;
}

bool cWaveformExpressionParser::parseArithmeticExpressionLhs(const char*& cur, cState& state, int op,
                                                             cWaveformExpression& node) {
  if (m_skipType == skipBlanks) expressionSkip(cur, state.end);
  cWaveformExpression rhs;
  const char* saved = cur;
  // node is moved from only after the right-hand side has parsed, so on failure the caller still
  // holds its left operand intact.
  if (parseExpressionRecursion(cur, state, rhs)) {
    cWaveformExpression e;
    e.setOperator(op);
    // The new node gets only its left operand here; insertFront adds the second one.
    e.operands().push_back(std::move(node));
    insertFront(rhs, std::move(e));
    node = std::move(rhs);
    return true;
  }
  cur = saved;
  // With no operand after it, the percent sign is taken as postfix: in "(5%)" the closing bracket
  // can't start an expression, so the result is op_percent over 5 alone.
  if (op == op_percent) {
    node = wrap(op_percent, std::move(node));
    return true;
  }
  return false;
}

// Walks down the left edge of n past operators that bind no tighter than e, then puts e there. For
// "a*b+c", n is b+c and e holds a: the walk passes the plus and stops at b, giving (a*b)+c. Equal
// precedence is passed too, so "a-b-c" becomes (a-b)-c. A node without operands ends the walk.
void cWaveformExpressionParser::insertFront(cWaveformExpression& n, cWaveformExpression&& e) {
  cWaveformExpression* target = &n;
  while (target->size() > 0 && e.getOperator() != op_index &&
         precedenceIsLeq(target->getOperator(), e.getOperator())) {
    target = &target->operands()[0];
  }
  // The subtree found becomes e's second operand before e takes its place; e must therefore arrive
  // with exactly its left operand.
  e.operands().push_back(std::move(*target));
  *target = std::move(e);
}

// Takes one expression between the brackets, so a comma inside makes it fail. Repeated calls nest:
// "a[1][2]" becomes an index 2 of the node a[1]. node is replaced only once the closing bracket
// has been seen.
bool cWaveformExpressionParser::parseIndex(const char*& cur, cState& state, cWaveformExpression& node) {
  const char* end = state.end;
  if (cur >= end || *cur != '[' || cur + 1 >= end || state.tooDeep) return false;
  if (state.depth >= maxParseDepth) {
    state.tooDeep = true;
    return false;
  }
  // Whether an index parses here does not depend on what it indexes.
  const size_t at = size_t(cur - state.begin);
  if (state.indexFailed[at]) return false;
  const char* saved = cur;
  ++cur;
  if (m_skipType == skipBlanks) expressionSkip(cur, end);
  cWaveformExpression index;
  if (parseExpressionRecursion(cur, state, index)) {
    if (m_skipType == skipBlanks) expressionSkip(cur, end);
    if (cur < end && *cur == ']') {
      ++cur;
      cWaveformExpression indexed = wrap(op_index, std::move(node));
      indexed.operands().push_back(std::move(index));
      node = std::move(indexed);
      return true;
    }
  }
  cur = saved;
  if (!state.tooDeep) state.indexFailed[at] = true;
  return false;
}

// Yields a list node even for a single element, which keeps "(a+b)" closed as one unit. The list
// may be empty, as in "f()", but "(a,)" and "(,a)" fail.
bool cWaveformExpressionParser::parseBracketsExpression(const char*& cur, cState& state,
                                                        cWaveformExpression& node) {
  const char* end = state.end;
  const char* saved = cur;
  char open = *cur;
  char close = open == '(' ? ')' : open == '[' ? ']' : '}';
  int kind = open == '(' ? op_parentheses : open == '[' ? op_square_brackets : op_braces;
  // The elements need one level more than the bracket itself, so the limit is tested before any of
  // them is read.
  if (state.depth >= maxParseDepth) {
    state.tooDeep = true;
    return false;
  }
  ++cur;
  if (cur >= end) {
    cur = saved;
    return false;
  }
  if (m_skipType == skipBlanks) expressionSkip(cur, end);
  cWaveformExpression list;
  list.setOperator(kind);
  auto fail = [&]() {
    cur = saved;
    return false;
  };
  cWaveformExpression element;
  if (parseExpressionRecursion(cur, state, element)) {
    list.operands().push_back(std::move(element));
    for (;;) {
      if (m_skipType == skipBlanks) expressionSkip(cur, end);
      if (cur >= end || *cur != ',') break;
      ++cur;
      if (cur >= end) return fail();
      if (m_skipType == skipBlanks) expressionSkip(cur, end);
      cWaveformExpression next;
      if (!parseExpressionRecursion(cur, state, next)) return fail();
      list.operands().push_back(std::move(next));
    }
  }
  // Also reached when no first element parsed: "()" passes here, while anything other than the
  // matching bracket fails.
  if (cur >= end || *cur != close) return fail();
  ++cur;
  node = std::move(list);
  return true;
}

void cWaveformExpressionParser::parseFunctionName(const char*& cur, const char* end, std::string& name) {
  const char* start = cur;
  while (cur < end) {
    char c = *cur;
    if (c == ':') {
      // A double colon belongs to the name, a single one ends it: "a::b:=1" gives the name "a::b"
      // and leaves ":=" to be read as an operator.
      if (cur + 1 < end && cur[1] == ':') {
        cur += 2;
        continue;
      }
      break;
    }
    if (isNameTerminator(c)) break;
    ++cur;
  }
  name.assign(start, cur);
}

bool cWaveformExpressionParser::parseFunctionExpression(const char*& cur, cState& state,
                                                        cWaveformExpression& node) {
  const char* end = state.end;
  std::string name;
  parseFunctionName(cur, end, name);
  if (!name.empty()) {
    if (m_skipType == skipBlanks) expressionSkip(cur, end);
    if (cur < end && *cur == '(') {
      cWaveformExpression call;
      const char* saved = cur;
      if (parseBracketsExpression(cur, state, call)) {
        int function = stringToOpFunctionType(name);
        // The bracket list itself becomes the call: its operands stay as arguments and only its
        // operator changes. A name without a function number becomes op_function and carries its
        // text, which is then the only thing telling which function is meant.
        call.setOperator(function != 0 ? function : op_function);
        if (function == 0) call.setStringValue(name);
        node = std::move(call);
        return true;
      }
      // If the brackets don't parse, the name stands alone and the "(" stays unread, which
      // parseString then reports as text left over.
      cur = saved;
    }
    node = cWaveformExpression(name);
    return true;
  }
  if (cur < end && *cur == '"') {
    // There are no escape sequences: the next quote ends the string, and a line break before it
    // makes the parse fail.
    const char* p = cur + 1;
    while (p < end && *p != '"' && *p != '\n' && *p != '\r') ++p;
    if (p >= end || *p != '"') return false;
    node = cWaveformExpression(std::string(cur + 1, p));
    // The same constructor builds plain names above, so the operator has to be set afterwards to
    // mark this as quoted text.
    node.setOperator(op_quoted_string);
    cur = p + 1;
    return true;
  }
  return false;
}

}  // namespace ox3
