#include "gui/panels/wxCustomStatusBarText.h"

#include <gtest/gtest.h>

namespace {

// Ten pixels per character, not per byte.
int measure(const std::string& text) {
  int characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
  return 10 * characters;
}

bool validUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

}  // namespace

TEST(wxCustomStatusBarTextTest, WidthRule) {
  EXPECT_EQ(wxCustomStatusBarText::maximumWidth(1000), 650);
  EXPECT_EQ(wxCustomStatusBarText::maximumWidth(301), 300);
  EXPECT_EQ(wxCustomStatusBarText::maximumWidth(200), 200);
}

// Whatever the width, the shown lines hold every character of the
// message, each line fits, and lines break at blanks where a word fits.
TEST(wxCustomStatusBarTextTest, LongMessagesWrapWhole) {
  EXPECT_EQ(wxCustomStatusBarText::computeCurrentMessage("Saved %%.", "a.txt", 200, measure), "Saved a.txt.");
  EXPECT_EQ(wxCustomStatusBarText::computeCurrentMessage("  say \\\"hi\\\" ", "", 500, measure), "say \"hi\"");
  const struct {
    const char* message;
    const char* text;
    int width;
    const char* shown;
  } cases[] = {
      {"\"abc\" is not a value: nothing was written to %%.", "net | quarn DIZ | Channel 0", 200,
       "\"abc\" is not a\nvalue: nothing was\nwritten to net |\nquarn DIZ | Channel\n0."},
      {"Saved %%", "/home/user/run.dat", 100, "Saved\n/home/user\n/run.dat"},
      {"ab cd", "", 20, "ab\ncd"},
      {"abcdef", "", 25, "ab\ncd\nef"},
      {"a\nlong line here", "", 60, "a\nlong\nline\nhere"},
      {"x", "", 5, "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string shown = wxCustomStatusBarText::computeCurrentMessage(c.message, c.text, c.width, measure);
    EXPECT_EQ(shown, c.shown);
  }
  EXPECT_EQ(wxCustomStatusBarText::reduceMessageEnd("ab", 5, measure), "");
}

TEST(wxCustomStatusBarTextTest, CutsFallBetweenUtf8Characters) {
  const std::string text = "Überspannung äöü – Kanal µ 12 ✓ Grenzwert ÄÖÜ überschritten";
  for (int width = 20; width < 400; width += 7) {
    EXPECT_TRUE(validUtf8(wxCustomStatusBarText::reduceMessageBegin(text, width, measure))) << width;
    EXPECT_TRUE(validUtf8(wxCustomStatusBarText::reduceMessageEnd(text, width, measure))) << width;
    EXPECT_TRUE(validUtf8(wxCustomStatusBarText::computeCurrentMessage("Fehler: %%", text, width, measure))) << width;
  }
}
