#include "editor/view/cOxScintilla.h"

#include <gtest/gtest.h>

#include <SciLexer.h>

#include "editor/styles/cLexerStyleLibrary.h"
#include "editor/view/cOxScintillaCodeCompletion.h"
#include "tests/editor/scintillaViewTestSupport.h"
#include "tests/editor/styleLibraryTestSupport.h"

namespace ox3::test {
namespace {

std::string viewLexerName(cOxScintilla& view) {
  char name[64] = {};
  view.msg(SCI_GETLEXERLANGUAGE, 0, reinterpret_cast<unsigned long long>(name));
  return name;
}

std::string viewProperty(cOxScintilla& view, const char* key) {
  char value[64] = {};
  view.msg(SCI_GETPROPERTY, reinterpret_cast<unsigned long long>(key), reinterpret_cast<unsigned long long>(value));
  return value;
}

class cOxScintillaTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    ASSERT_TRUE(f.open(false));
    v = f.view;
  }
  std::string file(const std::string& name, const std::string& bytes = "text\n") {
    const std::string path = (dir / name).string();
    editorWriteBytes(path, bytes);
    return path;
  }
  oxTestTempDirectory dir{"oxview"};
  cScintillaViewFixture f;
  cOxScintilla* v = nullptr;
};

TEST_F(cOxScintillaTest, ANewViewIsEmptyWithItsMarginsMarkersAndIndicators) {
  EXPECT_EQ(v->GetLength(), 0);
  EXPECT_FALSE(v->GetModify());
  EXPECT_FALSE(v->CanUndo());
  EXPECT_EQ(v->GetEOLMode(), SC_EOL_CRLF);
  EXPECT_EQ(v->lexerMode, static_cast<unsigned>(SCLEX_NULL));
  EXPECT_EQ(v->GetLexer(), SCLEX_NULL);
  EXPECT_EQ(v->GetCodePage(), SC_CP_UTF8);
  EXPECT_TRUE(v->fileName.empty());
  // Change bar: only markers 23 and 24, ten pixels, no clicks.
  EXPECT_EQ(v->GetMarginMask(1), 0x1800000);
  EXPECT_EQ(v->GetMarginType(1), SC_MARGIN_SYMBOL);
  EXPECT_EQ(v->GetMarginWidth(1), 10);
  EXPECT_FALSE(v->GetMarginSensitive(1));
  // Folds in margin 2, clickable.
  EXPECT_EQ(static_cast<unsigned>(v->GetMarginMask(2)), static_cast<unsigned>(SC_MASK_FOLDERS));
  EXPECT_EQ(v->GetMarginWidth(2), 16);
  EXPECT_TRUE(v->GetMarginSensitive(2));
  EXPECT_EQ(v->msg(SCI_MARKERSYMBOLDEFINED, 23, 0), SC_MARK_LEFTRECT);
  EXPECT_EQ(v->msg(SCI_MARKERSYMBOLDEFINED, 24, 0), SC_MARK_LEFTRECT);
  EXPECT_EQ(v->msg(SCI_MARKERSYMBOLDEFINED, SC_MARKNUM_FOLDEROPEN, 0), SC_MARK_BOXMINUS);
  EXPECT_EQ(v->msg(SCI_MARKERSYMBOLDEFINED, SC_MARKNUM_FOLDER, 0), SC_MARK_BOXPLUS);
  EXPECT_EQ(v->IndicatorGetStyle(11), INDIC_SQUIGGLE);
  EXPECT_EQ(v->IndicatorGetForeground(11), 0x0000FFu);
  EXPECT_EQ(v->IndicatorGetStyle(10), INDIC_ROUNDBOX);
  EXPECT_EQ(v->IndicatorGetAlpha(10), 128);
  EXPECT_EQ(v->GetIndicatorCurrent(), 10);
  // Settings: the text colours and the tab rule.
  EXPECT_EQ(v->StyleGetBackground(STYLE_DEFAULT), f.settings.defaultBackground);
  EXPECT_EQ(v->StyleGetBackground(STYLE_LINENUMBER), f.settings.lineNumberBackground);
  EXPECT_EQ(v->GetTabWidth(), f.settings.tabWidth);
  EXPECT_EQ(v->GetUseTabs(), f.settings.useTabs);
  // Undo and redo keys reach the view instead of the control.
  EXPECT_FALSE(v->getFlagRedoUndoEnabled());
}

TEST_F(cOxScintillaTest, TheLineNumberMarginWidensAtEachPowerOfTenAndNeverNarrows) {
  v->SetText("1\n2\n3\n4\n5");
  v->defineLineNumberMarginWidth();
  const int three = static_cast<int>(v->TextWidthStd(STYLE_LINENUMBER, "999")) + 10;
  EXPECT_EQ(v->lineNumberMarginWidth, three);
  EXPECT_EQ(v->GetMarginWidth(0), three);
  EXPECT_EQ(v->lineNumberMarginLimit, 1000);

  // Line 1000 arrives by an insertion.
  v->DocumentEnd();
  std::string lines;
  for (int i = 5; i < 1000; ++i) lines += "\nx";
  v->InsertTextStd(static_cast<int>(v->GetLength()), lines);
  ASSERT_EQ(v->GetLineCount(), 1000);
  const int four = static_cast<int>(v->TextWidthStd(STYLE_LINENUMBER, "9999")) + 10;
  EXPECT_EQ(v->GetMarginWidth(0), four);
  EXPECT_EQ(v->lineNumberMarginLimit, 10000);
  v->DeleteRange(0, static_cast<int>(v->GetLength()) - 10);
  EXPECT_EQ(v->GetMarginWidth(0), four);
}

TEST_F(cOxScintillaTest, TheLexerFollowsTheFileNameThroughTheBuiltInRules) {
  struct cCase {
    const char* name;
    unsigned mode, subMode;
    const char* message;
  };
  const cCase cases[] = {
      {"main.cpp", SCLEX_CPP, 0, "Lexer mode : C."},
      {"MAIN.CPP", SCLEX_CPP, 0, "Lexer mode : C."},
      {"CMakeLists.txt", SCLEX_CMAKE, 0, "Lexer mode : Cmake."},
      {"Main.java", SCLEX_CPP, 1, "Lexer mode : cpp."},
      // Another file starts from no lexer.
      {"cmakelists.txt", SCLEX_NULL, 0, "Lexer mode : undefined."},
      {"a.vhdl", SCLEX_VHDL, 0, "Lexer mode : vhdl."},
      {"a.va", SCLEX_VERILOG, 0, "Lexer mode : verilog."},
      {"a.py", SCLEX_PYTHON, 0, "Lexer mode : Python."},
      {"a.tk", SCLEX_TCL, 0, "Lexer mode : Tcl."},
      {"a.xml", SCLEX_XML, 0, "Lexer mode : xml."},
      {"a.octave", SCLEX_MATLAB, 0, "Lexer mode : matlab."},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    f.log.messages.clear();
    ASSERT_TRUE(v->openFileForced(file(c.name), false, -1));
    EXPECT_EQ(v->lexerMode, c.mode);
    EXPECT_EQ(v->lexerSubMode, c.subMode);
    EXPECT_EQ(v->GetLexer(), static_cast<long long>(c.mode));
    EXPECT_TRUE(f.log.has(6, c.message)) << f.log.all();
  }
  // Java keywords for a .java file; saved under a name no rule knows, the
  // C++ lexer stays with the C++ keywords.
  v->openFileForced(file("B.java", "interface x;"), false, -1);
  v->Colourise(0, -1);
  EXPECT_EQ(v->GetStyleAt(0), SCE_C_WORD);
  f.log.messages.clear();
  ASSERT_TRUE(v->saveFile((dir / "notes.text").string()));
  EXPECT_EQ(v->lexerMode, static_cast<unsigned>(SCLEX_CPP));
  EXPECT_EQ(v->lexerSubMode, 0u);
  EXPECT_TRUE(f.log.has(6, "Lexer mode : undefined. Reusing previous Lexer."));
  v->Colourise(0, -1);
  EXPECT_NE(v->GetStyleAt(0), SCE_C_WORD);

  v->clearEditorForced();
  f.log.messages.clear();
  v->openFileForced(file("plain.dat"), false, -1);
  EXPECT_EQ(v->lexerMode, static_cast<unsigned>(SCLEX_NULL));
  EXPECT_TRUE(f.log.has(6, "Lexer mode : undefined."));
}

TEST_F(cOxScintillaTest, SpiceAndUpfComeFromTheBuiltInSetWithoutTheLexerLibrary) {
  // A library directory without the library file.
  f.settings.libraryPath = (dir / "vntedit").string();
  f.settings.spiceExtensions = {".spi"};
  ASSERT_TRUE(v->openFileForced(file("amp.spi", "* amp\nR1 a b 1k\n.end\n"), false, -1));
  EXPECT_EQ(v->lexerMode, cOxScintilla::spiceLexerMode);
  EXPECT_EQ(viewLexerName(*v), "Spice");
  EXPECT_EQ(viewProperty(*v, "spicelexersyntax"), "generic");
  v->Colourise(0, -1);
  EXPECT_EQ(v->GetStyleAt(0), 8);  // the comment line
  EXPECT_TRUE(f.log.has(6, "Lexer mode : spice."));
  // The extension is lower-cased before it is compared.
  v->openFileForced(file("amp.SPI"), false, -1);
  EXPECT_EQ(v->lexerMode, cOxScintilla::spiceLexerMode);
  v->openFileForced(file("power.upf", "create_power_domain PD\n"), false, -1);
  EXPECT_EQ(v->lexerMode, cOxScintilla::upfLexerMode);
  EXPECT_EQ(viewLexerName(*v), "Upf");
  // Action 72 asks for SPICE whatever the file.
  cOxTextEditorAction spice(72);
  EXPECT_TRUE(v->executeAction(spice));
  EXPECT_EQ(viewLexerName(*v), "Spice");
}

TEST_F(cOxScintillaTest, AViewGivenTheStyleLibraryTakesLexerAndStylesFromIt) {
  using namespace styleRecord;
  styleFile styles(dir.path(), 100);
  styles.putRow(100, library({{200, {"*.tcl"}, "scripts", 300}}));
  styles.putRow(200, lexer("cpp", {{5, 0x123456, 0x654321, true, false, false, false, false}}, true));
  styles.putRow(300, texts({"proc"}));
  cLexerStyleLibrary styleLibrary(styles.file());
  cScintillaViewFixture withLibrary;
  ASSERT_TRUE(withLibrary.open(false, "Editor view with library", &styleLibrary));
  cOxScintilla* w = withLibrary.view;
  const std::string path = file("run.tcl", "proc x {} {}\n");
  ASSERT_TRUE(w->openFileForced(path, false, -1));
  EXPECT_EQ(w->lexerMode, static_cast<unsigned>(SCLEX_CPP));
  EXPECT_TRUE(withLibrary.log.has(6, "Lexer mode : loaded from db."));
  EXPECT_EQ(w->StyleGetForeground(5), 0x123456u);
  EXPECT_EQ(w->StyleGetBackground(5), 0x654321u);
  EXPECT_EQ(viewProperty(*w, "fold"), "1");
  w->Colourise(0, -1);
  EXPECT_EQ(w->GetStyleAt(0), SCE_C_WORD);  // "proc" from the library's keyword list

  // The same file in a view without the library: the built-in Tcl rule.
  ASSERT_TRUE(v->openFileForced(path, false, -1));
  EXPECT_EQ(v->lexerMode, static_cast<unsigned>(SCLEX_TCL));
}

TEST_F(cOxScintillaTest, WordTreesColourCommandFilesOrAreAskedFor) {
  cOxScintillaCodeCompletion tree;
  tree.identifier = 4;
  tree.stylingMode = 1;
  v->setCodeCompletion(&tree);
  EXPECT_EQ(v->lexerMode, static_cast<unsigned>(SCLEX_CONTAINER));
  EXPECT_EQ(v->getCodeCompletionTree(), &tree);
  v->setCodeCompletion(4);
  EXPECT_EQ(f.owner.count(128), 0);
  v->setCodeCompletion(9);
  ASSERT_EQ(f.owner.count(128), 1);
  EXPECT_EQ(f.owner.of(128)[0].intArguments, (std::vector<int64_t>{7, 9}));
  // A tree that does not colour leaves the text to no lexer.
  cOxScintillaCodeCompletion plain;
  v->setCodeCompletion(&plain);
  EXPECT_EQ(v->lexerMode, static_cast<unsigned>(SCLEX_NULL));
  v->setCodeCompletion(nullptr);
  EXPECT_EQ(v->getCodeCompletionTree(), nullptr);
  EXPECT_EQ(v->lexerMode, static_cast<unsigned>(SCLEX_NULL));
}

TEST_F(cOxScintillaTest, ClearingForgetsTheFileTheMarksAndTheHistory) {
  ASSERT_TRUE(v->openFile(file("a.cpp", "int a;\nint b;\n"), true, -1));
  v->SetReadOnly(false);
  v->InsertTextStd(0, "x");
  v->changeBarMarkAsSaved();
  v->InsertTextStd(8, "y");
  ASSERT_EQ(v->changeBarMarks(0), 1 << 24);
  ASSERT_EQ(v->changeBarMarks(1), 1 << 23);
  f.owner.clear();
  EXPECT_TRUE(v->clearEditorForced());
  EXPECT_EQ(v->GetLength(), 0);
  EXPECT_TRUE(v->fileName.empty());
  EXPECT_FALSE(v->lastWriteTime.valid());
  EXPECT_EQ(v->lexerMode, static_cast<unsigned>(SCLEX_NULL));
  EXPECT_TRUE(v->changeBarHistory.empty());
  EXPECT_EQ(v->changeBarLines.size(), 0u);
  EXPECT_EQ(v->MarkerNext(0, 0x1800000), -1);
  EXPECT_FALSE(v->CanUndo());
  EXPECT_FALSE(v->GetModify());
  EXPECT_EQ(v->GetEOLMode(), SC_EOL_CRLF);
  ASSERT_EQ(f.owner.count(90), 1);
  EXPECT_EQ(f.owner.of(90)[0].stringArguments, std::vector<std::string>{""});
  EXPECT_EQ(f.owner.of(90)[0].intArguments, std::vector<int64_t>{7});
}

}  // namespace
}  // namespace ox3::test
