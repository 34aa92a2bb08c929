// The program's command line, as one text and as an argument vector (the
// input split at NUL bytes, the first element standing for the program),
// then every flag, option and argument read back.

#include <cstdint>
#include <string>
#include <vector>

#include "base/cCommandLineParser.h"

namespace {

void readEverything(const ox3::cCommandLineParser& parser) {
  using namespace ox3::commandLineParser;
  for (const auto option : {library_name, cell_name, view_name, data_base_name, overwrite,
                            increment, verbose, silent, debug, help, log_file_name,
                            output_path_name, nocli, only_instantiated_subcircuits, interactive,
                            socket_definition, command_file_name, use_existing}) {
    parser.searchForFlag(option);
    parser.stringOption(option);
  }
  for (unsigned i = 0; i <= parser.stringArguments.size(); ++i) {
    unsigned long long wide = 0;
    unsigned int narrow = 0;
    parser.stringArgument(i);
    parser.getArgumentAsInteger(i, wide);
    parser.getArgumentAsInteger(i, narrow);
  }
  parser.checkOtherOption("socket");
  parser.isEmpty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  {
    ox3::cCommandLineParser parser;
    parser.parseCommandLine(input);
    readEverything(parser);
  }
  {
    std::vector<std::string> elements(1);
    for (const char c : input) {
      if (c == '\0')
        elements.emplace_back();
      else
        elements.back() += c;
    }
    std::vector<const char*> vector;
    for (const auto& element : elements) vector.push_back(element.c_str());
    ox3::cCommandLineParser parser;
    parser.parseCommandLine(static_cast<int>(vector.size()), vector.data());
    readEverything(parser);
  }
  return 0;
}
