#include "base/parsers/cStringParserBase.h"

#include "base/text/cOxString.h"

namespace ox3 {

using Base = cParserBase<cParserBaseStringIterator>;

cStringParserBase::cStringParserBase(const std::string& text)
    : current(0, 0, text.c_str()), end(0, text.size(), nullptr) {}

void cStringParserBase::skipWhiteSpace() { Base::skipWhiteSpace(current, end); }

bool cStringParserBase::parseString(std::string& text) {
  return Base::parseString(current, end, text);
}

bool cStringParserBase::parseStringLowerCase(std::string& text) {
  if (!Base::parseString(current, end, text)) return false;
  oxString::to_lower(text);
  return true;
}

bool cStringParserBase::parseStringInSingleQuotes(std::string& text) {
  return Base::parseStringInSingleQuotes(current, end, text);
}

bool cStringParserBase::parseDoubleWithUnits(double& value, bool blanksAfterSign) {
  return Base::parseDoubleWithUnits(current, end, value, blanksAfterSign);
}

bool cStringParserBase::parseDoubleNoUnits(double& value, bool blanksAfterSign) {
  return Base::parseDoubleNoUnits(current, end, value, blanksAfterSign);
}

}  // namespace ox3
