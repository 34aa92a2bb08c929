#ifndef OX_GUI_FRAMEWORK_COXTOOLORMENUBAR_H
#define OX_GUI_FRAMEWORK_COXTOOLORMENUBAR_H

#include <vector>

#include "base/text/cOxString.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/widgets/oxWidgetInstances.h"

namespace sidebarMenu {

// One entry of a tool or menu bar: a tool-bar bitmap button with a hiding
// priority (the largest value goes first when space runs short; the
// smallest value in the bar is never hidden for space). It is shown while
// neither the owner (permanently) nor the layout (temporarily) hides it.
class cOxToolOrMenuBarEntry : public oxBitmapButton {
 public:
  cOxToolOrMenuBarEntry(gtkOxWidget* bar, const char* const* xpm, const ox3::cOxString& label, long id);
  cOxToolOrMenuBarEntry(gtkOxWidget* bar, unsigned bitmapId, const ox3::cOxString& label, long id);
  ~cOxToolOrMenuBarEntry() override = default;

  bool checkIsShown() const { return !flagPermanentlyHidden && !flagTemporarilyHidden; }

  bool flagMustCloseSidebar = false;
  int hidePriority = 0;
  bool flagPermanentlyHidden = false;
  bool flagTemporarilyHidden = false;
};

// A run of entries kept together; a separator starts the next block.
struct cOxToolOrMenuBarSizerBlock {
  void setNbOfRowCols(int rows, int cols);
  unsigned getShownSize() const;
  unsigned getNotPremanentlyHiddenSize() const;
  // Clears the temporary hiding; folds the priorities of the entries the
  // owner did not hide into minPrio and maxPrio.
  void showAllTemporarylyHidden(int& minPrio, int& maxPrio);
  // Hides the shown entries of that priority; newMaxPrio takes the largest
  // priority still shown. True when one was hidden.
  bool hideAnotherButton(int priority, int& newMaxPrio);
  // Shows hidden entries back, lowest priority first and a whole priority
  // at a time, while they fit maxCols x nbOfRows cells.
  void showMaxNbOfColButtons(int maxCols);
  // Rows of nbOfCols cells from (x0, y); y ends on the last row.
  void updateButtonPositionVertical(int x0, int& y, int bw, int bh, int dx, int dy);
  // Rows of nbOfCols cells from (x, y); the answer is the largest x used.
  int updateButtonPositionHorizontal(int& x, int y, int bw, int bh, int dx, int dy);

  std::vector<cOxToolOrMenuBarEntry*> entries;
  bool flagHasShownEntries = true;
  int nbOfRows = 1;
  int nbOfCols = 1;
};

// The layout engine: lays the blocks out in rows (a bar wider than high)
// or columns, keeping a block's entries together, and hides whole
// priorities of entries while the bar is too small. Fits are strict: a
// needed size equal to the available one does not fit.
struct cOxToolOrMenuBarSizer {
  // True when it laid out; the same size without force does nothing.
  bool layoutSizer(int width, int height, int bw, int bh, bool force);
  void getOptimumSize(int& width, int& height, int bw, int bh) const;
  void clear();
  void resetPadding() {
    paddingY = paddingX = 4;
    blockSpacing = 8;
  }
  unsigned getShownSize() const;
  unsigned getNotPremanentlyHiddenSize() const;

  std::vector<cOxToolOrMenuBarSizerBlock> blocks;
  int nbOfRows = 0;
  int nbOfCols = 0;
  int paddingY = 4;
  int paddingX = 4;
  int blockSpacing = 8;
  int lastWidth = 0;
  int lastHeight = 0;
  bool flagForceVertical = false;
  bool flagForceHorizontal = false;

 private:
  void showAllTemporarylyHidden(int& minPrio, int& maxPrio);
  bool hideAnotherButton(int priority, int& maxPrio);
  void layoutVertical(int width, int height, int bw, int bh, int minPrio, int maxPrio);
  void layoutHorizontal(int width, int height, int bw, int bh, int minPrio, int maxPrio);
  void updateButtonPosition(bool vertical, int bw, int bh);
};

}  // namespace sidebarMenu

// A bar of bitmap-button entries in blocks, used as a tool bar and as the
// menu strip of a side bar. Every cell is as large as the largest entry
// (the bar's minimum size). When space runs short whole priorities of
// entries are hidden for the moment and shown again once they fit; the
// owner may also hide entries for good (showItem). Commands of the entries
// and their menus go to the bar's parent.
//
// The entries are light-weight children of the bar and die with it.
class cOxToolOrMenuBar : public gtkOxWidget {
 public:
  using cEntry = sidebarMenu::cOxToolOrMenuBarEntry;

  explicit cOxToolOrMenuBar(gtkOxWidget* parent);
  ~cOxToolOrMenuBar() override = default;
  void create();

  // --- building ---
  cEntry* pushMenuEntry(const char* const* xpm, const ox3::cOxString& label, long id, bool mustCloseSidebar,
                        int hidePriority);
  cEntry* pushMenuEntry(unsigned bitmapId, const ox3::cOxString& label, long id, bool mustCloseSidebar,
                        int hidePriority);
  cEntry* pushCheckableMenuEntry(const char* const* xpm, const ox3::cOxString& label, long id, bool mustCloseSidebar,
                                 int hidePriority) {
    return pushMenuEntry(xpm, label, id, mustCloseSidebar, hidePriority);
  }
  cEntry* pushCheckableMenuEntry(unsigned bitmapId, const ox3::cOxString& label, long id, bool mustCloseSidebar,
                                 int hidePriority) {
    return pushMenuEntry(bitmapId, label, id, mustCloseSidebar, hidePriority);
  }
  // Later entries go into a new block.
  void pushSeparator();
  void clearMenu();
  const std::vector<cEntry*>& entries() const { return entries_; }
  sidebarMenu::cOxToolOrMenuBarSizer& sizer() { return sizer_; }

  // --- state by command id ---
  // Every entry with the id; a change lays out (forced) when the bar is
  // shown.
  void showItem(long id, bool show);
  bool enableMenuEntry(long id, bool enable);
  bool checkMenuEntry(long id, bool check);
  bool checkSubMenuEntry(long id, long itemId, bool check);
  bool enableSubMenuEntry(long id, long itemId, bool enable);
  void uncheckMenuEntries(long id);
  void setMenuEvents(long id, const ox3::cOxMenuEntry& menu);
  void setItemBitmap(long id, const char* const* xpm);
  void setItemBitmap(long id, unsigned bitmapId);
  void checkButtonActivation();
  bool checkButtonExists(long id) const;
  bool checkMustCloseSidebar(long id) const;
  // True when no entry's menu holds the item.
  bool findOutIsChecked(long id) const;
  void resetFlagsMouseOver() {}
  long checkShowPopupMenu(long id) const { return id; }

  // --- layout ---
  bool layoutSizer(bool force);
  // With the fixed height set, h receives it.
  bool layoutSizer(int& width, int& height, bool force);
  void getWidgetBestSize(int& width, int& height, bool vertical) const;
  // A grid for all entries whose proportions come closest to w : h.
  void computeNbOfRowsAndCols(int w, int h, unsigned& rows, unsigned& cols) const;
  // What a repaint paints into the buffered context.
  virtual void onDisplayImpl(gtkOxBufferedDrawContext& dc, bool);

  // --- overrides ---
  void on_show() override;
  void on_hide() override {}
  void on_display() override;
  void on_size(int width, int height) override;
  void on_commandEvent(long id) override;
  void on_contextMenuShown(bool shown) override { contextMenuShownFromChild(shown); }
  void on_timerEvent(long id) override;
  void on_enableWidget(bool, oxSystemSettings::cursor_type) override {}
  void getWidgetOptimumSize(int& width, int& height, int availableWidth, int availableHeight) override;

  // Layouts use the height of a button plus 6 (a one-row bar).
  bool flagFixedHeight = false;

 private:
  cEntry* adopt(cEntry* entry, bool mustCloseSidebar, int hidePriority);
  cEntry* findEntry(long id) const;

  std::vector<cEntry*> entries_;
  sidebarMenu::cOxToolOrMenuBarSizer sizer_;
};

#endif  // OX_GUI_FRAMEWORK_COXTOOLORMENUBAR_H
