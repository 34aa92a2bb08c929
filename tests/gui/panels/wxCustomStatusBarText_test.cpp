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

TEST(wxCustomStatusBarTextTest, PlaceholderShortening) {
  EXPECT_EQ(wxCustomStatusBarText::computeCurrentMessage("Saved %%.", "a.txt", 200, measure), "Saved a.txt.");
  const std::string path = "/home/user/measurements/long/run.dat";
  const std::string shown = wxCustomStatusBarText::computeCurrentMessage("Saved %%", path, 200, measure);
  ASSERT_EQ(shown.rfind("Saved ...", 0), 0u) << shown;
  EXPECT_EQ(path.substr(path.size() - (shown.size() - 9)), shown.substr(9));
  EXPECT_LE(measure(shown), 200);
  EXPECT_GE(measure(shown), 180);
  // Even "..." in place of "%%" is too wide: the head and "...".
  const std::string cut = wxCustomStatusBarText::computeCurrentMessage("A rather long message %%", path, 100, measure);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  EXPECT_EQ(wxCustomStatusBarText::computeCurrentMessage("  say \\\"hi\\\" ", "", 500, measure), "say \"hi\"");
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
