/*
 * Runs the grid's find window. The bar turns each command into a settings update, a search step or
 * a change of the searched column, and a hit is scrolled into view and selected. The search object
 * keeps the column and the walk's position, while the bar only shows them and passes commands on.
 * The outer dialog holds the bar, sizes itself to it and closes the window.
 */
#include "gui/treegrid/wxTreeGridFindDialog.h"

#include "gui/framework/cOxBoxSizer.h"
#include "gui/widgets/oxWidgetInstances.h"

namespace treeGridFindDialog {

using namespace genericFindReplaceDialog;

cDialogImpl::cDialogImpl(gtkOxWidget* parent, cGenericFindReplaceDialogConfiguration& settings, wxTreeGridImpl& grid,
                         unsigned column, unsigned row)
    : cGenericFindReplaceDialog(parent, find_only), settings(settings), grid(grid), search(grid, grid.callBack, row) {
  initFromConfig(settings);
  // on_commandEvent drops everything until this is set, so commands raised while the controls are
  // being filled have no effect.
  ready = true;
  defineEffectiveColumn(column);
}

// Rebuilds the whole Options menu on each change, which moves the check mark to the new column.
void cDialogImpl::defineEffectiveColumn(unsigned column) {
  search.defineEffectiveColumn(column);
  ox3::cOxMenuEntry menu;
  menu.pushItem(findFromTopId, "Find from top");
  for (unsigned i = 0; i < grid.nbOfEffectiveCols; ++i) {
    // Menu items count effective columns, but labels are stored by total column, so the index is
    // converted first. The fallback label uses the effective index.
    const unsigned total = grid.convertEffectiveToTotalCol(i);
    std::string label = total < grid.colLabels.size() ? grid.colLabels[total] : std::string();
    if (label.empty()) label = "Column " + std::to_string(i);
    if (i == search.effectiveColumn)
      menu.pushCheckItem(firstColumnId + i, label, true, false);
    else
      menu.pushItem(firstColumnId + i, label);
  }
  getButtonBar()->setMenuEvents(cmd_options, menu);
  getButtonBar()->showButton(cmd_options, true);
}

void cDialogImpl::show(unsigned dataRow) {
  grid.ensureVisible(dataRow);
  grid.selectRow(dataRow, true);
  grid.redraw(true, true);
}

void cDialogImpl::onNext() {
  unsigned dataRow = 0;
  // dataRow has a meaning only when the search returns true; without a match the grid's selection
  // stays as it is.
  if (search.onNext(settings, dataRow)) show(dataRow);
}

void cDialogImpl::onPrevious() {
  unsigned dataRow = 0;
  if (search.onPrevious(settings, dataRow)) show(dataRow);
}

void cDialogImpl::on_commandEvent(long id) {
  if (!ready) return;
  switch (id) {
    case cmd_close: cGenericFindReplaceDialog::on_commandEvent(id); break;
    case cmd_case_sensitive:
    case cmd_whole_words:
    case cmd_word_start: dataToConfig(settings, false); break;
    case cmd_find_previous:
      // The settings are updated before searching, because the search is given the settings and
      // not the controls.
      dataToConfig(settings, true);
      onPrevious();
      break;
    case cmd_find_next:
      dataToConfig(settings, true);
      onNext();
      break;
    case findFromTopId: search.findFromTop(); break;
    default:
      // Column items carry firstColumnId plus the effective column, so 13402 selects column 2. Ids
      // outside the current column count are ignored.
      if (id >= firstColumnId && id < firstColumnId + static_cast<long>(grid.nbOfEffectiveCols))
        defineEffectiveColumn(static_cast<unsigned>(id - firstColumnId));
      break;
  }
}

cDialog::cDialog(gtkGenericDialog* dialog, cGenericFindReplaceDialogConfiguration* settings, wxTreeGridImpl& grid,
                 unsigned column, unsigned row)
    : cOxDialogMain(dialog) {
  // The bar keeps a reference to the settings, so the fallback is a member of this dialog and not
  // a local variable.
  bar = new cDialogImpl(this, settings != nullptr ? *settings : ownSettings, grid, column, row);
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->setRowIsGrowable(0, true);
  sizer->setColIsGrowable(0, true);
  sizer->addManagedWidget(bar);
  setBoxSizer(sizer);
  int width = 0, height = 0;
  // The size is computed after the bar has been added, so that the minimum takes it into account.
  sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(width, height);
}

void cDialog::on_commandEvent(long id) {
  if (id == cmd_close) closeDialog();
}

}  // namespace treeGridFindDialog

wxTreeGridFindDialog::wxTreeGridFindDialog(gtkOxWidget* parent, cGenericFindReplaceDialogConfiguration* settings,
                                           wxTreeGridImpl& grid, unsigned column, unsigned row)
    : gtkGenericDialog(parent), contents(new treeGridFindDialog::cDialog(this, settings, grid, column, row)) {
  setContents("Find Text", contents);
}
