/*
 * Presents the message list as a grid and acts as that grid's own client: the grid asks for
 * columns, values, icons and widths, and the answers are read from the list. Changes to rows or
 * headers are followed by a refresh, while selection and activation are passed outward through an
 * optional call-back. Message texts are measured when the grid asks for the width of the message
 * column.
 */
#include "gui/panels/wxLogWidgetTreeGrid.h"

#include <algorithm>

#include "base/dateAndTime.h"

wxLogWidgetTreeGrid::wxLogWidgetTreeGrid(gtkOxWidget* parent, unsigned maxNumberOfStoredMessages, bool)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100), messages(maxNumberOfStoredMessages) {
  setWidgetLabel("wxLogWidgetTreeGrid");
  for (unsigned s = 0; s < severityBitmaps.size(); ++s)
    severityBitmaps[s].createFromBitmapId(getRoot(), severityBitmapIds[s], false, 0);

  setEnableRowHeader(false);
  gridLinesShown = false;
  colLinesShown = false;
  lastColStretched = true;
  sortingAllowed = true;
  sortByHeaderClick = true;
  singleColSorting = true;
  sortIndicatorsShown = true;
  colWidthsKept = true;
  borderDrawn = true;
  truncatedTextToolTips = true;

  int iconWidth = 0;
  if (GdkPixbuf* pixbuf = severityBitmaps[0].getPixbuf()) iconWidth = gdk_pixbuf_get_width(pixbuf);
  int headerWidth = 0, timeWidth = 0, height = 0;
  getWidgetTextExtent(messages.columnHeaders[1], headerWidth, height);
  getWidgetTextExtent(ox3::get_time_stamp_ms_precision_as_string(ox3::get_time_stamp_ms_precision()), timeWidth,
                      height);
  // The time column fits a sample of the current time, or its header if that is wider. The 100 is
  // a starting width for the message column, which treeGridVirtualGetFixedColWidth can raise.
  colWidths = {2 * cellMargin + iconWidth, 2 * cellMargin + std::max(headerWidth, timeWidth), 100};
  writeStoredMessages();
}

void wxLogWidgetTreeGrid::writeStoredMessages() {
  messages.writeStoredMessages();
  dataChanged(false, false);
}

void wxLogWidgetTreeGrid::measureNewMessages() {
  const auto& stored = messages.storedMessages;
  if (stored.empty()) {
    widestMessageWidth = 0;
    // A default entry is a suppression row, which sameMessage never matches, so the messages
    // stored next are all measured.
    lastMeasured = logWidgetTreeGrid::wxLogWidgetImplMessage();
    return;
  }
  auto sameMessage = [this](const logWidgetTreeGrid::wxLogWidgetImplMessage& m) {
    return !m.isSuppressionRow() && m.severity == lastMeasured.severity && m.timeStamp == lastMeasured.timeStamp &&
           m.identifier == lastMeasured.identifier && m.text == lastMeasured.text;
  };
  // Searches from the end because new messages are appended there: with A, B, C measured and D, E
  // added, first becomes 3 and just D and E are measured. If the remembered message is gone, first
  // reaches 0.
  size_t first = stored.size();
  while (first > 0 && !sameMessage(stored[first - 1])) --first;
  for (size_t k = first; k < stored.size(); ++k) {
    int width = 0, height = 0;
    getWidgetTextExtent(stored[k].text, width, height);
    // The width only grows here; it drops back to 0 once the list is found empty.
    widestMessageWidth = std::max(widestMessageWidth, width + 2 * cellMargin);
    if (!stored[k].isSuppressionRow()) lastMeasured = stored[k];
  }
}

void wxLogWidgetTreeGrid::clearMessages() {
  messages.clearMessages();
  dataChanged(false, false);
}

bool wxLogWidgetTreeGrid::treeGridVirtualGetFixedColWidth(unsigned column, int& width) {
  if (!messageColumn(column)) return false;
  measureNewMessages();
  if (widestMessageWidth == 0) return false;
  width = std::max(width, widestMessageWidth);
  return true;
}

void wxLogWidgetTreeGrid::setSeverity(unsigned severity) {
  if (messages.setSeverity(severity)) dataChanged(false, false);
}

void wxLogWidgetTreeGrid::supressIdenticalMessages(unsigned n) {
  // This affects messages moved in from now on; rows already stored are neither folded nor
  // unfolded.
  messages.supressIdenticalMessages(n);
  simplifiedSortingDisabled = n > 0;
}

void wxLogWidgetTreeGrid::setFlagShowTimeColumn(bool show) {
  messages.flagShowTimeColumn = show;
  dataChanged(false, false);
}

void wxLogWidgetTreeGrid::setColumnHeader(unsigned slot, const std::string& text) {
  if (slot >= messages.columnHeaders.size()) return;
  messages.columnHeaders[slot] = text;
  dataChanged(false, false);
}

treeGridVirtual::data_type wxLogWidgetTreeGrid::treeGridVirtualGetColType(unsigned column) const {
  if (column == 0) return treeGridVirtual::type_number;
  if (column == 1 && messages.flagShowTimeColumn) return treeGridVirtual::type_real;
  return treeGridVirtual::type_text;
}

gtkOxBitmap* wxLogWidgetTreeGrid::treeGridVirtualGetBitmap(unsigned column, unsigned row) {
  const auto* m = messages.shownMessage(row);
  // A suppression row has severity 1000, beyond the 7 icons, and so gets none.
  if (column != 0 || m == nullptr || m->severity >= severityBitmaps.size()) return nullptr;
  return &severityBitmaps[m->severity];
}

void wxLogWidgetTreeGrid::treeGridVirtualRowSelected(unsigned row, bool flag) {
  const auto* m = messages.shownMessage(row);
  if (callBack == nullptr || m == nullptr) return;
  // A suppression row is reported as well, with severity 1000, its count in place of the time and
  // an empty text.
  callBack->logWidgetVirtualItemSelected(m->severity, m->timeStamp, m->text, static_cast<unsigned>(m->identifier),
                                         flag);
}

void wxLogWidgetTreeGrid::treeGridVirtualRowDeselected(unsigned row, bool flag) {
  // Only a row outside the table is reported, as an empty selection of zeros; deselecting an
  // existing row is not passed on.
  if (callBack != nullptr && row >= messages.getNumberOfRows() && flag)
    callBack->logWidgetVirtualItemSelected(0, 0, "", 0, true);
}

void wxLogWidgetTreeGrid::treeGridVirtualElementActivated(unsigned, unsigned row) {
  const auto* m = messages.shownMessage(row);
  if (callBack == nullptr || m == nullptr) return;
  callBack->logWidgetVirtualItemActivated(m->severity, m->timeStamp, m->text, static_cast<unsigned>(m->identifier));
}

bool wxLogWidgetTreeGrid::treeGridVirtualPrepareColumnSorting(int column, bool ascending) {
  // A negative column is refused before the cast could turn it into a huge index.
  return column >= 0 && messages.prepareColumnSorting(static_cast<unsigned>(column), ascending);
}

void wxLogWidgetTreeGrid::treeGridVirtualAppendMenuItemsToColMenu(unsigned column, ox3::cOxMenuEntry& menu,
                                                                  unsigned firstId) {
  if (timeColumnMenu(column))
    menu.pushCheckItem(firstId + useElapsedTimeAction, "Use Elapsed Time", messages.flagUseElapsedTime, true);
}

void wxLogWidgetTreeGrid::treeGridVirtualExecuteColMenuAction(unsigned column, unsigned action) {
  // The action arrives without the firstId that was added to the id of the menu entry.
  if (!timeColumnMenu(column) || action != useElapsedTimeAction) return;
  messages.flagUseElapsedTime = !messages.flagUseElapsedTime;
  // Rows and stored times stay as they are and only getValue formats them differently, so a
  // repaint is enough.
  redraw(true, true);
}
