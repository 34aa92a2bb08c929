/*
 * Checks that a label is shown whole, shortened with three dots, or refused, using a text measure
 * that needs no font.
 */
#include "gui/treegrid/wxTreeGridTextTruncation.h"

#include <gtest/gtest.h>

namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a character is 8
// pixels wide whatever its byte length.
int measure(const std::string& text) {
  int characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
  return 8 * characters;
}

}  // namespace

TEST(wxTreeGridTextTruncationTest, FitsShortensOrGivesUp) {
  std::string shown;
  bool shortened = true;
  ASSERT_TRUE(wxTreeGridTextTruncation::truncateLabel("Voltage", 100, measure, shown, shortened));
  EXPECT_EQ(shown, "Voltage");
  EXPECT_FALSE(shortened);
  // The label needs 13 * 8 = 104 pixels; five characters and three dots take exactly 64. At width
  // 10 even the dots (24 pixels) do not fit, and they are shown all the same.
  ASSERT_TRUE(wxTreeGridTextTruncation::truncateLabel("Voltage limit", 64, measure, shown, shortened));
  EXPECT_EQ(shown, "Volta...");
  EXPECT_TRUE(shortened);
  ASSERT_TRUE(wxTreeGridTextTruncation::truncateLabel("Voltage limit", 10, measure, shown, shortened));
  EXPECT_EQ(shown, "...");
  EXPECT_FALSE(wxTreeGridTextTruncation::truncateLabel(" ", 100, measure, shown, shortened));
  EXPECT_FALSE(wxTreeGridTextTruncation::truncateLabel("x", 0, measure, shown, shortened));
}

TEST(wxTreeGridTextTruncationTest, CutsBetweenUtf8Characters) {
  std::string shown;
  bool shortened = false;
  // Two-byte and three-byte characters: a byte cut would split them.
  const std::string label = "Überstrom ÄÖÜ µA ✓✓✓ Grenze";
  // The label's 27 characters need 216 pixels, so no width in this loop, 204 at most, has room for
  // it whole.
  for (int available = 24; available < 8 * 26; available += 5) {
    ASSERT_TRUE(wxTreeGridTextTruncation::truncateLabel(label, available, measure, shown, shortened));
    EXPECT_LE(measure(shown), std::max(available, 24)) << available;
    if (shortened) {
      const std::string head = shown.substr(0, shown.size() - 3);
      EXPECT_EQ(label.compare(0, head.size(), head), 0) << shown;
      EXPECT_TRUE(head.size() == label.size() || (static_cast<unsigned char>(label[head.size()]) & 0xC0) != 0x80)
          << available;
    }
  }
}
