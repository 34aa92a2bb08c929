#ifndef OX_GUI_WIDGETS_COXBUTTONCOMMONFUNCTIONS_H
#define OX_GUI_WIDGETS_COXBUTTONCOMMONFUNCTIONS_H

#include <string>

#include "gui/framework/oxDialogBoxes.h"

// Data-less mix-in of the focusable controls: one focus-traversal step and
// the filling of the file dialog's record from a file name.
class cOxButtonCommonFunctions {
 public:
  // One step of the sizer's focus traversal for a control that can take
  // the focus (forward is chosen by the sizer and not used here). While
  // searching, the focused control gives the focus up and ends the search
  // (steps restart at 0); afterwards an enabled, shown control counts steps
  // down and takes the focus when the count runs out.
  template <typename Control>
  bool setFocusForButtonTraversal(Control* w, int& steps, bool, bool& searching, bool takeFocus) {
    if (w == nullptr) return false;
    if (searching) {
      if (w->boxSizerVirtualCheckWidgetHasFocus()) {
        w->boxSizerVirtualClearFocusFromWidget();
        searching = false;
        steps = 0;
      }
      return false;
    }
    if (!takeFocus || !w->boxSizerVirtualGetFlagEnabled() || !w->boxSizerVirtualCheckWidgetIsShown()) return false;
    if (--steps <= 0) return w->boxSizerVirtualSetFocusToWidget();
    return false;
  }

  // Mode flags and title ("Open File", "Save File", "Open Directory",
  // "Create Directory") from open and directory; the start directory is the
  // file's directory in file mode and the path itself in directory mode.
  // An empty name starts in the default directory, else in "~" itself.
  static void createOpenMultipleFilesDialogData(oxDialogBoxes::cOpenMultipleFilesDialog& dialog,
                                                const std::string& fileName, bool open, bool directory,
                                                const std::string& defaultDirectory);
};

#endif  // OX_GUI_WIDGETS_COXBUTTONCOMMONFUNCTIONS_H
