#include "gui/panels/wxLogWidgetMessageIntake.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(wxLogWidgetMessageIntakeTest, LevelsBecomeSeveritiesAndTextsOneLine) {
  wxLogWidgetMessageList list(1000);
  wxLogWidgetMessageIntake intake(list, false);
  EXPECT_EQ(intake.getSeverity(), 2u);
  EXPECT_TRUE(intake.logMessage(5, 3, "  two\nlines \r\n", 0));
  EXPECT_FALSE(intake.logMessage(5, 5, "warning", 0));  // stored, no refresh
  EXPECT_FALSE(intake.logMessage(5, 7, "nocli", 0));    // dropped
  EXPECT_FALSE(intake.logMessage(5, 0, "level zero", 0));
  ASSERT_TRUE(intake.processLoggerEvent());
  EXPECT_FALSE(intake.processLoggerEvent());  // nothing pending: no second refresh
  ASSERT_EQ(list.storedMessages.size(), 2u);
  EXPECT_EQ(list.storedMessages[0].text, "two lines");
  EXPECT_EQ(list.storedMessages[0].severity, 2u);
  EXPECT_EQ(list.getNumberOfRows(), 1u);
  intake.setSeverity(9);
  EXPECT_EQ(intake.getSeverity(), 5u);
  EXPECT_EQ(list.getNumberOfRows(), 2u);

  intake.setNocliMode(true);
  intake.setSeverity(6);
  EXPECT_TRUE(intake.logMessage(5, 7, "nocli", 0));
  intake.setNocliMode(false);
  EXPECT_EQ(intake.getSeverity(), 5u);
}

TEST(wxLogWidgetMessageIntakeTest, ThreadsLogWhileTheGuiThreadTransfers) {
  wxLogWidgetMessageList list(100000);
  wxLogWidgetMessageIntake intake(list, false);
  constexpr int kThreads = 4, kMessages = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&intake, t] {
      for (int i = 0; i < kMessages; ++i) intake.logMessage(0, 1, "thread " + std::to_string(t), 0);
    });
  int transfers = 0;
  while (list.storedMessages.size() < static_cast<size_t>(kThreads * kMessages)) {
    if (intake.processLoggerEvent()) ++transfers;
    std::this_thread::yield();
  }
  for (auto& thread : threads) thread.join();
  EXPECT_FALSE(intake.processLoggerEvent());
  EXPECT_GE(transfers, 1);
  EXPECT_EQ(list.getNumberOfRows(), static_cast<unsigned>(kThreads * kMessages));
}

TEST(wxLogWidgetMessageIntakeTest, PendingListKeepsTheNewestAboveTheCap) {
  wxLogWidgetMessageList list(1000);
  wxLogWidgetMessageIntake intake(list, false);
  for (int i = 0; i < 1500; ++i) intake.logMessage(1, 6, "debug " + std::to_string(i), 0);
  EXPECT_EQ(list.pendingMessages.size(), 1001u);
  EXPECT_EQ(list.pendingMessages.front().text, "debug 499");
  intake.setSeverity(5);
  EXPECT_EQ(list.getNumberOfRows(), 1001u);
}
