/*
 * Checks that menu bar, tool bar and side bar agree with the state of the current page. A test
 * fills a flags record, hands it to the viewer with updateSidebarGridMenu, and reads back the
 * sensitivity and check marks of the GTK items, the tool entries and the side-bar pages. Picks run
 * the other way and are compared with the state last reported. Open pages, the side-bar page on
 * show and the clipboard are not taken from that record, so tests that change them also make the
 * matching update call. A second fixture starts without a tool bar, to cover one that is made
 * later.
 */
#include <gtest/gtest.h>

#include "tests/viewer/bars/barsTestSupport.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

namespace ox3::test {
namespace {

using stateToolEntry = sidebarMenu::cOxToolOrMenuBarEntry;

// A viewer with menu bar, tool bar and side bar; the page's record is
// handed to the bars as the top widget does when a page reports.
class wxZeruZarurereBarsMenuStateTest : public barsFixture {
 protected:
  void SetUp() override {
    configure = [](wxZeruZarurereConfiguration& c) { c.sideBarSettings.showMenuBar = true; };
    barsFixture::SetUp();
  }
  // Clears the record first and then sets the kind, so it describes an empty page of that kind and
  // a test fills in just the fields it is about.
  static zeruZarurereClipBoard::cMenuActivationFlags page(unsigned kind) {
    zeruZarurereClipBoard::cMenuActivationFlags flags;
    flags.clearMenuActivationFlags();
    flags.windowType = kind;
    return flags;
  }
  // Reads the item's own flag. GTK does not count a disabled parent here, so a menu head and its
  // entries have to be checked separately.
  bool sensitive(const std::vector<std::string>& path) const {
    GtkWidget* found = item(path);
    EXPECT_NE(found, nullptr) << path.back();
    return found != nullptr && gtk_widget_get_sensitive(found);
  }
  // Insists on a check item: a plain item at that path is a failure, not an unchecked state.
  bool checked(const std::vector<std::string>& path) const {
    GtkWidget* found = item(path);
    EXPECT_TRUE(found != nullptr && GTK_IS_CHECK_MENU_ITEM(found)) << path.back();
    return found != nullptr && GTK_IS_CHECK_MENU_ITEM(found) &&
           gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(found));
  }
  // Returns null when no tool carries the id, so callers that dereference the result at once need
  // an id that the bar is known to hold.
  stateToolEntry* tool(long id) const {
    for (stateToolEntry* entry : viewer->toolBar->entries())
      if (entry->eventId == id) return entry;
    return nullptr;
  }
  bool pageEnabled(gtkOxWidget* widget) const {
    for (const auto& entry : viewer->sideBar->getEntries())
      if (entry.widget == widget) return entry.enabled;
    // Records a failure because the false returned below would otherwise read as a page that is
    // merely disabled.
    ADD_FAILURE() << "no such side-bar page";
    return false;
  }
  static std::vector<std::string> itemLabels(const ox3::cOxMenuEntry& menu) {
    std::vector<std::string> result;
    for (const auto& entry : menu.items) result.push_back(entry.label);
    return result;
  }
  // The signal goes straight to the item, so a disabled entry can be picked as well; the grid
  // checks make use of that.
  std::vector<wxZeruZarurereAction> pick(const std::vector<std::string>& path) {
    GtkWidget* found = item(path);
    EXPECT_NE(found, nullptr) << path.back();
    if (found == nullptr) return {};
    take();
    gtk_menu_item_activate(GTK_MENU_ITEM(found));
    return take();
  }
};

TEST_F(wxZeruZarurereBarsMenuStateTest, EntriesAndSideBarPagesFollowThePageKind) {
  ASSERT_NE(viewer->sideBar, nullptr);
  ASSERT_NE(viewer->toolBar, nullptr);
  // With the clipboard side set to "possible", the paste column depends on the page kind alone.
  configuration.flagPastePossible = true;
  struct kindCase {
    unsigned kind;
    bool zoom, scroll, spreadsheet, annotate, parameters, layout, paste;
  };
  // Rows differ in ways that keep the columns apart: kind 9 zooms but does not scroll, kind 3
  // scrolls but does not zoom, and kind 4 is like kind 1 except that it has no page layout.
  const kindCase cases[] = {
      {1, true, true, false, true, true, true, true},
      {3, false, true, true, false, true, false, true},
      {13, true, true, false, false, true, false, false},
      {9, true, false, false, true, true, false, true},
      {4, true, true, false, true, true, false, true},
      {0, false, false, false, false, false, false, false},
      // Only pages of kinds 0 and 13 take no paste.
      {15, false, false, false, false, false, false, true},
  };
  // One viewer goes through all the rows, so a row also has to undo the one before it: zoom is on
  // after kind 1 and must be off after kind 3.
  for (const kindCase& c : cases) {
    SCOPED_TRACE(c.kind);
    viewer->updateSidebarGridMenu(page(c.kind));
    EXPECT_EQ(sensitive({"View", "Zoom In"}), c.zoom);
    EXPECT_EQ(sensitive({"View", "Unzoom"}), c.zoom);
    EXPECT_EQ(tool(13410)->getFlagEnabled(), c.zoom);
    EXPECT_EQ(sensitive({"View", "Scroll Left"}), c.scroll);
    EXPECT_EQ(sensitive({"Spreadsheet", "Invert Rows and Columns"}), c.spreadsheet);
    EXPECT_EQ(sensitive({"Spreadsheet"}), c.spreadsheet);
    // Two entries share this label. The one under "Spreadsheet" follows the spreadsheet column,
    // the one under "Plot" the zoom column.
    EXPECT_EQ(sensitive({"Spreadsheet", "Check X Axis Unit"}), c.spreadsheet);
    EXPECT_EQ(sensitive({"Plot", "Check X Axis Unit"}), c.zoom);
    EXPECT_EQ(sensitive({"Measurement", "Add Annotation", "Text"}), c.annotate);
    EXPECT_EQ(sensitive({"Measurement", "Activate Cursor Mode"}), c.annotate);
    EXPECT_EQ(tool(13500)->getFlagEnabled(), c.annotate);
    EXPECT_EQ(tool(13417)->getFlagEnabled(), c.annotate);
    EXPECT_EQ(sensitive({"Page", "Show Page Parameters"}), c.parameters);
    EXPECT_EQ(sensitive({"Page", "Page Layout"}), c.layout);
    EXPECT_EQ(sensitive({"Edit", "Paste Curves"}), c.paste);
    // The viewer keeps these three answers in members of its own, beside the states of the
    // widgets; both must agree with the page kind.
    EXPECT_EQ(viewer->measurementsEnabled, c.annotate);
    EXPECT_EQ(viewer->pageParametersEnabled, c.parameters);
    EXPECT_EQ(viewer->pageLayoutEnabled, c.layout);
    EXPECT_EQ(pageEnabled(viewer->measurementsPage), c.annotate);
    EXPECT_EQ(pageEnabled(viewer->pageParametersPage), c.parameters);
    EXPECT_EQ(pageEnabled(viewer->pageLayoutPage), c.layout);
  }
}

TEST_F(wxZeruZarurereBarsMenuStateTest, ChecksAndEnabledStatesComeFromThePagesFlags) {
  auto flags = page(1);
  // The nine flags are the grid lines of the menu without "Show Grid", which has no flag of its
  // own and is derived from them.
  flags.gridLines.assign(9, false);
  flags.gridLines[1] = true;  // y zero line
  flags.gridLines[4] = true;  // coarse y grid
  flags.flagLegendShown = true;
  flags.flagLegendCanBeToggled = true;
  flags.flagPlotMaximized = true;
  flags.flagMaximizePossible = true;
  flags.complexConversion = zeruZarurereClipBoard::complex_data_conversion_type(10);
  // The total and the pending annotations are counted apart: two in all enable "Remove
  // Annotations", none pending leaves "Make Annotations Permanent" off.
  flags.numberOfAnnotations = 2;
  flags.numberOfPendingAnnotations = 0;
  viewer->updateSidebarGridMenu(flags);
  // Two of the nine flags are set, and that is enough for the grid to count as shown.
  EXPECT_TRUE(viewer->gridShown);
  EXPECT_TRUE(checked({"Plot", "Grid", "Show Grid"}));
  EXPECT_TRUE(checked({"Plot", "Grid", "Y Axis Zero Line"}));
  EXPECT_TRUE(checked({"Plot", "Grid", "Coarse Y Axis Grid"}));
  EXPECT_FALSE(checked({"Plot", "Grid", "X Axis Zero Line"}));
  EXPECT_TRUE(sensitive({"Plot", "Grid", "Fine X Axis Grid"}));
  // No second y axis: its three grid entries and its label are off.
  for (const char* second : {"Second Y Axis Zero Line", "Coarse Second Y Axis Grid", "Fine Second Y Axis Grid"})
    EXPECT_FALSE(sensitive({"Plot", "Grid", second})) << second;
  EXPECT_FALSE(sensitive({"Measurement", "Add Annotation", "Edit Second Y Axis Label"}));
  EXPECT_TRUE(sensitive({"Measurement", "Add Annotation", "Edit Y Axis Label"}));
  EXPECT_TRUE(checked({"Plot", "Show Legend"}));
  EXPECT_TRUE(sensitive({"Plot", "Show Legend"}));
  EXPECT_TRUE(checked({"Plot", "Maximize Current Plot"}));
  EXPECT_TRUE(sensitive({"Measurement", "Remove Annotations"}));
  EXPECT_FALSE(sensitive({"Measurement", "Make Annotations Permanent"}));
  // An empty plot has no logarithmic x axis to offer.
  EXPECT_FALSE(sensitive({"Plot", "Logarithmic X Axis"}));
  EXPECT_TRUE(checked({"Plot", "Complex Curve Representation", "Magnitude in DB and Angle"}));
  // This representation was checked by default, so the report has to take the old check away as
  // well as set the new one.
  EXPECT_FALSE(checked({"Plot", "Complex Curve Representation", "Real and Imaginary Part"}));
  // Picks send the inverse of what the page reports.
  EXPECT_TRUE(barsPickSent(pick({"Plot", "Grid", "Show Grid"}), {108, {}, false, 0}));
  EXPECT_TRUE(barsPickSent(pick({"Plot", "Grid", "Y Axis Zero Line"}), {110, {}, false, 0}));
  // Here the number changes, not the flag: 31 for a plot reported as maximized, 30 otherwise.
  EXPECT_TRUE(barsPickSent(pick({"Plot", "Maximize Current Plot"}), {31, {}, false, 0}));

  flags.flagNoCurves = false;
  flags.flagSecondYAxis = true;
  // Nine flags, all off, describe a plot that has a grid but hides it. That differs from the
  // shorter list further down, which means there is no grid to show.
  flags.gridLines.assign(9, false);
  // No conversion offered matches: none is checked.
  flags.complexConversion = zeruZarurereClipBoard::complex_data_conversion_type(1);
  viewer->updateSidebarGridMenu(flags);
  EXPECT_FALSE(viewer->gridShown);
  EXPECT_FALSE(checked({"Plot", "Grid", "Show Grid"}));
  EXPECT_TRUE(sensitive({"Plot", "Logarithmic X Axis"}));
  EXPECT_TRUE(sensitive({"Plot", "Grid", "Fine Second Y Axis Grid"}));
  EXPECT_TRUE(sensitive({"Measurement", "Add Annotation", "Edit Second Y Axis Label"}));
  for (const char* name : {"Real Part", "Magnitude in DB and Angle", "Real and Imaginary Part"})
    EXPECT_FALSE(checked({"Plot", "Complex Curve Representation", name})) << name;
  // The same pick sent false while grid lines were on; with them all off it now asks for true.
  EXPECT_TRUE(barsPickSent(pick({"Plot", "Grid", "Show Grid"}), {108, {}, true, 0}));

  // Eight grid flags or fewer: no grid to show, the sub-menu is off.
  flags.gridLines.assign(8, true);
  // The second y axis is still reported, so the length of the list is the one thing that turns the
  // grid entries off.
  viewer->updateSidebarGridMenu(flags);
  EXPECT_FALSE(viewer->gridShown);
  EXPECT_FALSE(sensitive({"Plot", "Grid", "Show Grid"}));
  // The pick sends true although all eight flags are set: with a list this short the line counts
  // as off.
  EXPECT_TRUE(barsPickSent(pick({"Plot", "Grid", "Coarse Second Y Axis Grid"}), {114, {}, true, 0}));
}

TEST_F(wxZeruZarurereBarsMenuStateTest, RepeatValuesFollowsItsFlagOnlyOnSpreadsheets) {
  auto flags = page(3);
  flags.flagRepeatValuesPossible = true;
  flags.flagRepeatValuesInExpander = true;
  viewer->updateSidebarGridMenu(flags);
  EXPECT_TRUE(sensitive({"Spreadsheet", "Repeat Values in Expander"}));
  EXPECT_TRUE(checked({"Spreadsheet", "Repeat Values in Expander"}));
  // The value flag stays set, so the entry must go off because of this flag alone.
  flags.flagRepeatValuesPossible = false;
  viewer->updateSidebarGridMenu(flags);
  EXPECT_FALSE(sensitive({"Spreadsheet", "Repeat Values in Expander"}));
}

TEST_F(wxZeruZarurereBarsMenuStateTest, BothBarsCarryTheFourAnnotationEntries) {
  const std::vector<std::string> four{"Text", "Edit X Axis Label", "Edit Y Axis Label", "Edit Second Y Axis Label"};
  EXPECT_EQ(labels(submenu({"Measurement", "Add Annotation"})), four);
  ASSERT_NE(tool(13500), nullptr);
  // The tool keeps its entries in a menu model, while the menu bar is read from GTK widgets; both
  // are held against the same list, order included.
  EXPECT_EQ(itemLabels(tool(13500)->menu), four);
  const std::pair<const char*, unsigned> sends[] = {
      {"Text", 434}, {"Edit X Axis Label", 24}, {"Edit Y Axis Label", 25}, {"Edit Second Y Axis Label", 26}};
  for (const auto& [name, number] : sends)
    EXPECT_TRUE(barsPickSent(pick({"Measurement", "Add Annotation", name}), {number, {}, false, 0})) << name;
  // The tool's pop-up entries go the same way.
  for (const auto& entry : tool(13500)->menu.items) {
    take();
    // Pop-up entries have no widget in the bar to activate, so their ids go straight to the
    // handler that the menu picks use.
    EXPECT_TRUE(viewer->handleCommandEventEmittedFromSidebar(entry.id));
    EXPECT_EQ(take().size(), 1u) << entry.label;
  }
}

TEST_F(wxZeruZarurereBarsMenuStateTest, AnAnnotationKindTogglesItsModeAndReplacesAnother) {
  viewer->updateSidebarGridMenu(page(1));
  // forward and flag are the action expected to go out; stateAfter is the mode that the viewer
  // must have noted once the call returns.
  struct modeCase {
    long id;
    unsigned forward;
    bool flag;
    uint32_t stateAfter;
  };
  // The rows build on one another and cannot be reordered. From 0, id 13501 sends 43 with true and
  // leaves 1; the same id then finds its own mode active, sends 43 with false and goes back to 0.
  // When 13515 follows 13503, the state goes from 31 straight to 35, with no separate action to
  // end the first mode.
  const modeCase cases[] = {
      {13501, 43, true, 1},    // value on
      {13501, 43, false, 0},   // the same kind again: off
      {13503, 44, true, 31},   // compare on
      {13515, 53, true, 35},   // measure dx replaces it
      {13518, 52, true, 27},   // measure dy on the same curve replaces that
      {13518, 52, false, 0},
      {13513, 50, true, 15},
  };
  for (const modeCase& c : cases) {
    take();
    EXPECT_TRUE(viewer->handleCommandEventEmittedFromSidebar(c.id));
    EXPECT_TRUE(barsPickSent(take(), {c.forward, {}, c.flag, 0})) << c.id;
    EXPECT_EQ(viewer->menuFlags.annotationState, c.stateAfter) << c.id;
  }
  // A mode the page reports in a later step of its input still counts as
  // active.
  auto flags = page(1);
  // Picking 13515 sets state 35, but 38 belongs to the same mode, so the pick below must switch it
  // off and send false. Comparing with the start value alone would switch it on again.
  flags.annotationState = 38;
  viewer->updateSidebarGridMenu(flags);
  take();
  viewer->handleCommandEventEmittedFromSidebar(13515);
  EXPECT_TRUE(barsPickSent(take(), {53, {}, false, 0}));
}

TEST_F(wxZeruZarurereBarsMenuStateTest, ExportMenuAndAnnotationEntries) {
  ox3::cOxMenuEntry menu;
  menu.pushItem(1, "old");
  menu.pushItem(2, "older");
  wxZeruZarurereBars::createExportMenu(menu);
  // The two old items are gone: the export menu is cleared before its one entry is added.
  ASSERT_EQ(menu.items.size(), 1u);
  EXPECT_EQ(menu.items[0].id, 14207);
  EXPECT_EQ(std::string(menu.items[0].label), "Export Data");
  EXPECT_EQ(menu.items[0].type, ox3::oxMenuEntry::plain_item);
  EXPECT_TRUE(menu.items[0].enabled);
  EXPECT_FALSE(menu.items[0].checked);

  std::vector<std::pair<std::string, std::vector<std::string>>> list{{"PNG", {"png"}}, {"SVG", {"svg"}}};
  wxZeruZarurereBars::createExportFileExtensionList(list);
  // The list came in with two formats and leaves empty, so a caller must not expect its own
  // entries to survive the call.
  EXPECT_TRUE(list.empty());

  ox3::cOxMenuEntry annotations;
  wxZeruZarurereBars::createAnnotationMenu(annotations, true);
  wxZeruZarurereBars::createAnnotationMenu(annotations, false);
  // Unlike createExportMenu, this call appends: two calls with four entries each give eight. The
  // flag passed makes no difference to the ids.
  ASSERT_EQ(annotations.items.size(), 8u);
  const long ids[] = {13506, 13507, 13508, 13509};
  // The index wraps after four, so item 5 is compared with ids[1], which is 13507.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(annotations.items[i].id, ids[i % 4]) << i;
  // Rebuilding a bar's menu starts afresh.
  viewer->createAnnotationMenu(*viewer->menuBar, false);
  EXPECT_EQ(labels(submenu({"Measurement", "Add Annotation"})).size(), 4u);
}

TEST_F(wxZeruZarurereBarsMenuStateTest, ThePageMenuListsPagesWhenThereIsAChoice) {
  wxZeruZarurereViewerNotebook* book = viewer->notebook();
  ASSERT_NE(book, nullptr);
  const int fixed = book->getNbOfNotebookPages();
  // The page counts 1 and 2 further down are absolute, so the notebook has to start empty.
  ASSERT_EQ(fixed, 0);
  viewer->updateSidebarNotebookButton();
  EXPECT_FALSE(sensitive({"Page", "Close Current Page"}));
  EXPECT_FALSE(sensitive({"Page", "Close All Pages"}));
  EXPECT_FALSE(tool(17700)->getFlagEnabled());

  book->newTabFromMenu(zeruZarurereWidgetVirtual::spreadsheet);
  ASSERT_EQ(book->getNbOfNotebookPages(), 1);
  viewer->updateSidebarNotebookButton();
  EXPECT_TRUE(sensitive({"Page", "Close Current Page"}));
  EXPECT_TRUE(sensitive({"Page", "Close All Pages"}));
  // A single page can be closed, but there is no other page to close.
  EXPECT_FALSE(sensitive({"Page", "Close All Other Pages"}));
  EXPECT_TRUE(tool(13422)->getFlagEnabled());
  EXPECT_FALSE(tool(17700)->getFlagEnabled());
  // The page list is filled from two pages upwards; with one, the tool stays disabled and its menu
  // empty.
  EXPECT_TRUE(tool(17700)->menu.items.empty());
  EXPECT_EQ(viewer->currentPageIndex, 0);

  book->newTabFromMenu(zeruZarurereWidgetVirtual::spreadsheet);
  ASSERT_EQ(book->getNbOfNotebookPages(), 2);
  int current = -1;
  // The notebook is asked which tab it shows, so the test does not depend on whether a new tab
  // comes to the front.
  ASSERT_TRUE(book->getCurrentNotebookPageIndex(current));
  viewer->updateSidebarNotebookButton();
  EXPECT_EQ(viewer->currentPageIndex, current);
  EXPECT_TRUE(sensitive({"Page", "Close All Other Pages"}));
  ASSERT_TRUE(tool(17700)->getFlagEnabled());
  // A reference, not a copy, so the checks after later calls see the tool's menu as it then
  // stands.
  const ox3::cOxMenuEntry& pages = tool(17700)->menu;
  ASSERT_EQ(pages.items.size(), 2u);
  // An entry's id is 17701 plus the index of its tab; 17700 is the tool itself.
  EXPECT_EQ(pages.items[0].id, 17701);
  EXPECT_EQ(pages.items[1].id, 17702);
  EXPECT_EQ(pages.items[size_t(current)].checked, true);
  EXPECT_EQ(pages.items[size_t(current)].enabled, false);

  // Following the current page: the old entry comes back, the new one is
  // checked and disabled.
  const int other = 1 - current;
  viewer->currentNotebookPageChanged(other);
  EXPECT_EQ(viewer->currentPageIndex, other);
  EXPECT_TRUE(pages.items[size_t(other)].checked);
  EXPECT_FALSE(pages.items[size_t(other)].enabled);
  EXPECT_FALSE(pages.items[size_t(current)].checked);
  EXPECT_TRUE(pages.items[size_t(current)].enabled);
  // An index of -1 means no current page: the entry that was checked and disabled is released and
  // no other takes its place.
  viewer->currentNotebookPageChanged(-1);
  EXPECT_EQ(viewer->currentPageIndex, -1);
  EXPECT_TRUE(pages.items[size_t(other)].enabled);

  // Picking an entry switches the notebook to its tab.
  EXPECT_TRUE(viewer->handleCommandEventEmittedFromSidebar(17701 + other));
  ASSERT_TRUE(book->getCurrentNotebookPageIndex(current));
  EXPECT_EQ(current, other);
}

// A tool bar made by a later configuration change starts with the page
// tools off; applying the configuration brings them in step with the
// pages already open.
class wxZeruZarurereBarsLateToolBarTest : public barsFixture {
 protected:
  void SetUp() override {
    configure = [](wxZeruZarurereConfiguration& c) {
      // Without this setting the viewer would already have its tool bar, and there would be no
      // later creation to test.
      c.sideBarSettings.toolbarStyle = sidebarWidgetConfiguration::toolbar_none;
    };
    barsFixture::SetUp();
  }
};

TEST_F(wxZeruZarurereBarsLateToolBarTest, ThePageToolsFollowThePagesOpenBeforeIt) {
  ASSERT_EQ(viewer->toolBar, nullptr);
  ASSERT_NE(viewer->sideBar, nullptr);
  wxZeruZarurereViewerNotebook* book = viewer->notebook();
  ASSERT_NE(book, nullptr);
  book->newTabFromMenu(zeruZarurereWidgetVirtual::spreadsheet);
  book->newTabFromMenu(zeruZarurereWidgetVirtual::spreadsheet);
  ASSERT_EQ(book->getNbOfNotebookPages(), 2);
  // At this point there is no tool bar to take the states, so they have to be applied again when
  // one is made.
  viewer->updateSidebarNotebookButton();

  configuration.sideBarSettings.toolbarStyle = sidebarWidgetConfiguration::toolbar_permanent_top;
  // Creates the tool bar and must also bring its page tools up to date, since the test makes no
  // further notebook update call.
  viewer->guiConfigurationChanged(true);
  ASSERT_NE(viewer->toolBar, nullptr);
  auto tool = [&](long id) -> stateToolEntry* {
    for (stateToolEntry* entry : viewer->toolBar->entries())
      if (entry->eventId == id) return entry;
    return nullptr;
  };
  ASSERT_NE(tool(13422), nullptr);
  ASSERT_NE(tool(17700), nullptr);
  EXPECT_TRUE(tool(13422)->getFlagEnabled()) << "Close Pages";
  EXPECT_TRUE(tool(17700)->getFlagEnabled()) << "Change Shown Page";
  EXPECT_EQ(tool(17700)->menu.items.size(), 2u);
}

TEST_F(wxZeruZarurereBarsMenuStateTest, SideBarPageButtonsAreOffWhileTheirPageShows) {
  ASSERT_NE(viewer->sideBar, nullptr);
  // Kind 1 allows measurements, parameters and layout, so from here on the buttons depend on which
  // side-bar page is showing.
  viewer->updateSidebarGridMenu(page(1));
  ASSERT_TRUE(viewer->sideBar->checkWidgetIsShown());
  viewer->showMeasurements();
  // Called by hand after each switch, so that the buttons are worked out again for the page now in
  // front.
  viewer->sidebarWidgetVirtualPageChanged();
  EXPECT_FALSE(sensitive({"Measurement", "Show Measurement Window"}));
  EXPECT_TRUE(sensitive({"Page", "Page Layout"}));
  viewer->showLayout();
  viewer->sidebarWidgetVirtualPageChanged();
  EXPECT_TRUE(sensitive({"Measurement", "Show Measurement Window"}));
  EXPECT_FALSE(sensitive({"Page", "Page Layout"}));
  viewer->showPageParameters();
  viewer->sidebarWidgetVirtualPageChanged();
  EXPECT_FALSE(sensitive({"Page", "Show Page Parameters"}));
  EXPECT_TRUE(sensitive({"Page", "Page Layout"}));
  // A hidden side bar shows no page.
  viewer->sidebarWidgetVirtualSidebarShown(false);
  // The parameters page is still the selected one, but with the side bar hidden its button must be
  // usable to bring it back.
  EXPECT_TRUE(sensitive({"Page", "Show Page Parameters"}));

  // The browser button by what the browser shows: its curve tree (0)
  // turns "Browser" off while it is showing, its set-up view (1) leaves
  // it on.
  viewer->showBrowser();
  // The value -1 is neither of the two views and leaves the button on, so the curve tree is the
  // one state here that disables it.
  for (const auto& [state, enabled] : {std::pair{0, false}, std::pair{1, true}, std::pair{-1, true}}) {
    configuration.browserButtonState = state;
    viewer->sidebarWidgetVirtualPageChanged();
    EXPECT_EQ(sensitive({"Tools", "Browser"}), enabled) << state;
  }
  // The browser's own call-backs change the state and the button at once.
  for (const auto& [number, enabled] : {std::pair{285u, false}, std::pair{286u, true}}) {
    wxZeruZarurereAction state(false, number);
    viewer->zeruZarurereVirtualCallBackAction(state);
    // There is no page-changed call here: 285 has the effect of state 0 and 286 that of state 1,
    // straight from the call-back.
    EXPECT_EQ(sensitive({"Tools", "Browser"}), enabled) << number;
  }
  // A page kind without measurements keeps its button off wherever the
  // side bar stands.
  viewer->updateSidebarGridMenu(page(3));
  // Moves the side bar away from the measurements and layout pages, so their buttons can be off
  // just because of page kind 3.
  viewer->showBrowser();
  viewer->sidebarWidgetVirtualPageChanged();
  EXPECT_FALSE(sensitive({"Measurement", "Show Measurement Window"}));
  EXPECT_FALSE(sensitive({"Page", "Page Layout"}));
}

TEST_F(wxZeruZarurereBarsMenuStateTest, PasteFollowsTheSystemClipboardAndThePageKind) {
  GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  // A length of -1 tells GTK to take the text up to its terminating null.
  gtk_clipboard_set_text(clipboard, "v(out)", -1);
  // Lets the main loop handle the change of clipboard owner before the viewer looks at the
  // contents.
  gtkPumpFor(20);
  viewer->updateSidebarGridMenu(page(1));
  viewer->updatePasteMenuEntry();
  EXPECT_TRUE(configuration.flagPastePossible);
  EXPECT_TRUE(sensitive({"Edit", "Paste Curves"}));
  viewer->updateSidebarGridMenu(page(13));
  viewer->updatePasteMenuEntry();
  // The text is still on the clipboard; the page kind refuses it. Paste needs both a suitable page
  // and something to paste.
  EXPECT_FALSE(sensitive({"Edit", "Paste Curves"}));
  // Clearing works because the text was put there by this same process, which still owns the
  // clipboard.
  gtk_clipboard_clear(clipboard);
  gtkPumpFor(20);
  // Back to a kind that accepts paste, so the empty clipboard is the one reason left for the entry
  // to be off.
  viewer->updateSidebarGridMenu(page(1));
  viewer->updatePasteMenuEntry();
  EXPECT_FALSE(configuration.flagPastePossible);
  EXPECT_FALSE(sensitive({"Edit", "Paste Curves"}));
}

}  // namespace
}  // namespace ox3::test
