/*
 * Checks how a plot's off-screen bitmaps change state and how a scroll reuses a finished picture.
 * The buffer carries one state for the current bitmap and one for the complete bitmap, printed as
 * a pair in that order. A finished drawing sets both to complete; from there a usable scroll
 * shifts the pixels, records the strip left bare and asks for curves to be added, while a new size
 * or an unusable scroll resets both to none. The scroll cases paint a known picture and read
 * single pixels back to see where it went.
 */
#include "viewer/decorations/wxPlotBuffer.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/viewer/decorations/decorationsTestSupport.h"

namespace {

using namespace ox3::test;

class wxPlotBufferTest : public decorationsFixture {
 protected:
  // A complete 100 x 50 picture, white, with a black column at x = 40.
  void completePicture(wxPlotBuffer& buffer) {
    configuration.mUseWhiteBackground = true;
    // The resize has to come before the draw context is made: a fresh buffer has no surface to
    // draw on.
    buffer.resizeBuffer(100, 50);
    gtkOxMemoryDrawContext dc(*root, buffer.currentBuffer);
    dc.initWithColour(colourWords::white);
    dc.setDcPen(colourWords::black);
    dc.dLine(40, 0, 40, 50);
    buffer.setDrawingComplete();
  }
  // Cairo may hold back drawing, so the surface is flushed before its memory is read. The stride
  // counts bytes, which is why the row is found on the byte pointer before the cast to 32-bit
  // pixels. The mask drops the top byte, so white compares as 0xFFFFFF.
  static unsigned pixelAt(const gtkOxDrawableBitmap& bitmap, int x, int y) {
    cairo_surface_t* surface = bitmap.getSurface();
    cairo_surface_flush(surface);
    const unsigned char* line = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const uint32_t*>(line)[x] & 0xFFFFFF;
  }
};

TEST_F(wxPlotBufferTest, StatesFollowTheirTransitions) {
  wxPlotBuffer buffer(widget.get(), configuration);
  EXPECT_EQ(buffer.getBufferSatus(), "(none-none)");
  EXPECT_EQ(buffer.currentBuffer.getSurface(), nullptr);
  EXPECT_TRUE(buffer.flagDrawingEnabled);
  buffer.setAddedCurve();  // only a complete picture takes a curve on top
  EXPECT_EQ(buffer.currentStatus, plotBuffer::status_none);
  buffer.setCompleteBufferAxesRedrawRequired();
  EXPECT_EQ(buffer.completeStatus, plotBuffer::status_none);

  buffer.numberOfDrawnCurves = 3;
  buffer.setDrawingComplete();
  EXPECT_EQ(buffer.getBufferSatus(), "(complete-complete)");
  EXPECT_EQ(buffer.numberOfDrawnCurves, 3u);
  buffer.setAddedCurve();
  buffer.setCompleteBufferAxesRedrawRequired();
  EXPECT_EQ(buffer.getBufferSatus(), "(add curve-only axes)");
  buffer.setChangedSomething();
  EXPECT_EQ(buffer.completeStatus, plotBuffer::status_none);
  // The position in the array is the numeric status, so reordering the enum breaks this loop.
  const char* names[] = {"none", "bg", "add curve", "drawing", "only axes", "complete", "anti-aliasing", ""};
  for (unsigned i = 0; i < 8; ++i)
    EXPECT_EQ(buffer.getBufferSatus(static_cast<plotBuffer::draw_status_type>(i)), names[i]);

  buffer.resizeBuffer(100, 50);
  EXPECT_EQ(buffer.currentBuffer.getWidth(), 100);
  EXPECT_EQ(buffer.tmpBuffer.getHeight(), 50);
  EXPECT_EQ(buffer.currentBuffer.getWidget(), widget.get());
  buffer.setDrawingComplete();
  buffer.resizeBuffer(100, 50);  // the same size changes nothing
  EXPECT_EQ(buffer.getBufferSatus(), "(complete-complete)");
  buffer.resizeCompleteBuffer(120, 60);
  EXPECT_EQ(buffer.getBufferSatus(), "(none-none)");
  EXPECT_EQ(buffer.numberOfDrawnCurves, 0u);
  EXPECT_EQ(buffer.completeBuffer.getWidth(), 120);
}

TEST_F(wxPlotBufferTest, ScrollsShiftThePictureAndExposeAStrip) {
  wxPlotBuffer buffer(widget.get(), configuration);
  completePicture(buffer);
  buffer.numberOfDrawnCurves = 2;
  buffer.scrollX(widget.get(), 10);  // picture to the left by 10
  EXPECT_EQ(buffer.currentStatus, plotBuffer::status_add_curve);
  EXPECT_EQ(buffer.numberOfDrawnCurves, 0u);
  EXPECT_EQ(buffer.exposedRight, 10);
  // The black column moved from 40 to 30. Column 95 would need source column 105, beyond the width
  // of 100, so it belongs to the bare strip.
  EXPECT_EQ(pixelAt(buffer.currentBuffer, 30, 20), 0u);
  EXPECT_EQ(pixelAt(buffer.currentBuffer, 40, 20), 0xFFFFFFu);
  EXPECT_EQ(pixelAt(buffer.currentBuffer, 95, 20), 0xFFFFFFu);  // the strip: background
  int x0 = 0, y0 = 0, x1 = 400, y1 = 300;
  buffer.adjustForScrolledBuffer(x0, y0, x1, y1);
  // The range keeps 11 pixels at its right end, one more than the strip's 10.
  EXPECT_EQ(x0, 389);
  EXPECT_EQ(x1, 400);
  EXPECT_EQ(y0, 0);
  EXPECT_EQ(y1, 300);

  completePicture(buffer);  // strips cleared by the complete drawing
  EXPECT_EQ(buffer.exposedRight, 0);
  buffer.scrollY(widget.get(), -7);  // picture up by 7 bitmap rows
  EXPECT_EQ(buffer.exposedBottom, 7);
  x0 = 0, y0 = 0, x1 = 400, y1 = 300;
  buffer.adjustForScrolledBuffer(x0, y0, x1, y1);
  // For a strip at the bottom the low end of the y range is kept: y grows upwards here, while
  // bitmap rows count downwards.
  EXPECT_EQ(y1, 9);
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(x1, 400);

  completePicture(buffer);
  buffer.scrollX(widget.get(), -5);
  EXPECT_EQ(buffer.exposedLeft, 5);
  EXPECT_EQ(pixelAt(buffer.currentBuffer, 45, 20), 0u);
  buffer.scrollX(widget.get(), 3);  // not complete any more: full redraw
  EXPECT_EQ(buffer.getBufferSatus(), "(none-none)");
  EXPECT_EQ(buffer.exposedLeft, 0);

  completePicture(buffer);
  buffer.scrollX(widget.get(), 0);  // copied in place, no strip
  EXPECT_EQ(buffer.currentStatus, plotBuffer::status_add_curve);
  EXPECT_EQ(pixelAt(buffer.currentBuffer, 40, 20), 0u);
  EXPECT_EQ(buffer.exposedLeft + buffer.exposedRight, 0);

  // INT_MIN has no positive counterpart in int, so a magnitude taken by plain negation would
  // overflow; it must end in the same full redraw as 100 and -100.
  for (int dx : {100, -100, INT_MIN}) {  // the whole width or more
    completePicture(buffer);
    buffer.scrollX(widget.get(), dx);
    EXPECT_EQ(buffer.getBufferSatus(), "(none-none)") << dx;
    EXPECT_EQ(buffer.exposedLeft + buffer.exposedRight, 0);
  }
  completePicture(buffer);
  buffer.scrollY(widget.get(), 50);
  EXPECT_EQ(buffer.getBufferSatus(), "(none-none)");
}

}  // namespace
