/*
 * Checks the bookkeeping that collects new rows and groups ahead of their insertion, and the rules
 * by which an existing row is recognised, all without a window or a tree. Groups are opened,
 * filled and closed in stack order, and clearInserted() stands for the moment the collected rows
 * have been applied.
 */
#include "viewer/browser/zeruZarurereBrowserTreeGrid.h"

#include <gtest/gtest.h>

#include "base/cOxLogger.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace zeruZarurereBrowserTreeGrid;

class browserInsertOperationTest : public ::testing::Test {
 protected:
  // Declared before the operation, which is initialised with it; members are constructed in this
  // order.
  ox3::cOxLogger logger;
  wxInsertOperation operation{logger};
};

TEST_F(browserInsertOperationTest, SiblingsAreLinkedAndAHeaderAloneIsNoGroup) {
  operation.setInsertRowAndExpander(0, 0, 0);
  operation.pushExpander("first", row_file_name);
  operation.pushCurve("x", nullptr, 0);
  operation.completeAndPopExpander();
  operation.pushExpander("second", row_file_name);
  operation.pushCurve("y", nullptr, 0);
  operation.completeAndPopExpander();
  ASSERT_EQ(operation.mNewExpanders.size(), 2u);
  // The rows are 0 "first", 1 "x", 2 "second", 3 "y", so the second group starts at row 2 and
  // spans 2 rows, header included. A link of 0 is ambiguous by itself: for group 0 it means no
  // previous sibling, for group 1 it names group 0.
  EXPECT_EQ(operation.mNewExpanders[0].nextIdentical, 1u);
  EXPECT_EQ(operation.mNewExpanders[0].previousIdentical, 0u);
  EXPECT_EQ(operation.mNewExpanders[1].previousIdentical, 0u);
  EXPECT_EQ(operation.mNewExpanders[1].nextIdentical, 0u);
  EXPECT_EQ(operation.mNewExpanders[1].totalPermutedRow, 2u);
  EXPECT_EQ(operation.mNewExpanders[1].nbRows, 2u);
  // A third one closed with its header alone is dropped: the second is
  // the last sibling again and the header a plain row.
  operation.pushExpander("third", row_file_name);
  operation.completeAndPopExpander();
  EXPECT_EQ(operation.mNewExpanders.size(), 2u);
  EXPECT_EQ(operation.mNewExpanders[1].nextIdentical, 0u);
  EXPECT_EQ(operation.mNewRows.back().mExpanderIndex, noExpander);
  EXPECT_EQ(operation.mCurrentExpanderIndex, 2u);
  EXPECT_EQ(operation.mCurrentExpanderLevel, 0u);
  // Popping at the top level changes nothing.
  operation.completeAndPopExpander();
  EXPECT_EQ(operation.mCurrentExpanderLevel, 0u);

  // After the rows were applied, the next group at that depth follows the
  // last one as its sibling.
  operation.clearInserted();
  // Five rows were collected, the lone header among them, but just two groups, so the next batch
  // starts at row 5 and group 2. The new list begins at 0 again while its links keep counting over
  // the whole tree: "fourth" points back to group 1.
  EXPECT_EQ(operation.mInsertRowIndex, 5u);
  EXPECT_EQ(operation.mInsertExpanderIndex, 2u);
  operation.pushExpander("fourth", row_file_name);
  EXPECT_EQ(operation.mNewExpanders[0].previousIdentical, 1u);
}

TEST_F(browserInsertOperationTest, OneDotsRowPerParent) {
  operation.setInsertRowAndExpander(0, 0, 0);
  EXPECT_TRUE(operation.pushDots());
  EXPECT_FALSE(operation.pushDots());
  EXPECT_TRUE(operation.mRootHasDots);
  operation.pushExpander("group", row_step_index);
  EXPECT_FALSE(operation.getFlagHasDots()) << "a new group starts without one";
  EXPECT_TRUE(operation.pushDots());
  EXPECT_FALSE(operation.pushDots());
  operation.completeAndPopExpander();
  // The dots at the top, the group header and the group's own dots: refused pushes add no row.
  EXPECT_EQ(operation.mNewRows.size(), 3u);
  EXPECT_EQ(operation.mNewRows[2].mValue, "...");
  EXPECT_EQ(operation.mNewRows[2].mType, row_dots);
}

TEST(browserRowTest, FileRowsMatchByLabelOrRecord) {
  ox3::cCurvePlotDataFile root;
  ox3::cCurvePlotDataSection* section = root.addDataSection("tran", "f.raw");
  ox3::cFileDbSupport* file = section->mFileDbSupport;
  // What the object pointer refers to depends on the row type: the file record here, a section in
  // the row below.
  const wxBrowserRow plain(row_file_name, file, noExpander, "f.raw", -1);
  const wxBrowserRow carrying(row_file_name_with_section, section, 0, "f.raw", -1);
  const wxBrowserRow run(row_step_index, nullptr, 1, "run 1", -1);
  // An equal record is enough even if the label differs. Without a record the label decides, and
  // it must be equal to the last blank. A search for a file name row also accepts one that carries
  // a section, but other types do not mix.
  EXPECT_TRUE(plain.matches("other", row_file_name, file));
  EXPECT_TRUE(carrying.matches("other", row_file_name, file));
  EXPECT_TRUE(carrying.matches("f.raw", row_file_name, nullptr));
  EXPECT_FALSE(carrying.matches("other", row_file_name, nullptr));
  EXPECT_FALSE(plain.matches("f.raw", row_section_name, nullptr));
  EXPECT_TRUE(run.matches("run 1", row_step_index, nullptr));
  EXPECT_FALSE(run.matches("run 1 ", row_step_index, nullptr));
  ox3::cFileDbSupport* found = nullptr;
  EXPECT_TRUE(carrying.checkDefinesFile(found));
  EXPECT_EQ(found, file);
  ox3::cCurvePlotDataSection* defined = nullptr;
  // The row holds a section as its object, yet by its type it stands for the file.
  EXPECT_FALSE(carrying.checkDefinesSection(defined));
  // Starts at 5 to show that a failed lookup resets the index to -1 and does not leave the old
  // value.
  int curve = 5;
  EXPECT_FALSE(wxBrowserRow(row_curve_name, section, noExpander, "v", 0).checkDefinesCurve(defined, curve));
  EXPECT_EQ(curve, -1) << "the section holds no curve 0";
}

}  // namespace
