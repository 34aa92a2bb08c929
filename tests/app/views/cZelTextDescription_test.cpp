/*
 * Checks the help texts for status, event and control flags, both as plain strings and as the
 * widget shows them on a display. The fixture drives the widget through cZelAction objects: an
 * action picks a text, the label is read back, and the marker tells which flag it belongs to.
 * Another action writes the texts to a file and hands back its path inside the action. The last
 * test needs no widget, because it calls the static getFlagText directly.
 */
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
  // gtest calls TearDown even when SetUp ended early, so top_ may still be null here, which delete
  // accepts. The widgets go before the application root they were built on; help_ is not deleted
  // separately.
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

// Pins the exact layout of a text: a line break, the heading with the flag's name in quotes, an
// empty line, then the closing paragraphs with an empty line between them. Type 467 gets three
// closings, c, d and f in that order, while 473 gets c and e; 236 has no family heading and is
// just its name.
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
  // The last 15 characters are compared, so a trailing line break would fail here as well. For a
  // text shorter than that the subtraction would wrap round and substr would throw.
  EXPECT_EQ(shown().substr(shown().size() - 15), "ed description.");

  data_.mFlagHideControlFlags = false;
  help_->executeAction(general);
  EXPECT_EQ(shown().find(control), std::string::npos) << "the same general text is not built again";
  // Action 374 asks for a different text from the one on display, so it is built anew and picks up
  // mFlagHideControlFlags as it stands now. Going back to 372 below is a change again, so that
  // text is rebuilt too.
  EXPECT_TRUE(help_->executeAction(snmp));
  EXPECT_EQ(shown().find(control), 1u);
  EXPECT_NE(shown().find("Status/Event flags show errors"), std::string::npos);
  // find gives npos, the largest value, for a missing text, so this also fails when the paragraph
  // on event masks is absent.
  EXPECT_LT(shown().find(masks), shown().find("Not all flags are used"));
  help_->executeAction(general);
  EXPECT_EQ(help_->getShownMarker(), 0);
  EXPECT_EQ(shown().find(control), 1u);
}

// Returns the whole content, or an empty string when the file cannot be opened, so the comparison
// with "keep" also fails if the victim was removed.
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
  // The link occupies the plain name before the first write, so the write has to choose another
  // name, here with _1, and leave the victim's content alone.
  ASSERT_EQ(::symlink(victim.c_str(), (folder.string() + "/ox_status_flag_text.txt").c_str()), 0);

  cZelAction write(176);
  ASSERT_TRUE(help_->executeAction(write));
  const std::string path = write.getStringReturnValue(0);
  EXPECT_EQ(path, folder.string() + "/ox_status_flag_text_1.txt");
  EXPECT_EQ(readFile(victim), "keep");
  struct stat info {};
  // lstat looks at the entry itself and does not follow a link, so S_ISREG would be false for a
  // symbolic link even if it led to a regular file.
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

// The edges of every family of flags: the words that introduce a flag, and
// which closing paragraphs follow it.
TEST(ZelFlagText, FamiliesAndClosingsFollowTheRangesOfTypes) {
  const std::string kill = "If the \"Kill\" option has been enabled for the module, the channel will be shut down.";
  const std::string latched = "It must be cleared by the user.";
  const std::string blocking = "The channel events have to be cleared before the channel can be switched on again.";
  const std::string emergency = "The emergency has to be cleared before the channel can be switched on again.";
  const std::string mask = "This flag defines how the corresponding event is reported at module level.";
  struct expected {
    int type;
    const char* heading;  // null: no family, the name alone
    bool kill, latched, blocking, emergency, mask;
  };
  // Neighbouring rows mark where a rule starts or stops: 286 still has the module status heading
  // and 287 has none, 426 carries no latched paragraph and 427 does, 470 does and 471 does not.
  const std::vector<expected> cases = {
      {271, "Channel status flag", true, false, false, false, false},
      {272, "Chanel status flag", true, false, false, false, false},
      {273, "Module status flag", false, false, false, false, false},
      {286, "Module status flag", false, false, false, false, false},
      {287, nullptr, false, false, false, false, false},
      {308, "Module status/event flag", false, false, false, false, false},
      {352, "Crate status flag", false, false, false, false, false},
      {365, "Crate status flag", false, false, false, false, false},
      {426, "Module event flag", false, false, false, false, false},
      {427, "Module event flag", false, true, false, false, false},
      {429, "Module event flag", false, false, false, false, false},
      {434, "Module event flag", false, true, false, false, false},
      {443, "Module event mask", false, false, false, false, false},
      {452, "Channel control flag", false, false, false, false, false},
      {466, nullptr, false, false, false, false, false},
      {470, "Channel event flag", false, true, false, false, false},
      {471, "Channel event flag", false, false, false, false, false},
      {476, "Channel event flag", false, true, true, false, false},
      {480, "Channel event flag", false, true, false, false, false},
      {482, nullptr, false, false, false, false, false},
      {496, "Channel event mask", false, false, false, false, true},
      {514, "Module control flag", false, false, false, false, false},
      {518, nullptr, false, false, false, false, false},
      {260, "Channel status flag", false, false, false, true, false},
      {264, "Channel status flag", true, false, false, false, false},
  };
  for (const expected& x : cases) {
    const std::string text = cZelTextDescription::getFlagText(x.type);
    // In these cases quotes surround the name only where a heading precedes it, so their absence
    // shows a bare name. The continue also keeps the null heading away from std::string below,
    // which must not be built from a null pointer.
    if (x.heading == nullptr) {
      EXPECT_EQ(text.find('"'), std::string::npos) << x.type << ": " << text;
      continue;
    }
    EXPECT_EQ(text.rfind("\n" + std::string(x.heading) + " \"", 0), 0u) << x.type << ": " << text;
    EXPECT_EQ(text.find(kill) != std::string::npos, x.kill) << x.type;
    EXPECT_EQ(text.find(latched) != std::string::npos, x.latched) << x.type;
    EXPECT_EQ(text.find(blocking) != std::string::npos, x.blocking) << x.type;
    EXPECT_EQ(text.find(emergency) != std::string::npos, x.emergency) << x.type;
    EXPECT_EQ(text.find(mask) != std::string::npos, x.mask) << x.type;
  }
  EXPECT_NE(cZelTextDescription::getFlagText(435).find("This flag defines if an event has to be cleared"),
            std::string::npos);
  // "CC" and "CV" are named, not described.
  EXPECT_EQ(cZelTextDescription::getFlagText(267).find('\n', 1), std::string::npos);
  // The search starts at 1 to pass over the line break that opens the text; npos then means a
  // single line, without even a closing break.
  EXPECT_EQ(cZelTextDescription::getFlagText(268).find('\n', 1), std::string::npos);
}

}  // namespace
