/*
 * Exercises an action record made of a type, a handled flag and separate lists for string, integer
 * and real arguments and for return values. Constructors and setters write the lists, getters read
 * them by position, and the public lists are compared directly to see the effect. Setters extend a
 * list that is too short, while getters leave it alone and report or replace a missing position.
 * The integer vector functions lay a counted sequence over the plain integer list.
 */
#include "base/cOxAction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ox3 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(cOxActionTest, ConstructorsFillTheListsInOrder) {
  struct Case {
    cOxAction action;
    unsigned type;
    std::vector<std::string> strings;
    std::vector<int64_t> integers;
  };
  // Strings and integers land in different lists, so their order relative to each other is not
  // kept: (7, -1, "a") and (7, "a", 5) both give one string and one integer. Order within a list
  // is kept.
  const Case cases[] = {
      {cOxAction(), 0, {}, {}},
      {cOxAction(7), 7, {}, {}},
      {cOxAction(7, 1), 7, {}, {1}},
      {cOxAction(7, 1, 2, 3, 4, 5, 6), 7, {}, {1, 2, 3, 4, 5, 6}},
      {cOxAction(7, std::string("a"), std::string("b")), 7, {"a", "b"}, {}},
      {cOxAction(7, -1, std::string("a")), 7, {"a"}, {-1}},
      {cOxAction(7, std::string("a"), 5), 7, {"a"}, {5}},
      {cOxAction(7, std::string("a"), 5, 6), 7, {"a"}, {5, 6}},
      {cOxAction(7, std::string("a"), std::string("b"), 9), 7, {"a", "b"}, {9}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.action.handled);
    EXPECT_EQ(c.action.type, c.type);
    EXPECT_EQ(c.action.stringArguments, c.strings);
    EXPECT_EQ(c.action.intArguments, c.integers);
    EXPECT_THAT(c.action.realArguments, IsEmpty());
    EXPECT_THAT(c.action.stringReturnValues, IsEmpty());
    EXPECT_THAT(c.action.intReturnValues, IsEmpty());
  }
}

TEST(cOxActionTest, SettersGrowTheListsWithNeutralValues) {
  cOxAction action;
  // Position 3 in an empty list makes it four long; positions 0 to 2 are filled with empty
  // strings.
  action.setStringArgument("x", 3);
  EXPECT_THAT(action.stringArguments, ElementsAre("", "", "", "x"));

  action.setRealArgument(1.5, 2);
  ASSERT_EQ(action.realArguments.size(), 3u);
  // NaN equals nothing, itself included, so the fillers need isnan and the list cannot be compared
  // as a whole.
  EXPECT_TRUE(std::isnan(action.realArguments[0]));
  EXPECT_TRUE(std::isnan(action.realArguments[1]));
  EXPECT_EQ(action.realArguments[2], 1.5);

  action.setIntArgument(-4, 1);
  EXPECT_THAT(action.intArguments, ElementsAre(0, -4));
  // A position that exists is overwritten and the length stays at 2.
  action.setIntArgument(8, 0);
  EXPECT_THAT(action.intArguments, ElementsAre(8, -4));

  action.setStringReturnValue("r", 1);
  EXPECT_THAT(action.stringReturnValues, ElementsAre("", "r"));
  action.setIntReturnValue(3, 2);
  EXPECT_THAT(action.intReturnValues, ElementsAre(0, 0, 3));
}

TEST(cOxActionTest, MissingPositionsReadAsNeutralOrFalse) {
  cOxAction action(1, 10, 20);
  EXPECT_EQ(action.getIntArgument(1), 20);
  EXPECT_EQ(action.getIntArgument(5), 0);
  // A value no argument holds, so an unwanted write by the failing read below would show.
  long long value = 77;
  EXPECT_FALSE(action.getIntArgument(value, 5));
  EXPECT_EQ(value, 77);
  EXPECT_TRUE(action.getIntArgument(value, 0));
  EXPECT_EQ(value, 10);
  EXPECT_TRUE(action.getIntArgumentAsBool(0));
  EXPECT_FALSE(action.getIntArgumentAsBool(9));

  EXPECT_EQ(action.getStringArgument(0), "");
  double real = 2.5;
  EXPECT_FALSE(action.getRealArgument(real, 0));
  EXPECT_EQ(real, 2.5);

  std::string text = "kept";
  EXPECT_FALSE(action.getStringReturnValue(text, 0));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(action.getStringReturnValue(0), "");
  // The variable still holds 10 from the successful read above, and a failed read must leave it
  // so.
  EXPECT_FALSE(action.getIntReturnValue(value, 0));
  EXPECT_EQ(value, 10);
}

TEST(cOxActionTest, IntReturnValueAsBoolFallsBackToTheDefault) {
  cOxAction action;
  EXPECT_TRUE(action.getIntReturnValueAsBool(0, true));
  EXPECT_FALSE(action.getIntReturnValueAsBool(0, false));
  // A stored 0 is a real answer and wins over the default true; the default counts only while the
  // position is missing.
  action.setIntReturnValue(0, 0);
  EXPECT_FALSE(action.getIntReturnValueAsBool(0, true));
  action.setIntReturnValue(7, 0);
  EXPECT_TRUE(action.getIntReturnValueAsBool(0, false));
}

TEST(cOxActionTest, IntegerVectorReadsACountAndWhatFollows) {
  struct Case {
    std::vector<int64_t> arguments;
    unsigned index;
    std::vector<unsigned> expected;
  };
  // The element at index is the count and the values start right after it: with index 1, {9, 3,
  // 10, 20, 30} has count 3 and yields positions 2 to 4.
  const Case cases[] = {
      {{9, 3, 10, 20, 30}, 1, {10, 20, 30}},
      {{9, 5, 10, 20}, 1, {10, 20}},  // fewer than counted
      {{9, 0, 10}, 1, {}},
      {{9}, 4, {}},                    // no such position
      {{2, 0x1'0000'0005, 6}, 0, {5, 6}},  // low 32 bits
  };
  for (const Case& c : cases) {
    cOxAction action;
    action.intArguments = c.arguments;
    std::vector<unsigned> out;
    action.getIntegerVector(c.index, out);
    EXPECT_EQ(out, c.expected);
  }
  // Appends to what out holds, and reads back what pushIntArguments wrote.
  cOxAction action;
  // The count is stored by hand, since pushIntArguments appends the values alone. Without it
  // getIntegerVector would take the first value for the count.
  action.setIntArgument(2, 0);
  action.pushIntArguments({0xFFFFFFFFu, 4});
  // The unsigned value is widened without sign, so it reads 4294967295 and not -1.
  EXPECT_THAT(action.intArguments, ElementsAre(2, 4294967295LL, 4));
  std::vector<unsigned> out = {1};
  action.getIntegerVector(0, out);
  EXPECT_THAT(out, ElementsAre(1u, 0xFFFFFFFFu, 4u));
}

TEST(cOxActionTest, LowerCaseLeavesOrChangesTheArguments) {
  cOxAction action(1, std::string("ABC"), std::string("DeF"));
  EXPECT_EQ(action.getStringArgumentLowerCase(0), "abc");
  EXPECT_EQ(action.getStringArgument(0), "ABC");
  EXPECT_EQ(action.getStringArgumentLowerCase(4), "");
  action.stringArgumentsToLowerCase();
  EXPECT_THAT(action.stringArguments, ElementsAre("abc", "def"));
  // Pushed after the conversion, so "G" keeps its capital: lowering acts on the strings present at
  // the time.
  action.pushStringArguments({"G", "h"});
  EXPECT_THAT(action.stringArguments, ElementsAre("abc", "def", "G", "h"));
}

TEST(cOxActionTest, ClearEmptiesEverything) {
  cOxAction action(5, std::string("s"), 1);
  action.handled = true;
  action.setRealArgument(1.0, 0);
  action.setStringReturnValue("r", 0);
  action.setIntReturnValue(1, 0);
  action.clear();
  EXPECT_FALSE(action.handled);
  EXPECT_EQ(action.type, 0u);
  EXPECT_THAT(action.stringArguments, IsEmpty());
  EXPECT_THAT(action.intArguments, IsEmpty());
  EXPECT_THAT(action.realArguments, IsEmpty());
  EXPECT_THAT(action.stringReturnValues, IsEmpty());
  EXPECT_THAT(action.intReturnValues, IsEmpty());
}

}  // namespace
}  // namespace ox3
