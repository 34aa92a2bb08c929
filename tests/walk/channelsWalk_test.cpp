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
    ASSERT_TRUE(user.waitUntilSettled(main));
    frame = user.geometry(main);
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

// The first start lists the module's channels, one line each, and their
// measured voltages move: the module ramps them toward their set values.
TEST_F(channelsWalk, TheFirstStartListsTheModulesChannelsAndTheirVoltagesMove) {
  size_t lines = 0;
  ASSERT_TRUE(programEventually(
      [&] {
        lines = user.textLines(pageArea()).size();
        return lines >= 10;
      },
      kWindowWait))
      << "the page in front shows " << lines << " lines of text, not the channel list";
  const std::vector<unsigned> before = user.area(pageArea());
  EXPECT_TRUE(user.waitForChange(pageArea(), before)) << "the measured voltages stand still";
}

}  // namespace
}  // namespace ox3::test
