/*
 * Builds the browser panel and joins its three pages to the viewer. Notifications from the viewer
 * update the tree and, through updateConfAndFilters, the two rule grids. Commands arrive by two
 * routes, viewer actions through executeAction and bar or menu ids through onMenuImpl, and both
 * end in a page switch or a call on one of the grids. The shared state is mCurrentPage: it decides
 * which grid an id reaches, which buttons show and whether rules are merged. After construction it
 * changes in switchToPage, which keeps the visible widget, the buttons and the viewer in step with
 * it.
 */
#include "viewer/browser/wxZeruZarurereBrowserWidget.h"

#include "gui/framework/cOxBoxSizer.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

// The viewer is called back before this constructor returns: configurationChanged switches pages,
// and switchToPage reports the page through mViewer. The viewer must therefore be able to take
// actions by then.
wxZeruZarurereBrowserWidget::wxZeruZarurereBrowserWidget(gtkOxWidget* parent,
                                                         wxZeruZarurereConfiguration& configuration,
                                                         wxZeruZarurereBrowserVirtual& viewer,
                                                         ox3::cCurvePlotDataFile& data)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0),
      mConfiguration(configuration),
      mViewer(viewer) {
  // The bar is made before the grids because their call-backs reach mBar, and configurationChanged
  // at the end uses the bar and the three grids.
  mBar = new oxBitmapButtonBar(this, true, false);
  setupWindowButtonBar();
  mTree = new wxZeruZarurereBrowserTreeGrid(this, configuration, *this, data);
  mSetup = new wxZeruZarurereBrowserConfigureGrid(this, configuration, *this);
  mFilter = new wxZeruZarurereBrowserFilterGrid(this, configuration, *this);
  auto* sizer = new cOxBoxSizer(4, 1);
  sizer->addManagedWidget(mBar);
  sizer->addManagedWidget(mTree);
  sizer->addManagedWidget(mSetup);
  sizer->addManagedWidget(mFilter);
  sizer->setRowIsGrowable(0, false);
  setBoxSizer(sizer);
  setWidgetLabel("browser_widget");
  mCurrentPage = 0;
  configurationChanged();
}

// Goes straight to mViewer and not through this class's own call-back, so the number is not
// intercepted there. The action is a named local because the call-back takes it by non-const
// reference.
void wxZeruZarurereBrowserWidget::send(unsigned number) {
  wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number));
  mViewer.zeruZarurereVirtualCallBackAction(action);
}

// Runs again on act_browser_configuration_changed, hence the removal first; without it a second
// run would add the expander and the menu button twice.
void wxZeruZarurereBrowserWidget::setupWindowButtonBar() {
  mBar->removeAllItems();
  mBar->setButtonSize(24, 24);
  mBar->pushExpander();
  mBar->pushButton(80u, "", command_menu);
}

// --- entry points ---

void wxZeruZarurereBrowserWidget::appendNewSections() {
  mTree->appendNewSections();
  updateConfAndFilters(false);
}

// The section argument is ignored: the tree refreshes as a whole, whichever section changed.
void wxZeruZarurereBrowserWidget::updateSection(ox3::cCurvePlotDataSection&) {
  mTree->cleanUpdate();
  updateConfAndFilters(false);
}

void wxZeruZarurereBrowserWidget::closeSection(ox3::cCurvePlotDataSection&) {
  mTree->cleanUpdate();
  updateConfAndFilters(false);
}

// The tree's answer is kept in a local so that the rules can be refreshed after the close and the
// caller still gets the result.
bool wxZeruZarurereBrowserWidget::closeDbSupport(ox3::cFileDbSupport& file) {
  const bool closed = mTree->closeDbSupport(file);
  updateConfAndFilters(false);
  return closed;
}

void wxZeruZarurereBrowserWidget::updateAfterReload() {
  mTree->updateAfterReload();
  updateConfAndFilters(false);
}

// Here the rules are merged before the tree refreshes, the reverse of the order in updateSection
// and closeSection.
void wxZeruZarurereBrowserWidget::cleanUpdate() {
  updateConfAndFilters(false);
  mTree->cleanUpdate();
}

// The closing runs inside the tree's call. The rules are refreshed once that has returned, so the
// merge does not run in the middle of the close.
void wxZeruZarurereBrowserWidget::rebuildAcrossClose(const std::function<void()>& close) {
  mTree->rebuildAcrossClose(close);
  updateConfAndFilters(false);
}

void wxZeruZarurereBrowserWidget::clear() {
  mTree->clear();
  // With parameterization off the rule lists in the configuration are left as they are.
  if (!mConfiguration.showBrowserParameterization) return;
  mConfiguration.browserConfiguration.mRunParameters.clear();
  mConfiguration.browserConfiguration.mSweepVariables.clear();
  // The grids are told directly because updateConfAndFilters(false) returns early on the tree
  // page, which would leave them showing the emptied lists.
  mSetup->sweepMatricesOrParametersChanged();
  mFilter->sweepMatricesOrParametersChanged();
}

// The force flag lifts the tree page condition but not the configuration flag: with
// parameterization off, nothing is merged even when forced.
void wxZeruZarurereBrowserWidget::updateConfAndFilters(bool force) {
  if (!mConfiguration.showBrowserParameterization || (mCurrentPage == 0 && !force)) return;
  // The merge is done by the tree, and a false result leaves both grids untouched.
  if (!mTree->updateBrowserConfiguration()) return;
  mSetup->sweepMatricesOrParametersChanged();
  mFilter->sweepMatricesOrParametersChanged();
}

// The current page's button is checked and disabled, the other two are the opposite. Apply, Cancel
// and the move buttons belong to the grid pages, so the tree page hides them and returns before a
// grid is asked for changes.
void wxZeruZarurereBrowserWidget::setButtonStates() {
  const unsigned page = mCurrentPage;
  mBar->setFlagChecked(command_tree_page, page == 0);
  mBar->setFlagChecked(command_setup_page, page == 1);
  mBar->setFlagChecked(command_filter_page, page == 2);
  mBar->enableButton(command_tree_page, page != 0);
  mBar->enableButton(command_setup_page, page != 1);
  mBar->enableButton(command_filter_page, page != 2);
  if (page == 0) {
    for (long id : {command_move_up, command_move_down, command_cancel, command_apply}) mBar->showButton(id, false);
    return;
  }
  const bool setupPage = page == 1;
  const bool changes = setupPage ? mSetup->checkHasChanges() : mFilter->checkHasChanges();
  mBar->showButton(command_move_up, setupPage);
  mBar->showButton(command_move_down, setupPage);
  mBar->showButton(command_cancel, true);
  mBar->showButton(command_apply, true);
  if (setupPage) {
    mBar->enableButton(command_move_up, mSetup->mCanMoveUp);
    mBar->enableButton(command_move_down, mSetup->mCanMoveDown);
  }
  mBar->enableButton(command_cancel, changes);
  mBar->enableButton(command_apply, changes);
  mBar->setButtonTooltip(command_cancel, setupPage ? "Cancel Setup Changes" : "Cancel Filter Rule Changes");
  mBar->setButtonTooltip(command_apply, setupPage ? "Apply Setup Changes" : "Apply Filter Rule Changes");
}

void wxZeruZarurereBrowserWidget::switchToPage(unsigned page) {
  // This test comes before the flag forces page 0. With parameterization off and page 0 current, a
  // request for page 1 passes it, becomes 0 and sets the tree page up again; configurationChanged
  // relies on that.
  if (page == mCurrentPage) return;
  if (!mConfiguration.showBrowserParameterization) page = 0;
  // Must be set before the calls below, since setButtonStates and updateConfAndFilters both read
  // it. With the old value 0 the merge for a newly shown grid would be skipped.
  mCurrentPage = page;
  if (page == 1) {
    mSetup->showWidget();
    mTree->hideWidget();
    mFilter->hideWidget();
    setButtonStates();
    updateConfAndFilters(false);
    send(act_browser_button_state_1);
  } else if (page == 2) {
    mFilter->showWidget();
    mTree->hideWidget();
    mSetup->hideWidget();
    setButtonStates();
    updateConfAndFilters(false);
    send(act_browser_button_state_2);
  } else {
    // Takes every number other than 1 and 2, including the 3 that configurationChanged passes when
    // the filter page is current.
    mTree->showWidget();
    mSetup->hideWidget();
    mFilter->hideWidget();
    setButtonStates();
    send(act_browser_button_state_0);
  }
  layout();
}

void wxZeruZarurereBrowserWidget::configurationChanged() {
  const bool on = mConfiguration.showBrowserParameterization;
  for (long id : {command_tree_page, command_setup_page, command_filter_page}) mBar->showButton(id, on);
  if (!on) {
    mBar->showButton(command_move_down, false);
    mBar->showButton(command_move_up, false);
  }
  // Going to another page and back forces a full set-up, as switchToPage ignores a request for the
  // current page. The local copy is needed because the first call overwrites mCurrentPage. From
  // page 0 with the flag on, the viewer gets state 1 and then state 0; with it off, the first call
  // lands on page 0 and the second does nothing.
  const unsigned page = mCurrentPage;
  switchToPage(page + 1);
  switchToPage(page);
  layout();
  mTree->configurationChanged();
  mSetup->configurationChanged();
  mFilter->configurationChanged();
}

void wxZeruZarurereBrowserWidget::executeAction(wxZeruZarurereAction& action) {
  switch (action.actionNumber()) {
    case act_show_browser: switchToPage(0); break;
    case act_show_browser_setup: break;
    case act_set_browser_item_order:
    case act_set_browser_run_parameter_order:
    case act_set_browser_sweep_variable_order:
    case cmd_set_browser_default_item_order:
      // The setup grid marks the action as handled if it took it. Only then is the new order
      // applied and the tree refreshed, so an action that was refused costs no rebuild.
      mSetup->executeAction(action);
      if (action.handled) {
        mSetup->applyChanges();
        updateConfAndFilters(false);
        mTree->cleanUpdate();
      }
      break;
    case act_set_browser_run_parameter_filter:
    case act_set_browser_run_parameter_number_filter:
    case act_set_browser_sweep_variable_filter:
    case act_set_browser_sweep_variable_number_filter:
      mFilter->executeAction(action);
      if (action.handled) {
        updateConfAndFilters(false);
        mTree->cleanUpdate();
      }
      break;
    case act_browser_configuration_changed:
      setupWindowButtonBar();
      layout();
      switchToPage(0);
      break;
    case opt_show_browser_header: {
      // The header belongs to the tree, so that page is brought up first. The button bar is shown
      // or hidden together with the column header, and the layout follows once both have changed.
      switchToPage(0);
      const bool show = action.getDoubleArgAsBool(0, true);
      if (show)
        mBar->showWidget();
      else
        mBar->hideWidget();
      mTree->setEnableColHeader(show);
      mTree->resizeWindows();
      layout();
      action.handled = true;
      break;
    }
    default:
      mTree->executeAction(action);
      break;
  }
}

// --- menus ---

void wxZeruZarurereBrowserWidget::buildMenu(ox3::cOxMenuEntry& menu) {
  // Starts from an empty entry, so a menu object that is used again does not collect old items.
  menu = ox3::cOxMenuEntry();
  if (mCurrentPage == 1) {
    const bool changes = mSetup->checkHasChanges();
    menu.pushItem(command_move_up, "Move Selected Item Up", mSetup->mCanMoveUp);
    menu.pushItem(command_move_down, "Move Selected Item Down", mSetup->mCanMoveDown);
    menu.pushSeparator();
    menu.pushItem(command_apply, "Apply Setup Changes", changes);
    menu.pushItem(command_cancel, "Cancel Setup Changes", changes);
    menu.pushItem(command_reset_setup, "Reset Setup To Default");
  } else if (mCurrentPage == 2) {
    const bool changes = mFilter->checkHasChanges();
    menu.pushItem(command_apply, "Apply Filter Rule Changes", changes);
    menu.pushItem(command_cancel, "Cancel Filter Rule Changes", changes);
    menu.pushItem(command_clear_filters, "Clear Filter Rules");
  } else {
    // The tree numbers its items from command_tree_menu, and onMenuImpl subtracts that base again:
    // id 13743 becomes item 3. Fixed command ids must stay below the base.
    mTree->treeGridVirtualAppendMenuItemsToColMenu(0, menu, command_tree_menu);
  }
}

bool wxZeruZarurereBrowserWidget::showPopupMenu(ox3::cOxMenuEntry& menu) {
  send(act_disable_file_reloading);
  // Zero stands for no choice, which works because the command ids start far above it.
  int chosen = 0;
  showPopupMenuDialog(menu, chosen);
  if (chosen == 0) return false;
  onMenuImpl(chosen);
  send(act_reenable_file_reloading);
  return true;
}

void wxZeruZarurereBrowserWidget::showMenuImpl() {
  ox3::cOxMenuEntry menu;
  buildMenu(menu);
  showPopupMenu(menu);
}

// Shared by the bar and the popup menu. Commands that belong to one page check mCurrentPage
// themselves, so an id that arrives on the wrong page has no effect.
void wxZeruZarurereBrowserWidget::onMenuImpl(int id) {
  switch (id) {
    case command_tree_page:
      switchToPage(0);
      return;
    case command_setup_page:
    case command_filter_page:
      return;
    case command_menu:
      showMenuImpl();
      return;
    case command_move_up:
      mSetup->moveSelectedItemUp();
      return;
    case command_move_down:
      mSetup->moveSelectedItemDown();
      return;
    case command_cancel:
      if (mCurrentPage == 1) mSetup->cancelChanges();
      if (mCurrentPage == 2) mFilter->cancelChanges();
      return;
    case command_apply:
      // After this test the page is 1 or 2, so the choice below needs no third case.
      if (mCurrentPage != 1 && mCurrentPage != 2) return;
      if (mCurrentPage == 1)
        mSetup->applyChanges();
      else
        mFilter->applyChanges();
      // The edits are applied first, then the rules are merged, then the tree is refreshed, so the
      // tree is rebuilt after the new rules are in place.
      updateConfAndFilters(false);
      mTree->cleanUpdate();
      return;
    case command_reset_setup:
      if (mCurrentPage == 1) mSetup->setDefaults();
      return;
    case command_clear_filters:
      if (mCurrentPage == 2) mFilter->clearFilters();
      return;
    default:
      if (id >= command_tree_menu && mCurrentPage == 0)
        mTree->treeGridVirtualExecuteColMenuAction(0, static_cast<unsigned>(id - command_tree_menu));
      return;
  }
}

void wxZeruZarurereBrowserWidget::on_commandEvent(long id) {
  onMenuImpl(static_cast<int>(id));
  send(act_reenable_file_reloading);
}

// The panel takes no drops itself but offers them to its parent; without a parent the drop is
// refused.
bool wxZeruZarurereBrowserWidget::on_drop(int x, int y, const std::string& text, const char* format, unsigned length) {
  gtkOxWidget* parent = getParentWidgetPtr();
  return parent != nullptr && parent->dropFromChild(x, y, text, format, length);
}

// Button state actions from the grids stop here and do not reach the viewer. Everything else is
// passed on with the same action object, so what the viewer writes into it gets back to the
// sender.
void wxZeruZarurereBrowserWidget::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  switch (action.actionNumber()) {
    case act_enable_move_up: mBar->enableButton(command_move_up, action.flagArgument); return;
    case act_enable_move_down: mBar->enableButton(command_move_down, action.flagArgument); return;
    case act_enable_apply:
      // One flag drives both buttons, since Cancel and Apply both depend on there being pending
      // changes.
      mBar->enableButton(command_cancel, action.flagArgument);
      mBar->enableButton(command_apply, action.flagArgument);
      return;
    default:
      mViewer.zeruZarurereVirtualCallBackAction(action);
      return;
  }
}
