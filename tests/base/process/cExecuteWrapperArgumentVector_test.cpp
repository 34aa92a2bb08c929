/*
 * Cuts command lines into words and compares them with the null-terminated array that create
 * returns. The object also keeps the words and the command, so both are checked against the same
 * input. One blank ends a word, and a tab does not.
 */
#include "base/process/cExecuteWrapperArgumentVector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Walks up to the closing null pointer and copies the words, so the result no longer depends on
// the array.
std::vector<std::string> fromArray(char** argv) {
  std::vector<std::string> args;
  for (; *argv != nullptr; ++argv) args.emplace_back(*argv);
  return args;
}

TEST(cExecuteWrapperArgumentVectorTest, CutsAtBlanksAndGroupsQuotes) {
  struct Case {
    std::string command;
    Args args;
  };
  // Of two blanks in a row the second ends an empty word, so "ls  -l" gives three words. Quotes
  // vanish when they group a blank, but "ab" without one keeps them.
  const Case cases[] = {
      {"ls  -l", {"ls", "", "-l"}},
      {" ls", {"", "ls"}},
      {"ls ", {"ls"}},
      {"ls  ", {"ls", ""}},
      {"a\tb", {"a\tb"}},
      {"", {}},
      {"echo \"a b\" c", {"echo", "a b", "c"}},
      {"echo \"a  b\"", {"echo", "a  b"}},
      {"echo \"ab\" c", {"echo", "\"ab\"", "c"}},
      {"echo \"a b c", {"echo", "a b c"}},
      {"sh -c \"printf %s x\"", {"sh", "-c", "printf %s x"}},
      {"x=\"1 2\" y", {"x=1 2", "y"}},
  };
  for (const Case& c : cases) {
    ox3::cExecuteWrapperArgumentVector vector;
    EXPECT_EQ(fromArray(vector.create(c.command)), c.args) << "[" << c.command << "]";
    EXPECT_EQ(vector.arguments(), c.args);
    EXPECT_EQ(vector.getCommand(), c.command);
  }
}

TEST(cExecuteWrapperArgumentVectorTest, FirstWordGoesInFrontUnchanged) {
  ox3::cExecuteWrapperArgumentVector vector;
  EXPECT_EQ(fromArray(vector.create("/bin/my prog", "a b")), (Args{"/bin/my prog", "a", "b"}));
  // An empty first word is left out instead of becoming an empty argument.
  EXPECT_EQ(fromArray(vector.create("", "a b")), (Args{"a", "b"}));
}

TEST(cExecuteWrapperArgumentVectorTest, ArrayStaysValidUntilNextCreate) {
  ox3::cExecuteWrapperArgumentVector vector;
  char** argv = vector.create("one \"two three\" four five six seven eight nine ten");
  const Args expected{"one", "two three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  EXPECT_EQ(fromArray(argv), expected);
  EXPECT_EQ(argv[expected.size()], nullptr);
}

}  // namespace
