/*
 * Runs the editing cycle of the configuration page on two records: the live one and a working copy
 * that the button bar's commands change. Data goes from the live record to the copy in
 * resetWorkingCopy, from the copy to the tree in copyFromConf, and back through
 * acceptModifications when the changes are accepted. Cancel and accept end by inserting a
 * notification command, which returns to on_commandEvent and goes to the viewer as an action. The
 * constructor runs create, so tree and buttons exist from then on.
 */
#include "viewer/configuration/wxZeruZarurereConfigureWidgetImpl.h"

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/cOxSystemSettings.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfigureTreeGrid.h"

using namespace zeruZarurereActionNumber;

wxZeruZarurereConfigureWidgetImpl::wxZeruZarurereConfigureWidgetImpl(gtkOxWidget* parent,
                                                                     wxZeruZarurereConfiguration& configuration,
                                                                     wxZeruZarurereWidgetVirtual& callback)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0),
      mConfiguration(configuration),
      mCallback(callback) {
  setWidgetLabel("wxZeruZarurereConfigureWidgetImpl");
  create();
}

// Takes over only the cConfigData part of the live record. The tree is not told, so callers that
// want it to follow refresh it afterwards.
void wxZeruZarurereConfigureWidgetImpl::resetWorkingCopy() {
  static_cast<zeruZarurereConfiguration::cConfigData&>(mWorkingCopy) = mConfiguration;
}

void wxZeruZarurereConfigureWidgetImpl::sendAction(unsigned number) {
  wxZeruZarurereAction action(false, number);
  mCallback.zeruZarurereVirtualCallBackAction(action);
}

void wxZeruZarurereConfigureWidgetImpl::create() {
  // The copy must not keep curves of the clipboard alive.
  wxZeruZarurereClipBoard& clipboard = mConfiguration;
  clipboard.clipBoardEntries.clear();
  clipboard.dragAndDropEntries.clear();
  clipboard.flagDropSomeAccepted = false;
  resetWorkingCopy();
  mTree = new wxZeruZarurereConfigureTreeGrid(this, mWorkingCopy, mCallback);
  mButtons = new oxBitmapButtonBar(this, true, false);
  mButtons->pushMenuEntry(13u, "Attach To Tabs", commandAttachToTabs, false, 0);
  mButtons->pushButton(58u, "Cancel Changes", commandCancelChanges);
  mButtons->pushButton(8u, "Set to Default", commandSetToDefault);
  mButtons->pushButton(63u, "Accept Changes", commandAcceptChanges);
  mButtons->showButton(commandAttachToTabs, false);
  registerEventHandlers(true, false, false, false, true, false);
  auto* sizer = new cOxBoxSizer(2, 1);
  sizer->maxPaddingHor = sizer->maxPaddingVer = 5;
  sizer->addManagedWidget(mButtons);
  sizer->addManagedWidget(mTree);
  // Row 0 holds the button bar, the first widget added, so spare height goes to the tree.
  sizer->setRowIsGrowable(0, false);
  setBoxSizer(sizer);
}

void wxZeruZarurereConfigureWidgetImpl::on_show() { insertCommandEvent(commandCloseEditor); }

void wxZeruZarurereConfigureWidgetImpl::on_hide() { insertCommandEvent(commandCloseEditor); }

void wxZeruZarurereConfigureWidgetImpl::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
}

bool wxZeruZarurereConfigureWidgetImpl::acceptModifications() {
  mTree->copyBackToConf();
  // The comparison needs the live record still unchanged; after the assignment in on_commandEvent
  // both records would agree and no rebuild would be found.
  bool rebuild = mConfiguration.checkGuiOptionsChange(mWorkingCopy);
  cOxSystemSettings& settings = systemSettings();
  if (mTree->mToolbarButtonStyle != settings.toolBarButtonStyle) {
    settings.setSystemToolBarButtonStyle(mTree->mToolbarButtonStyle);
    // A changed button style alone is enough: with checkGuiOptionsChange answering false, the
    // result is still true.
    rebuild = true;
  }
  return rebuild;
}

void wxZeruZarurereConfigureWidgetImpl::on_commandEvent(long id) {
  // commandCloseEditor, inserted on show and hide, has no case below: hiding the editor here is
  // all it does.
  if (mTree != nullptr) mTree->hideTextEditor();
  switch (id) {
    case commandAttachToTabs: sendAction(act_attach_configuration); break;
    case commandCancelChanges:
      resetWorkingCopy();
      mTree->copyFromConf();
      mTree->redraw(true, true);
      insertCommandEvent(commandNotifyCancelled);
      break;
    case commandSetToDefault:
      // Defaults reach only the copy; the live record keeps its values until accept, and a cancel
      // before that brings them back into the copy.
      mWorkingCopy.setDefaults();
      mTree->copyFromConf();
      mTree->redraw(true, true);
      break;
    case commandAcceptChanges: {
      const bool rebuild = acceptModifications();
      // The side bar changes these itself while the page is open.
      const auto position = mConfiguration.sideBarSettings.indicatorPosition;
      const auto style = mConfiguration.sideBarSettings.sidebarStyle;
      // This assignment replaces the whole cConfigData part, the two side-bar values included, so
      // they are saved before it and put back after it.
      static_cast<zeruZarurereConfiguration::cConfigData&>(mConfiguration) = mWorkingCopy;
      mConfiguration.sideBarSettings.indicatorPosition = position;
      mConfiguration.sideBarSettings.sidebarStyle = style;
      mConfiguration.setFlagConfigChanged(true);
      mConfiguration.rebuildBarsPending = rebuild;
      mTree->redraw(true, true);
      // Inserted last, so the viewer is told only after the record and its flags are complete.
      insertCommandEvent(commandNotifyAccepted);
      break;
    }
    case commandNotifyCancelled: sendAction(act_close_configuration_later); break;
    case commandNotifyAccepted: sendAction(act_configuration_applied); break;
    default:
      break;
  }
}

// Same steps as commandCancelChanges, but without the notification, so the viewer gets no action
// 207.
void wxZeruZarurereConfigureWidgetImpl::cancelModification() {
  resetWorkingCopy();
  if (mTree == nullptr) return;
  mTree->copyFromConf();
  mTree->redraw(true, true);
}

void wxZeruZarurereConfigureWidgetImpl::configurationChanged() {
  resetWorkingCopy();
  if (mTree == nullptr) return;
  mTree->configurationChanged();
  mTree->redraw(true, true);
}

void wxZeruZarurereConfigureWidgetImpl::reCreateGrid() {
  if (mTree != nullptr) mTree->create(mWorkingCopy);
}

void wxZeruZarurereConfigureWidgetImpl::setFlagHasBeenDetachedFromNotebook(bool detached) {
  mButtons->showButton(commandAttachToTabs, detached);
}
