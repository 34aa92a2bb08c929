/*
 * Checks the UPF support at three levels: the lexer colouring text in a real Scintilla document,
 * the skipping routines run directly on strings in memory, and the lookups that turn command and
 * option names into numbers. The colour tests build a text and its expected styles from the same
 * list of pieces, in which blanks before a word belong to that word's piece. Tests that use a
 * document need an X display and are skipped without one; the others call the code directly.
 */
#include "editor/lexers/cUpfLexer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor/lexers/upfVocabulary.h"
#include "tests/editor/lexers/lexerTestSupport.h"

namespace {

using ox3::cUpfLexer;
using ox3::test::describeRuns;
using ox3::test::joinPieces;
using ox3::test::piecesStyles;
using ox3::test::scintillaTestDocument;
using ox3::test::styledPiece;

// Styles: 0 default and object names, 1 command word, 8 comment, 11 option
// name, 12 value in braces.
enum { U0 = 0, UCMD = 1, UCOM = 8, UOPT = 11, UBRACE = 12 };

// Power intent written from IEEE 1801's command syntax; each stretch reaches
// from the end of the previous token to the end of its own.
const std::vector<styledPiece> upfFile = {
    {"upf_version", UCMD}, {" 2.0\n", U0},
    {"set_design_top", UCMD}, {" top\n", U0},
    {"create_power_domain", UCMD}, {" PD_top", U0}, {" -elements", UOPT}, {" {u1 u2}", UBRACE}, {"\n", U0},
    {"create_power_domain", UCMD}, {" PD_core", U0}, {" -elements", UOPT},
    {" {\n    u_core/u_alu\n    u_core/u_fpu }", UBRACE}, {"\n", U0},
    {"create_supply_port", UCMD}, {" VDD", U0}, {" -direction", UOPT}, {" in\n", U0},
    {"create_supply_net", UCMD}, {" VDD", U0}, {" -domain", UOPT}, {" PD_top\n", U0},
    {"connect_supply_net", UCMD}, {" VDD", U0}, {" -ports", UOPT}, {" VDD\n", U0},
    {"set_domain_supply_net", UCMD}, {" PD_top", U0}, {" -primary_power_net", UOPT}, {" VDD", U0},
    {" -primary_ground_net", UOPT}, {" VSS\n", U0},
    {"# isolation of the core outputs \\\n  on two lines", UCOM}, {"\n", U0},
    {"set_isolation", UCMD}, {" iso_core", U0}, {" -domain", UOPT}, {" PD_core", U0},
    {" -isolation_power_net", UOPT}, {" VDD", U0}, {" -clamp_value", UOPT}, {" 0", U0},
    {" \\\n    -applies_to", UOPT}, {" outputs\n", U0},
    {"set_isolation_control", UCMD}, {" iso_core", U0}, {" -domain", UOPT}, {" PD_core", U0},
    {" -isolation_signal", UOPT}, {" iso_en", U0}, {" -isolation_sense", UOPT}, {" high\n", U0},
    {"set_retention", UCMD}, {" ret_core", U0}, {" -domain", UOPT}, {" PD_core", U0},
    {" -retention_power_net", UOPT}, {" VDD\n", U0},
    {"map_retention_cell", UCMD}, {" ret_core", U0}, {" -domain", UOPT}, {" PD_core", U0},
    {" -lib_cells", UOPT}, {" {RETDFF}", UBRACE}, {"\n", U0},
    {"set_scope", UCMD}, {" u1 ;", U0}, {" set_scope", UCMD}, {" ..\n", U0},
};

// Holds a document with the UPF lexer attached, made anew for each test. The lexer takes no
// properties, so the text and the range of the pass are what the tests vary.
class UpfLexer : public testing::Test {
 protected:
  // When there is no display, the skip returns before the document is made, and GoogleTest does
  // not run the test body that would use it.
  void SetUp() override {
    if (!ox3::test::gtkTestInit()) GTEST_SKIP() << "no X display";
    document = std::make_unique<scintillaTestDocument>();
    document->setLexer(cUpfLexer::LexerFactoryUpf());
  }

  // Loads the text and runs one full pass. The text is also handed to describeRuns, so expected
  // and actual styles are described over the same characters.
  std::string runsOf(const std::string& text) {
    document->setText(text);
    document->colourise();
    return describeRuns(text, document->styles());
  }

  std::unique_ptr<scintillaTestDocument> document;
};

TEST_F(UpfLexer, ColoursPowerIntentAsTheRulesGive) {
  const std::string text = joinPieces(upfFile);
  EXPECT_EQ(runsOf(text), describeRuns(text, piecesStyles(upfFile)));
  // The UPF lexer does not fold.
  EXPECT_EQ(document->foldLevels(), std::vector<int>(document->foldLevels().size(), 0x400));
}

// Unlike the SPICE cases these need neither a dialect nor a title line: the first line is ordinary
// UPF and begins with a command word.
struct upfStyleCase {
  const char* name;
  std::vector<styledPiece> pieces;
};

TEST_F(UpfLexer, StylesOfTheEdgeCases) {
  // Words are coloured by their place, not by the vocabulary: "my_command" gets the command style
  // and "-my_option" the option style. Without a backslash the line feed ends the command, so
  // "-domain" on the next line stands where a command word is expected and is coloured as one. In
  // the bracket case the value ends at "}" although "[" is still open, and the "c" after it starts
  // a new command.
  const std::vector<upfStyleCase> cases = {
      {"names outside the vocabulary", {{"my_command", UCMD}, {" obj", U0}, {" -my_option", UOPT}, {" v\n", U0}}},
      {"capitals in a command word", {{"  Create_Supply_Net", UCMD}, {" VSS\n", U0}}},
      {"option line without a backslash",
       {{"create_supply_net", UCMD}, {" VSS\n", U0}, {"  -domain PD_top", UCMD}, {"\n", U0}}},
      {"comment continued onto an empty line", {{"# a \\\n", UCOM}, {"\n", U0}, {"upf_version", UCMD}, {" 2.0\n", U0}}},
      {"semicolon between commands", {{"set_scope", UCMD}, {" a", U0}, {" ;", U0}, {" set_scope", UCMD}, {" b\n", U0}}},
      {"closing bracket of another kind ends a brace value",
       {{"create_power_domain", UCMD}, {" PD", U0}, {" -elements", UOPT}, {" {a [b}", UBRACE}, {" c", UCMD},
        {"\n", U0}}},
      {"opening parenthesis where words begin",
       {{"set_scope", UCMD}, {" (", U0}, {"a", UCMD}, {" b)\n", U0}, {"(", U0}, {"\n", U0},
        {"set_scope", UCMD}, {" x", U0}, {" -y", UOPT}, {" (", U0}, {"z", UCMD}, {"\n", U0}}},
      {"option without a value",
       {{"set_isolation", UCMD}, {" i", U0}, {" -no_isolation", UOPT}, {" -domain", UOPT}, {" PD\n", U0}}},
  };
  for (const upfStyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = joinPieces(c.pieces);
    // The comparison rests on one style per character, so a border between two pieces of equal
    // style has no effect: " a" and " ;" in the semicolon case count as one default stretch.
    EXPECT_EQ(runsOf(text), describeRuns(text, piecesStyles(c.pieces)));
  }
}

TEST_F(UpfLexer, RestylesFromTheStartToTheRangeEndAndNothingAfter) {
  const std::string text = "upf_version 2.0\nset_scope top\ncreate_supply_net VDD\n";
  document->setText(text);
  // Style 5 is none of the styles the lexer is expected to write here, so a character that still
  // has it afterwards was not touched by the pass.
  document->fillStyle(5);
  const auto lineEnd = static_cast<long>(text.find("create_supply_net"));
  // The pass is asked for positions 16 to 30, the second line alone. The expectation below also
  // covers the first line, as the lexer goes back to the start of the text whatever start it is
  // given.
  document->colourise(static_cast<long>(text.find("set_scope")), lineEnd);
  const std::vector<styledPiece> restyled = {
      {"upf_version", UCMD}, {" 2.0\n", U0}, {"set_scope", UCMD}, {" top\n", U0}};
  // The text has 52 characters, so the 22 from position 30 on must still carry the filler. The 5
  // is the style value itself, not the digit character.
  const std::string expected = piecesStyles(restyled) + std::string(text.size() - lineEnd, 5);
  EXPECT_EQ(describeRuns(text, document->styles()), describeRuns(text, expected));
}

// The skipping operations on the framework's string iterator, over texts
// held in memory; `end` may lie before the text's end.
struct upfSkipper : ox3::cUpfFileBase<ox3::cParserBaseStringIterator> {
  // Selects which of the three skipping routines a case runs. Just the comment routine reports
  // whether it found something; for the other two the cursor position is the whole result.
  enum eOperation { comment, blanks, newArgument };
  // The position where the operation leaves the cursor, -1 when
  // skipUpfComment refuses.
  long run(eOperation operation, const std::string& text, unsigned long end) {
    ox3::cParserBaseStringIterator cursor(0, 0, text.c_str());
    // Serves as a bound to compare positions with. It has no text behind it, so it must not be
    // dereferenced.
    const ox3::cParserBaseStringIterator last(0, end, nullptr);
    if (operation == comment) {
      // A refusal is turned into -1, which cannot be mistaken for a position, since those start at
      // 0.
      if (!skipUpfComment(cursor, last)) return -1;
    } else if (operation == blanks) {
      skipUpf(cursor, last);
    } else {
      skipUpfNewArgument(cursor, last);
    }
    return static_cast<long>(cursor.getPosition());
  }
};

TEST(UpfFileBase, SkipsCommentsBlanksAndContinuations) {
  // The strict flag decides whether a new line can carry on a command without a backslash; it
  // matters in the newArgument cases. The expected value is the cursor's position after the call.
  struct skipCase {
    const char* name;
    upfSkipper::eOperation operation;
    bool strict;
    std::string text;
    long end;  // -1: the whole text
    long expected;
  };
  // The line end that closes a comment is not skipped. In "# a \\\nb c\nd" the backslash at 4
  // carries the comment over the line feed at 5, and the cursor stops on the line feed at 9. A
  // continuation counts only if its line end lies inside the range: in " \\\n-x" with end 2 the
  // line feed at 2 is outside, so the cursor stays on the backslash at 1.
  const std::vector<skipCase> cases = {
      {"no comment", upfSkipper::comment, true, "x # y", -1, -1},
      {"comment to its line feed", upfSkipper::comment, true, "# a\nb", -1, 3},
      {"comment to its carriage return", upfSkipper::comment, true, "# a\r\nb", -1, 3},
      {"continued comment", upfSkipper::comment, true, "# a \\\nb c\nd", -1, 9},
      {"continued onto an empty line", upfSkipper::comment, true, "# a \\\n\nb", -1, 6},
      {"continued over a carriage return and a line feed", upfSkipper::comment, true, "# a\\\n\rb\nc", -1, 7},
      {"backslash and carriage return, then the line feed ends it", upfSkipper::comment, true, "# a\\\r\nb", -1, 5},
      {"comment cut by the range end", upfSkipper::comment, true, "# abc\n", 3, 3},
      {"backslash at the range end", upfSkipper::comment, true, "# a\\\nb\n", 4, 4},
      {"blanks and continuation", upfSkipper::blanks, true, "  \\\n\r  \t-x", -1, 8},
      {"backslash without a line end stays", upfSkipper::blanks, true, "  \\x", -1, 2},
      {"continuation at the range end stays", upfSkipper::blanks, true, " \\\n-x", 2, 1},
      {"strict: a dash line does not continue", upfSkipper::newArgument, true, " \n  -x", -1, 1},
      {"loose: a dash line continues", upfSkipper::newArgument, false, " \n\r \t-x", -1, 5},
      {"loose: a brace line continues", upfSkipper::newArgument, false, " \n{a}", -1, 2},
      {"loose: another word stays", upfSkipper::newArgument, false, " \n  y", -1, 1},
  };
  for (const skipCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so that nothing but the strict flag set below differs from a fresh
    // object.
    upfSkipper skipper;
    skipper.flagStrictLineContinuation = c.strict;
    // The sign is tested before the conversion, because -1 cast to an unsigned type would become a
    // huge range end instead of the text's length.
    const unsigned long end = c.end < 0 ? c.text.size() : static_cast<unsigned long>(c.end);
    EXPECT_EQ(skipper.run(c.operation, c.text, end), c.expected);
  }
}

// The vocabulary as IEEE 1801 names it, numbered as the editor numbers it:
// commands from 2 with 36 left out, options from 18.
TEST(UpfVocabulary, NumbersEveryCommandAndOptionAndNothingElse) {
  const std::vector<std::string> commands = {
      "add_domain_elements", "add_port_state", "add_pst_state", "bind_checker", "connect_supply_net",
      "create_hdl2upf_vct", "create_power_domain", "create_power_switch", "create_pst", "create_supply_net",
      "create_supply_port", "create_upf2hdl_vct", "get_supply_net", "load_upf", "map_isolation_cell",
      "map_level_shifter_cell", "map_power_switch", "map_retention_cell", "merge_power_domains", "name_format",
      "save_upf", "set_design_top", "set_domain_supply_net", "set_isolation", "set_isolation_control",
      "set_level_shifter", "set_pin_related_supply", "set_power_switch", "set_retention",
      "set_retention_control", "set_scope", "upf_version", "add_power_state", "associate_supply_set",
      "connect_supply_set", "create_composite_domain", "create_logic_net", "create_logic_port",
      "create_supply_set", "describe_state_transition", "load_simstate_behavior", "load_upf_protected",
      "set_partial_on_translation", "set_port_attributes", "set_retention_elements", "set_simstate_behavior",
      "use_interface_cell", "use_retention_cell"};
  // A set shows two kinds of error at once: two names with the same number make it smaller, and an
  // unknown name adds a 0 that the expected set lacks.
  std::set<int> commandIds;
  for (const std::string& name : commands) commandIds.insert(ox3::string_to_upf_command(name));
  std::set<int> expectedCommands;
  // Gives 48 numbers, 2 to 50 without 36, which matches the 48 names above.
  for (int id = 2; id <= 50; ++id)
    if (id != 36) expectedCommands.insert(id);
  EXPECT_EQ(commandIds, expectedCommands);
  // The sets compare numbers without their names. These four lines tie names to numbers on both
  // sides of the gap and at the end of the range: 35 is followed by 37.
  EXPECT_EQ(ox3::string_to_upf_command("add_power_state"), 34);
  EXPECT_EQ(ox3::string_to_upf_command("associate_supply_set"), 35);
  EXPECT_EQ(ox3::string_to_upf_command("connect_supply_set"), 37);
  EXPECT_EQ(ox3::string_to_upf_command("use_retention_cell"), 50);

  // The order of this list is part of the expectation, because a name's number is 18 plus its
  // index: "domain" at index 3 must give 21, and the last of the 62 names gives 79. The names are
  // written without the leading dash. Option and command numbers overlap from 18 to 50, so a
  // number has a meaning only together with the function that returned it.
  const std::vector<std::string> options = {
      "applies_to", "clamp_value", "control_port", "domain", "direction", "elements", "input_supply_port",
      "isolation_ground_net", "isolation_power_net", "isolation_sense", "isolation_signal", "lib_cell_type",
      "off_state", "on_state", "output_supply_port", "ports", "primary_ground_net", "primary_power_net",
      "restore_signal", "retention_ground_net", "retention_power_net", "save_signal", "assert_r_mutex",
      "assert_rs_mutex", "assert_s_mutex", "error_state", "hdl_type", "include_scope", "lib_cells",
      "lib_model_name", "location", "module", "pins", "port", "power_domains", "pst", "related_ground_pin",
      "related_power_pin", "reuse", "resolve", "rule", "scope", "state", "supplies", "table", "threshold", "vct",
      "version", "cells", "pg_type", "rail_connection", "ack_port", "ack_delay", "on_partial_state",
      "no_isolation", "isolation_prefix", "isolation_suffix", "level_shift_prefix", "level_shift_suffix",
      "no_shift", "no_retention", "all_equivalent"};
  for (size_t i = 0; i < options.size(); ++i)
    EXPECT_EQ(ox3::string_to_upf_argument(options[i]), 18 + static_cast<int>(i)) << options[i];

  // Names are matched exactly: a capital letter, a trailing blank, a leading dash or an extra
  // character makes a name unknown. The answer is then 0, which is free as a mark because commands
  // start at 2 and options at 18.
  for (const char* unknown : {"", "Upf_version", "upf_version ", "-domain", "DOMAIN", "set_scope2"}) {
    EXPECT_EQ(ox3::string_to_upf_command(unknown), 0) << unknown;
    EXPECT_EQ(ox3::string_to_upf_argument(unknown), 0) << unknown;
  }
}

// Needs no display, as the lexer is called without a document.
TEST(UpfLexerInterface, IsALexer5WithoutPropertiesOrFolding) {
  Scintilla::ILexer5* lexer = cUpfLexer::LexerFactoryUpf();
  EXPECT_EQ(lexer->Version(), Scintilla::lvRelease5);
  EXPECT_STREQ(lexer->GetName(), "Upf");
  EXPECT_EQ(lexer->GetIdentifier(), 1002);
  // An answer of -1 tells Scintilla that nothing has to be restyled. Here it comes for a property
  // and for a word list, since this lexer takes neither.
  EXPECT_EQ(lexer->PropertySet("fold", "1"), -1);
  EXPECT_EQ(lexer->WordListSet(0, "a"), -1);
  EXPECT_EQ(lexer->PrivateCall(0, nullptr), nullptr);
  // Ends the lexer's life through the interface; the pointer must not be used afterwards.
  lexer->Release();
}

}  // namespace
