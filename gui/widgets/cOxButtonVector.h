#ifndef OX_GUI_WIDGETS_COXBUTTONVECTOR_H
#define OX_GUI_WIDGETS_COXBUTTONVECTOR_H

#include <algorithm>
#include <type_traits>
#include <vector>

#include "gui/backend/gtkOxButton.h"
#include "gui/framework/cOxMenuEntry.h"

// The buttons of a row in the order they were pushed, addressed by event
// id: every lookup takes the first button with the id. Button is either
// the native push button (gtkOxButton) or a light-weight bitmap button;
// the two differ only where the native control has no such notion (icons,
// hover state) or keeps its state natively (label, tool tip).
//
// The vector only points to the buttons: they are children of the bar
// that holds the vector and die with it. "Enabled" means enabled for the
// sizer and, for a light-weight button, its own enabled flag.
template <typename String, typename Button>
class cOxButtonVector : public std::vector<Button*> {
 public:
  static constexpr bool native = std::is_base_of_v<gtkOxButton, Button>;

  std::vector<Button*>& buttons() { return *this; }
  const std::vector<Button*>& buttons() const { return *this; }

  // --- lookups ---
  Button* findButton(long id) const {
    for (Button* b : *this)
      if (b != nullptr && b->eventId == id) return b;
    return nullptr;
  }
  Button* getDefaultButton(long id) { return findButton(id); }
  bool checkButtonExists(long id) const { return findButton(id) != nullptr; }
  ox3::cOxMenuEntry* findButtonMenu(long id) const {
    Button* b = findButton(id);
    return b != nullptr ? &b->menu : nullptr;
  }
  bool findOutIsChecked(long buttonId, long id, bool& checked) const {
    Button* b = findButton(buttonId);
    return b != nullptr && b->menu.findOutIsChecked(id, checked);
  }
  void uncheckMenuEntries(long buttonId) {
    if (Button* b = findButton(buttonId)) b->menu.uncheckMenuEntries();
  }
  void setFlagChecked(long id, bool flag) {
    if (Button* b = findButton(id)) b->setFlagChecked(flag);
  }
  void enableButton(long id, bool flag) {
    if (Button* b = findButton(id)) b->setFlagEnabled(flag);
  }
  void enableMenuEntry(long id, bool flag) { enableButton(id, flag); }
  bool getFlagChecked(long id) const {
    Button* b = findButton(id);
    return b != nullptr && b->getFlagChecked();
  }
  bool getFlagButtonEnabled(long id) const {
    Button* b = findButton(id);
    return b != nullptr && enabled(b);
  }
  // True for an unknown id.
  bool getFlagButtonShown(long id) const {
    Button* b = findButton(id);
    return b == nullptr || b->getFlagShown();
  }
  // Empty for an unknown id.
  String getLabel(long id) const {
    Button* b = findButton(id);
    return b != nullptr ? String(b->label()) : String();
  }
  void setButtonTooltip(long id, const String& text) {
    if (Button* b = findButton(id)) b->setToolTipText(text);
  }
  void setItemBitmap(long id, unsigned bitmapId) {
    if constexpr (!native) {
      if (Button* b = findButton(id)) b->initBitmap(nullptr, bitmapId);
    }
  }
  void setMenuEvents(long id, const ox3::cOxMenuEntry& entries) {
    Button* b = findButton(id);
    if (b == nullptr) return;
    if constexpr (native)
      b->menu = entries;
    else
      b->setMenuEvents(entries);
  }
  long checkShowPopupMenu(long id) {
    if constexpr (native) {
      for (Button* b : *this)
        if (b != nullptr && b->checkShowPopupMenu(id)) break;
    }
    return id;
  }
  void resetFlagsMouseOver() {
    if constexpr (!native) {
      for (Button* b : *this) {
        b->setFlagMouseOver(false);
        b->setFlagClicked(false);
      }
    }
  }
  bool enableMenuEntry(long buttonId, long id, bool flag) {
    Button* b = findButton(buttonId);
    return b != nullptr && b->menu.enableMenuEntry(id, flag);
  }
  bool checkMenuEntry(long buttonId, long id, bool flag) {
    Button* b = findButton(buttonId);
    return b != nullptr && b->menu.checkMenuEntry(id, flag);
  }
  bool enableMenuAndItems(long buttonId, bool flag) {
    Button* b = findButton(buttonId);
    if (b == nullptr) return false;
    b->menu.enableMenuAndItems(flag);
    return true;
  }
  void checkButtonActivation() {
    for (Button* b : *this) b->checkButtonActivation();
  }
  void psb() const {}
  void enableAllButtons(bool) {}

  // --- focus and default ---
  long getDefaultButtonEventId() const {
    for (Button* b : *this)
      if (isDefault(b)) return b->eventId;
    return 0;
  }
  // The event id of the button that took the focus, 0 for none.
  long setFocusToAnyButton() {
    for (Button* b : *this) {
      if (enabled(b) && b->boxSizerVirtualCheckWidgetIsVisibleToSizer()) {
        b->boxSizerVirtualSetFocusToWidget();
        return b->eventId;
      }
    }
    return 0;
  }
  bool setFocusToButton(long id) {
    Button* b = findButton(id);
    if (b == nullptr || !enabled(b) || !b->boxSizerVirtualCheckWidgetIsVisibleToSizer()) return false;
    b->boxSizerVirtualSetFocusToWidget();
    return true;
  }
  // The requested button becomes the default unless another enabled,
  // visible button has the focus: that one takes the role. The others lose
  // it. False when no button qualifies.
  bool setDefaultButton(long id) {
    Button* candidate = nullptr;
    for (Button* b : *this) {
      if (!enabled(b) || !b->boxSizerVirtualCheckWidgetIsVisibleToSizer()) continue;
      if (b->eventId == id) {
        candidate = b;
      } else if (b->boxSizerVirtualCheckWidgetHasFocus()) {
        candidate = b;
        id = b->eventId;
      }
    }
    if (candidate == nullptr) return false;
    for (Button* b : *this) setDefault(b, b == candidate);
    return true;
  }
  // Keeps a standing default; else the first enabled, visible button. The
  // answer is the default's id, 0 when none qualifies (all flags cleared).
  long setDefaultToAnyButton() {
    if (this->empty()) return 0;
    long id = 0;
    for (Button* b : *this)
      if (enabled(b) && b->boxSizerVirtualCheckWidgetIsVisibleToSizer() && isDefault(b)) id = b->eventId;
    if (id != 0) {
      setDefaultButton(id);
      return id;
    }
    Button* chosen = nullptr;
    for (Button* b : *this)
      if (chosen == nullptr && enabled(b) && b->boxSizerVirtualCheckWidgetIsVisibleToSizer()) chosen = b;
    for (Button* b : *this) setDefault(b, b == chosen);
    return chosen != nullptr ? chosen->eventId : 0;
  }

  // --- sizes and bulk changes ---
  // Every button as wide as the widest plus 20 and as high as the highest.
  void makeSureButtonsHaveIdenticalSize() {
    if (this->empty()) return;
    int W = 1, H = 1;
    for (Button* b : *this) {
      int w, h;
      b->boxSizerVirtualGetWidgetMinimumSize(w, h);
      W = std::max(W, w);
      H = std::max(H, h);
    }
    W += 20;
    for (Button* b : *this) {
      b->setWidgetMinimumSize(W, H);
      b->setWidgetMaximumSize(W, H);
    }
  }
  void removeAllButtonsImpl() {
    std::vector<Button*> doomed;
    doomed.swap(*this);
    for (Button* b : doomed) delete b;
  }
  // Also unchecks and enables every button.
  bool showAllButtonsImpl(bool show) {
    for (Button* b : *this) {
      if (show)
        b->boxSizerVirtualShowWidget();
      else
        b->boxSizerVirtualHideWidget();
      b->setFlagChecked(false);
      b->setFlagEnabled(true);
    }
    return true;
  }
  // False when the id is unknown or the button is already so.
  bool showButtonImpl(long id, bool show) {
    Button* b = findButton(id);
    if (b == nullptr || b->getFlagShown() == show) return false;
    if (show)
      b->boxSizerVirtualShowWidget();
    else
      b->boxSizerVirtualHideWidget();
    if constexpr (!native) {
      b->setFlagMouseOver(false);
      b->setFlagClicked(false);
    }
    return true;
  }
  bool showButtonsImpl(const std::vector<unsigned>& ids) {
    showAllButtonsImpl(false);
    for (unsigned id : ids) showButtonImpl(long(id), true);
    return true;
  }

 private:
  static bool enabled(Button* b) { return b->boxSizerVirtualGetFlagEnabled() && b->getFlagEnabled(); }
  static bool isDefault(Button* b) {
    if constexpr (native)
      return b->getFlagDefault();
    else
      return b->getFlagDefaultButton();
  }
  static void setDefault(Button* b, bool flag) {
    if constexpr (native)
      b->setFlagDefault(flag);
    else
      b->setDefaultButton(flag);
  }
};

#endif  // OX_GUI_WIDGETS_COXBUTTONVECTOR_H
