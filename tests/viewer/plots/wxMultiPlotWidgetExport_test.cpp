/*
 * Exports a page of plots to picture files and reads them back with GdkPixbuf in Python, so the
 * checks rest on decoded pixels rather than on the exporter's own account. The first test compares
 * size and curve colours with the plots' places on the page. The second runs the choice of name
 * and format alone. The third covers exports that must fail, with their logged reasons, and a
 * cancelled dialog that has to give the page its interactive mode back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/viewer/plots/plotPagesTestSupport.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"

namespace {

using multiPlotExportTest = ox3::test::plotPageFixture<wxAnalogPlotDrawWidgetImpl>;

// Width, height, then per probe rectangle (x0, y0, x1, y1 in image
// pixels, y downward) the number of pixels of the colour word (0xBBGGRR), as
// GdkPixbuf reads the file.
std::vector<double> multiPlotExportProbe(const std::string& file, const std::vector<std::vector<int>>& probes) {
  // Writes the probes as a Python list: {0, 0, 10, 5, 255} becomes "(0,0,10,5,255),", and Python
  // accepts the comma after the last tuple.
  std::string list = "[";
  for (const auto& p : probes) list += "(" + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," +
                                       std::to_string(p[2]) + "," + std::to_string(p[3]) + "," +
                                       std::to_string(p[4]) + "),";
  list += "]";
  // A pixel starts at y * rowstride + x * channels, since rows may be padded; three bytes are
  // compared, which lets pictures with and without alpha pass through the same code. The answer is
  // width, height and one count per probe.
  return ox3::test::pythonNumbers(
      "import gi\ngi.require_version('GdkPixbuf', '2.0')\nfrom gi.repository import GdkPixbuf\n"
      "p = GdkPixbuf.Pixbuf.new_from_file('" + file + "')\n"
      "w, h, n, s = p.get_width(), p.get_height(), p.get_n_channels(), p.get_rowstride()\n"
      "b = p.get_pixels()\nprint(w, h)\n"
      "for x0, y0, x1, y1, c in " + list + ":\n"
      "    t = (c & 255, (c >> 8) & 255, (c >> 16) & 255)\n"
      "    print(sum(1 for y in range(y0, y1) for x in range(x0, x1) if tuple(b[y * s + x * n: y * s + x * n + 3]) == t))\n");
}

TEST_F(multiPlotExportTest, PngActionComposesTheVisiblePlotsSideBySide) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  page->createPlotWidget(800, 600, "plot 1");
  std::vector<std::string> names;
  ASSERT_TRUE(page->splitVertically("right", false, names));
  settle();
  ASSERT_EQ(page->plotWindows.size(), 2u);
  wxSinglePlotWidgetImpl* left = page->plotWindows.front();
  wxSinglePlotWidgetImpl* right = page->plotWindows.back();
  plotCurve(*left, tran, 1, ox3::test::red);
  plotCurve(*right, tran, 1, ox3::test::blue);
  settle();
  int lx = 0, ly = 0, lw = 0, lh = 0, rx = 0, ry = 0, rw = 0, rh = 0;
  left->getWidgetPositionAndSize(lx, ly, lw, lh);
  right->getWidgetPositionAndSize(rx, ry, rw, rh);
  const bool leftActive = left->flagActiveWindow;

  // The name has no extension; the action adds .png, hence the file looked for below.
  wxZeruZarurereAction png(std::string(), 56u, path("picture"));
  page->executeAction(png);
  EXPECT_TRUE(png.handled) << sink.all();
  ASSERT_TRUE(std::filesystem::exists(path("picture.png")));
  // The picture reaches to the farthest right and bottom edge of the two: plots at x 0 and 404
  // with widths 400 and 396 give 800.
  const int width = std::max(lx + lw, rx + rw), height = std::max(ly + lh, ry + rh);
  std::vector<double> seen = multiPlotExportProbe(
      path("picture.png"), {{lx, ly, lx + lw, ly + lh, int(ox3::test::red)},
                            {lx, ly, lx + lw, ly + lh, int(ox3::test::blue)},
                            {rx, ry, rx + rw, ry + rh, int(ox3::test::blue)},
                            {rx, ry, rx + rw, ry + rh, int(ox3::test::red)}});
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0], width);
  EXPECT_EQ(seen[1], height);
  EXPECT_GT(seen[2], 20) << "the red curve in the left plot";
  EXPECT_EQ(seen[3], 0);
  EXPECT_GT(seen[4], 20) << "the blue curve in the right plot";
  EXPECT_EQ(seen[5], 0);
  EXPECT_EQ(left->flagActiveWindow, leftActive);

  // A plot hidden from the sizer neither widens the image nor is drawn.
  right->hideWidget();
  settle();
  std::string name = path("left.bmp");
  ASSERT_TRUE(page->exportAsImage(page, 3, name, page->plotWindows, guiRoot()));
  // The probe stays within left's edges: the picture now ends there, and reading further right
  // would run into the next row.
  seen = multiPlotExportProbe(name, {{0, 0, lx + lw, ly + lh, int(ox3::test::blue)}});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], lx + lw);
  EXPECT_EQ(seen[2], 0);
}

TEST_F(multiPlotExportTest, NamesAndFormatsAreChosenByExtension) {
  const std::string d = dir.string();
  // An extension that fits the format is kept, in upper case too; one that does not fit is kept
  // and added to, so format 1 turns a.png into a.png.jpg. Format 7 takes the format from the name,
  // .tiff giving 4 and .JPG giving 1, and answers an extension it cannot place with an empty
  // result. Format 0 leaves the name alone.
  struct {
    int format;
    std::string name;
    std::string result;
    int formatAfter;
  } const cases[] = {
      {2, d + "/picture", d + "/picture.png", 2},
      {2, d + "/picture.PNG", d + "/picture.PNG", 2},
      {1, d + "/a.jpeg", d + "/a.jpeg", 1},
      {1, d + "/a.png", d + "/a.png.jpg", 1},
      {4, d + "/a", d + "/a.tif", 4},
      {6, d + "/a", d + "/a.gif", 6},
      {7, d + "/plot.tiff", d + "/plot.tiff", 4},
      {7, d + "/plot.JPG", d + "/plot.JPG", 1},
      {7, d + "/plot.xyz", "", 7},
      {0, d + "/plain", d + "/plain", 0},
  };
  for (const auto& c : cases) {
    // openExportDialogIfNecessary may change the format it is given, so each case works on a copy.
    int format = c.format;
    EXPECT_EQ(page->openExportDialogIfNecessary(page, format, c.name, guiRoot()), c.result) << c.name;
    EXPECT_EQ(format, c.formatAfter) << c.name;
  }
  // Only the name that names no format says why it is refused.
  EXPECT_EQ(sink.textsAt(3), (std::vector<std::string>{"The name \"" + d + "/plot.xyz\" names no picture format: its "
                                                       "extension is none of .jpg, .jpeg, .png, .bmp, .tif, .tiff."}));
  sink.messages.clear();

  int format = 2;
  EXPECT_EQ(page->openExportDialogIfNecessary(page, format, d + "/missing/picture", guiRoot()), "");
  EXPECT_EQ(sink.textsAt(3), (std::vector<std::string>{"The directory \"" + d + "/missing\" doesn't exist.",
                                                       "Failed to export to \"" + d + "/missing/picture\"."}));

  // A bare name lies in the working directory, which exists.
  const std::string before = std::filesystem::current_path().string();
  std::filesystem::current_path(d);
  format = 2;
  const std::string bare = page->openExportDialogIfNecessary(page, format, "picture", guiRoot());
  // The working directory belongs to the whole process, so it is put back before anything is
  // checked.
  std::filesystem::current_path(before);
  EXPECT_NE(bare, "");
  EXPECT_EQ(std::filesystem::path(bare).filename(), "picture.png");
}

TEST_F(multiPlotExportTest, UnwritableFormatsAndACancelledDialogFail) {
  page->createPlotWidget(800, 600, "plot 1");
  settle();
  // Action 59 adds .svg itself and 450 goes by the name. Both .svg and .gif are recognised and
  // then refused by the page with two messages; .xyz fails earlier, at the choice of a format,
  // with one.
  struct {
    unsigned action;
    std::string name;
    std::vector<std::string> errors;
  } const cases[] = {
      {59, path("page"),
       {"A page is written as a picture with the extension .jpg, .jpeg, .png, .bmp, .tif, .tiff only, not as .svg.",
        "Failed to export shown curves to \"" + path("page.svg") + "\"."}},
      {450, path("page.gif"),
       {"A page is written as a picture with the extension .jpg, .jpeg, .png, .bmp, .tif, .tiff only, not as .gif.",
        "Failed to export shown curves to \"" + path("page.gif") + "\"."}},
      {450, path("page.xyz"),
       {"The name \"" + path("page.xyz") +
        "\" names no picture format: its extension is none of .jpg, .jpeg, .png, .bmp, .tif, .tiff."}},
  };
  for (const auto& c : cases) {
    sink.messages.clear();
    wxZeruZarurereAction action(std::string(), c.action, c.name);
    page->executeAction(action);
    EXPECT_FALSE(action.handled) << c.name;
    EXPECT_EQ(sink.textsAt(3), c.errors) << c.name;
  }
  EXPECT_FALSE(std::filesystem::exists(path("page.gif")));

  sink.messages.clear();
  host.interactive.clear();
  // The answer must be in place first: the export waits for the dialog and returns once it is
  // closed.
  ox3::test::gtkTestFileChooserAnswer cancel(ox3::test::gtkTestFileChooserAnswer::eWait::shown, [](GtkWidget* c) {
    gtk_dialog_response(GTK_DIALOG(c), GTK_RESPONSE_CANCEL);
  });
  EXPECT_FALSE(page->exportAsImage(2, ""));
  // Cancelling yields an empty name, which then fails the directory check like a name in a missing
  // directory.
  EXPECT_EQ(sink.textsAt(3),
            (std::vector<std::string>{"The directory \"\" doesn't exist.", "Failed to export to \"\"."}));
  // Interactive mode goes off for the dialog and comes back on although nothing was exported.
  EXPECT_EQ(host.interactive, (std::vector<std::string>{"off", "on"}));
}

}  // namespace
