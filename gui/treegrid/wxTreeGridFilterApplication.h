#ifndef OX_GUI_TREEGRID_WXTREEGRIDFILTERAPPLICATION_H
#define OX_GUI_TREEGRID_WXTREEGRIDFILTERAPPLICATION_H

#include <string>
#include <vector>

#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// Applies a grid's filter rules and moves rows in and out of suppression.
// The rules of several columns combine with AND. Suppressed rows stand
// after the rows in play and are never sorted, shown or exported. Redrawing
// and scroll bars are the widget's part. Built on the stack.
class wxTreeGridFilterApplication {
 public:
  wxTreeGridFilterApplication(wxTreeGridGeometry& geometry, wxTreeGridVirtual& client)
      : geometry(geometry), client(client) {}

  // Re-applies every rule; nothing while filtering is off.
  void filterRulesChanged();
  // Hides rows showing `text` in the column; false when the client refuses
  // filters there or the text is hidden already. Drops the column's bounds.
  bool addFilterRule(unsigned column, const std::string& text);
  // Bounds of a real (2 values) or complex (4 values) column; descending
  // pairs exclude the interval. Keeps the column's texts.
  bool addFilterRule(unsigned column, const std::vector<double>& values);
  void clearAllFilters();
  void clearColFilters(unsigned column);
  void updateFilterRuleSizes();
  // Whether the cell (column, dataRow) fails its column's rule.
  bool checkCellIsFiltered(unsigned column, unsigned dataRow);

  // Moves the selected rows behind the rows in play, then sorts and groups
  // the rest.
  void suppressSelectedRows();
  // Every row back in play, in the client's order, no column sorted.
  void showAllSuppressedRows();

 private:
  void updateRowArray(std::vector<unsigned>& counts);
  void handleExpanders(const std::vector<unsigned>& counts);

  wxTreeGridGeometry& geometry;
  wxTreeGridVirtual& client;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDFILTERAPPLICATION_H
