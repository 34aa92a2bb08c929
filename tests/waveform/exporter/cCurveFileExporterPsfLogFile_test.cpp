/*
 * Drives the PSF log writer in temporary folders and judges it by the files it leaves. The first
 * test opens a log, adds sections while it is open, matches the whole text against a pattern, and
 * then asks for unused data file names. The second lets the writer make its own folder, once
 * across a link that must be refused and once along a plain path.
 */
#include "waveform/exporter/cCurveFileExporterPsfLogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "tests/support/oxTestSharedFolder.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/exporter/exporterTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::test;

TEST(cCurveFileExporterPsfLogFile, HeaderEntriesAndNames) {
  oxTestTempDirectory dir("oxpsflog");
  cCurvePlotDataFile root;
  cCurvePlotDataSection& tran =
      addSweptSection(root, "t", curvePlotDataSection::tran, "time", curvePlotDataType::second, {0});
  cCurvePlotDataSection& ac = addSweptSection(root, "f", curvePlotDataSection::ac, "f", curvePlotDataType::herz, {1});
  cCurvePlotDataSection& dc = addSweptSection(root, "d", curvePlotDataSection::dc, "v", curvePlotDataType::volt, {1});
  cCurvePlotDataSection& bare = *root.addDataSection("bare", "");

  cCurveFileExporterPsfLogFile log;
  const std::string missing = (dir / "no" / "logFile").string();
  // Opening does not make the missing folder "no". The failed attempt leaves the log closed, so
  // the next opening on the same object takes effect.
  EXPECT_THROW(log.openLogFile(missing), cCurveFileExporterException);
  const std::string path = (dir / "logFile").string();
  log.openLogFile(path);
  log.openLogFile((dir / "other").string());  // the log is open already
  EXPECT_FALSE(std::ifstream((dir / "other").string()).good());
  log.addSectionToLog(tran, "timeSweep1");
  log.addSectionToLog(ac, "frequencySweep1");
  log.addSectionToLog(dc, "simulationData1");
  // The day needs two digits: a blank-padded one, as ctime gives for the first nine days of a
  // month, would not match.
  const std::string stamp = "[A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{2} [0-9:]{8} [0-9]{4}";
  const std::string header =
      "HEADER\n\"PSFversion\" \"1.00\"\n\"Log Generator\" \"Vantor\"\n\"Log Time Stamp\" \"" + stamp +
      "\"\n\"simulator\" \"Vantor\"\n\"date\" \"" + stamp +
      "\"\nTYPE\n\"analysisInst\" STRUCT\\(\n\"analysisType\" STRING \\*\n\"dataFile\" STRING \\*\n"
      "\"format\" STRING \\*\n\"parent\" STRING \\*\n\"sweepVariable\" ARRAY \\( \\* \\) STRING \\*\n"
      "\"description\" STRING \\*\n\\)\nVALUE\n";
  // The tran and ac entries carry their analysis type before the file name, while the dc entry
  // goes straight to the name.
  const std::string entries =
      "\"timeSweep1\" \"analysisInst\" \\(\n\"tran\"\n\"timeSweep1\"\n\"PSF\"\n\"\"\n\\(\\)\n\"timeSweep1\"\n\\)\n"
      "\"frequencySweep1\" \"analysisInst\" \\(\n\"ac\"\n\"frequencySweep1\"\n\"PSF\"\n\"\"\n\\(\\)\n"
      "\"frequencySweep1\"\n\\)\n"
      "\"simulationData1\" \"analysisInst\" \\(\n\"simulationData1\"\n\"PSF\"\n\"\"\n\\(\\)\n\"simulationData1\"\n"
      "\\)\n";
  // Every line is on disk as soon as it is written.
  const std::string text = readFileBytes(path);
  // regex_match has to cover the whole text, so any trailer written before closeLogFile would fail
  // here.
  EXPECT_TRUE(std::regex_match(text, std::regex(header + entries))) << text;

  // The analysis kind picks the stem and the lowest free number is added: 1 and 3 are taken for
  // tran, so it gets 2. The entry with a folder in front does not count as timeSweep2. Names
  // logged above do not count either, as ac still gets frequencySweep1.
  const std::list<std::string> used{"timeSweep1", "timeSweep3", "frequencySweep2", "/d/timeSweep2"};
  EXPECT_EQ(log.createUniqueFileName(tran, used), "timeSweep2");
  EXPECT_EQ(log.createUniqueFileName(ac, used), "frequencySweep1");
  EXPECT_EQ(log.createUniqueFileName(dc, used), "simulationData1");
  EXPECT_EQ(log.createUniqueFileName(bare, {"simulationData1"}), "simulationData2");
  log.closeLogFile();
}

// The writers' folder is made through the door: a link another user
// planted on the way in a shared folder is refused with the rule's reason,
// and nothing is made where it points.
TEST(cCurveFileExporterPsfLogFile, TheFolderIsMadeThroughTheDoor) {
  const oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's links needs root";
  const std::filesystem::path planted = folders.link("psf", folders.home() / "target");
  cCurveFileExporterPsfLogFile log;
  try {
    // The link is a parent of the requested folder "run", so the check has to cover the way there
    // and not just the last component.
    log.openInDirectory((planted / "run").string(), false);
    ADD_FAILURE() << "the folder was made through the planted link";
  } catch (const cCurveFileExporterException& error) {
    EXPECT_EQ(std::string(error.what()), "Could not open file " + (planted / "run" / "logFile").string() +
                                             " (the link \"" + planted.string() + "\" in the shared folder \"" +
                                             folders.shared().string() + "\" belongs to another user)");
  }
  EXPECT_FALSE(std::filesystem::exists(folders.home() / "target"));

  const std::filesystem::path mine = folders.home() / "a" / "b";
  // The same object is used again after the refusal, and both levels "a" and "b" are made for it.
  log.openInDirectory(mine.string(), false);
  log.closeLogFile();
  EXPECT_TRUE(std::filesystem::is_regular_file(mine / "logFile"));
}

}  // namespace
