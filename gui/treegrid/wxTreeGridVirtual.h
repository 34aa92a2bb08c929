#ifndef OX_GUI_TREEGRID_WXTREEGRIDVIRTUAL_H
#define OX_GUI_TREEGRID_WXTREEGRIDVIRTUAL_H

#include <string>
#include <vector>

#include "gui/framework/cGenericFindReplaceDialogConfiguration.h"
#include "gui/framework/cOxMenuEntry.h"

// Drawn by the backend; the grid only passes the client's pointers on.
class gtkOxBitmap;

namespace treeGridVirtual {

// Kind of a column or cell as the client reports it. 1 is drawn as the
// client's bitmap and sorted by its number; 5 asks the cell for its kind;
// 6 is a vector of real and imaginary part.
enum data_type : unsigned {
  type_text = 0,
  type_number = 1,
  type_real = 2,
  type_vector = 3,
  type_boolean = 4,
  type_per_cell = 5,
  type_complex = 6,
  type_colour = 7,
  type_font = 8,
  type_enum = 9,
  type_open_file = 10,
  type_edited_text = 11,
  type_folder = 12,
  type_client_edited_text = 13,
  type_open_file_or_empty = 14,
  type_save_file = 15
};

// How the values of a key column run, as the client reports it for the
// simplified sorting.
enum key_order : unsigned { key_unordered = 0, key_increasing = 1, key_decreasing = 2 };

}  // namespace treeGridVirtual

// The data and call-back interface a tree grid's client implements. The grid
// never owns or copies the client's data: every count, label and value is
// asked here. Cells are (total column, data row), the client's own numbers.
// No base and no virtual destructor: clients are destroyed as themselves.
// Ten operations are pure; every other default answers "nothing special".
class wxTreeGridVirtual {
 public:
  virtual unsigned treeGridVirtualGetNumberOfColumns() const = 0;
  virtual unsigned treeGridVirtualGetNumberOfRows() const = 0;
  virtual std::string treeGridVirtualGetColHeaderLabel(unsigned column) const = 0;
  virtual std::string treeGridVirtualGetRowHeaderLabel(unsigned) const { return std::string(); }
  // Extra left indentation of the row's label, pixels.
  virtual int treeGridVirtualGetRowHeaderLabelOffset(unsigned) const { return 0; }
  virtual std::string treeGridVirtualGetValue(unsigned column, unsigned row) = 0;
  // False: no fixed width, the out-parameter untouched.
  virtual bool treeGridVirtualGetFixedColWidth(unsigned, int&) { return false; }
  virtual std::string treeGridVirtualGetValueForColWidthComputation(unsigned) { return std::string(); }
  // Cells of real and number columns.
  virtual double treeGridVirtualGetDoubleValue(unsigned, unsigned) { return 0.0; }
  virtual bool treeGridVirtualGetBooleanValue(unsigned, unsigned) { return false; }
  // Vector cells; complex cells give real part, then imaginary part.
  virtual void treeGridVirtualGetDoubleVectorValue(unsigned, unsigned, std::vector<double>&) {}
  // Whether automatically created groups start expanded.
  virtual bool treeGridVirtualGetDefaultExpanded() const = 0;
  // False makes the automatic grouping create no groups.
  virtual bool treeGridVirtualGetGridUsesExpanders() const = 0;
  virtual void treeGridVirtualShowReportParameters() {}

  // --- selection; the flag tells that the rest of the selection was cleared ---
  virtual void treeGridVirtualElementSelected(unsigned column, unsigned row, bool flag) = 0;
  virtual void treeGridVirtualElementDeselected(unsigned column, unsigned row, bool flag) = 0;
  virtual void treeGridVirtualRowSelected(unsigned row, bool flag) = 0;
  virtual void treeGridVirtualRowDeselected(unsigned row, bool flag) = 0;
  virtual void treeGridVirtualColSelected(unsigned, bool) {}
  virtual void treeGridVirtualColDeselected(unsigned, bool) {}
  virtual void treeGridVirtualRowHeaderSelected(unsigned, bool) {}
  virtual void treeGridVirtualRowHeaderDeselected(unsigned, bool) {}

  // --- notifications ---
  virtual void treeGridVirtualElementActivated(unsigned, unsigned) {}
  virtual void treeGridVirtualElementClicked(unsigned, unsigned) {}
  virtual void treeGridVirtualColHeaderActivated(unsigned) {}
  virtual void treeGridVirtualRowHeaderActivated(unsigned) {}
  virtual void treeGridVirtualReportSelected() {}
  // Also after every re-sort and inversion.
  virtual void treeGridVirtualColumnsWereResized() {}
  virtual void treeGridVirtualRowHeaderWasResized(int) {}
  virtual void treeGridVirtualColumnsWereResizedByUser() {}
  virtual std::string treeGridVirtualGetToolTip(unsigned, unsigned) { return std::string(); }
  virtual void treeGridVirtualContextMenu(unsigned, unsigned, unsigned) {}

  // --- sorting, grouping ---
  // Whether the rows of innermost group `index` may be low-level sorted.
  virtual bool treeGridVirtualCheckExpanderCanBeSorted(unsigned) { return true; }
  virtual bool treeGridVirtualCheckFirstExpanderCanBeSortedHigh() { return true; }
  virtual treeGridVirtual::data_type treeGridVirtualGetColType(unsigned) const { return treeGridVirtual::type_text; }
  // Kind of one cell of a per-cell (5) column.
  virtual treeGridVirtual::data_type treeGridVirtualGetCellDataType(unsigned, unsigned) {
    return treeGridVirtual::type_text;
  }

  // --- drawing ---
  virtual gtkOxBitmap* treeGridVirtualGetBitmap(unsigned, unsigned) { return nullptr; }
  virtual gtkOxBitmap* treeGridVirtualGetRowHeaderBitmap(unsigned) { return nullptr; }
  virtual gtkOxBitmap* treeGridVirtualGetExpanderBitmap(unsigned) { return nullptr; }
  virtual bool treeGridVirtualIsEnabled(unsigned, unsigned) { return true; }
  // Empty: the header shows a shortened label in full; one blank: no tip.
  virtual std::string treeGridVirtualGetColHeaderToolTip(unsigned) const { return std::string(); }
  virtual std::string treeGridVirtualGetRowHeaderToolTip(unsigned) const { return std::string(); }

  // --- column menus ---
  virtual bool treeGridVirtualCheckColCanBeRemoved(unsigned) const { return false; }
  virtual void treeGridVirtualColHasBeenRemoved(unsigned) {}
  virtual void treeGridVirtualAppendMenuItemsToColMenu(unsigned, ox3::cOxMenuEntry&, unsigned) {}
  virtual void treeGridVirtualAppendMenuItemsToRowMenu(unsigned, ox3::cOxMenuEntry&, unsigned) {}
  // id is the client's own action number.
  virtual void treeGridVirtualExecuteColMenuAction(unsigned, unsigned) {}
  virtual void treeGridVirtualExecuteRowMenuAction(unsigned, unsigned) {}
  // Calls may nest.
  virtual void treeGridVirtualPopupMenuShown(bool) {}
  virtual bool treeGridVirtualCheckIfColCanBeMoved(unsigned, unsigned, bool&, bool&) const { return true; }
  virtual void treeGridVirtualMouseActivityDetected() {}
  virtual bool treeGridVirtualCheckColCanBeSorted(unsigned, bool& ascending, bool& descending, bool& unsorted) const {
    ascending = descending = unsorted = true;
    return true;
  }
  // Announces a single-column sort so that the client may prepare caches.
  virtual bool treeGridVirtualPrepareColumnSorting(int, bool) { return false; }
  virtual void treeGridVirtualRowAndColWereInverted() {}
  // True for a key column of an array-shaped grid: count distinct values,
  // stride data rows apart, kind a key_order.
  virtual bool treeGridVirtualCheckIfSimplifiedSortingIsPossible(int, unsigned&, unsigned&, unsigned&) {
    return false;
  }
  virtual int treeGridVirtualGetFloatingPointPrecision() { return 5; }
  virtual bool treeGridVirtualCheckIfColumnAcceptsFilters(unsigned) { return false; }

  // --- editing ---
  virtual bool treeGridVirtualIsEditable(unsigned, unsigned) { return false; }
  virtual void treeGridVirtualToggleBooleanValue(unsigned, unsigned) {}
  virtual void treeGridVirtualSetStringValue(unsigned, unsigned, const std::string&) {}
  virtual long long treeGridVirtualGetIntegerValue(unsigned, unsigned) { return 0; }
  virtual void treeGridVirtualSetIntegerValue(unsigned, unsigned, long long) {}
  virtual void treeGridVirtualGetEnumValues(unsigned, unsigned, std::vector<std::string>&, std::vector<bool>&) {}
  virtual void treeGridVirtualTextEditorShown(bool) {}
  virtual bool treeGridVirtualEditValueString(unsigned, unsigned, std::string&) { return false; }

  // --- dragging: true when the client started its own drag ---
  virtual bool treeGridVirtualColumnIsDragged(unsigned, bool) { return false; }
  virtual bool treeGridVirtualColumnIsDraggedRightButton(unsigned, bool) { return false; }
  virtual bool treeGridVirtualCellIsDragged(unsigned, unsigned, bool) { return false; }
  virtual bool treeGridVirtualCellIsDraggedRightButton(unsigned, unsigned, bool) { return false; }
  virtual bool treeGridVirtualRowIsDragged(unsigned, bool) { return false; }

  // Consent to expand or collapse group `index`.
  virtual bool treeGridVirtualExpanding(unsigned, bool) { return true; }
  virtual cGenericFindReplaceDialogConfiguration* treeGridVirtualGetFindReplaceConfData() { return nullptr; }
  // True when the client gives the cell's colours (0x00BBGGRR).
  virtual bool treeGridVirtualGetCellColours(unsigned, unsigned, bool, unsigned&, unsigned&) { return false; }
  virtual bool treeGridVirtualGetFont(unsigned, unsigned, unsigned&, std::string&) { return false; }
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDVIRTUAL_H
