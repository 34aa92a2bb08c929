#ifndef OX_BASE_PARSERS_CSTRINGPARSERBASE_H
#define OX_BASE_PARSERS_CSTRINGPARSERBASE_H

#include <string>

#include "base/parsers/cParserBase.h"

namespace ox3 {

// Reads a short text token by token with iterators of its own. It borrows
// the string, whose terminating NUL serves as the guard behind the end: the
// string must outlive the parser unchanged. Whether the whole text was read
// is seen by comparing the two iterators' positions.
class cStringParserBase : public cParserBase<cParserBaseStringIterator> {
 public:
  explicit cStringParserBase(const std::string& text);

  void skipWhiteSpace();
  // A double-quoted string or a word.
  bool parseString(std::string& text);
  bool parseStringLowerCase(std::string& text);
  bool parseStringInSingleQuotes(std::string& text);
  // A real with an optional scale suffix.
  bool parseDoubleWithUnits(double& value, bool blanksAfterSign);
  bool parseDoubleNoUnits(double& value, bool blanksAfterSign);

  cParserBaseStringIterator current;
  cParserBaseStringIterator end;
};

}  // namespace ox3

#endif  // OX_BASE_PARSERS_CSTRINGPARSERBASE_H
