// The channel list as a new user meets it: the README's main job started
// through the demo launcher, judged by what the screen shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";

class channelsWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    program = std::make_unique<cWalkProgram>();
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
    user.parkPointer();
  }
  void TearDown() override {
    if (!program) return;
    EXPECT_EQ(program->terminate(), 0);
    EXPECT_TRUE(user.waitUntilGone(kMainTitle));
  }
  // Below the plot of live values and the tabs: the page in front.
  cScreenRect pageArea() const {
    return {frame.x + 60, frame.y + frame.height * 55 / 100, frame.width - 80, frame.height * 40 / 100};
  }

  cWalkUser user;
  std::unique_ptr<cWalkProgram> program;
  Window main = 0;
  cScreenRect frame;
};

// The first start lists the module's channels, one line each, at rest at
// what they are set to.
TEST_F(channelsWalk, TheFirstStartListsTheModulesChannels) {
  size_t lines = 0;
  ASSERT_TRUE(programEventually(
      [&] {
        frame = user.geometry(main);
        lines = user.textLines(pageArea()).size();
        return lines >= 10;
      },
      kWindowWait))
      << "the page in front shows " << lines << " lines of text, not the channel list";
  EXPECT_TRUE(user.waitUntilStill(pageArea())) << "the channels do not come to rest";
}

}  // namespace
}  // namespace ox3::test
