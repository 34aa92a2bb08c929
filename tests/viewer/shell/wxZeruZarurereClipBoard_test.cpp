#include "viewer/shell/wxZeruZarurereClipBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;

TEST(wxZeruZarurereClipBoardTest, EntriesHoldTheirCurvesUntilTheClipboardGoes) {
  cCurvePlotDataType volts{"v", curvePlotProperties::data_double, curvePlotDataType::volt};
  cCurvePlotDataSection section{"s", nullptr, 100};
  section.addSweepVariable(&volts, "time", 0);
  section.addVariable(&volts, "v(out)");
  auto clipBoard = std::make_unique<wxZeruZarurereClipBoard>();
  wxCurveDescription description(&section, 0);
  description.curveStyle.realColour = 0x0000FF;
  description.postProcessDescription.digitalFormat = derivedCurveFunction::digital_octal;
  clipBoard->addDragAndDropEntry(description);
  clipBoard->clipBoardEntries.emplace_back(description);
  EXPECT_EQ(section.mVariables[0].referenceCount, 3);
  EXPECT_EQ(section.mSweepVariables[0].referenceCount, 3);
  const wxCurveDescription& held = clipBoard->dragAndDropEntries.front().curve;
  EXPECT_EQ(held.curveStyle.realColour, 0x0000FFu);
  EXPECT_EQ(held.postProcessDescription.digitalFormat, derivedCurveFunction::digital_octal);

  // The clipboard may outlive the sections: its entries give nothing back.
  clipBoard.reset();
  EXPECT_EQ(section.mVariables[0].referenceCount, 3);
  EXPECT_EQ(section.mSweepVariables[0].referenceCount, 3);
}

TEST(wxZeruZarurereClipBoardTest, WidgetInterfaceTakesNoProgressByDefault) {
  wxZeruZarurereWidgetVirtual widget;
  EXPECT_FALSE(widget.zeruZarurereVirtualLogProgressFromThread("Loading curves from database.", "", 50, true));
}

}  // namespace
