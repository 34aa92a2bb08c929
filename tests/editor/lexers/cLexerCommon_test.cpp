#include "editor/lexers/cLexerCommon.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <LexAccessor.h>

#include "tests/editor/lexers/lexerTestSupport.h"

namespace {

// A lexer whose pass runs a script of colouring calls, so that the runs
// of the common base can be watched in a real document.
class scriptedLexer final : public ox3::cLexerCommon {
 public:
  using script = std::function<void(scriptedLexer&)>;
  explicit scriptedLexer(script steps) : steps_(std::move(steps)) {}

  void SCI_METHOD Release() override { delete this; }
  void SCI_METHOD Lex(Sci_PositionU start, Sci_Position length, int, Scintilla::IDocument* document) override {
    Lexilla::LexAccessor styler(document);
    accessor = &styler;
    setBuffer(document->BufferPointer(), static_cast<Sci_Position>(start), length);
    currentStyle = 0;
    steps_(*this);
    saveFlushStyle();
    styler.Flush();
    accessor = nullptr;
  }
  void SCI_METHOD Fold(Sci_PositionU, Sci_Position, int, Scintilla::IDocument*) override {}
  const char* SCI_METHOD GetName() override { return "scripted"; }
  int SCI_METHOD GetIdentifier() override { return 1999; }

  Sci_Position rangeEndOfPass() const { return rangeEnd; }
  const ox3::cParserBaseStringIterator& cursorOfPass() const { return cursor; }
  const ox3::cParserBaseStringIterator& endOfPass() const { return endCursor; }

 private:
  ~scriptedLexer() = default;
  script steps_;
};

class LexerCommonRuns : public testing::Test {
 protected:
  void SetUp() override {
    if (!ox3::test::gtkTestInit()) GTEST_SKIP() << "no X display";
  }

  // Styles of "0123456789" (all 7 before) after a pass over [2, 8).
  std::string pass(scriptedLexer::script steps) {
    ox3::test::scintillaTestDocument document;
    document.setLexer(new scriptedLexer(std::move(steps)));
    document.setText("0123456789");
    document.fillStyle(7);
    document.colourise(2, 8);
    std::string digits;
    for (char style : document.styles()) digits += static_cast<char>('0' + style);
    return digits;
  }
};

TEST_F(LexerCommonRuns, RunsAreColouredWhenTheNextStartsAndNeverPastTheRange) {
  // A run ends where the next begins; the flush gives the last run the
  // rest of the range and leaves the text after it alone.
  EXPECT_EQ(pass([](scriptedLexer& l) {
              l.saveSetNewStyle(2, 1);
              l.saveSetNewStyle(4, 3);
            }),
            "7711333377");
  // A run whose style changes before the next starts takes the new style.
  EXPECT_EQ(pass([](scriptedLexer& l) {
              l.saveSetNewStyle(3, 2);
              l.saveCorrectCurrentStyle(5);
              l.saveSetNewStyle(6, 1);
            }),
            "7705551177");
  // Asking for the style already current neither colours nor restarts.
  EXPECT_EQ(pass([](scriptedLexer& l) {
              l.saveSetNewStyle(3, 2);
              l.saveSetNewStyle(5, 2);
              l.saveSetNewStyle(6, 4);
            }),
            "7702224477");
}

TEST_F(LexerCommonRuns, ColouringStaysInsideTheRangeAndKeepsWhatItWrote) {
  EXPECT_EQ(pass([](scriptedLexer& l) { l.saveColourTo(l.rangeEndOfPass() + 10, 4); }), "7744444477");
  EXPECT_EQ(pass([](scriptedLexer& l) {
              l.saveColourTo(5, 3);
              l.saveColourTo(4, 6);
              l.saveColourTo(1, 6);
              l.saveSetNewStyle(2, 5);
            }),
            "7733335577");
}

TEST_F(LexerCommonRuns, SetBufferStandsOnTheRangeStartWithItsLine) {
  ox3::test::scintillaTestDocument document;
  uint64_t line = 0, position = 0, end = 0;
  char first = 0;
  document.setLexer(new scriptedLexer([&](scriptedLexer& l) {
    line = l.cursorOfPass().getLineNumber();
    position = l.cursorOfPass().getPosition();
    first = *l.cursorOfPass();
    end = l.endOfPass().getPosition();
  }));
  document.setText("a\nbb\nccc\n");
  document.colourise(5, 8);
  EXPECT_EQ(line, 2u);
  EXPECT_EQ(position, 5u);
  EXPECT_EQ(first, 'c');
  EXPECT_EQ(end, 8u);
}

}  // namespace
