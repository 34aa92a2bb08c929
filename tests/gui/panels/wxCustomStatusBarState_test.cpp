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
