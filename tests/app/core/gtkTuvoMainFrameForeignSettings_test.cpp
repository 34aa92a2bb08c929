// Settings that a run under sudo left as root's in a plain user's settings
// folder, met by that user's next start of the edition: what the window
// says at the start, at a change and at the end, and that the files stay
// as root's run left them. The process becomes nobody for the window's
// life, as the user's own start is; owners and permissions of the files are
// read back with stat(1).
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/connections/cZelDeviceLogger.h"
#include "app/core/cZelSettingsLock.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/pages/cZelTabs.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "tests/app/core/mainFrameEndsTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestPortUser.h"
#include "tests/support/oxTestTempDirectory.h"

namespace tuvoMainFrameForeignSettingsTest {

using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "root rw-------" as stat(1) gives owner and permissions.
std::string ownerAndPermissions(const std::filesystem::path& file) {
  const std::string command = "stat -c '%U %A' '" + file.string() + "'";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  char line[256] = {};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  ::pclose(pipe);
  std::string text = read ? line : "";
  if (!text.empty() && text.back() == '\n') text.pop_back();
  // The first letter is the kind of file.
  const size_t blank = text.find(' ');
  return blank == std::string::npos ? text : text.substr(0, blank + 1) + text.substr(blank + 2);
}

// The plain user: nobody.
struct cPlainUser {
  uid_t uid = ox3::test::kNobodyUser;
  gid_t gid = ox3::test::kNobodyGroup;
  cPlainUser() {
    if (const passwd* nobody = ::getpwnam("nobody")) {
      uid = nobody->pw_uid;
      gid = nobody->pw_gid;
    }
  }
};

// This process as the plain user, with no groups, until the object goes:
// the files it opens, the locks it takes and the threads it starts
// meanwhile are that user's.
class cPlainUserMeanwhile {
 public:
  explicit cPlainUserMeanwhile(const cPlainUser& user) {
    groups_.resize(static_cast<size_t>(std::max(0, ::getgroups(0, nullptr))));
    if (::getgroups(static_cast<int>(groups_.size()), groups_.data()) < 0) groups_.clear();
    became_ = ::setgroups(0, nullptr) == 0 && ::setegid(user.gid) == 0 && ::seteuid(user.uid) == 0;
  }
  ~cPlainUserMeanwhile() {
    [[maybe_unused]] const int user = ::seteuid(0), group = ::setegid(0);
    [[maybe_unused]] const int groups = ::setgroups(groups_.size(), groups_.data());
  }
  cPlainUserMeanwhile(const cPlainUserMeanwhile&) = delete;
  cPlainUserMeanwhile& operator=(const cPlainUserMeanwhile&) = delete;

  bool became() const { return became_; }

 private:
  std::vector<gid_t> groups_;
  bool became_ = false;
};

// A home of nobody's whose HV control settings and their lock a root run
// of that edition wrote: its settings file as that run saves it. The suite
// runs as a process of its own: it makes the whole process another user
// for a while, and waits on the program's background save.
class gtkTuvoMainFrameForeignSettingsWallClockTest : public testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can leave root's settings in another user's home";
    OX_REQUIRE_DISPLAY();
    environment_.set("HOME", home_.string());
    {
      cZelGuiMainData rootsRun;
      ox3::cOxLogger log;
      ASSERT_TRUE(rootsRun.saveToConfig(log));
      ASSERT_EQ(rootsRun.getConfigFileName(), settings().string());
      const cZelSettingsLock held(settings().string());
      ASSERT_TRUE(held.failure().empty());
    }
    ASSERT_TRUE(std::filesystem::exists(lock()));
  }
  void TearDown() override {
    window_.reset();
    root_.reset();
  }
  // The folders are the plain user's; the files stay root's with their mode.
  void giveFoldersToThePlainUser() {
    for (const std::filesystem::path& folder : {home_.path(), settings().parent_path()})
      ASSERT_EQ(::chown(folder.c_str(), plainUser_.uid, plainUser_.gid), 0);
  }
  // The program's start: the lock as main takes it, then the window.
  void start() {
    lock_ = std::make_unique<cZelSettingsLock>(settings().string());
    root_ = std::make_unique<gtkApplicationRoot>();
    const char* argv[] = {"oxtuvo", "--hv_control"};
    window_ = std::make_unique<gtkTuvoMainFrame>(*root_, nullptr, cZelProgramCommandLine(2, argv));
    window_->noteSettingsLock(*lock_);
    gtk_widget_show_all(window_->getGtkWidget());
  }
  std::vector<std::string> messagesPageRows() {
    std::vector<std::string> rows;
    cZelTabs* tabs = window_->getController()->getTabs();
    if (tabs == nullptr || tabs->getMessagesPage() == nullptr) return rows;
    cZelDeviceLogger* log = tabs->getMessagesPage()->getContents()->getMessageLog();
    if (log == nullptr) return rows;
    log->processLoggerEvent();
    const auto& list = log->grid->messages;
    for (unsigned row = 0; row < list.getNumberOfRows(); ++row) rows.push_back(list.shownMessage(row)->text);
    return rows;
  }
  bool shownOnMessages(const std::string& text, std::vector<std::string>& rows) {
    return ox3::test::gtkPumpUntil(
        [&] {
          rows = messagesPageRows();
          return std::find(rows.begin(), rows.end(), text) != rows.end();
        },
        5000);
  }
  std::string statusBarText() {
    std::string shown = window_->getController()->getStatusBar()->getCurrentMessage();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return shown;
  }

  std::filesystem::path settings() const { return home_ / ".Marnel/hv_control_conf.db"; }
  std::filesystem::path lock() const { return settings().string() + ".lock"; }

  cPlainUser plainUser_;
  oxTestTempDirectory home_;
  oxTestEnvironment environment_;
  std::unique_ptr<cZelSettingsLock> lock_;
  std::unique_ptr<gtkApplicationRoot> root_;
  std::unique_ptr<gtkTuvoMainFrame> window_;
};

// Both files root's and owner-only: the start says, where the Messages
// page's default filter shows it, that the file does not read and that no
// lock could be had, and then, the status bar keeping it, that these
// settings cannot be read, saved or guarded, whose they are and what the
// user can do. A change is said as not saved; each end says the failed
// save on the Messages page, Exit in its question as well, and no end says
// the settings as saved. The files stay root's, byte for byte.
TEST_F(gtkTuvoMainFrameForeignSettingsWallClockTest, RootsFilesAreToldUnreadableUnsavedUnguardedWithTheRemedy) {
  const std::string settingsBytes = bytesOf(settings());
  const std::string fileOwner = ownerAndPermissions(settings()), lockOwner = ownerAndPermissions(lock());
  ASSERT_EQ(fileOwner, "root rw-------");
  ASSERT_EQ(lockOwner, "root rw-------");
  const std::string file = settings().string(), lockFile = lock().string();
  const std::string notRead = "Could not read the configuration file " + file +
                              " (unable to open database file: Permission denied). The program runs on the default settings and "
                              "will not write over that file.";
  const std::string noLock = "No lock could be taken on " + lockFile +
                             " (Permission denied); another copy started on these settings would not be noticed.";
  const std::string remedy =
      "The settings " + file + " cannot be read, saved or guarded against a second copy: " + file +
      " belongs to root, with the permissions rw-------; " + lockFile +
      " belongs to root, with the permissions rw-------; the program runs as nobody. Changes made in this "
      "session are lost at its end. To use them again, end the program and, as root, give these to "
      "nobody (chown nobody '" + file + "' '" + lockFile +
      "'); or remove them, and the next start begins on the default settings.";
  const std::string notSaved = "Could not save configuration to " + file +
                               " (it could not be read at the start: unable to open database file: Permission denied; it "
                               "is kept as it is).";
  for (const ox3::test::cMainFrameEnd& end : ox3::test::mainFrameEnds()) {
    if (std::string(end.name) != "Exit" && std::string(end.name) != "SIGTERM") continue;
    SCOPED_TRACE(end.name);
    std::string asked, said;
    std::vector<std::string> rows, messages;
    {
      ASSERT_NO_FATAL_FAILURE(giveFoldersToThePlainUser());
      cPlainUserMeanwhile user(plainUser_);
      ASSERT_TRUE(user.became());
      start();
      ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return window_->getMainData().mFlagStarted; }));
      for (const std::string& line : {notRead, noLock, remedy})
        EXPECT_TRUE(shownOnMessages(line, rows)) << line << "\nshown: " << testing::PrintToString(rows);
      EXPECT_TRUE(ox3::test::gtkPumpUntil([&] { return statusBarText() == remedy; })) << statusBarText();
      // Ticks pass that would save a first record; nothing is said of a
      // save the user did not cause.
      ox3::test::gtkPumpFor(2000);
      rows = messagesPageRows();
      EXPECT_EQ(std::count(rows.begin(), rows.end(), notSaved), 0) << testing::PrintToString(rows);

      // The style changed on the configuration page.
      cZelGuiMainData& data = window_->getMainData();
      data.mGuiStyle = data.mGuiStyle == zel::style_reduced ? zel::style_reduced_with_browser : zel::style_reduced;
      data.mFlagOptionsChanged = true;
      EXPECT_TRUE(shownOnMessages(notSaved, rows)) << testing::PrintToString(rows);
      ox3::test::gtkPumpFor(2000);
      rows = messagesPageRows();
      EXPECT_EQ(std::count(rows.begin(), rows.end(), notSaved), 1) << "told again without a change";

      const size_t before = data.getMessages().size();
      testing::internal::CaptureStderr();
      const bool ended = ox3::test::runUntilTheEnd(*window_, end, &asked);
      said = testing::internal::GetCapturedStderr();
      ASSERT_TRUE(ended);
      const auto& all = data.getMessages();
      for (size_t i = before; i < all.size(); ++i) messages.push_back(all[i].mText);
      window_.reset();
      root_.reset();
      lock_.reset();
    }
    EXPECT_NE(std::find(messages.begin(), messages.end(), notSaved), messages.end())
        << "the end's failed save is not on the Messages page: " << testing::PrintToString(messages);
    EXPECT_EQ(said.find("saving the settings"), std::string::npos) << said;
    if (end.asks)
      EXPECT_EQ(asked, "Could not save configuration to " + file +
                           " (it could not be read at the start: unable to open database file: Permission denied; it "
                           "is kept as it is).\nThe changes of this session will be lost.");
    else
      EXPECT_NE(said.find("Ending on SIGTERM: closing the devices; the settings of this session are not saved."),
                std::string::npos)
          << said;
    EXPECT_EQ(bytesOf(settings()), settingsBytes);
    EXPECT_EQ(ownerAndPermissions(settings()), fileOwner);
    EXPECT_EQ(ownerAndPermissions(lock()), lockOwner);
  }
}

// A settings file of root's that others may read: it loads, and only its
// saves fail. The start says it cannot be saved and why; a change's
// background save that fails is told once with SQLite's reason, not at
// every retry.
TEST_F(gtkTuvoMainFrameForeignSettingsWallClockTest, ARootsFileOthersMayReadLoadsAndEachFailedSaveIsToldOnce) {
  ASSERT_EQ(::chmod(settings().c_str(), 0644), 0);
  ASSERT_EQ(::chmod(lock().c_str(), 0666), 0);
  const std::string settingsBytes = bytesOf(settings());
  const std::string file = settings().string();
  ASSERT_EQ(ownerAndPermissions(settings()), "root rw-r--r--");
  const std::string remedy = "The settings " + file + " cannot be saved: " + file +
                             " belongs to root, with the permissions rw-r--r--; the program runs as nobody. Changes "
                             "made in this session are lost at its end. To use them again, end the "
                             "program and, as root, give this to nobody (chown nobody '" + file +
                             "'); or remove it, and the next start begins on the default settings.";
  const std::string failed = "Could not save configuration to " + file + " (attempt to write a readonly database: Permission denied).";
  ASSERT_NO_FATAL_FAILURE(giveFoldersToThePlainUser());
  cPlainUserMeanwhile user(plainUser_);
  ASSERT_TRUE(user.became());
  start();
  cZelGuiMainData& data = window_->getMainData();
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return data.mFlagStarted; }));
  EXPECT_TRUE(data.mFlagOptionsLoaded) << "a file the user may read is read";
  EXPECT_TRUE(lock_->failure().empty()) << lock_->failure();
  std::vector<std::string> rows;
  EXPECT_TRUE(shownOnMessages(remedy, rows)) << testing::PrintToString(rows);

  data.mGuiStyle = data.mGuiStyle == zel::style_reduced ? zel::style_reduced_with_browser : zel::style_reduced;
  data.mFlagOptionsChanged = true;
  EXPECT_TRUE(shownOnMessages(failed, rows)) << testing::PrintToString(rows);
  // The background save tries again every few ticks.
  ox3::test::gtkPumpFor(8000);
  rows = messagesPageRows();
  EXPECT_EQ(std::count(rows.begin(), rows.end(), failed), 1) << testing::PrintToString(rows);
  EXPECT_TRUE(data.mFlagOptionsChanged) << "the change is no longer marked to be saved";
  window_.reset();
  root_.reset();
  EXPECT_EQ(bytesOf(settings()), settingsBytes);
}

}  // namespace tuvoMainFrameForeignSettingsTest
