/*
 * Checks how the viewer's notebook makes and names pages, and how numbered actions find their way
 * between notebook, pages and host. An action carries a number, perhaps a page name, and argument
 * slots that also bring back answers; its handled flag tells whether somebody took it. The
 * notebook passes an action to the page it names, while a page answers some actions itself and
 * leaves others unhandled or to its host. Closed pages leave the page map at once but stay in the
 * garbage list until that is collected.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/viewer/shell/shellTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfigureWidgetImpl.h"
#include "gui/widgets/oxWidgetInstances.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using zeruZarurereWidgetVirtual::window_type;

class shellNotebookWallClockTest : public shellFixture {
 protected:
  // Without a name the notebook generates one. The name really used comes back through created.
  std::string newPage(window_type kind, const std::string& name = std::string()) {
    std::string created;
    EXPECT_NE(book().newTab(kind, false, true, name, created), nullptr);
    gtkPumpFor(10);
    return created;
  }
  std::string currentName() {
    wxCurveDrawWidget* page = book().getCurrentDrawArea(false);
    // The placeholder turns a missing current page into a readable mismatch instead of a null
    // access.
    return page != nullptr ? page->curveDrawWidgetVirtualGetName() : std::string("<none>");
  }
};

TEST_F(shellNotebookWallClockTest, PagesAreMadeByKindWithUniqueNames) {
  wxZeruZarurereViewerNotebook& notebook = book();
  EXPECT_EQ(notebook.getWidgetLabel(), "wxZeruZarurereNotebook<>");
  EXPECT_NE(notebook.getLogWidget(), nullptr);
  EXPECT_EQ(notebook.getNbOfNotebookPages(), 0) << "the message log is no tab until shown";

  EXPECT_NE(notebook.newTabFromMenu(zeruZarurereWidgetVirtual::analog), nullptr);
  EXPECT_NE(notebook.newTabFromMenu(zeruZarurereWidgetVirtual::analog), nullptr);
  const std::string table = newPage(zeruZarurereWidgetVirtual::spreadsheet);
  ASSERT_EQ(notebook.pages().size(), 3u);
  std::set<std::string> names;
  // The set drops duplicates, so three names in it prove that the three pages differ.
  for (auto& entry : notebook.pages()) names.insert(entry.second.drawArea->curveDrawWidgetVirtualGetName());
  EXPECT_EQ(names.size(), 3u);
  EXPECT_EQ(notebook.getDrawArea(table)->curveDrawWidgetVirtualGetPlotWindowType(),
            zeruZarurereWidgetVirtual::spreadsheet);
  EXPECT_EQ(notebook.getDrawArea(table)->getWidgetLabel(), "wxCurveDrawWidget");

  // A taken name is refused and the configuration's counter stays.
  host.reset();
  oxTestLoggerSink configurationSink;
  // The configuration's logger is turned to a local sink to tell the two loggers apart. It has to
  // go back to viewer before the sink dies at the end of the test, which is why only EXPECT, which
  // does not return early, stands in between.
  configuration.logger.setLoggerCallBack(&configurationSink);
  const unsigned counter = configuration.plotNameCounter;
  // A refused name must empty the string; the starting text shows that newTab really wrote to it.
  std::string created = "unchanged";
  EXPECT_EQ(notebook.newTab(zeruZarurereWidgetVirtual::spreadsheet, false, false, table, created), nullptr);
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(configuration.plotNameCounter, counter);
  const auto debug = host.logged(6);
  EXPECT_NE(std::find(debug.begin(), debug.end(), "The plot window \"" + table + "\" already exists."), debug.end());
  // Through the application root's logger, not the configuration's.
  EXPECT_FALSE(configurationSink.has(6, "The plot window \"" + table + "\" already exists."));
  configuration.logger.setLoggerCallBack(viewer);
  EXPECT_EQ(notebook.pages().size(), 3u);

  // Kinds without a page class make nothing.
  EXPECT_EQ(notebook.createNewTab(zeruZarurereWidgetVirtual::fft, "fft page", true, 0, 0), nullptr);
  EXPECT_EQ(notebook.pages().size(), 3u);

  // Reusing an empty current page of the same kind makes nothing.
  wxCurveDrawWidget* current = notebook.getCurrentDrawArea(false);
  ASSERT_NE(current, nullptr);
  // The second argument is true here, unlike in newPage, and allows reuse. The current page is the
  // spreadsheet made last, still empty, so the same pointer comes back.
  EXPECT_EQ(notebook.newTab(current->curveDrawWidgetVirtualGetPlotWindowType(), true, true, "", created), current);
}

TEST_F(shellNotebookWallClockTest, ActionsReachOneANamedOrEveryPage) {
  wxZeruZarurereViewerNotebook& notebook = book();
  const std::string first = newPage(zeruZarurereWidgetVirtual::analog);
  const std::string table = newPage(zeruZarurereWidgetVirtual::spreadsheet);
  EXPECT_EQ(currentName(), table);

  wxZeruZarurereAction kind(true, 14);
  kind.plotName = table;
  // The slot starts at 99, so any answer is visible: the spreadsheet page overwrites it with 3,
  // while the unknown name further down leaves 99 in place.
  kind.setIntArgument(99, 0);
  notebook.executeAction(kind);
  EXPECT_TRUE(kind.handled);
  EXPECT_EQ(kind.getIntArgument(0), 3);
  wxZeruZarurereAction unknown(true, 14);
  unknown.plotName = "no such page";
  unknown.setIntArgument(99, 0);
  notebook.executeAction(unknown);
  EXPECT_EQ(unknown.getIntArgument(0), 99);

  wxZeruZarurereAction activate(first, 131);
  // Action 131 makes the named page current. With an unknown name it changes nothing and stays
  // unhandled.
  notebook.executeAction(activate);
  EXPECT_EQ(currentName(), first);
  wxZeruZarurereAction nowhere("no such page", 131);
  notebook.executeAction(nowhere);
  EXPECT_EQ(currentName(), first);
  EXPECT_FALSE(nowhere.handled);

  // The page name checks are exact.
  wxZeruZarurereAction upper(true, 13);
  // One trailing space is enough to miss the page.
  upper.plotName = first + " ";
  notebook.executeAction(upper);
  EXPECT_FALSE(upper.handled);

  ox3::cOxMenuEntry menu;
  // The entries are numbered upwards from the given id: 17701 for the first page, 17702 for the
  // second. The current page is ticked and cannot be chosen again.
  notebook.setListOfNoteBookPages(17701, menu);
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_EQ(menu.items[0].id, 17701);
  EXPECT_TRUE(menu.items[0].checked);
  EXPECT_FALSE(menu.items[0].enabled);
  EXPECT_EQ(menu.items[1].id, 17702);
  EXPECT_TRUE(menu.items[1].enabled);

  EXPECT_TRUE(notebook.zeruZarurereVirtualCheckIsActiveTab(notebook.getDrawArea(first)));
  EXPECT_FALSE(notebook.zeruZarurereVirtualCheckIsActiveTab(notebook.getDrawArea(table)));
  // The viewer is no page in the notebook and still counts as active.
  EXPECT_TRUE(notebook.zeruZarurereVirtualCheckIsActiveTab(viewer));

  wxZeruZarurereAction closeAll(false, 347);
  // Closing all empties the page map but destroys nothing yet: both pages move to the garbage
  // list, and action 171 below clears it.
  notebook.executeAction(closeAll);
  EXPECT_TRUE(closeAll.handled);
  EXPECT_TRUE(notebook.pages().empty());
  EXPECT_EQ(notebook.garbage().size(), 2u);
  wxZeruZarurereAction collect(false, 171);
  notebook.executeAction(collect);
  EXPECT_TRUE(notebook.garbage().empty());

  // A plot action without a page makes a new page of the default kind.
  wxZeruZarurereAction plot(false, 8);
  notebook.executeAction(plot);
  ASSERT_EQ(notebook.pages().size(), 1u);
  EXPECT_EQ(notebook.pages().begin()->second.drawArea->curveDrawWidgetVirtualGetPlotWindowType(),
            zeruZarurereWidgetVirtual::analog);
}

TEST_F(shellNotebookWallClockTest, ClearKeepsOnlyTheFixedPages) {
  wxZeruZarurereViewerNotebook& notebook = book();
  notebook.actionShowLogFile();
  // Asking for the log a second time must not add a second tab.
  notebook.actionShowLogFile();
  EXPECT_EQ(notebook.getNbOfNotebookPages(), 1);
  notebook.actionShowPreferences();
  newPage(zeruZarurereWidgetVirtual::analog);
  newPage(zeruZarurereWidgetVirtual::spreadsheet);
  newPage(zeruZarurereWidgetVirtual::analog_connected);
  // The log, the configuration page and three plot pages.
  EXPECT_EQ(notebook.getNbOfNotebookPages(), 5);
  int index = -1;
  // Index and widget are looked up in both directions; static_cast gives the gtkOxWidget base that
  // the notebook works with.
  ASSERT_TRUE(notebook.getNotebookPageIndex(static_cast<gtkOxWidget*>(notebook.getConfWidget()), index));
  EXPECT_EQ(notebook.getWidget(index), static_cast<gtkOxWidget*>(notebook.getConfWidget()));
  notebook.clear();
  EXPECT_EQ(notebook.getNbOfNotebookPages(), 2);
  EXPECT_TRUE(notebook.pages().empty());
  // The two fixed tabs keep the order in which they were first shown.
  EXPECT_EQ(notebook.getNotebookPageText(0), "Message Logger");
  EXPECT_EQ(notebook.getNotebookPageText(1), "Configure");
}

TEST_F(shellNotebookWallClockTest, APageAnswersForItselfAndPassesTheRestUp) {
  const std::string name = newPage(zeruZarurereWidgetVirtual::analog);
  // The concrete type is needed to reach contentImpl. A page of another kind would give null and
  // stop at the ASSERT.
  auto* page = dynamic_cast<wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>*>(book().getDrawArea(name));
  ASSERT_NE(page, nullptr);
  wxZeruZarurereAction current(false, 188);
  page->zeruZarurereVirtualCallBackAction(current);
  EXPECT_TRUE(current.handled);
  wxZeruZarurereAction outside(false, 190);
  page->zeruZarurereVirtualCallBackAction(outside);
  EXPECT_FALSE(outside.handled);

  wxZeruZarurereAction rename(false, 15);
  page->curveDrawWidgetVirtualExecuteAction(rename);
  // The new name is expected in string slot 1. With that slot unset the action leaves the old name
  // alone.
  EXPECT_EQ(page->curveDrawWidgetVirtualGetName(), name);
  rename.setStringArgument("renamed", 1);
  page->curveDrawWidgetVirtualExecuteAction(rename);
  EXPECT_EQ(page->curveDrawWidgetVirtualGetName(), "renamed");
  // The page and its content each keep the name, and a rename has to reach both.
  EXPECT_EQ(page->contentImpl->pageName, "renamed");

  wxZeruZarurereAction other("other", 394);
  page->curveDrawWidgetVirtualExecuteAction(other);
  EXPECT_FALSE(other.handled);

  // Status goes up only from the current, living page.
  host.reset();
  // The page was just made and is current, so its message is passed on. Action 93 then marks it as
  // no longer alive, and the same call returns false.
  EXPECT_TRUE(page->zeruZarurereVirtualStatusBarMessage(1, "from page", ""));
  wxZeruZarurereAction removal(false, 93);
  page->curveDrawWidgetVirtualExecuteAction(removal);
  EXPECT_FALSE(page->flagPageIsAlive);
  EXPECT_FALSE(page->zeruZarurereVirtualStatusBarMessage(1, "after removal", ""));
  // The host records severity, text, a bar and the third argument, which is empty here.
  EXPECT_TRUE(host.hasMessage("1 from page | "));
  EXPECT_FALSE(host.hasMessage("1 after removal | "));
  wxZeruZarurereAction later(false, 300);
  page->zeruZarurereVirtualCallBackAction(later);
  // An action sent up from a removed page must not arrive at the host either.
  EXPECT_EQ(host.count(300), 0u);
}

}  // namespace

namespace {

using namespace ox3::test;

// Adds nothing to shellFixture; it only gives the tool bar test a suite of its own.
class shellPageToolsWallClockTest : public shellFixture {};

TEST_F(shellPageToolsWallClockTest, TheToolBarComesWhenAskedOrDetachedAndTakesItsShareOfThePage) {
  std::string created;
  ASSERT_NE(book().newTab(zeruZarurereWidgetVirtual::analog, false, true, "", created), nullptr);
  auto* page = dynamic_cast<wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>*>(book().getDrawArea(created));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->toolBar, nullptr) << "no tool bar while the page sits in the tabs";

  wxZeruZarurereAction other("other page", 394);
  // Action 394 names the page it is meant for, so this one must not create a tool bar here.
  page->curveDrawWidgetVirtualExecuteAction(other);
  EXPECT_EQ(page->toolBar, nullptr);
  wxZeruZarurereAction show(created, 394);
  page->curveDrawWidgetVirtualExecuteAction(show);
  EXPECT_TRUE(show.handled);
  // This has to be an ASSERT, because the lines below use toolBar through a cast pointer and need
  // it to exist.
  ASSERT_TRUE(page->checkToolBarIsShown());
  auto* bar = static_cast<oxBitmapButtonBar*>(page->toolBar);
  for (long command : {14200L, 8926L, 8927L, 8928L, 8930L, 8931L}) EXPECT_TRUE(bar->checkButtonExists(command));
  EXPECT_FALSE(bar->checkButtonExists(8922)) << "attach only while floating";
  gtkPumpFor(50);
  int barX = 0, barY = 0, barWidth = 0, barHeight = 0, contentX = 0, contentY = 0;
  bar->getWidgetPositionAndSize(barX, barY, barWidth, barHeight);
  page->contentImpl->getWidgetPosition(contentX, contentY);
  EXPECT_GT(barWidth, 0);
  // The bar takes its width from the left of the page, and the content starts exactly where the
  // bar ends.
  EXPECT_EQ(contentX, barX + barWidth);

  wxZeruZarurereAction hide(true, 395);
  // A first number of 0.0 asks action 395 to hide the bar; the content then moves back to x = 0.
  hide.doubleArguments = {0.0};
  page->curveDrawWidgetVirtualExecuteAction(hide);
  EXPECT_FALSE(page->checkToolBarIsShown());
  page->contentImpl->getWidgetPosition(contentX, contentY);
  EXPECT_EQ(contentX, 0);

  // A split from the page's layout menu runs as the page's own action.
  page->showToolBar();
  host.reset();
  wxZeruZarurereAction split(false, 217);
  page->zeruZarurereVirtualCallBackAction(split);
  // The host was reset just before, so a zero count shows that the page kept the split to itself.
  EXPECT_EQ(host.count(217), 0u);
}

}  // namespace
