/*
 * Starts the styling range through the stored accessor, then places both iterators on its ends, so
 * that parsing and colouring count in the same document positions.
 */
#include "editor/lexers/cLexerCommon.h"

#include <cassert>
#include <string>

#include <LexAccessor.h>

namespace ox3 {

void cLexerCommon::setBuffer(const char* buffer, Sci_Position start, Sci_Position length) {
  startRange(start, start + length);
  const auto line = static_cast<uint64_t>(accessor->GetLine(start));
  cursor = cParserBaseStringIterator(line, static_cast<uint64_t>(start), buffer + start);
  endCursor = cParserBaseStringIterator(0, static_cast<uint64_t>(start + length), nullptr);
}

}  // namespace ox3
