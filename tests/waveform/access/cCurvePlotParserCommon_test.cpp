/*
 * Exercises the driver that runs a format reader over a file and keeps the data model consistent
 * when reading succeeds, fails or is interrupted. The fixture shares one model, one driver and one
 * message sink within a test, and a small line-based reader turns words such as "fail" and
 * "interrupt" in the input into the outcomes wanted. A first parse is undone completely on
 * failure. A reload marks the existing sections first, lets the reader claim them again, and can
 * then compare them with a record of their earlier state to set change bits.
 */
#include "waveform/access/cCurvePlotParserCommon.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/access/lineTableReaderTestSupport.h"

namespace {

using namespace ox3;
using ox3::test::oxLineTableReader;

class oxInterruptingSink : public ox3::test::oxTestLoggerSink {
 public:
  bool interrupted = false;
  // The driver asks this callback whether to stop, so a test can interrupt it from outside, before
  // the reader has seen any line.
  bool loggerCallBackVirtualCheckActionIsInterrupted() override { return interrupted; }
};

class cCurvePlotParserCommonTest : public ::testing::Test {
 protected:
  ox3::test::oxTestTempDirectory dir{"oxreaders"};
  cCurvePlotDataFile root;
  cCurvePlotParserCommon driver;
  oxInterruptingSink sink;

  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    driver.setLoggerCallBack(&sink);
  }

  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (dir / name).string();
    std::ofstream(path) << text;
    return path;
  }
  // Each attempt gets a new reader, so whatever carries over between calls lives in `root` or
  // `driver`.
  returnCode parse(const std::string& path) {
    oxLineTableReader reader(root, driver);
    return driver.parseFromFile(reader, root, path);
  }
  returnCode reload(const std::string& path) {
    oxLineTableReader reader(root, driver);
    return driver.reloadFromFile(reader, root, root.findDbSupport(path));
  }
  // With `marked` true the list also contains sections that are due to be closed; with false it
  // holds just those still valid.
  std::vector<cCurvePlotDataSection*> sectionsOf(const std::string& path, bool marked) {
    std::vector<cCurvePlotDataSection*> list;
    unsigned count = 0;
    root.getListOfAssociatedSections(root.findDbSupportPtr(path), list, marked, count);
    return list;
  }
  // The low four bits describe changes: 1 for a different identity, 2 for added curves, 4 for
  // removed curves, 8 for a new section. Higher bits, which the preparation may set, are masked
  // off.
  static unsigned bits(const cCurvePlotDataSection* section) { return section->mReloadFlags & 0xf; }
};

const char* const twoSections =
    "section tran\ncurves time a b c\n0 1 2 3\n1 4 5 6\n"
    "section ac\ncurves freq x\n1 7\n";

TEST_F(cCurvePlotParserCommonTest, FailedAttemptLeavesTheModelAsItWas) {
  const std::string good = write("good.txt", twoSections);
  ASSERT_EQ(parse(good), rc_ok);
  ASSERT_EQ(root.sectionCount, 2u);
  EXPECT_EQ(driver.currentDataSection, &root.sections.back());
  // The first column is the sweep variable and is kept apart, so mVariables starts with a = 0, b =
  // 1, c = 2. The second row "1 4 5 6" therefore gives b the value 5.
  EXPECT_EQ(root.sections.front().mVariables[1].doubleValues()[1], 5.0);

  // Section s is already read when the second section fails. Both have to go, along with the
  // file's record, or a half-read file would remain in the model.
  const std::string bad = write("bad.txt", "section s\ncurves t a\n0 1\nsection t\nfail\n");
  EXPECT_EQ(parse(bad), rc_failed);
  EXPECT_EQ(root.sectionCount, 2u);
  EXPECT_EQ(root.findDbSupportPtr(bad), nullptr);
  EXPECT_EQ(driver.currentDataSection, nullptr);

  const std::string stopped = write("stopped.txt", "section s\ncurves t a\ninterrupt\n");
  EXPECT_EQ(parse(stopped), rc_action_interrupted);
  EXPECT_EQ(root.sectionCount, 2u);

  // Interrupted before the reader starts: nothing is read.
  sink.interrupted = true;
  EXPECT_EQ(parse(write("later.txt", twoSections)), rc_action_interrupted);
  EXPECT_EQ(reload(good), rc_action_interrupted);
  EXPECT_EQ(root.sectionCount, 2u);
  // The interrupted reload returned before it marked anything, so the sections of the earlier
  // parse stay valid.
  EXPECT_FALSE(root.sections.front().checkMustClose());
}

TEST_F(cCurvePlotParserCommonTest, MonitoredReloadSetsTheChangeBits) {
  driver.setFlagMonitorReloadChangesInSections(true);
  const std::string path = write("r.txt", twoSections);
  ASSERT_EQ(parse(path), rc_ok);
  cCurvePlotDataSection* tran = &root.sections.front();

  // Unchanged: every kept section without bits 1, 2, 4 and 8.
  ASSERT_EQ(reload(path), rc_ok);
  for (auto* section : sectionsOf(path, true)) EXPECT_EQ(bits(section), 0u) << section->name();
  // After a reload the first reloaded section becomes current, whereas a first parse selects the
  // last one it added.
  EXPECT_EQ(driver.currentDataSection, tran);
  EXPECT_TRUE(root.findDbSupport(path).flagReloaded);

  // Curve b gone, d new, the second section renamed, and a third section.
  write("r.txt",
        "section tran\ncurves time a c d\n0 1 3 4\n"
        "section dc\ncurves freq x\n1 7\n"
        "section noise\ncurves f n\n1 2\n");
  ASSERT_EQ(reload(path), rc_ok);
  const auto after = sectionsOf(path, true);
  ASSERT_EQ(after.size(), 3u);
  // Sections are updated in place, so pointers taken before the reload still refer to the same
  // objects.
  EXPECT_EQ(after[0], tran);
  EXPECT_EQ(bits(after[0]), 2u | 4u);
  // A vanished curve keeps its slot and is only marked. The slots stay a, b, c, which is why d
  // lands at index 3.
  EXPECT_TRUE(tran->mVariables[1].checkMustClose());
  EXPECT_EQ(tran->mVariables[3].name, "d");
  // The section formerly called ac is reused under its new name: just bit 1 is set, since its
  // curve x is still there. Bit 8 is left to the third section, which has no earlier counterpart.
  EXPECT_EQ(bits(after[1]), 1u);
  EXPECT_EQ(bits(after[2]), 8u);

  // b, invalid before, is claimed again: added; d, valid before and not
  // claimed now: removed; one section fewer stays marked.
  write("r.txt", "section tran\ncurves time a b c\n0 1 2 3\nsection dc\ncurves freq x\n1 7\n");
  ASSERT_EQ(reload(path), rc_ok);
  EXPECT_EQ(bits(tran), 2u | 4u);
  EXPECT_EQ(bits(after[1]), 0u);
  EXPECT_FALSE(tran->mVariables[1].checkMustClose());
  EXPECT_TRUE(tran->mVariables[3].checkMustClose());
  EXPECT_EQ(sectionsOf(path, false).size(), 2u);
  EXPECT_TRUE(after[2]->checkMustClose());
}

TEST_F(cCurvePlotParserCommonTest, UnmonitoredAndFailedReloads) {
  const std::string path = write("u.txt", twoSections);
  ASSERT_EQ(parse(path), rc_ok);
  ASSERT_EQ(reload(path), rc_ok);
  // Monitoring off: the bits stay as the preparation set them.
  EXPECT_EQ(root.sections.front().mReloadFlags, 0x37u);

  write("u.txt", "section tran\ncurves time a b c\n0 9 9 9\nfail\n");
  // A failed reload, unlike a failed parse, does not remove the sections. Both are still listed,
  // and the second, which the reader did not reach, stays marked for closing.
  EXPECT_EQ(reload(path), rc_failed);
  EXPECT_EQ(sectionsOf(path, true).size(), 2u);
  EXPECT_TRUE(root.sections.back().checkMustClose());
  write("u.txt", "interrupt\n");
  EXPECT_EQ(reload(path), rc_action_interrupted);
}

TEST_F(cCurvePlotParserCommonTest, PreparationByStorageKind) {
  cFileDbSupport& pwf = root.findDbSupport("p.pwf", fileDbSupport::db_pwf);
  cCurvePlotDataSection* section = root.addDataSection("p", "p.pwf");
  const cCurvePlotDataType* real = root.addType("r", curvePlotProperties::data_double, curvePlotDataType::volt);
  section->addVariable(real, "v");
  section->mVariables[0].pushBackValue(1.0);
  pwf.flagFileIsOpen = true;
  std::vector<cCurvePlotDataSection*> list{section};
  // With the second argument true the section is marked but its curve is not. With false, further
  // down, the curve is marked too and its values are emptied.
  driver.initDataSectionsToBeReloaded(list, true, true);
  EXPECT_TRUE(section->checkMustClose());
  EXPECT_EQ(section->mReloadFlags, 7u);
  EXPECT_FALSE(section->mVariables[0].checkMustClose());
  // The only section in the list is marked, so there is none to select and the current section
  // becomes null.
  driver.findFirstReloadedDataSection(list);
  EXPECT_EQ(driver.currentDataSection, nullptr);

  driver.initDataSectionsToBeReloaded(list, false, true);
  EXPECT_TRUE(section->mVariables[0].checkMustClose());
  EXPECT_EQ(section->mVariables[0].size(), 0u);

  // A section without an earlier record counts as new: bit 8 replaces the 1, 2 and 4 left by the
  // preparation.
  std::vector<cCurvePlotDataSectionChanges> none;
  driver.compareDataSectionsChanges(list, none);
  EXPECT_EQ(bits(section), 8u);
}

TEST_F(cCurvePlotParserCommonTest, IdentityBeyondTheNameText) {
  cCurvePlotDataSection* section = root.addDataSection("s", "i.raw");
  section->pushBackStepParameter("vdd", 1.5);
  const cCurvePlotDataSectionChanges record(*section);
  EXPECT_EQ(record.mStepParameters.size(), 1u);
  // Each comparison works the low bits out anew from the record and the section, so one record can
  // be compared repeatedly as the section changes.
  record.compareSection(*section);
  EXPECT_EQ(bits(section), 0u);

  section->mAlterIndex = 2;
  record.compareSection(*section);
  EXPECT_EQ(bits(section), 1u);
  section->mAlterIndex = 0;
  // The section is still called s and its alter index is back at 0, so the step value 1.8 against
  // the recorded 1.5 is what sets bit 1.
  section->clearProperties();
  section->mStepParameters.clear();
  section->pushBackStepParameter("vdd", 1.8);
  record.compareSection(*section);
  EXPECT_EQ(bits(section), 1u);

  // One sweep variable more than recorded, all recorded ones claimed.
  section->mSweepVariables.resize(1);
  record.compareSection(*section);
  EXPECT_EQ(bits(section), 1u | 2u);
  cCurvePlotDataSectionChanges cleared = record;
  cleared.clear();
  EXPECT_EQ(cleared.mAnalysisType, curvePlotDataSection::unknown_analysis);
  EXPECT_TRUE(cleared.mStepParameters.empty());
}

TEST_F(cCurvePlotParserCommonTest, EndOfParseMessages) {
  struct Case { returnCode in; returnCode out; bool stop; unsigned level; const char* text; };
  // The code is passed by reference and can be changed: a format that was recognised but not
  // parsed becomes rc_failed, with a message. A plain rc_failed returns false and stays silent, so
  // the caller can tell it from an attempt that has ended.
  const Case cases[] = {
      {rc_ok, rc_ok, true, 1, "The nutmeg file \"f.raw\" was parsed succesfully."},
      {rc_partly_parsed, rc_partly_parsed, true, 4, "The nutmeg file \"f.raw\" was parsed only partially ."},
      {rc_file_format_recognized, rc_failed, true, 3, "Failed to parse the nutmeg file \"f.raw\"."},
      {rc_action_interrupted, rc_action_interrupted, true, 3,
       "File parsing was interrupted while parsing \"f.raw\"."},
      {rc_failed, rc_failed, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    // The sink is shared by all cases, so old messages must go or the last case could not check
    // for silence.
    sink.messages.clear();
    returnCode code = c.in;
    EXPECT_EQ(driver.printErrorMessageAndQuit("nutmeg", "f.raw", code), c.stop) << c.in;
    EXPECT_EQ(code, c.out);
    if (c.text == nullptr)
      EXPECT_TRUE(sink.messages.empty());
    else
      EXPECT_TRUE(sink.has(c.level, c.text)) << sink.all();
  }
}

}  // namespace
