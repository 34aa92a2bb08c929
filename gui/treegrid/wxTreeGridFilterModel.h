#ifndef OX_GUI_TREEGRID_WXTREEGRIDFILTERMODEL_H
#define OX_GUI_TREEGRID_WXTREEGRIDFILTERMODEL_H

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gui/treegrid/wxTreeGridExpanderHandler.h"
#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

namespace treeGridFilterDialog {

// One entry of a column's check list.
struct wxFilterRule {
  // Rows with this text stay visible.
  bool mIsMarked = true;
  // The first row of the main grid holding the text, read back through the
  // main grid's client.
  uint32_t mRowIndex = 0;
};

// Kind of a row of the filter dialog's own grid.
enum row_type : unsigned {
  row_none = 0,
  row_all_columns = 1,
  row_column = 2,
  row_number_filters = 3,
  row_min_real = 4,
  row_max_real = 5,
  row_min_imag = 6,
  row_max_imag = 7,
  row_discrete_filters = 8,
  row_all_values = 9,
  row_value = 10
};

// The editing model of the filter dialog, without widgets: the check list
// and the four bounds of every listed column, read from and written back
// to the main grid's filter store, and the dialog grid's rows laid over
// them. Single-column mode lists one column; all-columns mode every column
// whose client accepts filters, each in a block. The per-column tables
// always have equal sizes. The main geometry and client outlive the model.
class wxFilterModel {
 public:
  // A column outside the main grid's columns (-1, say) lists all of them.
  wxFilterModel(wxTreeGridGeometry& geometry, wxTreeGridVirtual& data, int column);

  // Reads the filter store and lays the rows out; groups receives the
  // dialog grid's expanders (headings and their rows), in order.
  void copyFiltersToDialog(std::vector<wxTreeGridExpander>& groups);
  // One column's check list and bounds from the store; count rows from row
  // 0 with the stride (the whole column when the client reports no
  // array shape).
  void copyFiltersToDialog(unsigned column);
  // Writes the column's hidden texts and bounds into the store; bounds that
  // are all unset, or a column without real or complex values, give no
  // numeric rule.
  void copyFiltersToGeometry(unsigned column);
  // Every listed column.
  void copyFiltersToGeometry();

  // The kind, column and check-list entry of a dialog row; row_none beyond
  // the rows.
  void getRowIndices(unsigned row, row_type& kind, unsigned& column, unsigned& rule) const;
  // Position inside a column block: 0 to 7 give row_column to
  // row_all_values; beyond, the entry index and true.
  static bool getRowIndicesImpl(unsigned position, row_type& kind, unsigned& rule);

  // --- the dialog grid's cells ---
  std::string label(unsigned row) const;
  std::string value(unsigned row) const;
  double bound(unsigned row) const;
  bool marked(unsigned row) const;
  bool enabled(unsigned row) const;
  bool editable(unsigned row) const;
  // Empty clears the bound, a number sets it, anything else is ignored.
  void setBound(unsigned row, const std::string& text);
  // Applies the inverse of the clicked box to the selected rows.
  void toggle(unsigned row, const std::function<bool(unsigned)>& selected);
  // State v on the selected rows, by the row model's rules.
  void showSelectedRows(bool v, const std::function<bool(unsigned)>& selected);
  void showTotalColumn(unsigned column, bool v);
  std::string headerLabel() const;

  // The type that decides which bounds apply: 2 two, 6 four, else none.
  treeGridVirtual::data_type columnType(unsigned column) const;
  bool listed(unsigned column) const;

  wxTreeGridGeometry& mGeometry;
  wxTreeGridVirtual& mData;
  bool mSingleColumn;
  unsigned mColumn;
  std::vector<std::vector<wxFilterRule>> mRules;
  std::vector<std::map<std::string, unsigned>> mValueIndex;
  bool mAllColumnsMarked = true;
  std::vector<bool> mAllValuesMarked;
  unsigned mNumberOfRows = 0;
  std::vector<bool> mKeepInside;
  std::vector<std::vector<double>> mBounds;

 private:
  void resizeIfNecessary(unsigned column);
  unsigned entries(unsigned column) const;
  std::string columnLabel(unsigned column) const;
  std::string ruleText(unsigned column, unsigned rule) const;
};

}  // namespace treeGridFilterDialog

#endif  // OX_GUI_TREEGRID_WXTREEGRIDFILTERMODEL_H
