#include "gui/panels/wxCustomStatusBarState.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(wxCustomStatusBarStateTest, StoresFromThreadsWhileTheFlagsChange) {
  wxCustomStatusBarState state;
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&state, t] {
      for (int i = 0; i < 2000; ++i) {
        state.storeMessage(3, "message " + std::to_string(t), "x");
        state.storeProgress("", "", i % 100, true);
      }
    });
  for (int i = 0; i < 2000; ++i) {
    state.active = (i % 2) == 0;
    const auto copy = state.take();
    EXPECT_TRUE(copy.message.empty() || copy.message.rfind("message ", 0) == 0);
  }
  state.active = true;
  for (auto& w : writers) w.join();
}

TEST(wxCustomStatusBarStateTest, InactiveOrDisabledStoresNothing) {
  wxCustomStatusBarState state;
  EXPECT_TRUE(state.storeMessage(2, "first", ""));
  state.enable = false;
  EXPECT_FALSE(state.storeMessage(3, "second", ""));
  state.enable = true;
  EXPECT_TRUE(state.storeMessage(5, "", ""));  // an empty message keeps the stored one
  auto copy = state.take();
  EXPECT_EQ(copy.message, "first");
  EXPECT_EQ(copy.severity, 2u);
  EXPECT_TRUE(state.storeProgress("working", "", -1, false));
  copy = state.take();
  EXPECT_EQ(copy.severity, 1u);
  EXPECT_GT(copy.progress, 99u);
}

// Messages stored from other threads before the GUI thread looks do not
// hide an error: only a later error replaces it, and once taken any message
// does. The progress goes on meanwhile.
TEST(wxCustomStatusBarStateTest, AWaitingErrorOutlastsLesserMessagesUntilTaken) {
  wxCustomStatusBarState state;
  state.storeMessage(3, "refused", "");
  state.storeMessage(1, "parsed", "");
  state.storeProgress("working", "", 40, true);
  auto copy = state.take();
  EXPECT_EQ(copy.message, "refused");
  EXPECT_EQ(copy.severity, 3u);
  EXPECT_EQ(copy.progress, 40u);
  state.storeMessage(1, "parsed", "");
  EXPECT_EQ(state.take().message, "parsed");
  state.storeMessage(3, "refused", "");
  state.storeMessage(2, "fatal", "");
  EXPECT_EQ(state.take().message, "fatal");
}
