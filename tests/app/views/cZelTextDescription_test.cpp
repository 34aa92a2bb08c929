#include "app/views/cZelTextDescription.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/core/cZelGuiMainData.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using ox3::cZelTextDescription;

class ZelTextDescription : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root_ = std::make_unique<gtkApplicationRoot>();
    top_ = new gtkOxTopWidget(*root_, nullptr, 400, 300);
    help_ = new cZelTextDescription(top_, data_);
    top_->setContents("Flag help test", help_);
  }
  void TearDown() override {
    delete top_;
    root_.reset();
  }
  std::string shown() const { return help_->getLabel(); }

  std::unique_ptr<gtkApplicationRoot> root_;
  cZelGuiMainData data_;
  gtkOxTopWidget* top_ = nullptr;
  cZelTextDescription* help_ = nullptr;
};

TEST_F(ZelTextDescription, FlagTextsAreHeadingBodyAndClosings) {
  const std::string c = "This flag is set if the corresponding status flag was active in the past. It must be cleared by the user.";
  const std::string d = "The channel events have to be cleared before the channel can be switched on again.";
  const std::string e = "The emergency has to be cleared before the channel can be switched on again.";
  const std::string f =
      "If this flag is active the module's status flags \"Sum Error\" and \"Module Error\" will also be set.";
  struct expected {
    int type;
    std::string text;
  };
  const std::vector<expected> cases = {
      {467, "\nChannel event flag \"Current Trip Occurred\".\n\n" + c + "\n\n" + d + "\n\n" + f + "\n"},
      {473, "\nChannel event flag \"Emergency Off\".\n\n" + c + "\n\n" + e + "\n"},
      {236, "\nOn"},
      {300,
       "\nModule status/event flag \"Max Terminal Voltage Exceeded\".\n\nThis flag is set if the corresponding "
       "channel flag is set for at least one of the\nmodule's channels.\n"},
      {180, "\nStatus\n"},
      {449, "\nChannel control flag \"Set Voltage Ripple Measurement Off\".\n"},
  };
  for (const expected& x : cases) EXPECT_EQ(cZelTextDescription::getFlagText(x.type), x.text) << x.type;
  EXPECT_EQ(cZelTextDescription::getFlagText(279).back(), '.') << "ends without a line break";

  cZelAction flag(370, 467);
  EXPECT_TRUE(help_->executeAction(flag));
  EXPECT_EQ(shown(), cases[0].text);
  EXPECT_EQ(help_->getShownMarker(), 467);
}

TEST_F(ZelTextDescription, GeneralTextsNameControlFlagsOnlyWhenOffered) {
  const std::string control = "Control flags are used to send a command to the hardware.";
  const std::string masks = "Event mask flags are used";
  cZelAction general(372), snmp(374);
  EXPECT_TRUE(help_->executeAction(general));
  EXPECT_EQ(shown().find(control), std::string::npos);
  EXPECT_EQ(shown().find(masks), std::string::npos);
  EXPECT_EQ(shown().substr(shown().size() - 15), "ed description.");

  data_.mFlagHideControlFlags = false;
  help_->executeAction(general);
  EXPECT_EQ(shown().find(control), std::string::npos) << "the same general text is not built again";
  EXPECT_TRUE(help_->executeAction(snmp));
  EXPECT_EQ(shown().find(control), 1u);
  EXPECT_NE(shown().find("Status/Event flags show errors"), std::string::npos);
  EXPECT_LT(shown().find(masks), shown().find("Not all flags are used"));
  help_->executeAction(general);
  EXPECT_EQ(help_->getShownMarker(), 0);
  EXPECT_EQ(shown().find(control), 1u);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST_F(ZelTextDescription, TheTextFileIsAlwaysANewPrivateFile) {
  ox3::test::oxTestTempDirectory folder("oxflagtext");
  help_->setTemporaryFolder(folder.string());
  // A link planted under the name must not be followed.
  const std::string victim = folder.string() + "/victim";
  { std::ofstream(victim) << "keep"; }
  ASSERT_EQ(::symlink(victim.c_str(), (folder.string() + "/ox_status_flag_text.txt").c_str()), 0);

  cZelAction write(176);
  ASSERT_TRUE(help_->executeAction(write));
  const std::string path = write.getStringReturnValue(0);
  EXPECT_EQ(path, folder.string() + "/ox_status_flag_text_1.txt");
  EXPECT_EQ(readFile(victim), "keep");
  struct stat info {};
  ASSERT_EQ(::lstat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const std::string text = readFile(path);
  EXPECT_EQ(text.rfind("\nStatus\n\n\nChannel status flag \"On\".", 0), 0u);
  EXPECT_NE(text.find(cZelTextDescription::getFlagText(279) + "\n\n"), std::string::npos);
  EXPECT_EQ(help_->getShownMarker(), 434);

  // The next file takes the next number; a folder that cannot be written
  // gives no path.
  cZelAction again(176);
  ASSERT_TRUE(help_->executeAction(again));
  EXPECT_EQ(again.getStringReturnValue(0), folder.string() + "/ox_status_flag_text_2.txt");
  help_->setTemporaryFolder(folder.string() + "/missing");
  cZelAction failed(176);
  EXPECT_FALSE(help_->executeAction(failed));
  EXPECT_TRUE(failed.stringReturnValues.empty());
}

}  // namespace
