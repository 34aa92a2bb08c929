#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "editor/view/cOxScintilla.h"
#include "tests/editor/scintillaViewTestSupport.h"

namespace ox3::test {
namespace {

// The WCAG contrast ratio of two colours given as the control's 0xBBGGRR.
double viewContrast(unsigned a, unsigned b) {
  auto luminance = [](unsigned c) {
    auto channel = [](unsigned v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel((c >> 16) & 0xFF);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An editor view on the screen with the keyboard, over a file.
class cOxScintillaOnScreenWallClockTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    ASSERT_TRUE(f.x.valid());
    ASSERT_TRUE(f.open(true, "Editor view on screen"));
    v = f.view;
  }
  std::string file(const std::string& name, const std::string& text) {
    const std::string path = (dir / name).string();
    editorWriteBytes(path, text);
    return path;
  }
  // The colours of the screen over the text from position from to to on
  // its line, most frequent first.
  std::vector<unsigned> coloursOver(int from, int to) {
    gtkPumpFor(120);
    int wx = 0, wy = 0;
    v->getWidgetScreenPosition(wx, wy);
    const int x0 = wx + static_cast<int>(v->msg(SCI_POINTXFROMPOSITION, 0, static_cast<unsigned long long>(from)));
    const int x1 = wx + static_cast<int>(v->msg(SCI_POINTXFROMPOSITION, 0, static_cast<unsigned long long>(to)));
    const int y = wy + static_cast<int>(v->msg(SCI_POINTYFROMPOSITION, 0, static_cast<unsigned long long>(from)));
    const int height = static_cast<int>(v->TextHeight(0));
    const std::vector<unsigned> area = f.x.screenArea(x0, y, std::max(x1 - x0, 1), height);
    std::map<unsigned, int> counts;
    for (unsigned c : area) ++counts[c];
    std::vector<std::pair<int, unsigned>> byCount;
    for (const auto& [colour, n] : counts) byCount.push_back({n, colour});
    std::sort(byCount.rbegin(), byCount.rend());
    std::vector<unsigned> colours;
    for (const auto& [n, colour] : byCount) colours.push_back(colour);
    return colours;
  }

  oxTestTempDirectory dir{"oxviewscreen"};
  cScintillaViewFixture f;
  cOxScintilla* v = nullptr;
};

// Typing into a read-only file says so where the user types, and once on
// the status bar while that sign shows.
TEST_F(cOxScintillaOnScreenWallClockTest, TypingIntoAReadOnlyFileSaysSoAtTheCaret) {
  const std::string locked = file("locked.cir", "* locked\nR1 a b 1k\n");
  ::chmod(locked.c_str(), 0444);
  ASSERT_TRUE(v->openFile(locked, false, -1));
  ASSERT_TRUE(v->GetReadOnly());
  v->GotoPos(9);
  f.owner.clear();
  f.type(XK_x);
  f.type(XK_y);
  EXPECT_EQ(v->GetTextStd(), "* locked\nR1 a b 1k\n");
  EXPECT_TRUE(gtkPumpUntil([&] { return v->CallTipActive(); }));
  ASSERT_EQ(f.owner.count(73), 1) << "one status line for the two keys";
  EXPECT_EQ(f.owner.of(73)[0].stringArguments,
            (std::vector<std::string>{"The file \"%%\" can't be edited (read-only).", v->fileName}));
  // A writable text types as usual and shows no sign.
  v->SetReadOnly(false);
  v->CallTipCancel();
  f.type(XK_z);
  EXPECT_EQ(v->GetTextStd(), "* locked\nzR1 a b 1k\n");
  EXPECT_FALSE(v->CallTipActive());
}

// Selected text, a grey comment included, stays readable on the
// selection's background.
TEST_F(cOxScintillaOnScreenWallClockTest, SelectedCommentsKeepAReadableContrast) {
  ASSERT_TRUE(v->openFile(file("deck.sp", "deck title\n* a comment line of the deck\nR1 a b 1k\n"), false, -1));
  v->SetCaretPeriod(0);
  const int from = static_cast<int>(v->PositionFromLine(1));
  const int to = from + 24;
  const std::vector<unsigned> unselected = coloursOver(from, to);
  ASSERT_GE(unselected.size(), 2u);
  v->msg(SCI_SETSEL, static_cast<unsigned long long>(from), static_cast<unsigned long long>(to));
  // Away from the caret, which stands at the selection's end.
  const std::vector<unsigned> selected = coloursOver(from, to - 2);
  ASSERT_GE(selected.size(), 2u);
  const unsigned background = selected[0];
  EXPECT_NE(background, unselected[0]) << "the selection shows";
  double best = 0;
  for (unsigned c : selected) best = std::max(best, viewContrast(background, c));
  EXPECT_GE(best, 4.5) << std::hex << "background " << background;
}

}  // namespace
}  // namespace ox3::test
