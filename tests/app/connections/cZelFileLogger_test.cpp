#include "app/connections/cZelFileLogger.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/connections/cZelConnectionLineEdit.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxEdit.h"
#include "devices/zel/zelActionNumbers.h"
#include "tests/app/connections/loggingTestSupport.h"
#include "tests/devices/livedata/dataLoggerTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestSharedFolder.h"
#include "tests/support/oxTestFullDisk.h"

namespace ox3::test {
namespace {

// A host that records what the page asks and answers the tree-selection
// request (273) with the property in treeSelection, when one is set.
class cHost : public cRecordingOwner {
 public:
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction& action) override {
    if (action.type == 273 && treeSelection.type != deviceProperty::type_undefined)
      action.mProperties.push_back(treeSelection);
    return cRecordingOwner::zelVirtualCallBack(action);
  }
  // The texts of the status messages (action 14), or of the Messages
  // page's lines (13), with their severities.
  std::vector<std::pair<std::string, long long>> messages(unsigned type = 14) const {
    std::vector<std::pair<std::string, long long>> out;
    for (const cZelAction& a : requests)
      if (a.type == type) out.emplace_back(a.getStringArgument(0), a.getIntArgument(0));
    return out;
  }
  size_t count(unsigned type) const {
    size_t n = 0;
    for (const cZelAction& a : requests) n += a.type == type ? 1 : 0;
    return n;
  }
  cDeviceProperty treeSelection;
};

class cZelFileLoggerTest : public pagesFixture {
 protected:
  void SetUp() override {
    pagesFixture::SetUp();
    if (IsSkipped()) return;
    crate = adoptMemoryCrate(*data);
    ASSERT_NE(crate, nullptr);
    data->mLogFileName = logFile;
    data->mLogFileFormat = 3;
  }
  // The page is made after the test has chosen edition and settings.
  void makePage() {
    page = new cZelFileLogger(holder, *data, host);
    page->resizeWidget(0, 0, 700, 400);
    showWindow();
  }
  gtkOxSingleLineEdit* edit(const std::string& label) {
    return dynamic_cast<gtkOxSingleLineEdit*>(controlAfter(label));
  }
  gtkOxChoice* choice(const std::string& label) { return dynamic_cast<gtkOxChoice*>(controlAfter(label)); }
  // The control in the row of the label: the widget after it in the sizer.
  gtkOxWidget* controlAfter(const std::string& label) {
    cOxBoxSizer* sizer = page->getBoxSizer();
    for (unsigned row = 0; row < sizer->getNbOfRows(); ++row) {
      auto* text = dynamic_cast<oxTextWidget*>(sizer->getManagedWidget(row * 2));
      if (text != nullptr && text->getLabel() == label)
        return dynamic_cast<gtkOxWidget*>(sizer->getManagedWidget(row * 2 + 1));
    }
    return nullptr;
  }
  bool act(unsigned number) {
    cZelAction action(number);
    page->executeAction(action);
    return action.handled;
  }
  void selectCrate() {
    cZelAction show(279, static_cast<long long>(crate->mDeviceId));
    page->executeAction(show);
  }
  bool startFlag() {
    device::cDeviceFlags flags;
    page->getDeviceFlags(flags);
    return flags.startDataLogger;
  }

  oxTestTempDirectory folder{"oxfilelogger"};
  const std::string logFile = folder.string() + "/log.csv";
  cMemoryCrate* crate = nullptr;
  cHost host;
  cZelFileLogger* page = nullptr;
};

TEST_F(cZelFileLoggerTest, ControlsShowTheStoredSettingsWithinTheirLimits) {
  struct shownCase {
    int32_t resolution;
    double maxSize;
    int32_t format;
    std::string resolutionText;
    std::string maxSizeText;
    uint32_t loggerFormat;
  };
  const shownCase cases[] = {
      {25, -1.0, 12, "20", "100", 3},
      {-4, 2.5, 6, "0", "2.5", 6},
      {7, 1e-6, 9, "7", "1e-06", 3},
  };
  makePage();
  for (const shownCase& c : cases) {
    data->mLogResolution = c.resolution;
    data->mLogMaxFileSize = c.maxSize;
    data->mLogFileFormat = c.format;
    page->initValues();
    EXPECT_EQ(std::string(edit("Floating Point Resolution")->getText()), c.resolutionText);
    EXPECT_EQ(std::string(edit("Maximum File Size (Mb)")->getText()), c.maxSizeText);
    EXPECT_EQ(page->getLogger().getFileFormat(), c.loggerFormat);
  }
  EXPECT_EQ(choice("Output File Format")->getNumberOfChoices(), 9u);
  EXPECT_EQ(std::string(choice("Sample Interval Type")->getText(1)),
            "Variable Length Sample Interval With Data Compression");
  EXPECT_NE(controlAfter("Hardware Connection Parameters"), nullptr);
}

TEST_F(cZelFileLoggerTest, TheSingleDeviceEditionsHaveNoConnectionField) {
  data->setFlagUsedInSingleDeviceTuvoLvHv(true);
  makePage();
  EXPECT_EQ(controlAfter("Hardware Connection Parameters"), nullptr);
  EXPECT_EQ(page->getBoxSizer()->getNbOfRows(), 8u);
}

// By keyboard alone: Tab and Shift+Tab leave each control for the next and
// back, the drop-downs as the text fields (GTK puts the focus on a
// drop-down's own button), the letter typed next lands in the field
// reached, and every field left keeps its text.
TEST_F(cZelFileLoggerTest, TabAndShiftTabLeaveEachFieldWithItsText) {
  // As the program's notebook holds its pages: neither takes the focus or
  // the keys a page has no use for.
  holder->takesKeys = false;
  holder->setFlagCanFocus(false);
  makePage();
  cXTestClient x;
  ASSERT_TRUE(x.valid());
  Window shown = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (shown = x.findWindowByTitle("pages test")) != 0 && x.isViewable(shown); }));
  x.focusWindow(shown);
  // The controls a fixed interval leaves enabled, in their order on the
  // page (the compression thresholds between them are greyed and skipped).
  const std::vector<std::string> labels = {"Data Log Output File",           "Output File Format",
                                           "Sample Interval Type",           "Fixed Sample Interval (seconds)",
                                           "Floating Point Resolution",      "Maximum File Size (Mb)"};
  std::vector<gtkOxWidget*> controls;
  for (const std::string& label : labels) {
    controls.push_back(controlAfter(label));
    ASSERT_NE(controls.back(), nullptr) << label;
  }
  GtkWidget* window = gtk_widget_get_toplevel(page->getGtkWidget());
  const auto focusIn = [&](const gtkOxWidget* control) {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
    return focus != nullptr && (focus == control->getGtkWidget() ||
                                gtk_widget_is_ancestor(focus, control->getGtkWidget()) != FALSE);
  };
  choice("Output File Format")->setChoice(3);
  choice("Sample Interval Type")->setChoice(0);
  edit("Fixed Sample Interval (seconds)")->setText("10");
  edit("Floating Point Resolution")->setText("6");
  edit("Maximum File Size (Mb)")->setText("100");
  const size_t first = 1, last = controls.size() - 1;
  controls[first]->setFocusToWidget();
  ASSERT_TRUE(gtkPumpUntil([&] { return focusIn(controls[first]); }));
  for (size_t next = first + 1; next <= last; ++next) {
    x.type(XK_Tab);
    EXPECT_TRUE(gtkPumpUntil([&] { return focusIn(controls[next]); })) << "Tab to " << labels[next];
  }
  x.type(XK_7);
  EXPECT_TRUE(gtkPumpUntil([&] { return edit(labels[last])->getText() == "7"; }))
      << edit(labels[last])->getText();
  for (size_t back = last; back-- > 0;) {
    x.type(XK_Tab, {XK_Shift_L});
    EXPECT_TRUE(gtkPumpUntil([&] { return focusIn(controls[back]); })) << "Shift+Tab to " << labels[back];
  }
  x.type(XK_Tab);
  EXPECT_TRUE(gtkPumpUntil([&] { return focusIn(controls[first]); })) << "Tab to " << labels[first];
  EXPECT_EQ(choice("Output File Format")->getChoice(), 3u);
  EXPECT_EQ(choice("Sample Interval Type")->getChoice(), 0u);
  EXPECT_EQ(std::string(edit("Fixed Sample Interval (seconds)")->getText()), "10");
  EXPECT_EQ(std::string(edit("Floating Point Resolution")->getText()), "6");
}

TEST_F(cZelFileLoggerTest, AnUnreadableSettingStopsTheStoreAtTheFirstBadField) {
  struct badCase {
    std::string label;
    std::string text;
    std::string message;
  };
  const badCase cases[] = {
      {"Fixed Sample Interval (seconds)", "soon", "No valid sample interval defined."},
      {"Floating Point Resolution", "-3", "No valid resolution defined."},
      {"Maximum File Size (Mb)", "", "No valid maximum file size defined."},
      {"Voltage Compression Threshold (V)", "x", "No valid voltage compression threshold defined."},
      {"Current Compression Threshold (A)", "1 mA", "No valid current compression threshold defined."},
  };
  makePage();
  // The variable interval does not excuse a bad fixed interval.
  choice("Sample Interval Type")->setChoice(1);
  for (const badCase& c : cases) {
    SCOPED_TRACE(c.label);
    page->initValues();
    choice("Sample Interval Type")->setChoice(1);
    edit(c.label)->setText(ox3::cOxString(c.text));
    data->mLogSampleInterval = 42;
    host.requests.clear();
    EXPECT_FALSE(page->retrieveValues());
    EXPECT_EQ(host.messages(), (std::vector<std::pair<std::string, long long>>{{c.message, 2}}));
    EXPECT_EQ(data->mLogSampleInterval, 42);
  }
  data->mLogFileName.clear();
  page->initValues();
  host.requests.clear();
  selectCrate();
  EXPECT_FALSE(startFlag());
  EXPECT_FALSE(act(376));
  EXPECT_EQ(host.messages(), (std::vector<std::pair<std::string, long long>>{{"No file name defined.", 2}}));
}

TEST_F(cZelFileLoggerTest, LoggingACrateWritesTheFileAndLocksTheControlsUntilItStops) {
  makePage();
  EXPECT_FALSE(startFlag());
  selectCrate();
  EXPECT_TRUE(startFlag());
  edit("Fixed Sample Interval (seconds)")->setText(ox3::cOxString("0.001"));
  EXPECT_TRUE(act(376));
  EXPECT_TRUE(page->checkLoggerIsRunning());
  EXPECT_EQ(data->mLogSampleInterval, 0.001);
  EXPECT_TRUE(data->mFlagOptionsChanged);
  EXPECT_FALSE(edit("Floating Point Resolution")->checkWidgetIsEnabled());
  EXPECT_FALSE(controlAfter("Hardware Connection Parameters")->checkWidgetIsEnabled());
  device::cDeviceFlags flags;
  page->getDeviceFlags(flags);
  EXPECT_FALSE(flags.startDataLogger);
  EXPECT_TRUE(flags.stopDataLogger);

  crate->completeCycle();
  act(276);
  act(133);
  EXPECT_FALSE(page->checkLoggerIsRunning());
  EXPECT_TRUE(edit("Floating Point Resolution")->checkWidgetIsEnabled());
  EXPECT_EQ(host.messages(), (std::vector<std::pair<std::string, long long>>{
                                 {"Data logging to \"" + logFile + "\" starts.", 1}, {"Data logging stopped.", 1}}));
  // The stored format 3 is plain CSV; one row of every channel's readings.
  const std::vector<std::string> lines = readFileLines(logFile);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "# connected crate: Crate A");
  EXPECT_EQ(lines[6],
            "\"Time\",\"Vmeas(module0.C0)\",\"Imeas(module0.C0)\",\"Vmeas(module0.C1)\",\"Imeas(module0.C1)\","
            "\"Vmeas(module1.C0)\",\"Imeas(module1.C0)\",\"Vmeas(module1.C1)\",\"Imeas(module1.C1)\"");
  const std::string values = ",1.500e+00,2.000e-06,2.500e+00,3.000e-06,3.500e+00,4.000e-06,4.500e+00,5.000e-06";
  ASSERT_GT(lines[7].size(), values.size());
  EXPECT_EQ(lines[7].substr(lines[7].size() - values.size()), values);
}

TEST_F(cZelFileLoggerTest, ACrateSelectionWhileLoggingStopsOnceAndFollowsTheTree) {
  // The tree's selection is a crate: re-applying it stops no second time.
  host.treeSelection.type = deviceProperty::type_crate;
  host.treeSelection.crateIndex = crate->mDeviceId;
  makePage();
  selectCrate();
  ASSERT_TRUE(act(376));
  host.requests.clear();
  selectCrate();
  EXPECT_FALSE(page->checkLoggerIsRunning());
  EXPECT_EQ(host.count(273), 1u);
  EXPECT_EQ(host.count(70), 1u);
  EXPECT_EQ(host.messages(), (std::vector<std::pair<std::string, long long>>{{"Data logging stopped.", 1}}));
  EXPECT_EQ(page->getSelection().mPageType, 5u);
}

TEST_F(cZelFileLoggerTest, InTheTuvoEditionSelectionsWaitWhileLoggingRuns) {
  data->setFlagUsedInSingleDeviceTuvoLvHv(true);  // with the edition's defaults
  data->mLogFileName = logFile;
  makePage();
  cZelAction module(280, static_cast<long long>(crate->mDeviceId), 1);
  page->executeAction(module);
  ASSERT_TRUE(act(376));
  EXPECT_EQ(host.requests.back().type, 211u);
  EXPECT_EQ(host.requests.back().getStringArgument(0), "File Logger (running)");
  act(108);
  EXPECT_TRUE(page->checkLoggerIsRunning());
  EXPECT_EQ(page->getSelection().mPageType, 6u);
  act(378);
  act(108);
  EXPECT_EQ(page->getSelection().mPageType, 4u);
}

TEST_F(cZelFileLoggerTest, AnExistingFileIsKeptWhenTheOverwriteIsRefused) {
  { std::ofstream(logFile) << "keep me\n"; }
  makePage();
  selectCrate();
  std::string question;
  answerMessageBoxLater(GTK_RESPONSE_CANCEL, &question);
  EXPECT_FALSE(act(376));
  EXPECT_EQ(question, "The existing file \"log.csv\" will be overwritten.");
  EXPECT_EQ(readFileLines(logFile), std::vector<std::string>{"keep me"});
  EXPECT_TRUE(host.messages().empty());
  answerMessageBoxLater(GTK_RESPONSE_OK);
  EXPECT_TRUE(act(376));
}

TEST_F(cZelFileLoggerTest, ClosingTheWindowWhileLoggingAsksFirst) {
  makePage();
  EXPECT_FALSE(act(72));
  selectCrate();
  ASSERT_TRUE(act(376));
  std::string warning;
  answerMessageBoxLater(GTK_RESPONSE_CANCEL, &warning);
  EXPECT_TRUE(act(72));
  EXPECT_EQ(warning, "The file logger still runs. It will be stopped.");
  answerMessageBoxLater(GTK_RESPONSE_OK);
  EXPECT_FALSE(act(72));
  // The program closing: the log ends whole before the devices go.
  host.requests.clear();
  act(zel::act_closing);
  EXPECT_FALSE(page->checkLoggerIsRunning());
  EXPECT_EQ(host.messages(), (std::vector<std::pair<std::string, long long>>{{"Data logging stopped.", 1}}));
}

TEST_F(cZelFileLoggerTest, TheMaximumFileSizeStopsLoggingWithItsOwnMessage) {
  data->mLogMaxFileSize = 1e-6;
  makePage();
  selectCrate();
  ASSERT_TRUE(act(376));
  host.requests.clear();
  crate->completeCycle();
  act(276);
  EXPECT_FALSE(page->checkLoggerIsRunning());
  EXPECT_EQ(host.messages(),
            (std::vector<std::pair<std::string, long long>>{{"File logging stops (maximum file size exceeded).", 2}}));
  EXPECT_EQ(host.count(271), 1u);
  EXPECT_TRUE(edit("Maximum File Size (Mb)")->checkWidgetIsEnabled());
}

// The disk fills while logging runs: the logger stops at the first row the
// file refuses and says so, with the system's reason and whether the file
// ends inside a row, on the Messages page and the status bar.
TEST_F(cZelFileLoggerTest, AFullDiskStopsLoggingAndSaysWhyAndWhereTheFileEnds) {
  oxTestFullDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  const std::string file = (disk / "log.csv").string();
  data->mLogFileName = file;
  makePage();
  selectCrate();
  const size_t buttonRefreshes = host.count(271);
  edit("Fixed Sample Interval (seconds)")->setText(ox3::cOxString("0"));
  ASSERT_TRUE(act(376));
  ASSERT_TRUE(disk.fill());
  // The file's last page still takes rows; the first one past it fails.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (page->checkLoggerIsRunning() && std::chrono::steady_clock::now() < deadline) {
    crate->completeCycle();
    act(276);
  }
  ASSERT_FALSE(page->checkLoggerIsRunning());
  EXPECT_TRUE(edit("Floating Point Resolution")->checkWidgetIsEnabled());
  EXPECT_EQ(host.count(271), buttonRefreshes + 1);

  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  const size_t lastRow = bytes.rfind('\n', bytes.size() - 2) + 1;
  const bool cut = bytes.back() != '\n';
  std::string expected = "Data logging to \"" + file + "\" stops: writing the file failed (No space left on device)";
  if (cut) expected += "; its last row is cut short after " + std::to_string(bytes.size() - lastRow) + " bytes";
  expected += ".";
  EXPECT_EQ(page->whyLoggingFailed(), expected);
  const auto lines = host.messages(13);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), std::make_pair(expected, 2LL));
  const auto status = host.messages();
  ASSERT_FALSE(status.empty());
  EXPECT_EQ(status.back(), std::make_pair(expected, 2LL));
  for (const cZelAction& a : host.requests) {
    if (a.type == 14 && a.getStringArgument(0) == expected) {
      EXPECT_EQ(a.getIntArgument(1), zel::status_message_shown_only) << "the line stands twice on \"Messages\"";
    }
  }
  for (const auto& m : status) EXPECT_NE(m.first, "Data logging stopped.");

  // The next start begins afresh and forgets the failure.
  data->mLogFileName = logFile;
  page->initValues();
  ASSERT_TRUE(act(376));
  EXPECT_EQ(page->whyLoggingFailed(), "");
  act(133);
}

TEST_F(cZelFileLoggerTest, ALogFileThatCannotBeCreatedSaysWhy) {
  const std::filesystem::path readOnly = folder / "read-only";
  std::filesystem::create_directory(readOnly);
  // Root writes through permissions: a read-only mount stops it as well.
  struct cMount {
    std::filesystem::path point;
    ~cMount() {
      if (!point.empty()) ::umount2(point.c_str(), MNT_DETACH);
    }
  } mounted;
  std::string reason;
  if (::mount("tmpfs", readOnly.c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0) {
    mounted.point = readOnly;
    reason = "Read-only file system";
  } else if (::geteuid() != 0) {
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    reason = "Permission denied";
  } else {
    GTEST_SKIP() << "no read-only folder can be made here";
  }
  const std::string file = (readOnly / "log.csv").string();
  data->mLogFileName = file;
  makePage();
  selectCrate();
  EXPECT_FALSE(act(376));
  EXPECT_FALSE(page->checkLoggerIsRunning());
  const std::string why = "The file \"" + file + "\" cannot be created: " + reason + ".";
  EXPECT_EQ(host.messages(13), (std::vector<std::pair<std::string, long long>>{
                                   {"Failed to open file \"" + file + "\".", 2}, {why, 2}}));
  EXPECT_EQ(page->whyLoggingFailed(), why);
}

// Another user's link under the log's name in /tmp: the start opens what
// the shared folders' rule allowed, so the link's file keeps its bytes and
// the refusal is said in the page's words with the reason.
TEST_F(cZelFileLoggerTest, AnotherUsersLinkInASharedFolderIsRefusedAtTheStart) {
  const ox3::test::oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  const std::filesystem::path own = folders.ownFile("notes.txt", "twenty bytes of data");
  const std::string file = folders.link("log.csv", own).string();
  data->mLogFileName = file;
  makePage();
  selectCrate();
  // The name stands, so the page asks first; the user says overwrite.
  answerMessageBoxLater(GTK_RESPONSE_OK);
  EXPECT_FALSE(act(376));
  EXPECT_FALSE(page->checkLoggerIsRunning());
  const std::string why = "The file \"" + file + "\" cannot be created: the link \"" + file +
                          "\" in the shared folder \"" + folders.shared().string() + "\" belongs to another user.";
  EXPECT_EQ(host.messages(13), (std::vector<std::pair<std::string, long long>>{
                                   {"Failed to open file \"" + file + "\".", 2}, {why, 2}}));
  EXPECT_EQ(ox3::test::readWholeFile(own), "twenty bytes of data");
}

// The log is deleted while the page logs on its sample clock, and another
// program puts a FIFO at its name. The page never waits on the FIFO: the
// window goes on, and the log stops saying what stands at the name, on
// the Messages page and the status line.
TEST_F(cZelFileLoggerTest, AFifoPutAtTheNameOfTheDeletedLogStopsItAndTheWindowGoesOn) {
  makePage();
  selectCrate();
  edit("Fixed Sample Interval (seconds)")->setText(ox3::cOxString("0"));
  ASSERT_TRUE(act(376));
  const auto rows = [&] { return readFileLines(logFile).size(); };
  const size_t header = rows();
  ASSERT_TRUE(gtkPumpUntil([&] {
    crate->completeCycle();
    return rows() > header;
  }));
  std::filesystem::remove(logFile);
  const cFifoWithoutReader fifo(logFile);
  ASSERT_TRUE(fifo.made());
  bool windowWentOn = false;
  gtkTestLater(1, [&] { windowWentOn = true; });
  EXPECT_TRUE(gtkPumpUntil([&] {
    crate->completeCycle();
    return !page->checkLoggerIsRunning() && windowWentOn;
  }));
  EXPECT_FALSE(fifo.readerCame()) << "the sample clock waited for a reader of the FIFO";
  const std::string why =
      "Data logging to \"" + logFile + "\" stops: the file was taken away and cannot be created again (a FIFO stands at that name).";
  EXPECT_EQ(page->whyLoggingFailed(), why);
  const auto lines = host.messages(13);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), std::make_pair(why, 2LL));
  const auto status = host.messages();
  ASSERT_FALSE(status.empty());
  EXPECT_EQ(status.back(), std::make_pair(why, 2LL));
  EXPECT_TRUE(edit("Floating Point Resolution")->checkWidgetIsEnabled());
}

TEST_F(cZelFileLoggerTest, OnlyTheDataLoggerEditionFallsBackToTheFirstDevice) {
  for (bool dataLogger : {false, true}) {
    SCOPED_TRACE(dataLogger);
    data->mFlagUsedInMpodDataLogger = dataLogger;
    makePage();
    EXPECT_EQ(act(376), dataLogger);
    EXPECT_EQ(page->checkLoggerIsRunning(), dataLogger);
    act(378);
    std::filesystem::remove(logFile);
  }
}

TEST_F(cZelFileLoggerTest, RemovingTheSelectedCrateClearsTheSelection) {
  makePage();
  selectCrate();
  ASSERT_TRUE(startFlag());
  const size_t refreshes = host.count(70);
  cZelAction other(333, static_cast<long long>(crate->mDeviceId + 1));
  page->executeAction(other);
  EXPECT_TRUE(startFlag());
  cZelAction removed(333, static_cast<long long>(crate->mDeviceId));
  page->executeAction(removed);
  EXPECT_FALSE(startFlag());
  EXPECT_EQ(page->getSelection().mPageType, 0u);
  EXPECT_EQ(host.count(70), refreshes + 1);
}

// A crate shown in the window (its details, or the crate in front of a
// fixed page) is what the next start logs: the header is refreshed at
// once and the host's buttons follow; showing it again changes nothing.
TEST_F(cZelFileLoggerTest, ACrateShownIsNamedInTheHeaderAtOnce) {
  cMemoryCrate* second = adoptMemoryCrate(*data, "Crate B");
  makePage();
  for (const unsigned show : {279u, 283u, 284u}) {
    SCOPED_TRACE(show);
    for (cMemoryCrate* shown : {crate, second}) {
      const size_t headers = host.count(70), buttons = host.count(271);
      cZelAction action(show, static_cast<long long>(shown->mDeviceId));
      page->executeAction(action);
      EXPECT_EQ(page->getSelection().mPageType, 5u);
      EXPECT_EQ(page->getSelection().mCrate, static_cast<int32_t>(shown->mDeviceId));
      EXPECT_GT(host.count(70), headers);
      EXPECT_GT(host.count(271), buttons);
    }
    const size_t headers = host.count(70);
    cZelAction again(show, static_cast<long long>(second->mDeviceId));
    page->executeAction(again);
    EXPECT_EQ(host.count(70), headers);
  }
}

// A serial port typed into "Hardware Connection Parameters" that does not
// open is said as its stored connection says it, and the field's request
// to close the other connections goes to the host.
TEST_F(cZelFileLoggerTest, ATypedSerialPortThatDoesNotOpenIsSaid) {
  makePage();
  gtkOxSingleLineEdit* field = edit("Hardware Connection Parameters");
  ASSERT_NE(field, nullptr);
  const std::string port = folder.string() + "/ttyUSB150";
  field->setText(ox3::cOxString("serial:" + port));
  host.requests.clear();
  dynamic_cast<cZelConnectionLineEdit*>(field)->handleReturnPressed();
  EXPECT_EQ(host.messages(215),
            (std::vector<std::pair<std::string, long long>>{
                {"Failed to open serial port " + port + " (2 - No such file or directory).", 0}}));
  EXPECT_EQ(host.count(259), 1u);
  EXPECT_EQ(host.count(244), 0u);
}

// Outside the Tuvo LV|HV edition no tree tells the page what to log while
// a fixed page is in front: the only controlled device is what a start
// logs, the renumbered crate show (284) selects a crate too, and with two
// devices the page chooses none.
TEST_F(cZelFileLoggerTest, WithoutATreeSelectionTheOnlyControlledDeviceIsLogged) {
  makePage();
  EXPECT_FALSE(startFlag());
  act(276);
  EXPECT_EQ(page->getSelection().mPageType, 5u);
  EXPECT_EQ(page->getSelection().mCrate, static_cast<int32_t>(crate->mDeviceId));
  EXPECT_TRUE(startFlag());
  EXPECT_EQ(std::string(edit("Hardware Connection Parameters")->getText()), crate->getConnectionAsStringWithoutCommunity());
  EXPECT_GE(host.count(70), 1u);
  EXPECT_GE(host.count(271), 1u);
  EXPECT_TRUE(act(376));
  EXPECT_TRUE(page->checkLoggerIsRunning());
  act(378);

  cMemoryCrate* second = adoptMemoryCrate(*data, "Crate B");
  ASSERT_TRUE(data->removeDevice(crate->mDeviceId));
  act(276);
  EXPECT_EQ(page->getSelection().mCrate, static_cast<int32_t>(second->mDeviceId)) << "the removed crate is not logged";
  adoptMemoryCrate(*data, "Crate C");
  cZelAction shown(284, static_cast<long long>(second->mDeviceId));
  page->executeAction(shown);
  act(276);
  EXPECT_EQ(page->getSelection().mCrate, static_cast<int32_t>(second->mDeviceId));
  adoptMemoryCrate(*data, "Crate D");
  ASSERT_TRUE(data->removeDevice(second->mDeviceId));
  act(276);
  EXPECT_EQ(page->getSelection().mPageType, 0u) << "one of two devices was chosen";
  EXPECT_FALSE(startFlag());
}

// Where nothing is chosen to log the page says why: in its header (a
// refresh at each change of the reason) and, for a start asked for anyway,
// on the status bar.
TEST_F(cZelFileLoggerTest, WithoutAChoiceThePageSaysWhyItLogsNothing) {
  for (const char* name : {"Crate B", "Crate C", "Crate D", "Crate E"}) adoptMemoryCrate(*data, name);
  makePage();
  act(276);
  const std::string five = "Select the crate to log in the device tree: 5 devices are connected.";
  EXPECT_EQ(page->whyNothingIsLogged(), five);
  const size_t refreshes = host.count(70);
  EXPECT_GE(refreshes, 1u);
  act(276);
  EXPECT_EQ(host.count(70), refreshes) << "the header is refreshed only when the reason changes";
  EXPECT_FALSE(act(376));
  EXPECT_FALSE(page->checkLoggerIsRunning());
  const auto said = host.messages();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), std::make_pair("Data logging does not start. " + five, 2LL));

  data->removeAllDevices();
  act(276);
  EXPECT_EQ(page->whyNothingIsLogged(), "No device is currently connected.");
  EXPECT_GT(host.count(70), refreshes);
  EXPECT_FALSE(startFlag());
}

TEST_F(cZelFileLoggerTest, TheConnectionFieldShowsTheSelectedCrateWithoutItsCommunity) {
  crate->mInterfaceType = zel::interface_snmp;
  ASSERT_TRUE(crate->mIpAddress.setIp("127.0.0.5"));
  crate->mPort = 161;
  crate->mCommunity = "sesame";
  makePage();
  cZelAction show(277, static_cast<long long>(crate->mDeviceId));
  page->executeAction(show);
  EXPECT_EQ(std::string(edit("Hardware Connection Parameters")->getText()), "snmp://127.0.0.5:161");
}

}  // namespace
}  // namespace ox3::test
