/*
 * Runs the parser on real files in a temporary directory and on pasted text, and judges it by
 * return code, logged lines and the section count of the model. The fixture owns the model and the
 * sink, so sections and messages pile up over the calls of one test, and a test clears the
 * messages where an older line could answer for a new one. The fixture's parse helper makes a new
 * driver for each call; the reload and paste tests keep one driver, because they read the current
 * section or the import counter from it afterwards.
 */
#include "waveform/access/cCurvePlotParser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using namespace ox3;

// The answer can be switched in the middle of a test, so the same sink first lets files through
// and later stops the reader.
class oxStoppingSink : public ox3::test::oxTestLoggerSink {
 public:
  bool interrupted = false;
  bool loggerCallBackVirtualCheckActionIsInterrupted() override { return interrupted; }
};

// Two variables at two points. A row of values is the point's index followed by one number for
// each variable, so v(a) is 1 at time 0 and 2 at time 1e-3. Other tests append a second plot to
// this text or cut characters off its end, so its last row must keep its form.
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
  // Read by each later call of parse, so a test that changes it has to set it back before it goes
  // on with other files.
  csvParser::SepT separator = csvParser::sep_automatic;
  // The driver lives for one call only: what carries over to the next call is the model, the sink
  // and the separator.
  returnCode parse(const std::string& path, curvePlotParser::parser_type type = curvePlotParser::by_extension) {
    cCurvePlotParser driver;
    driver.csvColumnSeparator = separator;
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

  // The upper-case extension must not keep the file from being reported as nutmeg.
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
  // Here both hints are wrong, the extension and the requested reader; the content still decides.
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
  // A folder gets one reason only: the message about an empty file would mislead here.
  EXPECT_FALSE(sink.has(3, "The file \"" + folder + "\" is empty."));

  const std::string junk = write("junk.raw", "not a waveform\n");
  EXPECT_EQ(parse(junk), rc_failed);
  EXPECT_TRUE(sink.has(3, "Failed to parse the file \"" + junk + "\": tried as raw, PWF, HTML and table; found no table: "
                          "the header has no rows."))
      << sink.all();
  // None of the failed files may leave a section or a file record behind, or a later attempt on
  // the same path could be taken for a file already open.
  EXPECT_EQ(root.sectionCount, 0u);
  EXPECT_EQ(root.findDbSupportPtr(junk), nullptr);

  // A comma table read with the separator chosen as ';' names that choice.
  separator = csvParser::sep_semicolon;
  const std::string commas = write("commas.csv", "x,y\n0.5,1.5\n2.5,3.5\n");
  EXPECT_EQ(parse(commas), rc_failed);
  // Only the start of the line is compared, up to "found ", because this case is about the
  // separator being named and leaves the finding itself open.
  EXPECT_NE(sink.all().find("3: Failed to parse the file \"" + commas +
                            "\": tried as raw, PWF, HTML and table with the column separator \"Semicolon\"; found "),
            std::string::npos)
      << sink.all();
  separator = csvParser::sep_automatic;

  // Recognised but unreadable: the search ends with 3 at once.
  sink.messages.clear();
  // The header announces three variables but declares two. That is enough to recognise the nutmeg
  // format and too little to read it, so the message names the nutmeg reader instead of the list
  // of readers tried.
  const std::string broken =
      write("broken.raw", "No. Variables: 3\nNo. Points: 1\nVariables:\n0 t time\n1 a v\nValues:\n0 0 0\n");
  EXPECT_EQ(parse(broken), rc_failed);
  EXPECT_TRUE(sink.has(3, "Failed to parse the nutmeg file \"" + broken + "\".")) << sink.all();
  EXPECT_EQ(root.sectionCount, 0u);

  // An interruption has its own return code and must not be logged as a parse failure. The
  // messages are cleared first because the failures above would otherwise be found by the search.
  sink.interrupted = true;
  sink.messages.clear();
  EXPECT_EQ(parse(write("d.raw", rawText)), rc_action_interrupted);
  EXPECT_FALSE(sink.all().find("Failed to parse the file") != std::string::npos);
  EXPECT_EQ(root.sectionCount, 0u);
}

// The error lines of a parse run by the user nobody: tests run as root, who
// may read every file, so a file another user may not read is read in a
// child that became nobody. Empty when the child could not become nobody.
std::string errorLinesAsNobody(const std::string& file) {
  // The child's log comes back through this pipe, since the memory of the two processes is
  // separate after the fork.
  int fds[2];
  if (::pipe(fds) != 0) return std::string();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    // The group has to go first: once the user is nobody, the process may no longer change its
    // group. The child leaves through _exit, which skips destructors and exit handlers, so its
    // copy of the fixture does not remove the temporary directory the parent still uses.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    cCurvePlotDataFile model;
    ox3::test::oxTestLoggerSink lines;
    cCurvePlotParser driver;
    driver.setLoggerCallBack(&lines);
    driver.parse(model, file, curvePlotParser::by_extension);
    const std::string text = lines.all();
    // A short write ends in exit code 3, which the parent turns into an empty result rather than a
    // cut log.
    const ssize_t written = ::write(fds[1], text.data(), text.size());
    ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 3);
  }
  ::close(fds[1]);
  std::string text;
  char chunk[4096];
  // Reading ends when no process holds the write end any more, which is why the parent closes its
  // own copy before the loop. It also has to come before waitpid: a child blocked on a full pipe
  // would never exit.
  for (ssize_t got; (got = ::read(fds[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<size_t>(got));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Text that arrived from a child that did not exit with 0 is dropped, so callers need to test
  // for empty only.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

// Files no reader takes, as the tools write them: the line names what was
// tried and what was found.
TEST_F(cCurvePlotParserTest, UnreadableFilesSayWhatWasTriedAndFound) {
  const std::string tried = "tried as raw, PWF, HTML and table; found ";
  const std::string header = (dir / "header.csv").string(), noise = (dir / "noise.raw").string();
  // The table has column names and no rows. The noise comes from a generator with a fixed seed, so
  // the same 4096 bytes are judged in each run.
  ox3::test::pythonOutput("import pandas as pd, random\n"
                          "pd.DataFrame(columns=['time', 'v(out)']).to_csv('" + header + "', index=False)\n"
                          "open('" + noise + "', 'wb').write(random.Random(7).randbytes(4096))\n");
  const std::string vcd = write("clock.vcd", "$date today $end\n$timescale 1ns $end\n$scope module top $end\n"
                                             "$var wire 1 ! clk $end\n$upscope $end\n$enddefinitions $end\n#0\n0!\n");
  // The second field is the text between "found " and the closing full stop; the loop below adds
  // both.
  struct unreadable {
    std::string file;
    std::string found;
  };
  std::vector<unreadable> cases{{header, "no table: the header has no rows"},
                                {noise, "bytes that are no text, of no format this viewer reads"},
                                {vcd, "a VCD file: this viewer reads no VCD"}};
  // The listing case joins the table only where ngspice is installed; the other three cases run
  // regardless.
  if (std::system("command -v ngspice > /dev/null 2>&1") == 0) {
    write("rc.cir", "rc\nv1 in 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\n.tran 100u 1m\n"
                    ".print tran v(out) v(in)\n.end\n");
    const std::string listing = (dir / "listing.txt").string();
    // The shell changes into the directory first because the circuit and the listing are given by
    // relative names. Batch mode prints the table to standard output, which becomes the listing
    // file.
    ASSERT_EQ(std::system(("cd '" + dir.string() + "' && ngspice -b rc.cir > listing.txt 2>&1").c_str()), 0);
    cases.push_back({listing, "an ngspice print listing: this viewer reads no print listing"});
  }
  for (const unreadable& c : cases) {
    SCOPED_TRACE(c.file);
    sink.messages.clear();
    EXPECT_EQ(parse(c.file), rc_failed);
    EXPECT_TRUE(sink.has(3, "Failed to parse the file \"" + c.file + "\": " + tried + c.found + ".")) << sink.all();
  }
  EXPECT_EQ(root.sectionCount, 0u);
}

// A file the user may not read, or one in a folder the user may not
// search, is refused with the system's reason, not as missing or
// unparsable.
TEST_F(cCurvePlotParserTest, FilesWithoutReadPermissionSayPermissionDenied) {
  // The child must be able to enter the temporary directory itself. Without these rights it would
  // be refused there, and the readable control file would fail as well.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec |
                                               std::filesystem::perms::others_read);
  const std::string secret = write("secret.raw", rawText);
  std::filesystem::create_directory(dir / "locked");
  // Written before the modes are tightened. Mode 0600 then closes the first file itself, while
  // 0700 closes only the folder of the second, so that refusal comes from the search of the folder
  // and not from the file's own mode.
  const std::string locked = write("locked/inside.raw", rawText);
  ::chmod(secret.c_str(), 0600);
  ::chmod((dir / "locked").string().c_str(), 0700);
  // The same file with read permission opens for that user.
  const std::string open = write("open.raw", rawText);
  ::chmod(open.c_str(), 0644);
  // The control run: unless the child can read an open file, a refusal further down would prove
  // nothing. An empty log means that no child could take the role, and the test is skipped instead
  // of failed.
  if (::getuid() == 0) {
    const std::string lines = errorLinesAsNobody(open);
    if (lines.empty()) GTEST_SKIP() << "no child process could become the user nobody";
    ASSERT_NE(lines.find("was parsed succesfully"), std::string::npos) << lines;
  }
  for (const std::string& file : {secret, locked}) {
    SCOPED_TRACE(file);
    const std::string lines = ::getuid() == 0 ? errorLinesAsNobody(file) : (parse(file), sink.all());
    EXPECT_NE(lines.find("3: The file \"" + file + "\" cannot be read: Permission denied."), std::string::npos)
        << lines;
    EXPECT_EQ(lines.find("does not exist"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("Failed to parse"), std::string::npos) << lines;
  }
}

TEST_F(cCurvePlotParserTest, ReloadsOfOpenFiles) {
  const std::string raw = write("r.raw", rawText);
  ASSERT_EQ(parse(raw), rc_ok);
  // Kept to show that a reload updates the section in place: after it, the first section must
  // still be at this address, so pointers held elsewhere stay valid.
  cCurvePlotDataSection* section = &root.sections.front();
  cCurvePlotParser driver;
  driver.setLoggerCallBack(&sink);
  // The file now holds the old plot and a second one with a single point. The reload has to keep
  // the first section and add one, which gives a count of 2.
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
  // Dropping three characters removes the space, the 2 and the line end, so the last row is "1
  // 1e-3" and its v(a) value is missing.
  write("r.raw", std::string(rawText).substr(0, std::string(rawText).size() - 3));
  std::filesystem::remove(other);
  for (cFileDbSupport& record : root.files) record.flagMarked = true;
  std::vector<cFileDbSupport*> reloaded;
  // One file that fails makes the whole call fail, even though r.raw was partly updated. The list
  // tells which files were reloaded; the vanished one is not in it.
  EXPECT_EQ(driver.reloadMarkedFiles(root, reloaded), rc_failed);
  ASSERT_EQ(reloaded.size(), 1u);
  EXPECT_EQ(reloaded[0]->fullFileName, raw);
  EXPECT_TRUE(sink.has(3, "The nutmeg file \"" + raw + "\" was only partially updated.")) << sink.all();
  EXPECT_TRUE(sink.has(3, "The file \"" + other + "\" does no longer exist."));
  // The vanished file keeps its record in the model, with only the existence flag cleared.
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
  // Empty text is refused without a word in the log and without a new section.
  EXPECT_EQ(driver.parseString(root, ""), rc_failed);
  EXPECT_TRUE(sink.messages.empty()) << sink.all();
  EXPECT_EQ(root.sectionCount, 0u);

  // The arguments are record name, section name and counter. Counter 3 gives the section "drop 3",
  // and the success moves the counter to 4 for the next paste.
  driver.setImportParameters("Import", "drop", 3);
  std::string text = "x,y\n";
  // The rows are i and i * i. The x column does not appear among the section's variables, so y is
  // the only one expected.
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
  // The values are fetched first and compared afterwards; the last of the 25 is 24 * 24 = 576.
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
  // A failed paste leaves the driver without a current section, although the section of the
  // earlier paste is still in the model.
  EXPECT_EQ(driver.currentDataSection, nullptr);

  // Neither reader takes a single value.
  EXPECT_NE(driver.parseString(root, "5\n"), rc_ok);
  EXPECT_EQ(root.sectionCount, 1u);
  EXPECT_EQ(&root.sections.front(), kept);
  // Only the first paste used up a number, 1 to 2; the failed ones leave the counter alone, so the
  // section names have no gaps.
  EXPECT_EQ(driver.importCounter, 2u);

  sink.interrupted = true;
  EXPECT_EQ(driver.parseString(root, "t,v\n0,1\n1,2\n"), rc_action_interrupted);
  EXPECT_EQ(root.sectionCount, 1u);
}

}  // namespace
