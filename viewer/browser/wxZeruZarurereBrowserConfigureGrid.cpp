/*
 * Lets the user reorder the three lists of the browser record on an edited copy, mCopy, and shows
 * them as one run of rows: a heading, its items, then the next non-empty list. The row count, the
 * cell text, the selection handler and update() derive positions from the same layout, so a change
 * to it must be made in all four. A selected row becomes a list and an index, moveSelectedItem()
 * changes the copy through them, and applyChanges() assigns the copy to the configuration. The
 * order commands go the other way, configuration first and then update().
 */
#include "viewer/browser/wxZeruZarurereBrowserConfigureGrid.h"

#include <set>

#include "gui/framework/cOxBoxSizer.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

wxZeruZarurereBrowserConfigureGrid::wxZeruZarurereBrowserConfigureGrid(gtkOxWidget* parent,
                                                                       wxZeruZarurereConfiguration& configurationRecord,
                                                                       wxZeruZarurereWidgetVirtual& panelInterface)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0),
      configuration(configurationRecord),
      panel(panelInterface) {
  create();
}

void wxZeruZarurereBrowserConfigureGrid::create() {
  mGrid = new wxTreeGridImpl(this, *this, 0, 0, 100, 100);
  mGrid->setEnableRowHeader(false);
  mGrid->treeMode = true;
  mGrid->multipleSelection = false;
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->addManagedWidget(mGrid);
  setBoxSizer(sizer);
  // Forced, since mCopy is still empty here: with no run parameters and no sweep variables in the
  // configuration the sizes would match and no expander would be built.
  update(configuration.browserConfiguration, true);
  clearSelection();
  mGrid->expandRecursive(0, true);
}

void wxZeruZarurereBrowserConfigureGrid::send(unsigned number, bool flag) {
  wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number), flag);
  panel.zeruZarurereVirtualCallBackAction(action);
}

// Must equal the sum of the nbRows that update() gives its expanders. An empty run or sweep list
// has no heading either: 5 levels, 2 run parameters and no sweep variable give 5 + 1 + 3 + 0 = 9
// rows.
unsigned wxZeruZarurereBrowserConfigureGrid::treeGridVirtualGetNumberOfRows() const {
  const auto levels = static_cast<unsigned>(mCopy.mGroupPriorities.size());
  const auto runs = static_cast<unsigned>(mCopy.mRunParameters.size());
  const auto sweeps = static_cast<unsigned>(mCopy.mSweepVariables.size());
  return levels + 1 + (runs > 0 ? runs + 1 : 0) + (sweeps > 0 ? sweeps + 1 : 0);
}

// Peels the lists off the row one at a time, so that in each block 0 is the heading and item i
// sits at i + 1. With 5 levels and 2 run parameters, row 7 becomes 7 - 6 = 1 and shows the first
// run parameter.
std::string wxZeruZarurereBrowserConfigureGrid::treeGridVirtualGetValue(unsigned column, unsigned row) {
  if (column != 0) return std::string();
  const auto levels = static_cast<unsigned>(mCopy.mGroupPriorities.size());
  if (row == 0) return "Item Order";
  if (row <= levels) return mCopy.getGroupPriorityAsString(row - 1);
  row -= levels + 1;
  const auto runs = static_cast<unsigned>(mCopy.mRunParameters.size());
  if (runs > 0) {
    if (row == 0) return "Run Parameter Order";
    if (row <= runs) return mCopy.mRunParameters[row - 1].mName;
    row -= runs + 1;
  }
  const auto sweeps = static_cast<unsigned>(mCopy.mSweepVariables.size());
  if (sweeps > 0) {
    if (row == 0) return "Sweep Variable Order";
    if (row <= sweeps) return mCopy.mSweepVariables[row - 1].mName;
  }
  return std::string();
}

// Resets the selection recorded here and reports both moves as impossible. The grid's own
// selection is left alone, so callers that need both cleared also call mGrid->clearSelection().
void wxZeruZarurereBrowserConfigureGrid::clearSelection() {
  mSelectedList = selected_list::none;
  mSelectedIndex = 0;
  mSelectedRow = 0;
  mCanMoveUp = mCanMoveDown = false;
  send(act_enable_move_up, false);
  send(act_enable_move_down, false);
}

// Starts from an empty selection, so a heading row leaves the list at none and both moves
// disabled.
void wxZeruZarurereBrowserConfigureGrid::treeGridVirtualRowSelected(unsigned row, bool) {
  clearSelection();
  mSelectedRow = row;
  const auto levels = static_cast<unsigned>(mCopy.mGroupPriorities.size());
  const auto runs = static_cast<unsigned>(mCopy.mRunParameters.size());
  const auto sweeps = static_cast<unsigned>(mCopy.mSweepVariables.size());
  unsigned count = 0;
  if (row >= 1 && row <= levels) {
    mSelectedList = selected_list::levels;
    mSelectedIndex = row - 1;
    count = levels;
  } else if (row > levels) {
    unsigned rest = row - levels - 1;
    if (runs > 0) {
      if (rest >= 1 && rest <= runs) {
        mSelectedList = selected_list::runParameters;
        mSelectedIndex = rest - 1;
        count = runs;
      }
      // Past the run block the rest counts from the sweep heading: with 5 levels and 2 run
      // parameters, row 10 gives 4, then 4 - 3 = 1, sweep index 0. A row inside the run block
      // becomes the largest unsigned value, which the sweep range test rejects.
      rest = rest >= runs + 1 ? rest - runs - 1 : 0xFFFFFFFFu;
    }
    if (mSelectedList == selected_list::none && sweeps > 0 && rest >= 1 && rest <= sweeps) {
      mSelectedList = selected_list::sweepVariables;
      mSelectedIndex = rest - 1;
      count = sweeps;
    }
  }
  if (mSelectedList != selected_list::none) {
    mCanMoveUp = mSelectedIndex > 0;
    mCanMoveDown = mSelectedIndex + 1 < count;
  }
  send(act_enable_move_up, mCanMoveUp);
  send(act_enable_move_down, mCanMoveDown);
}

// Moves the item within its list of the copy. With nothing selected, or when the copy refuses the
// move, it returns false before any action is sent.
bool wxZeruZarurereBrowserConfigureGrid::moveSelectedItem(bool up) {
  bool moved = false;
  switch (mSelectedList) {
    case selected_list::levels:
      moved = up ? mCopy.moveGroupPriorityUp(mSelectedIndex) : mCopy.moveGroupPriorityDown(mSelectedIndex);
      break;
    case selected_list::runParameters:
      moved = up ? mCopy.moveRunParameterUp(mSelectedIndex) : mCopy.moveRunParameterDown(mSelectedIndex);
      break;
    case selected_list::sweepVariables:
      moved = up ? mCopy.moveSweepVariableUp(mSelectedIndex) : mCopy.moveSweepVariableDown(mSelectedIndex);
      break;
    case selected_list::none:
      break;
  }
  if (!moved) return false;
  send(act_enable_apply, true);
  const unsigned row = mSelectedRow;
  // The moved item is now one row away, so the selection must follow it. mSelectedIndex isn't
  // adjusted here; treeGridVirtualRowSelected() derives it from the row.
  mGrid->selectRow(up ? row - 1 : row + 1, true);
  mGrid->redraw(true, true);
  mChanged = true;
  return true;
}

// Changes the copy alone, so cancelChanges() can still bring the configured order back.
void wxZeruZarurereBrowserConfigureGrid::setDefaults() {
  mCopy.setDefaults();
  mGrid->clearSelection();
  clearSelection();
  mChanged = true;
  send(act_enable_apply, true);
}

void wxZeruZarurereBrowserConfigureGrid::applyChanges() {
  mGrid->hideTextEditor();
  configuration.browserConfiguration = mCopy;
  send(act_enable_apply, false);
  mChanged = false;
}

void wxZeruZarurereBrowserConfigureGrid::cancelChanges() {
  mGrid->hideTextEditor();
  update(configuration.browserConfiguration, false);
  send(act_enable_apply, false);
  mChanged = false;
}

void wxZeruZarurereBrowserConfigureGrid::update(const wxBrowserConfiguration& source, bool force) {
  bool levelsOpen = true, runsOpen = true, sweepsOpen = true;
  const auto& held = mGrid->expanders;
  if (!held.empty()) {
    levelsOpen = held[0].expanded;
    // With no run parameters in the source, the second expander is taken as the sweep list's,
    // since an empty list gets no heading. A list without an expander so far starts open.
    if (held.size() > 1) (source.mRunParameters.empty() ? sweepsOpen : runsOpen) = held[1].expanded;
    if (held.size() > 2) sweepsOpen = held[2].expanded;
  }
  // Compared before the copy is overwritten. Another item count changes the expanders' sizes and
  // the rows of later headings, so they are rebuilt; a mere reorder needs just a redraw.
  if (mCopy.mRunParameters.size() != source.mRunParameters.size() ||
      mCopy.mSweepVariables.size() != source.mSweepVariables.size())
    force = true;
  mCopy = source;
  if (force) {
    mGrid->wxTreeGridExpanderHandler::clear();
    unsigned visible = 0;
    uint32_t row = 0;
    // Adds one heading with its items below it. With 5 open levels and 2 closed run parameters,
    // the expanders start at rows 0 and 6 and span 6 and 3 rows, while visible ends at 6 + 1 = 7.
    auto add = [&](size_t items, bool open) {
      wxTreeGridExpander list;
      list.expanded = open;
      list.totalPermutedRow = row;
      list.nbRows = static_cast<uint32_t>(items + 1);
      list.level = 0;
      list.nextIdentical = 0;
      list.previousIdentical = 0;
      mGrid->addExpander(list);
      visible += 1 + (open ? static_cast<unsigned>(items) : 0);
      row += static_cast<uint32_t>(items + 1);
    };
    add(mCopy.mGroupPriorities.size(), levelsOpen);
    if (!mCopy.mRunParameters.empty()) add(mCopy.mRunParameters.size(), runsOpen);
    if (!mCopy.mSweepVariables.empty()) add(mCopy.mSweepVariables.size(), sweepsOpen);
    mGrid->effectiveNbOfRows = visible;
    mGrid->dataChanged(false, true);
  } else {
    mGrid->redraw(true, true);
  }
  // The stored row and index belong to the previous order, so neither selection may survive.
  mGrid->clearSelection();
  clearSelection();
  mChanged = false;
}

bool wxZeruZarurereBrowserConfigureGrid::setBrowserItemOrder(const std::vector<std::string>& names) {
  wxBrowserConfiguration& live = configuration.browserConfiguration;
  if (names.size() != live.mGroupPriorities.size()) return false;
  // Collected apart, so a bad name part-way leaves the live order untouched. Equal counts without
  // duplicates mean that no level is left out.
  std::vector<unsigned> order;
  std::set<unsigned> seen;
  for (const std::string& name : names) {
    const unsigned kind = live.findGroupPriority(name);
    if (kind == 0xFFFFFFFFu || !seen.insert(kind).second) return false;
    order.push_back(kind);
  }
  live.mGroupPriorities = order;
  update(live, false);
  return true;
}

bool wxZeruZarurereBrowserConfigureGrid::setBrowserRunParameterOrder(const std::vector<std::string>& names) {
  if (!configuration.browserConfiguration.setRunParameterOrder(names)) return false;
  update(configuration.browserConfiguration, false);
  return true;
}

bool wxZeruZarurereBrowserConfigureGrid::setBrowserSweepVariableOrder(const std::vector<std::string>& names) {
  if (!configuration.browserConfiguration.setSweepVariableOrder(names)) return false;
  update(configuration.browserConfiguration, false);
  return true;
}

void wxZeruZarurereBrowserConfigureGrid::executeAction(wxZeruZarurereAction& action) {
  bool handled = false;
  switch (action.actionNumber()) {
    case act_set_browser_item_order: handled = setBrowserItemOrder(action.stringArguments); break;
    case act_set_browser_run_parameter_order:
      handled = setBrowserRunParameterOrder(action.stringArguments);
      break;
    case act_set_browser_sweep_variable_order:
      handled = setBrowserSweepVariableOrder(action.stringArguments);
      break;
    case cmd_set_browser_default_item_order:
      setDefaults();
      // The defaults are in the copy, not yet applied, so the command counts as handled when their
      // level order differs from the configured one.
      handled = mCopy.mGroupPriorities != configuration.browserConfiguration.mGroupPriorities;
      break;
    default:
      return;
  }
  if (handled) action.handled = true;
}
