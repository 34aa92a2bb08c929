/*
 * Measures the cursor table's texts in the grid's own font and compares them with the widths the
 * grid has laid out, once with curves as rows and once with curves as columns. The rulers come
 * from members read through a lambda, so the plot's own rulers play no part. Cells are asked for
 * by quantity and curve row in both layouts; swapping only changes which width a text is held
 * against.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/measurements/measurementsTestSupport.h"
#include "viewer/measurements/wxZeruZarurereMeasurementsGrid.h"

namespace {

using ox3::test::measurementsRulerAt;

class measurementsGridWidthsTest : public ox3::test::measurementsPlotFixture<> {
 protected:
  wxZeruZarurereMeasurementsGrid* grid = nullptr;
  wxMeasurementRuler cursor, reference;

  void SetUp() override {
    measurementsPlotFixture::SetUp();
    if (IsSkipped()) return;
    configuration.measurementsInvertGrid = false;
    for (unsigned c = 0; c < 10; ++c) configuration.enableMeasuredValues(c, true);
    grid = new wxZeruZarurereMeasurementsGrid(tableTop, configuration, host);
    tableTop->setContents("Measurements", grid);
    grid->setRulerReader([this](const wxSinglePlotWidgetImpl&, wxMeasurementRuler& c, wxMeasurementRuler& r) {
      c = cursor;
      r = reference;
    });
  }
};

// Every text of the table against the width it is drawn in, in both
// layouts: the numbers of a current in amperes (many digits) and the names.
TEST_F(measurementsGridWidthsTest, NumbersAndNamesFitTheirColumns) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* section = simulate(ox3::test::measurementsSineCircuit, "sine.raw");
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(addCurves(section, {"v(in)", "v(out)", "i(v1)"}));
  reference = measurementsRulerAt(*plot, 20);
  cursor = measurementsRulerAt(*plot, 140);
  gtk_widget_show_all(tableTop->getGtkWidget());
  // The room needed is the drawn text plus one margin on each side. The font is set before
  // measuring because the extent depends on it.
  auto room = [&](const std::string& text) {
    int w = 0, h = 0;
    grid->setWidgetFont(grid->font);
    grid->getWidgetTextExtent(text, w, h);
    return w + 2 * grid->cellMargin;
  };
  for (const bool inverted : {false, true}) {
    SCOPED_TRACE(inverted ? "curves as columns" : "curves as rows");
    configuration.measurementsInvertGrid = inverted;
    grid->configurationChanged();
    grid->showProperties(plot);
    ox3::test::gtkPumpFor(100);
    ASSERT_EQ(grid->rowsAndColumnsInverted, inverted);
    const unsigned rows = grid->treeGridVirtualGetNumberOfRows(), cols = grid->treeGridVirtualGetNumberOfColumns();
    ASSERT_EQ(rows, 4u);
    bool longNumber = false;
    for (unsigned r = 0; r < rows; ++r) {
      for (unsigned c = 0; c < cols; ++c) {
        const std::string text = grid->treeGridVirtualGetValue(c, r);
        // Keeps the test from passing on short texts alone: -1.23457e-05, with sign, six digits
        // and exponent, has 12 characters.
        longNumber = longNumber || text.size() >= 12;
        // When swapped, a curve's values share one drawn column, so the width is looked up by r
        // and the curve's name heads that column. The quantity names then stand in the row header.
        const unsigned shown = inverted ? r : c;
        ASSERT_LT(shown, grid->colWidths.size());
        EXPECT_GE(grid->colWidths[shown], room(text)) << text;
      }
      const std::string name = grid->treeGridVirtualGetRowHeaderLabel(r);
      if (inverted)
        EXPECT_GE(grid->colWidths[r], room(name)) << name;
      else
        EXPECT_GE(grid->rowHeaderWidth, room(name)) << name;
    }
    EXPECT_TRUE(longNumber) << "a number as long as the widest the table writes";
    if (inverted)
      for (unsigned c = 0; c < cols; ++c) {
        const std::string name = grid->treeGridVirtualGetColHeaderLabel(c);
        EXPECT_GE(grid->rowHeaderWidth, room(name)) << name;
      }
  }
}

}  // namespace
