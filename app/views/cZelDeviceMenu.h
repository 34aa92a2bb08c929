#ifndef OX_APP_VIEWS_CZELDEVICEMENU_H
#define OX_APP_VIEWS_CZELDEVICEMENU_H

#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "gui/framework/cOxMenuEntry.h"

namespace ox3 {

// The context-menu tree a device offers for one of its properties, turned
// into a pop-up menu whose selectable entries take consecutive event ids,
// and an event id turned back into the property that carries out the
// chosen action. The caller fills mRoot's sub-entries (the device does,
// through deviceVirtualGetDeviceMenu); createContextMenu writes the ids
// into them, so getActionForEvent must be asked on the same object.
class cZelDeviceMenu {
 public:
  // Remembers property, then appends the entries to menu numbered from
  // firstId, depth first; sub-menu heads take no id.
  void createContextMenu(const cDeviceProperty& property, cOxMenuEntry& menu, long firstId);
  // result := the remembered property; true, with the entry's action as
  // its type, when an entry carries id; false leaves the plain copy.
  bool getActionForEvent(long id, cDeviceProperty& result) const;

  void addContextMenuEntries(cOxMenuEntry& menu, long& nextId,
                             std::vector<device::cDeviceMenuEntry>& entries);
  bool findAction(long& id, cDeviceProperty& result,
                  const std::vector<device::cDeviceMenuEntry>& entries) const;

  // Entries and remembered property dropped.
  void clear();

  device::cDeviceMenuEntry mRoot;
  cDeviceProperty mProperty;
};

}  // namespace ox3

#endif  // OX_APP_VIEWS_CZELDEVICEMENU_H
