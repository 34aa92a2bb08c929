/*
 * Keys of one or two words are pushed as flat strings, and sortVector turns them into a sorted
 * tree: first words as roots, second words as their children. The tests read nodes and levels, and
 * look lines up, after that call. A lookup takes the line up to the caret and answers through
 * three output arguments and a result flag.
 */
#include "editor/view/cOxScintillaCodeCompletion.h"

#include <gtest/gtest.h>

namespace ox3::test {
namespace {

// Pushed out of order on purpose. The two set_option keys share their first word and meet under
// one root, so three keys give two roots.
cOxScintillaCodeCompletion completionTree() {
  cOxScintillaCodeCompletion tree;
  tree.pushCode("set_option tool_bar_style", "style tip");
  tree.pushCode("open_file", "T");
  tree.pushCode("set_option enable_status_bar", "status tip");
  tree.sortVector();
  return tree;
}

TEST(cOxScintillaCodeCompletion, SortingSplitsKeysIntoTwoLevels) {
  const cOxScintillaCodeCompletion tree = completionTree();
  EXPECT_EQ(tree.levels, 2u);
  ASSERT_EQ(tree.nodes.size(), 2u);
  EXPECT_EQ(tree.nodes[0].key, "open_file");
  EXPECT_EQ(tree.nodes[1].key, "set_option");
  // This root was made from the first word of longer keys, so it has no tip of its own; the tips
  // stay with the children.
  EXPECT_EQ(tree.nodes[1].text, "");
  ASSERT_EQ(tree.nodes[1].children.size(), 2u);
  EXPECT_EQ(tree.nodes[1].children[0].key, "enable_status_bar");
  EXPECT_EQ(tree.nodes[1].children[0].text, "status tip");
  EXPECT_EQ(tree.nodes[1].children[1].key, "tool_bar_style");

  cOxScintillaCodeCompletion single;
  single.pushCode("a b", "t");
  single.sortVector();
  EXPECT_EQ(single.levels, 2u);
  EXPECT_EQ(single.nodes[0].key, "a");

  // Many keys in reverse: the heap sort leaves them in byte order.
  cOxScintillaCodeCompletion many;
  for (char c = 'z'; c >= 'a'; --c) many.pushCode(std::string(1, c) + "x", "");
  // A byte above 0x7F is negative where char is signed. std::string compares bytes as unsigned, so
  // this key belongs after "zx".
  many.pushCode("\xE9", "");
  many.sortVector();
  for (size_t i = 1; i < many.nodes.size(); ++i) EXPECT_LT(many.nodes[i - 1].key, many.nodes[i].key);
  EXPECT_EQ(many.nodes.back().key, "\xE9");
}

TEST(cOxScintillaCodeCompletion, CompletionsOfTheLineUpToTheCaret) {
  const cOxScintillaCodeCompletion tree = completionTree();
  struct cCase {
    std::string line;
    std::set<std::string> candidates;
    std::string callTip;
    int lengthEntered;
    bool result;
  };
  // Example: in "set_option tool" the first word picks the root and the 4 bytes of "tool" pick the
  // child, so lengthEntered is 4. A complete "open_file" gives its tip and length 0.
  const std::vector<cCase> cases = {
      {"ope", {}, "", 3, false},
      {"open", {"open_file"}, "", 4, true},
      {"  OPEN", {"open_file"}, "", 4, true},
      {"open_file", {}, "T", 0, true},
      {"set_option", {}, "", 0, true},
      {"set_option ", {"enable_status_bar", "tool_bar_style"}, "", 0, true},
      {"set_option tool", {"tool_bar_style"}, "", 4, true},
      {"open_f ", {"open_file"}, "", 6, false},
      {"unknown open", {"open_file"}, "", 4, true},
      {"zzzz", {}, "", 4, false},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE("'" + c.line + "'");
    std::set<std::string> candidates;
    std::string callTip;
    // Starts at a value no case expects, so a call that leaves it unset cannot pass for 0.
    int lengthEntered = -1;
    EXPECT_EQ(tree.getCodeCompletion(c.line, candidates, callTip, lengthEntered), c.result);
    EXPECT_EQ(candidates, c.candidates);
    EXPECT_EQ(callTip, c.callTip);
    EXPECT_EQ(lengthEntered, c.lengthEntered);
  }
}

TEST(cOxScintillaCodeCompletion, TheCommandWordOfALine) {
  const cOxScintillaCodeCompletion tree = completionTree();
  // The result is the length of the matched first word, 10 for "Set_Option", with case ignored. A
  // leading blank or a mere prefix gives 0.
  EXPECT_EQ(tree.findExactWord("Set_Option enable_status_bar"), 10);
  EXPECT_EQ(tree.findExactWord(" set_option"), 0);
  EXPECT_EQ(tree.findExactWord("set"), 0);
  EXPECT_EQ(tree.findExactWord("open_file \"x\""), 9);
  EXPECT_EQ(tree.findExactWord(""), 0);
}

TEST(cOxScintillaCodeCompletion, AWordUsedAloneAndWithFollowersKeepsBothNodes) {
  cOxScintillaCodeCompletion tree;
  tree.pushCode("set_option a", "with a");
  tree.pushCode("set_option", "alone");
  tree.sortVector();
  ASSERT_EQ(tree.nodes.size(), 2u);
  EXPECT_TRUE(tree.nodes[0].children.empty());
  EXPECT_EQ(tree.nodes[1].children.size(), 1u);
  std::set<std::string> candidates;
  std::string callTip;
  int lengthEntered = 0;
  EXPECT_TRUE(tree.getCodeCompletion("set_option ", candidates, callTip, lengthEntered));
  // The root without children answers here, so "a" is not offered although the other root has it.
  EXPECT_TRUE(candidates.empty());
  EXPECT_EQ(callTip, "alone");
  // A copy is deep.
  cOxScintillaCodeCompletion copy = tree;
  copy.nodes[1].children[0].key = "changed";
  EXPECT_EQ(tree.nodes[1].children[0].key, "a");
}

}  // namespace
}  // namespace ox3::test
