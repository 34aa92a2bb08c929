/*
 * Drives cZelTabs by action numbers, virtual callbacks and, for the viewer page, a real pointer,
 * and checks the tab titles, the page in front, data->mPageFlags and the requests that reach the
 * owner. The edition flags and mGuiStyle are set in the application data before build(), since the
 * start-up pages are chosen from them. Action 276 serves as the periodic tick: it deletes retired
 * pages and refreshes the File Logger's header. Requests reach the owner once a test sets
 * data->mFlagStarted, so tests that look at them set it after build().
 */
#include "app/pages/cZelTabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/connections/cZelFileLogger.h"
#include "app/core/cZelGuiMainData.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelConfigurePage.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/pages/cZelPageHeader.h"
#include "app/pages/zelPageFlags.h"
#include "tests/app/connections/loggingTestSupport.h"
#include "tests/app/pages/pagesTestSupport.h"
#include "tests/gui/backend/xTestPointerSupport.h"
#include "tests/support/oxTestFullDisk.h"

namespace ox3::test {
namespace {

class cZelTabsTest : public pagesFixture {
 protected:
  // Edition flags and style must be in data before the call. It overwrites `tabs` without
  // deleting, so a test that builds in a loop deletes the old object itself at the end of each
  // round.
  cZelTabs* build() {
    tabs = new cZelTabs(holder, *data, owner);
    tabs->resizeWidget(0, 0, 900, 700);
    tabs->createTabsForSingleDeviceZuz();
    return tabs;
  }
  // Lists the tabs now in the notebook, in tab order; closed and detached pages are missing from
  // it, which is how the tests notice them.
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (int i = 0; i < tabs->getNbOfNotebookPages(); ++i) out.push_back(tabs->getNotebookPageText(i));
    return out;
  }
  // A count instead of a yes or no, so that a page added twice (2) differs from one shown once (1)
  // and one gone (0).
  long titleCount(const std::string& title) const {
    const std::vector<std::string> all = titles();
    return std::count(all.begin(), all.end(), title);
  }
  std::string current() const {
    int index = 0;
    return tabs->getCurrentNotebookPageIndex(index) ? tabs->getNotebookPageText(index) : std::string();
  }
  // Sends an action without arguments through the tabs; requests that name a crate, such as 279,
  // are built by the tests themselves.
  bool run(unsigned number) {
    cZelAction action(number);
    return tabs->executeAction(action);
  }

  cZelTabs* tabs = nullptr;
};

// "hv" stands for no flag at all: the string is compared with the three other names, none matches,
// and all three edition flags stay false. Its two rows then differ in the style alone, 2 with the
// "Add Connection" page and 0 without it.
TEST_F(cZelTabsTest, TheStartUpSetFollowsTheEditionAndOpensNoDialog) {
  struct {
    const char* edition;
    unsigned style;
    std::vector<std::string> titles;
  } cases[] = {
      {"hv", 2, {"Add Connection", "Properties", "Messages", "File Logger"}},
      // The reduced styles make connections in the "Connect" dialog, which
      // the user opens: none runs while nothing can answer it yet.
      {"hv", 0, {"Properties", "Messages", "File Logger"}},
      {"quarn", 0, {"Connection", "Channel List", "Properties", "Messages", "File Logger"}},
      {"tuvo", 0, {"Connection", "Channel List", "Properties", "Messages", "File Logger", "Flags"}},
      {"vorlek", 0, {"Connection", "Properties", "Messages", "File Logger"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " style " + std::to_string(c.style));
    data = std::make_unique<cZelGuiMainData>();
    data->mFlagUsedInQuarnZozZuzControl = std::string(c.edition) == "quarn";
    data->mFlagUsedInSingleDeviceTuvoLvHv = std::string(c.edition) == "tuvo";
    data->mFlagUsedInVorlekControl = std::string(c.edition) == "vorlek";
    data->mGuiStyle = c.style;
    build();
    EXPECT_EQ(titles(), c.titles);
    EXPECT_EQ(current(), "Messages");
    EXPECT_TRUE(data->mPageFlags[zelPageFlags::messages]);
    EXPECT_TRUE(owner.requests.empty()) << "nothing goes up before start-up has ended";
    for (const cZelGenericPage* page : tabs->getPageList()) EXPECT_GE(page->getGenericPageUniqueId(), 110u);
    // Goes before the next round replaces data, because these tabs were built on the object that
    // assignment frees.
    delete tabs;
  }
}

TEST_F(cZelTabsTest, AddNewConnectionOpensTheConnectDialogInTheReducedStyles) {
  data->mGuiStyle = 0;
  build();
  showWindow();
  int opened = 0;
  // The timer must be in place before run(103): `opened` is checked right after that call, so the
  // dialog has to appear and be closed while it runs. The callback looks every 50 ms, TRUE keeping
  // it alive until a visible "Connect" window is found. It captures nothing, as a GLib callback
  // must be a plain function pointer, and gets the counter through its user data.
  g_timeout_add(
      50,
      [](gpointer count) -> gboolean {
        GList* windows = gtk_window_list_toplevels();
        GtkWidget* connect = nullptr;
        for (GList* w = windows; w != nullptr; w = w->next) {
          const gchar* title = gtk_window_get_title(GTK_WINDOW(w->data));
          if (title != nullptr && std::string(title) == "Connect" && gtk_widget_get_visible(GTK_WIDGET(w->data)))
            connect = GTK_WIDGET(w->data);
        }
        // Frees the list cells alone; the windows still belong to GTK, so `connect` stays valid
        // for the destroy below.
        g_list_free(windows);
        if (connect == nullptr) return TRUE;
        ++*static_cast<int*>(count);
        gtk_widget_destroy(connect);
        return FALSE;
      },
      &opened);
  run(103);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(tabs->getConnectionPage(), nullptr) << "no page in the dialog styles";
}

TEST_F(cZelTabsTest, AClosedFixedPageStaysAliveAndComesBackOnShow) {
  data->mGuiStyle = 2;
  build();
  cZelGenericPage* properties = tabs->getPropertiesPage();
  cZelGenericPage* logger = tabs->getFileLoggerPage();
  // Closing takes the tab away while the page object lives on; a fixed page is not put among the
  // retired pages, which the next 276 deletes. The same pointer is expected after two ticks.
  tabs->removeNotebookPageWithoutDeleting(properties, false);  // the user closes the tab
  tabs->removeNotebookPageWithoutDeleting(logger, false);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Add Connection", "Messages"}));
  EXPECT_TRUE(tabs->getRetiredPages().empty());
  for (int tick = 0; tick < 2; ++tick) run(276);  // the sanitizer sees any use after free
  EXPECT_EQ(tabs->getPropertiesPage(), properties);

  // Reshown pages go to the end in the order asked for: 125 puts Properties behind Messages, then
  // 126 puts File Logger behind Properties. 116 adds no tab and moves the front alone, as the
  // final titles show.
  run(125);
  EXPECT_EQ(current(), "Properties");
  EXPECT_TRUE(data->mPageFlags[zelPageFlags::properties]);
  // Without a channel list the first listed page comes to the front, and
  // no overview is made.
  run(126);
  EXPECT_EQ(current(), "File Logger");
  run(116);
  EXPECT_EQ(current(), "Properties");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Add Connection", "Messages", "Properties", "File Logger"}));
}

TEST_F(cZelTabsTest, AClosedMessagesPageComesBackAsTheLastTabOnShowMessages) {
  data->mGuiStyle = 2;
  build();
  cZelGenericPage* messages = tabs->getMessagesPage();
  tabs->removeNotebookPageWithoutDeleting(messages, false);  // the user closes the tab
  EXPECT_EQ(titles(), (std::vector<std::string>{"Add Connection", "Properties", "File Logger"}));
  EXPECT_FALSE(data->mPageFlags[zelPageFlags::messages]);
  for (int tick = 0; tick < 2; ++tick) run(276);  // the sanitizer sees any use after free

  run(82);
  EXPECT_EQ(tabs->getMessagesPage(), messages) << "the same page, with the messages it holds";
  EXPECT_EQ(current(), "Messages");
  EXPECT_TRUE(data->mPageFlags[zelPageFlags::messages]);
  run(82);  // shown already: no second tab
  EXPECT_EQ(titles(), (std::vector<std::string>{"Add Connection", "Properties", "File Logger", "Messages"}));
}

TEST_F(cZelTabsTest, DetailsPagesAreReusedAndDeletedOnlyOnTheNextTick) {
  data->mGuiStyle = 2;
  build();
  // Four in this style, so the sizes below go 4, 5, still 5 when crate 11 is asked for again, 6
  // with crate 12, and 5 after the close.
  const size_t fixed = tabs->getPageList().size();
  cZelAction crate(279, 11LL);
  tabs->executeAction(crate);
  ASSERT_EQ(tabs->getPageList().size(), fixed + 1);
  cZelGenericPage* page = tabs->getPageList().back();
  EXPECT_EQ(page->getPageType(), 5u);
  EXPECT_EQ(tabs->getCurrentPage(), page);
  EXPECT_EQ(page->getGenericPageUniqueId(), 114u) << "after the four fixed pages";

  // Puts Messages in front first, so the check of the current page proves that the second 279
  // raises the crate's page and does not find it there by chance.
  run(82);
  cZelAction again(279, 11LL);
  tabs->executeAction(again);
  EXPECT_EQ(tabs->getPageList().size(), fixed + 1) << "the crate's page is reused";
  EXPECT_EQ(tabs->getCurrentPage(), page);
  cZelAction other(279, 12LL);
  tabs->executeAction(other);
  EXPECT_EQ(tabs->getPageList().size(), fixed + 2);

  tabs->removeNotebookPageWithoutDeleting(page, false);
  EXPECT_EQ(tabs->getRetiredPages().size(), 1u);
  EXPECT_EQ(tabs->getPageList().size(), fixed + 1);
  run(276);
  const auto& retired = tabs->getRetiredPages();
  // `page` dangles after the tick: its address is compared here and must not be followed.
  EXPECT_EQ(std::find(retired.begin(), retired.end(), page), retired.end()) << "deleted by the tick";
}

// With several connections no crate is the File Logger's by itself: its
// header says what is missing, and the crate the user shows in the device
// tree (a details page) is what it logs, named in its header.
TEST_F(cZelTabsTest, TheFileLoggerLogsTheCrateShownOnADetailsPage) {
  data->mGuiStyle = 2;
  std::vector<cMemoryCrate*> crates;
  for (const char* name : {"Crate A", "Crate B", "Crate C", "Crate D", "Crate E"})
    crates.push_back(adoptMemoryCrate(*data, name));
  // With a file name set, the crate is the one thing still missing: startDataLogger is false here
  // and turns true below after nothing but action 279.
  data->mLogFileName = "/tmp/unused.csv";
  build();
  cZelGenericPageImpl* page = tabs->getFileLoggerPage()->getContents();
  cZelFileLogger* logger = page->getFileLogger();
  ASSERT_NE(logger, nullptr);
  auto startable = [&] {
    device::cDeviceFlags flags;
    logger->getDeviceFlags(flags);
    return flags.startDataLogger;
  };
  run(276);
  const std::string why = "Select the crate to log in the device tree: 5 devices are connected.";
  EXPECT_EQ(logger->whyNothingIsLogged(), why);
  EXPECT_EQ(page->getPageHeader()->getHeader(), why);
  EXPECT_FALSE(startable());

  cMemoryCrate* shown = crates[2];
  cZelAction crate(279, static_cast<long long>(shown->mDeviceId));
  tabs->executeAction(crate);
  EXPECT_EQ(logger->getSelection().mPageType, 5u);
  EXPECT_EQ(logger->getSelection().mCrate, static_cast<int32_t>(shown->mDeviceId));
  EXPECT_TRUE(startable());
  EXPECT_TRUE(logger->whyNothingIsLogged().empty());
  const std::string header = page->getPageHeader()->getHeader();
  EXPECT_EQ(header, shown->generateDevicePrefix(shown->mDeviceId, cDeviceProperty::noIndex, cDeviceProperty::noIndex));
  // A crate whose details page is there already is taken as well, and
  // the header names each crate shown at once.
  const auto named = [](cMemoryCrate* c) {
    return c->generateDevicePrefix(c->mDeviceId, cDeviceProperty::noIndex, cDeviceProperty::noIndex);
  };
  cZelAction other(279, static_cast<long long>(crates[4]->mDeviceId));
  tabs->executeAction(other);
  EXPECT_EQ(logger->getSelection().mCrate, static_cast<int32_t>(crates[4]->mDeviceId));
  EXPECT_EQ(page->getPageHeader()->getHeader(), named(crates[4]));
  tabs->executeAction(crate);
  EXPECT_EQ(logger->getSelection().mCrate, static_cast<int32_t>(shown->mDeviceId));
  EXPECT_EQ(page->getPageHeader()->getHeader(), named(shown));
  // Bringing the other crate's tab to the front shows that crate.
  data->mFlagStarted = true;
  int otherTab = -1;
  // A tab may hold a widget that is no cZelGenericPage, and a page may have no contents, hence
  // both null checks before mCrate is read.
  for (int i = 0; i < tabs->getNbOfNotebookPages(); ++i) {
    auto* listed = dynamic_cast<cZelGenericPage*>(tabs->getNotebookPage(i));
    if (listed != nullptr && listed->getPageType() == zel::page_crate && listed->contents() != nullptr &&
        listed->contents()->mCrate == static_cast<int32_t>(crates[4]->mDeviceId))
      otherTab = i;
  }
  ASSERT_GE(otherTab, 0) << "no tab of the other crate";
  // No 279 is sent this time: the selection has to go from crates[2] to crates[4] through the tab
  // switch alone.
  tabs->switchToNotebookTab(otherTab);
  EXPECT_EQ(logger->getSelection().mCrate, static_cast<int32_t>(crates[4]->mDeviceId));
  EXPECT_EQ(page->getPageHeader()->getHeader(), named(crates[4]));
  data->mFlagStarted = false;
}

// The disk fills while the File Logger logs: its header says why the log
// ended. Once the disk has room again and Start is clicked, the header
// names what is logged while the rows come, not the old stop.
TEST_F(cZelTabsTest, TheFileLoggersHeaderShowsWhatTheLoggerDoesNow) {
  oxTestFullDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  data->mGuiStyle = 2;
  cMemoryCrate* crate = adoptMemoryCrate(*data, "Crate A");
  const std::string file = (disk / "log.csv").string();
  data->mLogFileName = file;
  data->mLogSampleInterval = 0;
  build();
  cZelGenericPageImpl* page = tabs->getFileLoggerPage()->getContents();
  cZelFileLogger* logger = page->getFileLogger();
  ASSERT_NE(logger, nullptr);
  // act() reaches the logger directly, run() goes through the tabs. The stop text is therefore
  // checked without a tick of the tabs in between, so the header has to follow the logger itself.
  auto act = [&](unsigned number) {
    cZelAction action(number);
    logger->executeAction(action);
  };
  auto header = [&] { return page->getPageHeader()->getHeader(); };
  run(276);  // the only crate is what a start logs
  act(132);
  ASSERT_TRUE(logger->checkLoggerIsRunning());
  const std::string logging = header();
  EXPECT_EQ(logging, crate->generateDevicePrefix(crate->mDeviceId, cDeviceProperty::noIndex, cDeviceProperty::noIndex));

  ASSERT_TRUE(disk.fill());
  // One pass may not be enough for a write to fail, so cycles go on until the logger stops. The
  // bound keeps a logger that never stops from hanging the test; the assertion after the loop then
  // reports it.
  for (int pass = 0; pass < 100000 && logger->checkLoggerIsRunning(); ++pass) {
    crate->completeCycle();
    act(276);
  }
  ASSERT_FALSE(logger->checkLoggerIsRunning());
  EXPECT_NE(header().find("stops: writing the file failed (No space left on device)"), std::string::npos) << header();
  EXPECT_EQ(header(), logger->whyLoggingFailed());

  std::filesystem::remove(disk / ".filler");
  // Armed before the start, because act(132) asks about the existing file and does not return
  // until the box is answered.
  answerMessageBoxLater(GTK_RESPONSE_OK);  // the log that ended is overwritten
  act(132);
  ASSERT_TRUE(logger->checkLoggerIsRunning());
  crate->completeCycle();
  run(276);
  EXPECT_EQ(header(), logging);
  const std::vector<std::string> lines = readFileLines(file);
  ASSERT_FALSE(lines.empty());
  // "5.000e-06" has 9 characters, so the end of the last line is compared, whatever stands before
  // it.
  EXPECT_EQ(lines.back().substr(lines.back().size() - 9), "5.000e-06") << "a row of the new log";
  act(133);
}

TEST_F(cZelTabsTest, RequestsConcerningTabsStayAndTheRestWaitForStartUp) {
  data->mGuiStyle = 2;
  build();
  // Refused, not queued: after start-up the owner holds a single 54, the one from `late`.
  cZelAction early(54);
  EXPECT_FALSE(tabs->zelVirtualCallBack(early));
  EXPECT_TRUE(owner.requests.empty());

  data->mFlagStarted = true;
  owner.answer = true;
  cZelAction late(54);
  EXPECT_TRUE(tabs->zelVirtualCallBack(late));
  EXPECT_EQ(owner.numbers(), std::vector<unsigned>{54});

  run(81);
  EXPECT_EQ(current(), "Configuration");
  EXPECT_TRUE(data->mPageFlags[zelPageFlags::configuration]);
  cZelAction close(27);
  EXPECT_TRUE(tabs->zelVirtualCallBack(close));
  EXPECT_EQ(titleCount("Configuration"), 0);
  EXPECT_FALSE(data->mPageFlags[zelPageFlags::configuration]);
  run(81);
  EXPECT_EQ(current(), "Configuration") << "the same page comes back";

  // Argument 0 names the page by its unique id. Without it the rename counts as handled and
  // changes no title.
  cZelAction noId(211, std::string("File Logger (running)"));
  owner.requests.clear();
  EXPECT_TRUE(tabs->zelVirtualCallBack(noId));
  EXPECT_EQ(titleCount("File Logger (running)"), 0);
  cZelAction rename(211, std::string("File Logger (running)"));
  rename.setIntArgument(tabs->getFileLoggerPage()->getGenericPageUniqueId(), 0);
  EXPECT_TRUE(tabs->zelVirtualCallBack(rename));
  EXPECT_EQ(titleCount("File Logger (running)"), 1);
  EXPECT_FALSE(tabs->updateTabText(tabs->getFileLoggerPage(), ""));
}

TEST_F(cZelTabsTest, ACurrentPageTellsTheOwnerItsSelectionOnceStarted) {
  data->mGuiStyle = 2;
  build();
  data->mFlagStarted = true;
  cZelAction crate(279, 11LL);
  tabs->executeAction(crate);
  owner.requests.clear();
  run(82);
  EXPECT_TRUE(data->mPageFlags[zelPageFlags::messages]);
  const std::vector<unsigned> front{272, 54};
  EXPECT_TRUE(std::equal(front.begin(), front.end(), owner.numbers().end() - 2)) << "raise, then flags changed";
  owner.requests.clear();
  // The crate page was made last, so it is the back of the page list; the switch sends 189 with
  // its crate, 11, as argument 0.
  tabs->switchToNotebookTab(tabs->getPageList().back());
  EXPECT_FALSE(data->mPageFlags[zelPageFlags::messages]);
  const auto selection = std::find_if(owner.requests.begin(), owner.requests.end(),
                                      [](const cZelAction& a) { return a.type == 189; });
  ASSERT_NE(selection, owner.requests.end());
  EXPECT_EQ(selection->getIntArgument(0), 11);
}

// Styles that make connections in the "Connect" dialog take the connection
// page out; back in a style with the page it is the first tab again, where
// a start in that style puts it.
TEST_F(cZelTabsTest, SwitchingStylesAndBackKeepsTheConnectionPageFirst) {
  // The two starts reach the page by different ways: from style_complete it is taken out and put
  // back, from style_reduced it is made for the first time in the last step.
  for (const unsigned start : {zel::style_complete, zel::style_reduced}) {
    SCOPED_TRACE(start);
    data = std::make_unique<cZelGuiMainData>();
    data->mGuiStyle = start;
    build();
    for (const unsigned style : {zel::style_reduced, zel::style_single_page, zel::style_complete}) {
      data->mGuiStyle = style;
      run(zel::act_configuration_changed);
    }
    const std::vector<std::string> shown = titles();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "Add Connection") << ::testing::PrintToString(shown);
    EXPECT_EQ(titleCount("Add Connection"), 1);
    EXPECT_EQ(tabs->getNotebookPage(0), tabs->getConnectionPage());
    // The tab records follow the pages: the first tab switches to its page.
    tabs->switchToNotebookTab(0);
    EXPECT_EQ(current(), "Add Connection");
    delete tabs;
  }
}

// The user moves the application's viewer page out of the tabs and back
// with the real pointer and the tab menus.
class cZelTabsViewerWallClockTest : public cZelTabsTest {
 protected:
  // Right click on the tab titled so, then the entry `choose`.
  void fromTabMenu(const std::string& title, const std::string& choose) {
    // An assertion that fails in here ends this helper alone; the calling test goes on with its
    // next line.
    int index = -1;
    for (int i = 0; i < tabs->getNbOfNotebookPages(); ++i)
      if (tabs->getNotebookPageText(i) == title) index = i;
    ASSERT_GE(index, 0) << title;
    int sx = 0, sy = 0;
    ASSERT_TRUE(gtkWidgetScreenCentre(tabs->getTab(index)->labelWidget, sx, sy));
    // Cleared so that the wait below can tell the new menu from the last one; the picker is armed
    // before the click so that it is there when the menu pops up.
    labels.clear();
    pickFromNextPopupMenu(x, choose, labels);
    x.moveTo(sx, sy);
    gtkPumpFor(60);
    x.click(sx, sy, 3);
    ASSERT_TRUE(gtkPumpUntil([&] { return !labels.empty(); }));
    gtkPumpFor(100);
  }
  // A shown menu bar inside the widget's top-level window.
  static bool showsMenuBar(gtkOxWidget& widget) {
    // The top-level window changes with the viewer's place: the application's window inside the
    // tabs, a floating one after the detach. A hidden menu bar is not mapped and does not count.
    GtkWidget* top = gtk_widget_get_toplevel(widget.getGtkWidget());
    return gtkFindDescendant(top, [](GtkWidget* w) { return GTK_IS_MENU_BAR(w) && GTK_WIDGET_MAPPED(w); }) !=
           nullptr;
  }

  cXTestClient x;
  std::vector<std::string> labels;
};

TEST_F(cZelTabsViewerWallClockTest, TheViewerTabDetachesFromItsMenuWithTheViewersMenuBarAndComesBack) {
  ASSERT_TRUE(x.valid());
  data->mGuiStyle = 2;
  build();
  showWindow();
  run(89);
  gtkPumpFor(200);
  ASSERT_EQ(current(), "Waveform Viewer");
  cZelWaveViewerTab* viewer = tabs->getWaveViewerPage();
  ASSERT_NE(viewer, nullptr);
  EXPECT_FALSE(showsMenuBar(*viewer)) << "inside the tabs the viewer hides its menu bar";

  fromTabMenu("Waveform Viewer", "Detach Page");
  EXPECT_EQ(labels, (std::vector<std::string>{"Close Page", "Close All Pages", "Close All Other Pages", "-",
                                              "Detach Page", "Attach Floating Pages"}));
  ASSERT_TRUE(gtkPumpUntil([&] { return tabs->getNbOfDetachedNotebookPages() == 1; }));
  EXPECT_EQ(tabs->getDetachedNotebookPage(0), static_cast<gtkOxWidget*>(viewer));
  EXPECT_EQ(titleCount("Waveform Viewer"), 0);
  // Out of the notebook, yet the flag stays set, as the page is still shown in its own window.
  EXPECT_TRUE(data->mPageFlags[zelPageFlags::viewer]);
  ASSERT_TRUE(gtkPumpUntil([&] { return showsMenuBar(*viewer); })) << "floating, the viewer shows its menu bar";

  // The user moves the window off the tabs; any other tab's menu offers
  // the way back.
  gtk_window_move(GTK_WINDOW(gtk_widget_get_toplevel(viewer->getGtkWidget())), 960, 760);
  gtkPumpFor(200);
  fromTabMenu("Messages", "Attach Floating Pages");
  ASSERT_TRUE(gtkPumpUntil([&] { return tabs->getNbOfDetachedNotebookPages() == 0; }));
  EXPECT_EQ(titleCount("Waveform Viewer"), 1);
  int index = -1;
  // The index is looked up by the page, so the checks do not depend on where the tab comes back.
  EXPECT_TRUE(tabs->getNotebookPageIndex(viewer, index));
  EXPECT_EQ(gtk_widget_get_toplevel(viewer->getGtkWidget()), window->window);
  EXPECT_TRUE(gtkPumpUntil([&] { return !showsMenuBar(*viewer); }));
  bool close = false, detach = false;
  tabs->getFlagsForTab(index, close, detach);
  EXPECT_TRUE(detach) << "the tab stays detachable";
  for (int i = 0; i < tabs->getNbOfNotebookPages(); ++i)
    if (i != index) {
      tabs->getFlagsForTab(i, close, detach);
      EXPECT_FALSE(detach) << tabs->getNotebookPageText(i);
    }
}

}  // namespace
}  // namespace ox3::test
