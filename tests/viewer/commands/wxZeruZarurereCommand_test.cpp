/*
 * Checks that clear() resets a used command, with line widths and colour parts back at -1 and
 * names and styles empty.
 */
#include "viewer/commands/wxZeruZarurereCommand.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(wxZeruZarurereCommandTest, ClearedCommandHoldsMinusOneAndEmptyNames) {
  wxZeruZarurereCommand command;
  EXPECT_EQ(command.realBlue, -1);
  // One number and two strings are changed first, so the loops below notice if clear() passes over
  // them.
  command.realRed = 3;
  command.imagSymbol = "circles";
  command.curveName = "*";
  command.clear();
  for (int value : {command.realLineWidth, command.realRed, command.realGreen, command.realBlue, command.imagLineWidth,
                    command.imagRed, command.imagGreen, command.imagBlue}) {
    EXPECT_EQ(value, -1);
  }
  for (const std::string* text : {&command.sectionName, &command.curveName, &command.realLineStyle, &command.realSymbol,
                                  &command.imagLineStyle, &command.imagSymbol}) {
    EXPECT_TRUE(text->empty());
  }
}

}  // namespace
