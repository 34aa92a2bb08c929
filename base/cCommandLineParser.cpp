/*
 * Turns a command line into flags, string options, plain arguments and a list of unrecognised
 * double-dash words. An argument vector is first joined into one quoted line, so both input forms
 * run through the same loop in parseCommandLine. That loop counts the leading dashes of a word and
 * hands it to analyzeSingleMinus or analyzeDoubleMinus; the latter may move the shared iterator on
 * to consume an option's values. A parse starts by clearing earlier results, and the query methods
 * read what the last one stored.
 */
#include "base/cCommandLineParser.h"

#include <iostream>
#include <iterator>
#include <limits>

#include "base/text/cOxString.h"
#include "base/parsers/cParserBase.h"

namespace ox3 {

using namespace commandLineParser;

namespace {

using Iterator = cParserBaseStringIterator;
using Lexer = cParserBase<Iterator>;

const char* const kCompatibilityTexts[] = {"   default", "   eldo", "   hspice", "   spectre", "   hsim"};

// An unsigned number that fits 32 bits. A larger one is not taken and the
// iterator stays where it was, so the word is read as the next word.
bool readUnsigned32(const Lexer& lexer, Iterator& cur, const Iterator& end, std::uint32_t& value) {
  const Iterator start = cur;
  // Leading zeros are left out of the digit count only, so 42 padded with ten zeros counts as two
  // digits and is not refused for its length.
  Iterator significant = cur;
  while (significant < end && *significant == '0') ++significant;
  long long read = 0;
  if (!lexer.parseUnsignedInteger(cur, end, read)) return false;
  // The lexer wraps beyond 64 bits, so more than ten significant digits are
  // refused before the value is looked at.
  const bool tooLong = cur.getPosition() - significant.getPosition() > 10;
  // Ten digits is the length of 4294967295, the largest value accepted; 4294967296 is just as long
  // and is caught by the range test instead.
  if (tooLong || read < 0 || read > std::numeric_limits<std::uint32_t>::max()) {
    cur = start;
    return false;
  }
  value = static_cast<std::uint32_t>(read);
  return true;
}

void skipEquals(Iterator& cur, const Iterator& end) {
  while (cur < end && *cur == '=') ++cur;
}

bool holdsBlank(const std::string& text) { return text.find_first_of(" \t") != std::string::npos; }

// One element of the argument vector as one word of the joined line. An
// option given with its value in the same element ("--command_file=a b.cmd")
// keeps its name bare and has only the value quoted: quoted whole, the
// element would be read as a file name.
std::string quotedElement(const std::string& element) {
  if (!holdsBlank(element)) return element;
  const size_t equals = element.find('=');
  // The name must be free of blanks too: --log=my run.txt becomes --log="my run.txt", while an
  // element with a blank before its equals sign is quoted whole.
  if (element.starts_with("--") && equals != std::string::npos && !holdsBlank(element.substr(0, equals)))
    return element.substr(0, equals + 1) + '"' + element.substr(equals + 1) + '"';
  return '"' + element + '"';
}

}  // namespace

cCommandLineParser::cCommandLineParser() = default;

// The one thing that makes a parse fail, and so throws here, is an unknown letter in a single-dash
// group.
cCommandLineParser::cCommandLineParser(int count, char** vector) {
  if (parseCommandLineImpl(count, vector) != rc_ok) throw cLoggedException("parsing of command line failed");
}

cCommandLineParser::cCommandLineParser(int count, const char** vector) {
  if (parseCommandLineImpl(count, vector) != rc_ok) throw cLoggedException("parsing of command line failed");
}

returnCode cCommandLineParser::parseCommandLine(int count, const char* const* vector) {
  return parseCommandLineImpl(count, vector);
}

returnCode cCommandLineParser::parseCommandLine(int count, const char** vector) {
  return parseCommandLineImpl(count, vector);
}

returnCode cCommandLineParser::parseCommandLineImpl(int count, const char* const* vector) {
  std::string line;
  // Element 0 is the program name and is skipped. A null vector yields an empty line, which parses
  // successfully.
  for (int i = 1; i < count && vector != nullptr; ++i) {
    line += quotedElement(vector[i] != nullptr ? vector[i] : "");
    line += ' ';
  }
  return parseCommandLine(line);
}

returnCode cCommandLineParser::parseCommandLine(const std::string& line) {
  clear();
  const Lexer lexer;
  Iterator cur(0, 0, line.c_str());
  // The end iterator carries a position but no text, so it is there to be compared with, not
  // dereferenced.
  const Iterator end(0, line.size(), nullptr);
  returnCode result = rc_ok;
  lexer.skipWhiteSpace(cur, end);
  while (cur < end) {
    int minusSigns = 0;
    if (*cur == '-') {
      ++minusSigns;
      ++cur;
      if (cur < end && *cur == '-') {
        ++minusSigns;
        ++cur;
      }
    }
    std::string word;
    // In --command_file=run.cmd the option word ends before the equals sign, which leaves the
    // value for that option's own branch to read.
    const bool read = minusSigns > 0 ? lexer.parseStringUntilEquals(cur, end, word) : lexer.parseString(cur, end, word);
    if (!read) break;
    if (!word.empty()) {
      bool known = true;
      if (minusSigns == 2)
        known = analyzeDoubleMinus(word, cur, end);
      else if (minusSigns == 1)
        known = analyzeSingleMinus(word);
      else
        stringArguments.push_back(word);
      // The failure is remembered, not returned at once, so the words after it are still parsed
      // and stored.
      if (!known) result = rc_failed;
    }
    // Equals signs that no option consumed are dropped here: --debug=x sets the debug flag and
    // leaves x to be read as a plain argument.
    skipEquals(cur, end);
    lexer.skipWhiteSpace(cur, end);
  }
  return result;
}

// Letters can be bundled in either case: -dV records debug and verbose. With -dx the answer is
// false, yet debug stays recorded.
bool cCommandLineParser::analyzeSingleMinus(std::string& word) {
  oxString::to_lower(word);
  for (const char letter : word) {
    switch (letter) {
      case 'd': flags_.push_back(debug); break;
      case 'h': flags_.push_back(help); break;
      case 'i': flags_.push_back(interactive); break;
      case 's': flags_.push_back(silent); break;
      case 'v': flags_.push_back(verbose); break;
      default: return false;
    }
  }
  return true;
}

bool cCommandLineParser::analyzeDoubleMinus(std::string& word, Iterator& cur, const Iterator& end) {
  const Lexer lexer;
  oxString::to_lower(word);
  if (word == "silent") {
    flags_.push_back(silent);
  } else if (word == "verbose") {
    flags_.push_back(verbose);
  } else if (word == "debug") {
    flags_.push_back(debug);
  } else if (word == "help") {
    flags_.push_back(help);
  } else if (word == "nocli") {
    flags_.push_back(nocli);
  } else if (word == "socket") {
    // Host and port are held locally until both have been read, so an incomplete --socket sets no
    // flag and leaves the members as they were. If the port is refused, the host word has still
    // been consumed.
    std::string host;
    std::uint32_t port = 0;
    lexer.skipWhiteSpace(cur, end);
    if (lexer.parseString(cur, end, host)) {
      lexer.skipWhiteSpace(cur, end);
      if (readUnsigned32(lexer, cur, end, port)) {
        socketHost = host;
        socketPort = port;
        flags_.push_back(socket_definition);
      }
    }
  } else if (word.starts_with("inter")) {
    flags_.push_back(interactive);
  } else if (word == "use_existing") {
    flags_.push_back(use_existing);
  } else if (word == "command_file") {
    lexer.skipWhiteSpace(cur, end);
    skipEquals(cur, end);
    lexer.skipWhiteSpace(cur, end);
    std::string file;
    if (lexer.parseString(cur, end, file)) {
      // Naming a command file also switches interactive on; without a readable file name neither
      // is recorded.
      flags_.push_back(interactive);
      addStringOption(command_file_name, file);
    }
  } else if (word == "log") {
    lexer.skipWhiteSpace(cur, end);
    std::string file;
    if (lexer.parseString(cur, end, file)) {
      lexer.skipWhiteSpace(cur, end);
      // The level after the file name is optional. readUnsigned32 leaves its target alone on
      // failure, so this 3 stands unless a fitting number follows.
      logLevel = 3;
      readUnsigned32(lexer, cur, end, logLevel);
      addStringOption(log_file_name, file);
    }
  } else {
    // The word is already in lower case and checkOtherOption compares exactly, so --FooBar is
    // found only as foobar.
    otherWords_.push_back(word);
  }
  return true;
}

void cCommandLineParser::clear() {
  flags_.clear();
  stringOptions_.clear();
  realOptions_.clear();
  integerOptions_.clear();
  otherWords_.clear();
  stringArguments.clear();
  compatibilityMode_ = 0;
  socketHost.clear();
  socketPort = 0;
  logLevel = 3;
}

void cCommandLineParser::addStringOption(options option, const std::string& value) {
  stringOptions_.emplace_back(option, value);
}

bool cCommandLineParser::searchForFlag(options option) const {
  for (const options flag : flags_)
    if (flag == option) return true;
  return false;
}

// The first value wins when an option was given twice. An empty answer can mean either an absent
// option or an empty value.
std::string cCommandLineParser::stringOption(options option) const {
  for (const auto& [id, value] : stringOptions_)
    if (id == option) return value;
  return "";
}

std::string cCommandLineParser::stringArgument(unsigned int index) const {
  return index < stringArguments.size() ? stringArguments[index] : std::string();
}

bool cCommandLineParser::getArgumentAsInteger(unsigned int index, unsigned long long& value) const {
  if (index >= stringArguments.size()) return false;
  return cOxString(stringArguments[index]).toUnsignedInt(value);
}

bool cCommandLineParser::getArgumentAsInteger(unsigned int index, unsigned int& value) const {
  if (index >= stringArguments.size()) return false;
  return cOxString(stringArguments[index]).toUnsignedInt(value);
}

bool cCommandLineParser::checkOtherOption(const std::string& word) const {
  for (const std::string& other : otherWords_)
    if (other == word) return true;
  return false;
}

// Options without a text here, such as interactive and silent, give an empty string, so p() prints
// only the plus sign for them.
std::string cCommandLineParser::optionToString(options option) {
  switch (option) {
    case library_name: return "library name";
    case cell_name: return "cell name";
    case view_name: return "view name";
    case data_base_name: return "data base name";
    case overwrite: return "overwrite flag";
    case increment: return "increment flag";
    case verbose: return "verbose flag";
    case debug: return "debug flag";
    case help: return "help flag";
    case log_file_name: return "log file name";
    case nocli: return "nocli flag";
    case only_instantiated_subcircuits: return "only instantiated subckt flag";
    default: return "";
  }
}

bool cCommandLineParser::isEmpty() const {
  return flags_.empty() && stringOptions_.empty() && realOptions_.empty() && integerOptions_.empty() &&
         stringArguments.empty();
}

void cCommandLineParser::p() const {
  std::cout << "flags == \n";
  for (const options flag : flags_) std::cout << " + " << optionToString(flag) << "\n";
  std::cout << "string options == \n";
  for (const auto& [id, value] : stringOptions_) std::cout << " + " << optionToString(id) << " ~ " << value << "\n";
  std::cout << "double options == \n";
  for (const auto& [id, value] : realOptions_) std::cout << " + " << optionToString(id) << " ~ " << value << "\n";
  std::cout << "int options == \n";
  for (const auto& [id, value] : integerOptions_) std::cout << " + " << optionToString(id) << " ~ " << value << "\n";
  std::cout << "string arguments == \n";
  for (const std::string& argument : stringArguments) std::cout << " + " << argument << "\n";
  std::cout << "compatibility == \n";
  // The mode indexes the table directly; a value of 5 or more prints nothing.
  if (compatibilityMode_ < std::size(kCompatibilityTexts)) {
    std::cout << kCompatibilityTexts[compatibilityMode_] << "\n";
  }
}

}  // namespace ox3
