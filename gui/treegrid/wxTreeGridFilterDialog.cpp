/*
 * Shows a grid's filter rules as a tree of check boxes and bounds, and writes them back when the
 * user confirms. The list is itself a tree grid whose client is the filter model: column 0 gives
 * the labels and column 1 the marks and numbers, both asked of the model row by row. Edits go into
 * the model, and only Ok copies them to the main grid's geometry and has the rules applied there.
 */
#include "gui/treegrid/wxTreeGridFilterDialog.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "gui/framework/cOxBoxSizer.h"

namespace treeGridFilterDialog {

namespace {

// Relies on the bound kinds standing next to each other in row_type; a kind inserted between the
// first and the last would count as a bound too.
bool isBoundKind(row_type kind) { return kind >= row_min_real && kind <= row_max_imag; }
bool isCheckKind(row_type kind) { return kind == row_all_columns || kind == row_all_values || kind == row_value; }

}  // namespace

// The model base is built before the widget, which gets this object as its client.
wxGrid::wxGrid(gtkOxWidget* parent, wxTreeGridGeometry& geometry, wxTreeGridVirtual& data, int column)
    : wxFilterModel(geometry, data, column), mGrid(new wxTreeGridImpl(parent, *this, 0, 0, 100, 100)) {
  wxTreeGridImpl& g = *mGrid;
  g.colMenuEnabled = false;
  g.firstColMenuEnabled = true;
  g.colMovingAllowed = false;
  g.reorderingAllowed = false;
  g.inPlaceEditing = true;
  g.setEnableRowHeader(false);
  g.gridLinesShown = false;
  g.colLinesShown = false;
  g.colResizingAllowed = false;
  g.treeMode = true;
  // A plain check list: one header cell, no sorting, no indicators.
  g.simplifiedColHeader = true;
  g.sortingAllowed = false;
  g.sortIndicatorsShown = false;
  // Has to run before the minimum size is set, because it computes the label and value widths that
  // the size adds up.
  copyFiltersToDialog();
  const int scrollBar = g.systemSettings().getSystemMetric(oxSystemSettings::metric_ver_scroll_bar_width);
  g.setWidgetMinimumSize(mLabelWidth + mValueWidth + scrollBar, 300);
}

// Can be repeated: the old expanders are cleared before the model's groups are added, and the row
// count is set before the widget is told that its data changed.
void wxGrid::copyFiltersToDialog() {
  std::vector<wxTreeGridExpander> groups;
  wxFilterModel::copyFiltersToDialog(groups);
  wxTreeGridImpl& g = *mGrid;
  g.wxTreeGridExpanderHandler::clear();
  for (const wxTreeGridExpander& e : groups) g.addExpander(e);
  int w = 0, h = 0;
  std::ostringstream sample;
  sample << 123456789.12345679;
  g.getWidgetTextExtent(sample.str(), w, h);
  // The value column only grows; a larger width from before is kept.
  mValueWidth = std::max(mValueWidth, w + 2 * g.cellMargin);
  g.getWidgetTextExtent("Maximum imaginary part", w, h);
  // Leaves room for four levels of indentation before a long label, plus the margins on both
  // sides.
  mLabelWidth = 4 * g.expanderIndent + w + 2 * g.cellMargin;
  g.effectiveNbOfRows = mNumberOfRows;
  g.dataChanged(false, true);
}

void wxGrid::copyFiltersToGeometry(unsigned column) {
  // Closes the in-place editor first, so no cell is still being edited while the model is copied.
  mGrid->hideTextEditor();
  wxFilterModel::copyFiltersToGeometry(column);
}

void wxGrid::copyFiltersToGeometry() {
  mGrid->hideTextEditor();
  wxFilterModel::copyFiltersToGeometry();
}

std::string wxGrid::treeGridVirtualGetColHeaderLabel(unsigned column) const {
  return column == 0 ? headerLabel() : std::string();
}

std::string wxGrid::treeGridVirtualGetValue(unsigned column, unsigned row) {
  return column == 0 ? label(row) : value(row);
}

bool wxGrid::treeGridVirtualGetFixedColWidth(unsigned column, int& width) {
  width = column == 0 ? mLabelWidth : mValueWidth;
  return true;
}

double wxGrid::treeGridVirtualGetDoubleValue(unsigned column, unsigned row) {
  return column == 1 ? bound(row) : std::numeric_limits<double>::quiet_NaN();
}

bool wxGrid::treeGridVirtualGetBooleanValue(unsigned column, unsigned row) { return column == 1 && marked(row); }

// Column 1 mixes check boxes and numbers, so its type is left to each cell and comes from
// treeGridVirtualGetCellDataType.
treeGridVirtual::data_type wxGrid::treeGridVirtualGetColType(unsigned column) const {
  return column == 1 ? treeGridVirtual::type_per_cell : treeGridVirtual::type_text;
}

// The kind of row decides: row_value gives a check box, row_min_real a number, and a row that is
// neither a check nor a bound gives text.
treeGridVirtual::data_type wxGrid::treeGridVirtualGetCellDataType(unsigned column, unsigned row) {
  if (column != 1) return treeGridVirtual::type_text;
  row_type kind;
  unsigned c, rule;
  getRowIndices(row, kind, c, rule);
  if (isCheckKind(kind)) return treeGridVirtual::type_boolean;
  if (isBoundKind(kind)) return treeGridVirtual::type_real;
  return treeGridVirtual::type_text;
}

bool wxGrid::treeGridVirtualIsEnabled(unsigned, unsigned row) { return enabled(row); }

bool wxGrid::treeGridVirtualIsEditable(unsigned column, unsigned row) { return column == 1 && editable(row); }

void wxGrid::treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) {
  if (column == 1) setBound(row, text);
}

void wxGrid::treeGridVirtualToggleBooleanValue(unsigned, unsigned row) {
  // The model gets a way to ask which rows are selected without knowing the widget. The whole list
  // is redrawn, as a toggle need not be limited to the clicked row.
  toggle(row, [this](unsigned r) { return mGrid->getDataRowIsSelected(r); });
  mGrid->redraw(true, true);
}

// --- contents ---

wxDialog::wxDialog(gtkOxWidget* dialog, wxTreeGridGeometry& geometry, wxTreeGridVirtual& data, int column)
    : cOxDialogMain(dialog), mainGeometry(geometry) {
  resizeWidget(0, 0, 100, 100);
  grid = std::make_unique<wxGrid>(this, geometry, data, column);
  auto* sizer = new cOxBoxSizer(2, 1);
  // Row 0 holds the grid and takes the extra height, so the button bar below it keeps its own.
  sizer->setRowIsGrowable(0, true);
  sizer->setColIsGrowable(0, true);
  buttons = new oxNativeButtonBar(this, true, true);
  buttons->pushButton("Cancel", cancelId);
  setDefaultButton(buttons->pushButton("Ok", okId));
  sizer->addManagedWidget(grid->mGrid);
  sizer->addManagedWidget(buttons);
  setBoxSizer(sizer);
  int width = 0, height = 0;
  // Computed only after both widgets are in the sizer, or their sizes would be missing from the
  // minimum.
  sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(width, height + 5 * 2);
  setFocusToDefaultButton(true);
}

// Members are destroyed after this body, so the client held by grid still exists while the widgets
// are taken down.
wxDialog::~wxDialog() {
  // The grid widget asks its client while it goes, so it goes first.
  destroyWidget();
}

void wxDialog::getData() {
  // A dialog opened for one column writes back that column alone. The main geometry is told last,
  // once the new rules are in place.
  if (grid->mSingleColumn)
    grid->copyFiltersToGeometry(grid->mColumn);
  else
    grid->copyFiltersToGeometry();
  mainGeometry.treeGridInternalUpdateFilterRules();
}

void wxDialog::on_commandEvent(long id) {
  if (id == okId) {
    // The data is taken before closing, while the list still exists. Cancel skips this step, so
    // the edits stay in the model and are dropped with it.
    getData();
    closeDialog();
  } else if (id == cancelId) {
    closeDialog();
  }
}

}  // namespace treeGridFilterDialog

// The generic dialog base is complete before the contents are built on it as their widget;
// setContents then places them under the title.
wxTreeGridFilterDialog::wxTreeGridFilterDialog(gtkOxWidget* parent, wxTreeGridGeometry& geometry,
                                               wxTreeGridVirtual& data, int column)
    : gtkGenericDialog(parent), contents(new treeGridFilterDialog::wxDialog(this, geometry, data, column)) {
  setContents("Filters", contents);
}
