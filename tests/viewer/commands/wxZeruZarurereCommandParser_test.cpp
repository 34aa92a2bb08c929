// Command lines into command records: splitting, keywords, comments, the
// length-prefixed form, the record's reset and the shared helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "viewer/commands/wxZeruZarurereCommand.h"

namespace {

// A record parsed with a logger whose messages are kept.
struct ParserTestLine {
  // Parses the text as part of construction, so a test only has to read the members. The callback
  // is set first so that messages from parsing reach the sink, and the base directory is set first
  // because file names are resolved during the parse.
  explicit ParserTestLine(const std::string& text, const std::string& baseDirectory = "") {
    logger.setLoggerCallBack(&sink);
    command.baseDirectory = baseDirectory;
    ok = command.parseCommandString(text, logger);
  }
  // The logger is given the address of this object's own sink, which a copy would not share.
  ParserTestLine(const ParserTestLine&) = delete;
  // Detaches the sink before the members are destroyed, so that the logger no longer refers to it.
  ~ParserTestLine() { logger.setLoggerCallBack(nullptr); }

  // Declared before the logger and thus destroyed after it.
  ox3::test::oxTestLoggerSink sink;
  ox3::cOxLogger logger;
  wxZeruZarurereCommand command;
  bool ok = false;
};

// One call takes one line: commandText gets that line without outer blanks and in its original
// case, remainingText what follows, trimmed at both ends but with its inner line breaks kept. The
// caller can parse remainingText next.
TEST(wxZeruZarurereCommandParserTest, SplitsLinesKeywordsAndComments) {
  struct Case {
    const char* text;
    bool ok;
    unsigned number;
    const char* commandText;
    const char* remainingText;
  };
  // Three types have no keyword: 310 when there is no command, 311 for a comment, which counts as
  // success, and 324 for an unknown keyword. An empty quoted first word gives 310 as well, yet its
  // text is kept.
  const Case cases[] = {
      {"", false, 310, "", ""},
      {"   \t ", false, 310, "", ""},
      {"\"\" x", false, 310, "\"\" x", ""},
      {"get_status\nzoom_fit\n\nopen_file a", true, 315, "get_status", "zoom_fit\n\nopen_file a"},
      {"  get_status  \r\n\r\n  zoom_fit\r\n", true, 315, "get_status", "zoom_fit"},
      {"#", true, 311, "#", ""},
      {"   # not parsed any further", true, 311, "# not parsed any further", ""},
      {"#open_file x", true, 311, "#open_file x", ""},
      {"no_such_keyword 1 2", false, 324, "no_such_keyword 1 2", ""},
      {"Get_Status", true, 315, "Get_Status", ""},
      {"ZOOM_FIT", true, 345, "ZOOM_FIT", ""},
      {"set_option", false, 310, "set_option", ""},
  };
  for (const Case& c : cases) {
    ParserTestLine line(c.text);
    EXPECT_EQ(line.ok, c.ok) << c.text;
    EXPECT_EQ(line.command.type, c.number) << c.text;
    EXPECT_EQ(line.command.commandText, c.commandText) << c.text;
    EXPECT_EQ(line.command.remainingText, c.remainingText) << c.text;
    // An unknown keyword must fail without a logged message; the return value and type 324 are the
    // only signs of it. "set_option" without a name is exempt from this check.
    if (std::string(c.text) != "set_option") {
      EXPECT_TRUE(line.sink.messages.empty()) << c.text << line.sink.all();
    }
  }
}

TEST(wxZeruZarurereCommandParserTest, WordsKeepCaseQuotesAndBackslashes) {
  struct Case {
    const char* text;
    const char* word;
  };
  // Quotes around a word group it and are dropped, quotes inside a word stay, and an escaped quote
  // loses its backslash. A # within the line is plain text. A backslash before a line break keeps
  // the command going, and both characters remain in the word.
  const Case cases[] = {
      {"set_x_axis_label P \"a b\"", "a b"},
      {"set_x_axis_label P a\"b\"c", "a\"b\"c"},
      {"set_x_axis_label P a\\\"b", "a\"b"},
      {"set_x_axis_label P MiXed", "MiXed"},
      {"set_x_axis_label P #not_a_comment", "#not_a_comment"},
      {"set_x_axis_label P a\\\nb", "a\\\nb"},
  };
  for (const Case& c : cases) {
    ParserTestLine line(c.text);
    ASSERT_TRUE(line.ok) << c.text;
    EXPECT_EQ(line.command.type, 423u);
    EXPECT_EQ(line.command.plotName, "P");
    // The plot name P has gone to plotName, so string argument 0 is the word after it.
    EXPECT_EQ(line.command.getStringArgument(0), c.word) << c.text;
  }
}

TEST(wxZeruZarurereCommandParserTest, LengthPrefixedStringTakesExactlyItsCharacters) {
  // The six characters are a, blank, b, line break, c and d. The counted line break belongs to the
  // string; only the one after "ext" ends the command.
  ParserTestLine prefixed("show_string_in_text_editor 6 a b\ncd ext\nzoom_fit");
  ASSERT_TRUE(prefixed.ok);
  EXPECT_EQ(prefixed.command.type, 481u);
  EXPECT_EQ(prefixed.command.stringArguments, (std::vector<std::string>{"a b\ncd", "ext"}));
  EXPECT_EQ(prefixed.command.remainingText, "zoom_fit");

  // The keyword may be in capitals here too, and the length may have a # in front: three
  // characters are x, tab and y.
  ParserTestLine upper("SHOW_STRING_IN_TEXT_EDITOR #3 x\ty");
  ASSERT_TRUE(upper.ok);
  EXPECT_EQ(upper.command.getStringArgument(0), "x\ty");

  ParserTestLine empty("show_string_in_text_editor 0 .cpp");
  ASSERT_TRUE(empty.ok);
  EXPECT_EQ(empty.command.stringArguments, (std::vector<std::string>{"", ".cpp"}));

  // A leading blank selects the plain split: the length is the string.
  ParserTestLine plain(" show_string_in_text_editor 6 a b\ncd ext");
  // In the plain split the line break ends the command, so "cd ext" is left for the next call.
  ASSERT_TRUE(plain.ok);
  EXPECT_EQ(plain.command.stringArguments, (std::vector<std::string>{"6", "a"}));
  EXPECT_EQ(plain.command.remainingText, "cd ext");
}

TEST(wxZeruZarurereCommandParserTest, ClearResetsEverythingButRemainingTextAndBaseDirectory) {
  // Fills the style fields of both the real and the imaginary part, and leaves a second line as
  // remaining text.
  ParserTestLine line("set_curve_style s c \"solid line\" circles 2 1 2 3 \"dashed line\" crosses 4 5 6 7\nrest");
  ASSERT_TRUE(line.ok);
  wxZeruZarurereCommand& c = line.command;
  // Fields this command doesn't set are given values by hand, so that clear has something to undo.
  c.baseDirectory = "/base";
  c.values = {1, 2};
  c.returnValues = {"r"};
  c.flagRecorded = true;
  c.plotName = "p";
  c.doubleArguments = {1};
  c.clear();
  EXPECT_EQ(c.type, 310u);
  EXPECT_EQ(c.remainingText, "rest");
  EXPECT_EQ(c.baseDirectory, "/base");
  // Indexes, line widths and colours go back to -1, while the position and number arguments
  // checked at the end go back to 0.
  for (int v : {c.sectionIndex, c.itemIndex, c.realLineWidth, c.realRed, c.realGreen, c.realBlue, c.imagLineWidth,
                c.imagRed, c.imagGreen, c.imagBlue})
    EXPECT_EQ(v, -1);
  for (const std::string* s : {&c.commandText, &c.fileName, &c.secondFileName, &c.sectionName, &c.curveName,
                               &c.xTypeName, &c.yTypeName, &c.plotType, &c.realLineStyle, &c.realSymbol,
                               &c.imagLineStyle, &c.imagSymbol, &c.textArgument, &c.plotName})
    EXPECT_TRUE(s->empty());
  // The size is asserted because the loop would pass on an empty vector. NaN equals nothing,
  // itself included, so it has to be tested with isnan.
  ASSERT_EQ(c.zoomLimits.size(), 6u);
  for (double limit : c.zoomLimits) EXPECT_TRUE(std::isnan(limit));
  EXPECT_TRUE(c.values.empty() && c.returnValues.empty() && c.doubleArguments.empty());
  EXPECT_FALSE(c.zoomInPercent || c.cursorInPercent || c.complexValues || c.flagValue || c.flagRecorded);
  EXPECT_EQ(c.cursorPosition, 0);
  EXPECT_EQ(c.numberArgument, 0);
  EXPECT_EQ(c.integerArgument, 0);
}

TEST(wxZeruZarurereCommandParserTest, CopiesCarryEveryField) {
  // The limits are filled in the order min x, max x, min y1, so 3 lands at index 2. A single
  // percent sign sets zoomInPercent for the record.
  ParserTestLine line("zoom p 1 50% 3");
  wxZeruZarurereCommand copy = line.command;
  EXPECT_EQ(copy.type, 419u);
  EXPECT_EQ(copy.plotName, "p");
  EXPECT_TRUE(copy.zoomInPercent);
  EXPECT_EQ(copy.zoomLimits[2], 3);
  EXPECT_EQ(copy.commandText, "zoom p 1 50% 3");
}

// Numbers beyond the commands, such as 0, 309 and 592, must count as critical, whereas 310, 311
// and 324 must not.
TEST(wxZeruZarurereCommandParserTest, CriticalCommandsAndReturnValues) {
  const std::vector<unsigned> critical = {0,   300, 309, 316, 317, 318, 322, 323, 350, 351, 352, 353, 367, 370, 371,
                                          381, 382, 383, 384, 396, 399, 407, 414, 415, 416, 419, 420, 422, 425, 455,
                                          460, 479, 482, 493, 497, 510, 523, 587, 588, 592, 600};
  const std::vector<unsigned> notCritical = {310, 311, 312, 315, 319, 321, 324, 349, 354, 368, 372, 380, 385,
                                             395, 397, 398, 408, 413, 417, 418, 421, 426, 454, 461, 478, 483,
                                             492, 494, 496, 498, 509, 511, 522, 524, 586, 589, 591};
  // Only the type is set and nothing is parsed, so the answers here follow from the number alone.
  wxZeruZarurereCommand command;
  for (unsigned n : critical) {
    command.type = n;
    EXPECT_TRUE(command.checkCommandIsCritical()) << n;
  }
  for (unsigned n : notCritical) {
    command.type = n;
    EXPECT_FALSE(command.checkCommandIsCritical()) << n;
  }
  command.pushReturnValue(-12);
  command.pushReturnValue(0);
  // One more than a 32-bit int can hold, so the parameter must be wider than that.
  command.pushReturnValue(2147483648L);
  EXPECT_EQ(command.returnValues, (std::vector<std::string>{"-12", "0", "2147483648"}));
}

TEST(wxZeruZarurereCommandParserTest, SubstitutesTheStarPlotOnly) {
  struct Case {
    const char* command;
    const char* plot;
    const char* after;
  };
  // The new name is put in quotes, so "P 2" stays one word. One star is replaced: a*b is left
  // alone, and a quoted star is taken before a bare one. An empty plot name, another plot or an
  // unknown command leaves the text as it is.
  const Case cases[] = {
      {"make_plot_visible *", "P2", "make_plot_visible \"P2\""},
      {"make_plot_visible \"*\"", "P 2", "make_plot_visible \"P 2\""},
      {"set_x_axis_label * a*b", "P2", "set_x_axis_label \"P2\" a*b"},
      {"set_x_axis_label * \"*\"", "P2", "set_x_axis_label * \"P2\""},
      {"make_plot_visible other", "P2", "make_plot_visible other"},
      {"make_plot_visible *", "", "make_plot_visible *"},
      {"no_such_command *", "P2", "no_such_command *"},
      {"zoom_fit", "P2", "zoom_fit"},
  };
  for (const Case& c : cases) {
    wxZeruZarurereCommand command;
    std::string text = c.command;
    command.substitutePlotName(text, c.plot);
    EXPECT_EQ(text, c.after) << c.command;
  }
  wxZeruZarurereCommand command;
  std::string text = "make_plot_visible *";
  command.substitutePlotName(text, "P2");
  // The call parses the text into the record before replacing the star, so the record still shows
  // the star while the text has the new name.
  EXPECT_EQ(command.plotName, "*");
  EXPECT_EQ(command.commandText, "make_plot_visible *");
}

TEST(wxZeruZarurereCommandParserTest, FileNamesForFilesToWrite) {
  struct Case {
    const char* directory;
    const char* name;
    std::string result;
  };
  // "~" is expanded only when it stands alone or before a slash; "~other" is neither expanded nor
  // joined to the directory.
  const Case cases[] = {
      {"/home/u", "x/y.csv", "/home/u/x/y.csv"},
      {"/home/u", "/abs/y.csv", "/abs/y.csv"},
      {"/home/u", "~/y.csv", std::string(std::getenv("HOME")) + "/y.csv"},
      {"/home/u", "~", std::getenv("HOME")},
      {"/home/u", "~other/y.csv", "~other/y.csv"},
      {"", "x/y.csv", "x/y.csv"},
      {"/home/u", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wxZeruZarurereCommand::computeAbsoluteFileNameMightNotExist(c.directory, c.name), c.result) << c.name;
}

TEST(wxZeruZarurereCommandParserTest, FileNamesForFilesThatMustExist) {
  const ox3::test::oxTestTempDirectory temp{"oxcommandparser"};
  ASSERT_TRUE(temp.ok());
  const std::string dir = temp.string();
  // The temporary streams close at the end of their statements, so both files are on disk before
  // the lookups.
  std::ofstream(temp / "wave.raw") << "x";
  std::ofstream(temp / "run.cmd") << "zoom_fit\n";

  EXPECT_EQ(wxZeruZarurereCommand::computeAbsoluteFileName(dir, "wave.raw"), dir + "/wave.raw");
  // A name that isn't found comes back as given, without the directory, unlike in the function for
  // files to write.
  EXPECT_EQ(wxZeruZarurereCommand::computeAbsoluteFileName(dir, "missing.raw"), "missing.raw");
  EXPECT_EQ(wxZeruZarurereCommand::computeAbsoluteFileName("", "wave.raw"), "wave.raw");
  EXPECT_EQ(wxZeruZarurereCommand::computeAbsoluteFileName("/elsewhere", dir + "/wave.raw"), dir + "/wave.raw");
  // A pattern is replaced by the file it matches; without a match it is returned unchanged.
  EXPECT_EQ(wxZeruZarurereCommand::computeAbsoluteFileName("", dir + "/*.cmd"), dir + "/run.cmd");
  EXPECT_EQ(wxZeruZarurereCommand::computeAbsoluteFileName("", dir + "/*.none"), dir + "/*.none");
  EXPECT_EQ(wxZeruZarurereCommand::computeAbsoluteFileName(dir, ""), "");

  // The parser passes its base directory, which clear keeps.
  ParserTestLine open("open_file wave.raw", dir);
  ASSERT_TRUE(open.ok);
  EXPECT_EQ(open.command.fileName, dir + "/wave.raw");
  ASSERT_TRUE(open.command.parseCommandString("execute_command_file run.cmd", open.logger));
  EXPECT_EQ(open.command.fileName, dir + "/run.cmd");
  // The directory "out" was never created, yet the name is joined to the base directory, since an
  // export names a file still to be written.
  ASSERT_TRUE(open.command.parseCommandString("export_as_data p out/data.csv", open.logger));
  EXPECT_EQ(open.command.fileName, dir + "/out/data.csv");
}

}  // namespace
