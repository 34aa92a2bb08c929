// The dispatcher's commands of the command-file editor page. The notebook
// shows the page (made on first need) and the page carries them out.
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

int wxZeruZarurereWidgetImpl::executeTextEditorCommand(wxZeruZarurereCommand& command) {
  switch (command.actionNumber()) {
    case 479:
      // 0 even when no page opened the file.
      executeAction(command);
      return ox3::rc_ok;
    case 480:
    case 481:
    case 482: return executeCommandAsAction(command);
    default: return -1;
  }
}
