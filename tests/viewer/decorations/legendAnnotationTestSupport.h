#ifndef OX_TESTS_VIEWER_DECORATIONS_LEGENDANNOTATIONTESTSUPPORT_H
#define OX_TESTS_VIEWER_DECORATIONS_LEGENDANNOTATIONTESTSUPPORT_H

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxWidget.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"

namespace ox3::test {

// A plot image as cPlotImage keeps it, on a bitmap bound to a widget, so
// that texts are laid out and measured with the widget's Pango context as
// in the plot. Rows are y-up (row r is device row height - r).
class cWidgetPlotImage : public cYUpImage {
 public:
  cWidgetPlotImage(gtkApplicationRoot& root, gtkOxWidget& widget, int width, int height, unsigned background = white)
      : cYUpImage(width, height, background), root_(root) {
    bitmap_.createBitmap(&widget, width, height);
    gtkOxMemoryDrawContextInverted dc(root_, bitmap_);
    dc.setHeight(height_);
    dc.initWithColour(background_);
  }
  // One painting as the widget does it: height stored, brush transparent,
  // the default font with its ascent stored.
  void draw(const std::function<void(gtkOxMemoryDrawContextInverted&)>& paint) {
    gtkOxMemoryDrawContextInverted dc(root_, bitmap_);
    dc.setHeight(height_);
    dc.setDcBrushTransparent();
    dc.setDcFont(std::string());
    int ascent = 0;
    dc.getDcTextAscentHeight(ascent);
    dc.setTextAscent(ascent);
    dc.textColour = black;
    paint(dc);
  }
  // Every pixel, column by column, for comparing two paintings.
  std::vector<unsigned> pixels() const {
    std::vector<unsigned> all;
    for (int c = 0; c < width_; ++c)
      for (int r = 1; r <= height_; ++r) all.push_back(pixel(c, r));
    return all;
  }

 private:
  gtkApplicationRoot& root_;
};

// A data section built in memory (the sweep "t" and curves over it), the
// plot's axes and column buffer, and a real GTK widget whose Pango context
// measures the texts, on the display the environment names.
class legendAnnotationFixture : public ::testing::Test {
 protected:
  cCurvePlotDataType seconds{"t", curvePlotProperties::data_double, curvePlotDataType::second};
  cCurvePlotDataType volts{"v", curvePlotProperties::data_double, curvePlotDataType::volt};
  cCurvePlotDataType complexVolts{"c", curvePlotProperties::data_double_complex, curvePlotDataType::volt};
  cCurvePlotDataSection section{"mem", nullptr, 100};
  wxZeruZarurereConfiguration configuration;
  wxSinglePlotWidgetAxis xAxis{configuration};
  wxSinglePlotWidgetAxis yAxis{configuration};
  wxPlotDrawerColBuffer colBuffer;
  std::unique_ptr<gtkApplicationRoot> root_;
  GtkWidget* window_ = nullptr;
  std::unique_ptr<gtkOxWidget> widget_;

  void SetUp() override {
    section.addSweepVariable(&seconds, "t", 0);
    section.mSweepVariables[0].mayGrow = true;
    if (!gtkTestInit()) GTEST_SKIP() << "no display for GTK";
    root_ = std::make_unique<gtkApplicationRoot>();
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    widget_ = std::make_unique<gtkOxWidget>(*root_, window_, 0, 0, 400, 300);
  }
  void TearDown() override {
    widget_.reset();
    if (window_ != nullptr) gtk_widget_destroy(window_);
  }

  void sweep(const std::vector<double>& values) {
    for (double v : values) section.mSweepVariables[0].pushBackValue(v);
  }
  unsigned curve(const cCurvePlotDataType& type, const std::string& name, const std::vector<double>& values) {
    const unsigned i = section.addVariable(&type, name);
    section.mVariables[i].mayGrow = true;
    for (double v : values) section.mVariables[i].pushBackValue(v);
    return i;
  }
  wxSinglePlotWidgetData entry(unsigned curveIndex, const wxCurveStyle& style = wxCurveStyle()) {
    wxSinglePlotWidgetData data(configuration, wxCurveDescription(&section, curveIndex, style), xAxis, yAxis);
    data.computeDerivedMinMaxValuesIfNecessary(false);
    return data;
  }
  // The widget's size of a text in a font ("" the default).
  void textSize(const std::string& font, const std::string& text, int& width, int& height) {
    widget_->setWidgetFont(font);
    widget_->getWidgetTextExtent(text, width, height);
  }
};

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_DECORATIONS_LEGENDANNOTATIONTESTSUPPORT_H
