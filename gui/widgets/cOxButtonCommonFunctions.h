#ifndef OX_GUI_WIDGETS_COXBUTTONCOMMONFUNCTIONS_H
#define OX_GUI_WIDGETS_COXBUTTONCOMMONFUNCTIONS_H

#include <cctype>
#include <string>

#include "gui/framework/oxDialogBoxes.h"
#include "gui/framework/oxSystemSettingsTypes.h"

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

  // The key rule of every native control: navigation keys, Tab, Escape,
  // F3 and Control shortcuts go to target's key chain (keyDownFromChild).
  // True means the key was handed on, whatever the chain did with it, but
  // for Tab and Shift+Tab: those are true only when the chain took them,
  // and the control then leaves one nobody took to GTK, which moves the
  // focus (keyLeftToToolkit). Text fields (textInput) keep Left, Right,
  // Home, End and the editing shortcuts Control+A, C, U, V, X, Y, Z;
  // keepNavigation keeps every navigation key; forwardReturn hands Return
  // on. A null target takes nothing.
  template <typename Target>
  static bool handleKeyToParent(Target* target, oxSystemSettings::key_code_type code, const std::string& text,
                                bool textInput, bool keepNavigation, bool forwardReturn) {
    if (target == nullptr) return false;
    bool forward = false;
    using namespace oxSystemSettings;
    switch (static_cast<unsigned>(code)) {
      case key_left:
      case key_right:
      case key_home:
      case key_end:
      case key_reserved_18:
      case key_reserved_19: forward = !textInput && !keepNavigation; break;
      case key_up:
      case key_down:
      case key_page_up:
      case key_page_down:
      case key_tab: forward = !keepNavigation; break;
      case key_shift_tab:
      case key_escape:
      case key_f3:
      case key_shift_f3: forward = true; break;
      case key_return: forward = forwardReturn && !keepNavigation; break;
      default: break;
    }
    if (!forward && text.size() == 1 && (code == oxSystemSettings::key_control || target->checkCtrlIsDown())) {
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
      const bool editing = upper == 'A' || upper == 'C' || upper == 'U' || upper == 'V' || upper == 'X' ||
                           upper == 'Y' || upper == 'Z';
      forward = !(textInput && editing);
    }
    if (!forward) return false;
    const bool taken = target->keyDownFromChild(code, text);
    return taken || !keyLeftToToolkit(code);
  }
  // Tab and Shift+Tab move the focus as GTK moves it, unless the key chain
  // took them (a dialog's own traversal).
  static bool keyLeftToToolkit(oxSystemSettings::key_code_type code) {
    return code == oxSystemSettings::key_tab || code == oxSystemSettings::key_shift_tab;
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
