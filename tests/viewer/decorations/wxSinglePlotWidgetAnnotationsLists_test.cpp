/*
 * Exercises the annotation records a curve entry keeps: separate lists for the real and the
 * imaginary line, plus two fixed ruler slots for each. Records enter through the annotate calls or
 * a ruler slot, are addressed by one global index that runs through the four containers, and stay
 * pending until they are made permanent. Hit tests and drawing then work on the same records,
 * using the axes to place them and the highlight flags to select them. Ordinary records are erased
 * when removed, whereas ruler slots are only emptied, so code that holds a global index has to
 * know which kind it removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/decorations/legendAnnotationTestSupport.h"
#include "viewer/decorations/wxSinglePlotWidgetAnnotations.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using singlePlotWidgetAnnotations::annotation_type;
using singlePlotWidgetAnnotations::wxAnnotation;
namespace dft = ox3::derivedCurveFunction;

class wxSinglePlotWidgetAnnotationsListsTest : public legendAnnotationFixture {
 protected:
  // A skip raised in the base SetUp only returns from that function, so it is checked here before
  // the axes and the sweep are filled. The three sweep values match the three points of the curves
  // used below.
  void SetUp() override {
    legendAnnotationFixture::SetUp();
    if (IsSkipped()) return;
    showLinearAxis(xAxis, 0, 10, 0, 199);
    showLinearAxis(yAxis, 0, 10, 0, 199);
    sweep({0, 10, 20});
  }
  static wxAnnotation listsPoint(double x, double y, const std::string& text) {
    return wxAnnotation(annotation_type(2), {x, y}, cOxString(text));
  }
};

TEST_F(wxSinglePlotWidgetAnnotationsListsTest, AddingMergesEqualRecordsAndOnlyEverSetsTheirFlags) {
  wxSinglePlotWidgetData c = entry(curve(complexVolts, "z", {1, 0, 2, 0, 3, 0}));
  wxAnnotation a = listsPoint(1, 2, "p");
  wxAnnotation* stored = c.annotate(false, a);
  EXPECT_FALSE(stored->flagPermanent);
  a.flagPermanent = true;
  // An equal record is not stored twice: the call returns the address of the record already there,
  // after raising the flags that the new copy carries.
  EXPECT_EQ(c.annotate(false, a), &c.realAnnotations[0]);
  EXPECT_TRUE(c.realAnnotations[0].flagPermanent);
  a.flagPermanent = false;
  a.flagHighlighted = true;
  c.annotate(false, a);
  EXPECT_EQ(c.realAnnotations.size(), 1u);
  EXPECT_TRUE(c.realAnnotations[0].flagPermanent);  // never cleared
  EXPECT_TRUE(c.realAnnotations[0].flagHighlighted);

  // Unlike annotate, annotatePoint does not merge: the same point given twice leaves two records,
  // and the delta makes the third. With the single merged real record the total is 4.
  c.annotatePoint(true, {1, 2}, "p");
  c.annotatePoint(true, {1, 2}, "p");
  c.annotateSameCurveDelta(true, {1, 2, 3, 4}, "d");
  ASSERT_EQ(c.imagAnnotations.size(), 3u);
  EXPECT_EQ(c.imagAnnotations[2].type, 4u);
  EXPECT_EQ(c.getNumberOfAnnotations(), 4u);

  // From a list, only the records already flagged permanent are taken over, so "a" is dropped and
  // "b" becomes the second record. The call for a single record sets the flag itself.
  std::vector<wxAnnotation> copies = {listsPoint(5, 5, "a"), listsPoint(6, 6, "b")};
  copies[1].flagPermanent = true;
  c.annotatePermanent(false, copies);
  ASSERT_EQ(c.realAnnotations.size(), 2u);
  EXPECT_EQ(c.realAnnotations[1].text, "b");
  EXPECT_TRUE(c.annotatePermanent(false, listsPoint(7, 7, "c"))->flagPermanent);
}

TEST_F(wxSinglePlotWidgetAnnotationsListsTest, GlobalIndicesRulerSlotsAndRemoval) {
  wxSinglePlotWidgetData c = entry(curve(complexVolts, "z", {1, 0, 2, 0, 3, 0}));
  c.annotate(false, listsPoint(1, 1, "r0"));
  c.annotate(false, listsPoint(2, 2, "r1"));
  c.annotate(true, listsPoint(3, 3, "i0"));
  wxAnnotation slot = listsPoint(4, 4, "ruler");
  c.createRulerAnnotation(false, 0, slot);
  EXPECT_EQ(c.realRulerAnnotations.size(), 2u);  // both slots made at once
  EXPECT_EQ(c.realRulerAnnotations[1].type, 0u);
  wxAnnotation second = listsPoint(5, 5, "ruler 2");
  c.createRulerAnnotation(false, 1, second);
  wxAnnotation imagSlot = listsPoint(6, 6, "imag ruler");
  c.createRulerAnnotation(true, 0, imagSlot);

  // Global indices run through real records, imaginary records, real slots and imaginary slots.
  // With two real and one imaginary record that gives 0 and 1, then 2, then 3 and 4, then 5 and 6,
  // which makes 7 the first index past the end.
  EXPECT_EQ(c.getAnnotationPtr(2)->text, "i0");
  EXPECT_EQ(c.getAnnotationPtr(3)->text, "ruler");
  EXPECT_EQ(c.getAnnotationPtr(4)->text, "ruler 2");
  EXPECT_EQ(c.getAnnotationPtr(5)->text, "imag ruler");
  EXPECT_EQ(c.getAnnotationPtr(7), nullptr);
  // Three ordinary records and three filled slots are pending; the empty second imaginary slot has
  // an index but does not count.
  EXPECT_EQ(c.getNumberOfPendingAnnotations(), 6u);

  // Removing a slot sets its type to 0 and leaves the container at two entries, so the indices
  // behind it stay valid. Removing an ordinary record, as with index 0 further down, erases it and
  // moves the later indices down by one.
  c.removeAnnotation(3);
  EXPECT_EQ(c.realRulerAnnotations.size(), 2u);
  EXPECT_EQ(c.realRulerAnnotations[0].type, 0u);
  c.removeAnnotation(7);
  EXPECT_EQ(c.getNumberOfPendingAnnotations(), 5u);
  c.imagRulerAnnotations[1] = listsPoint(9, 9, "x");
  c.removeAnnotation(6);
  EXPECT_EQ(c.imagRulerAnnotations[1].type, 0u);
  c.removeAnnotation(0);
  EXPECT_EQ(c.realAnnotations.size(), 1u);
  EXPECT_EQ(c.realAnnotations[0].text, "r1");

  // A highlighted slot keeps its highlight through the overwrite and
  // reports it; rulers other than 0 and 1 change nothing.
  c.imagRulerAnnotations[0].flagHighlighted = true;
  wxAnnotation moved = listsPoint(7, 7, "moved");
  c.createRulerAnnotation(true, 0, moved);
  EXPECT_TRUE(moved.flagHighlighted);
  EXPECT_TRUE(c.imagRulerAnnotations[0].flagHighlighted);
  EXPECT_EQ(c.imagRulerAnnotations[0].text, "moved");
  wxAnnotation third = listsPoint(8, 8, "third");
  c.createRulerAnnotation(true, 2, third);
  c.createRulerAnnotation(false, 5, third);
  EXPECT_EQ(c.imagRulerAnnotations.size(), 2u);
  EXPECT_EQ(c.realRulerAnnotations.size(), 2u);
  c.clearRulerAnnotations(0);
  EXPECT_EQ(c.imagRulerAnnotations[0].type, 0u);
  c.clearRulerAnnotations(9);
  // The one highlighted slot was emptied by clearRulerAnnotations(0), so no highlight is left to
  // clear and the result is false.
  EXPECT_TRUE(c.clearHighLightingOnAnnotations() == false);
}

TEST_F(wxSinglePlotWidgetAnnotationsListsTest, PermanentAndPendingRecords) {
  wxSinglePlotWidgetData c = entry(curve(volts, "v", {1, 2, 3}));
  EXPECT_FALSE(c.clearAnnotations(true));
  wxAnnotation kept = listsPoint(1, 1, "kept");
  c.annotatePermanent(false, kept);
  // The result tells whether something was removed. Without the argument true a permanent record
  // stays, so a list holding nothing else reports false.
  EXPECT_FALSE(c.clearAnnotations(false));      // permanent records only
  c.annotate(false, listsPoint(1, 1, "kept"));  // merges into the permanent one
  c.annotate(false, listsPoint(2, 2, "pending"));
  wxAnnotation slot = listsPoint(1, 1, "kept");
  c.createRulerAnnotation(false, 0, slot);
  // The two are "pending" and the ruler slot; the second "kept" was absorbed by the permanent
  // record and adds nothing.
  EXPECT_EQ(c.getNumberOfPendingAnnotations(), 2u);
  c.realRulerAnnotations[0].flagPermanent = true;
  EXPECT_EQ(c.getNumberOfPendingAnnotations(), 2u);  // an occupied slot counts anyway

  // The first equal record is permanent: nothing is erased.
  c.realAnnotations.push_back(listsPoint(1, 1, "kept"));
  c.clearAnnotation(false, listsPoint(1, 1, "kept"), false);
  EXPECT_EQ(c.realAnnotations.size(), 3u);
  c.realAnnotations.pop_back();

  // Ruler contents move into the ordinary list by the same merge as annotate, and their slots
  // become empty. The slot equals "kept", so the list stays at two records, both permanent now.
  c.makePermanent();
  EXPECT_EQ(c.realAnnotations.size(), 2u);  // the slot merged into "kept"
  EXPECT_EQ(c.realRulerAnnotations[0].type, 0u);
  EXPECT_TRUE(c.realAnnotations[1].flagPermanent);
  EXPECT_EQ(c.getNumberOfPendingAnnotations(), 0u);
  // The last argument lets the call erase a permanent record, which it left alone above when given
  // false.
  c.clearAnnotation(false, listsPoint(2, 2, "pending"), true);
  EXPECT_EQ(c.realAnnotations.size(), 1u);
  EXPECT_TRUE(c.clearAnnotations(true));
  EXPECT_EQ(c.getNumberOfAnnotations(), 0u);
}

TEST_F(wxSinglePlotWidgetAnnotationsListsTest, HitTestsFindTheTopmostLabelAndBoxesFollowTheLine) {
  wxSinglePlotWidgetData c = entry(curve(complexVolts, "z", {1, 0, 2, 0, 3, 0}));
  wxSinglePlotWidgetAxis second{configuration};
  showLinearAxis(second, -10, 10, 0, 199);  // value v at pixel 10 v + 100
  c.imagYAxis = &second;
  // Both records share one anchor and one size, so their boxes coincide and only their order in
  // the list decides the hit: the later one, index 1, wins.
  for (const char* text : {"under", "over"}) {
    wxAnnotation a = listsPoint(5, 5, text);
    a.textWidth = 20, a.textHeight = 10;
    c.realAnnotations.push_back(a);
  }
  wxAnnotation imag = listsPoint(5, 5, "imag");
  imag.textWidth = 20, imag.textHeight = 10;
  c.imagAnnotations.push_back(imag);
  unsigned index = 99;
  bool isImag = true;
  EXPECT_TRUE(c.checkIsInAnnotationBBox(60, 50, index, isImag));
  EXPECT_EQ(index, 1u);
  EXPECT_FALSE(isImag);
  EXPECT_TRUE(c.checkIsInAnnotationBBox(60, 150, index, isImag));  // on the second axis
  EXPECT_EQ(index, 2u);
  EXPECT_TRUE(isImag);
  EXPECT_FALSE(c.checkIsInAnnotationBBox(10, 10, index, isImag));
  int l = 0, b = 0, r = 0, t = 0;
  c.getAnnotationBBox(2, l, b, r, t);
  // The anchor (5, 5) lies at pixel (50, 150) on the second axis. The box starts 3 pixels to the
  // right of it, 53 to 73 for a width of 20, and is centred vertically, 145 to 155 for a height of
  // 10.
  EXPECT_EQ((std::vector<int>{l, b, r, t}), (std::vector<int>{53, 145, 73, 155}));
  c.getAnnotationBBox(9, l, b, r, t);
  // An index past the end overwrites the earlier box with zeros instead of leaving it in place.
  EXPECT_EQ((std::vector<int>{l, b, r, t}), (std::vector<int>{0, 0, 0, 0}));

  // Only highlighted records, unless the line is highlighted.
  EXPECT_FALSE(c.checkIsInHighLightedRealAnnotationBBox(60, 50, index));
  c.realAnnotations[0].flagHighlighted = true;
  EXPECT_TRUE(c.checkIsInHighLightedRealAnnotationBBox(60, 50, index));
  // Record 0 is found although record 1 covers it, because the unhighlighted one is passed over.
  EXPECT_EQ(index, 0u);
  c.flagImagHighlighted = true;
  EXPECT_TRUE(c.checkIsInHighLightedImagAnnotationBBox(60, 150, index));
  EXPECT_EQ(index, 2u);

  wxAnnotation slot = listsPoint(5, 5, "slot");
  c.createRulerAnnotation(false, 1, slot);
  c.realRulerAnnotations[1].textWidth = 20, c.realRulerAnnotations[1].textHeight = 10;
  EXPECT_TRUE(c.checkIsInRulerAnnotationBBox(60, 50, 1, index, isImag));
  // Three ordinary records come before the slots, so real slot 1 has global index 4. Slot 0 is
  // empty and cannot be hit.
  EXPECT_EQ(index, 3u + 1u);
  EXPECT_FALSE(isImag);
  EXPECT_FALSE(c.checkIsInRulerAnnotationBBox(60, 50, 0, index, isImag));
  c.clearTextDimensionsForAnnotations();
  // A width of -1 marks the text as not measured.
  EXPECT_EQ(c.realAnnotations[0].textWidth, -1);
  EXPECT_TRUE(c.clearHighLightingOnAnnotations());
}

TEST_F(wxSinglePlotWidgetAnnotationsListsTest, RulerSlotsAreDrawnInTheLinesPen) {
  configuration.useHighlightColor = true;
  configuration.highlightColor = blue;
  wxSinglePlotWidgetData c = entry(curve(volts, "v", {1, 2, 3}), plainStyle(red));
  wxAnnotation slot = listsPoint(5, 5, "");
  c.createRulerAnnotation(false, 0, slot);
  auto paint = [&](bool highlighted) {
    auto image = std::make_unique<cWidgetPlotImage>(*root_, *widget_, 200, 200);
    image->draw([&](gtkOxMemoryDrawContextInverted& dc) {
      if (highlighted)
        c.drawHighlightedRulerAnnotations(dc, 0, colBuffer);
      else
        c.drawRulerAnnotations(dc, 0, colBuffer);
    });
    return image;
  };
  // The marker round pixel (50, 50).
  EXPECT_EQ(paint(false)->pixel(48, 50), red);
  // The highlight pass leaves out a slot unless the slot or its line is highlighted. The pass
  // raises flagDrawHighlighted for its own drawing, and the flag must be down again afterwards,
  // even when nothing was drawn, or later pens would be chosen for the wrong pass.
  EXPECT_FALSE(paint(true)->ink(48, 50));  // neither line nor slot highlighted
  EXPECT_FALSE(c.flagDrawHighlighted);
  c.realRulerAnnotations[0].flagHighlighted = true;
  EXPECT_EQ(paint(true)->pixel(48, 50), blue);
  EXPECT_FALSE(c.flagDrawHighlighted);
  c.setRealConversion(dft::conversion_none);  // hidden line
  c.flagRealHighlighted = true;
  // Hiding the line wins over highlighting: with both the slot and the line flagged, neither pass
  // draws the marker.
  EXPECT_FALSE(paint(true)->ink(48, 50));
  EXPECT_FALSE(paint(false)->ink(48, 50));
  EXPECT_FALSE(c.flagDrawHighlighted);
}

}  // namespace
