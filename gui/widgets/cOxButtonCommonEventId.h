#ifndef OX_GUI_WIDGETS_COXBUTTONCOMMONEVENTID_H
#define OX_GUI_WIDGETS_COXBUTTONCOMMONEVENTID_H

#include "gui/framework/cOxMenuEntry.h"
#include "gui/framework/oxSystemSettingsTypes.h"

// The command id and pop-up menu of a button, shared by the drawn buttons
// and the native push button. A button whose menu has sub-entries shows the
// menu when clicked instead of sending its id.
class cOxButtonCommonEventId {
 public:
  // True for a non-zero eventId equal to id, else when the menu has the id.
  bool checkEventIdMatches(long id) const {
    if (eventId != 0 && eventId == id) return true;
    return menu.checkEventIdMatches(id);
  }
  void uncheckMenuEntries() { menu.uncheckMenuEntries(); }
  bool checkMenuEntry(long id, bool check) { return menu.checkMenuEntry(id, check); }
  // False unless buttonId is this button's id.
  bool checkSubMenuEntry(long buttonId, long id, bool check) {
    return buttonId == eventId && menu.checkMenuEntry(id, check);
  }
  bool enableSubMenuEntry(long buttonId, long id, bool enable) {
    return buttonId == eventId && menu.enableMenuEntry(id, enable);
  }
  bool handleKeyLocally(const char*, unsigned long, int, oxSystemSettings::key_code_type&, bool, bool, bool) {
    return true;
  }

  long eventId = 0;  // 0: none
  ox3::cOxMenuEntry menu;
};

#endif  // OX_GUI_WIDGETS_COXBUTTONCOMMONEVENTID_H
