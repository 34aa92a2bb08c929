#ifndef OX_BASE_CCOMMANDLINEPARSER_H
#define OX_BASE_CCOMMANDLINEPARSER_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/cExceptions.h"
#include "base/parsers/cParserBaseStringIteratorHandler.h"

namespace ox3 {

namespace commandLineParser {

enum options : std::int32_t {
  library_name = 1,
  cell_name = 2,
  view_name = 3,
  data_base_name = 4,
  overwrite = 5,
  increment = 6,
  verbose = 7,
  silent = 8,
  debug = 9,
  help = 10,
  log_file_name = 11,
  output_path_name = 12,
  nocli = 13,
  only_instantiated_subcircuits = 14,
  interactive = 17,
  socket_definition = 18,
  command_file_name = 19,
  use_existing = 21,
};

}  // namespace commandLineParser

// Reads a program command line into flags, string options, unrecognised
// double-minus words (lower-cased) and positional arguments. Options with
// two minus signs are matched without regard to case; one minus sign is
// followed by letters d, h, i, s, v. Only an unknown letter is an error.
class cCommandLineParser {
 public:
  using options = commandLineParser::options;

  cCommandLineParser();
  // Both throw cLoggedException("parsing of command line failed") when a
  // letter after one minus sign is unknown.
  cCommandLineParser(int count, char** vector);
  cCommandLineParser(int count, const char** vector);

  returnCode parseCommandLine(int count, const char* const* vector);
  returnCode parseCommandLine(int count, const char** vector);
  // Skips the program's name, quotes elements that hold a blank (of an
  // option joined to its value by an equals sign, the value), joins them.
  returnCode parseCommandLineImpl(int count, const char* const* vector);
  // rc_ok when every option word was recognised, rc_failed otherwise.
  returnCode parseCommandLine(const std::string& line);

  bool analyzeSingleMinus(std::string& word);
  // May read the option's values from the line.
  bool analyzeDoubleMinus(std::string& word, cParserBaseStringIterator& cur, const cParserBaseStringIterator& end);

  void clear();
  void addStringOption(options option, const std::string& value);

  bool searchForFlag(options option) const;
  bool silentFlagPresent() const { return searchForFlag(commandLineParser::silent); }
  bool verboseFlagPresent() const { return searchForFlag(commandLineParser::verbose); }
  bool debugFlagPresent() const { return searchForFlag(commandLineParser::debug); }
  bool helpFlagPresent() const { return searchForFlag(commandLineParser::help); }
  bool nocliFlagPresent() const { return searchForFlag(commandLineParser::nocli); }
  bool interactiveFlagPresent() const { return searchForFlag(commandLineParser::interactive); }
  bool socketDefinitionPresent() const { return searchForFlag(commandLineParser::socket_definition); }
  bool useExistingFlagPresent() const { return searchForFlag(commandLineParser::use_existing); }
  bool overwriteFlagPresent() const { return searchForFlag(commandLineParser::overwrite); }
  bool incrementFlagPresent() const { return searchForFlag(commandLineParser::increment); }
  bool onlyInstantiatedSubcircuitsFlagPresent() const {
    return searchForFlag(commandLineParser::only_instantiated_subcircuits);
  }

  // The first string option with that identifier, or "".
  std::string stringOption(options option) const;
  std::string libraryName() const { return stringOption(commandLineParser::library_name); }
  std::string cellName() const { return stringOption(commandLineParser::cell_name); }
  std::string viewName() const { return stringOption(commandLineParser::view_name); }
  std::string dataBaseName() const { return stringOption(commandLineParser::data_base_name); }
  std::string outPathName() const { return stringOption(commandLineParser::output_path_name); }
  std::string getCommandFileName() const { return stringOption(commandLineParser::command_file_name); }

  // "" when there are not that many arguments.
  std::string stringArgument(unsigned int index) const;
  std::string firstStringArgument() const { return stringArgument(0); }
  bool getArgumentAsInteger(unsigned int index, unsigned long long& value) const;
  bool getArgumentAsInteger(unsigned int index, unsigned int& value) const;
  // Exact comparison: give the word in lower case.
  bool checkOtherOption(const std::string& word) const;
  // The unrecognised double-minus words, lower-cased, in command-line order.
  const std::vector<std::string>& otherOptions() const { return otherWords_; }
  static std::string optionToString(options option);
  // No flag, option or argument; the other words are not considered.
  bool isEmpty() const;
  // Prints the content to standard output.
  void p() const;

  std::vector<std::string> stringArguments;
  std::string socketHost;
  std::uint32_t socketPort = 0;
  std::uint32_t logLevel = 3;

 private:
  std::vector<options> flags_;
  std::vector<std::pair<options, std::string>> stringOptions_;
  std::vector<std::pair<options, double>> realOptions_;
  std::vector<std::pair<options, std::int32_t>> integerOptions_;
  std::vector<std::string> otherWords_;
  std::uint32_t compatibilityMode_ = 0;
};

}  // namespace ox3

#endif
