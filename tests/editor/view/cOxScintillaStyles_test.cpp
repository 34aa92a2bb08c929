/*
 * Checks how an editor view gets its colours, keyword lists, fold options, completion popups and
 * brace marks. Most tests call a set-up method on an unshown view and read the result back through
 * Scintilla's own getters. Settings in which each source colour is different let a wrong table
 * entry show up as a wrong number. Where the lexer's output is tested, the order is lexer, style
 * or keywords, then Colourise, and only then GetStyleAt. The brace tests need a shown window,
 * because they judge the marks by the pixels painted.
 */
#include "editor/view/cOxScintillaStyles.h"

#include <gtest/gtest.h>

#include <SciLexer.h>

#include "base/settings/cDataBaseInterface.h"
#include "editor/styles/cLexerStyleLibrary.h"
#include "editor/view/cOxScintillaCodeCompletion.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "tests/editor/editorTestSupport.h"

namespace ox3::test {
namespace {

// Settings whose colours all differ: style colour n is 0x0n0011 on
// 0x0n0022, the default colours 0xF0F0F1 on 0xF0F0F2.
cOxScintillaConfiguration distinctColourSettings() {
  // Source n sits at index n - 1, since 0 is kept to mean the default colours. For n = 12 the
  // foreground is 0x0C0011 and the background 0x0C0022, so a swap of the two shows as well as a
  // wrong n.
  cOxScintillaConfiguration settings;
  for (int n = 1; n <= 13; ++n) {
    settings.styleForeground[static_cast<size_t>(n - 1)] = static_cast<unsigned>(n) << 16 | 0x11;
    settings.styleBackground[static_cast<size_t>(n - 1)] = static_cast<unsigned>(n) << 16 | 0x22;
  }
  settings.defaultForeground = 0xF0F0F1;
  settings.defaultBackground = 0xF0F0F2;
  return settings;
}

// Must follow the same formula as distinctColourSettings. The shift binds tighter than the |, so
// source 8 gives 0x080000 | 0x11 = 0x080011.
unsigned expectedFore(int source) { return source == 0 ? 0xF0F0F1 : static_cast<unsigned>(source) << 16 | 0x11; }
unsigned expectedBack(int source) { return source == 0 ? 0xF0F0F2 : static_cast<unsigned>(source) << 16 | 0x22; }

// Each test gets a fresh view, so styles and properties left by one test can't reach another.
// Within a test they do carry over from one set-up to the next.
class cOxScintillaStylesTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(f.open(false));
    v = f.view;
  }
  std::string property(const char* key) {
    // Scintilla writes the value with its end mark into this buffer and is told no size, so use
    // this only for values under 64 characters. A property that was never set reads as an empty
    // string.
    char value[64] = {};
    v->msg(SCI_GETPROPERTY, reinterpret_cast<unsigned long long>(key), reinterpret_cast<unsigned long long>(value));
    return value;
  }
  // Style: foreground source, background source (0 the default colours).
  void expectColours(const std::string& what, const std::map<int, std::pair<int, int>>& table) {
    // Only the listed styles are compared; a style missing from the table may have any colour
    // without failing the test.
    for (const auto& [style, sources] : table) {
      EXPECT_EQ(v->StyleGetForeground(style), expectedFore(sources.first)) << what << " style " << style;
      EXPECT_EQ(v->StyleGetBackground(style), expectedBack(sources.second)) << what << " style " << style;
    }
  }
  std::map<int, std::pair<int, int>> same(const std::map<int, int>& sources) {
    std::map<int, std::pair<int, int>> table;
    for (const auto& [style, source] : sources) table[style] = {source, source};
    return table;
  }

  oxTestTempDirectory tmp{"oxeditstyles"};
  cOxScintillaConfiguration settings = distinctColourSettings();
  cEditorViewFixture f;
  cEditorProbeView* v = nullptr;
};

TEST_F(cOxScintillaStylesTest, BuiltInSetUpsColourTheirStylesFromTheSettings) {
  // The container and XML set-ups share this table. It isn't the identity: style 9 takes source
  // 12, styles 11 to 14 take 9, 10, 11 and 13, and style 15 the defaults.
  const auto numbered = same({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8},
                              {11, 9}, {12, 10}, {13, 11}, {9, 12}, {14, 13}, {15, 0}});
  v->setContainerStyle(settings);
  expectColours("container", numbered);

  v->SetLexer(SCLEX_XML);
  v->setXmlStyle(settings);
  expectColours("xml", numbered);
  EXPECT_EQ(property("fold"), "1");
  EXPECT_EQ(property("fold.html"), "1");

  v->SetLexer(SCLEX_CPP);
  v->setCppStyle(settings);
  expectColours("cpp", {{0, {0, 0}},   {1, {12, 12}}, {2, {8, 8}},   {3, {8, 8}},   {4, {11, 11}}, {5, {1, 1}},
                        {6, {10, 0}},  {7, {10, 0}},  {8, {0, 0}},   {9, {9, 9}},   {10, {1, 0}},  {11, {0, 0}},
                        {14, {0, 0}},  {15, {8, 12}}, {16, {0, 0}},  {17, {8, 12}}, {18, {8, 12}}, {21, {0, 0}}});
  EXPECT_EQ(property("fold.compact"), "0");
  EXPECT_EQ(property("fold.preprocessor"), "1");
  EXPECT_EQ(property("lexer.cpp.track.preprocessor"), "0");
  // Switched to Matlab, styles it does not name keep the C++ colours.
  v->setMatlabStyle(settings);
  // No SetLexer or style reset comes in between, so the C++ colours are still there underneath.
  // Style 5 moves from source 1 to 10, while style 6 still has foreground 10 on the default
  // background.
  expectColours("matlab", {{1, {8, 8}}, {5, {10, 10}}, {8, {10, 10}}, {4, {1, 1}}, {3, {5, 5}},
                           {0, {0, 0}}, {2, {8, 8}}, {6, {10, 0}}, {7, {10, 0}}});

  v->SetLexer(SCLEX_PYTHON);
  v->setPythonStyle(settings);
  expectColours("python", same({{0, 0}, {1, 8}, {2, 0}, {3, 10}, {4, 10}, {5, 1}, {6, 0}, {7, 0}, {8, 13}, {9, 13},
                                {10, 1}, {11, 0}, {12, 8}, {13, 0}, {14, 1}, {15, 0}}));
  EXPECT_EQ(property("fold.quotes.python"), "1");

  v->SetLexer(SCLEX_VHDL);
  // A marker colour that no source has. It must survive the VHDL set-up, which shows that style 15
  // is left alone.
  v->StyleSetForeground(15, 0x777777);
  v->setVhdlStyle(settings);
  expectColours("vhdl", same({{0, 0}, {1, 8}, {2, 8}, {3, 11}, {4, 10}, {5, 1}, {6, 0}, {7, 0}, {8, 1}, {9, 13},
                              {10, 1}, {11, 13}, {12, 1}, {13, 13}, {14, 0}}));
  EXPECT_EQ(v->StyleGetForeground(15), 0x777777u);
  EXPECT_EQ(property("fold.at.Parenthese"), "1");

  v->SetLexer(SCLEX_VERILOG);
  v->setVerilogStyle(settings);
  expectColours("verilog", same({{0, 0}, {1, 8}, {3, 8}, {4, 11}, {5, 1}, {6, 10}, {7, 13}, {8, 13}, {9, 9},
                                 {10, 1}, {12, 0}, {19, 0}}));
  EXPECT_EQ(property("fold.verilog.flags"), "1");

  v->SetLexer(SCLEX_TCL);
  v->setTclStyle(settings);
  expectColours("tcl", same({{0, 0}, {2, 8}, {3, 9}, {5, 10}, {6, 1}, {8, 11}, {11, 0}, {12, 1}, {13, 13}, {14, 9},
                             {15, 4}, {19, 0}, {20, 12}, {21, 12}}));

  v->SetLexer(SCLEX_CMAKE);
  v->setCmakeStyle(settings);
  expectColours("cmake", same({{0, 0}, {1, 8}, {2, 0}, {5, 1}, {14, 0}}));
}

TEST_F(cOxScintillaStylesTest, KeywordListsColourTheirWords) {
  // The words start at 0, 4 and 10, the positions read below.
  v->SetText("int while boolean x");
  v->SetLexer(SCLEX_CPP);
  v->setCppStyle(settings);
  v->setCppKeywords();
  v->Colourise(0, -1);
  EXPECT_EQ(v->GetStyleAt(0), SCE_C_WORD);
  EXPECT_EQ(v->GetStyleAt(4), SCE_C_WORD);
  EXPECT_EQ(v->GetStyleAt(10), SCE_C_IDENTIFIER);
  // The Java words replace the C++ ones instead of joining them: "while" falls back to an
  // identifier and "boolean" becomes a keyword. The text is coloured again before the styles are
  // read.
  v->setJavaKeywords();
  v->Colourise(0, -1);
  EXPECT_EQ(v->GetStyleAt(0), SCE_C_WORD);
  EXPECT_EQ(v->GetStyleAt(4), SCE_C_IDENTIFIER);
  EXPECT_EQ(v->GetStyleAt(10), SCE_C_WORD);

  v->SetText("entity e is\nend;\n");
  v->SetLexer(SCLEX_VHDL);
  v->setVhdlStyle(settings);
  // No separate keyword call is made here, unlike for C++ above; "entity" must be known without
  // one.
  v->Colourise(0, -1);
  EXPECT_EQ(v->GetStyleAt(0), SCE_VHDL_KEYWORD);
}

TEST_F(cOxScintillaStylesTest, SpiceFoldOptionsAreSentOnlyWhenOn) {
  v->SetLexerLanguage("spice");
  // The off case has to come first, while the properties are still unset. After the on case they
  // would already read "1", and sending nothing would not change that.
  settings.foldCommentLines = false;
  settings.foldModelDescriptions = false;
  v->setSpiceStyle(settings);
  EXPECT_EQ(property("foldcommentlines"), "");
  EXPECT_EQ(property("foldmodeldescriptions"), "");
  settings.foldCommentLines = true;
  settings.foldModelDescriptions = true;
  v->setSpiceStyle(settings);
  EXPECT_EQ(property("foldcommentlines"), "1");
  EXPECT_EQ(property("foldmodeldescriptions"), "1");
  EXPECT_EQ(v->StyleGetForeground(14), expectedFore(13));
}

// A library file with a C++ language for "*.cxx": styles 5 (bold), 300
// and a cleared one, and twelve keyword lists; a second language whose
// lexer is named "CPP".
std::string writeStyleLibrary(const std::string& path) {
  { ox3::cDataBaseInterface create(path, ox3::sqliteDataBaseInterface::flagReadWriteMakePath); }
  // The scoped interface above is already destroyed when the library opens the same path.
  cLexerStyleLibrary library(path);
  lexerStyleLibrary::cLexer& lexer = library.findOrCreateLexer("cpp");
  lexerStyleLibrary::cStyle bold;
  bold.styleNumber = 5;
  bold.foreground = 0x0000AA;
  bold.background = 0x00BB00;
  bold.hasBackground = true;
  bold.bold = true;
  lexerStyleLibrary::cStyle plain;
  plain.styleNumber = 2;
  plain.foreground = 0x123456;
  // Given without hasBackground, so this colour must not reach the view.
  plain.background = 0x999999;
  lexerStyleLibrary::cStyle tooHigh;
  // Scintilla's style numbers end at 255, so this entry tests that a number out of range does no
  // harm to the rest.
  tooHigh.styleNumber = 300;
  lexerStyleLibrary::cStyle cleared;
  lexer.styles = {bold, plain, tooHigh, cleared};
  lexer.folding = true;
  lexerStyleLibrary::cLanguage& language = library.findOrCreateLanguage({"*.cxx"});
  language.name = "cpp";
  language.lexerRecordId = lexer.recordId;
  language.keywords.keywordLists = {"int", "myType"};
  // Adds "w2" to "w11", twelve lists in all. The first two are the ones whose effect is checked,
  // as SCE_C_WORD and SCE_C_WORD2.
  for (int i = 2; i < 12; ++i) language.keywords.keywordLists.push_back("w" + std::to_string(i));
  lexerStyleLibrary::cLexer& capitals = library.findOrCreateLexer("CPP");
  capitals.styles = {plain};
  lexerStyleLibrary::cLanguage& other = library.findOrCreateLanguage({"*.hxx"});
  other.name = "capitals";
  other.lexerRecordId = capitals.recordId;
  // The test reads the file through a second library object, so the entries have to be written out
  // before this one goes.
  library.saveToConfig();
  return path;
}

TEST_F(cOxScintillaStylesTest, TheStyleLibrarysLanguageReplacesTheBuiltInSetUp) {
  cLexerStyleLibrary library(writeStyleLibrary((tmp / "editor_styles.db").string()));
  EXPECT_FALSE(v->setLexerStyleFromLibrary("/src/a.cxx", settings));
  EXPECT_EQ(v->checkLibraryForAvailableLexer("a.cxx", ".cxx"), 1u);
  v->setStyleLibrary(&library);
  // 3 is SCLEX_CPP; the 1 returned in the other cases is SCLEX_NULL.
  EXPECT_EQ(v->checkLibraryForAvailableLexer("a.cxx", ".cxx"), 3u);
  EXPECT_EQ(v->checkLibraryForAvailableLexer("a.hxx", ".hxx"), 1u);  // "CPP" is no lexer name
  EXPECT_EQ(v->checkLibraryForAvailableLexer("a.txt", ".txt"), 1u);
  EXPECT_FALSE(v->setLexerStyleFromLibrary("/src/a.txt", settings));

  // The library styles name no font or size, so style 5 must take both from STYLE_DEFAULT. They
  // are set before the library is applied for that reason.
  v->StyleSetFaceNameStd(STYLE_DEFAULT, "Monospace");
  v->StyleSetSize(STYLE_DEFAULT, 13);
  v->StyleSetForeground(7, 0x777777);
  v->SetLexer(SCLEX_CPP);
  v->SetText("int myType x");
  // The upper-case name must still match the pattern "*.cxx".
  ASSERT_TRUE(v->setLexerStyleFromLibrary("/src/A.CXX", settings));
  EXPECT_EQ(v->StyleGetForeground(5), 0x0000AAu);
  EXPECT_EQ(v->StyleGetBackground(5), 0x00BB00u);
  EXPECT_TRUE(v->StyleGetBold(5));
  EXPECT_EQ(v->StyleGetSize(5), 13);
  EXPECT_EQ(v->StyleGetFaceNameStd(5), "Monospace");
  EXPECT_EQ(v->StyleGetForeground(2), 0x123456u);
  EXPECT_NE(v->StyleGetBackground(2), 0x999999u);  // no background flag
  EXPECT_EQ(v->StyleGetForeground(7), 0x777777u);  // not listed: kept
  EXPECT_EQ(property("fold"), "1");
  EXPECT_EQ(property("fold.compact"), "0");
  v->Colourise(0, -1);
  EXPECT_EQ(v->GetStyleAt(0), SCE_C_WORD);
  EXPECT_EQ(v->GetStyleAt(4), SCE_C_WORD2);
  EXPECT_EQ(v->convertLexerStringToType(""), 1u);
  EXPECT_EQ(v->convertLexerStringToType("tcl"), 25u);
}

TEST_F(cOxScintillaStylesTest, CommandFilesAreStyledAndCompletedFromTheWordTree) {
  cOxScintillaCodeCompletion tree;
  tree.pushCode("open_file", "open_file name [read-only]");
  tree.pushCode("set_option tool_bar_style", "");
  tree.pushCode("set_option enable_status_bar", "");
  tree.sortVector();
  v->SetLexer(SCLEX_CONTAINER);
  v->setCodeCompletionTree(&tree);
  const std::string text = "# comment open_file\nOPEN_FILE x\n  open_file y\nset_option z\n";
  // The text is 59 characters long, so the end of 1000 asked for below also tests that styling
  // stops at the text's end.
  v->SetText(text);
  v->handleStyleNeeded(0, 1000);  // the mode is not 1 yet
  EXPECT_EQ(v->GetEndStyled(), 0);
  tree.stylingMode = 1;
  v->handleStyleNeeded(0, 1000);
  // One digit per character, line ends included. A command is coloured 1 in either case but only
  // at the line's start: "OPEN_FILE" counts, the indented "open_file" doesn't, and a comment line
  // is 8 throughout.
  const std::string expected =
      "88888888888888888888"
      "111111111000"
      "00000000000000"
      "1111111111000";
  // Stops the test before the loop could index past the end of expected.
  ASSERT_EQ(expected.size(), text.size());
  for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(v->GetStyleAt(static_cast<int>(i)), expected[i] - '0') << i;

  // A command word being typed pops the list up; a whole word its tip; a
  // comment line closes both.
  v->SetText("open");
  v->GotoPos(4);
  v->handleCodeCompletion();
  EXPECT_TRUE(v->AutoCompActive());
  // The space after the first word asks for its second words. "enable_status_bar" was pushed last
  // but must be the entry selected, as it sorts first.
  v->SetText("set_option ");
  v->GotoPos(11);
  v->handleCodeCompletion();
  ASSERT_TRUE(v->AutoCompActive());
  char current[64] = {};
  v->msg(SCI_AUTOCGETCURRENTTEXT, 0, reinterpret_cast<unsigned long long>(current));
  EXPECT_STREQ(current, "enable_status_bar");
  v->SetText("open_file");
  v->GotoPos(9);
  v->handleCodeCompletion();
  EXPECT_FALSE(v->AutoCompActive());
  EXPECT_TRUE(v->CallTipActive());
  v->SetText("# open more");
  v->GotoPos(6);
  v->handleCodeCompletion();
  EXPECT_FALSE(v->AutoCompActive());
  EXPECT_FALSE(v->CallTipActive());

  std::string list;
  // Scintilla's completion list needs sorted entries, and a space is its default separator.
  v->generateCodeCompletionString({"b", "a", "c"}, list);
  EXPECT_EQ(list, "a b c");
}

TEST_F(cOxScintillaStylesTest, FindBracesNamesThePartnerAndDirection) {
  v->SetText("a(]");
  // The 'x' shows whether partner was written: at the letter "a" the call fails and must leave it
  // as it was. The brackets in the text don't match, as findBraces only names the partner and
  // doesn't look for it.
  char brace = 0, partner = 'x';
  bool forward = false;
  EXPECT_FALSE(v->findBraces(0, brace, partner, forward));
  EXPECT_EQ(partner, 'x');
  EXPECT_TRUE(v->findBraces(1, brace, partner, forward));
  EXPECT_EQ(partner, ')');
  EXPECT_TRUE(forward);
  EXPECT_TRUE(v->findBraces(2, brace, partner, forward));
  EXPECT_EQ(partner, '[');
  EXPECT_FALSE(forward);
}

// Brace marks are read back from the screen: green (system colour 3) for a
// matched pair, red (5) for an unmatched brace.
class cOxScintillaStylesWallClockTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(f.x.valid());
    ASSERT_TRUE(f.open(true, "Brace test"));
    v = f.view;
    v->StyleSetSize(STYLE_DEFAULT, 16);
    // Copies the new size to all styles and would wipe the brace styles too, so it must come
    // before setBraceDetectionStyle.
    v->StyleClearAll();
    v->setBraceDetectionStyle(0);
    // A caret that doesn't blink keeps the pixels the same from one reading to the next.
    v->SetCaretPeriod(0);
  }
  // Whether the middle row of a character cell shows the colour beside
  // the glyph's strokes (and the caret); no text pixel has it.
  bool cellShows(int pos, unsigned colour) {
    // The cell runs from this position to the next one. The width is kept at 1 or more, so that
    // the area is never empty.
    int x0, y, x1, unused;
    f.screenPoint(pos, x0, y);
    f.screenPoint(pos + 1, x1, unused);
    const std::vector<unsigned> row = f.x.screenArea(x0, y, std::max(x1 - x0, 1), 1);
    return std::count(row.begin(), row.end(), colour) >= 3;
  }
  void highlightAt(const std::string& text, int caret) {
    v->SetText(text);
    v->GotoPos(caret);
    v->highlightBraces();
    // Lets the window repaint; without it the pixels read could be those of the previous text.
    gtkPumpFor(120);
  }
  cEditorViewFixture f;
  cEditorProbeView* v = nullptr;
};

TEST_F(cOxScintillaStylesWallClockTest, MatchedAndUnmatchedBracesAreMarked) {
  // Colours are 0xBBGGRR, so red is the low byte.
  const unsigned green = 0x00FF00, red = 0x0000FF;
  // The closing brace at the caret scans backward.
  highlightAt("()", 1);
  EXPECT_TRUE(cellShows(0, green));
  EXPECT_TRUE(cellShows(1, green));
  // Just after a closing brace at the end: the one before the caret.
  highlightAt("x{[()]}", 7);
  // The caret at 7 is past the last character, so the brace at 6 counts and pairs with the one at
  // 1. The inner bracket at 3 stays plain.
  EXPECT_TRUE(cellShows(1, green));
  EXPECT_TRUE(cellShows(6, green));
  EXPECT_FALSE(cellShows(3, green));
  // A round bracket closed by a square one, and one never closed.
  highlightAt("(]", 0);
  // Only the brace at the caret turns red; the wrong closer at 1 gets no mark.
  EXPECT_TRUE(cellShows(0, red));
  EXPECT_FALSE(cellShows(1, red));
  highlightAt("a ( b", 2);
  EXPECT_TRUE(cellShows(2, red));
  // No brace at or before the caret: no mark at all.
  highlightAt("(a) bc", 5);
  // The caret at 5 has "c" after it and "b" before it, so the matched pair at 0 and 2 must stay
  // unmarked.
  EXPECT_FALSE(cellShows(0, green));
  EXPECT_FALSE(cellShows(2, green));
}

}  // namespace
}  // namespace ox3::test
