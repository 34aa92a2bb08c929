/*
 * Tests cLexerStyleLibrary: finding a language by file pattern, following its record numbers to a
 * lexer and keyword lists, and writing all of these back. Rows are put into a temporary store with
 * the sqlite3 tool and read through the class, or written by the class and read with the tool, so
 * its output is judged against bytes it did not make. A library object remembers what it has read.
 * Tests therefore change a row behind its back to see whether a look-up goes to the file again,
 * and build a new object where they need a fresh reading.
 */
#include "editor/styles/cLexerStyleLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/editor/styleLibraryTestSupport.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

namespace record = ox3::test::styleRecord;
using lexerStyleLibrary::cLanguage;
using lexerStyleLibrary::cLexer;

// The store's table of contents lists this key as the library record, so the row with the
// languages must be put under the same number to be found.
constexpr unsigned long long styleLibraryKey = 100;

// Languages in file order: ".spi" files and one netlist by name, then a
// pattern in capitals, a second ".spi" language that never wins, and C++
// with a missing lexer record.
const std::vector<record::language> styleLibraryLanguages = {
    {200, {"*.spi", "netlist.cir"}, "Spice netlists", 300},
    {201, {"*.SPI"}, "Shouting", 301},
    {202, {"*.spi"}, "Second spice", 302},
    {250, {"*.cpp"}, "C++", 303},
};

// Gives each test a store with the library record, lexers 200 and 201 and keyword list 300.
// Records 202, 250 and 301 to 303 are named by languages but have no row, so a test that needs one
// puts it in before the library reads it.
class StyleLibrary : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.ok());
    file = std::make_unique<record::styleFile>(temp.path(), styleLibraryKey);
    file->putRow(styleLibraryKey, record::library(styleLibraryLanguages));
    // The two styles set opposite flags: the first has background and bold, the second normal
    // weight, italic and filled line ends. Flags read in the wrong order would therefore show. The
    // second style number uses all 32 bits.
    file->putRow(200, record::lexer("cpp",
                                    {{5, 0x0000FF, 0x00FF00, true, true, false, false, false},
                                     {0xFFFFFFFF, 1, 2, false, false, true, true, true}},
                                    true));
    file->putRow(201, record::lexer("tcl", {{1, 3, 4, false, false, false, false, false}}, false));
    // The empty string in the middle must survive as a list of its own, since the position of a
    // keyword list counts; dropping it would move "xor" from third to second place.
    file->putRow(300, record::texts({"and or", "", "xor"}));
  }

  // Declared before the store so that it is destroyed after it: the directory outlives the object
  // that works in it.
  ox3::test::oxTestTempDirectory temp{"oxstylelib"};
  std::unique_ptr<record::styleFile> file;
};

// Languages are tried in file order, so "Spice netlists" wins "*.spi" and "Second spice" is never
// returned, although all four languages are loaded.
TEST_F(StyleLibrary, FindsTheFirstLanguageWhosePatternMatchesByteForByte) {
  cLexerStyleLibrary library(file->file());
  const cLanguage* spice = library.findLanguage("a.spi", ".spi");
  ASSERT_NE(spice, nullptr);
  EXPECT_EQ(spice->name, "Spice netlists");
  EXPECT_EQ(spice->keywordLists(), (std::vector<std::string>{"and or", "", "xor"}));
  ASSERT_EQ(library.getLanguages().size(), 4u);

  struct lookUp {
    const char* fileName;
    const char* extension;
    const char* language;  // null: none
  };
  // A "*" pattern is compared with the extension argument, not with the end of the file name:
  // "A.SPI" passed with ".spi" finds "Spice netlists", and with ".SPI" finds "Shouting". A pattern
  // without a star must equal the whole name, so "dir/netlist.cir" finds nothing.
  const lookUp cases[] = {
      {"netlist.cir", ".cir", "Spice netlists"}, {"other.cir", ".cir", nullptr},
      {"dir/netlist.cir", ".cir", nullptr},      {"A.SPI", ".spi", "Spice netlists"},
      {"A.SPI", ".SPI", "Shouting"},             {"x.cpp", ".cpp", "C++"},
      {"spi", "", nullptr},
  };
  for (const lookUp& c : cases) {
    const cLanguage* found = library.findLanguage(c.fileName, c.extension);
    if (c.language == nullptr)
      EXPECT_EQ(found, nullptr) << c.fileName;
    else
      EXPECT_EQ(found != nullptr ? found->name : "none", c.language) << c.fileName;
  }
}

// A lexer counts as found only with both a name and at least one style. Each of the three ways to
// fail is tried: no name (202), no record (250) and no style (201).
TEST_F(StyleLibrary, ReadsALanguagesLexerOnceAndOnlyWhenItHasANameAndStyles) {
  file->putRow(202, record::lexer("", {{1, 3, 4, false, false, false, false, false}}, false));
  file->putRow(303, record::texts({"class"}));
  cLexerStyleLibrary library(file->file());
  const cLanguage* spice = library.findLanguage("a.spi", ".spi");
  ASSERT_NE(spice, nullptr);
  const cLexer* lexer = library.findLexer(*spice);
  ASSERT_NE(lexer, nullptr);
  EXPECT_EQ(lexer->name, "cpp");
  EXPECT_TRUE(lexer->folding);
  EXPECT_EQ(lexer->recordId, 200u);
  ASSERT_EQ(lexer->styles.size(), 2u);
  const lexerStyleLibrary::cStyle& first = lexer->styles[0];
  EXPECT_EQ(first.styleNumber, 5u);
  EXPECT_EQ(first.foreground, 0x0000FFu);
  EXPECT_EQ(first.background, 0x00FF00u);
  EXPECT_TRUE(first.hasBackground && first.bold);
  EXPECT_FALSE(first.normalWeight || first.italic || first.eolFilled);
  const lexerStyleLibrary::cStyle& cleared = lexer->styles[1];
  EXPECT_EQ(cleared.styleNumber, 0xFFFFFFFFu);
  EXPECT_TRUE(cleared.normalWeight && cleared.italic && cleared.eolFilled);
  // The same pointer comes back, so the second call is answered from the lexers already held
  // rather than by a new object.
  EXPECT_EQ(library.findLexer(*spice), lexer);

  // A lexer record with styles but no name, and a missing one.
  cLanguage second = library.getLanguages()[2];
  // Language 2 has to be taken from the list by index, because a look-up for ".spi" stops at
  // language 0. A copy serves as well as the original here.
  EXPECT_EQ(library.findLexer(second), nullptr);
  const cLanguage* cpp = library.findLanguage("x.cpp", ".cpp");
  ASSERT_NE(cpp, nullptr);
  EXPECT_EQ(library.findLexer(*cpp), nullptr);
  // Cached empty, the missing record is not looked for again.
  file->putRow(250, record::lexer("cpp", {{1, 3, 4, false, false, false, false, false}}, false));
  EXPECT_EQ(library.findLexer(*cpp), nullptr);
  // The three are 200, 202 and 250: failed readings are kept as entries too, which is what stops a
  // second reading. Lexer 201 was not asked for and is not among them.
  EXPECT_EQ(library.getLexers().size(), 3u);

  // A lexer with a name but no style.
  file->putRow(201, record::lexer("tcl", {}, false));
  cLexerStyleLibrary fresh(file->file());
  const cLanguage* shouting = fresh.findLanguage("A.SPI", ".SPI");
  ASSERT_NE(shouting, nullptr);
  EXPECT_EQ(fresh.findLexer(*shouting), nullptr);
}

// One library object lives through three states of the same path: no file, a store without a
// library record, and a store with one. Finding nothing must not be remembered, or the last
// look-up would still return null.
TEST(StyleLibraryFile, MissingFileOrRecordIsLookedForAgainAtTheNextLookUp) {
  ox3::test::oxTestTempDirectory temp("oxstylelib");
  ASSERT_TRUE(temp.ok());
  const std::string fileName = (temp.path() / "editor_styles.db").string();
  cLexerStyleLibrary library(fileName);
  EXPECT_FALSE(library.loadFromConfig());
  EXPECT_EQ(library.findLanguage("a.spi", ".spi"), nullptr);
  // Saving fails without a store and must not create one as a side effect.
  EXPECT_FALSE(library.saveToConfig());
  EXPECT_FALSE(std::filesystem::exists(fileName));

  // A store without a library record: loading works and finds nothing.
  record::styleFile emptyStore(temp.path(), 0);
  EXPECT_TRUE(library.loadFromConfig());
  EXPECT_EQ(library.findLanguage("a.spi", ".spi"), nullptr);

  record::styleFile withRecord(temp.path(), styleLibraryKey);
  withRecord.putRow(styleLibraryKey, record::library({{200, {"*.spi"}, "Spice", 300}}));
  // No loadFromConfig call comes first: the look-up itself reads the record that has appeared
  // since.
  const cLanguage* found = library.findLanguage("a.spi", ".spi");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name, "Spice");
}

TEST_F(StyleLibrary, DamagedRecordsGiveEmptyLookUpsWithoutGreatAllocations) {
  // The element tag of keyword lists where languages belong: two cleared
  // languages stay, match nothing, and the file is not read again.
  file->putRow(styleLibraryKey, record::library(styleLibraryLanguages, 47));
  cLexerStyleLibrary library(file->file());
  EXPECT_FALSE(library.loadFromConfig());
  ASSERT_EQ(library.getLanguages().size(), styleLibraryLanguages.size());
  for (const cLanguage& language : library.getLanguages()) EXPECT_TRUE(language.filePatterns.empty());
  file->putRow(styleLibraryKey, record::library(styleLibraryLanguages));
  // Unlike a missing record, a damaged one is remembered: the cleared languages fill the list, so
  // the good row written just before is not read.
  EXPECT_EQ(library.findLanguage("a.spi", ".spi"), nullptr);

  // Counts far beyond what the records hold.
  const std::string hugeLanguages = record::hexU32(12) + record::hexCount(1ull << 40) + record::hexU32(46);
  // The record announces 2^40 languages and ends there. Loading must fail with an empty list
  // instead of reserving room for the announced count.
  file->putRow(styleLibraryKey, hugeLanguages);
  cLexerStyleLibrary huge(file->file());
  EXPECT_FALSE(huge.loadFromConfig());
  EXPECT_TRUE(huge.getLanguages().empty());

  file->putRow(styleLibraryKey, record::library(styleLibraryLanguages));
  // Here the library record is sound and the records it points to are damaged, so the language is
  // still found while its lexer and keyword lists come out empty.
  file->putRow(200, record::text("cpp") + record::hexU32(12) + record::hexCount(1ull << 60) + record::hexU32(43));
  // Forty hexadecimal digits are 20 bytes, which ends the record before its only string is
  // complete. The cut must fall on an even number of digits, or the text would not be a valid SQL
  // blob.
  file->putRow(300, record::texts({"and or"}).substr(0, 40));
  cLexerStyleLibrary damaged(file->file());
  const cLanguage* spice = damaged.findLanguage("a.spi", ".spi");
  ASSERT_NE(spice, nullptr);
  EXPECT_TRUE(spice->keywordLists().empty());
  EXPECT_EQ(damaged.findLexer(*spice), nullptr);

  // A style list under another element tag leaves no style the view applies.
  file->putRow(200, record::lexer("cpp", {{1, 3, 4, false, false, false, false, false}}, false, 45));
  cLexerStyleLibrary wrongTag(file->file());
  const cLanguage* language = wrongTag.findLanguage("a.spi", ".spi");
  ASSERT_NE(language, nullptr);
  // Both outcomes pass: no lexer at all, or one whose style numbers lie above 255, the highest
  // style Scintilla has.
  if (const cLexer* lexer = wrongTag.findLexer(*language)) {
    for (const lexerStyleLibrary::cStyle& style : lexer->styles) EXPECT_GT(style.styleNumber, 255u);
  }
}

TEST(StyleLibraryFile, CreatedLanguagesAndLexersAreWrittenAsTheRecordLayoutSays) {
  ox3::test::oxTestTempDirectory temp("oxstylelib");
  ASSERT_TRUE(temp.ok());
  record::styleFile store(temp.path(), 0);
  cLexerStyleLibrary library(store.file());

  // Creating a language gives it a keyword record number and writes an empty keyword row at once,
  // before any save. The same holds for the lexer below, and the two numbers must differ because
  // both rows share one table.
  cLanguage& upf = library.findOrCreateLanguage({"*.upf", "power.tcl"});
  const unsigned long long keywordId = upf.keywords.recordId;
  ASSERT_NE(keywordId, 0u);
  EXPECT_EQ(store.row(keywordId), record::texts({}));
  cLexer& tcl = library.findOrCreateLexer("tcl");
  const unsigned long long lexerId = tcl.recordId;
  ASSERT_NE(lexerId, 0u);
  ASSERT_NE(lexerId, keywordId);
  EXPECT_EQ(store.row(lexerId), record::lexer("tcl", {}, false));
  EXPECT_EQ(&library.findOrCreateLexer("tcl"), &tcl);

  upf.name = "UPF";
  // This number is the only link from the language to its lexer. The changes here are made through
  // the returned references and reach the file with saveToConfig.
  upf.lexerRecordId = lexerId;
  upf.keywords.keywordLists = {"create_power_domain set_scope", "elements"};
  lexerStyleLibrary::cStyle comment;
  comment.styleNumber = 2;
  comment.foreground = 0x808080;
  // The colour is written even though hasBackground stays false, as the expected row shows.
  comment.background = 0x10203;
  comment.italic = true;
  tcl.styles.push_back(comment);
  tcl.folding = true;
  ASSERT_TRUE(library.saveToConfig());

  EXPECT_EQ(store.row(keywordId), record::texts({"create_power_domain set_scope", "elements"}));
  EXPECT_EQ(store.row(lexerId),
            record::lexer("tcl", {{2, 0x808080, 0x10203, false, false, false, true, false}}, true));
  // The library chose the key of its own record, so it is found by elimination: ids 2 and 4 and
  // the two known records are left out, and std::stoull reads the first number that remains.
  const std::string ids = store.cli("SELECT id FROM perm_data WHERE id NOT IN (2, 4, " + std::to_string(keywordId) +
                                    ", " + std::to_string(lexerId) + ");");
  const unsigned long long libraryId = std::stoull(ids);
  EXPECT_EQ(store.row(libraryId), record::library({{lexerId, {"*.upf", "power.tcl"}, "UPF", keywordId}}));

  // Another library reads back what this one wrote, and saving again keeps
  // the library record under its key.
  cLexerStyleLibrary reader(store.file());
  const cLanguage* found = reader.findLanguage("power.tcl", ".tcl");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->keywordLists(), upf.keywords.keywordLists);
  const cLexer* lexer = reader.findLexer(*found);
  ASSERT_NE(lexer, nullptr);
  EXPECT_EQ(lexer->styles.size(), 1u);
  EXPECT_TRUE(reader.saveToConfig());
  // Keyword list, lexer and library record are three of the four rows. A save that took a new key
  // for the library record would make it five.
  EXPECT_EQ(store.cli("SELECT count(*) FROM perm_data;"), "4\n");
  // A language is recognised by its pattern list, so asking with the same patterns returns the
  // existing one, at the same address even after the save.
  EXPECT_EQ(&reader.findOrCreateLanguage({"*.upf", "power.tcl"}), found);
}

// The name given is a language's, not a lexer's. It leads through that language to record 200,
// whose own name is "cpp", instead of creating a lexer called "Spice netlists".
TEST_F(StyleLibrary, ALexerAskedForByItsLanguagesNameIsReadFromTheFile) {
  cLexerStyleLibrary library(file->file());
  ASSERT_TRUE(library.loadFromConfig());
  const cLexer& lexer = library.findOrCreateLexer("Spice netlists");
  EXPECT_EQ(lexer.name, "cpp");
  EXPECT_EQ(lexer.recordId, 200u);
  EXPECT_EQ(lexer.styles.size(), 2u);
}

TEST(StyleLibraryFile, LiesBesideTheProgram) {
  const std::filesystem::path expected =
      ox3::test::frameworkFile().parent_path() / "editor_styles.db";
  // weakly_canonical resolves links and ".." parts without requiring the file itself to exist.
  const std::filesystem::path named = cLexerStyleLibrary().getLibraryFileName();
  EXPECT_EQ(std::filesystem::weakly_canonical(named), expected);
}

}  // namespace
