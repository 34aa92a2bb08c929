#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/files/writerTemporaries.h"
#include "editor/host/cOxScintillaMessages.h"
#include "tests/editor/editorTestSupport.h"
#include "tests/support/oxTestKilledWriter.h"

namespace ox3::test {
namespace {

class cOxScintillaFilesTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(tmp.ok());
    ASSERT_TRUE(f.open(false));
    v = f.view;
  }
  std::string file(const std::string& name) const { return (tmp / name).string(); }
  oxTestTempDirectory tmp{"oxeditfiles"};
  cEditorViewFixture f;
  cEditorProbeView* v = nullptr;
};

// Lines of 10 characters each.
std::string linesWithEnds(const std::vector<std::string>& ends) {
  std::string text;
  for (const std::string& end : ends) text += "0123456789" + end;
  return text;
}

TEST_F(cOxScintillaFilesTest, TheEndOfLineModeFollowsTheLineEndsFound) {
  const std::string crlf = "\r\n", lf = "\n", cr = "\r";
  struct cCase {
    std::string name;
    std::string bytes;
    int mode;
    bool mixed;
  };
  const std::vector<cCase> cases = {
      {"lf", linesWithEnds({lf, lf, lf, lf, lf}), SC_EOL_LF, false},
      {"crlf", linesWithEnds({crlf, crlf, crlf, crlf}), SC_EOL_CRLF, false},
      {"cr", linesWithEnds({cr, cr, cr, cr, cr}), SC_EOL_CR, false},
      // 3 CR LF, 3 LF, 1 CR: the tie between CR LF and LF goes to CR LF.
      {"mixed crlf", linesWithEnds({crlf, lf, crlf, lf, crlf, lf, cr}), SC_EOL_CRLF, true},
      // 2 CR LF, 3 LF, 3 CR: the tie between LF and CR goes to LF.
      {"mixed lf", linesWithEnds({crlf, lf, cr, lf, cr, crlf, lf, cr}), SC_EOL_LF, true},
      {"mixed cr", linesWithEnds({cr, cr, lf, cr}), SC_EOL_CR, true},
      {"no line end", std::string(60, 'x'), SC_EOL_CRLF, false},
      {"empty", "", SC_EOL_CRLF, false},
      {"short lf", "a\nb\nc\n", SC_EOL_LF, false},
      {"short cr", "a\rb\r", SC_EOL_CR, false},
      {"one lf", "R1 a b 1k\n", SC_EOL_LF, false},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    editorWriteBytes(file("eol.txt"), c.bytes);
    v->SetEOLMode(SC_EOL_CR);
    ASSERT_TRUE(v->LoadFile(file("eol.txt")));
    EXPECT_EQ(v->GetEOLMode(), c.mode);
    EXPECT_EQ(v->getFlagInhomogeneousEolCharacters(), c.mixed);
    EXPECT_EQ(v->GetTextStd(), c.bytes);
    EXPECT_FALSE(v->CanUndo());
    EXPECT_FALSE(v->GetModify());
    EXPECT_EQ(v->GetCurrentPos(), 0);
  }
  v->ConvertEOLs(SC_EOL_LF);
  EXPECT_FALSE(v->getFlagInhomogeneousEolCharacters());

  // The load leaves undo collection as it found it; an edit after it
  // undoes back to the file's text.
  editorWriteBytes(file("eol.txt"), "loaded\n");
  v->SetUndoCollection(false);
  ASSERT_TRUE(v->LoadFile(file("eol.txt")));
  EXPECT_FALSE(v->GetUndoCollection());
  v->SetUndoCollection(true);
  ASSERT_TRUE(v->LoadFile(file("eol.txt")));
  EXPECT_TRUE(v->GetUndoCollection());
  v->InsertTextStd(0, "x");
  ASSERT_TRUE(v->CanUndo());
  v->Undo();
  EXPECT_EQ(v->GetTextStd(), "loaded\n");
  EXPECT_FALSE(v->CanUndo());
}

TEST_F(cOxScintillaFilesTest, TheLoadingFlagMarksOnlyTheLoadsOwnChanges) {
  editorWriteBytes(file("a.txt"), "some text of the file\n");
  v->SetText("old");
  v->modifiedWhileLoading.clear();
  ASSERT_TRUE(v->LoadFile(file("a.txt")));
  ASSERT_FALSE(v->modifiedWhileLoading.empty());
  EXPECT_TRUE(std::all_of(v->modifiedWhileLoading.begin(), v->modifiedWhileLoading.end(), [](bool b) { return b; }));
  EXPECT_FALSE(v->getFlagFileIsLoaded());
  v->modifiedWhileLoading.clear();
  v->AppendText("x");
  ASSERT_FALSE(v->modifiedWhileLoading.empty());
  EXPECT_TRUE(std::none_of(v->modifiedWhileLoading.begin(), v->modifiedWhileLoading.end(), [](bool b) { return b; }));
}

TEST_F(cOxScintillaFilesTest, UnicodeFilesLoadAsUtf8AndSaveInTheirOwnForm) {
  // Python's codecs write the files; \u00e9 and the clef U+1D11E need two
  // and four bytes in UTF-8, the clef a surrogate pair in UTF-16.
  const std::string literal = "'caf\\u00e9 \\U0001d11e line one\\nsecond line of text\\nthird line, the end\\n'";
  const std::string utf8 = "caf\xC3\xA9 \xF0\x9D\x84\x9E line one\nsecond line of text\nthird line, the end\n";
  // utf-8-sig and utf-16 write a byte-order mark, utf-8, utf-16-be and
  // utf-16-le none: a mark read is written back, none read none written.
  for (const char* codec : {"utf-8-sig", "utf-8", "utf-16", "utf-16-be", "utf-16-le"}) {
    SCOPED_TRACE(codec);
    const std::string in = file("in.txt"), out = file("out.txt");
    ASSERT_TRUE(editorWritePythonEncoded(in, literal, codec));
    ASSERT_TRUE(v->LoadFile(in));
    EXPECT_EQ(v->GetTextStd(), utf8);
    EXPECT_EQ(v->GetEOLMode(), SC_EOL_LF);
    ASSERT_TRUE(v->SaveFile(out));
    EXPECT_TRUE(editorReadBytes(out) == editorReadBytes(in));
  }
}

// The bytes Python gives for a file after a line was put in front of line
// 2 (a Python string literal), decoded and encoded again with the codec.
std::string pythonWithLineInserted(const std::string& path, const std::string& codec, const std::string& line) {
  const std::string expected = path + ".expected";
  const std::string program = "d=open('" + path + "','rb').read().decode('" + codec +
                              "'); l=d.splitlines(True); l.insert(1," + line + "); open('" + expected +
                              "','wb').write(''.join(l).encode('" + codec + "')); print(1)";
  if (pythonNumbers(program).size() != 1) return "python failed";
  return editorReadBytes(expected);
}

TEST_F(cOxScintillaFilesTest, ALineTypedIntoAFileChangesOnlyThatLine) {
  const std::string deck = "* a deck of twenty-five lines\n" + linesWithEnds({"\n", "\n", "\n"});
  std::string nulAt32 = deck, nulAt1 = deck;
  nulAt32[32] = '\0';
  nulAt1[1] = '\0';
  struct cCase {
    std::string name;
    std::string bytes;
    std::string codec;  // Python's, to read and write the expected file
    int eolMode;
  };
  const std::vector<cCase> cases = {
      {"NUL at byte 32", nulAt32, "utf-8", SC_EOL_LF},
      {"NUL at byte 1", nulAt1, "utf-8", SC_EOL_LF},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + deck, "utf-8-sig", SC_EOL_LF},
      {"LF under 40 bytes", "R1 a b 1k\nR2 b 0 2k\n.end\n", "utf-8", SC_EOL_LF},
      {"CR LF", "R1 a b 1k\r\nR2 b 0 2k\r\n", "utf-8", SC_EOL_CRLF},
      {"CR only", "R1 a b 1k\rR2 b 0 2k\r", "utf-8", SC_EOL_CR},
      {"Latin-1", "* 5\xB5 10\xB0 caf\xE9\nC1 a b 5\xB5\n.end", "latin-1", SC_EOL_LF},
      {"UTF-16 LE with a mark, CR LF", "\xFF\xFE" + std::string("R\0" "1\0\r\0\n\0" "R\0" "2\0\r\0\n\0", 16),
       "utf-16", SC_EOL_CRLF},
      {"UTF-16 BE without a mark", std::string("\0R\0" "1\0\n\0R\0" "2\0\n", 12), "utf-16-be", SC_EOL_LF},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = file("deck.cir");
    editorWriteBytes(path, c.bytes);
    editorWriteBytes(path + ".before", c.bytes);
    ASSERT_TRUE(v->LoadFile(path));
    EXPECT_EQ(v->GetEOLMode(), c.eolMode);
    // Return where the user typed: the control's own new line, in the
    // file's line-end form. The micro sign comes as typing gives it, UTF-8.
    v->GotoPos(v->PositionFromLine(1));
    v->AddText("X1 5\xC2\xB5");
    v->msg(SCI_NEWLINE, 0, 0);
    ASSERT_TRUE(v->SaveFile(path));
    const std::string expected = pythonWithLineInserted(path + ".before", c.codec, "'X1 5\\u00b5'+" + [&] {
      switch (c.eolMode) {
        case SC_EOL_CR: return std::string("'\\r'");
        case SC_EOL_LF: return std::string("'\\n'");
        default: return std::string("'\\r\\n'");
      }
    }());
    EXPECT_TRUE(editorReadBytes(path) == expected) << "saved " << editorReadBytes(path).size() << " bytes";
  }
}

TEST_F(cOxScintillaFilesTest, ACharacterLatin1CannotHoldStopsTheSaveAndNamesItsLine) {
  const std::string latin1 = "* 5\xB5\nC1 a b 5\xB5\n";
  const std::string path = file("latin1.cir");
  editorWriteBytes(path, latin1);
  ASSERT_TRUE(v->LoadFile(path));
  EXPECT_EQ(v->GetTextStd(), "* 5\xC2\xB5\nC1 a b 5\xC2\xB5\n");
  v->GotoPos(v->PositionFromLine(1));
  v->AddText("R1 10\xCE\xA9\n");
  EXPECT_FALSE(v->SaveFile(path));
  EXPECT_EQ(v->getSaveFailure(), "the character \"\xCE\xA9\" in line 2 has no form in the file's 8-bit text");
  EXPECT_TRUE(v->GetModify());
  EXPECT_TRUE(editorReadBytes(path) == latin1);

  // A text of no file is UTF-8, whatever the file before it was.
  v->forgetLoadedForm();
  ASSERT_TRUE(v->SaveFile(path));
  EXPECT_EQ(editorReadBytes(path), "* 5\xC2\xB5\nR1 10\xCE\xA9\nC1 a b 5\xC2\xB5\n");
}

TEST_F(cOxScintillaFilesTest, FilesWithNulBytesAndUtf32FilesSaveBackByteForByte) {
  std::string withNul = "before the nul";
  withNul.push_back('\0');
  withNul += " and after it, which must not be lost\n";
  editorWriteBytes(file("nul.bin"), withNul);
  ASSERT_TRUE(v->LoadFile(file("nul.bin")));
  EXPECT_EQ(v->GetLength(), static_cast<long long>(withNul.size()));
  EXPECT_EQ(v->GetTextStd(), withNul);
  ASSERT_TRUE(v->SaveFile(file("nul.out")));
  EXPECT_EQ(editorReadBytes(file("nul.out")), withNul);

  ASSERT_TRUE(editorWritePythonEncoded(file("u32.txt"), "'thirty-two bits per character\\nline two\\n'", "utf-32"));
  const std::string utf32 = editorReadBytes(file("u32.txt"));
  ASSERT_TRUE(v->LoadFile(file("u32.txt")));
  EXPECT_EQ(v->GetLength(), static_cast<long long>(utf32.size()));
  ASSERT_TRUE(v->SaveFile(file("u32.out")));
  EXPECT_EQ(editorReadBytes(file("u32.out")), utf32);
}

TEST_F(cOxScintillaFilesTest, AFailedOpenOrWriteLeavesTextAndSavePoint) {
  v->SetText("kept");
  EXPECT_FALSE(v->LoadFile(file("missing.txt")));
  EXPECT_EQ(v->GetTextStd(), "kept");
  EXPECT_TRUE(v->LoadFile(std::string(file("missing.txt"))) == false);
  EXPECT_FALSE(v->LoadFile(ox3::cOxString(file("missing.txt"))));

  ASSERT_TRUE(v->GetModify());
  EXPECT_FALSE(v->SaveFile(file("no/such/dir/x.txt")));
  EXPECT_TRUE(v->GetModify());
  // /dev/full opens, then refuses the bytes: not saved.
  v->SetText(std::string(100000, 'z'));
  EXPECT_FALSE(v->SaveFile("/dev/full"));
  EXPECT_TRUE(v->GetModify());
  ASSERT_TRUE(v->SaveFile(file("ok.txt")));
  EXPECT_FALSE(v->GetModify());
  EXPECT_EQ(editorReadBytes(file("ok.txt")), std::string(100000, 'z'));
}

// A deck's save killed inside its write (in a child process, once its
// temporary file holds a megabyte) leaves that file beside the deck, which
// stays whole; the next save of another deck into the folder removes it,
// but not a user's file that only looks like a temporary one.
TEST_F(cOxScintillaFilesTest, ASaveKilledInsideItsWriteLeavesNothingPastTheNextSaveIntoItsFolder) {
  constexpr rlim_t kWrittenAtTheKill = 1 << 20;
  const std::string old = "* the deck as it was saved before\n";
  editorWriteBytes(file("big.cir"), old);
  std::string deck;
  for (int line = 0; deck.size() < 4 * kWrittenAtTheKill; ++line)
    deck += "R" + std::to_string(line) + " n" + std::to_string(line) + " 0 1k\n";
  v->SetText(deck);
  const auto killed =
      oxTestKilledWriter::stoppedInsideWrite(kWrittenAtTheKill, [&] { v->SaveFile(file("big.cir")); });
  ASSERT_TRUE(killed->started());
  const std::string writer = std::to_string(killed->pid());
  const std::string left = ".big.cir.oxtmp@" + ox3::writerTemporaries::thisMachine() + "." + writer + ".";
  killed->kill();
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(tmp.path())) names.insert(entry.path().filename());
  ASSERT_EQ(names.size(), 2u);
  ASSERT_EQ(names.begin()->rfind(left, 0), 0u) << *names.begin();
  const std::string usersOwn = ".notes." + writer + ".abcdef";
  editorWriteBytes(file(usersOwn), "the user's notes\n");

  v->SetText("* a small deck\n");
  ASSERT_TRUE(v->SaveFile(file("small.cir"))) << v->getSaveFailure();
  names.clear();
  for (const auto& entry : std::filesystem::directory_iterator(tmp.path())) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"big.cir", "small.cir", usersOwn}));
  EXPECT_EQ(editorReadBytes(file("big.cir")), old);
}

TEST_F(cOxScintillaFilesTest, TextGettersCopyRangesLinesAndTheSelection) {
  v->SetText("0123456789abc\nsecond\nlast");
  std::string text;
  v->GetTextRange(4, 10, text);
  EXPECT_EQ(text, "456789");
  v->GetTextRange(10, 4, text);
  EXPECT_EQ(text, "456789");
  v->GetTextRange(5, 5, text);
  EXPECT_EQ(text, "");
  v->GetTextRange(40, 50, text);
  EXPECT_EQ(text, "");
  v->GetTextRange(21, 1000, text);
  EXPECT_EQ(text, "last");

  v->GetLine(1, text);
  EXPECT_EQ(text, "second\n");
  v->GotoPos(23);
  int offset = -1;
  v->GetCurLine(offset, text);
  EXPECT_EQ(text, "last");
  EXPECT_EQ(offset, 2);

  v->SetSelectionVoid(3, 3);
  EXPECT_EQ(v->GetSelectedTextStd(), "");
  v->SetSelectionVoid(14, 20);
  EXPECT_EQ(v->GetSelectedTextStd(), "second");

  v->StyleSetFaceNameStd(3, "Sans");
  EXPECT_EQ(v->StyleGetFaceNameStd(3), "Sans");
}

}  // namespace
}  // namespace ox3::test
