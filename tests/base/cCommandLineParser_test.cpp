/*
 * Checks how cCommandLineParser turns a command line, given as one string or as an argument
 * vector, into flags, string options, a log level, a socket address and plain arguments. Most
 * tests feed a line to a parser and then query what it stored. They also fix the error behaviour:
 * parsing returns a code, while the constructors throw. Each parse replaces the result of the one
 * before, which several tests use by parsing repeatedly with one object.
 */
#include "base/cCommandLineParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ox3::cCommandLineParser;
namespace op = ox3::commandLineParser;

TEST(cCommandLineParserTest, FlagsFromWordsAndLetters) {
  struct Case {
    std::string line;
    std::vector<op::options> present;
  };
  // Words and letters are read without regard to case, and letters can be joined after one dash.
  // Any word beginning with "inter" means interactive, so "--interx" counts too, while the shorter
  // "--int" tested further down does not.
  const Case cases[] = {
      {"--silent", {op::silent}},
      {"--VERBOSE", {op::verbose}},
      {"--Debug --help --nocli", {op::debug, op::help, op::nocli}},
      {"--use_existing", {op::use_existing}},
      {"--inter", {op::interactive}},
      {"--interactive", {op::interactive}},
      {"--interx", {op::interactive}},
      {"-d -h -i -s -v", {op::debug, op::help, op::interactive, op::silent, op::verbose}},
      {"-vd", {op::verbose, op::debug}},
      {"-SV", {op::silent, op::verbose}},
  };
  const op::options all[] = {op::silent,      op::verbose, op::debug,        op::help,
                             op::nocli,       op::use_existing, op::interactive, op::socket_definition};
  for (const Case& c : cases) {
    cCommandLineParser parser;
    EXPECT_EQ(parser.parseCommandLine(c.line), ox3::rc_ok) << c.line;
    for (const op::options option : all) {
      // Flags not listed in the case must be absent, so a word that sets one flag too many fails
      // as well.
      const bool expected = std::find(c.present.begin(), c.present.end(), option) != c.present.end();
      EXPECT_EQ(parser.searchForFlag(option), expected) << c.line << " flag " << option;
    }
    EXPECT_FALSE(parser.isEmpty());
  }
}

TEST(cCommandLineParserTest, NamedQueriesReadTheirFlags) {
  cCommandLineParser parser;
  parser.parseCommandLine("--silent -v --debug -h --nocli -i --use_existing");
  EXPECT_TRUE(parser.silentFlagPresent());
  EXPECT_TRUE(parser.verboseFlagPresent());
  EXPECT_TRUE(parser.debugFlagPresent());
  EXPECT_TRUE(parser.helpFlagPresent());
  EXPECT_TRUE(parser.nocliFlagPresent());
  EXPECT_TRUE(parser.interactiveFlagPresent());
  EXPECT_TRUE(parser.useExistingFlagPresent());
  EXPECT_FALSE(parser.socketDefinitionPresent());
  EXPECT_FALSE(parser.overwriteFlagPresent());
  EXPECT_FALSE(parser.incrementFlagPresent());
  EXPECT_FALSE(parser.onlyInstantiatedSubcircuitsFlagPresent());
}

TEST(cCommandLineParserTest, CommandFileAfterEqualsOrBlanks) {
  for (const std::string line :
       {"--command_file=run.cmd", "--command_file run.cmd", "--command_file = run.cmd", "--COMMAND_FILE \"run.cmd\""}) {
    cCommandLineParser parser;
    EXPECT_EQ(parser.parseCommandLine(line), ox3::rc_ok);
    EXPECT_EQ(parser.getCommandFileName(), "run.cmd") << line;
    // Naming a command file also switches on interactive mode; the option without a file name,
    // tested below, leaves it off.
    EXPECT_TRUE(parser.interactiveFlagPresent()) << line;
    EXPECT_TRUE(parser.stringArguments.empty()) << line;
  }
  cCommandLineParser parser;
  parser.parseCommandLine("--command_file");
  EXPECT_EQ(parser.getCommandFileName(), "");
  EXPECT_FALSE(parser.interactiveFlagPresent());
}

TEST(cCommandLineParserTest, LogFileWithOptionalLevel) {
  struct Case {
    std::string line;
    std::string file;
    unsigned level;
    std::vector<std::string> arguments;
  };
  // The level is optional and stays 3 if no number follows the file name. In "--log out.log 5
  // data.txt" the 5 is taken as level and data.txt remains an argument. With a repeated --log the
  // first file name is kept, but the level falls back to 3, because the second one names none.
  const Case cases[] = {
      {"--log file 4", "file", 4, {}},
      {"--log out.log 5 data.txt", "out.log", 5, {"data.txt"}},
      {"--log out.log", "out.log", 3, {}},
      {"--log out.log data.txt", "out.log", 3, {"data.txt"}},
      {"--log", "", 3, {}},
      {"--log a.log 7 --log b.log", "a.log", 3, {}},
      // A level beyond 32 bits is refused and read as the next word.
      {"--log out.log 4294967296", "out.log", 3, {"4294967296"}},
      {"--log out.log 4294967295", "out.log", 4294967295u, {}},
      {"--log out.log 18446744073709551621 x", "out.log", 3, {"18446744073709551621", "x"}},
  };
  for (const Case& c : cases) {
    cCommandLineParser parser;
    EXPECT_EQ(parser.parseCommandLine(c.line), ox3::rc_ok);
    EXPECT_EQ(parser.stringOption(op::log_file_name), c.file) << c.line;
    EXPECT_EQ(parser.logLevel, c.level) << c.line;
    EXPECT_EQ(parser.stringArguments, c.arguments) << c.line;
  }
}

TEST(cCommandLineParserTest, SocketNeedsHostAndPort) {
  cCommandLineParser parser;
  parser.parseCommandLine("--socket localhost 4000 file");
  EXPECT_TRUE(parser.socketDefinitionPresent());
  EXPECT_EQ(parser.socketHost, "localhost");
  EXPECT_EQ(parser.socketPort, 4000u);
  EXPECT_EQ(parser.stringArguments, std::vector<std::string>{"file"});

  // The host is dropped when no port follows, and nothing remains of the address from the previous
  // parse.
  parser.parseCommandLine("--socket localhost");
  EXPECT_FALSE(parser.socketDefinitionPresent());
  EXPECT_EQ(parser.socketHost, "");
  EXPECT_EQ(parser.socketPort, 0u);

  // A number beyond 32 bits is not taken as a port; it stays a word of its own.
  parser.parseCommandLine("--socket localhost 4294967296 file");
  // The host word is used up even though the definition fails: only the refused number and "file"
  // become arguments.
  EXPECT_FALSE(parser.socketDefinitionPresent());
  EXPECT_EQ(parser.socketPort, 0u);
  EXPECT_EQ(parser.stringArguments, (std::vector<std::string>{"4294967296", "file"}));

  // The limit applies to the value and not to the number of digits: this port has 13 digits, but
  // its value is the largest that fits in 32 bits.
  parser.parseCommandLine("--socket localhost 0004294967295");
  EXPECT_TRUE(parser.socketDefinitionPresent());
  EXPECT_EQ(parser.socketPort, 4294967295u);
  EXPECT_TRUE(parser.stringArguments.empty());
}

TEST(cCommandLineParserTest, OtherWordsAreKeptLowerCased) {
  cCommandLineParser parser;
  EXPECT_EQ(parser.parseCommandLine("--Show_Control_Panel --int"), ox3::rc_ok);
  EXPECT_TRUE(parser.checkOtherOption("show_control_panel"));
  // Words are lowered when stored, but the query is compared as given, so callers must ask in
  // lower case.
  EXPECT_FALSE(parser.checkOtherOption("Show_Control_Panel"));
  EXPECT_TRUE(parser.checkOtherOption("int"));
  EXPECT_FALSE(parser.interactiveFlagPresent());
  // Other words alone leave the parser empty.
  EXPECT_TRUE(parser.isEmpty());
}

// The unknown x makes the parse fail, but reading goes on: v before it is kept and so is the file
// after it.
TEST(cCommandLineParserTest, UnknownLetterFailsButKeepsEarlierFlags) {
  cCommandLineParser parser;
  EXPECT_EQ(parser.parseCommandLine("-vx file"), ox3::rc_failed);
  EXPECT_TRUE(parser.verboseFlagPresent());
  EXPECT_EQ(parser.firstStringArgument(), "file");

  const char* vector[] = {"program", "-vx"};
  // A constructor has no return code, so the same failure arrives as an exception. The second form
  // below does this for a vector of non-const strings.
  try {
    cCommandLineParser thrown(2, vector);
    FAIL() << "no exception";
  } catch (const ox3::cLoggedException&) {
  }
  char program[] = "program";
  char letters[] = "-q";
  char* mutableVector[] = {program, letters};
  EXPECT_THROW(cCommandLineParser(2, mutableVector), ox3::cLoggedException);
}

TEST(cCommandLineParserTest, UnreadableWordEndsTheParse) {
  struct Case {
    std::string line;
    std::vector<std::string> arguments;
  };
  // A lone dash, a bare double dash, an option without a name, an empty quoted word or a newline
  // stops the reading. What came before is kept and the result is still rc_ok, so the return code
  // does not reveal the words left out. A tab, in contrast, separates words as a blank does.
  const Case cases[] = {
      {"a - b c", {"a"}},
      {"a -- b", {"a"}},
      {"a --=x b", {"a"}},
      {"a \"\" b", {"a"}},
      {"a\nb", {"a"}},
      {"a\tb  \"c d\"", {"a", "b", "c d"}},
  };
  for (const Case& c : cases) {
    cCommandLineParser parser;
    EXPECT_EQ(parser.parseCommandLine(c.line), ox3::rc_ok) << c.line;
    EXPECT_EQ(parser.stringArguments, c.arguments) << c.line;
  }
}

TEST(cCommandLineParserTest, VectorElementsWithBlanksStayWhole) {
  // The first element is the program name and never becomes an argument, so "my file.txt" has
  // index 0 and "second" index 1. An index past the end gives empty text.
  const char* vector[] = {"viewer", "my file.txt", "--nocli", "second"};
  cCommandLineParser parser(4, vector);
  EXPECT_EQ(parser.stringArguments, (std::vector<std::string>{"my file.txt", "second"}));
  EXPECT_TRUE(parser.nocliFlagPresent());
  EXPECT_EQ(parser.stringArgument(1), "second");
  EXPECT_EQ(parser.stringArgument(2), "");

  const char* const* constVector = vector;
  // A count of 1 covers the program name alone, which leaves the parser empty.
  EXPECT_EQ(parser.parseCommandLine(1, constVector), ox3::rc_ok);
  EXPECT_TRUE(parser.isEmpty());
  EXPECT_EQ(parser.firstStringArgument(), "");
}

// A command file under a folder with blanks, given in either form: the
// option joined to its value by an equals sign stays an option.
TEST(cCommandLineParserTest, ACommandFileWithBlanksInEitherForm) {
  const std::string path = "/home/lab user/lauf fr \xC3\xBC.cmd";
  const std::string joined = "--command_file=" + path;
  // The vectors hold bare pointers into path and joined, so both strings must outlive the loop.
  const std::vector<std::vector<const char*>> vectors = {
      {"viewer", joined.c_str(), "data.raw"}, {"viewer", "--command_file", path.c_str(), "data.raw"}};
  for (std::vector<const char*> vector : vectors) {
    cCommandLineParser parser(int(vector.size()), vector.data());
    EXPECT_EQ(parser.getCommandFileName(), path) << vector[1];
    EXPECT_TRUE(parser.interactiveFlagPresent()) << vector[1];
    EXPECT_EQ(parser.stringArguments, std::vector<std::string>{"data.raw"}) << vector[1];
  }
  // A file name with an equals sign and a blank stays one file name.
  const char* other[] = {"viewer", "a=b c.csv"};
  cCommandLineParser parser;
  EXPECT_EQ(parser.parseCommandLine(2, other), ox3::rc_ok);
  EXPECT_EQ(parser.stringArguments, std::vector<std::string>{"a=b c.csv"});
}

// 5000000000 does not fit in 32 bits and is therefore read through the 64-bit overload. Text that
// is no number and an index past the last argument both return false.
TEST(cCommandLineParserTest, ArgumentsAsIntegers) {
  cCommandLineParser parser;
  parser.parseCommandLine("42 5000000000 abc");
  unsigned int small = 0;
  unsigned long long large = 0;
  EXPECT_TRUE(parser.getArgumentAsInteger(0, small));
  EXPECT_EQ(small, 42u);
  EXPECT_TRUE(parser.getArgumentAsInteger(1, large));
  EXPECT_EQ(large, 5000000000ull);
  EXPECT_FALSE(parser.getArgumentAsInteger(2, small));
  EXPECT_FALSE(parser.getArgumentAsInteger(3, large));
}

TEST(cCommandLineParserTest, ReuseStartsFromScratch) {
  cCommandLineParser parser;
  parser.parseCommandLine("--verbose --log x.log 6 --socket h 1 file --other");
  parser.addStringOption(op::library_name, "lib");
  EXPECT_EQ(parser.libraryName(), "lib");
  // Even an empty line clears everything, including an option added by hand and the log level,
  // which returns to 3.
  parser.parseCommandLine("");
  EXPECT_TRUE(parser.isEmpty());
  EXPECT_FALSE(parser.checkOtherOption("other"));
  EXPECT_EQ(parser.logLevel, 3u);
  EXPECT_EQ(parser.socketHost, "");
  EXPECT_EQ(parser.libraryName(), "");
}

TEST(cCommandLineParserTest, OptionTexts) {
  EXPECT_EQ(cCommandLineParser::optionToString(op::verbose), "verbose flag");
  EXPECT_EQ(cCommandLineParser::optionToString(op::only_instantiated_subcircuits), "only instantiated subckt flag");
  // Options without a text of their own give an empty string.
  EXPECT_EQ(cCommandLineParser::optionToString(op::silent), "");
  EXPECT_EQ(cCommandLineParser::optionToString(op::command_file_name), "");
}

TEST(cCommandLineParserTest, DumpListsTheContent) {
  cCommandLineParser parser;
  parser.parseCommandLine("--verbose --log out.log file");
  testing::internal::CaptureStdout();
  parser.p();
  // Headings are printed even for empty sections, so the text must match as a whole; the log level
  // has no entry in it.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "flags == \n + verbose flag\nstring options == \n + log file name ~ out.log\n"
            "double options == \nint options == \nstring arguments == \n + file\n"
            "compatibility == \n   default\n");
}

}  // namespace
