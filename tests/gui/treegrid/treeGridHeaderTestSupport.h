/*
 * Gives header tests a top-level window, a small table and two logs to check against. A test
 * drives a header element placed in the fixture's grid widget; requests to the grid end up in the
 * geometry's log and notifications to the client in the client's log, as short texts in the order
 * of the calls. SetUp builds the root, the geometry, the client and then the window, and TearDown
 * releases the window before the geometry and the root. A test calls show() before it relies on a
 * widget being on screen.
 */
#ifndef OX_TESTS_GUI_TREEGRID_TREEGRIDHEADERTESTSUPPORT_H
#define OX_TESTS_GUI_TREEGRID_TREEGRIDHEADERTESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/gui/treegrid/treeGridTestSupport.h"

namespace ox3::test {

// The geometry with the widget operations the headers reach written into a
// log ("reSort 2", "resizeColumn -1 15", ...), as the grid would receive
// them.
class treeGridRecordingGeometry : public treeGridTestGeometry {
 public:
  using treeGridTestGeometry::treeGridTestGeometry;

  void treeGridInternalClearColResizeLine() override { note("clearResizeLine"); }
  void treeGridInternalDrawColResizeLine(int x) override { note("drawResizeLine " + std::to_string(x)); }
  void treeGridInternalMoveColumns(unsigned from, unsigned to) override {
    note("moveColumns " + std::to_string(from) + " " + std::to_string(to));
  }
  void treeGridInternalHideColumn(unsigned c) override { note("hideColumn " + std::to_string(c)); }
  void treeGridInternalShowAllColumns() override { note("showAllColumns"); }
  void treeGridInternalProcessColMouseWheel(int d) override { note("colWheel " + std::to_string(d)); }
  void treeGridInternalProcessRowMouseWheel(int d) override { note("rowWheel " + std::to_string(d)); }
  // Counted instead of logged, so that repeated redraws do not hide the operation that last()
  // should return.
  void treeGridInternalRedrawAll() override { ++redraws; }
  void treeGridInternalResizeColumn(int c, int delta) override {
    note("resizeColumn " + std::to_string(c) + " " + std::to_string(delta));
  }
  void treeGridInternalInverseSorting(int c) override { note("inverseSorting " + std::to_string(c)); }
  void treeGridInternalReSort(int c) override { note("reSort " + std::to_string(c)); }
  void treeGridInternalReSortLow() override { note("reSortLow"); }
  void treeGridInternalReSortHigh() override { note("reSortHigh"); }
  void treeGridInternalSuppressSelectedRows() override { note("suppressSelectedRows"); }
  void treeGridInternalFindText(unsigned c) override { note("findText " + std::to_string(c)); }
  void treeGridInternalExpandEffectiveColumn(unsigned c) override { note("expand " + std::to_string(c)); }
  void treeGridInternalCollapseEffectiveColumn(unsigned c) override { note("collapse " + std::to_string(c)); }
  void treeGridInternalMouseActivityDetected() override { ++mouseActivity; }
  void treeGridInternalInverseRowCol() override { note("inverseRowCol"); }
  void treeGridInternalShowFilterDialog(int c) override { note("showFilterDialog " + std::to_string(c)); }
  void treeGridInternalClearColFilters(unsigned c) override { note("clearColFilters " + std::to_string(c)); }
  void treeGridInternalUpdateFilterRules() override { note("updateFilterRules"); }
  // The grid passes the question on to the client.
  bool treeGridInternalCheckIfColCanBeMoved(unsigned, unsigned, bool& left, bool& right) override {
    // Both sides are reported as allowed. The return value alone follows movable, which a test
    // clears to have the move refused.
    left = right = true;
    return movable;
  }
  void treeGridInternalAppendMenuItemsToColMenu(unsigned, ox3::cOxMenuEntry& menu, unsigned first) override {
    // Entries are offsets from the first id given by the caller: with first = 100, an entry 2 adds
    // id 102 labelled Client 2. The list is empty unless a test fills it, and then nothing is
    // added.
    for (unsigned own : clientEntries) menu.pushItem(first + own, "Client " + std::to_string(own));
  }

  void note(const std::string& entry) { log.push_back(entry); }
  // Empty when nothing was logged, since back() must not be called on an empty vector.
  std::string last() const { return log.empty() ? std::string() : log.back(); }

  std::vector<std::string> log;
  std::vector<unsigned> clientEntries;
  bool movable = true;
  int redraws = 0;
  int mouseActivity = 0;
};

// The table client with the header notifications written into a log.
class treeGridRecordingClient : public treeGridTableClient {
 public:
  using treeGridTableClient::treeGridTableClient;

  // The base client ignores selections. Here the flag is kept as a suffix, so "rowSelected 3" and
  // "rowSelected 3 all" are different entries.
  void treeGridVirtualRowSelected(unsigned row, bool flag) override { note("rowSelected", row, flag); }
  void treeGridVirtualRowDeselected(unsigned row, bool flag) override { note("rowDeselected", row, flag); }
  void treeGridVirtualColSelected(unsigned c, bool flag) override { note("colSelected", c, flag); }
  void treeGridVirtualColDeselected(unsigned c, bool flag) override { note("colDeselected", c, flag); }
  void treeGridVirtualColHeaderActivated(unsigned c) override { log.push_back("colActivated " + std::to_string(c)); }
  void treeGridVirtualRowHeaderActivated(unsigned r) override { log.push_back("rowActivated " + std::to_string(r)); }
  void treeGridVirtualExecuteColMenuAction(unsigned c, unsigned id) override {
    log.push_back("colAction " + std::to_string(c) + " " + std::to_string(id));
  }
  bool treeGridVirtualColumnIsDragged(unsigned c, bool) override {
    log.push_back("colDragged " + std::to_string(c));
    return true;
  }
  bool treeGridVirtualColumnIsDraggedRightButton(unsigned c, bool) override {
    log.push_back("colDraggedRight " + std::to_string(c));
    return true;
  }
  bool treeGridVirtualRowIsDragged(unsigned r, bool) override {
    log.push_back("rowDragged " + std::to_string(r));
    return true;
  }
  bool treeGridVirtualCheckColCanBeSorted(unsigned c, bool& ascending, bool& descending, bool& unsorted) const override {
    // The three directions are offered even for a refused column; the answer lies in the return
    // value. A column past the end of unsortable can be sorted, so {false, true} refuses column 1
    // only.
    ascending = descending = unsorted = true;
    return c >= unsortable.size() || !unsortable[c];
  }
  std::string treeGridVirtualGetColHeaderToolTip(unsigned c) const override {
    return c < colToolTips.size() ? colToolTips[c] : std::string();
  }
  // Back at zero when each shown menu was also reported as closed; a negative value means a close
  // without a show.
  void treeGridVirtualPopupMenuShown(bool shown) override { menuDepth += shown ? 1 : -1; }

  void note(const char* what, unsigned index, bool flag) {
    log.push_back(std::string(what) + " " + std::to_string(index) + (flag ? " all" : ""));
  }

  std::vector<std::string> log;
  std::vector<bool> unsortable;
  std::vector<std::string> colToolTips;
  int menuDepth = 0;
};

// A shown top-level window whose contents widget stands in for the grid:
// the elements under test are its children. Three columns "Voltage",
// "Current", "Channel name" and five rows unless a test loads others.
class treeGridHeaderFixture : public ::testing::Test {
 public:
  static constexpr const char* windowTitle = "Tree grid header test";

  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    // The settings come from the root, so it has to exist before the geometry is built on them.
    root = std::make_unique<gtkApplicationRoot>();
    geometry = std::make_unique<treeGridRecordingGeometry>(static_cast<cOxSystemSettings&>(*root));
    client = std::make_unique<treeGridRecordingClient>(
        std::vector<std::string>{"Voltage", "Current", "Channel name"},
        std::vector<treeGridVirtual::data_type>{treeGridVirtual::type_real, treeGridVirtual::type_real,
                                                treeGridVirtual::type_text},
        std::vector<std::vector<std::string>>{{"1", "0.1", "a"}, {"2", "0.2", "b"}, {"3", "0.3", "c"},
                                              {"4", "0.4", "d"}, {"5", "0.5", "e"}});
    geometry->load(*client);
    // One width per column, so the 3 goes with the three labels above. The start positions depend
    // on the widths: they are marked as outdated and computed after the change, and a test that
    // alters the widths has to repeat this.
    geometry->colWidths.assign(3, 100);
    geometry->setFlagEffectiveColXStartPositionNeedsUpdate();
    geometry->computeEffectiveColXStartPositions();
    top = new gtkOxTopWidget(*root, nullptr, 500, 300);
    grid = new cRecordingWidget(top);
    top->setContents(windowTitle, grid);
  }
  void TearDown() override {
    // The window goes first, while the root and the geometry still exist. gdk_flush then waits
    // until the display server has handled the pending requests, before the root is destroyed.
    delete top;
    gdk_flush();
    geometry.reset();
    root.reset();
  }

  // Shows the window and waits until the widget has painted once.
  void show(gtkOxWidget* widget) {
    gtk_widget_show_all(top->getGtkWidget());
    // A failed wait ends show() but not the calling test, as an ASSERT returns from the function
    // it stands in.
    ASSERT_TRUE(gtkPumpUntil([&] { return widget->checkWidgetIsShown(); }));
    // The redraw is requested once the widget is visible, and pumping events afterwards gives it
    // time to be painted.
    widget->redrawRequired(true, false);
    gtkPumpFor(50);
  }

  // Lets a test derive expected positions from the widget's own text measurement rather than from
  // fixed numbers; the height is discarded.
  int textWidth(gtkOxWidget& widget, const std::string& text) {
    int w = 0, h = 0;
    widget.getWidgetTextExtent(text, w, h);
    return w;
  }

  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<treeGridRecordingGeometry> geometry;
  std::unique_ptr<treeGridRecordingClient> client;
  // Deleted by TearDown. The grid widget is created with it as parent and is not deleted
  // separately.
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* grid = nullptr;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_TREEGRID_TREEGRIDHEADERTESTSUPPORT_H
