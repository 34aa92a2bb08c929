// A lexer library in the external-lexer protocol, as a replacement for the
// built-in set would be: "Spice" first, "Upf" second. Its lexers give every
// character one style (3 and 4), so a document shows which library styled
// it. Built with OX_TEST_LEXER_NO_FACTORY it lacks GetLexerFactory.
#include <cstring>

#include <ILexer.h>

namespace {

// Each instance lives on the heap and ends itself through Release, because the destructor is
// private and nothing outside the class can delete it. The members that describe properties, word
// lists or sub-styles are stubs: they return empty strings, 0 or -1, so a host finds nothing to
// configure.
class constantLexer final : public Scintilla::ILexer5 {
 public:
  constantLexer(const char* name, int identifier, char style) : name_(name), identifier_(identifier), style_(style) {}

  int SCI_METHOD Version() const override { return Scintilla::lvRelease5; }
  void SCI_METHOD Release() override { delete this; }
  const char* SCI_METHOD PropertyNames() override { return ""; }
  int SCI_METHOD PropertyType(const char*) override { return 0; }
  const char* SCI_METHOD DescribeProperty(const char*) override { return ""; }
  // By the lexer protocol the result is the position from which to style again; -1 says that no
  // setting changes the styling.
  Sci_Position SCI_METHOD PropertySet(const char*, const char*) override { return -1; }
  const char* SCI_METHOD DescribeWordListSets() override { return ""; }
  Sci_Position SCI_METHOD WordListSet(int, const char*) override { return -1; }
  // The incoming style is ignored, since no state carries over from earlier text. With start 10,
  // length 5 and style 3, positions 10 to 14 get style 3.
  void SCI_METHOD Lex(Sci_PositionU start, Sci_Position length, int, Scintilla::IDocument* document) override {
    document->StartStyling(static_cast<Sci_Position>(start));
    document->SetStyleFor(length, style_);
  }
  void SCI_METHOD Fold(Sci_PositionU, Sci_Position, int, Scintilla::IDocument*) override {}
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
  const char* SCI_METHOD GetName() override { return name_; }
  int SCI_METHOD GetIdentifier() override { return identifier_; }
  const char* SCI_METHOD PropertyGet(const char*) override { return ""; }

 private:
  ~constantLexer() = default;
  // Borrowed, not copied: the pointer must outlive the lexer, which the string literals passed by
  // the two factories do.
  const char* name_;
  int identifier_;
  char style_;
};

// Without the factory export nothing refers to these two functions, hence maybe_unused.
[[maybe_unused]] Scintilla::ILexer5* makeSpice() { return new constantLexer("Spice", 1001, 3); }
[[maybe_unused]] Scintilla::ILexer5* makeUpf() { return new constantLexer("Upf", 1002, 4); }

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int GetLexerCount() { return 2; }

// The name is cut to fit and always terminated: with length 4, "Spice" becomes "Spi". An index
// above 1 or a length below 1 leaves the buffer untouched.
__attribute__((visibility("default"))) void GetLexerName(unsigned int index, char* name, int length) {
  if (index > 1 || length <= 0) return;
  std::strncpy(name, index == 0 ? "Spice" : "Upf", static_cast<size_t>(length) - 1);
  name[length - 1] = '\0';
}

#ifndef OX_TEST_LEXER_NO_FACTORY
// Returns a pointer to a function that makes the lexer, not a lexer. The index order must match
// GetLexerName.
__attribute__((visibility("default"))) Scintilla::ILexer5* (*GetLexerFactory(unsigned int index))() {
  if (index == 0) return &makeSpice;
  if (index == 1) return &makeUpf;
  return nullptr;
}
#endif

}  // extern "C"
