// The editor's command language over outside lines, as a host hands them
// to the editor: every line parses without throwing, a line that does not
// parse leaves no action, and the verb of a parsed line, read alone, never
// names another action.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/actions/cOxTextEditorCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  cOxTextEditorCommand command;
  if (!command.parseCommand(line)) {
    if (command.type != 0) std::abort();
    return 0;
  }
  const std::string verb = command.cmdToString(command.actionType());
  if (verb.empty()) return 0;
  cOxTextEditorCommand again;
  // A verb alone parses whenever its arguments are optional; either way the
  // parse must not change its mind about which verb it is.
  if (again.parseCommand(verb) && again.type != command.type) std::abort();
  return 0;
}
