#include "editor/actions/cOxTextEditorAction.h"

#include <gtest/gtest.h>

#include <map>

namespace ox3::test {
namespace {

TEST(cOxTextEditorAction, CallBacksTurnIntoTheirRequests) {
  // The forward table as the editor's actions define it.
  std::map<unsigned, unsigned> table = {{109, 24}, {110, 26}, {111, 25}, {116, 116}, {117, 24},
                                        {118, 33}, {131, 67}, {168, 169}, {174, 175}, {176, 177}};
  for (unsigned n = 96; n <= 104; ++n) table[n] = n - 86;
  for (unsigned n = 112; n <= 115; ++n) table[n] = n - 84;
  for (unsigned n = 119; n <= 125; ++n) table[n] = n - 84;
  for (unsigned n = 136; n <= 164; n += 2) table[n] = n + 1;
  for (unsigned n = 0; n <= 200; ++n) {
    cOxTextEditorAction action(n, "s", 5);
    const auto found = table.find(n);
    EXPECT_EQ(action.convertToForwardAction(), found != table.end()) << n;
    EXPECT_EQ(action.type, found != table.end() ? found->second : n) << n;
    EXPECT_EQ(action.getStringArgument(0), "s");
    EXPECT_EQ(action.getIntArgument(0), 5);
  }
}

TEST(cOxTextEditorAction, ConstructorsFillArgumentsInOrder) {
  const cOxTextEditorAction a(182, "name", 1, 7);
  EXPECT_FALSE(a.handled);
  EXPECT_EQ(a.actionType(), textEditorAction::act_open_file);
  EXPECT_EQ(a.getStringArgument(0), "name");
  EXPECT_EQ(a.getIntArgument(1), 7);
  // A missing integer reads as 0.
  EXPECT_EQ(a.getIntArgument(2), 0);
  const cOxTextEditorAction b(73, "format %%", "text", 2);
  EXPECT_EQ(b.getStringArgument(1), "text");
  EXPECT_EQ(b.getIntArgument(0), 2);
  const cOxTextEditorAction c(128, 3LL, 4LL);
  EXPECT_EQ(c.getIntArgument(0), 3);
  EXPECT_EQ(c.getIntArgument(1), 4);
  cOxTextEditorAction copy = b;
  copy.handled = true;
  EXPECT_FALSE(b.handled);
  EXPECT_EQ(copy.stringArguments, b.stringArguments);
}

}  // namespace
}  // namespace ox3::test
