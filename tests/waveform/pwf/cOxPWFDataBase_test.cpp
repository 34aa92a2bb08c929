/*
 * Tests the database front end through files in a temporary directory: the texts of return codes
 * and their way to the logger, reopening a file that is unchanged or replaced, the completion of a
 * file when the writer moves on, and matrix entries with their CSV export. Most tests start from
 * the same section of two sweeps and one curve. The section is left open, since entries are added
 * while it is being written and the export needs it released.
 */
#include "waveform/pwf/cOxPWFDataBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestFullDisk.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/pwf/pwfDecoderTestSupport.h"
#include "tests/waveform/pwf/pwfRecordTestSupport.h"

namespace ox3 {
namespace {

using test::curveRecord;
using test::realValue;
using DataBase = cOxPWFDataBase<cOxPWFFile, cOxPWFStringTable, cOxPWFVariable>;

// Holds the directory and the writer of the common section, whose curves get the indices a = 0, b
// = 1 and c = 2. Curve c gets no values here; its matrix has 2 times 3 = 6 positions.
class PwfFrontEnd : public ::testing::Test {
 protected:
  std::string path(const std::string& name = "a.pwf") const { return (mDir / name).string(); }
  // A section with sweeps a (1, 2; unit s) and b (10, 20, 30; unit v) and a
  // double curve c (unit v), left open.
  void writeMatrixSection(DataBase& db) {
    ASSERT_EQ(db.openFileWrite(path()), pwf_ok);
    uint64_t s = 0, v = 0, section = 0, index = 0;
    ASSERT_EQ(db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_s, pwf_format_double, 0), s), pwf_ok);
    ASSERT_EQ(db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_v, pwf_format_double, 0), v), pwf_ok);
    ASSERT_EQ(db.createSection(pwf_1::cPWFInterfaceSection("sweep"), section), pwf_ok);
    ASSERT_EQ(db.createCurve(section, curveRecord("a", int(s), 1), index), pwf_ok);
    ASSERT_EQ(db.createCurve(section, curveRecord("b", int(v), 1), index), pwf_ok);
    ASSERT_EQ(db.createCurve(section, curveRecord("c", int(v)), index), pwf_ok);
    for (double a : {1.0, 2.0}) ASSERT_EQ(db.addCurveValues(section, 0, realValue(a)), pwf_ok);
    for (double b : {10.0, 20.0, 30.0}) ASSERT_EQ(db.addCurveValues(section, 1, realValue(b)), pwf_ok);
  }

  test::oxTestTempDirectory mDir{"oxpwffront"};
};

TEST_F(PwfFrontEnd, ReturnCodesReadAsTextAndFailuresGoToTheLogger) {
  DataBase db;
  const struct {
    int code;
    const char* text;
  } cases[] = {{0, "ok"},
               {6, "bad version index"},
               {12, "bad file format"},
               {16, "attempting to load data from db with an empty record"},
               {17, "invalid return code"}};
  for (const auto& c : cases)
    EXPECT_EQ(db.getReturnCodeAsString(static_cast<pwf_return_code_type>(c.code)), c.text) << c.code;

  // Code 9 reads the record file's last message at the time of the call.
  const std::string missing = path("no-such-folder/x.pwf");
  // The folder does not exist, so opening fails and leaves the message that the text of this code
  // quotes.
  ASSERT_EQ(db.openFileWrite(missing), pwf_file_access_error);
  EXPECT_EQ(db.getReturnCodeAsString(pwf_file_access_error),
            "file access error ( could not open file \"" + missing + "\" for writing. )");

  test::oxTestLoggerSink sink;
  // Assigns to the logger base of the database only. The sink is set after it, and the message
  // then arrives under the number 7.
  static_cast<cOxLogger&>(db) = cOxLogger(7);
  db.setLoggerCallBack(&sink);
  EXPECT_EQ(db.printRetCode(pwf_bad_index), pwf_bad_index);
  EXPECT_EQ(db.printRetCode(pwf_ok), pwf_ok);
  // Two calls but one message: pwf_ok is passed through without being logged.
  ASSERT_EQ(sink.messages.size(), 1u) << sink.all();
  EXPECT_TRUE(sink.has(7, "PWF error : bad index")) << sink.all();
}

TEST_F(PwfFrontEnd, ReopeningTheSameFileRefreshesOrReportsItReplaced) {
  {
    DataBase writer;
    // The writer goes out of scope without closeFile(); the reader then finds a finished file, for
    // which a reload makes no sense.
    writeMatrixSection(writer);
  }
  DataBase reader;
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  ASSERT_TRUE(reader.checkIfFileIsOpen());
  EXPECT_EQ(reader.openFileRead(path()), pwf_ok);
  EXPECT_FALSE(reader.checkIfReloadMakesSense());
  EXPECT_TRUE(reader.checkIncrementalReloadPossible());
  {
    DataBase writer;
    // The content is the same as before, but it is a new file at the same path, and that is what
    // the reader has to notice.
    writeMatrixSection(writer);
  }
  EXPECT_FALSE(reader.checkIncrementalReloadPossible());
  EXPECT_EQ(reader.openFileRead(path()), pwf_file_access_error);
  EXPECT_TRUE(reader.getFlagFileChanged());
  // The failed reopening does not discard what was loaded; the old section can still be asked for
  // until closeFile().
  EXPECT_EQ(reader.getNumberOfSections(), 1u);
  reader.closeFile();
  EXPECT_FALSE(reader.getFlagFileChanged());
  // Nothing is open and there is no section 7; the answer is a plain false.
  EXPECT_FALSE(reader.getFlagSectionIsComplete(7));
  EXPECT_EQ(DataBase::stdstr(nullptr), "");
}

TEST_F(PwfFrontEnd, OpeningAnotherFileForWritingCompletesTheFirst) {
  DataBase writer;
  writeMatrixSection(writer);
  EXPECT_TRUE(writer.server().checkIsRunning());
  EXPECT_FALSE(writer.checkIncrementalReloadPossible());
  // The first file is closed by this call, and the section still open in it is completed.
  ASSERT_EQ(writer.openFileWrite(path("b.pwf")), pwf_ok);
  const test::cPwfDecoder first(path());
  EXPECT_TRUE(first.complete);
  ASSERT_EQ(first.sections.size(), 1u);
  EXPECT_TRUE(first.sections.at(0).complete);
  EXPECT_EQ(writer.closeFile(), pwf_ok);
  EXPECT_FALSE(writer.server().checkIsRunning());
  // The file is already closed, so a second close is reported as an error.
  EXPECT_EQ(writer.closeFile(), pwf_error_occurred);
}

TEST_F(PwfFrontEnd, MatrixEntriesGoToTheirRowMajorPosition) {
  DataBase db;
  writeMatrixSection(db);
  // The last sweep runs fastest: {1, 2} goes to position 1 * 3 + 2 = 5, the last of six, and shows
  // up as the 6 in the row 2,30 of the table below.
  EXPECT_EQ(db.addMatrixEntry(0, 2, {1, 2}, realValue(6.0)), pwf_ok);
  EXPECT_EQ(db.addMatrixEntry(0, 2, {0, 0}, realValue(1.0)), pwf_ok);
  // The refusals in turn: a has only 2 values, b only 3, one index is given for two sweeps, there
  // is no curve 3, and there is no section 1.
  EXPECT_EQ(db.addMatrixEntry(0, 2, {2, 0}, realValue(9.0)), pwf_error_occurred);
  EXPECT_EQ(db.addMatrixEntry(0, 2, {0, 3}, realValue(9.0)), pwf_error_occurred);
  EXPECT_EQ(db.addMatrixEntry(0, 2, {0}, realValue(9.0)), pwf_error_occurred);
  EXPECT_EQ(db.addMatrixEntry(0, 3, {0, 0}, realValue(9.0)), pwf_error_occurred);
  EXPECT_EQ(db.addMatrixEntry(1, 0, {0, 0}, realValue(9.0)), pwf_error_occurred);
  // Only the two accepted entries raised the counter of curve 2; the refused ones left it alone.
  EXPECT_EQ(db.currentChanges().mSectionChanges.at(0).mSpecialVariableChangeIndices,
            (std::vector<uint64_t>{0, 0, 2}));
  uint64_t flat = 0;
  ASSERT_EQ(db.createSection(pwf_1::cPWFInterfaceSection("flat"), flat), pwf_ok);
  uint64_t c = 0;
  ASSERT_EQ(db.createCurve(flat, curveRecord("c", 1), c), pwf_ok);
  // This section has no sweeps, so there is no matrix to place an entry in.
  EXPECT_EQ(db.addMatrixEntry(int(flat), 0, {0}, realValue(1.0)), pwf_error_occurred);

  // Still being written: no table, no file.
  EXPECT_EQ(db.exportSweepMatrixAsCsv(0, path("m.csv")), pwf_error_occurred);
  EXPECT_FALSE(std::filesystem::exists(path("m.csv")));
  ASSERT_EQ(db.releaseSection(0), pwf_ok);
  ASSERT_EQ(db.exportSweepMatrixAsCsv(0, path("m.csv")), pwf_ok);
  // Unset matrix positions hold the no-value marker and stay empty.
  EXPECT_EQ(test::readWholeFile(path("m.csv")),
            "\"a [s]\",\"b [v]\",,\"c [v]\"\n"
            "1,10,,1\n1,20,,\n1,30,,\n2,10,,\n2,20,,\n2,30,,6\n");

  // A table that does not fit is refused, and an older one stays whole.
  test::oxTestFullDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  ASSERT_TRUE(disk.put("m.csv", "older table"));
  ASSERT_TRUE(disk.fill());
  // The older file can stay whole only if it is not overwritten before the new table is completely
  // written.
  EXPECT_EQ(db.exportSweepMatrixAsCsv(0, (disk / "m.csv").string()), pwf_file_access_error);
  EXPECT_EQ(test::readWholeFile(disk / "m.csv"), "older table");
}

}  // namespace
}  // namespace ox3
