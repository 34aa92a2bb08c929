#ifndef OX_EDITOR_LEXERS_CLEXERCOMMON_H
#define OX_EDITOR_LEXERS_CLEXERCOMMON_H

#include <ILexer.h>

#include "base/parsers/cParserBaseStringIteratorHandler.h"
#include "editor/lexers/cLexerDefaultAnswers.h"
#include "editor/lexers/cLexerStyleRuns.h"

namespace ox3 {

// Base of the system's own Scintilla lexers: the answers of a lexer without
// properties, keyword lists or sub-styles (Version lvRelease5), the styling
// runs of one pass, and two string iterators over the document text so that
// a lexer can walk it with the framework's parser toolkit.
//
// Scintilla calls a lexer on the GUI thread, never re-entrantly; a lexer
// belongs to one document. Derived lexers end themselves in Release.
class cLexerCommon : public cLexerDefaultAnswers, public cLexerStyleRuns {
 public:
  cLexerCommon() = default;
  cLexerCommon(const cLexerCommon&) = delete;
  cLexerCommon& operator=(const cLexerCommon&) = delete;

  // ---- lexer interface: no properties, no keyword lists ----
  // -1: nothing to restyle.
  Sci_Position SCI_METHOD PropertySet(const char*, const char*) override { return -1; }
  Sci_Position SCI_METHOD WordListSet(int, const char*) override { return -1; }
  const char* SCI_METHOD PropertyGet(const char*) override { return ""; }

  // Prepares a pass over [start, start + length) of `buffer`, the
  // document's whole text (IDocument::BufferPointer, which ends in a NUL):
  // the accessor styles from start, the cursor stands on start with its
  // document line, the end cursor marks the range end. The accessor must
  // already be stored.
  void setBuffer(const char* buffer, Sci_Position start, Sci_Position length);

 protected:
  // Not deleted through this base: derived lexers end themselves.
  ~cLexerCommon() = default;

  cParserBaseStringIterator cursor;
  // Only its position is meaningful.
  cParserBaseStringIterator endCursor;
};

}  // namespace ox3

#endif  // OX_EDITOR_LEXERS_CLEXERCOMMON_H
