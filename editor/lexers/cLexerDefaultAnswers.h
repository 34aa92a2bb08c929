#ifndef OX_EDITOR_LEXERS_CLEXERDEFAULTANSWERS_H
#define OX_EDITOR_LEXERS_CLEXERDEFAULTANSWERS_H

#include <ILexer.h>

namespace ox3 {

// The answers every lexer of the system gives alike (Version lvRelease5):
// no property or keyword-list descriptions, no private calls, no
// sub-styles, no named styles, default line ends. The lexers answer the
// property and keyword-list setters, Lex, Fold, Release and their names.
class cLexerDefaultAnswers : public Scintilla::ILexer5 {
 public:
  int SCI_METHOD Version() const override { return Scintilla::lvRelease5; }
  const char* SCI_METHOD PropertyNames() override { return ""; }
  int SCI_METHOD PropertyType(const char*) override { return 0; }
  const char* SCI_METHOD DescribeProperty(const char*) override { return ""; }
  const char* SCI_METHOD DescribeWordListSets() override { return ""; }
  void* SCI_METHOD PrivateCall(int, void*) override { return nullptr; }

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

 protected:
  // Not deleted through this base: Scintilla ends a lexer with Release.
  ~cLexerDefaultAnswers() = default;
};

}  // namespace ox3

#endif  // OX_EDITOR_LEXERS_CLEXERDEFAULTANSWERS_H
