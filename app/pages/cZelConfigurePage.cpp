#include "app/pages/cZelConfigurePage.h"

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelBackgroundDisplay.h"
#include "app/pages/cZelConfigureTreeGrid.h"
#include "gui/framework/cOxBoxSizer.h"

cZelConfigurePage::cZelConfigurePage(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0), mMainData(data), mOwner(owner) {
  setWidgetLabel("cZelConfigurePage");
  auto* sizer = new cOxBoxSizer(1, 2);
  sizer->setColIsGrowable(0, false);
  sizer->maxPaddingHor = sizer->maxPaddingVer = 5;
  mButtons = new oxBitmapButtonBar(this, false, false);
  mButtons->pushButton(69u, "Accept Changes", kAcceptChanges);
  mButtons->pushButton(58u, "Cancel Changes", kCancelChanges);
  mButtons->pushButton(90u, "Set To Default Values", kSetToDefaults);
  mButtons->pushSeparator();
  mButtons->pushButton(89u, "Move Up", kMoveUp);
  mButtons->pushButton(86u, "Move Down", kMoveDown);
  sizer->addManagedWidget(mButtons);
  mButtons->enableButton(kMoveUp, false);
  mButtons->enableButton(kMoveDown, false);
  mChangesPending = false;
  mButtons->enableButton(kAcceptChanges, false);
  mButtons->enableButton(kCancelChanges, true);
  mTree = new cZelConfigureTreeGrid(this, mGridConfiguration, data, *this);
  sizer->addManagedWidget(mTree);
  setBoxSizer(sizer);
  registerEventHandlers(true, false, false, false, false, false);
}

bool cZelConfigurePage::executeAction(cZelAction& action) {
  if (action.type != zel::act_reload_options) return false;
  if (mTree != nullptr) {
    mTree->setMainData(mMainData);
    mChangesPending = false;
    mButtons->enableButton(kAcceptChanges, false);
    mButtons->enableButton(kCancelChanges, true);
  }
  return true;
}

bool cZelConfigurePage::zelVirtualCallBack(cZelAction& action) {
  switch (action.type) {
    case zel::act_configuration_selection_changed: enableButtons(true); return true;
    case zel::act_configuration_column_movability:
      mButtons->enableButton(kMoveUp, action.getIntArgument(0) != 0);
      mButtons->enableButton(kMoveDown, action.getIntArgument(1) != 0);
      return true;
    default:
      return mOwner.zelVirtualCallBack(action);
  }
}

void cZelConfigurePage::enableButtons(bool pending) {
  mChangesPending = pending;
  mButtons->enableButton(kAcceptChanges, pending);
  if (pending) mButtons->enableButton(kSetToDefaults, true);
  mButtons->enableButton(kCancelChanges, true);
}

void cZelConfigurePage::closePage() {
  mChangesPending = false;
  mButtons->enableButton(kAcceptChanges, false);
  mButtons->enableButton(kCancelChanges, true);
  mOwner.zelVirtualCallBack(zel::act_configuration_page_closed);
}

void cZelConfigurePage::on_commandEvent(long id) {
  switch (id) {
    case kSetToDefaults:
      enableButtons(true);
      mButtons->enableButton(kSetToDefaults, false);
      mTree->setToDefaults();
      break;
    case kCancelChanges:
      mTree->setMainData(mMainData);
      closePage();
      break;
    case kAcceptChanges:
      mTree->getMainData(mMainData);
      mOwner.zelVirtualCallBack(zel::act_communication_log_request);
      closePage();
      break;
    case kMoveUp:
      mTree->moveItemUp();
      break;
    case kMoveDown:
      mTree->moveItemDown();
      break;
    default:
      break;
  }
}

void cZelConfigurePage::on_display() { zelDisplayBackground(*this); }
