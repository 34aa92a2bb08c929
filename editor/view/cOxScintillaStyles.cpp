/*
 * Sends colours, properties and keyword lists to the Scintilla control language by language, and
 * handles brace marks, completion and command-file styling. The built-in set-ups read constant
 * tables that map style numbers to colours of the settings, all through applyStyleColours;
 * setLexerStyleFromLibrary takes styles and words from the style library instead. Command-file
 * styling and completion share the word tree: handleStyleNeeded writes styles 0, 1 and 8, and
 * handleCodeCompletion later reads the style at the caret to decide whether a pop-up is due.
 */
#include "editor/view/cOxScintillaStyles.h"

#include <algorithm>
#include <vector>

#include <SciLexer.h>

#include "base/files/cOxFilePath.h"
#include "editor/styles/cLexerStyleLibrary.h"
#include "editor/styles/oxScintillaKeywords.h"
#include "editor/view/cOxScintillaCodeCompletion.h"
#include "editor/view/cOxScintillaConfiguration.h"

namespace {

// Where a style takes its colours from: 0 the default colours, n style
// colour n of the settings.
struct cStyleColourSource {
  // The Scintilla style number that receives the colours; it need not equal the colour numbers
  // beside it.
  int style;
  int fore;
  int back;
};

// The numbers part ways after 8: style 11 takes colour 9 and style 9 takes colour 12. Styles 0 and
// 10 are not listed and so keep what they had.
constexpr cStyleColourSource kNumberedLayout[] = {
    {1, 1, 1},    {2, 2, 2},    {3, 3, 3},    {4, 4, 4},   {5, 5, 5},     {6, 6, 6}, {7, 7, 7},
    {8, 8, 8},    {11, 9, 9},   {12, 10, 10}, {13, 11, 11}, {9, 12, 12}, {14, 13, 13}, {15, 0, 0}};

// Foreground and background may come from different sources: {6, 10, 0} puts colour 10 on the
// default background, {15, 8, 12} puts foreground 8 on background 12.
constexpr cStyleColourSource kCppColours[] = {
    {0, 0, 0},   {1, 12, 12}, {2, 8, 8},   {3, 8, 8},   {4, 11, 11}, {5, 1, 1},   {6, 10, 0},  {7, 10, 0},
    {8, 0, 0},   {9, 9, 9},   {10, 1, 0},  {11, 0, 0},  {12, 0, 0},  {13, 0, 0},  {14, 0, 0},  {15, 8, 12},
    {16, 0, 0},  {17, 8, 12}, {18, 8, 12}, {19, 0, 0},  {20, 0, 0},  {21, 0, 0}};

constexpr cStyleColourSource kPythonColours[] = {
    {0, 0, 0},  {1, 8, 8},   {2, 0, 0},   {3, 10, 10}, {4, 10, 10}, {5, 1, 1},   {6, 0, 0},  {7, 0, 0},
    {8, 13, 13}, {9, 13, 13}, {10, 1, 1}, {11, 0, 0},  {12, 8, 8},  {13, 0, 0},  {14, 1, 1}, {15, 0, 0}};

// Styles 8 to 13 show the words of the six lists sent by setVhdlStyle, list 0 in style 8 up to
// list 5 in style 13, so the lists alternate between colours 1 and 13.
constexpr cStyleColourSource kVhdlColours[] = {
    {0, 0, 0}, {1, 8, 8},   {2, 8, 8},  {3, 11, 11}, {4, 10, 10}, {5, 1, 1},   {6, 0, 0}, {7, 0, 0},
    {8, 1, 1}, {9, 13, 13}, {10, 1, 1}, {11, 13, 13}, {12, 1, 1}, {13, 13, 13}, {14, 0, 0}};

// Lists 0, 1 and 2 of setVerilogStyle show in styles 5, 7 and 8. The table jumps from 12 to 19, so
// styles 13 to 18 are left alone.
constexpr cStyleColourSource kVerilogColours[] = {
    {0, 0, 0},   {1, 8, 8}, {2, 8, 8},  {3, 8, 8},  {4, 11, 11}, {5, 1, 1}, {6, 10, 10},
    {7, 13, 13}, {8, 13, 13}, {9, 9, 9}, {10, 1, 1}, {11, 0, 0},  {12, 0, 0}, {19, 0, 0}};

// The four lists of setTclStyle show in styles 12 to 15, which therefore carry four different
// colours: 1, 13, 9 and 4.
constexpr cStyleColourSource kTclColours[] = {
    {0, 0, 0},   {1, 8, 8},   {2, 8, 8},   {3, 9, 9},   {4, 10, 10}, {5, 10, 10}, {6, 1, 1},   {7, 0, 0},
    {8, 11, 11}, {9, 0, 0},   {10, 0, 0},  {11, 0, 0},  {12, 1, 1},  {13, 13, 13}, {14, 9, 9}, {15, 4, 4},
    {16, 0, 0},  {17, 0, 0},  {18, 0, 0},  {19, 0, 0},  {20, 12, 12}, {21, 12, 12}};

// Rows are sent as they stand, style 1 first and style 3 last. Style 0 is not listed, so plain
// text keeps its colours.
constexpr cStyleColourSource kMatlabColours[] = {{1, 8, 8}, {5, 10, 10}, {8, 10, 10}, {4, 1, 1}, {3, 5, 5}};

// Only styles 1 and 5 differ from the default colours; style 5 shows the words of list 0. The rows
// of zeros still matter, as they reset styles that an earlier language coloured.
constexpr cStyleColourSource kCmakeColours[] = {
    {0, 0, 0}, {1, 8, 8}, {2, 0, 0},  {3, 0, 0},  {4, 0, 0},  {5, 1, 1},  {6, 0, 0}, {7, 0, 0},
    {8, 0, 0}, {9, 0, 0}, {10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {13, 0, 0}, {14, 0, 0}};

// In the tables 0 stands for the default colour, so it must be caught here and not passed on as a
// style colour number.
unsigned styleForeOf(const cOxScintillaConfiguration& settings, int source) {
  return source == 0 ? settings.defaultForeground : settings.getStyleForeground(source);
}

unsigned styleBackOf(const cOxScintillaConfiguration& settings, int source) {
  return source == 0 ? settings.defaultBackground : settings.getStyleBackground(source);
}

// The partner of a brace, or 0 for any other character.
char bracePartner(int c) {
  // The result 0 doubles as the test for "not a brace", on which the scans below rely.
  switch (c) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    default: return 0;
  }
}

// False for a closing brace and for any other character alike, so callers check bracePartner
// first.
bool braceOpens(int c) { return c == '(' || c == '[' || c == '{'; }

}  // namespace

cOxScintillaStyles::cOxScintillaStyles(gtkOxWidget* parent, cOxTextEditorVirtual& callBack)
    : cOxScintillaMessages<gtkOxScintilla>(parent, callBack) {
  // Relies on the base constructor having set up the control that receives the messages.
  // Foreground 0 holds until someone calls this again with another colour.
  setBraceDetectionStyle(0);
}

// --- colours ---

namespace {

// All foregrounds in table order, then all backgrounds; or, interleaved,
// the foreground and background of each style in turn.
template <size_t N>
void applyStyleColours(cOxScintillaStyles& view, const cOxScintillaConfiguration& settings,
                       const cStyleColourSource (&table)[N], bool interleaved) {
  // As long as a table names no style twice, both ways end in the same colours; only the order of
  // the messages differs.
  if (interleaved) {
    for (const cStyleColourSource& s : table) {
      view.StyleSetForeground(s.style, styleForeOf(settings, s.fore));
      view.StyleSetBackground(s.style, styleBackOf(settings, s.back));
    }
    return;
  }
  for (const cStyleColourSource& s : table) view.StyleSetForeground(s.style, styleForeOf(settings, s.fore));
  for (const cStyleColourSource& s : table) view.StyleSetBackground(s.style, styleBackOf(settings, s.back));
}

}  // namespace

void cOxScintillaStyles::setContainerStyle(const cOxScintillaConfiguration& settings) {
  applyStyleColours(*this, settings, kNumberedLayout, false);
}

void cOxScintillaStyles::setSpiceStyle(const cOxScintillaConfiguration& settings) {
  applyStyleColours(*this, settings, kNumberedLayout, false);
  if (settings.foldCommentLines) SetPropertyStd("foldcommentlines", "1");
  if (settings.foldModelDescriptions) SetPropertyStd("foldmodeldescriptions", "1");
}

void cOxScintillaStyles::setXmlStyle(const cOxScintillaConfiguration& settings) {
  applyStyleColours(*this, settings, kNumberedLayout, false);
  SetPropertyStd("fold", "1");
  SetPropertyStd("fold.html", "1");
}

void cOxScintillaStyles::setCppStyle(const cOxScintillaConfiguration& settings) {
  applyStyleColours(*this, settings, kCppColours, false);
  // The same six properties are set for the cpp lexer in setLexerStyleFromLibrary. Change both
  // places together, or files styled through the library will fold differently.
  SetPropertyStd("fold", "1");
  SetPropertyStd("fold.html", "1");
  SetPropertyStd("fold.comment", "1");
  SetPropertyStd("fold.compact", "0");
  SetPropertyStd("fold.preprocessor", "1");
  SetPropertyStd("lexer.cpp.track.preprocessor", "0");
}

void cOxScintillaStyles::setCppKeywords() { SetKeyWordsStd(0, oxScintillaKeywords::cpp); }

// Fills the same list 0 as setCppKeywords, so the later of the two calls replaces the words of the
// earlier one.
void cOxScintillaStyles::setJavaKeywords() { SetKeyWordsStd(0, oxScintillaKeywords::java); }

void cOxScintillaStyles::setPythonStyle(const cOxScintillaConfiguration& settings) {
  for (const char* name : {"fold", "fold.comment.python", "fold.quotes.python", "fold.compact"})
    SetPropertyStd(name, "1");
  applyStyleColours(*this, settings, kPythonColours, false);
  SetKeyWordsStd(0, oxScintillaKeywords::python);
}

void cOxScintillaStyles::setVhdlStyle(const cOxScintillaConfiguration& settings) {
  for (const char* name :
       {"fold", "fold.comment", "fold.compact", "fold.at.else", "fold.at.Begin", "fold.at.Parenthese"})
    SetPropertyStd(name, "1");
  applyStyleColours(*this, settings, kVhdlColours, false);
  // The place in this array is the list number the lexer sees, so reordering moves words to
  // another style. The loop bound 6 has to follow the array's length.
  const char* const lists[] = {oxScintillaKeywords::vhdl0, oxScintillaKeywords::vhdl1, oxScintillaKeywords::vhdl2,
                               oxScintillaKeywords::vhdl3, oxScintillaKeywords::vhdl4, oxScintillaKeywords::vhdl5};
  for (int set = 0; set < 6; ++set) SetKeyWordsStd(set, lists[set]);
}

void cOxScintillaStyles::setVerilogStyle(const cOxScintillaConfiguration& settings) {
  for (const char* name : {"fold", "fold.verilog.flags", "fold.comment"}) SetPropertyStd(name, "1");
  applyStyleColours(*this, settings, kVerilogColours, false);
  SetKeyWordsStd(0, oxScintillaKeywords::verilog0);
  SetKeyWordsStd(1, oxScintillaKeywords::verilog1);
  SetKeyWordsStd(2, oxScintillaKeywords::verilog2);
}

void cOxScintillaStyles::setTclStyle(const cOxScintillaConfiguration& settings) {
  SetPropertyStd("fold.comment", "1");
  applyStyleColours(*this, settings, kTclColours, true);
  SetKeyWordsStd(0, oxScintillaKeywords::tcl0);
  SetKeyWordsStd(1, oxScintillaKeywords::tcl1);
  SetKeyWordsStd(2, oxScintillaKeywords::tcl2);
  SetKeyWordsStd(3, oxScintillaKeywords::tcl3);
}

void cOxScintillaStyles::setMatlabStyle(const cOxScintillaConfiguration& settings) {
  applyStyleColours(*this, settings, kMatlabColours, true);
  SetKeyWordsStd(0, oxScintillaKeywords::matlab);
  SetPropertyStd("fold", "1");
}

void cOxScintillaStyles::setCmakeStyle(const cOxScintillaConfiguration& settings) {
  applyStyleColours(*this, settings, kCmakeColours, false);
  SetKeyWordsStd(0, oxScintillaKeywords::cmake);
}

// --- the style library ---

bool cOxScintillaStyles::setLexerStyleFromLibrary(const std::string& fileName, const cOxScintillaConfiguration&) {
  if (styleLibrary_ == nullptr) return false;
  const ox3::cOxFilePath path(fileName);
  lexerStyleLibrary::cLanguage* language = styleLibrary_->findLanguage(path.fileName(), path.extensionLowerCase());
  if (language == nullptr) return false;
  const lexerStyleLibrary::cLexer* lexer = styleLibrary_->findLexer(*language);
  if (lexer == nullptr) return false;
  // Read before the loop because style 32 may itself be among the lexer's styles; later styles
  // still get the size and face found here.
  const long long size = StyleGetSize(STYLE_DEFAULT);
  const std::string face = StyleGetFaceNameStd(STYLE_DEFAULT);
  for (const lexerStyleLibrary::cStyle& style : lexer->styles) {
    // The cast turns a negative number into a very large one, so this one test drops both ends of
    // the range.
    if (static_cast<unsigned>(style.styleNumber) > 255) continue;
    const int n = static_cast<int>(style.styleNumber);
    StyleSetForeground(n, style.foreground);
    if (style.hasBackground) StyleSetBackground(n, style.background);
    // A style without any flag gets colours only and keeps its font.
    if (!(style.bold || style.normalWeight || style.italic || style.eolFilled)) continue;
    StyleSetSize(n, static_cast<int>(size));
    StyleSetFaceNameStd(n, face);
    if (style.bold) StyleSetBold(n, true);
    // Sent after the bold flag, so normal weight wins when a style carries both.
    if (style.normalWeight) StyleSetBold(n, false);
    if (style.italic) StyleSetItalic(n, true);
    if (style.eolFilled) StyleSetEOLFilled(n, true);
  }
  // Decides folding for lexers other than cpp and tcl, which turn "fold" on below whatever this
  // flag says.
  if (lexer->folding) SetPropertyStd("fold", "1");
  switch (convertLexerStringToType(lexer->name)) {
    case SCLEX_CPP:
      SetPropertyStd("fold", "1");
      SetPropertyStd("fold.html", "1");
      SetPropertyStd("fold.comment", "1");
      SetPropertyStd("fold.compact", "0");
      SetPropertyStd("fold.preprocessor", "1");
      SetPropertyStd("lexer.cpp.track.preprocessor", "0");
      break;
    case SCLEX_TCL:
      SetPropertyStd("fold", "1");
      SetPropertyStd("fold.comment", "1");
      break;
    default:
      break;
  }
  const std::vector<std::string>& lists = language->keywordLists();
  // A tenth list and later ones are dropped. With three lists only sets 0 to 2 are sent, and the
  // higher sets keep the words they had.
  for (size_t set = 0; set < lists.size() && set <= 8; ++set) SetKeyWordsStd(static_cast<int>(set), lists[set]);
  return true;
}

unsigned cOxScintillaStyles::checkLibraryForAvailableLexer(const std::string& fileName, const std::string& extension) {
  if (styleLibrary_ == nullptr) return SCLEX_NULL;
  // Name and extension are looked up as given, whereas setLexerStyleFromLibrary derives both from
  // the path, the extension through extensionLowerCase(). Callers must pass the same forms to get
  // an answer that agrees with it.
  lexerStyleLibrary::cLanguage* language = styleLibrary_->findLanguage(fileName, extension);
  if (language == nullptr) return SCLEX_NULL;
  const lexerStyleLibrary::cLexer* lexer = styleLibrary_->findLexer(*language);
  if (lexer == nullptr) return SCLEX_NULL;
  return convertLexerStringToType(lexer->name);
}

unsigned cOxScintillaStyles::convertLexerStringToType(const std::string& name) const {
  // Needed because unknown numbers convert to an empty string: without it an empty name would
  // match lexer 2 at once.
  if (name.empty()) return SCLEX_NULL;
  // Searches by converting each number back to its name, so a lexer added to
  // convertLexerTypeToString is found here too if its number lies from 2 to 110. "tcl" stops the
  // search at 25.
  for (unsigned lexer = 2; lexer <= 110; ++lexer)
    if (convertLexerTypeToString(lexer) == name) return lexer;
  return SCLEX_NULL;
}

std::string cOxScintillaStyles::convertLexerTypeToString(unsigned lexer) const {
  switch (lexer) {
    case SCLEX_CPP: return "cpp";
    case SCLEX_TCL: return "tcl";
    default: return std::string();
  }
}

// --- braces ---

void cOxScintillaStyles::highlightBraces() {
  long long pos = GetCurrentPos();
  int c = GetCharAt(static_cast<int>(pos));
  // The character after the caret is tried first, then the one before it. With the caret at the
  // end of "f(x)", position 4 holds no brace, so the ")" at position 3 is used.
  if (bracePartner(c) == 0) {
    --pos;
    c = GetCharAt(static_cast<int>(pos));
    if (bracePartner(c) == 0) {
      BraceHighlight(-1, -1);
      return;
    }
  }
  const long long origin = pos;
  // The two vectors form one stack and must be pushed and popped together. The starting brace
  // stays at the bottom, so size 1 means that the next match is its partner.
  std::vector<int> braces{c};
  std::vector<long long> positions{pos};
  const bool forward = braceOpens(c);
  const long long length = forward ? GetLength() : 0;
  // The step comes before the read, so the last pass looks at position length or -1. Scintilla
  // answers 0 there, which is no brace, and the loop ends.
  while (forward ? pos < length : pos >= 0) {
    pos += forward ? 1 : -1;
    const int d = GetCharAt(static_cast<int>(pos));
    if (bracePartner(d) == 0) continue;
    // A brace facing the same way as the first nests deeper. Scanning back from a ")", that is
    // another closing brace.
    if (braceOpens(d) == forward) {
      braces.push_back(d);
      positions.push_back(pos);
      continue;
    }
    // In "(a[b])" from position 0, "[" is pushed at 2 and popped by "]" at 4, then ")" at 5 closes
    // the bottom entry and 5 and 0 are marked. In "(]" the kinds differ, so the scan stops and
    // position 0 is marked as unmatched.
    if (bracePartner(braces.back()) != d) break;
    if (braces.size() == 1) {
      BraceHighlight(static_cast<int>(pos), static_cast<int>(positions.front()));
      return;
    }
    braces.pop_back();
    positions.pop_back();
  }
  BraceBadLight(static_cast<int>(origin));
}

bool cOxScintillaStyles::findBraces(int position, char& brace, char& partner, bool& forward) const {
  // Written even when the result is false; partner and forward are set only for a brace.
  brace = static_cast<char>(GetCharAt(position));
  const char other = bracePartner(static_cast<unsigned char>(brace));
  if (other == 0) return false;
  partner = other;
  forward = braceOpens(static_cast<unsigned char>(brace));
  return true;
}

void cOxScintillaStyles::setBraceDetectionStyle(unsigned foreground) {
  // The backgrounds are read from the system at the time of the call, so changed system colours
  // show only after another call.
  cOxSystemSettings& system = systemSettings();
  StyleSetForeground(STYLE_BRACELIGHT, foreground);
  StyleSetBackground(STYLE_BRACELIGHT, system.getSystemColor(oxSystemSettings::col_green));
  StyleSetForeground(STYLE_BRACEBAD, foreground);
  StyleSetBackground(STYLE_BRACEBAD, system.getSystemColor(oxSystemSettings::col_red));
}

// --- completion pop-up and command-file styling ---

void cOxScintillaStyles::handleCodeCompletion() {
  // Styles 0 and 1 are the ones handleStyleNeeded gives to plain text and the command word. A "#"
  // line has style 8, so no pop-up opens there.
  if (codeCompletion_ != nullptr && codeCompletion_->stylingMode == cOxScintillaCodeCompletion::styling_command_file)
    handleCodeCompletion(0, 1);
}

void cOxScintillaStyles::handleCodeCompletion(int styleA, int styleB) {
  const long long pos = GetCurrentPos();
  // Styling may lag behind typing. Without bringing it up to the caret first, GetStyleAt could
  // return an outdated style; the end is capped at the text length.
  Colourise(static_cast<int>(GetEndStyled()), static_cast<int>(std::min<long long>(pos + 2, GetLength())));
  const int style = GetStyleAt(static_cast<int>(pos));
  if (style == styleB || style == styleA)
    handleCodeCompletionImpl(static_cast<int>(pos));
  else
    CodeCompletionOff();
}

void cOxScintillaStyles::handleCodeCompletionImpl(int position) {
  std::string lineText;
  // Only the text from the line start to the caret is looked at; what follows the caret has no
  // influence.
  GetTextRange(static_cast<int>(PositionFromLine(static_cast<int>(LineFromPosition(position)))), position, lineText);
  std::set<std::string> candidates;
  std::string callTip;
  int lengthEntered = 0;
  // The tree is asked even for an empty line, the virtual method only once something stands before
  // the caret. Neither result is checked: only candidates and callTip decide what is shown.
  if (codeCompletion_ != nullptr)
    codeCompletion_->getCodeCompletion(lineText, candidates, callTip, lengthEntered);
  else if (!lineText.empty())
    oxScintillaStylesVirtualGetCodeCompletion(lineText, candidates, callTip, lengthEntered);
  // Closes the old pop-up before a new one opens, so it also disappears when there is nothing to
  // offer. Candidates take precedence over a call tip.
  CodeCompletionOff();
  if (!candidates.empty()) {
    std::string list;
    generateCodeCompletionString(candidates, list);
    AutoCompShowStd(lengthEntered, list);
  } else if (!callTip.empty()) {
    CallTipShowStd(position, callTip);
  }
}

void cOxScintillaStyles::generateCodeCompletionString(const std::set<std::string>& candidates,
                                                      std::string& list) const {
  list.clear();
  for (const std::string& candidate : candidates) {
    // The blank is Scintilla's default list separator, so a candidate must not contain one.
    if (!list.empty()) list += ' ';
    list += candidate;
  }
}

void cOxScintillaStyles::handleStyleNeeded(int startPosition, int endPosition) {
  if (codeCompletion_ == nullptr || codeCompletion_->stylingMode != cOxScintillaCodeCompletion::styling_command_file)
    return;
  const long long end = std::min<long long>(endPosition, GetTextLength());
  long long line = LineFromPosition(startPosition);
  long long pos = startPosition;
  long long lineStart = 0;
  // Each pass moves on by a whole line; the checks on line and lineStart end the loop if the
  // control reports no such line.
  while (pos < end && line >= 0 && (lineStart = PositionFromLine(static_cast<int>(line))) >= 0) {
    StartStyling(static_cast<int>(lineStart), 255);
    const long long length = LineLength(static_cast<int>(line));
    std::string lineText;
    if (length > 0) {
      char* buffer = scratchBuffer(static_cast<std::size_t>(length));
      msg(SCI_GETLINE, static_cast<unsigned long long>(line), reinterpret_cast<unsigned long long>(buffer));
      // SCI_GETLINE adds no terminating null, so the text is taken by its length.
      lineText.assign(buffer, static_cast<std::size_t>(length));
    }
    // The last line may extend beyond end; only the part up to end is counted.
    long long rest = std::min(length, end - lineStart);
    if (!lineText.empty() && lineText[0] == '#') {
      SetStyling(static_cast<int>(rest), 8);
    } else {
      const int word = codeCompletion_->findExactWord(lineText);
      // The result is used as the length of the word. For "plot x" plus a line feed, a result of 4
      // gives 4 characters style 1 and the remaining 3 style 0.
      if (word > 0) {
        SetStyling(word, 1);
        rest -= word;
      }
      if (rest > 0) SetStyling(static_cast<int>(rest), 0);
    }
    ++line;
    pos = lineStart + length;
  }
}

// An override has to fill the candidates or the call tip, since handleCodeCompletionImpl ignores
// the returned value.
bool cOxScintillaStyles::oxScintillaStylesVirtualGetCodeCompletion(const std::string&, std::set<std::string>&,
                                                                   std::string&, int&) {
  return false;
}
