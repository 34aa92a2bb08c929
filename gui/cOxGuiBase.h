#ifndef OX_GUI_COXGUIBASE_H
#define OX_GUI_COXGUIBASE_H

namespace ox3 {

// Stateless helper base of the GUI classes. It holds no fields and has no
// virtual operations.
class cOxGuiBase {
 public:
  // True when the user's locale (as the environment names it) writes a
  // decimal comma. A locale that is named but not installed gives false.
  static bool checkIfLocaleUsesCommaDecimalSeparator();
};

}  // namespace ox3

#endif  // OX_GUI_COXGUIBASE_H
