/*
 * Pins down how the action record behaves as a plain value: what its constructors fill in, what
 * reads return when an argument is absent, what the two ways of clearing leave behind, and what
 * copies share. The tests work on the record alone, with no viewer to execute it.
 */
#include "viewer/commands/wxZeruZarurereAction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using zeruZarurereAction::act_type;

TEST(wxZeruZarurereActionTest, ConstructorsFillTheirMembersInParameterOrder) {
  const wxZeruZarurereAction named("Analog 2", act_type(131), true);
  EXPECT_EQ(named.plotName, "Analog 2");
  EXPECT_EQ(named.type, 131u);
  EXPECT_TRUE(named.flagArgument);
  EXPECT_FALSE(named.flagAllPlots);

  const wxZeruZarurereAction all(true, act_type(68));
  EXPECT_TRUE(all.flagAllPlots);
  EXPECT_EQ(all.actionNumber(), act_type(68));
  EXPECT_TRUE(all.plotName.empty());

  const wxZeruZarurereAction allWithText(true, act_type(439), std::string("v(out)*2"));
  EXPECT_EQ(allWithText.getStringArgument(0), "v(out)*2");
  EXPECT_TRUE(allWithText.flagAllPlots);

  // The two bools get opposite values, so a constructor that swapped them would fail here.
  const wxZeruZarurereAction allWithFlag(false, act_type(17), true);
  EXPECT_FALSE(allWithFlag.flagAllPlots);
  EXPECT_TRUE(allWithFlag.flagArgument);

  const wxZeruZarurereAction namedWithText("Bus 1", act_type(387), std::string("V"));
  EXPECT_EQ(namedWithText.plotName, "Bus 1");
  EXPECT_EQ(namedWithText.getStringArgument(0), "V");

  // In C++ a string literal converts to bool more readily than to std::string. If the constructors
  // did not take literals as text, "v(in)" would choose the flag overload, leaving no text and
  // setting flagArgument.
  const wxZeruZarurereAction literalText(true, act_type(439), "v(in)");
  EXPECT_EQ(literalText.getStringArgument(0), "v(in)");
  EXPECT_FALSE(literalText.flagArgument);
  const wxZeruZarurereAction literalNames("Analog 3", act_type(434), "note");
  EXPECT_EQ(literalNames.plotName, "Analog 3");
  EXPECT_EQ(literalNames.getStringArgument(0), "note");

  const wxZeruZarurereAction integers(act_type(436), 4, -5, 6);
  EXPECT_EQ(integers.getIntArgument(0), 4);
  EXPECT_EQ(integers.getIntArgument(1), -5);
  EXPECT_EQ(integers.getIntArgument(2), 6);
  EXPECT_FALSE(integers.handled);
  EXPECT_EQ(integers.objectPointer, nullptr);
}

TEST(wxZeruZarurereActionTest, RealArgumentsReadWithDefaultsAndSignedZero) {
  wxZeruZarurereAction action;
  // With no arguments stored, the result is whatever default the caller passes.
  EXPECT_TRUE(action.getDoubleArgAsBool(0, true));
  EXPECT_FALSE(action.getDoubleArgAsBool(0, false));
  // Index 3 is one past the end and yields the default. Negative zero compares equal to zero and
  // reads as false, while NaN differs from zero and reads as true. Each default is the opposite of
  // the expected result, so the stored value must have been used.
  action.doubleArguments = {1.5, -0.0, std::numeric_limits<double>::quiet_NaN()};
  EXPECT_EQ(action.getDoubleArg(0, 9.0), 1.5);
  EXPECT_EQ(action.getDoubleArg(3, 7.5), 7.5);
  EXPECT_TRUE(action.getDoubleArgAsBool(0, false));
  EXPECT_FALSE(action.getDoubleArgAsBool(1, true));
  EXPECT_TRUE(action.getDoubleArgAsBool(2, false));
  EXPECT_TRUE(std::isnan(action.getDoubleArg(2, 0.0)));
}

TEST(wxZeruZarurereActionTest, ClearKeepsTheCurveDescriptionAndClearFlagsKeepsArguments) {
  wxZeruZarurereAction action("Analog 1", act_type(265), std::string("tran1"));
  int target = 0;
  action.curveDescription.curveStyle.realColour = 0x0000ff;
  action.objectPointer = &target;
  action.flagFound = action.flagNewCurves = action.flagUseWidgetUnderMouse = action.flagQueueAsCommand = true;
  action.flagAllPlots = action.flagArgument = action.handled = true;
  action.doubleArguments = {2.0};
  action.setIntReturnValue(3, 0);

  // Works on a copy, so that clear() below still starts from a fully set action.
  wxZeruZarurereAction flagsCleared = action;
  flagsCleared.clearFlags();
  EXPECT_FALSE(flagsCleared.flagAllPlots || flagsCleared.flagArgument || flagsCleared.flagFound ||
               flagsCleared.flagNewCurves || flagsCleared.flagUseWidgetUnderMouse || flagsCleared.flagQueueAsCommand);
  // The object pointer is reset together with the flags, whereas "handled" survives, as do the
  // name and the arguments.
  EXPECT_EQ(flagsCleared.objectPointer, nullptr);
  EXPECT_EQ(flagsCleared.plotName, "Analog 1");
  EXPECT_EQ(flagsCleared.getStringArgument(0), "tran1");
  EXPECT_EQ(flagsCleared.doubleArguments.size(), 1u);
  EXPECT_TRUE(flagsCleared.handled);

  action.clear();
  EXPECT_EQ(action.type, 0u);
  EXPECT_FALSE(action.handled);
  EXPECT_TRUE(action.plotName.empty());
  EXPECT_TRUE(action.stringArguments.empty());
  EXPECT_TRUE(action.doubleArguments.empty());
  EXPECT_EQ(action.objectPointer, nullptr);
  EXPECT_FALSE(action.flagFound || action.flagAllPlots || action.flagQueueAsCommand);
  // The curve description is the exception to clear(): an action that is reused still carries the
  // colour of its previous use, here 0x0000ff, until someone sets it again.
  EXPECT_EQ(action.curveDescription.curveStyle.realColour, 0x0000ffu);
}

TEST(wxZeruZarurereActionTest, CopiesShareTheObjectPointerWithoutOwningIt) {
  auto page = std::make_unique<int>(42);
  wxZeruZarurereAction copy;
  {
    wxZeruZarurereAction original(true, act_type(149));
    original.objectPointer = page.get();
    original.curveDescription.curveStyle.realLineWidth = 3;
    original.doubleArguments = {0.25};
    // Assignment and copy construction are both covered. Leaving the block destroys two of the
    // three actions that hold the pointer.
    copy = original;
    const wxZeruZarurereAction constructed(original);
    EXPECT_EQ(constructed.objectPointer, page.get());
    EXPECT_EQ(constructed.curveDescription.curveStyle.realLineWidth, 3);
  }
  // The integer is still there because the unique_ptr is its sole owner. An action merely refers
  // to its object, so the object has to outlive every copy that is going to use it.
  EXPECT_EQ(copy.objectPointer, page.get());
  EXPECT_EQ(*page, 42);
  EXPECT_TRUE(copy.flagAllPlots);
  EXPECT_EQ(copy.getDoubleArg(0, 0.0), 0.25);
}

}  // namespace
