#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/gui/backend/xTestPointerSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/viewer/shell/commandsTestSupport.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"
#include "viewer/table/wxTreeGridData.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using detachedExportAnalogPage = wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>;

// A started viewer with an ngspice transient run (v(in), v(out), i(v1))
// in a plot page and a spreadsheet page; the user moves pages out of the
// tabs and exports from them with the real pointer and keyboard.
class detachedPageExportWallClockTest : public shellCommandFixture {
 protected:
  void SetUp() override {
    shellCommandFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(x.valid());
  }
  bool openRun() {
    if (!ngspiceAvailable()) return false;
    if (!simulate(shellTransientCircuit("rc detached export", "10u"), "rc.raw")) return false;
    EXPECT_EQ(fromThread("open_file " + path("rc.raw")), 0);
    EXPECT_TRUE(settled());
    return viewer->dataFile.sectionCount == 1;
  }
  std::string quotedSection() {
    return "\"" + viewer->dataFile.sections.front().completeName(false) + "\"";
  }
  // A page of the kind with v(in) and v(out).
  void plotPage(const std::string& name, const std::string& kind) {
    ASSERT_EQ(fromThread("add_plot " + name + " " + kind), 0);
    ASSERT_EQ(fromThread("add_curve_to_plot_by_name " + name + " " + quotedSection() + " v(in) 0"), 0);
    ASSERT_EQ(fromThread("add_curve_to_plot_by_name " + name + " " + quotedSection() + " v(out) 0"), 0);
    gtkPumpFor(50);
  }
  // The pointer clicks at a screen point after resting there.
  void clickAt(int sx, int sy, unsigned button = 1) {
    x.moveTo(sx, sy);
    gtkPumpFor(60);
    x.click(sx, sy, button);
  }
  // The pointer picks `choose` from the pop-up menu that the next click
  // opens; the menu's labels are kept.
  void pickFromMenu(const std::string& choose) { pickFromNextPopupMenu(x, choose, shownLabels); }
  // Right click on the page's tab, then "Detach Page".
  void detachByTabMenu(gtkOxWidget* page) {
    int index = -1;
    ASSERT_TRUE(book().getNotebookPageIndex(page, index));
    int sx = 0, sy = 0;
    ASSERT_TRUE(gtkWidgetScreenCentre(book().getTab(index)->labelWidget, sx, sy));
    pickFromMenu("Detach Page");
    clickAt(sx, sy, 3);
    ASSERT_TRUE(gtkPumpUntil([&] { return book().getNbOfDetachedNotebookPages() == 1; }))
        << ::testing::PrintToString(shownLabels);
    gtkPumpFor(200);
  }
  // The screen centre of a tool of the page's tool bar.
  bool toolCentre(wxCurveDrawWidget& page, long command, int& sx, int& sy) {
    auto* bar = static_cast<oxBitmapButtonBar*>(page.toolBar);
    if (bar == nullptr || !bar->checkButtonExists(command)) return false;
    auto* tool = bar->findButton(command);
    int bx = 0, by = 0, tx = 0, ty = 0, w = 0, h = 0;
    bar->getWidgetScreenPosition(bx, by);
    tool->getPosXY(tx, ty);
    tool->getSizeWH(w, h);
    sx = bx + tx + w / 2;
    sy = by + ty + h / 2;
    return w > 0 && h > 0;
  }
  // When "Export Data" shows: the file field gets `file` typed into it and
  // the pointer presses "Export".
  void answerExportDialog(const std::string& file) {
    dialogSeen = false;
    gtkWhenShown([] { return gtkShownWindow("Export Data"); },
                       [this, file](GtkWidget* dialog) {
                         dialogSeen = true;
                         const std::string before = configuration.exportFileName;
                         GtkWidget* entry = gtkFindDescendant(dialog, [&](GtkWidget* w) {
                           return GTK_IS_ENTRY(w) && before == gtk_entry_get_text(GTK_ENTRY(w));
                         });
                         GtkWidget* button = gtkFindDescendant(dialog, [](GtkWidget* w) {
                           return GTK_IS_BUTTON(w) && gtkWidgetLabelText(w) == "Export";
                         });
                         int ex = 0, ey = 0, bx = 0, by = 0;
                         if (!gtkWidgetScreenCentre(entry, ex, ey) || !gtkWidgetScreenCentre(button, bx, by)) {
                           x.type(XK_Escape);
                           return;
                         }
                         x.click(ex, ey);
                         gtkPumpFor(50);
                         x.type(XK_a, {XK_Control_L});
                         typeText(file);
                         gtkPumpFor(50);
                         x.moveTo(bx, by);
                         gtkPumpFor(50);
                         x.click(bx, by);
                       });
  }
  void typeText(const std::string& text) {
    for (char c : text) {
      const std::string name(1, c);
      switch (c) {
        case '/': x.type(XK_slash); break;
        case '.': x.type(XK_period); break;
        case '-': x.type(XK_minus); break;
        case '_': x.type(XK_underscore, {XK_Shift_L}); break;
        default:
          if (c >= 'A' && c <= 'Z')
            x.type(XStringToKeysym(std::string(1, char(c - 'A' + 'a')).c_str()), {XK_Shift_L});
          else
            x.type(XStringToKeysym(name.c_str()));
      }
      gtkPumpFor(2);
    }
  }
  // ngspice's own values against the written file, by numpy: the largest
  // difference of v(in) and v(out) at the raw file's time points, the
  // number of rows, then 1 per column heading found.
  std::vector<double> compareWithNgspice(const std::string& csv) {
    return pythonNumbers(
        "import csv, struct\nimport numpy as np\n"
        "b = open('" + path("rc.raw") + "', 'rb').read()\ni = b.index(b'Binary:\\n')\n"
        "h = b[:i].decode('latin-1').splitlines()\n"
        "nv = int([l for l in h if l.startswith('No. Variables:')][0].split(':')[1])\n"
        "n = int([l for l in h if l.startswith('No. Points:')][0].split(':')[1])\n"
        "k = [l for l in h].index('Variables:')\n"
        "names = [h[k + 1 + j].split()[1] for j in range(nv)]\n"
        "raw = np.frombuffer(b[i + 8:i + 8 + n * nv * 8], dtype='<f8').reshape(n, nv)\n"
        "rows = list(csv.reader(open('" + csv + "')))\n"
        "head = [c.strip().split(' [')[0] for c in rows[0]]\n"
        "data = np.array([[float(v) for v in r] for r in rows[1:] if r])\n"
        "worst = 0.0\n"
        "for name in ('v(in)', 'v(out)'):\n"
        "    if name not in head: continue\n"
        "    got = np.interp(raw[:, 0], data[:, 0], data[:, head.index(name)])\n"
        "    worst = max(worst, float(np.max(np.abs(got - raw[:, names.index(name)]))))\n"
        "print(worst, len(data), int('v(in)' in head), int('v(out)' in head))\n");
  }

  cXTestClient x;
  std::vector<std::string> shownLabels;
  bool dialogSeen = false;
};

TEST_F(detachedPageExportWallClockTest, ADetachedPlotPageExportsItsCurvesToTheChosenFileAndComesBackAsItWas) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  plotPage("P", "analog");
  auto* page = dynamic_cast<detachedExportAnalogPage*>(book().getDrawArea("P"));
  ASSERT_NE(page, nullptr);
  const size_t plotsBefore = page->contentImpl->plotWindows.size();
  const size_t curvesBefore = page->contentImpl->plotWindows.front()->curves.size();
  ASSERT_EQ(curvesBefore, 2u);

  detachByTabMenu(page);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(shownLabels.back(), "Attach Floating Pages");
  GtkWidget* floating = gtk_widget_get_toplevel(page->getGtkWidget());
  EXPECT_NE(floating, window);
  ASSERT_TRUE(page->checkToolBarIsShown()) << "a detached plot page shows its tool bar";

  // "Export as Image or Data" lists its entry; "Export Data" opens the
  // dialog, whose Export writes the file typed into it.
  int sx = 0, sy = 0;
  ASSERT_TRUE(toolCentre(*page, 14200, sx, sy));
  configuration.exportSelection = 0;
  configuration.exportPrecision = 12;
  configuration.exportFileName = path("before.csv");
  const std::string file = path("plot_export.csv");
  answerExportDialog(file);
  pickFromMenu("Export Data");
  clickAt(sx, sy);
  ASSERT_TRUE(gtkPumpUntil([&] { return !shownLabels.empty(); }));
  EXPECT_EQ(shownLabels, std::vector<std::string>{"Export Data"});
  ASSERT_TRUE(gtkPumpUntil([&] { return dialogSeen && gtkShownWindow("Export Data") == nullptr; }));
  EXPECT_EQ(configuration.exportFileName, file);
  const std::vector<double> back = compareWithNgspice(file);
  ASSERT_EQ(back.size(), 4u) << readBytes(file).substr(0, 300);
  EXPECT_LT(back[0], 1e-9);
  EXPECT_GT(back[1], 50.0);
  EXPECT_EQ(back[2], 1.0);
  EXPECT_EQ(back[3], 1.0);

  // "Attach To Tabs": back in the notebook as before, without tools.
  ASSERT_TRUE(toolCentre(*page, 8922, sx, sy));
  clickAt(sx, sy);
  ASSERT_TRUE(gtkPumpUntil([&] { return book().getNbOfDetachedNotebookPages() == 0; }));
  gtkPumpFor(100);
  EXPECT_EQ(gtk_widget_get_toplevel(page->getGtkWidget()), window);
  EXPECT_FALSE(page->checkToolBarIsShown());
  EXPECT_FALSE(page->flagHasBeenDetachedFromNotebook);
  EXPECT_EQ(page->contentImpl->plotWindows.size(), plotsBefore);
  EXPECT_EQ(page->contentImpl->plotWindows.front()->curves.size(), curvesBefore);
  int index = -1;
  EXPECT_TRUE(book().getNotebookPageIndex(page, index));
}

TEST_F(detachedPageExportWallClockTest, ADetachedSpreadsheetPageExportsThroughItsExportDataTool) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  plotPage("T", "spreadsheet");
  wxCurveDrawWidget* page = book().getDrawArea("T");
  ASSERT_NE(page, nullptr);
  detachByTabMenu(page);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(page->checkToolBarIsShown());

  int sx = 0, sy = 0;
  ASSERT_TRUE(toolCentre(*page, 14207, sx, sy));
  configuration.exportSelection = 0;
  configuration.exportPrecision = 12;
  configuration.exportFileName = path("before.csv");
  const std::string file = path("table_export.csv");
  answerExportDialog(file);
  clickAt(sx, sy);
  ASSERT_TRUE(gtkPumpUntil([&] { return dialogSeen && gtkShownWindow("Export Data") == nullptr; }));
  const std::vector<double> back = compareWithNgspice(file);
  ASSERT_EQ(back.size(), 4u) << readBytes(file).substr(0, 300);
  EXPECT_LT(back[0], 1e-9);
  EXPECT_GT(back[1], 50.0);
  EXPECT_EQ(back[2], 1.0);
  EXPECT_EQ(back[3], 1.0);
  // Interactive use goes on once the dialog is gone.
  EXPECT_GE(host.count(183), 1u);
}

// The user works in the page's own window: a refused file is said on that
// window's line, and the viewer's log (the program's "Messages") keeps it.
TEST_F(detachedPageExportWallClockTest, ADetachedSpreadsheetSaysAFileItCannotWriteInItsOwnWindow) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  plotPage("T", "spreadsheet");
  wxCurveDrawWidget* page = book().getDrawArea("T");
  ASSERT_NE(page, nullptr);
  detachByTabMenu(page);
  ASSERT_FALSE(HasFatalFailure());
  int sx = 0, sy = 0;
  ASSERT_TRUE(toolCentre(*page, 14207, sx, sy));
  configuration.exportSelection = 0;
  configuration.exportFileName = path("before.csv");
  // A folder that is a file: no file can be made in it, not even by root.
  const std::string file = path("rc.raw") + "/table.csv";
  answerExportDialog(file);
  clickAt(sx, sy);
  ASSERT_TRUE(gtkPumpUntil([&] { return dialogSeen && gtkShownWindow("Export Data") == nullptr; }));
  ASSERT_TRUE(gtkPumpUntil([&] { return page->detachedStatusBar != nullptr; }));
  wxCustomStatusBarImpl& line = *page->detachedStatusBar;
  const std::string said = "Failed to open file \"" + file + "\" (Not a directory).";
  // The line wraps to the window's width: its words are compared.
  const auto words = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  };
  ASSERT_TRUE(gtkPumpUntil(
      [&] { return line.getFlagStatusBarShown() && words(line.getCurrentMessage()) == words(said); }))
      << line.getCurrentMessage();
  EXPECT_EQ(gtk_widget_get_toplevel(line.getGtkWidget()), gtk_widget_get_toplevel(page->getGtkWidget()));
  EXPECT_NE(gtk_widget_get_toplevel(line.getGtkWidget()), window);
  EXPECT_EQ(line.getLastSeverity(), 2u);
  bool logged = false;
  for (const auto& action : host.numbered(268)) logged = logged || action.getStringArgument(0) == said;
  EXPECT_TRUE(logged);

  // Back in the tabs, the page's own line is gone.
  ASSERT_TRUE(toolCentre(*page, 8922, sx, sy));
  clickAt(sx, sy);
  ASSERT_TRUE(gtkPumpUntil([&] { return book().getNbOfDetachedNotebookPages() == 0; }));
  EXPECT_FALSE(line.getFlagStatusBarShown());
}

// How the viewer's files go after an export from a detached page: the
// program's end (Exit, SIGTERM), "close_all" or "close_file" of the run.
enum class detachedPageEndKind { programEnds, closeAll, closeFile };

struct detachedPageEnd {
  const char* kind;
  long exportTool;
  detachedPageEndKind end;
};

class detachedPageEndTest : public detachedPageExportWallClockTest,
                            public ::testing::WithParamInterface<detachedPageEnd> {};

// The page and the viewer's hidden export table let go of the curves of the
// sections that close; the viewer then goes without touching them (the
// sanitizer reports any read of a freed section).
TEST_P(detachedPageEndTest, TheCurvesOfADetachedPagesExportGoWithTheirSections) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  plotPage("E", GetParam().kind);
  wxCurveDrawWidget* page = book().getDrawArea("E");
  ASSERT_NE(page, nullptr);
  detachByTabMenu(page);
  ASSERT_FALSE(HasFatalFailure());
  int sx = 0, sy = 0;
  ASSERT_TRUE(toolCentre(*page, GetParam().exportTool, sx, sy));
  configuration.exportSelection = 0;
  configuration.exportFileName = path("before.csv");
  const std::string file = path("end_export.csv");
  answerExportDialog(file);
  if (GetParam().exportTool == 14200) pickFromMenu("Export Data");
  clickAt(sx, sy);
  ASSERT_TRUE(gtkPumpUntil([&] { return dialogSeen && gtkShownWindow("Export Data") == nullptr; }));
  ASSERT_EQ(compareWithNgspice(file).size(), 4u) << readBytes(file).substr(0, 300);

  switch (GetParam().end) {
    case detachedPageEndKind::programEnds: viewer->applicationCloses(); break;
    case detachedPageEndKind::closeAll: ASSERT_EQ(fromThread("close_all"), 0); break;
    case detachedPageEndKind::closeFile: ASSERT_EQ(fromThread("close_file " + path("rc.raw")), 0); break;
  }
  gtkPumpFor(200);
  EXPECT_EQ(viewer->dataFile.sectionCount, 0u);
  ASSERT_NE(configuration.exportTable, nullptr);
  EXPECT_EQ(configuration.exportTable->gridList.getNumberOfOrdinaryVariables(), 0u);
  EXPECT_EQ(book().getNbOfDetachedNotebookPages(), 0);
  EXPECT_EQ(book().getDrawArea("E"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ends, detachedPageEndTest,
                         ::testing::Values(detachedPageEnd{"analog", 14200, detachedPageEndKind::programEnds},
                                           detachedPageEnd{"analog", 14200, detachedPageEndKind::closeAll},
                                           detachedPageEnd{"analog", 14200, detachedPageEndKind::closeFile},
                                           detachedPageEnd{"spreadsheet", 14207, detachedPageEndKind::programEnds},
                                           detachedPageEnd{"spreadsheet", 14207, detachedPageEndKind::closeFile}));

TEST_F(detachedPageExportWallClockTest, APlotTabDraggedOutOfTheViewerFloatsWithItsTools) {
  std::string created;
  ASSERT_NE(book().newTab(zeruZarurereWidgetVirtual::analog, false, true, "", created), nullptr);
  ASSERT_NE(book().newTab(zeruZarurereWidgetVirtual::analog, false, true, "", created), nullptr);
  wxCurveDrawWidget* page = book().getDrawArea(created);
  ASSERT_NE(page, nullptr);
  gtkPumpFor(80);
  int index = -1, sx = 0, sy = 0;
  ASSERT_TRUE(book().getNotebookPageIndex(page, index));
  ASSERT_TRUE(gtkWidgetScreenCentre(book().getTab(index)->labelWidget, sx, sy));
  dragWithPointer(x, sx, sy, 1100, 900);
  ASSERT_TRUE(gtkPumpUntil([&] { return book().getNbOfDetachedNotebookPages() == 1; }));
  EXPECT_EQ(book().getDetachedNotebookPage(0), page);
  gtkPumpFor(100);
  EXPECT_NE(gtk_widget_get_toplevel(page->getGtkWidget()), window);
  EXPECT_TRUE(page->checkToolBarIsShown());
}

}  // namespace
