/*
 * Drives the measurement panel through page switches, actions, plot changes, drops and call-backs,
 * and checks which of its three tables is visible and what it passes on. The panel sits between
 * two recorders: drops go up to the parent widget, while actions and highlighting calls go to the
 * host. Most checks therefore compare the recorded lines, whose order matters, or the shown flags
 * of the tables. No simulation is run here; the plot has no curves.
 */
#include "viewer/measurements/wxWaveMeasurementsImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/measurements/measurementsTestSupport.h"
#include "viewer/commands/wxZeruZarurereAction.h"

namespace {

// The panel's parent: records the drops its children hand up.
class wxWaveMeasurementsDropParent : public gtkOxWidget {
 public:
  explicit wxWaveMeasurementsDropParent(gtkOxWidget* parent)
      : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0) {}
  // The text is built from pointer and length, so the data needs no terminating zero.
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned length) override {
    drops.push_back(std::to_string(x) + " " + std::to_string(y) + " " + format + " " + std::string(data, length));
    return true;
  }
  std::vector<std::string> drops;
};

class wxWaveMeasurementsImplGuiTest : public ox3::test::measurementsPlotFixture<> {
 protected:
  wxWaveMeasurementsDropParent* parent = nullptr;
  wxWaveMeasurementsImpl* panel = nullptr;

  void SetUp() override {
    measurementsPlotFixture::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be asked again here;
    // tableTop is still null in that case.
    if (IsSkipped()) return;
    parent = new wxWaveMeasurementsDropParent(tableTop);
    tableTop->setContents("Side bar", parent);
    panel = new wxWaveMeasurementsImpl(parent, configuration, host);
  }
  // The flags stand in page order: cursor for 0, eye for 1, comparison for 2. Comparing all three
  // at once also catches a page switch that shows the new table but leaves the old one visible.
  std::vector<bool> shownTables() const {
    return {panel->cursorTable()->getFlagShown(), panel->eyeTable()->getFlagShown(),
            panel->comparisonTable()->getFlagShown()};
  }
};

TEST_F(wxWaveMeasurementsImplGuiTest, PagesAndTheirButton) {
  EXPECT_EQ(panel->getWidgetLabel(), "measurement_widget");
  EXPECT_EQ(panel->currentPage(), 0u);
  EXPECT_TRUE(panel->buttonBar()->getFlagChecked(wxWaveMeasurementsImpl::commandShowCursorPage));
  // The button leads to page 0, so while that page is current it is checked and disabled; on page
  // 2 both states are reversed.
  EXPECT_FALSE(panel->buttonBar()->getFlagButtonEnabled(wxWaveMeasurementsImpl::commandShowCursorPage));
  EXPECT_FALSE(panel->buttonBar()->checkButtonExists(wxWaveMeasurementsImpl::commandEyePage));
  EXPECT_EQ(shownTables(), (std::vector<bool>{true, false, false}));

  panel->switchToPage(2);
  EXPECT_EQ(shownTables(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(panel->buttonBar()->getFlagChecked(wxWaveMeasurementsImpl::commandShowCursorPage));
  EXPECT_TRUE(panel->buttonBar()->getFlagButtonEnabled(wxWaveMeasurementsImpl::commandShowCursorPage));
  // From page 2 the refresh passes through number 3 and ends on page 2.
  panel->configurationChanged();
  EXPECT_EQ(panel->currentPage(), 2u);
  EXPECT_EQ(shownTables(), (std::vector<bool>{false, false, true}));
  panel->switchToPage(1);
  EXPECT_EQ(shownTables(), (std::vector<bool>{false, true, false}));
  // A number above 2 shows the cursor page under that number.
  panel->switchToPage(7);
  EXPECT_EQ(panel->currentPage(), 7u);
  EXPECT_EQ(shownTables(), (std::vector<bool>{true, false, false}));

  // The bar's button: back to page 0, then 183 to the host.
  panel->on_commandEvent(wxWaveMeasurementsImpl::commandShowCursorPage);
  EXPECT_EQ(panel->currentPage(), 0u);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"action 183"}));
}

// A side bar of the panel's optimum width shows the row headers and the
// first column of numbers whole, in either orientation of the table.
TEST_F(wxWaveMeasurementsImplGuiTest, TheOptimumWidthHoldsTheRowHeadersAndAColumnOfNumbers) {
  // The table gets its plot before anything is measured, so the widths below belong to a table
  // with content.
  panel->showProperties(plot);
  auto* table = panel->cursorTable();
  for (const bool inverted : {false, true}) {
    SCOPED_TRACE(inverted);
    table->rowsAndColumnsInverted = inverted;
    // The done flag is cleared and the widths are updated after the orientation changes, so that
    // the checks below do not rest on widths from the previous pass.
    table->invertedColWidthDone = false;
    table->updateColWidth(0, static_cast<unsigned>(table->colWidths.size()));
    ASSERT_FALSE(table->colWidths.empty());
    int width = 0, height = 0;
    panel->getWidgetOptimumSize(width, height, 0, 0);
    const int scrollBar = table->systemSettings().getSystemMetric(oxSystemSettings::metric_ver_scroll_bar_width);
    // This is a lower bound: a wider panel passes too. With a row header of 80, a first column of
    // 60 and a scroll bar of 15, the panel has to ask for at least 155.
    EXPECT_GE(width, table->rowHeaderWidth + table->colWidths[0] + scrollBar);
    // Turned, every column is as wide as the widest number with the
    // margins on both sides.
    if (!inverted) continue;
    for (unsigned row = 0; row < table->treeGridVirtualGetNumberOfRows(); ++row) {
      for (unsigned col = 0; col < table->nbOfTotalCols; ++col) {
        const std::string text = table->treeGridVirtualGetValue(col, row);
        // Empty cells have no number that could be cut off, so they set no demand on the width.
        if (text.empty()) continue;
        int textWidth = 0, textHeight = 0;
        table->getWidgetTextExtent(text, textWidth, textHeight);
        EXPECT_GE(table->invertedColWidth, textWidth + 2 * table->cellMargin) << text;
      }
    }
  }
}

TEST_F(wxWaveMeasurementsImplGuiTest, ActionsPlotsDropsAndCallBacks) {
  // 170 reaches no table; 64 makes each re-read the settings.
  configuration.enableMeasuredValues(1, false);
  wxZeruZarurereAction ignored(false, 170);
  panel->executeAction(ignored);
  // The setting was already changed before action 170 was sent, so a column that is still shown
  // proves that the action was not handed to the table. Action 64 then hides it without any
  // further change to the settings.
  EXPECT_TRUE(panel->cursorTable()->colIsShown[1]);
  wxZeruZarurereAction changed(false, 64);
  panel->executeAction(changed);
  EXPECT_FALSE(panel->cursorTable()->colIsShown[1]);

  panel->showProperties(plot);
  EXPECT_EQ(panel->cursorTable()->plot(), plot);
  EXPECT_EQ(panel->comparisonTable()->plot(), plot);
  bool cursorHas = false, eyeHas = false, comparisonHas = false;
  panel->switchToPage(2);
  // The plot has no curves, so the comparison page reports nothing while the cursor page reports
  // content, and page 2 still stays current. Once the plot is taken away below, all three flags
  // turn false and the panel falls back to page 0.
  panel->enableOrDisableMeasurementPages(true, cursorHas, eyeHas, comparisonHas);
  EXPECT_EQ(panel->currentPage(), 2u);
  EXPECT_TRUE(cursorHas);
  EXPECT_FALSE(comparisonHas);
  panel->showProperties(nullptr);
  EXPECT_EQ(panel->cursorTable()->treeGridVirtualGetNumberOfRows(), 0u);
  panel->enableOrDisableMeasurementPages(true, cursorHas, eyeHas, comparisonHas);
  EXPECT_EQ(panel->currentPage(), 0u);
  EXPECT_FALSE(cursorHas || eyeHas || comparisonHas);

  const std::string text = "v(out)";
  EXPECT_TRUE(panel->on_drop(4, 5, "text/plain", text.data(), unsigned(text.size())));
  EXPECT_EQ(parent->drops, (std::vector<std::string>{"4 5 text/plain v(out)"}));

  // The records of the earlier steps are dropped, so the list below holds exactly the five calls
  // that follow. Flags are recorded as 0 or 1: curve 3 with true and false becomes "highlight 3 1
  // 0".
  host.calls.clear();
  panel->zeruZarurereVirtualHighlightCurve(3, true, false);
  panel->zeruZarurereVirtualClearHighlighting();
  panel->zeruZarurereVirtualClearHighlighting(2, false);
  panel->zeruZarurereVirtualHighlightAnnotation(plot, 1, false, true, singlePlotWidgetAnnotations::wxAnnotation());
  wxZeruZarurereAction reload(false, 182);
  panel->zeruZarurereVirtualCallBackAction(reload);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"highlight 3 1 0", "clearAll", "clear 2 0",
                                                  "highlightMarker 1 0 1 type 0", "action 182"}));
}

}  // namespace
