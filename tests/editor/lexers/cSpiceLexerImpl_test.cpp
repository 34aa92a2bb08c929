/*
 * Runs netlists through the SPICE lexer inside a real Scintilla document and compares the
 * character styles and the fold levels of the lines with hand-written expectations. Expected
 * colours are lists of text pieces with a style: joined, the pieces give the text to load, and the
 * same pieces give the styles to compare, so text and expectation stay in step. The fixture holds
 * one document with the lexer attached. Lexer properties set on it last until they are changed, so
 * a test sets them before the pass they are to influence. The last test talks to the lexer's
 * interface without a document.
 */
#include "editor/lexers/cSpiceLexerImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor/lexers/lexerTestSupport.h"

namespace {

using ox3::cSpiceLexerImpl;
using ox3::test::describeRuns;
using ox3::test::joinPieces;
using ox3::test::piecesStyles;
using ox3::test::scintillaTestDocument;
using ox3::test::styledPiece;

// Styles: 0 default, 1 dot command, 8 comment, 9 block comment, 11 keyword,
// 12 expression or value, 14 element name, 15 rest of the line.
enum { D = 0, CMD = 1, COM = 8, BLOCK = 9, KEY = 11, EXPR = 12, ELEM = 14, REST = 15 };

// Fold levels count up from Scintilla's base level: a line outside any fold has 0x400, a line one
// fold deep 0x401, and a continuation line of a model inside a subcircuit 0x402.
constexpr int base = 0x400;
// Flag bit that marks a line as the head of a fold. It is combined with the line's own level, so
// an outermost header reads 0x2400 and a header nested one deep 0x2401.
constexpr int header = 0x2000;

// A netlist that Debian's ngspice runs, with the styles worked out from the
// lexing rules piece by piece.
const std::vector<styledPiece> spiceNetlist = {
    {"* divider test", COM}, {"\n", D},
    {".param", CMD}, {" rval=", D}, {"'2*1k'", EXPR}, {"\n", D},
    {"V1", ELEM}, {" in 0 ", REST}, {"DC", KEY}, {" 5 ", D}, {"$ supply", COM}, {"\n", D},
    {"V2", ELEM}, {" in2 0 ", REST}, {"pulse", KEY}, {"(0 1 0 1n 1n 5n 10n)", EXPR}, {"\n", D},
    {"R3", ELEM}, {" in2 0 1k\n", REST},
    {"R1", ELEM}, {" in out ", REST}, {"{rval}", EXPR}, {" ", D}, {"; series", COM}, {"\n", D},
    {"X1", ELEM}, {" out 0 load r=", REST}, {"1k", EXPR}, {"\n", D},
    {".subckt", CMD}, {" load a b r=", REST}, {"1k", EXPR}, {"\n", D},
    {"R2", ELEM}, {" a b ", REST}, {"{r}", EXPR}, {"\n", D},
    {"C1", ELEM}, {" a b 1n\n", REST},
    {".ends", CMD}, {" load\n", D},
    {".model", CMD}, {" dmod D is=", D}, {"1e-14", EXPR}, {"\n+ n=", D}, {"1.05", EXPR},
    {"\n+ rs=", D}, {"10", EXPR}, {"\n", D},
    {"D1", ELEM}, {" out 0 dmod\n", REST},
    {".tran", CMD}, {" 1n 10n\n", D},
    {".end", CMD}, {"\n", D},
};

// GoogleTest builds a new fixture object per test, so text and properties from one test do not
// reach the next. Inside one test they stay, which matters for the loops over cases below.
class SpiceLexer : public testing::Test {
 protected:
  // GTEST_SKIP returns from SetUp, and GoogleTest then leaves the test body out, so no test body
  // runs while the document pointer is still null.
  void SetUp() override {
    if (!ox3::test::gtkTestInit()) GTEST_SKIP() << "no X display";
    document = std::make_unique<scintillaTestDocument>();
    document->setLexer(cSpiceLexerImpl::LexerFactorySpice());
  }

  // Styles of the whole text after one pass, as runs.
  std::string runsOf(const std::string& text) {
    // Loading the text first replaces what an earlier call left, so one test can check many decks
    // in a row. The lexer's properties stay as they were last set.
    document->setText(text);
    document->colourise();
    return describeRuns(text, document->styles());
  }

  // Fold levels after a full pass, one per document line. A text that ends in a line feed has one
  // more line than it has line feeds, so five written lines give six levels.
  std::vector<int> levelsOf(const std::string& text) {
    document->setText(text);
    document->colourise();
    return document->foldLevels();
  }

  std::unique_ptr<scintillaTestDocument> document;
};

TEST_F(SpiceLexer, ColoursAnNgspiceNetlistAsTheRulesGive) {
  const std::string netlist = joinPieces(spiceNetlist);
  // The styles are checked on a deck that ngspice accepts, so without ngspice the whole test is
  // skipped, colours included. If ngspice refuses the deck, ASSERT_TRUE ends the test before the
  // colours are compared.
  if (!ox3::test::ngspiceAvailable()) GTEST_SKIP() << "ngspice missing";
  ASSERT_TRUE(ox3::test::ngspiceAccepts(netlist));
  EXPECT_EQ(runsOf(netlist), describeRuns(netlist, piecesStyles(spiceNetlist)));
}

TEST_F(SpiceLexer, FoldsSubcircuitsAlwaysAndModelDescriptionsOnRequest) {
  const std::string netlist = joinPieces(spiceNetlist);
  // Lines 7 to 10 are the subcircuit, 11 to 13 the model description; the
  // text ends in a line feed, so an eighteenth, empty line follows.
  std::vector<int> expected(18, base);
  expected[7] = base | header;
  expected[8] = expected[9] = expected[10] = base + 1;
  EXPECT_EQ(levelsOf(netlist), expected);

  // The call to levelsOf below loads the text again and runs a full pass, in which the option
  // takes effect. The subcircuit entries stay in the expectation, so both folds are checked
  // together.
  document->setProperty("foldmodeldescriptions", "1");
  expected[11] = base | header;
  expected[12] = expected[13] = base + 1;
  EXPECT_EQ(levelsOf(netlist), expected);
}

// The same deck with CR LF or CR line ends (as other tools write it) is
// coloured and folded as with line feeds, line by line.
TEST_F(SpiceLexer, CrAndCrLfDecksColourAndFoldAsLineFeedDecks) {
  const std::string lf = joinPieces(spiceNetlist);
  document->setProperty("foldmodeldescriptions", "1");
  // Drops the styles of the line end characters, because CR LF text has one more character per
  // line and whole style strings would not line up. "R1\r\n" and "R1\n" both leave the two styles
  // of "R1".
  auto stylesOutsideLineEnds = [&](const std::string& text) {
    document->setText(text);
    document->colourise();
    const std::string all = document->styles();
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] != '\r' && text[i] != '\n') kept.push_back(all[i]);
    return kept;
  };
  const std::string styles = stylesOutsideLineEnds(lf);
  const std::vector<int> levels = levelsOf(lf);
  for (const std::string end : {"\r\n", "\r"}) {
    SCOPED_TRACE(end == "\r" ? "CR" : "CR LF");
    std::string text;
    // Replaces the deck's 17 line feeds and copies everything else, so the CR text keeps its
    // length and the CR LF text grows by 17 characters.
    for (char c : lf) text += c == '\n' ? end : std::string(1, c);
    EXPECT_EQ(stylesOutsideLineEnds(text), styles);
    // Levels need no filtering: Scintilla counts CR LF as one line end, as it does a lone CR or
    // LF, so the three texts have 18 lines each.
    EXPECT_EQ(levelsOf(text), levels);
  }
}

// One deck fragment with its expected styles under one dialect. The pieces hold no title line; the
// test puts one in front.
struct spiceStyleCase {
  const char* name;
  const char* dialect;
  std::vector<styledPiece> pieces;
};

TEST_F(SpiceLexer, StylesFollowTheDialectRules) {
  // Several cases pair a mark with its near miss. After a blank, "$ c" and "$$c" open a comment
  // while "$x" stays plain text; "# c" comments in mid-line, but "#x" does so only where the line
  // starts. The dialect can turn the same text round: "*.PININFO" is a comment in generic and a
  // command in cdl.
  const std::vector<spiceStyleCase> cases = {
      {"unclosed parenthesis spoils the later expression", "generic",
       {{"R1", ELEM}, {" a b ", REST}, {"(1+2\n", D}, {"R2", ELEM}, {" a b ", REST}, {"(3)\n", D}}},
      {"bang is a plain character", "generic", {{"R1", ELEM}, {" a b 1 ! note\n", REST}}},
      {"bang after a blank is a comment", "eldo", {{"R1", ELEM}, {" a b 1 ", REST}, {"! note", COM}, {"\n", D}}},
      {"star dot is a comment", "generic",
       {{"*.PININFO a:I", COM}, {"\n", D}, {"R1", ELEM}, {" a 0 1\n", REST}}},
      {"star dot is a directive", "cdl",
       {{"*.PININFO", CMD}, {" a:I\n", D}, {"R1", ELEM}, {" a 0 1\n", REST}}},
      {"star dot is a directive", "calibre", {{"*.CONNECT", CMD}, {" a b\n", D}}},
      {"star bar is a directive", "dspf", {{"*|NET", CMD}, {" x 1\n", D}}},
      {"star bar is a comment", "cdl", {{"*|NET x 1", COM}, {"\n", D}}},
      {"dollar before a blank or a dollar comments", "generic",
       {{"R1", ELEM}, {" a b 1 ", REST}, {"$ c", COM}, {"\n", D}, {"R2", ELEM}, {" a b 1 ", REST},
        {"$$c", COM}, {"\n", D}, {"R3", ELEM}, {" a b $x\n", REST}}},
      {"hash before a blank comments in mid-line", "generic",
       {{"R1", ELEM}, {" a 0 1 ", REST}, {"# c", COM}, {"\n", D}, {"R2", ELEM}, {" a 0 #x\n", REST},
        {"#x y", COM}, {"\n", D}}},
      {"spaced assignment", "generic", {{".param", CMD}, {" a = ", D}, {"5", EXPR}, {"\n", D}}},
      {"value with brackets", "generic",
       {{".param", CMD}, {" v=", D}, {"a[1]", EXPR}, {"+f", D}, {"(2)", EXPR}, {" w=", D}, {"1", EXPR}, {"\n", D}}},
      {"line of blanks starts the rest style at its line feed", "generic",
       {{".param", CMD}, {" a=", D}, {"1", EXPR}, {"\n  ", D}, {"\n", REST}, {".end", CMD}, {"\n", D}}},
      {"carriage return ends the line and its last word", "generic",
       {{"V1", ELEM}, {" a 0 ", REST}, {"DC", KEY}, {"\r\n", D}, {".subckt", CMD}, {"\r\n", REST}, {"R1", ELEM},
        {" a b 1\r\n", REST}}},
      {"carriage return after a line feed is passed with it", "generic",
       {{"R1", ELEM}, {" a 0 1\n\r", REST}, {".end", CMD}, {"\n", D}}},
      {"keywords in any case", "generic",
       {{"V1", ELEM}, {" a 0 ", REST}, {"Pwl", KEY}, {"(0 0 1n 1)", EXPR}, {" ", D}, {"AC", KEY}, {" 1\n", D}}},
  };
  for (const spiceStyleCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " (" + c.dialect + ")");
    // Set for every case, since the document is shared by the loop and would otherwise keep the
    // dialect of the case before.
    document->setProperty("spicelexersyntax", c.dialect);
    // Without a title in front, the first line of a case such as "R1 a b 1 ! note" would itself be
    // taken as the deck's title and coloured as a comment from end to end.
    std::vector<styledPiece> deck = {{"deck title", COM}, {"\n", D}};
    deck.insert(deck.end(), c.pieces.begin(), c.pieces.end());
    const std::string text = joinPieces(deck);
    EXPECT_EQ(runsOf(text), describeRuns(text, piecesStyles(deck)));
  }
}

// SPICE reads a deck's first line as its title, whatever it holds; ngspice
// runs each deck, so its first line is no element, command or expression.
// Blanks before the title keep the default style.
TEST_F(SpiceLexer, FirstLineIsTheDecksTitle) {
  const std::vector<std::vector<styledPiece>> decks = {
      {{"V1 in 0 DC 5 (rc test)", COM}, {"\n", D}, {"V1", ELEM}, {" in 0 ", REST}, {"DC", KEY}, {" 1\n", D},
       {"R1", ELEM}, {" in 0 1k\n", REST}, {".op", CMD}, {"\n", D}, {".end", CMD}, {"\n", D}},
      {{".tran 1n 10n", COM}, {"\n", D}, {"R1", ELEM}, {" in 0 1k\n", REST}, {"V1", ELEM}, {" in 0 1\n", REST},
       {".op", CMD}, {"\n", D}, {".end", CMD}, {"\n", D}},
      {{"  ", D}, {"'quoted' rc=1 {x}", COM}, {"\n", D}, {"R1", ELEM}, {" in 0 1k\n", REST}, {"V1", ELEM},
       {" in 0 1\n", REST}, {".op", CMD}, {"\n", D}, {".end", CMD}, {"\n", D}},
  };
  for (const std::vector<styledPiece>& deck : decks) {
    const std::string text = joinPieces(deck);
    SCOPED_TRACE(text.substr(0, text.find('\n')));
    // Here a missing ngspice drops just the acceptance check; the colours below are still
    // compared. EXPECT_TRUE lets the loop go on to the next deck after a refusal.
    if (ox3::test::ngspiceAvailable()) {
      EXPECT_TRUE(ox3::test::ngspiceAccepts(text));
    }
    EXPECT_EQ(runsOf(text), describeRuns(text, piecesStyles(deck)));
  }

  // A file that opens with a subcircuit definition has no title: its first
  // line is the command, coloured and folded from the first pass on as
  // after any later edit.
  const std::vector<styledPiece> subcircuit = {{".SUBCKT", CMD}, {" amp in out\n", REST}, {"R1", ELEM},
                                               {" in out 1k\n", REST}, {".ends", CMD}, {"\n", D},
                                               {"R9", ELEM}, {" a b 1\n", REST}};
  const std::string library = joinPieces(subcircuit);
  EXPECT_EQ(runsOf(library), describeRuns(library, piecesStyles(subcircuit)));
  // Five levels for four written lines: the header, "R1" and ".ends" inside the fold, then "R9"
  // and the empty last line back at the base.
  const std::vector<int> folded = {base | header, base + 1, base + 1, base, base};
  EXPECT_EQ(document->foldLevels(), folded);
  document->colourise(static_cast<long>(library.find("R1")), -1);
  EXPECT_EQ(document->foldLevels(), folded);
  EXPECT_EQ(describeRuns(library, document->styles()), describeRuns(library, piecesStyles(subcircuit)));

  // Restyling from the second line leaves the title as it is, and the
  // second line is no title.
  const std::string text = joinPieces(decks[0]);
  // The result is dropped on purpose: the call loads the deck and colours it once, which gives the
  // partial pass below a styled title to start behind.
  runsOf(text);
  // The title begins with "V1" too, so the search includes the line feed and the added 1 steps
  // over it. The title has 22 characters, so the match is at 22 and the pass starts at 23, the "V"
  // of the second line.
  document->colourise(static_cast<long>(text.find("\nV1") + 1), -1);
  EXPECT_EQ(describeRuns(text, document->styles()), describeRuns(text, piecesStyles(decks[0])));
}

// ngspice refuses "#com" lines, so these blocks are checked without it.
TEST_F(SpiceLexer, BlockCommentRunsToHashEndAndAnEditInsideRestartsInIt) {
  const std::vector<styledPiece> pieces = {{"deck", COM},      {"\n", D},   {"R1", ELEM}, {" a 0 1\n", REST},
                                           {"#com\nanything\n  #END x", BLOCK}, {"\n", D},   {"R2", ELEM},
                                           {" a 0 1\n", REST}};
  const std::string text = joinPieces(pieces);
  EXPECT_EQ(runsOf(text), describeRuns(text, piecesStyles(pieces)));
  // Unlike ".ends", the closing "#END" line already stands at the base level; just the line
  // between the two marks is at 0x401. The end mark is matched here in capitals, and the text
  // after it on its line keeps the block style.
  EXPECT_EQ(document->foldLevels(), (std::vector<int>{base, base, base | header, base + 1, base, base, base}));

  // Typing inside the block styles from that line on, which lies in style 9.
  const std::string::size_type at = text.find("anything");
  // The inserted "R9 " would be coloured as an element name if the pass took its first line for
  // ordinary netlist text, so the comparison shows whether the block state was picked up again.
  document->send(SCI_INSERTTEXT, at, reinterpret_cast<sptr_t>("R9 "));
  document->colourise(static_cast<long>(at), -1);
  std::vector<styledPiece> edited = pieces;
  // Index 4 is the block comment piece. The other pieces stay as they were, so the text before and
  // after the block must keep its styles.
  edited[4].text = "#com\nR9 anything\n  #END x";
  const std::string editedText = joinPieces(edited);
  EXPECT_EQ(describeRuns(editedText, document->styles()), describeRuns(editedText, piecesStyles(edited)));
}

// A text with the level expected for each of its lines, including the empty line after the final
// line feed. The two flags become the values of the folding options.
struct spiceFoldCase {
  const char* name;
  const char* text;
  const char* dialect;
  bool foldComments;
  bool foldModels;
  std::vector<int> levels;
};

TEST_F(SpiceLexer, FoldLevelsFollowTheFoldingRules) {
  const int h = base | header;
  const std::vector<spiceFoldCase> cases = {
      {"subcircuit", ".subckt s a b\nR1 a b 1\nC1 a b 1\n.ends\nR2 a 0 1\n", "generic", false, false,
       {h, base + 1, base + 1, base + 1, base, base}},
      {"subcircuit library line", ".subckt lib x\nR1 a b 1\n.ends\n", "generic", false, false,
       {base, base, base, base}},
      {"macro", ".macro m a\nR1 a 0 1\n.eom\nR2 a 0 1\n", "generic", false, false,
       {h, base + 1, base + 1, base, base}},
      {"comment run", "* a\n* b\n* c\nR1 a 0 1\n", "generic", true, false, {h, base + 1, base + 1, base, base}},
      {"comment run, option off", "* a\n* b\n* c\nR1 a 0 1\n", "generic", false, false,
       {base, base, base, base, base}},
      {"single comment line", "* a\nR1 a 0 1\n", "generic", true, false, {base, base, base}},
      {"empty line inside a comment run", "* a\n\n* b\nR1 a 0 1\n", "generic", true, false,
       {h, base + 1, base + 1, base, base}},
      {"line of blanks ends the look-ahead", "* a\n  \n* b\nR1 a 0 1\n", "generic", true, false,
       {base, base, base, base, base}},
      {"model description", ".model m D\n+ a=1\n+ b=2\nR1 a 0 1\n", "generic", false, true,
       {h, base + 1, base + 1, base, base}},
      {"model with one continuation", ".model m D\n+ a=1\nR1 a 0 1\n", "generic", false, true,
       {base, base, base, base}},
      {"model, option off", ".model m D\n+ a=1\n+ b=2\nR1 a 0 1\n", "generic", false, false,
       {base, base, base, base, base}},
      {"empty line then continuation", ".model m D\n+ a=1\n\n+ b=2\nR1 a 0 1\n", "generic", false, true,
       {h, base + 1, base + 1, base + 1, base, base}},
      {"empty line then content", ".model m D\n+ a=1\n+ b=2\n\nR1 a 0 1\n", "generic", false, true,
       {h, base + 1, base + 1, base, base, base}},
      {"model inside a subcircuit", ".subckt s a b\n.model m D\n+ a=1\n+ b=2\nR1 a b 1\n.ends\n", "generic",
       false, true, {h, h + 1, base + 2, base + 2, base + 1, base + 1, base}},
      {"lone hash end", "R1 a 0 1\n#end\nR2 a 0 1\n", "generic", false, false, {base, base, base, base}},
      {"bang line keeps a model open", ".model m D\n+ a=1\n+ b=2\n  ! c\n+ d=3\nR1 a 0 1\n", "eldo", false,
       true, {h, base + 1, base + 1, base + 1, base + 1, base, base}},
      {"bang line closes a model", ".model m D\n+ a=1\n+ b=2\n  ! c\n+ d=3\nR1 a 0 1\n", "generic", false,
       true, {h, base + 1, base + 1, base, base, base, base}},
  };
  for (const spiceFoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    document->setProperty("spicelexersyntax", c.dialect);
    // Both options are written for each case, "0" included, because a "1" from an earlier case
    // would still be in force.
    document->setProperty("foldcommentlines", c.foldComments ? "1" : "0");
    document->setProperty("foldmodeldescriptions", c.foldModels ? "1" : "0");
    EXPECT_EQ(levelsOf(c.text), c.levels);
  }
}

TEST_F(SpiceLexer, FoldOpenAtTheRangeEndGoesOnUntilItClosesOrAtCommentLine) {
  document->setProperty("foldmodeldescriptions", "1");
  const std::string model = ".model m D\n+ a=1\n+ b=2\n+ c=3\nR1 a 0 1\n.subckt s a b\nR2 a b 1\n";
  document->setText(model);
  // Up to the end of the second continuation line: the fold runs on over
  // "+ c=3" and closes at "R1"; the subcircuit after it is not folded.
  document->colourise(0, static_cast<long>(model.find("+ c=3")));
  // The range ends at position 23, just before "+ c=3", yet that line is expected at 0x401. The
  // ".subckt" line keeps the base level without the header flag, which shows that the pass stopped
  // once the model had closed.
  const int h = base | header;
  EXPECT_EQ(document->foldLevels(), (std::vector<int>{h, base + 1, base + 1, base + 1, base, base, base, base}));

  // Switched on just now, so the model half above ran without comment folding. Model folding stays
  // on but has nothing to act on in the text below.
  document->setProperty("foldcommentlines", "1");
  const std::string comments = "* a\n* b\n* c\n* d\nR1 a 0 1\n";
  document->setText(comments);
  // The comment line after the range ends the pass before its level.
  document->colourise(0, static_cast<long>(comments.find("* c")));
  EXPECT_EQ(document->foldLevels(), (std::vector<int>{h, base + 1, base, base, base, base}));
}

TEST_F(SpiceLexer, FoldingFromInsideAFoldRestartsAtTheLineBeforeIt) {
  const std::string netlist = joinPieces(spiceNetlist);
  const std::vector<int> whole = levelsOf(netlist);
  // Restyle from the line after ".subckt": the pass must back up to the
  // subcircuit's header, else the lines inside would drop to the base level.
  document->fillStyle(0);
  // Wipes the levels of the first pass, so that the lines inside the subcircuit can reach 0x401
  // again only through the partial pass.
  for (int line = 0; line < static_cast<int>(whole.size()); ++line) document->send(SCI_SETFOLDLEVEL, line, base);
  document->send(SCI_SETFOLDLEVEL, 7, base | header);
  document->colourise(static_cast<long>(netlist.find("R2 a b")), -1);
  EXPECT_EQ(document->foldLevels(), whole);
}

// Uses TEST without the fixture: the lexer is called directly, so neither a document nor an X
// display is needed.
TEST(SpiceLexerInterface, AnswersPropertiesAndKeywordListsAsALexer5) {
  Scintilla::ILexer5* lexer = cSpiceLexerImpl::LexerFactorySpice();
  EXPECT_EQ(lexer->Version(), Scintilla::lvRelease5);
  EXPECT_STREQ(lexer->GetName(), "Spice");
  EXPECT_EQ(lexer->GetIdentifier(), 1001);
  EXPECT_EQ(lexer->AllocateSubStyles(0, 1), -1);
  EXPECT_STREQ(lexer->PropertyGet("spicelexersyntax"), "generic");

  // In Scintilla's interface the result of PropertySet is the position from which styling must be
  // redone, and -1 means nothing changed. This lexer answers 0 even when the value is the same as
  // before, as the repeated call shows.
  EXPECT_EQ(lexer->PropertySet("spicelexersyntax", "eldo"), 0);
  EXPECT_STREQ(lexer->PropertyGet("spicelexersyntax"), "eldo");
  EXPECT_EQ(lexer->PropertySet("spicelexersyntax", "eldo"), 0);
  // A dialect name that is not taken does not leave "eldo" in place: the property falls back to
  // "generic", and the answer is 0 again.
  EXPECT_EQ(lexer->PropertySet("spicelexersyntax", "HSPICE"), 0);
  EXPECT_STREQ(lexer->PropertyGet("spicelexersyntax"), "generic");
  // The stored value follows the leading number of the text: "1yes" reads back as "1", and "true",
  // which has no number, as "0".
  EXPECT_EQ(lexer->PropertySet("foldcommentlines", "1yes"), 0);
  EXPECT_STREQ(lexer->PropertyGet("foldcommentlines"), "1");
  EXPECT_EQ(lexer->PropertySet("foldcommentlines", "true"), 0);
  EXPECT_STREQ(lexer->PropertyGet("foldcommentlines"), "0");
  EXPECT_EQ(lexer->PropertySet("fold", "1"), -1);

  // Word lists answer differently from properties: setting the same words again gives -1, as
  // nothing has to be restyled. Index 8 is accepted, while 9 and -1 are refused.
  EXPECT_EQ(lexer->WordListSet(0, "tran dc"), 0);
  EXPECT_EQ(lexer->WordListSet(0, "tran dc"), -1);
  EXPECT_EQ(lexer->WordListSet(8, "x"), 0);
  EXPECT_EQ(lexer->WordListSet(9, "x"), -1);
  EXPECT_EQ(lexer->WordListSet(-1, "x"), -1);
  // The lexer is given up through its own Release, as the Scintilla interface requires, and must
  // not be used after this call.
  lexer->Release();
}

}  // namespace
