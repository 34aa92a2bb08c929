#include "waveform/access/cCurvePlotParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using namespace ox3;

class oxStoppingSink : public ox3::test::oxTestLoggerSink {
 public:
  bool interrupted = false;
  bool loggerCallBackVirtualCheckActionIsInterrupted() override { return interrupted; }
};

const char* const rawText =
    "Title: t\nNo. Variables: 2\nNo. Points: 2\nVariables:\n0 time time\n1 v(a) voltage\nValues:\n"
    "0 0 1\n1 1e-3 2\n";

class cCurvePlotParserTest : public ::testing::Test {
 protected:
  ox3::test::oxTestTempDirectory dir{"oxparse"};
  cCurvePlotDataFile root;
  oxStoppingSink sink;

  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (dir / name).string();
    std::ofstream(path) << text;
    return path;
  }
  returnCode parse(const std::string& path, curvePlotParser::parser_type type = curvePlotParser::by_extension) {
    cCurvePlotParser driver;
    driver.setLoggerCallBack(&sink);
    return driver.parse(root, path, type);
  }
};

TEST_F(cCurvePlotParserTest, ExtensionsAndTheFallBackChain) {
  EXPECT_EQ(cCurvePlotParser::readerOfExtension(".raw"), curvePlotParser::nutmeg);
  EXPECT_EQ(cCurvePlotParser::readerOfExtension(".spi3asc"), curvePlotParser::nutmeg);
  EXPECT_EQ(cCurvePlotParser::readerOfExtension(".csv"), curvePlotParser::tabulated);
  EXPECT_EQ(cCurvePlotParser::readerOfExtension(".dat"), curvePlotParser::tecplot_ascii);
  EXPECT_EQ(cCurvePlotParser::readerOfExtension(".htm"), curvePlotParser::by_extension);

  const std::string raw = write("a.RAW", rawText);
  ASSERT_EQ(parse(raw), rc_ok) << sink.all();
  EXPECT_TRUE(sink.has(1, "The nutmeg file \"" + raw + "\" was parsed succesfully.")) << sink.all();
  EXPECT_EQ(root.sectionCount, 1u);
  // Already open: nothing added.
  EXPECT_EQ(parse(raw), rc_ok);
  EXPECT_TRUE(sink.has(1, "The file \"" + raw + "\" has already been opened."));
  EXPECT_EQ(root.sectionCount, 1u);

  // A raw file behind another extension is found by the chain.
  EXPECT_EQ(parse(write("b.txt", rawText)), rc_ok);
  EXPECT_EQ(root.sectionCount, 2u);
  EXPECT_EQ(parse(write("c.csv", rawText), curvePlotParser::pwf), rc_ok);
}

TEST_F(cCurvePlotParserTest, Failures) {
  EXPECT_EQ(parse((dir / "missing.raw").string()), rc_file_not_found);
  EXPECT_TRUE(sink.has(3, "The file \"" + (dir / "missing.raw").string() + "\" does not exist."));
  const std::string empty = write("empty.raw", "");
  EXPECT_EQ(parse(empty), rc_failed);
  EXPECT_TRUE(sink.has(3, "The file \"" + empty + "\" is empty."));
  const std::string folder = (dir / "folder.raw").string();
  std::filesystem::create_directory(folder);
  EXPECT_EQ(parse(folder), rc_failed);
  EXPECT_TRUE(sink.has(3, "The file \"" + folder + "\" is not a file.")) << sink.all();
  EXPECT_FALSE(sink.has(3, "The file \"" + folder + "\" is empty."));

  const std::string junk = write("junk.raw", "not a waveform\n");
  EXPECT_EQ(parse(junk), rc_failed);
  EXPECT_TRUE(sink.has(3, "Failed to parse the file \"" + junk + "\".")) << sink.all();
  EXPECT_EQ(root.sectionCount, 0u);
  EXPECT_EQ(root.findDbSupportPtr(junk), nullptr);

  // Recognised but unreadable: the search ends with 3 at once.
  sink.messages.clear();
  const std::string broken =
      write("broken.raw", "No. Variables: 3\nNo. Points: 1\nVariables:\n0 t time\n1 a v\nValues:\n0 0 0\n");
  EXPECT_EQ(parse(broken), rc_failed);
  EXPECT_TRUE(sink.has(3, "Failed to parse the nutmeg file \"" + broken + "\".")) << sink.all();
  EXPECT_EQ(root.sectionCount, 0u);

  sink.interrupted = true;
  sink.messages.clear();
  EXPECT_EQ(parse(write("d.raw", rawText)), rc_action_interrupted);
  EXPECT_FALSE(sink.all().find("Failed to parse the file") != std::string::npos);
  EXPECT_EQ(root.sectionCount, 0u);
}

TEST_F(cCurvePlotParserTest, ReloadsOfOpenFiles) {
  const std::string raw = write("r.raw", rawText);
  ASSERT_EQ(parse(raw), rc_ok);
  cCurvePlotDataSection* section = &root.sections.front();
  cCurvePlotParser driver;
  driver.setLoggerCallBack(&sink);
  write("r.raw", std::string(rawText) + "Title: more\nNo. Variables: 2\nNo. Points: 1\nVariables:\n0 time time\n"
                                        "1 v(a) voltage\nValues:\n0 5 6\n");
  std::vector<cFileDbSupport*> affected;
  ASSERT_EQ(driver.reloadFile(root, raw, "", affected), rc_ok) << sink.all();
  ASSERT_EQ(affected.size(), 1u);
  EXPECT_TRUE(affected[0]->flagReloaded);
  EXPECT_EQ(&root.sections.front(), section);
  EXPECT_EQ(root.sectionCount, 2u);
  EXPECT_EQ(driver.currentDataSection, section);

  // Marked files: a cut file is partly updated, a vanished one fails.
  const std::string other = write("o.raw", rawText);
  ASSERT_EQ(parse(other), rc_ok);
  write("r.raw", std::string(rawText).substr(0, std::string(rawText).size() - 3));
  std::filesystem::remove(other);
  for (cFileDbSupport& record : root.files) record.flagMarked = true;
  std::vector<cFileDbSupport*> reloaded;
  EXPECT_EQ(driver.reloadMarkedFiles(root, reloaded), rc_failed);
  ASSERT_EQ(reloaded.size(), 1u);
  EXPECT_EQ(reloaded[0]->fullFileName, raw);
  EXPECT_TRUE(sink.has(3, "The nutmeg file \"" + raw + "\" was only partially updated.")) << sink.all();
  EXPECT_TRUE(sink.has(3, "The file \"" + other + "\" does no longer exist."));
  EXPECT_FALSE(root.findDbSupport(other).flagFileExists);

  // A file replaced by a directory is not read.
  std::filesystem::remove(raw);
  std::filesystem::create_directory(raw);
  EXPECT_EQ(driver.reloadFile(root, raw, ""), rc_failed);
  EXPECT_TRUE(sink.has(3, "The file \"" + raw + "\" is not a file.")) << sink.all();

  // A file not open is parsed.
  EXPECT_EQ(driver.reloadFile(root, write("new.raw", rawText), ""), rc_ok);
}

// Pasted text: HTML tables first, then tabulated text, into tool-box
// sections named after the import parameters.
TEST_F(cCurvePlotParserTest, PastedTextBecomesAnImportSection) {
  cCurvePlotParser driver;
  driver.setLoggerCallBack(&sink);
  EXPECT_EQ(driver.parseString(root, ""), rc_failed);
  EXPECT_TRUE(sink.messages.empty()) << sink.all();
  EXPECT_EQ(root.sectionCount, 0u);

  driver.setImportParameters("Import", "drop", 3);
  std::string text = "x,y\n";
  for (int i = 0; i < 25; ++i) text += std::to_string(i) + "," + std::to_string(i * i) + "\n";
  ASSERT_EQ(driver.parseString(root, text), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 1u);
  cCurvePlotDataSection& section = root.sections.front();
  EXPECT_EQ(section.name(), "drop 3");
  EXPECT_EQ(driver.importCounter, 4u);
  EXPECT_EQ(driver.currentDataSection, &section);
  const cFileDbSupport* record = root.findDbSupportPtr("Import");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->dbType, fileDbSupport::db_tool_box);
  EXPECT_EQ(section.mFileDbSupport, record);
  ASSERT_EQ(section.mVariables.size(), 1u);
  cCurvePlotVariable& y = section.mVariables[0];
  EXPECT_EQ(y.name, "y");
  ASSERT_EQ(y.loadDataFromDb(nullptr), rc_ok);
  ASSERT_EQ(y.size(), 25u);
  for (unsigned i = 0; i < 25; ++i) EXPECT_EQ(y.values<double>()[i], double(i * i)) << i;
}

TEST_F(cCurvePlotParserTest, PastedTextThatFailsLeavesNothingBehind) {
  cCurvePlotParser driver;
  driver.setLoggerCallBack(&sink);
  driver.setImportParameters("Import", "drop", 1);
  ASSERT_EQ(driver.parseString(root, "t,v\n0,1\n1,2\n2,3\n"), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 1u);
  cCurvePlotDataSection* kept = &root.sections.front();

  // HTML tables that cannot be read end the search.
  sink.messages.clear();
  EXPECT_EQ(driver.parseString(root, "<table><tr><td>5</td></tr></table>"), rc_failed);
  EXPECT_TRUE(sink.has(3, "Failed to read imported data.")) << sink.all();
  EXPECT_EQ(root.sectionCount, 1u);
  EXPECT_EQ(driver.currentDataSection, nullptr);

  // Neither reader takes a single value.
  EXPECT_NE(driver.parseString(root, "5\n"), rc_ok);
  EXPECT_EQ(root.sectionCount, 1u);
  EXPECT_EQ(&root.sections.front(), kept);
  EXPECT_EQ(driver.importCounter, 2u);

  sink.interrupted = true;
  EXPECT_EQ(driver.parseString(root, "t,v\n0,1\n1,2\n"), rc_action_interrupted);
  EXPECT_EQ(root.sectionCount, 1u);
}

}  // namespace
