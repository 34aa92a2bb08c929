// The viewer's command language: a text of command lines parsed one after
// the other into command records, as the host wrapper does, with the "*"
// plot substitution and the help lookup of each first word.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "viewer/commands/wxZeruZarurereCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  ox3::cOxLogger logger;
  wxZeruZarurereCommand command;
  // Relative file names are joined to a directory that does not exist, so
  // the file-system look-ups find nothing.
  command.baseDirectory = "/nonexistent/fuzz";
  std::string text = input;
  for (int line = 0; line < 10000 && !text.empty(); ++line) {
    const bool ok = command.parseCommandString(text, logger);
    if (ok && command.type > 591 && command.type != 0) std::abort();
    // Every refused line says why.
    if (!ok && !command.commandText.empty() && command.failureReason.empty()) std::abort();
    if (command.zoomLimits.size() != 6 && !(command.type == 419 && command.zoomLimits.empty())) std::abort();
    command.checkCommandIsCritical();
    std::vector<std::string> help;
    if (!command.commandText.empty())
      wxZeruZarurereCommand::generateHelpStrings(help, command.commandText.substr(0, command.commandText.find(' ')));
    // The rest is strictly shorter than what was parsed.
    if (command.remainingText.size() >= text.size()) std::abort();
    text = command.remainingText;
  }
  std::string substituted = input.substr(0, input.find('\n'));
  wxZeruZarurereCommand scratch;
  scratch.substitutePlotName(substituted, "P 1");
  return 0;
}
