/*
 * Walks one entry tree twice: once to build the pop-up menu and write an id into each leaf, and
 * once to find the leaf that carries a chosen id. The ids live in the tree itself, so clearing or
 * refilling mRoot in between breaks the link between a menu on screen and its actions.
 */
#include "app/views/cZelDeviceMenu.h"

namespace ox3 {

void cZelDeviceMenu::createContextMenu(const cDeviceProperty& property, cOxMenuEntry& menu,
                                       long firstId) {
  mProperty = property;
  long next = firstId;
  addContextMenuEntries(menu, next, mRoot.subEntries);
}

bool cZelDeviceMenu::getActionForEvent(long id, cDeviceProperty& result) const {
  result = mProperty;
  return findAction(id, result, mRoot.subEntries);
}

// nextId is shared by the whole recursion, so the numbering runs on through nested menus. Starting
// at 100, the entries A, B holding C and D, then E give A 100, C 101, D 102 and E 103.
void cZelDeviceMenu::addContextMenuEntries(cOxMenuEntry& menu, long& nextId,
                                           std::vector<device::cDeviceMenuEntry>& entries) {
  for (device::cDeviceMenuEntry& entry : entries) {
    if (!entry.subEntries.empty()) {
      menu.items.emplace_back(0, oxMenuEntry::sub_menu, entry.label, false, true, 0);
      addContextMenuEntries(menu.items.back(), nextId, entry.subEntries);
      continue;
    }
    entry.commandIndex = static_cast<int32_t>(nextId);
    if (entry.checkItem)
      menu.items.emplace_back(nextId, oxMenuEntry::check_item, entry.label, entry.checked,
                              entry.enabled, 0);
    else
      menu.items.emplace_back(nextId, oxMenuEntry::plain_item, entry.label, false, entry.enabled, 0);
    ++nextId;
  }
}

bool cZelDeviceMenu::findAction(long& id, cDeviceProperty& result,
                                const std::vector<device::cDeviceMenuEntry>& entries) const {
  for (const device::cDeviceMenuEntry& entry : entries) {
    if (entry.subEntries.empty()) {
      // A negative index never matches, even when id is negative too.
      if (entry.commandIndex >= 0 && entry.commandIndex == id) {
        result.type = entry.action;
        return true;
      }
    } else if (findAction(id, result, entry.subEntries)) {
      return true;
    }
  }
  return false;
}

void cZelDeviceMenu::clear() {
  mRoot = device::cDeviceMenuEntry();
  mProperty.clear();
}

}  // namespace ox3
