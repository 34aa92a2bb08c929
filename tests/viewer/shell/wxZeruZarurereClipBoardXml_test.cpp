#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/oxTestTempDirectory.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;

// Two sections, one with a curve name that needs every XML escape.
class clipBoardXmlFixture : public ::testing::Test {
 protected:
  cCurvePlotDataType volts{"V", curvePlotProperties::data_double, curvePlotDataType::volt};
  cCurvePlotDataSection tran{"tran", nullptr, 100};
  cCurvePlotDataSection ac{"ac", nullptr, 100};
  wxZeruZarurereClipBoard clipBoard;

  void SetUp() override {
    tran.addSweepVariable(&volts, "time", 0);
    tran.addVariable(&volts, "v(a&<b>\"c)");
    tran.addVariable(&volts, "v(out)");
    ac.addSweepVariable(&volts, "frequency", 0);
    ac.addVariable(&volts, "v(in)");
  }
};

TEST_F(clipBoardXmlFixture, CurveListIsWellFormedAndReadsBackWithNamesAsTheyAre) {
  clipBoard.initOperation(this, true, false);
  clipBoard.addDragAndDropEntry(wxCurveDescription(&tran, 0));
  clipBoard.addDragAndDropEntry(wxCurveDescription(&tran, 1));
  clipBoard.addDragAndDropEntry(wxCurveDescription(&ac, 0));
  ASSERT_TRUE(clipBoard.createDndXmlStringFromEntries(255));
  const std::string& xml = clipBoard.exportString;

  ox3::test::oxTestTempDirectory directory;
  const std::string path = (directory.path() / "list.xml").string();
  std::ofstream(path) << xml;
  EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0) << xml;

  tinyxml2::XMLDocument document;
  ASSERT_EQ(document.Parse(xml.c_str()), tinyxml2::XML_SUCCESS);
  const tinyxml2::XMLElement* root = document.FirstChildElement("ox_didivov_curve_list");
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->Attribute("instance_id"), "255");
  // One section line before the first curve of each section.
  std::string order;
  for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement())
    order += std::string(e->Name()) + " ";
  EXPECT_EQ(order, "section curve curve section curve ");
  const tinyxml2::XMLElement* first = root->FirstChildElement("curve");
  EXPECT_STREQ(first->Attribute("name"), "v(a&<b>\"c)");
  EXPECT_STREQ(first->Attribute("index"), "1");
  EXPECT_STREQ(first->NextSiblingElement("curve")->Attribute("index"), "2");
  EXPECT_EQ(first->Attribute("bus_width"), nullptr);
  // A curve line without sweep text has two blanks before its bracket.
  EXPECT_NE(xml.find("unit=\"V\"  >\n"), std::string::npos) << xml;
}

TEST_F(clipBoardXmlFixture, CopiedEntriesAreListedForACopy) {
  clipBoard.initCopyOperation();
  clipBoard.addEntry(wxCurveDescription(&ac, 0), 3, false, this, zeruZarurereClipBoard::complex_data_conversion_type(8));
  clipBoard.addDragAndDropEntry(wxCurveDescription(&tran, 1));
  ASSERT_TRUE(clipBoard.createDndXmlStringFromEntries(clipBoard.clipBoardEntries, 7));
  EXPECT_NE(clipBoard.exportString.find("name=\"v(in)\""), std::string::npos);
  EXPECT_EQ(clipBoard.exportString.find("v(out)"), std::string::npos);
}

TEST_F(clipBoardXmlFixture, TextModeNamesOnlyTheFirstCurve) {
  clipBoard.initDragAndDropCopyOperation();
  clipBoard.addDragAndDropEntry(wxCurveDescription(&tran, 1));
  clipBoard.addDragAndDropEntry(wxCurveDescription(&tran, 0));
  clipBoard.addDragAndDropEntry(wxCurveDescription(&ac, 0));
  clipBoard.flagTextMode = true;
  clipBoard.createDndXmlStringFromEntries(1);
  EXPECT_EQ(clipBoard.exportString, "waveform(\"tran\", 2)");
}

const char* clipBoardNullHost(void*, const char*) { return nullptr; }
const char* clipBoardUpperHost(void* user, const char* list) {
  auto* seen = static_cast<std::string*>(user);
  *seen = list;
  return "HOST";
}

TEST_F(clipBoardXmlFixture, HostDragStringReplacesTheListOrLeavesNothing) {
  clipBoard.addDragAndDropEntry(wxCurveDescription(&tran, 1));
  EXPECT_FALSE(clipBoard.generationExternalDragString(1));
  clipBoard.defineDragStringGeneration(nullptr, clipBoardNullHost);
  EXPECT_FALSE(clipBoard.generationExternalDragString(1));
  EXPECT_TRUE(clipBoard.exportString.empty());
  std::string seen;
  clipBoard.defineDragStringGeneration(&seen, clipBoardUpperHost);
  EXPECT_TRUE(clipBoard.generationExternalDragString(1));
  EXPECT_EQ(clipBoard.exportString, "HOST");
  EXPECT_NE(seen.find("v(out)"), std::string::npos);
}

TEST(wxZeruZarurereClipBoardStateTest, IdentitiesDifferAndDragStateResets) {
  wxZeruZarurereClipBoard first;
  wxZeruZarurereClipBoard second;
  EXPECT_NE(first.instanceIdentity(), second.instanceIdentity());
  EXPECT_NE(first.instanceIdentity(), 0u);
  first.dropTabIndex = 3;
  first.flagCurveListMode = true;
  first.targetPlotName = "p";
  int source = 0;
  first.initOperation(&source, true, true);
  EXPECT_TRUE(first.flagDragAndDropCut);
  EXPECT_FALSE(first.flagNoSourceWidget);
  EXPECT_EQ(first.sourceWidget, &source);
  EXPECT_EQ(first.dropTabIndex, -1);
  EXPECT_FALSE(first.flagCurveListMode);
  EXPECT_TRUE(first.targetPlotName.empty());
  EXPECT_FALSE(first.getFlagPastePossible(13));
  EXPECT_FALSE(first.getFlagPastePossible(0));
}

TEST(wxZeruZarurereClipBoardStateTest, MenuFlagsCompareAndAnnotationRanges) {
  zeruZarurereClipBoard::cMenuActivationFlags flags;
  zeruZarurereClipBoard::cMenuActivationFlags other;
  EXPECT_FALSE(flags.checkMenuFlagsChanged(other));
  other.gridLines.assign(9, false);
  EXPECT_TRUE(flags.checkMenuFlagsChanged(other));
  other.clearMenuActivationFlags();
  EXPECT_TRUE(other.gridLines.empty());
  other.flagExtra3 = false;
  EXPECT_TRUE(flags.checkMenuFlagsChanged(other));
  const struct {
    unsigned state;
    bool linear, spline;
  } cases[] = {{9, true, false}, {10, true, false}, {11, false, true}, {6, false, false}};
  for (const auto& c : cases) {
    flags.annotationState = c.state;
    EXPECT_EQ(flags.checkLinearInterpolationAnnotationIsActive(), c.linear) << c.state;
    EXPECT_EQ(flags.checkSplineInterpolationAnnotationIsActive(), c.spline) << c.state;
  }
  flags.setMeasureDyAnnotationIsActive();
  EXPECT_EQ(flags.annotationState, 39u);
}

}  // namespace
