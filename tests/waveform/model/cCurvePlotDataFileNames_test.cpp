/*
 * Checks that the sections of one root get complete names that tell them apart and can be found
 * again by name. Each test adds sections, sets the fields in which they differ, such as analysis
 * type or step index, and then calls the naming, lookup or duplicate check of the root. Naming is
 * a step of its own: after a section changes, attributeUniqueNamesToNewDataSections has to run
 * again before the display flags and differentiators fit.
 */
#include <gtest/gtest.h>

#include "base/cOxLogger.h"
#include "tests/support/oxTestLoggerSink.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotDataSection;

cCurvePlotDataSection* add(cCurvePlotDataFile& root, const std::string& name, const std::string& file,
                           analysisType type) {
  cCurvePlotDataSection* section = root.addDataSection(name, file);
  section->mAnalysisType = type;
  return section;
}

TEST(cCurvePlotDataFileNamesTest, UniqueNamesOfNewSections) {
  cCurvePlotDataFile root;
  cCurvePlotDataSection* a1 = add(root, "A", "sim.raw", tran);
  cCurvePlotDataSection* b = add(root, "B", "sim.raw", tran);
  cCurvePlotDataSection* a2 = add(root, "A", "sim.raw", tran);
  // All three share file and type, so only section names help, and B shows its name too. The two
  // sections named A still collide and are numbered 1 and 2; B keeps 0, which stands for no
  // number.
  root.attributeUniqueNamesToNewDataSections(0);
  for (auto* section : {a1, b, a2}) {
    EXPECT_TRUE(section->mShowSectionName);
    EXPECT_FALSE(section->mShowAnalysisType);
  }
  EXPECT_EQ(a1->mAdditionalDifferentiatorIndex, 1u);
  EXPECT_EQ(a2->mAdditionalDifferentiatorIndex, 2u);
  EXPECT_EQ(b->mAdditionalDifferentiatorIndex, 0u);
  EXPECT_EQ(a2->completeName(false), "sim.raw - A - (2)");

  // Once the types differ, tran against ac, the type separates the two A sections and their
  // numbers return to 0.
  a2->mAnalysisType = ac;
  root.attributeUniqueNamesToNewDataSections(0);
  EXPECT_TRUE(a1->mShowAnalysisType);
  EXPECT_EQ(a1->mAdditionalDifferentiatorIndex, 0u);
  EXPECT_EQ(a2->completeName(false), "sim.raw - A - ac");

  cCurvePlotDataFile single;
  cCurvePlotDataSection* only = add(single, "X", "one.raw", tran);
  // The flags are set beforehand to show that the call clears them when the file name alone is
  // enough.
  only->mShowSectionName = only->mShowAnalysisType = true;
  single.attributeUniqueNamesToNewDataSections(0);
  EXPECT_FALSE(only->mShowSectionName || only->mShowAnalysisType);
  EXPECT_EQ(only->completeName(false), "one.raw");

  cCurvePlotDataFile sweep;
  cCurvePlotDataSection* run1 = add(sweep, "S", "p.raw", dc);
  cCurvePlotDataSection* run2 = add(sweep, "S", "p.raw", dc);
  // Different step indices already separate the runs, so the name shows the run and no
  // differentiator is given.
  run1->mStepIndex = 1;
  run2->mStepIndex = 2;
  sweep.attributeUniqueNamesToNewDataSections(0);
  EXPECT_EQ(run2->mStepIndex, 2u);
  EXPECT_EQ(run2->mAdditionalDifferentiatorIndex, 0u);
  EXPECT_EQ(run2->completeName(false), "p.raw - run 2");
}

TEST(cCurvePlotDataFileNamesTest, LookupsByTheFourNames) {
  cCurvePlotDataFile root;
  cCurvePlotDataSection* first = add(root, "tran1", "a.raw", tran);
  // This section is named like the first one's file, so the answer to a.raw reveals which kind of
  // name a lookup tries first.
  cCurvePlotDataSection* second = add(root, "a.raw", "b.raw", ac);
  EXPECT_EQ(root.getDataSectionPtrFromName("a.raw"), first);  // complete name pass first
  unsigned index = 9;
  EXPECT_TRUE(root.getDataSectionIndexFromName("a.raw", index));
  EXPECT_EQ(index, 0u);  // file name pass first
  EXPECT_TRUE(root.getDataSectionIndexFromName("a.raw", ac, index));
  EXPECT_EQ(index, 1u);
  EXPECT_FALSE(root.getDataSectionIndexFromName("tran1", dc, index));
  // A miss writes the section count, here 2, into the index.
  EXPECT_EQ(index, 2u);
  EXPECT_TRUE(root.getDataSectionIndexFromCompleteName("b.raw", index));
  EXPECT_EQ(index, 1u);

  std::vector<cCurvePlotDataSection*> found;
  root.getAllDataSectionFromName("a.raw", "", true, found);
  EXPECT_EQ(found, (std::vector<cCurvePlotDataSection*>{first}));
  root.getAllDataSectionFromName("*", "", true, found);
  EXPECT_EQ(found.size(), 2u);
  // Without wildcards the star is an ordinary character, and the two sections found before are
  // cleared from the list.
  root.getAllDataSectionFromName("*", "", false, found);
  EXPECT_TRUE(found.empty());
  // An empty file name sets no limit, whereas a given one must match as well.
  root.getAllDataSectionFromName("a.raw", "missing.raw", true, found);
  EXPECT_TRUE(found.empty());
  EXPECT_TRUE(root.removeDataSection(std::string("b.raw")));
  EXPECT_EQ(root.sectionCount, 1u);
  (void)second;
}

TEST(cCurvePlotDataFileNamesTest, DifferentiatorsAndDuplicateChecks) {
  cCurvePlotDataFile root;
  add(root, "A", "f.raw", tran)->mAdditionalDifferentiatorIndex = 0;
  add(root, "A", "f.raw", tran)->mAdditionalDifferentiatorIndex = 4;
  cCurvePlotDataSection* fresh = add(root, "A", "f.raw", tran);
  root.makeDataSectionNameUnique(fresh);
  // The new number is one above the highest in use, 4, and does not fill the gap at 1.
  EXPECT_EQ(fresh->mAdditionalDifferentiatorIndex, 5u);

  test::oxTestLoggerSink sink;
  cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  EXPECT_TRUE(root.checkUniqueSectionNames(&logger));
  root.findDbSupport("other/f.raw").setFileIndex(1);
  // The second path now shows the same short name as the record behind the sections, which is what
  // the check must report.
  root.findDbSupport("other/f.raw").displayName = "f.raw";
  EXPECT_FALSE(root.checkUniqueSectionNames(&logger));
  EXPECT_EQ(sink.count("The file name \"f.raw\" is used more than once."), 1);
}

}  // namespace
