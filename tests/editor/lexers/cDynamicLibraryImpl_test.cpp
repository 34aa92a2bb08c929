/*
 * Tests lexer loading from the bottom up: opening a library by name, calling the entry points
 * found in it, and numbering its lexers in a registry. The reserved name is served by functions
 * inside the program, while other names are paths of shared libraries; both kinds answer through
 * the same three entry points. The registry hands out numbers from 1001 in load order, so what a
 * number means depends on what was loaded before. The registry tests check this by styling a real
 * document and comparing the style numbers, which differ between the test library and the built-in
 * set.
 */
#include "editor/lexers/cDynamicLibraryImpl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/styles/cOxLexerRegistry.h"
#include "tests/editor/lexers/lexerTestSupport.h"

namespace {

using getLexerCountFunction = int (*)();
using getLexerNameFunction = void (*)(unsigned int, char*, int);
using getLexerFactoryFunction = oxLexerFactoryFunction (*)(unsigned int);

// Must stay above the two paths built from it, as constants at namespace scope in one file are
// initialised in the order of their definition.
const std::string loaderLibraryDir = OX_TEST_LEXER_LIBRARY_DIR;
// The library the editor looks for beside the program, and one that lacks
// the factory entry point.
const std::string loaderCompleteLibrary = loaderLibraryDir + "/complete/libox_vntedit_lex.so";
const std::string loaderNoFactoryLibrary = loaderLibraryDir + "/no_factory/libox_vntedit_lex.so";

// The library's entry points, as Scintilla's loader finds them.
struct loaderEntryPoints {
  // FindFunction gives an untyped address, so the compiler cannot check these signatures against
  // the library. A name that is not found leaves a null pointer; test it before the call.
  explicit loaderEntryPoints(DynamicLibrary& library)
      : count(reinterpret_cast<getLexerCountFunction>(library.FindFunction("GetLexerCount"))),
        name(reinterpret_cast<getLexerNameFunction>(library.FindFunction("GetLexerName"))),
        factory(reinterpret_cast<getLexerFactoryFunction>(library.FindFunction("GetLexerFactory"))) {}
  getLexerCountFunction count;
  getLexerNameFunction name;
  getLexerFactoryFunction factory;
};

std::string loaderLexerName(const loaderEntryPoints& entry, unsigned int index) {
  // Zeroed because an unknown index writes nothing: the result is then an empty string, not stray
  // bytes.
  char text[100] = {};
  entry.name(index, text, sizeof text);
  return text;
}

TEST(LexerLoader, ReservedNameServesTheBuiltInSetWithoutAFile) {
  const std::unique_ptr<DynamicLibrary> library = DynamicLibrary::Load("<OxSpiceLexer>");
  ASSERT_TRUE(library->IsValid());
  // Valid but not loaded: the entry points come from the program itself and no shared library is
  // open behind them.
  EXPECT_FALSE(dynamic_cast<cDynamicLibraryImpl&>(*library).isLoaded());
  const loaderEntryPoints entry(*library);
  ASSERT_NE(entry.count, nullptr);
  ASSERT_NE(entry.name, nullptr);
  ASSERT_NE(entry.factory, nullptr);
  // Lookup is by exact name, letter case included, and covers just the entry points this set
  // offers.
  EXPECT_EQ(library->FindFunction("CreateLexer"), nullptr);
  EXPECT_EQ(library->FindFunction("getlexercount"), nullptr);

  ASSERT_EQ(entry.count(), 2);
  EXPECT_EQ(loaderLexerName(entry, 0), "Spice");
  EXPECT_EQ(loaderLexerName(entry, 1), "Upf");
  for (unsigned int index : {0u, 1u}) {
    // Two calls: the entry point returns a creating function for the index, and that function
    // makes the lexer. The caller owns the lexer and gives it up with Release, not delete.
    Scintilla::ILexer5* lexer = entry.factory(index)();
    EXPECT_STREQ(lexer->GetName(), index == 0 ? "Spice" : "Upf");
    EXPECT_EQ(lexer->GetIdentifier(), index == 0 ? 1001 : 1002);
    lexer->Release();
  }
  // Two lexers have the indices 0 and 1; past them there is no function to call, so the result is
  // null.
  EXPECT_EQ(entry.factory(2), nullptr);
}

TEST(LexerLoader, NamesAreCutToTheBufferAndUnknownIndicesWriteNothing) {
  struct nameCase {
    unsigned int index;
    int length;
    std::string expected;  // the first four bytes of the buffer afterwards
  };
  // The length counts the terminating zero: 3 leaves room for "Sp" and the zero, 1 for the zero
  // alone, and 0 or less for nothing. Index 2 names no lexer, so its buffer stays untouched even
  // with a length of 50.
  const nameCase cases[] = {
      {0, 3, std::string("Sp\0#", 4)}, {0, 1, std::string("\0###", 4)}, {0, 0, "####"},
      {0, -5, "####"},                 {2, 50, "####"},                  {1, 50, std::string("Upf\0", 4)},
  };
  for (const nameCase& c : cases) {
    char buffer[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
    OxSpiceLexer__GetLexerName(c.index, buffer, c.length);
    // Built from a fixed four bytes, so that zeros inside the buffer are compared too instead of
    // ending the string.
    EXPECT_EQ(std::string(buffer, 4), c.expected) << "index " << c.index << ", length " << c.length;
  }
}

TEST(LexerLoader, OtherNamesOpenSharedLibraries) {
  // The reserved name is exact: in other letters it is a file that is not there.
  for (const char* path : {"<oxspicelexer>", "/nonexistent/libox_vntedit_lex.so"}) {
    const std::unique_ptr<DynamicLibrary> library = DynamicLibrary::Load(path);
    // A failed load still returns an object; IsValid tells the failure, and lookups on it give
    // null.
    EXPECT_FALSE(library->IsValid()) << path;
    EXPECT_EQ(library->FindFunction("GetLexerCount"), nullptr) << path;
  }
  const std::unique_ptr<DynamicLibrary> library = DynamicLibrary::Load(loaderCompleteLibrary.c_str());
  ASSERT_TRUE(library->IsValid());
  const loaderEntryPoints entry(*library);
  ASSERT_NE(entry.count, nullptr);
  EXPECT_EQ(entry.count(), 2);
  EXPECT_EQ(loaderLexerName(entry, 1), "Upf");
  EXPECT_NE(entry.factory, nullptr);
}

class LexerRegistry : public testing::Test {
 protected:
  void SetUp() override {
    if (!ox3::test::gtkTestInit()) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(std::filesystem::exists(loaderCompleteLibrary));
  }

  // The styles the lexer of that number gives the text in a real document.
  std::string stylesBy(int number, const std::string& text) {
    Scintilla::ILexer5* lexer = registry.createLexer(number);
    if (lexer == nullptr) return "no lexer";
    ox3::test::scintillaTestDocument document;
    // The document gets the lexer here and this function does not release it, unlike the lexers
    // the tests create and keep themselves.
    document.setLexer(lexer);
    document.setText(text);
    document.colourise();
    return document.styles();
  }

  // New for each test, so numbering starts again at 1001.
  cOxLexerRegistry registry;
};

TEST_F(LexerRegistry, NumbersLibraryLexersFrom1001InLoadOrder) {
  // A title line, then an element line.
  const std::string netlist = "t\nR1 a 0 1\n";
  EXPECT_TRUE(registry.loadLexerLibrary(loaderCompleteLibrary));
  EXPECT_TRUE(registry.loadLexerLibrary("<OxSpiceLexer>"));
  // A path loaded before is not loaded again.
  EXPECT_FALSE(registry.loadLexerLibrary(loaderCompleteLibrary));

  // One style number per byte. The test library's lexers paint the whole text in 3 or 4, which
  // tells them from the built-in lexers.
  EXPECT_EQ(stylesBy(1001, netlist), std::string(netlist.size(), 3));
  EXPECT_EQ(stylesBy(1002, netlist), std::string(netlist.size(), 4));
  // Of the 11 bytes, the title "t" has style 8, its line end 0, "R1" 14 and the remaining 7 bytes
  // 15.
  EXPECT_EQ(stylesBy(1003, netlist),
            std::string(1, 8) + std::string(1, 0) + std::string(2, 14) + std::string(netlist.size() - 4, 15));
  EXPECT_EQ(stylesBy(1004, "upf_version 2.0\n"), std::string(11, 1) + std::string(5, 0));
  // Two libraries of two lexers each use up 1001 to 1004.
  EXPECT_EQ(stylesBy(1005, netlist), "no lexer");

  int number = 0;
  Scintilla::ILexer5* upf = registry.createLexer("Upf", number);
  ASSERT_NE(upf, nullptr);
  // Both libraries have a lexer named "Upf", numbered 1002 and 1004; the one loaded first is
  // found.
  EXPECT_EQ(number, 1002);
  upf->Release();
}

TEST_F(LexerRegistry, BuiltInSetFirstGivesSpice1001AndUpf1002) {
  EXPECT_TRUE(registry.loadLexerLibrary("<OxSpiceLexer>"));
  for (int number : {1001, 1002}) {
    Scintilla::ILexer5* lexer = registry.createLexer(number);
    ASSERT_NE(lexer, nullptr);
    // The identifier the built-in lexers report agrees with the registry's number here because
    // their set is loaded first; after another library of two it is registered as 1003 and 1004.
    EXPECT_EQ(lexer->GetIdentifier(), number);
    lexer->Release();
  }
  // Numbers below 1001 are Lexilla's, by identifier.
  Scintilla::ILexer5* cpp = registry.createLexer(3);
  ASSERT_NE(cpp, nullptr);
  EXPECT_STREQ(cpp->GetName(), "cpp");
  cpp->Release();
}

TEST_F(LexerRegistry, LibrariesThatCannotServeAddNoLexer) {
  EXPECT_FALSE(registry.loadLexerLibrary(loaderNoFactoryLibrary));
  EXPECT_FALSE(registry.loadLexerLibrary("<OXSPICELEXER>"));
  EXPECT_FALSE(registry.loadLexerLibrary(loaderLibraryDir + "/none/libox_vntedit_lex.so"));
  // A refused library uses up no number.
  EXPECT_EQ(registry.createLexer(1001), nullptr);
  // The built-in set, loaded after them, still starts at 1001.
  EXPECT_TRUE(registry.loadLexerLibrary("<OxSpiceLexer>"));
  // Bytes 2 and 3 are "R1", which the built-in Spice lexer gives style 14.
  EXPECT_EQ(stylesBy(1001, "t\nR1 a 0 1\n").substr(2, 2), std::string(2, 14));
}

}  // namespace
