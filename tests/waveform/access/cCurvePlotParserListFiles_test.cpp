/*
 * Tests list files, which hold no curves to plot but name the data files that do: a PSF simulator
 * log and a WSF index. Parsing one reads the list, then opens the files it names unless
 * flagParseReferencedFiles is off, and links the resulting sections to their parents and run
 * parameters. A missing data file lowers the result to partly parsed while the others are kept.
 * Each test writes its list and data files into a temporary directory, so relative names resolve
 * against the list's own folder. The last test covers the number parsing used for file extensions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using namespace ox3;

// A simulator log written by hand from the PSF ASCII grammar: a transient
// listed before its parent sweep, a file that does not exist, and an
// entry without a data file.
const char kLog[] = R"(HEADER
"PSFversion" "1.00"
TYPE
"analysisInst" STRUCT(
"parent" STRING *
"dataFile" STRING *
"format" STRING *
"analysisType" STRING *
"args" ARRAY ( * ) STRING *
)
VALUE
"tran-000" "analysisInst" ("sweep1" "sub/../tran0.csv" "" "tran" ("a" "b")) PROP(
"sweep_tree_type" "leafNode"
"temp" 27.5
)
"sweep1" "analysisInst" ("" "sweep1.csv" "" "sweep" ()) PROP(
"sweep_tree_type" "sweepNode"
"vdd" 1.5
)
"self" "analysisInst" ("self" "self.csv" "" "tran" ()) PROP(
"sweep_tree_type" "leafNode"
"w" 2.0
)
"lost" "analysisInst" ("" "none.csv" "PSF" "tran" ())
"empty" "analysisInst" ("" "" "" "tran" ())
)";

class cCurvePlotParserListFilesTest : public ::testing::Test {
 protected:
  test::oxTestTempDirectory dir;
  cCurvePlotDataFile root;
  cCurvePlotParser parser;

  std::string write(const std::string& name, const std::string& content) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // Finds a section by the full path of its data file and returns null if there is none. With
  // several sections from one file the first one wins.
  cCurvePlotDataSection* sectionOf(const std::string& fileName) {
    for (cCurvePlotDataSection& section : root.sections) {
      if (section.mFileDbSupport != nullptr && section.mFileDbSupport->fullFileName == (dir / fileName).string())
        return &section;
    }
    return nullptr;
  }
  // Returns -1 for a parameter that is not found, which works because the run parameters in the
  // log are all positive.
  static double runParameter(const cCurvePlotDataSection& section, const std::string& name) {
    std::vector<curvePlotProperties::cProperty> list;
    section.computeListOfStepParameters(list);
    for (const curvePlotProperties::cProperty& p : list) {
      if (p.name == name) return p.realValue;
    }
    return -1;
  }
  void writeDataFiles() {
    for (const char* name : {"tran0.csv", "sweep1.csv", "self.csv"}) write(name, "time,v\n0,1\n1,2\n");
  }
};

TEST_F(cCurvePlotParserListFilesTest, LogFileReadsNamedFilesWithParentsAndRunParameters) {
  writeDataFiles();
  const std::string log = write("run.log", kLog);
  ASSERT_EQ(parser.parseCadenceLogFile(root, log), rc_partly_parsed);  // "none.csv" is missing
  // The log has its own file record with its own type, separate from the records of the data files
  // it names.
  EXPECT_EQ(root.findDbSupport(log).dbType, fileDbSupport::db_psf_log);

  cCurvePlotDataSection* tran = sectionOf("tran0.csv");
  cCurvePlotDataSection* sweep = sectionOf("sweep1.csv");
  cCurvePlotDataSection* self = sectionOf("self.csv");
  ASSERT_TRUE(tran != nullptr && sweep != nullptr && self != nullptr);
  const curvePlotProperties::cProperty* parent = tran->findProperty(curvePlotProperties::property_parent_section_id);
  ASSERT_NE(parent, nullptr);
  // The link stores the parent's identifier. tran-000 comes before sweep1 in the log, so it can
  // only be resolved once the parent's section is known.
  EXPECT_EQ(parent->integerValue, sweep->mIdentifier);
  // The child inherits what its parent has and it lacks.
  EXPECT_EQ(runParameter(*tran, "temp"), 27.5);
  EXPECT_EQ(runParameter(*tran, "vdd"), 1.5);
  EXPECT_EQ(runParameter(*sweep, "vdd"), 1.5);
  EXPECT_EQ(sweep->findProperty(curvePlotProperties::property_parent_section_id), nullptr);
  // Its own parent: handled once, parameters not doubled.
  std::vector<curvePlotProperties::cProperty> list;
  self->computeListOfStepParameters(list);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(runParameter(*self, "w"), 2.0);
}

TEST_F(cCurvePlotParserListFilesTest, ReferencesOfALogFile) {
  const std::string log = write("run.log", kLog);
  parser.flagParseReferencedFiles = false;
  // With referenced files switched off the missing "none.csv" no longer matters, so the same log
  // now gives rc_ok.
  ASSERT_EQ(parser.parseCadenceLogFile(root, log), rc_ok);
  EXPECT_EQ(root.files.size(), 1u);  // nothing it names was opened

  std::vector<cCurvePlotDataSection*> sections{&root.sections.back()};
  std::vector<cCurvePlotFileReference> references;
  parser.getListOfFilesDefinedInCadenceLogFile(sections, references);
  // Five entries give four references, in the order of the log: "empty" names no data file and is
  // left out, while "lost" is listed although its file does not exist.
  ASSERT_EQ(references.size(), 4u);
  EXPECT_EQ(references[0].name, "tran-000");
  EXPECT_EQ(references[0].dataFileName, (dir / "tran0.csv").string());
  EXPECT_EQ(references[0].parentName, "sweep1");
  // The parser type follows the entry's format text: an empty format gives 0, and the "PSF" of
  // "lost" gives 1.
  EXPECT_EQ(references[0].parserType, 0);
  EXPECT_NE(references[0].properties.findStringDefinedProperty("sweep_tree_type"), nullptr);
  EXPECT_EQ(references[3].name, "lost");
  EXPECT_EQ(references[3].parserType, 1);
  EXPECT_EQ(references[3].section, nullptr);
}

TEST_F(cCurvePlotParserListFilesTest, ReloadOfALogFileReadsItsFilesAgain) {
  writeDataFiles();
  const std::string log = write("run.log", kLog);
  ASSERT_EQ(parser.parseCadenceLogFile(root, log), rc_partly_parsed);
  // One known file grows from two rows to three, and the file missing before now exists. The
  // reload must refresh the first and read the second for the first time, which turns the partial
  // result into rc_ok.
  write("tran0.csv", "time,v\n0,1\n1,2\n2,3\n");
  write("none.csv", "time,v\n0,1\n");
  EXPECT_EQ(parser.reloadCadenceLogFile(root, root.findDbSupport(log)), rc_ok);
  ASSERT_NE(sectionOf("tran0.csv"), nullptr);
  EXPECT_EQ(sectionOf("tran0.csv")->mSweepVariables.at(0).size(), 3u);
  ASSERT_NE(sectionOf("none.csv"), nullptr);

  // Without the log itself there is no list to work from, so the reload fails even though the data
  // files are still there.
  std::filesystem::remove(log);
  EXPECT_EQ(parser.reloadCadenceLogFile(root, root.findDbSupport(log)), rc_failed);
}

TEST_F(cCurvePlotParserListFilesTest, UnreadableListFilesEndWithTheirReadersCode) {
  const std::string broken = "HEADER\n\"PSFversion\" \"1\"\nVALUE\n";
  // This text begins like a PSF log but breaks off after VALUE, so its format counts as
  // recognised. The CSV text does not even start like one and gives rc_failed.
  EXPECT_EQ(parser.parseCadenceLogFile(root, write("a.log", broken)), rc_file_format_recognized);
  EXPECT_EQ(parser.parseCadenceLogFile(root, write("b.log", "time,v\n0,1\n")), rc_failed);
  EXPECT_NE(parser.parseWsfIndexFile(root, write("c.wsf", "time,v\n0,1\n")), rc_ok);
  // None of the failed attempts may leave a section or a file record behind.
  EXPECT_TRUE(root.sections.empty());
  EXPECT_TRUE(root.files.empty());
}

// A WSF text index swept by run number, its "File" curve naming the data
// files, written by hand from the format's grammar.
std::string wsfIndex(const std::string& values) {
  return "HEADER \"wsfversion\" \"1\"\nTYPE \"n\" int 32 \"f\" array ( 1 ) char\nSWEEP \"run\" 1 INC 0 1\n"
         "VARIABLE \"File\" 2\nVALUE\n" + values + "TRAILER\nEND\n";
}

std::string wsfData(double value) {
  // Two points are written, at time 0 and time 1. `value` is the one at time 0, so a test can tell
  // from element 0 which file was read.
  return "HEADER \"wsfversion\" \"1\"\nTYPE \"s\" float 52 -1022 1023\nSWEEP \"time\" 1 INC 0 1\n"
         "VARIABLE \"v\" 1\nVALUE\n1 0 2 " + std::to_string(value) + "\n1 1 2 1\nTRAILER\nEND\n";
}

TEST_F(cCurvePlotParserListFilesTest, WsfIndexNamesItsDataFiles) {
  write("r0.wsf", wsfData(5));
  std::filesystem::create_directory(dir / "sub");
  write("sub/r1.wsf", wsfData(7));
  // Run 1 has an empty name and is skipped without counting as an error; run 3 names a missing
  // file and makes the result partial.
  const std::string index = write("index.wsf", wsfIndex("1 0 2 (\"r0.wsf\")\n1 1 2 (\"\")\n1 2 2 (\"sub/r1.wsf\")\n1 3 2 (\"gone.wsf\")\n"));
  ASSERT_EQ(parser.parseWsfIndexFile(root, index), rc_partly_parsed);  // "gone.wsf" is missing
  EXPECT_EQ(root.findDbSupport(index).dbType, fileDbSupport::db_wsf_index);
  ASSERT_NE(sectionOf("r0.wsf"), nullptr);
  ASSERT_NE(sectionOf("sub/r1.wsf"), nullptr);
  EXPECT_EQ(sectionOf("sub/r1.wsf")->mVariables.at(0).values<double>()[0], 7.0);

  std::vector<std::string> names;
  cCurvePlotDataSection* indexSection = &root.sections.front();
  parser.getListOfFilesDefinedInWsfIndexFile({indexSection}, names);
  // The list keeps the order of the runs and includes the missing file, because names are resolved
  // without checking that the files exist. The empty name is dropped.
  EXPECT_EQ(names, (std::vector<std::string>{(dir / "r0.wsf").string(), (dir / "sub/r1.wsf").string(),
                                              (dir / "gone.wsf").string()}));

  // The index reloads; WSF data files have no reload reader, so each named
  // one counts as not updated.
  write("index.wsf", wsfIndex("1 0 2 (\"r0.wsf\")\n"));
  cFileDbSupport& record = root.findDbSupport(index);
  EXPECT_EQ(parser.reloadWsfIndexFile(root, record, false), rc_partly_parsed);
  // With the data files left out only the index itself is reloaded, so the result rises to rc_ok.
  // The sweep then has one point, matching the single run of the rewritten index.
  parser.flagParseReferencedFiles = false;
  EXPECT_EQ(parser.reloadWsfIndexFile(root, record, false), rc_ok);
  EXPECT_EQ(root.sections.front().mSweepVariables.at(0).size(), 1u);
  EXPECT_EQ(parser.reloadWsfIndexFile(root, record, true), rc_failed);  // not a binary file
}

TEST_F(cCurvePlotParserListFilesTest, NumberedExtensionsAndStrictNumbers) {
  struct Case { const char* extension; bool tr0; bool ic0; unsigned number; };
  // An extension without a number differs between the two checks: ".ac" sets the number to 0,
  // while ".ic" is accepted but leaves it untouched at 99. Trailing letters, a sign and a number
  // too large for 32 bits are refused.
  const Case cases[] = {
      {".tr0", true, false, 0},   {".sw12", true, false, 12}, {".ac", true, false, 0},
      {".tr0x", false, false, 0}, {".dat", false, false, 0},  {".ic3", false, true, 3},
      {".ic", false, true, 99},   {".ic-1", false, false, 99}, {".sw99999999999", false, false, 99},
  };
  for (const Case& c : cases) {
    // Both start at 99, a number no accepted extension here contains, so an output left untouched
    // can be told from one set to 0.
    unsigned tr0 = 99, ic0 = 99;
    EXPECT_EQ(parser.checkIsTr0Extension(c.extension, tr0), c.tr0) << c.extension;
    EXPECT_EQ(parser.checkIsIc0Extension(c.extension, ic0), c.ic0) << c.extension;
    if (c.tr0) {
      EXPECT_EQ(tr0, c.number) << c.extension;
    }
    if (c.ic0) {
      EXPECT_EQ(ic0, c.number) << c.extension;
    }
  }
  unsigned number = 0;
  EXPECT_TRUE(parser.convertStringToUnsigned("42", number));
  EXPECT_EQ(number, 42u);
  // The whole text must be digits and fit the type: 4294967296 is 2^32, one more than a 32-bit
  // unsigned can hold.
  for (const char* text : {"42a", "", "-3", "4294967296"}) EXPECT_FALSE(parser.convertStringToUnsigned(text, number)) << text;
}

}  // namespace
