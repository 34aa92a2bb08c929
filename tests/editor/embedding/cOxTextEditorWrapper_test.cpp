/*
 * Runs a text editor wrapper first without a page and then joined to one inside a test window,
 * checking return codes and what reaches a registered host call-back. Command lines and
 * command-line files go in through the wrapper and answer 0 for success or 1 for failure. Close
 * requests and status messages travel the other way, from the page through the wrapper to the host
 * function, which appends them to the vector passed as its user pointer. The fixture's open() must
 * run before a test uses the page; the first test leaves it out on purpose.
 */
#include "editor/embedding/cOxTextEditorWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cCommandLineParser.h"
#include "base/files/cOxFilePath.h"
#include "editor/view/cOxScintilla.h"
#include "tests/editor/editorPageTestSupport.h"

namespace ox3::test {
namespace {

// The user pointer is cast unchecked, so the call-back struct must carry a std::vector<unsigned>
// with this function.
int wrapperNotify(void* user, const ox_vnttext_callback_notification_type* notification) {
  static_cast<std::vector<unsigned>*>(user)->push_back(notification->type);
  return 1;
}

// The text is held as a string of its own, so a record stays valid after the call-back returns,
// and the defaulted equality lets whole vectors be compared.
struct cNotification {
  unsigned type;
  std::string text;
  unsigned value;
  bool operator==(const cNotification&) const = default;
};

// Needs a std::vector<cNotification> as user pointer. A null text is stored as an empty string,
// since building a std::string from null is undefined.
int wrapperRecord(void* user, const ox_vnttext_callback_notification_type* notification) {
  static_cast<std::vector<cNotification>*>(user)->push_back(
      {notification->type, notification->text != nullptr ? notification->text : "", notification->value});
  return 1;
}

// A wrapper with its page in a window, as the editor widget joins them.
class cOxTextEditorWrapperWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
  }
  // The wrapper comes first because the page is built from its configuration and a reference to
  // it; setManagedWidgetPtr then closes the loop, so that commands find the page.
  void open(int flags) {
    wrapper = std::make_unique<cOxTextEditorWrapper>(flags);
    f.create(600, 400);
    page = new oxTextEditorWrapper::cOxTextEditorImpl(f.top, wrapper->confData(), *wrapper, flags);
    f.setContents("wrapper page", page);
    wrapper->setManagedWidgetPtr(page);
  }
  // The window is closed while the wrapper still exists, because the page was constructed with a
  // reference to it.
  void TearDown() override {
    f.close();
    wrapper.reset();
  }

  oxTestTempDirectory dir{"oxwrapper"};
  std::unique_ptr<cOxTextEditorWrapper> wrapper;
  cEditorWindowFixture f;
  oxTextEditorWrapper::cOxTextEditorImpl* page = nullptr;
  std::vector<unsigned> notified;
};

TEST_F(cOxTextEditorWrapperWallClockTest, WithoutPageEveryLineFailsAndCloseRequestsNotifyTheHost) {
  cOxTextEditorWrapper alone(0);
  EXPECT_EQ(alone.getManagedWidgetPtr(), nullptr);
  EXPECT_FALSE(alone.getFlagSettingsLoaded());
  EXPECT_FALSE(alone.confData().libraryPath.empty());
  // Without a page even an empty line or a comment answers 1; with one, the next test gets 0 for
  // the same comment.
  EXPECT_EQ(alone.lockAndExecuteCommand(""), 1);
  EXPECT_EQ(alone.lockAndExecuteCommand("# comment"), 1);
  EXPECT_EQ(alone.processCommandLineArguments(0, nullptr), 1);
  EXPECT_TRUE(alone.commandResults().empty());
  // No call-back registered: close requests reach nobody.
  cOxTextEditorAction close(106);
  alone.textEditorVirtualExecuteCallBackAction(close);
  const ox_vnttext_callback_type callbacks = {&notified, nullptr, wrapperNotify};
  EXPECT_EQ(alone.registerCallback(&callbacks), 0);
  // Five actions yield just two notifications, both of type 1, and none comes back marked as
  // handled.
  for (unsigned number : {106u, 129u, 107u, 73u, 108u}) {
    cOxTextEditorAction action(number);
    alone.textEditorVirtualExecuteCallBackAction(action);
    EXPECT_FALSE(action.handled) << number;
  }
  EXPECT_EQ(notified, (std::vector<unsigned>{1, 1}));
  alone.closeButtonWasHit();
  EXPECT_EQ(notified.size(), 3u);
  // Registering null removes the call-back, so the count stays at 3 after another close.
  EXPECT_EQ(alone.registerCallback(nullptr), 0);
  alone.closeButtonWasHit();
  EXPECT_EQ(notified.size(), 3u);
}

TEST_F(cOxTextEditorWrapperWallClockTest, LinesAndCommandLineFilesRunAgainstThePage) {
  open(0x02);
  const std::string a = ox3::cOxFilePath((dir / "a.sp").string()).name();
  editorWriteBytes(a, "* a\n");
  EXPECT_EQ(wrapper->lockAndExecuteCommand("# comment"), 0);
  EXPECT_EQ(wrapper->lockAndExecuteCommand("no_such_verb"), 1);
  EXPECT_EQ(wrapper->lockAndExecuteCommand("read_configuration_file"), 1);
  EXPECT_EQ(wrapper->lockAndExecuteCommand("open_file " + a), 0);
  EXPECT_TRUE(wrapper->commandResults().empty());
  // The first argument is skipped: "program" names no file here, yet the result is 0.
  const char* good[] = {"program", a.c_str()};
  EXPECT_EQ(wrapper->processCommandLineArguments(2, good), 0);
  const std::string missing = (dir / "missing.sp").string();
  // One file that cannot be opened makes the whole call answer 1, while a.sp remains the current
  // file.
  const char* bad[] = {"program", a.c_str(), missing.c_str()};
  EXPECT_EQ(wrapper->processCommandLineArguments(3, bad), 1);
  EXPECT_EQ(page->getCurrentFileName(), a);
  // Single page: the page's log messages find no log page and are dropped.
  EXPECT_EQ(page->getTextEditorNotebook(), nullptr);
  EXPECT_EQ(page->oxTextEditorVirtualCreateNotebookPage("x", true), nullptr);
  page->logger().errorMsg("nowhere to go");
  EXPECT_FALSE(f.log.has(3, "nowhere to go"));
  // The page's close (Ctrl+Q) reaches the host through the wrapper.
  const ox_vnttext_callback_type callbacks = {&notified, nullptr, wrapperNotify};
  wrapper->registerCallback(&callbacks);
  EXPECT_FALSE(page->ctrlAndKeyPressed('q'));
  EXPECT_EQ(notified, std::vector<unsigned>{1});
}

// The page has no status bar: what it would say there, a Replace All's
// count among it, is handed to the host whole.
TEST_F(cOxTextEditorWrapperWallClockTest, StatusMessagesOfThePageReachTheHost) {
  open(0x02);
  const std::string deck = ox3::cOxFilePath((dir / "amp.cir").string()).name();
  editorWriteBytes(deck, "M1 d g s b nmos\nM2 d g s b nmos\nM3 d g s b pmos\n");
  ASSERT_EQ(wrapper->lockAndExecuteCommand("open_file " + deck), 0);
  std::vector<cNotification> said;
  const ox_vnttext_callback_type callbacks = {&said, nullptr, wrapperRecord};
  wrapper->registerCallback(&callbacks);
  cOxScintilla* view = page->getCurrentScintillaPage();
  ASSERT_NE(view, nullptr);
  struct cRow {
    const char* search;
    const char* said;
  };
  // The rows share one text, so their order matters: nmos changes M1 and M2, pmos then changes M3,
  // and cmos finds nothing. A second nmos row would match inside nmos_hv.
  for (const cRow& row : {cRow{"nmos", "Replaced 2 matches."}, cRow{"pmos", "Replaced 1 match."},
                          cRow{"cmos", "Replaced 0 matches."}}) {
    SCOPED_TRACE(row.search);
    said.clear();
    wrapper->confData().findReplace.currentSearchString = row.search;
    wrapper->confData().findReplace.currentReplaceString = "nmos_hv";
    cOxTextEditorAction all(textEditorAction::req_replace_all);
    view->executeAction(all);
    // The value is 1 in each row, whether 2, 1 or 0 matches were replaced; the count is in the
    // text alone.
    EXPECT_EQ(said, (std::vector<cNotification>{{8, row.said, 1}}));
  }
  EXPECT_EQ(view->GetTextStd(), "M1 d g s b nmos_hv\nM2 d g s b nmos_hv\nM3 d g s b nmos_hv\n");
}

}  // namespace
}  // namespace ox3::test
