#ifndef OX_TESTS_GUI_TREEGRID_TREEGRIDWIDGETTESTSUPPORT_H
#define OX_TESTS_GUI_TREEGRID_TREEGRIDWIDGETTESTSUPPORT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"

namespace ox3::test {

// The recording table client, with the widget's own questions answered
// from fields: fixed widths, cell colours, editable cells, the values the
// editor writes back.
class treeGridWidgetClient : public treeGridRecordingClient {
 public:
  using treeGridRecordingClient::treeGridRecordingClient;

  bool treeGridVirtualGetFixedColWidth(unsigned column, int& width) override {
    if (column >= fixedWidths.size() || fixedWidths[column] == 0) return false;
    width = fixedWidths[column];
    return true;
  }
  bool treeGridVirtualGetCellColours(unsigned, unsigned row, bool, unsigned& text, unsigned& background) override {
    if (row >= rowColours.size() || rowColours[row] == 0) return false;
    text = 0;
    background = rowColours[row];
    return true;
  }
  bool treeGridVirtualIsEditable(unsigned column, unsigned) override { return column == editableColumn; }
  void treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) override {
    rows.at(row).at(column) = text;
    log.push_back("set " + std::to_string(column) + " " + std::to_string(row) + " " + text);
  }
  bool treeGridVirtualGetBooleanValue(unsigned column, unsigned row) override { return rows.at(row).at(column) == "1"; }
  void treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) override {
    std::string& cell = rows.at(row).at(column);
    cell = cell == "1" ? "0" : "1";
    log.push_back("toggled " + std::to_string(column) + " " + std::to_string(row));
  }
  gtkOxBitmap* treeGridVirtualGetBitmap(unsigned column, unsigned row) override {
    return column == bitmapColumn && row == bitmapRow ? bitmap : nullptr;
  }
  gtkOxBitmap* treeGridVirtualGetRowHeaderBitmap(unsigned row) override { return row == bitmapRow ? bitmap : nullptr; }
  long long treeGridVirtualGetIntegerValue(unsigned, unsigned) override { return enumValue; }
  void treeGridVirtualSetIntegerValue(unsigned column, unsigned row, long long value) override {
    enumValue = value;
    log.push_back("integer " + std::to_string(column) + " " + std::to_string(row) + " " + std::to_string(value));
  }
  void treeGridVirtualGetEnumValues(unsigned, unsigned, std::vector<std::string>& labels,
                                    std::vector<bool>& enabled) override {
    labels = enumLabels;
    enabled.clear();
  }
  bool treeGridVirtualEditValueString(unsigned, unsigned, std::string& text) override {
    return clientEdit && clientEdit(text);
  }
  void treeGridVirtualTextEditorShown(bool shown) override { log.push_back(shown ? "editor on" : "editor off"); }
  void treeGridVirtualColumnsWereResizedByUser() override { log.push_back("resized by user"); }
  void treeGridVirtualElementSelected(unsigned column, unsigned row, bool flag) override {
    note(("cellSelected " + std::to_string(column)).c_str(), row, flag);
  }
  void treeGridVirtualElementDeselected(unsigned column, unsigned row, bool flag) override {
    note(("cellDeselected " + std::to_string(column)).c_str(), row, flag);
  }
  void treeGridVirtualContextMenu(unsigned column, unsigned row, unsigned expander) override {
    log.push_back("menu " + std::to_string(column) + " " + std::to_string(row) + " " + std::to_string(expander));
  }
  bool treeGridVirtualCellIsDragged(unsigned column, unsigned row, bool) override {
    log.push_back("dragged " + std::to_string(column) + " " + std::to_string(row));
    return true;
  }
  void treeGridVirtualElementActivated(unsigned column, unsigned row) override {
    log.push_back("activated " + std::to_string(column) + " " + std::to_string(row));
  }

  bool treeGridVirtualCheckColCanBeRemoved(unsigned column) const override { return column != keptColumn; }
  // The client drops the column from its data, as a real one would.
  void treeGridVirtualColHasBeenRemoved(unsigned column) override {
    log.push_back("removed " + std::to_string(column));
    labels.erase(labels.begin() + column);
    types.erase(types.begin() + column);
    for (auto& row : rows) row.erase(row.begin() + column);
  }

  std::vector<int> fixedWidths;
  std::vector<unsigned> rowColours;
  unsigned keptColumn = 99;
  std::vector<std::string> enumLabels;
  long long enumValue = 0;
  unsigned editableColumn = 99;
  // How the client edits a type_client_edited_text cell; none refuses.
  std::function<bool(std::string&)> clientEdit;
  // Shown in the cell (bitmapColumn, bitmapRow) and in the row header of
  // bitmapRow; not owned.
  gtkOxBitmap* bitmap = nullptr;
  unsigned bitmapRow = 99;
  unsigned bitmapColumn = 99;
};

inline std::vector<std::vector<std::string>> numberedRows(unsigned n) {
  std::vector<std::vector<std::string>> rows;
  for (unsigned i = 0; i < n; ++i) rows.push_back({std::to_string(n - i), "v" + std::to_string(i), "g" + std::to_string(i / 3)});
  return rows;
}

// A shown window whose contents hold one grid over a table client: three
// text columns "Number", "Name", "Group", filled by numberedRows.
class treeGridWidgetFixture : public ::testing::Test {
 public:
  static constexpr const char* windowTitle = "Tree grid widget test";

  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root = std::make_unique<gtkApplicationRoot>();
    client = std::make_unique<treeGridWidgetClient>(
        std::vector<std::string>{"Number", "Name", "Group"},
        std::vector<treeGridVirtual::data_type>(3, treeGridVirtual::type_text), numberedRows(8));
    top = new gtkOxTopWidget(*root, nullptr, 520, 360);
    owner = new cRecordingWidget(top);
    top->setContents(windowTitle, owner);
    grid = new wxTreeGridImpl(owner, *client, 0, 0, 500, 340);
    gtk_window_move(GTK_WINDOW(top->getGtkWidget()), 120, 100);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return owner->checkWidgetIsShown(); }));
    grid->resizeWidget(0, 0, 500, 340);
  }
  void TearDown() override {
    delete top;
    gdk_flush();
    client.reset();
    root.reset();
  }

  // Loads the client and waits until the data window painted it.
  void load(bool automatic = false) {
    grid->dataChanged(automatic, false);
    grid->resizeWindows();
    paint();
  }
  void paint() {
    grid->redraw(true, true);
    ASSERT_TRUE(gtkPumpUntil([&] { return grid->dataWindow->checkWidgetIsShown(); }));
    gtkPumpFor(60);
  }
  int textWidth(const std::string& text) {
    int w = 0, h = 0;
    grid->getWidgetTextExtent(text, w, h);
    return w;
  }
  // Data window content point (x, y) on the screen; valid after the
  // window is mapped.
  void screenOf(int x, int y, int& sx, int& sy) {
    int vx = 0, vy = 0;
    grid->getDataWindowViewStart(vx, vy);
    grid->dataWindow->getWidgetScreenPosition(sx, sy);
    sx += x - vx;
    sy += y - vy;
  }
  // Middle of the cell of visible row v in effective column e.
  void cellPoint(unsigned v, unsigned e, int& sx, int& sy, int dx = -1) {
    grid->computeEffectiveColXStartPositions();
    const int x = static_cast<int>(grid->effectiveColXStart[e]) + (dx < 0 ? grid->colWidths[grid->effectiveToTotalCol[e]] / 2 : dx);
    screenOf(x, static_cast<int>(v) * grid->rowHeight + grid->rowHeight / 2, sx, sy);
  }
  long count(const std::string& entry) const { return std::count(client->log.begin(), client->log.end(), entry); }

  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<treeGridWidgetClient> client;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* owner = nullptr;
  wxTreeGridImpl* grid = nullptr;
};

// The same for suites that drive the X server with clicks and keys (their
// names end in WallClockTest, so each has an X server of its own).
class treeGridWidgetInputFixture : public treeGridWidgetFixture {
 public:
  void SetUp() override {
    treeGridWidgetFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(x.valid());
    Window w = 0;
    ASSERT_TRUE(gtkPumpUntil([&] { return (w = x.findWindowByTitle(windowTitle)) != 0 && x.isViewable(w); }));
    x.focusWindow(w);
  }
  // The backend reads buttons and modifiers when it handles an event, so
  // each step is let through before the next.
  void clickCell(unsigned v, unsigned e, const std::vector<KeySym>& modifiers = {}, int dx = -1) {
    int sx, sy;
    cellPoint(v, e, sx, sy, dx);
    x.moveTo(sx - 1, sy);
    gtkPumpFor(20);
    x.moveTo(sx, sy);
    gtkPumpFor(30);
    for (KeySym m : modifiers) x.key(m, true);
    gtkPumpFor(20);
    x.button(1, true);
    gtkPumpFor(50);
    x.button(1, false);
    gtkPumpFor(50);
    for (KeySym m : modifiers) x.key(m, false);
    gtkPumpFor(30);
  }
  // For each pixel row of an element's width x height area, whether it
  // differs between a paint after show(false) and one after show(true).
  std::vector<bool> pixelRowsChangedBy(gtkOxWidget& element, int width, int height,
                                       const std::function<void(bool)>& show) {
    int sx = 0, sy = 0;
    element.getWidgetScreenPosition(sx, sy);
    show(false);
    paint();
    const std::vector<unsigned> without = x.screenArea(sx, sy, width, height);
    show(true);
    paint();
    const std::vector<unsigned> with = x.screenArea(sx, sy, width, height);
    std::vector<bool> changed(size_t(height), false);
    for (int y = 0; y < height && with.size() == without.size(); ++y)
      for (int i = y * width; i < (y + 1) * width && !changed[size_t(y)]; ++i)
        changed[size_t(y)] = with[size_t(i)] != without[size_t(i)];
    return changed;
  }
  // The first and last changed pixel row, or (-1, -1).
  std::pair<int, int> rowsChangedBy(gtkOxWidget& element, int width, int height,
                                    const std::function<void(bool)>& show) {
    const std::vector<bool> changed = pixelRowsChangedBy(element, width, height, show);
    std::pair<int, int> range{-1, -1};
    for (int y = 0; y < height; ++y)
      if (changed[size_t(y)]) {
        if (range.first < 0) range.first = y;
        range.second = y;
      }
    return range;
  }
  // The same for the client's bitmaps shown or not.
  std::pair<int, int> rowsChangedByTheBitmap(gtkOxWidget& element, int width, int height) {
    gtkOxBitmap* shown = client->bitmap;
    return rowsChangedBy(element, width, height, [&](bool on) { client->bitmap = on ? shown : nullptr; });
  }

  cXTestClient x;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_TREEGRID_TREEGRIDWIDGETTESTSUPPORT_H
