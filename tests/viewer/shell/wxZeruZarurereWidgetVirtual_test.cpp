/*
 * Checks the conversion between window types and their names, and the behaviour a widget inherits
 * when it implements nothing but the pure callback. A small subclass records the actions it
 * receives, so the tests can see what the base class passes on.
 */
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "viewer/shell/zeruZarurereWindowType.h"

namespace {

using namespace zeruZarurereWidgetVirtual;

// The position in the list is the numeric value of the type, so "fft" at index 5 must convert to 5
// and back. Reordering the enumeration or the list alone breaks this.
TEST(zeruZarurereWindowTypeTest, NamesConvertBothWaysAndUnknownTextsGiveUnclear) {
  const std::vector<std::string> names = {"unclear",     "analog",         "analog_connected", "spreadsheet",
                                          "eye_diagram", "fft",            "auto_correlation", "cross_correlation",
                                          "convolution", "psd",            "analog_compare",   "calculator",
                                          "plugin",      "plot3d",         "data_reduction",   "smith_chart"};
  for (unsigned kind = 0; kind < names.size(); ++kind) {
    EXPECT_EQ(window_type_to_string(window_type(kind)), names[kind]);
    EXPECT_EQ(string_to_window_type(names[kind]), window_type(kind));
  }
  // The 16 names cover 0 to 15, so 16 is the first value out of range and falls back to "unclear".
  EXPECT_EQ(window_type_to_string(16u), "unclear");
  // Matching is exact: a different case, a trailing blank, a shortened name or an empty text all
  // give unclear.
  for (const char* text : {"", "FFT", "Analog", "analog ", "smith"}) EXPECT_EQ(string_to_window_type(text), unclear);
}

// Overrides only the pure operation.
class widgetVirtualBare : public wxZeruZarurereWidgetVirtual {
 public:
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  // Overriding one overload hides the others of that name, so the using line above is needed to
  // call the variant that takes a number.
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override { received.push_back(action); }
  std::vector<wxZeruZarurereAction> received;
};

TEST(wxZeruZarurereWidgetVirtualTest, DefaultsAnswerNoAndLeaveListsAlone) {
  widgetVirtualBare widget;
  EXPECT_FALSE(widget.zeruZarurereVirtualOnKeyDown(oxSystemSettings::key_code_type(13), "a"));
  EXPECT_FALSE(widget.zeruZarurereVirtualOnKeyUp(oxSystemSettings::key_code_type(13), "a", false));
  EXPECT_FALSE(widget.zeruZarurereVirtualStatusBarMessage(1, "x", ""));
  EXPECT_FALSE(widget.zeruZarurereVirtualStatusBarMessageFromThread(1, "x", ""));
  EXPECT_FALSE(widget.zeruZarurereVirtualLogProgress("x", "", 5, true));
  // This is the one default here that answers yes, even for a null argument.
  EXPECT_TRUE(widget.zeruZarurereVirtualCheckIsActiveTab(nullptr));
  EXPECT_EQ(widget.getCurveName(nullptr, 3), "");
  const wxCurveStyle style = widget.zeruZarurereVirtualGetCurveStyle(nullptr, 0, {}, {});
  EXPECT_EQ(style.realColour, wxCurveStyle().realColour);
  std::list<ox3::cCurvePlotDataSection*> sections = {nullptr};
  std::list<unsigned> indices = {7};
  // Both lists are passed in filled, since an empty pair couldn't show whether the default clears
  // them.
  widget.computeSectionIdentifiers("v(out)", sections, indices);
  EXPECT_EQ(sections.size(), 1u);
  EXPECT_EQ(indices, std::list<unsigned>({7}));
}

TEST(wxZeruZarurereWidgetVirtualTest, NumberAloneDeliversOneBareAction) {
  widgetVirtualBare widget;
  // The unsigned argument selects the base overload, which wraps the number in an action and hands
  // it to the override. Flags stay false and the argument lists empty.
  widget.zeruZarurereVirtualCallBackAction(183u);
  ASSERT_EQ(widget.received.size(), 1u);
  const wxZeruZarurereAction& action = widget.received.front();
  EXPECT_EQ(action.actionNumber(), 183u);
  EXPECT_FALSE(action.flagAllPlots);
  EXPECT_FALSE(action.handled);
  EXPECT_TRUE(action.stringArguments.empty());
  EXPECT_TRUE(action.intArguments.empty());
  EXPECT_TRUE(action.doubleArguments.empty());
}

}  // namespace
