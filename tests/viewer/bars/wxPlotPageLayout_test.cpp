#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/framework/cOxBoxSizer.h"
#include "tests/viewer/bars/barsTestSupport.h"
#include "viewer/bars/wxPlotPageLayout.h"

namespace ox3::test {
namespace {

// The viewer's own "Page Layout" page following a stand-in plot container:
// a real widget whose grid sizer holds labelled plot windows.
class wxPlotPageLayoutTest : public barsFixture {
 protected:
  void SetUp() override {
    barsFixture::SetUp();
    page = viewer->pageLayoutPage;
    ASSERT_NE(page, nullptr);
  }
  gtkOxWidget* container(unsigned rows, unsigned cols) {
    auto* window = new gtkOxWidget(viewer, 0, 0, 300, 200, 0, oxSystemSettings::border_style(0), 0);
    auto* sizer = new cOxBoxSizer(rows, cols);
    for (unsigned i = 0; i < rows * cols; ++i) {
      auto* plot = new gtkOxWidget(window, 0, 0, 20, 20, 0, oxSystemSettings::border_style(0), 0);
      plot->setWidgetLabel("plot" + std::to_string(i + 1));
      sizer->addManagedWidget(plot);
    }
    window->setBoxSizer(sizer);
    return window;
  }
  static zeruZarurereClipBoard::cMenuActivationFlags record(unsigned kind, gtkOxWidget* window) {
    zeruZarurereClipBoard::cMenuActivationFlags flags;
    flags.clearMenuActivationFlags();
    flags.windowType = kind;
    flags.pageWidget = window;
    return flags;
  }
  std::vector<std::string> order(gtkOxWidget* window) const {
    std::vector<std::string> labels;
    cOxBoxSizer* sizer = window->getBoxSizer();
    for (unsigned i = 0; i < sizer->getNbOfRows() * sizer->getNbOfCols(); ++i)
      labels.push_back(sizer->getManagedWidget(i)->boxSizerVirtualGetLabel());
    return labels;
  }
  bool enabled(long id) const { return page->buttonBar->getFlagButtonEnabled(id); }
  bool shown(long id) const { return page->buttonBar->getFlagButtonShown(id); }
  std::vector<unsigned> numbers() {
    std::vector<unsigned> result;
    for (const auto& a : take()) result.push_back(a.actionNumber());
    return result;
  }
  // Cell size of the miniature as it lays out its grid.
  void cell(int& cw, int& ch) const {
    plotPageLayout::wxLayout& m = *page->layout;
    int w = 0, h = 0;
    m.getWidgetSize(w, h);
    cw = std::min(w, m.areaWidth) / int(m.cols);
    ch = std::min(h, m.areaHeight) / int(m.rows);
  }

  wxPlotPageLayout* page = nullptr;
};

TEST_F(wxPlotPageLayoutTest, DraggingABoxAlongARowThenApplyOrCancel) {
  gtkOxWidget* window = container(1, 3);
  viewer->showLayout();
  page->updateLayoutMenu(record(1, window));
  gtkPumpFor(100);
  plotPageLayout::wxLayout& m = *page->layout;
  ASSERT_TRUE(m.checkWidgetIsShown());
  ASSERT_EQ(m.rows, 1u);
  ASSERT_EQ(m.cols, 3u);
  EXPECT_EQ(m.permutation, (std::vector<unsigned>{0, 1, 2}));
  EXPECT_TRUE(enabled(wxPlotPageLayout::idSplitVertically));
  EXPECT_TRUE(enabled(wxPlotPageLayout::idSplitHorizontally));
  EXPECT_TRUE(shown(wxPlotPageLayout::idMaximize));
  EXPECT_FALSE(shown(wxPlotPageLayout::idRestore));
  EXPECT_FALSE(enabled(wxPlotPageLayout::idApply));
  EXPECT_FALSE(enabled(wxPlotPageLayout::idCancel));

  // The release only updates the buttons: the viewer gets the empty action.
  auto drag = [&] {
    take();
    int cw = 0, ch = 0;
    cell(cw, ch);
    ASSERT_GT(cw, 0);
    const int y = m.originY + ch / 2;
    m.on_leftDown(m.originX + cw / 2, y);
    ASSERT_TRUE(m.flagDragging);
    // Past half a cell box 1 takes slot 2, past one and a half slot 3.
    m.on_motion(m.originX + cw / 2 + cw * 6 / 10, y);
    EXPECT_EQ(m.permutation, (std::vector<unsigned>{1, 0, 2}));
    m.on_motion(m.originX + cw / 2 + cw * 16 / 10, y);
    EXPECT_EQ(m.permutation, (std::vector<unsigned>{1, 2, 0}));
    // However far the mouse goes, the box stays inside the grid.
    m.on_motion(m.originX + 50 * cw, y + 50 * ch);
    EXPECT_LE(m.dragX, m.areaWidth - cw);
    EXPECT_LE(m.dragY, m.areaHeight - ch);
    m.on_leftUp(0, 0);
    EXPECT_EQ(numbers(), std::vector<unsigned>{0});
  };
  drag();
  EXPECT_EQ(m.inversePermutation, (std::vector<unsigned>{2, 0, 1}));
  EXPECT_TRUE(enabled(wxPlotPageLayout::idApply));
  EXPECT_TRUE(enabled(wxPlotPageLayout::idCancel));

  page->on_commandEvent(wxPlotPageLayout::idCancel);
  EXPECT_EQ(numbers(), std::vector<unsigned>{216});
  EXPECT_EQ(m.permutation, (std::vector<unsigned>{0, 1, 2}));
  EXPECT_EQ(order(window), (std::vector<std::string>{"plot1", "plot2", "plot3"}));

  drag();
  page->on_commandEvent(wxPlotPageLayout::idApply);
  EXPECT_EQ(numbers(), std::vector<unsigned>{215});
  EXPECT_EQ(order(window), (std::vector<std::string>{"plot2", "plot3", "plot1"}));
  EXPECT_EQ(m.permutation, (std::vector<unsigned>{0, 1, 2}));
  EXPECT_FALSE(enabled(wxPlotPageLayout::idApply));

  // A double click applies a pending order first, then asks to maximize
  // the plot of that slot.
  drag();
  int cw = 0, ch = 0;
  cell(cw, ch);
  m.on_doubleLeftDown(m.originX + cw + cw / 2, m.originY + ch / 2);
  const auto sent = take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].actionNumber(), 221u);
  EXPECT_EQ(sent[0].getIntArgument(0), 1);
  EXPECT_EQ(order(window), (std::vector<std::string>{"plot3", "plot1", "plot2"}));
}

TEST_F(wxPlotPageLayoutTest, ButtonsAndMenusFollowTheGridAndTheLimits) {
  viewer->showLayout();
  // A single plot: nothing to maximize or close, only "Clear".
  gtkOxWidget* single = container(1, 1);
  page->updateLayoutMenu(record(1, single));
  gtkPumpFor(50);
  EXPECT_FALSE(shown(wxPlotPageLayout::idMaximize));
  EXPECT_FALSE(shown(wxPlotPageLayout::idRestore));
  ox3::cOxMenuEntry plotMenu;
  page->buildPlotMenu(0, "plot1", plotMenu);
  std::vector<std::pair<std::string, bool>> entries;
  for (const auto& e : plotMenu.items)
    if (!e.label.empty()) entries.emplace_back(e.label, e.enabled);
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, bool>>{{"1 : \"plot1\"", true},
                                                                 {"Maximize", false},
                                                                 {"Clear", true},
                                                                 {"Close", false},
                                                                 {"Close Other Plots", false}}));

  struct limitCase {
    unsigned kind, rows;
    bool vertical, horizontal;
  };
  for (const limitCase& c : {limitCase{1, 2, true, true}, limitCase{1, 4, true, false},
                             limitCase{2, 3, false, true}, limitCase{2, 100, false, false}}) {
    page->updateLayoutMenu(record(c.kind, container(c.rows, 1)));
    gtkPumpFor(20);
    EXPECT_EQ(page->managedKind, c.kind);
    EXPECT_EQ(enabled(wxPlotPageLayout::idSplitVertically), c.vertical) << c.kind << " " << c.rows;
    EXPECT_EQ(enabled(wxPlotPageLayout::idSplitHorizontally), c.horizontal) << c.kind << " " << c.rows;
  }

  // Every other kind leaves the page empty.
  for (unsigned kind : {0u, 4u, 5u}) {
    page->updateLayoutMenu(record(kind, container(2, 1)));
    EXPECT_EQ(page->managedKind, 0u) << kind;
    EXPECT_EQ(page->layout->managedWindow, nullptr) << kind;
    EXPECT_FALSE(page->buttonBar->checkWidgetIsShown()) << kind;
  }

  // Split and maximize requests reach the viewer as its actions.
  page->updateLayoutMenu(record(1, container(2, 1)));
  take();
  for (const auto& [id, action] : {std::pair{wxPlotPageLayout::idSplitVertically, 217u},
                                   std::pair{wxPlotPageLayout::idSplitHorizontally, 218u},
                                   std::pair{wxPlotPageLayout::idMaximize, 219u},
                                   std::pair{wxPlotPageLayout::idRestore, 220u}}) {
    page->on_commandEvent(id);
    EXPECT_EQ(numbers(), std::vector<unsigned>{action}) << id;
  }
}

TEST_F(wxPlotPageLayoutTest, ThePageFollowsThePagesTheViewerReports) {
  viewer->showLayout();
  gtkPumpFor(50);
  gtkOxWidget* window = container(2, 2);
  configuration.menuActivationFlags = record(1, window);
  wxZeruZarurereAction report(false, 180);
  viewer->zeruZarurereVirtualCallBackAction(report);
  EXPECT_EQ(page->managedKind, 1u);
  EXPECT_EQ(page->layout->managedWindow, window);
  EXPECT_EQ(page->layout->rows, 2u);
  EXPECT_EQ(page->layout->cols, 2u);
  EXPECT_TRUE(page->buttonBar->checkWidgetIsShown());

  // A layout refresh (222) keeps a pending order; a spreadsheet hides it all.
  page->layout->permutation = {1, 0, 2, 3};
  page->layout->inversePermutation = {1, 0, 2, 3};
  wxZeruZarurereAction refresh(false, 222);
  viewer->zeruZarurereVirtualCallBackAction(refresh);
  EXPECT_TRUE(page->layout->flagLayoutNeedsUpdate);
  page->layout->update();
  EXPECT_EQ(page->layout->permutation, (std::vector<unsigned>{1, 0, 2, 3}));
  EXPECT_TRUE(enabled(wxPlotPageLayout::idApply));

  configuration.menuActivationFlags = record(3, window);
  viewer->zeruZarurereVirtualCallBackAction(report);
  EXPECT_FALSE(page->buttonBar->checkWidgetIsShown());
  EXPECT_FALSE(page->layout->checkWidgetIsShown());
}

// A grid wider than the side bar: the miniature scrolls, and what the
// pointer meets is the box under it in the scrolled-in part.
TEST_F(wxPlotPageLayoutTest, AGridWiderThanTheSideBarScrolls) {
  viewer->showLayout();
  gtkOxWidget* window = container(2, 14);
  page->updateLayoutMenu(record(1, window));
  gtkPumpFor(100);
  plotPageLayout::wxLayout& m = *page->layout;
  ASSERT_TRUE(m.checkWidgetIsShown());
  int clientWidth = 0, clientHeight = 0, virtualWidth = 0, virtualHeight = 0;
  m.getWidgetClientSize(clientWidth, clientHeight);
  m.getWidgetVirtualSize(virtualWidth, virtualHeight);
  ASSERT_LT(clientWidth, virtualWidth) << "the grid must not fit for this test";
  auto* bar = dynamic_cast<gtkOxWidget*>(m.getHorScrollbar());
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->checkWidgetIsShown());

  m.scrollAbsolute(virtualWidth, 0);
  int viewX = 0, viewY = 0;
  m.getWidgetViewStart(viewX, viewY);
  EXPECT_EQ(viewX, virtualWidth - clientWidth);
  ASSERT_GT(viewX, 0);

  // A motion delivered by GTK at the left edge of what shows, on the first
  // row of the grid as the last paint centred it.
  gtkPumpFor(50);
  int cw = 0, ch = 0;
  m.getWidgetVirtualOrMaximumSize(cw, ch);
  cw /= int(m.cols);
  ch /= int(m.rows);
  ASSERT_GT(cw, 0);
  GdkEvent* motion = gdk_event_new(GDK_MOTION_NOTIFY);
  motion->motion.window = GDK_WINDOW(g_object_ref(m.getDrawableWindow()));
  motion->motion.x = 2;
  motion->motion.y = m.originY - viewY + ch / 2;
  gtk_main_do_event(motion);
  gdk_event_free(motion);
  const int column = (viewX + 2 - m.originX) / cw;
  ASSERT_GT(column, 0);
  EXPECT_EQ(m.clickedPlot, column);
  EXPECT_EQ(static_cast<const std::string&>(m.getToolTipText()),
            std::to_string(column + 1) + " : \"plot" + std::to_string(column + 1) + "\"");

  // A box dragged far to the left stops at the scrolled-in part's edge.
  m.on_leftDown(viewX + cw / 2, m.originY + ch / 2);
  ASSERT_TRUE(m.flagDragging);
  m.on_motion(viewX - 10 * cw, m.originY + ch / 2);
  EXPECT_EQ(m.dragX, viewX);
  m.on_leftUp(0, 0);

  // A page that is no analog page takes the scroll bars away too.
  page->updateLayoutMenu(record(4, window));
  gtkPumpFor(20);
  EXPECT_FALSE(bar->checkWidgetIsShown());
}

}  // namespace
}  // namespace ox3::test
