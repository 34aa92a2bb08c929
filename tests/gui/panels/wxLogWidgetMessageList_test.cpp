/*
 * Checks how log messages are queued, folded, filtered and sorted, with no window involved.
 * Messages wait in a queue after addPendingMessage, and writeStoredMessages moves them into the
 * store from which the rows are read. Repeats become a count row directly under the message they
 * repeat. The tests compare compact strings built by rows(), so one expectation covers order,
 * severity and counts together.
 */
#include "gui/panels/wxLogWidgetMessageList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// The visible rows as "severity:text" or "#count".
std::vector<std::string> rows(const wxLogWidgetMessageList& list) {
  std::vector<std::string> out;
  for (unsigned r = 0; r < list.getNumberOfRows(); ++r) {
    // A count row keeps its number of repeats in timeStamp, which is why that field is printed as
    // "#count" here.
    const auto* m = list.shownMessage(r);
    out.push_back(m->isSuppressionRow() ? "#" + std::to_string(m->timeStamp)
                                        : std::to_string(m->severity) + ":" + m->text);
  }
  return out;
}

}  // namespace

TEST(wxLogWidgetMessageListTest, RepeatsFoldIntoOneSuppressionRow) {
  wxLogWidgetMessageList list(1000);
  list.supressIdenticalMessages(2);
  // With a look-back of 2, the third and fourth messages fold into the first A. These folded
  // repeats do not use up the look-back, so the last B still finds the B before them.
  for (const char* text : {"A", "B", "A", "A", "B"}) list.addPendingMessage(1, 3, text, 0);
  list.writeStoredMessages();
  EXPECT_EQ(rows(list), (std::vector<std::string>{"3:A", "#2", "3:B", "#1"}));
  // The column comes first and the row second: column 2 is the message text, row 1 the count under
  // A.
  EXPECT_EQ(list.getValue(2, 1), "( 2 identical messages were supressed )");
  EXPECT_EQ(list.getValue(2, 3), "( 1 identical message was supressed )");

  wxLogWidgetMessageList shallow(1000);
  shallow.supressIdenticalMessages(1);
  // A look-back of 1 compares the last A with B alone, so it stays a row of its own.
  for (const char* text : {"A", "B", "A"}) shallow.addPendingMessage(1, 3, text, 0);
  shallow.writeStoredMessages();
  EXPECT_EQ(rows(shallow), (std::vector<std::string>{"3:A", "3:B", "3:A"}));
}

TEST(wxLogWidgetMessageListTest, IdentifiersDecideWhenBothAreSet) {
  wxLogWidgetMessageList list(1000);
  list.supressIdenticalMessages(5);
  list.addPendingMessage(1, 2, "same", 7);
  list.addPendingMessage(1, 2, "same", 8);       // other identifier: kept
  list.addPendingMessage(1, 2, "different", 8);  // same identifier: folded
  list.addPendingMessage(1, 2, "same", 0);       // no identifier: text decides
  list.writeStoredMessages();
  // Both folds land under the second message. The one without identifier matches the text of both
  // rows, and the newer one wins; otherwise each row would have a "#1".
  EXPECT_EQ(rows(list), (std::vector<std::string>{"2:same", "2:same", "#2"}));
}

TEST(wxLogWidgetMessageListTest, CapsThresholdAndHiddenSuppressionRows) {
  wxLogWidgetMessageList list(4);
  list.supressIdenticalMessages(1);
  list.addPendingMessage(1, 0, "info", 0);
  list.addPendingMessage(1, 5, "debug", 0);
  list.addPendingMessage(1, 5, "debug", 0);
  list.addPendingMessage(1, 1, "fatal", 0);
  list.writeStoredMessages();
  // The count row is hidden together with its message, and both come back when the threshold rises
  // to 5.
  EXPECT_EQ(rows(list), (std::vector<std::string>{"0:info", "1:fatal"}));
  EXPECT_TRUE(list.setSeverity(5));
  EXPECT_EQ(rows(list), (std::vector<std::string>{"0:info", "5:debug", "#1", "1:fatal"}));
  // The result tells whether the threshold changed, so setting the same value again gives false.
  EXPECT_FALSE(list.setSeverity(5));
  // Four stored, maximum three: the oldest goes before the new one comes.
  list.maxNumberOfStoredMessages = 3;
  list.addPendingMessage(1, 0, "new", 0);
  list.writeStoredMessages();
  EXPECT_EQ(rows(list), (std::vector<std::string>{"5:debug", "#1", "1:fatal", "0:new"}));
  // The limit is applied before the new message is added: a maximum of 0 empties the store, and
  // "only" is still kept.
  list.maxNumberOfStoredMessages = 0;
  list.addPendingMessage(1, 0, "only", 0);
  list.writeStoredMessages();
  EXPECT_EQ(rows(list), (std::vector<std::string>{"0:only"}));
}

TEST(wxLogWidgetMessageListTest, SortKeysKeepSuppressionRowsUnderTheirMessage) {
  wxLogWidgetMessageList list(100);
  list.supressIdenticalMessages(3);
  list.severity = 6;
  list.addPendingMessage(100, 4, "w", 0);
  list.addPendingMessage(200, 1, "f", 0);
  list.addPendingMessage(300, 4, "w", 0);
  list.addPendingMessage(400, 2, "e", 0);
  list.writeStoredMessages();
  // The third message folds into row 0, so rows 0 and 1 are the pair that sorting must not
  // separate.
  ASSERT_EQ(rows(list), (std::vector<std::string>{"4:w", "#1", "1:f", "2:e"}));
  for (bool ascending : {true, false}) {
    for (unsigned column : {0u, 1u}) {
      ASSERT_TRUE(list.prepareColumnSorting(column, ascending));
      std::vector<unsigned> order(4);
      std::iota(order.begin(), order.end(), 0u);
      // By severity, ascending gives rows 2, 3, 0, 1 and descending 0, 1, 3, 2: row 1 follows row
      // 0 both ways.
      std::stable_sort(order.begin(), order.end(), [&](unsigned a, unsigned b) {
        const double x = list.getDoubleValue(column, a), y = list.getDoubleValue(column, b);
        return ascending ? x < y : y < x;
      });
      const auto at = std::find(order.begin(), order.end(), 0u);
      // This must be fatal, because the next line dereferences at + 1.
      ASSERT_NE(at + 1, order.end());
      EXPECT_EQ(*(at + 1), 1u) << "column " << column << (ascending ? " ascending" : " descending");
    }
  }
}

TEST(wxLogWidgetMessageListTest, ColumnsWithAndWithoutTime) {
  wxLogWidgetMessageList list(10);
  list.supressIdenticalMessages(1);
  list.addPendingMessage(0, 3, "text", 0);
  list.addPendingMessage(0, 3, "text", 0);
  list.writeStoredMessages();
  EXPECT_EQ(list.getNumberOfColumns(), 3u);
  EXPECT_EQ(list.getColHeaderLabel(1), "Time");
  EXPECT_EQ(list.getValue(2, 0), "text");
  EXPECT_EQ(list.getValue(0, 1), "");
  // Without the time column the message text moves from column 2 to column 1.
  list.flagShowTimeColumn = false;
  EXPECT_EQ(list.getNumberOfColumns(), 2u);
  EXPECT_EQ(list.getColHeaderLabel(1), "Message");
  EXPECT_EQ(list.getValue(1, 0), "text");
  EXPECT_EQ(list.getValue(1, 1), "( 1 identical message was supressed )");
  // Row 9 lies past the end and yields an empty text.
  EXPECT_EQ(list.getValue(1, 9), "");
  list.columnHeaders.pop_back();
  EXPECT_EQ(list.getColHeaderLabel(0), " ");
}
