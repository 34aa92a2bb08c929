// The dispatcher's commands of the command-file editor page. The notebook
// shows the page (made on first need) and the page carries them out.
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

using namespace zeruZarurereCommandNumber;

int wxZeruZarurereWidgetImpl::executeTextEditorCommand(wxZeruZarurereCommand& command) {
  switch (command.actionNumber()) {
    case cmd_show_command_file_in_text_editor:
      // 0 even when no page opened the file.
      executeAction(command);
      return ox3::rc_ok;
    case cmd_show_file_in_text_editor:
    case cmd_show_string_in_text_editor:
    case cmd_show_text_editor: return executeCommandAsAction(command);
    default: return -1;
  }
}
