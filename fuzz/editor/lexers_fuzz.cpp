// The editor's SPICE and UPF lexers over outside text. The first byte
// chooses the SPICE dialect and fold options, the second where a second,
// partial pass starts (as after an edit); the rest is the document. Both
// lexers style it whole through Lexilla's LexAccessor on a document kept
// here, whose lines end where Scintilla's end (LF, CR LF or a lone CR):
// every position of a pass must get one of the lexer's styles, styles and
// fold levels must stay inside the document, and fold levels must be the
// base level or above with no flag but the header flag.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <ILexer.h>

#include "editor/lexers/cSpiceLexerImpl.h"
#include "editor/lexers/cUpfLexer.h"

namespace {

// A Scintilla document as the lexers see it: contiguous text ending in a
// NUL, a style per position and a fold level per line. Anything a lexer
// does outside the document aborts.
class fuzzDocument final : public Scintilla::IDocument {
 public:
  explicit fuzzDocument(std::string text) : text_(std::move(text)), styles_(text_.size(), unstyled) {
    // Lines end as Scintilla ends them: at "\n", at "\r\n" and at a CR
    // alone.
    lineStarts_.push_back(0);
    for (size_t i = 0; i < text_.size(); ++i) {
      const bool crBeforeLf = text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n';
      if ((text_[i] == '\n' || text_[i] == '\r') && !crBeforeLf)
        lineStarts_.push_back(static_cast<Sci_Position>(i + 1));
    }
    levels_.assign(lineStarts_.size(), 0x400);
    // A pass starts from the style stored at its start, which Scintilla
    // gives every new text: 0.
    if (!styles_.empty()) styles_[0] = 0;
  }

  static constexpr char unstyled = static_cast<char>(0xFF);

  int SCI_METHOD Version() const override { return Scintilla::dvRelease4; }
  void SCI_METHOD SetErrorStatus(int) override {}
  Sci_Position SCI_METHOD Length() const override { return static_cast<Sci_Position>(text_.size()); }
  void SCI_METHOD GetCharRange(char* buffer, Sci_Position position, Sci_Position length) const override {
    if (position < 0 || length < 0 || position + length > Length()) std::abort();
    std::memcpy(buffer, text_.data() + position, static_cast<size_t>(length));
  }
  char SCI_METHOD StyleAt(Sci_Position position) const override {
    return position >= 0 && position < Length() ? styles_[static_cast<size_t>(position)] : 0;
  }
  Sci_Position SCI_METHOD LineFromPosition(Sci_Position position) const override {
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), std::max<Sci_Position>(position, 0));
    return static_cast<Sci_Position>(after - lineStarts_.begin()) - 1;
  }
  Sci_Position SCI_METHOD LineStart(Sci_Position line) const override {
    if (line < 0) return 0;
    if (line >= static_cast<Sci_Position>(lineStarts_.size())) return Length();
    return lineStarts_[static_cast<size_t>(line)];
  }
  int SCI_METHOD GetLevel(Sci_Position line) const override {
    return line >= 0 && line < static_cast<Sci_Position>(levels_.size()) ? levels_[static_cast<size_t>(line)] : 0x400;
  }
  int SCI_METHOD SetLevel(Sci_Position line, int level) override {
    if (line < 0 || line >= static_cast<Sci_Position>(levels_.size())) std::abort();
    if (level < 0x400 || (level & ~0x2FFF) != 0 || (level & 0x1000) != 0) std::abort();
    levels_[static_cast<size_t>(line)] = level;
    return level;
  }
  int SCI_METHOD GetLineState(Sci_Position) const override { return 0; }
  int SCI_METHOD SetLineState(Sci_Position, int) override { return 0; }
  void SCI_METHOD StartStyling(Sci_Position position) override {
    if (position < 0 || position > Length()) std::abort();
    styledTo_ = position;
  }
  bool SCI_METHOD SetStyleFor(Sci_Position length, char style) override {
    if (length < 0 || styledTo_ + length > Length()) std::abort();
    std::fill_n(styles_.begin() + styledTo_, length, style);
    styledTo_ += length;
    return true;
  }
  bool SCI_METHOD SetStyles(Sci_Position length, const char* styles) override {
    if (length < 0 || styledTo_ + length > Length()) std::abort();
    std::copy_n(styles, length, styles_.begin() + styledTo_);
    styledTo_ += length;
    return true;
  }
  void SCI_METHOD DecorationSetCurrentIndicator(int) override {}
  void SCI_METHOD DecorationFillRange(Sci_Position, int, Sci_Position) override {}
  void SCI_METHOD ChangeLexerState(Sci_Position, Sci_Position) override {}
  int SCI_METHOD CodePage() const override { return 0; }
  bool SCI_METHOD IsDBCSLeadByte(char) const override { return false; }
  const char* SCI_METHOD BufferPointer() override { return text_.c_str(); }
  int SCI_METHOD GetLineIndentation(Sci_Position) override { return 0; }
  // Where the line's end characters start: two before the next line after
  // "\r\n", one after a single "\n" or CR.
  Sci_Position SCI_METHOD LineEnd(Sci_Position line) const override {
    if (line < 0 || line + 1 >= static_cast<Sci_Position>(lineStarts_.size())) return Length();
    const Sci_Position next = LineStart(line + 1);
    const bool crlf = next >= 2 && text_[static_cast<size_t>(next - 1)] == '\n' &&
                      text_[static_cast<size_t>(next - 2)] == '\r' && next - 2 >= LineStart(line);
    return next - (crlf ? 2 : 1);
  }
  Sci_Position SCI_METHOD GetRelativePosition(Sci_Position start, Sci_Position offset) const override {
    const Sci_Position position = start + offset;
    return position < 0 || position > Length() ? -1 : position;
  }
  int SCI_METHOD GetCharacterAndWidth(Sci_Position position, Sci_Position* width) const override {
    if (width != nullptr) *width = 1;
    return position >= 0 && position < Length() ? static_cast<unsigned char>(text_[static_cast<size_t>(position)]) : 0;
  }

  // Every position from start to end carries a style the lexer may write.
  void checkStyled(Sci_Position start, Sci_Position end, const std::string& allowed) const {
    for (Sci_Position i = start; i < end; ++i)
      if (allowed.find(styles_[static_cast<size_t>(i)]) == std::string::npos) std::abort();
  }

 private:
  std::string text_;
  std::vector<char> styles_;
  std::vector<Sci_Position> lineStarts_;
  std::vector<int> levels_;
  Sci_Position styledTo_ = 0;
};

const char* const fuzzDialects[] = {"generic", "hspice", "eldo", "cdl", "calibre", "dspf"};

// Styles the whole text, then again from `restart` on, as Scintilla does
// after an edit; the UPF lexer restyles from the start whatever it is asked.
void fuzzLex(Scintilla::ILexer5* lexer, fuzzDocument& document, Sci_Position restart, const std::string& allowed) {
  const Sci_Position length = document.Length();
  lexer->Lex(0, length, 0, &document);
  lexer->Fold(0, length, 0, &document);
  document.checkStyled(0, length, allowed);
  lexer->Lex(static_cast<Sci_PositionU>(restart), length - restart, 0, &document);
  lexer->Fold(static_cast<Sci_PositionU>(restart), length - restart, 0, &document);
  document.checkStyled(0, length, allowed);
  lexer->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  const auto restart = static_cast<Sci_Position>(text.empty() ? 0 : data[1] * text.size() / 256);

  fuzzDocument spiceDocument(text);
  Scintilla::ILexer5* spice = ox3::cSpiceLexerImpl::LexerFactorySpice();
  spice->PropertySet("spicelexersyntax", fuzzDialects[(data[0] & 7) % 6]);
  spice->PropertySet("foldcommentlines", (data[0] & 8) != 0 ? "1" : "0");
  spice->PropertySet("foldmodeldescriptions", (data[0] & 16) != 0 ? "1" : "0");
  fuzzLex(spice, spiceDocument, restart, std::string("\x00\x01\x08\x09\x0B\x0C\x0E\x0F", 8));

  fuzzDocument upfDocument(text);
  fuzzLex(ox3::cUpfLexer::LexerFactoryUpf(), upfDocument, restart, std::string("\x00\x01\x08\x0B\x0C", 5));
  return 0;
}
