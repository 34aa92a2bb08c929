#ifndef OX_GUI_PANELS_WXLOGWIDGETTREEGRID_H
#define OX_GUI_PANELS_WXLOGWIDGETTREEGRID_H

#include <array>
#include <string>

#include "gui/backend/gtkOxBitmap.h"
#include "gui/panels/wxLogWidgetImplCallback.h"
#include "gui/panels/wxLogWidgetMessageList.h"
#include "gui/treegrid/wxTreeGridImpl.h"

// The message table of a log panel: a tree grid that is its own client over
// a message list. Columns: severity icon, time (optional; absolute or since
// the grid was made) and text. Repeats folded into counting rows stay under
// their message in every sort, and the time column's header menu offers
// "Use Elapsed Time".
//
// The pending list of `messages` is filled by the owning panel under its
// mutex; everything else runs on the GUI thread.
class wxLogWidgetTreeGrid : public wxTreeGridVirtual, public wxTreeGridImpl {
 public:
  // Row icons by severity 0..6.
  static constexpr std::array<unsigned, 7> severityBitmapIds{34, 58, 59, 60, 61, 28, 33};
  static constexpr unsigned useElapsedTimeAction = 11;

  // The flag has no effect.
  wxLogWidgetTreeGrid(gtkOxWidget* parent, unsigned maxNumberOfStoredMessages, bool = false);
  ~wxLogWidgetTreeGrid() override = default;

  // The caller holds the panel's mutex.
  void addPendingMessage(unsigned long long timeStamp, unsigned severity, const std::string& text,
                         unsigned long long identifier) {
    messages.addPendingMessage(timeStamp, severity, text, identifier);
  }
  // Moves the pending messages in and refreshes the table; the caller holds
  // the panel's mutex.
  void writeStoredMessages();
  void clearMessages();
  // An unchanged threshold does nothing.
  void setSeverity(unsigned severity);
  // 0 switches folding off; with folding, inverting a sort sorts again so
  // that counting rows stay under their messages. Nothing is refreshed.
  void supressIdenticalMessages(unsigned n);
  void setFlagShowTimeColumn(bool show);
  // Slots: 0 severity, 1 time, 2 message; others are ignored.
  void setColumnHeader(unsigned slot, const std::string& text);
  void configureForUseInSidebar() { sidebarLook = true; }

  // --- client interface ---
  unsigned treeGridVirtualGetNumberOfColumns() const override { return messages.getNumberOfColumns(); }
  unsigned treeGridVirtualGetNumberOfRows() const override { return messages.getNumberOfRows(); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override {
    return messages.getColHeaderLabel(column);
  }
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override {
    return messages.getValue(column, row);
  }
  double treeGridVirtualGetDoubleValue(unsigned column, unsigned row) override {
    return messages.getDoubleValue(column, row);
  }
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override;
  gtkOxBitmap* treeGridVirtualGetBitmap(unsigned column, unsigned row) override;
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return false; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned row, bool flag) override;
  void treeGridVirtualRowDeselected(unsigned row, bool flag) override;
  void treeGridVirtualElementActivated(unsigned column, unsigned row) override;
  bool treeGridVirtualPrepareColumnSorting(int column, bool ascending) override;
  void treeGridVirtualAppendMenuItemsToColMenu(unsigned column, ox3::cOxMenuEntry& menu, unsigned firstId) override;
  void treeGridVirtualExecuteColMenuAction(unsigned column, unsigned action) override;
  // The message column is at least as wide as the widest message shown so
  // far, so each line reads whole (the table scrolls sideways instead).
  bool treeGridVirtualGetFixedColWidth(unsigned column, int& width) override;

  // Not owned; null makes no call-backs. Set by the owning panel.
  wxLogWidgetImplCallback* callBack = nullptr;
  wxLogWidgetMessageList messages;

 private:
  bool timeColumnMenu(unsigned column) const { return column == 1 && messages.flagShowTimeColumn; }
  bool messageColumn(unsigned column) const { return column + 1 == messages.getNumberOfColumns(); }
  // Widens widestMessageWidth to the stored messages not measured yet: those
  // behind the last one measured, all of them when it is gone (the oldest
  // leave once the list is full).
  void measureNewMessages();

  // Pixels, margins included; 0 while no message is stored.
  int widestMessageWidth = 0;
  // The last message measured; a suppression row's count changes, so it is
  // never the one remembered.
  logWidgetTreeGrid::wxLogWidgetImplMessage lastMeasured;

  std::array<gtkOxBitmap, 7> severityBitmaps;
};

#endif  // OX_GUI_PANELS_WXLOGWIDGETTREEGRID_H
