/*
 * Exports plotted curves to CSV through a real table widget and checks the files with an
 * independent reader. The configuration connects the parts: it holds the table pointer, the file
 * name and the restrictions, which the plot consults when it exports. Tests set those fields, call
 * the plot and read back which columns and which x range were written. Other tests cover failing
 * exports, the x value chosen for initial conditions, and the export dialog, whose button is
 * clicked from a timer. Tests that need curves call plotThree() first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "tests/viewer/table/tableTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/table/wxTreeGridData.h"

namespace {

// A plot of 500 x 300 pixels with the first three curves of an ngspice
// transient run, and the viewer's hidden export table in a window of its
// own; files are read back by Python's csv module.
class singlePlotExportFixture : public ox3::test::plotDrawingFixture {
 protected:
  ox3::test::plotsRecordingPage page{&root};
  ox3::test::tableRecordingOwner owner;
  gtkOxTopWidget* top = nullptr;
  gtkOxTopWidget* tableTop = nullptr;
  wxSinglePlotWidgetImpl* plot = nullptr;
  wxTreeGridData* table = nullptr;
  ox3::cCurvePlotDataSection* tran = nullptr;
  // Filled in plot order, so the first three numbers of readBack() belong to curves 0, 1 and 2.
  std::vector<std::string> names;

  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    configuration.dataFile = &root;
    configuration.logger.setLoggerCallBack(&sink);
    top = new gtkOxTopWidget(guiRoot(), nullptr, 500, 300);
    plot = new wxSinglePlotWidgetImpl(top, configuration, page, 0, 0, 500, 300);
    top->setContents("Export plot", plot);
    plot->resizeWidget(0, 0, 500, 300);
    tableTop = new gtkOxTopWidget(guiRoot(), nullptr, 300, 200);
    table = new wxTreeGridData(tableTop, configuration, owner, 0, 0, 300, 200);
    tableTop->setContents("Export table", table);
    // The plot reaches the table only through this pointer; with null the export answers false.
    configuration.exportTable = table;
    configuration.exportSelection = 0;
    configuration.exportFileName = path("out.csv");
  }
  void TearDown() override {
    // Cleared before the windows are deleted, so the configuration never points to a table that is
    // gone.
    configuration.exportTable = nullptr;
    delete top;
    delete tableTop;
    ox3::test::gtkTestDrain();
  }
  // Three curves of the transient run, named as the table heads them.
  void plotThree() {
    // Run by the tests and not by SetUp, so the ruler test, which needs no curves, also works
    // without ngspice.
    tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
    ASSERT_NE(tran, nullptr);
    for (unsigned i = 0; i < 3; ++i) {
      wxCurveDescription d(tran, i, ox3::test::plainStyle(ox3::test::red));
      ASSERT_TRUE(plot->addToPlot(d));
      names.push_back(d.getName());
    }
  }
  // Per curve 1 when its name (before the unit) heads a column, then the number of data
  // rows and the least and largest x of the written file.
  std::vector<double> readBack(const std::string& file) const {
    // Builds a Python list literal, in which the trailing comma is legal. Names go between single
    // quotes, so they must not contain one.
    std::string list = "[";
    for (const std::string& name : names) list += "'" + name + "',";
    list += "]";
    // Three names give six numbers: flags at 0 to 2, the row count at 3, the least x at 4 and the
    // largest at 5. A heading such as "v(out) [V]" is cut at " [" before it is compared. A file
    // without data rows makes min() raise, so the count of six is not reached.
    return ox3::test::pythonNumbers("import csv\nr = list(csv.reader(open('" + file +
                                    "')))\nh = [c.strip() for c in r[0]]\nfor n in " + list +
                                    ":\n    print(int(any(c.split(' [')[0] == n for c in h)))\n"
                                    "x = [float(row[0]) for row in r[1:] if row]\n"
                                    "print(len(x), min(x), max(x))\n");
  }
  static std::vector<double> pythonStopTime(const std::string& raw) {
    // Reads the first value of the last point. "Binary:" and its newline take 8 bytes, and each
    // point holds nv doubles of 8 bytes. With 3 variables and 100 points the value lies 99 * 3 * 8
    // = 2376 bytes into the data.
    return ox3::test::pythonNumbers(
        "import struct\nb = open('" + raw +
        "', 'rb').read()\ni = b.index(b'Binary:\\n')\nh = b[:i].decode('latin-1').splitlines()\n"
        "nv = int([l for l in h if l.startswith('No. Variables:')][0].split(':')[1])\n"
        "n = int([l for l in h if l.startswith('No. Points:')][0].split(':')[1])\n"
        "print(struct.unpack_from('<d', b, i + 8 + (n - 1) * nv * 8)[0])\n");
  }
};

TEST_F(singlePlotExportFixture, RestrictionsChooseTheWrittenCurves) {
  OX_SKIP_WITHOUT_NGSPICE();
  plotThree();
  // Curve 0 highlighted (and so selected), curve 1 selected, curve 2 not.
  plot->curves[0].flagRealHighlighted = plot->curves[0].flagRealSelected = true;
  plot->curves[1].flagRealSelected = true;
  // A restriction counts only if its kind is also reported as available, and highlighting is tried
  // before selection. In the second row highlighting is wanted but unavailable, so selection
  // decides and curves 0 and 1 are written. In the third row selection is not wanted either, so
  // all three go.
  struct {
    bool onlyHighlighted, onlySelected, highlightedAvailable, selectedAvailable;
    std::vector<double> columns;
  } const cases[] = {
      {true, true, true, true, {1, 0, 0}},
      {true, true, false, true, {1, 1, 0}},
      {true, false, false, true, {1, 1, 1}},
      {false, true, true, true, {1, 1, 0}},
      {false, true, true, false, {1, 1, 1}},
      {false, false, true, true, {1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.onlyHighlighted) + std::to_string(c.onlySelected) +
                 std::to_string(c.highlightedAvailable) + std::to_string(c.selectedAvailable));
    configuration.exportOnlyHighlighted = c.onlyHighlighted;
    configuration.exportOnlySelected = c.onlySelected;
    // Without this, a case that wrote nothing could pass on the file of the case before.
    std::remove(path("out.csv").c_str());
    EXPECT_TRUE(plot->exportData(c.highlightedAvailable, c.selectedAvailable, true));
    const std::vector<double> back = readBack(path("out.csv"));
    // Has to stop the test here, because the lines below index the vector.
    ASSERT_EQ(back.size(), 6u);
    EXPECT_EQ(std::vector<double>(back.begin(), back.begin() + 3), c.columns);
    EXPECT_GT(back[3], 10.0);
    // The settings stay as the dialog left them.
    EXPECT_EQ(configuration.exportOnlySelected, c.onlySelected);
    EXPECT_EQ(configuration.exportOnlyHighlighted, c.onlyHighlighted);
  }
}

TEST_F(singlePlotExportFixture, IntervalNeedsBothRulersAndIsGivenBack) {
  OX_SKIP_WITHOUT_NGSPICE();
  plotThree();
  // Taken from the raw file itself, so the expected range does not depend on the viewer's own
  // reading.
  const std::vector<double> stop = pythonStopTime(path("tran.raw"));
  ASSERT_EQ(stop.size(), 1u);
  configuration.exportOnlyInterval = true;
  configuration.exportOnlySelected = false;
  plot->rulerStatus = singlePlotWidgetImpl::ruler_status_both;
  // The rulers enclose 20 % to 60 % of the run; for a run of 1 ms, rows from 0.2 ms to 0.6 ms
  // would be written. The small factors below allow for rounding in the text file.
  plot->fixedRuler.xValue = stop[0] * 0.2;
  plot->mouseRuler.xValue = stop[0] * 0.6;
  plot->fixedRuler.flagActive = plot->mouseRuler.flagActive = true;

  ASSERT_TRUE(plot->exportData(true, true, true));
  std::vector<double> back = readBack(path("out.csv"));
  ASSERT_EQ(back.size(), 6u);
  EXPECT_GE(back[4], stop[0] * 0.2 * (1 - 1e-9));
  EXPECT_LE(back[5], stop[0] * 0.6 * (1 + 1e-9));
  // The export must leave the user's setting as it was, whether or not the interval was applied.
  EXPECT_TRUE(configuration.exportOnlyInterval);

  // Without both rulers the whole x range goes.
  ASSERT_TRUE(plot->exportData(true, true, false));
  back = readBack(path("out.csv"));
  ASSERT_EQ(back.size(), 6u);
  // Both rulers are still set and active, so the last argument alone makes the range reach the
  // stop time instead of 60 % of it.
  EXPECT_DOUBLE_EQ(back[5], stop[0]);
  EXPECT_TRUE(configuration.exportOnlyInterval);
  EXPECT_EQ(table->tablePageName, "");
}

TEST_F(singlePlotExportFixture, FailuresAnswerFalseWithTheirMessage) {
  OX_SKIP_WITHOUT_NGSPICE();
  plotThree();
  struct {
    const char* what;
    std::function<void()> arrange;
    bool highlightedAvailable;
    std::string status;
  } const cases[] = {
      {"no table", [&] { configuration.exportTable = nullptr; }, true, ""},
      {"nothing highlighted",
       [&] {
         // Highlighted curves are reported as available while none is highlighted, so the
         // restriction applies and leaves nothing. Reported as unavailable, they would not have
         // restricted the export.
         configuration.exportOnlyHighlighted = true;
         for (auto& curve : plot->curves) curve.flagRealHighlighted = false;
       },
       true, "status 2 Export failed (no curves highlighted)."},
      {"all parts hidden",
       [&] {
         for (auto& curve : plot->curves) curve.realConversion = ox3::derivedCurveFunction::conversion_none;
       },
       true, "status 2 Export failed (no curves)."},
      // The writer cannot open its file: the table's failure is the answer.
      {"writer fails", [&] { configuration.exportFileName = path("missing/out.csv"); }, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Two of the cases change flags or conversions in the curves, so the whole list is copied and
    // put back afterwards.
    const auto saved = plot->curves;
    // The defaults come before arrange(), which then breaks just one of them. In the reverse order
    // they would undo the failure being set up.
    configuration.exportTable = table;
    configuration.exportFileName = path("out.csv");
    configuration.exportOnlyHighlighted = configuration.exportOnlySelected = false;
    page.calls.clear();
    c.arrange();
    EXPECT_FALSE(plot->exportData(c.highlightedAvailable, true, true));
    std::vector<std::string> statuses;
    for (const std::string& call : page.calls)
      if (call.rfind("status", 0) == 0) statuses.push_back(call);
    // An empty status means that the page must have received no status line at all.
    EXPECT_EQ(statuses, c.status.empty() ? std::vector<std::string>() : std::vector<std::string>{c.status});
    plot->curves = saved;
  }
  EXPECT_FALSE(std::filesystem::exists(path("missing/out.csv")));
}

TEST_F(singlePlotExportFixture, InitialConditionsXFollowsTheRulers) {
  // The mouse ruler wins when both are on, giving 3.0, and with it hidden the result is the plain
  // 1.0 even though the fixed ruler shows. With only the fixed ruler on, 2.0 is used, then 3.0 if
  // just the mouse ruler shows, then 1.0.
  struct {
    bool atRuler;
    singlePlotWidgetImpl::ruler_status_type status;
    bool fixedShown, mouseShown;
    double x;
  } const cases[] = {
      {false, singlePlotWidgetImpl::ruler_status_both, true, true, 1.0},
      {true, singlePlotWidgetImpl::ruler_status_none, true, true, 1.0},
      {true, singlePlotWidgetImpl::ruler_status_fixed, true, true, 2.0},
      {true, singlePlotWidgetImpl::ruler_status_fixed, false, true, 3.0},
      {true, singlePlotWidgetImpl::ruler_status_fixed, false, false, 1.0},
      {true, singlePlotWidgetImpl::ruler_status_both, true, true, 3.0},
      {true, singlePlotWidgetImpl::ruler_status_both, true, false, 1.0},
  };
  for (const auto& c : cases) {
    // The three sources hold different values, so the result tells which one was used.
    configuration.spiceInitialConditionsX = 1.0;
    configuration.spiceInitialConditionsAtRuler = c.atRuler;
    plot->rulerStatus = c.status;
    plot->fixedRuler.xValue = 2.0;
    plot->mouseRuler.xValue = 3.0;
    plot->fixedRuler.flagActive = c.fixedShown;
    plot->mouseRuler.flagActive = c.mouseShown;
    plot->defineExporterSpiceInitialConditionsX();
    EXPECT_EQ(configuration.spiceInitialConditionsEffectiveX, c.x) << c.atRuler << " " << c.status;
  }
}

// The dialog found among GTK's windows, its Export button clicked.
void singlePlotExportClickButton(const std::string& label, bool& clicked) {
  // GTK returns a new list that the caller frees, while the windows in it stay owned by GTK.
  GList* windows = gtk_window_list_toplevels();
  // A depth-first search that calls itself, which is why it is a std::function. It accepts only a
  // visible, sensitive button whose label matches exactly, and the flag ends every level of the
  // search after the first click.
  std::function<void(GtkWidget*)> visit = [&](GtkWidget* widget) {
    if (clicked) return;
    if (GTK_IS_BUTTON(widget) && gtk_widget_get_visible(widget) && gtk_widget_is_sensitive(widget)) {
      const gchar* text = gtk_button_get_label(GTK_BUTTON(widget));
      if (text != nullptr && label == text) {
        gtk_button_clicked(GTK_BUTTON(widget));
        clicked = true;
        return;
      }
    }
    if (GTK_IS_CONTAINER(widget)) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
      for (GList* c = children; c != nullptr && !clicked; c = c->next) visit(GTK_WIDGET(c->data));
      g_list_free(children);
    }
  };
  // The click destroys the dialog: no window of the list is looked at after it.
  for (GList* w = windows; w != nullptr && !clicked; w = w->next)
    if (GTK_IS_WINDOW(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data))) visit(GTK_WIDGET(w->data));
  g_list_free(windows);
}

TEST_F(singlePlotExportFixture, DialogExportsAndPausesReloadingMeanwhile) {
  OX_SKIP_WITHOUT_NGSPICE();
  plotThree();
  configuration.exportFileName = path("dialog.csv");
  configuration.exportOnlySelected = configuration.exportOnlyHighlighted = false;
  bool clicked = false;
  // Has to be queued before the action runs, since the dialog is open only while executeAction()
  // is at work and the click is what closes it.
  ox3::test::gtkTestLater(200, [&] { singlePlotExportClickButton("Export", clicked); });
  wxZeruZarurereAction open(std::string(), 449u);
  plot->executeAction(open);
  EXPECT_TRUE(clicked);
  const std::vector<double> back = readBack(path("dialog.csv"));
  ASSERT_EQ(back.size(), 6u);
  EXPECT_EQ(std::vector<double>(back.begin(), back.begin() + 3), std::vector<double>(3, 1.0));
  std::vector<unsigned> pauses;
  for (const auto& action : page.actions)
    if (action.actionNumber() == 182 || action.actionNumber() == 183) pauses.push_back(action.actionNumber());
  // Exactly one pause and one resume, in this order; a missing, repeated or swapped action fails
  // the comparison.
  EXPECT_EQ(pauses, (std::vector<unsigned>{182, 183}));
  EXPECT_TRUE(configuration.getFlagConfigChanged());
}

}  // namespace
