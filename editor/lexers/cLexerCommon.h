#ifndef OX_EDITOR_LEXERS_CLEXERCOMMON_H
#define OX_EDITOR_LEXERS_CLEXERCOMMON_H

#include <ILexer.h>

#include "base/parsers/cParserBaseStringIteratorHandler.h"
#include "editor/lexers/cLexerStyleRuns.h"

namespace ox3 {

// Base of the system's own Scintilla lexers: the answers of a lexer without
// properties, keyword lists or sub-styles (Version lvRelease5), the styling
// runs of one pass, and two string iterators over the document text so that
// a lexer can walk it with the framework's parser toolkit.
//
// Scintilla calls a lexer on the GUI thread, never re-entrantly; a lexer
// belongs to one document. Derived lexers end themselves in Release.
class cLexerCommon : public Scintilla::ILexer5, public cLexerStyleRuns {
 public:
  cLexerCommon() = default;
  cLexerCommon(const cLexerCommon&) = delete;
  cLexerCommon& operator=(const cLexerCommon&) = delete;

  // ---- lexer interface: no properties, no keyword lists ----
  int SCI_METHOD Version() const override { return Scintilla::lvRelease5; }
  const char* SCI_METHOD PropertyNames() override { return ""; }
  int SCI_METHOD PropertyType(const char*) override { return 0; }
  const char* SCI_METHOD DescribeProperty(const char*) override { return ""; }
  // -1: nothing to restyle.
  Sci_Position SCI_METHOD PropertySet(const char*, const char*) override { return -1; }
  const char* SCI_METHOD DescribeWordListSets() override { return ""; }
  Sci_Position SCI_METHOD WordListSet(int, const char*) override { return -1; }
  void* SCI_METHOD PrivateCall(int, void*) override { return nullptr; }
  const char* SCI_METHOD PropertyGet(const char*) override { return ""; }

  // ---- no sub-styles, no named styles, default line ends ----
  int SCI_METHOD LineEndTypesSupported() override { return 0; }
  int SCI_METHOD AllocateSubStyles(int, int) override { return -1; }
  int SCI_METHOD SubStylesStart(int) override { return -1; }
  int SCI_METHOD SubStylesLength(int) override { return 0; }
  int SCI_METHOD StyleFromSubStyle(int subStyle) override { return subStyle; }
  int SCI_METHOD PrimaryStyleFromStyle(int style) override { return style; }
  void SCI_METHOD FreeSubStyles() override {}
  void SCI_METHOD SetIdentifiers(int, const char*) override {}
  int SCI_METHOD DistanceToSecondaryStyles() override { return 0; }
  const char* SCI_METHOD GetSubStyleBases() override { return ""; }
  int SCI_METHOD NamedStyles() override { return 0; }
  const char* SCI_METHOD NameOfStyle(int) override { return ""; }
  const char* SCI_METHOD TagsOfStyle(int) override { return ""; }
  const char* SCI_METHOD DescriptionOfStyle(int) override { return ""; }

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
