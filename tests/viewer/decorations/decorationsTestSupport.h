#ifndef OX_TESTS_VIEWER_DECORATIONS_DECORATIONSTESTSUPPORT_H
#define OX_TESTS_VIEWER_DECORATIONS_DECORATIONSTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "gui/backend/gtkOxWidget.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace ox3::test {

// A plot image drawn through the y-up memory context, like cPlotImage but
// on a bitmap of a widget, so that texts are laid out and measured by the
// widget's Pango context with real font metrics. Rows are y-up.
class cDecorationImage : public cYUpImage {
 public:
  cDecorationImage(gtkApplicationRoot& root, gtkOxWidget& widget, int width, int height,
                   unsigned background = colourWords::white)
      : cYUpImage(width, height, background), root_(root) {
    bitmap_.createBitmap(&widget, width, height);
  }
  // One paint as the widget does it: height, font and its ascent set,
  // brush transparent, black pen and text; the first paint clears.
  void draw(const std::function<void(gtkOxMemoryDrawContextInverted&)>& paint) {
    gtkOxMemoryDrawContextInverted dc(root_, bitmap_);
    dc.setHeight(height_);
    if (!painted_) dc.initWithColour(background_);
    painted_ = true;
    dc.setDcFont(std::string());
    int ascent = 0;
    dc.getDcTextAscentHeight(ascent);
    dc.setTextAscent(ascent);
    dc.setDcBrushTransparent();
    dc.setDcPen(colourWords::black);
    dc.textColour = colourWords::black;
    paint(dc);
  }
  gtkOxDrawableBitmap& bitmap() { return bitmap_; }
  // Red ink, also blended into the background, within reach.
  bool redNear(int column, int row, int reach) const {
    for (int c = column - reach; c <= column + reach; ++c)
      for (int r = row - reach; r <= row + reach; ++r) {
        const unsigned p = pixel(c, r);
        if ((p & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x80 && ((p >> 16) & 0xFF) < 0x80) return true;
      }
    return false;
  }

 private:
  gtkApplicationRoot& root_;
  bool painted_ = false;
};

// The GTK root under the virtual screen and a widget in an unshown
// window whose Pango context lays out the texts.
class decorationsFixture : public ::testing::Test {
 protected:
  wxZeruZarurereConfiguration configuration;
  std::unique_ptr<gtkApplicationRoot> root;
  GtkWidget* window = nullptr;
  std::unique_ptr<gtkOxWidget> widget;

  void SetUp() override {
    if (!gtkTestInit()) GTEST_SKIP() << "no display for GTK";
    root = std::make_unique<gtkApplicationRoot>();
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    widget = std::make_unique<gtkOxWidget>(*root, window, 0, 0, 100, 40);
  }
  void TearDown() override {
    widget.reset();
    if (window != nullptr) gtk_widget_destroy(window);
  }
  cDecorationImage makeImage(int width, int height, unsigned background = colourWords::white) {
    return cDecorationImage(*root, *widget, width, height, background);
  }
  void paint(cDecorationImage& target, const std::function<void(gtkOxMemoryDrawContextInverted&)>& body) {
    target.draw(body);
  }
  // A context for measuring only.
  void measure(const std::function<void(gtkOxMemoryDrawContextInverted&)>& body) {
    cDecorationImage scratch(*root, *widget, 8, 8);
    scratch.draw(body);
  }
  static int textWidth(gtkOxMemoryDrawContextInverted& dc, const std::string& text) {
    int width = 0, height = 0;
    dc.getDcTextExtent(ox3::cOxString(text), width, height);
    return width;
  }
};

// What Python prints for a program, as text (trailing line feed dropped).
inline std::string pythonText(const std::string& program) {
  std::string quoted = "'";
  for (char c : program) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  std::string output;
  FILE* pipe = ::popen((std::string(kPython) + " -c " + quoted).c_str(), "r");
  if (pipe == nullptr) return output;
  char chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, got);
  ::pclose(pipe);
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_DECORATIONS_DECORATIONSTESTSUPPORT_H
