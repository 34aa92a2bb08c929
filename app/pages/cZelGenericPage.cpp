#include "app/pages/cZelGenericPage.h"

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelBackgroundDisplay.h"
#include "app/pages/cZelDeviceSettingsDialog.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "devices/model/cDevice.h"

namespace {

constexpr zel::zel_page_type kFileLoggerKind = 15;

bool withoutBarRule(zel::zel_page_type kind) {
  return kind == 1 || kind == 2 || kind == 3 || kind == 10 || kind == 12;
}

}  // namespace

cZelGenericPage::~cZelGenericPage() = default;

void cZelGenericPage::createPage(zel::zel_page_type kind, uint32_t uniqueId) {
  mButtonBar = nullptr;
  mContents = nullptr;
  mSettingsDialog = nullptr;
  mStructureCounter = mValueCounter = 0;
  mKind = kind;
  setWidgetLabel("cZelGenericPage");

  // The hardware browser is narrow: its buttons go in a row above it.
  const bool horizontal = kind == 1;
  auto* sizer = horizontal ? new cOxBoxSizer(2, 1) : new cOxBoxSizer(1, 2);
  if (horizontal) {
    sizer->setRowIsGrowable(0, false);
  } else {
    sizer->setColIsGrowable(0, false);
    sizer->maxPaddingHor = sizer->maxPaddingVer = 5;
  }
  mButtonBar = new buttonBar(this, horizontal, false);
  setBoxSizer(sizer);
  mContents = new cZelGenericPageImpl(this, *mMainData, *this, kind, uniqueId);
  sizer->addManagedWidget(mButtonBar);
  sizer->addManagedWidget(mContents);

  createButtons(kind);
  configureButtons(kind, true);
  createMessageLevelMenu();
  registerEventHandlers(true, false, false, false, false, false);
  if (!withoutBarRule(kind)) {
    if (mMainData->checkToolbarIsShowInDetailsPages())
      mButtonBar->showWidget();
    else
      mButtonBar->hideWidget();
    generateLayout();
  }
}

zel::zel_page_type cZelGenericPage::getPageType() const {
  return mContents != nullptr ? mContents->getPageType() : mKind;
}

uint32_t cZelGenericPage::getGenericPageUniqueId() const {
  return mContents != nullptr ? mContents->getGenericPageUniqueId() : 0;
}

zel::cPageContents* cZelGenericPage::contents() const {
  return mContents != nullptr ? mContents->contents() : nullptr;
}

bool cZelGenericPage::checkLoggerIsShown() const {
  return mContents != nullptr && mContents->checkLoggerIsShown();
}

bool cZelGenericPage::checkConfigurationIsShown() const {
  return mContents != nullptr && mContents->checkConfigurationIsShown();
}

void cZelGenericPage::computeMinimumSizeRecursively() {
  if (mContents != nullptr) mContents->computeMinimumSizeRecursively();
  if (cOxBoxSizer* sizer = getBoxSizer()) {
    int width = 0, height = 0;
    sizer->computeMinimumSize(width, height, false);
    setWidgetMinimumSize(width, height);
  }
}

void cZelGenericPage::configurationChanged() {
  if (withoutBarRule(mKind) || mButtonBar == nullptr) return;
  if (mMainData->checkToolbarIsShowInDetailsPages())
    mButtonBar->showWidget();
  else
    mButtonBar->hideWidget();
  generateLayout();
}

void cZelGenericPage::handleUpdateTimer() {
  const zel::cPageContents* selection = contents();
  if (selection == nullptr) return;
  ox3::cDevice* crate = mMainData->findCrate(static_cast<unsigned>(selection->mCrate));
  if (crate == nullptr) return;
  unsigned structure = 0, value = 0;
  crate->deviceVirtualCheckForUpdates(structure, value);
  if (structure != mStructureCounter || value != mValueCounter) configureButtons(mKind, false);
}

void cZelGenericPage::applyConfiguration() {
  applyAndCloseSettings();
  configureButtons(mKind, true);
}

void cZelGenericPage::closeConfiguration() {
  cZelAction close(321);
  executeAction(close);
  configureButtons(mKind, true);
}

void cZelGenericPage::applyAndCloseSettings() {
  cZelAction apply(322);
  executeAction(apply);
  cZelAction close(321);
  executeAction(close);
}

bool cZelGenericPage::executeAction(cZelAction& action) {
  switch (action.type) {
    case 286:
      showChannelDetails(static_cast<unsigned>(action.getIntArgument(0)),
                         static_cast<unsigned>(action.getIntArgument(1)),
                         static_cast<unsigned>(action.getIntArgument(2)));
      return true;
    case 285:
      showModuleDetails(static_cast<unsigned>(action.getIntArgument(0)),
                        static_cast<unsigned>(action.getIntArgument(1)));
      return true;
    case 284:
      if (mKind == 10) {
        configureButtons(10, true);
        return false;
      }
      // The file logger takes the crate in front as what a start logs; as a
      // selection it would end the log that runs.
      if (mKind == kFileLoggerKind) break;
      showCrateDetails(static_cast<unsigned>(action.getIntArgument(0)));
      return true;
    case 287: showOverview(); return true;
    case 155: on_commandEvent(10125); return true;
    case 106: showCurrentStatus(); return true;
    case 112:
    case 113: showButton(10150, action.type == 113); return true;
    case 354: confirmVoltageChanges(); return true;
    case 355: clearEvents(); return true;
    case 356: on_commandEvent(10123); return true;
    case 357: on_commandEvent(10124); return true;
    case 288:
    case 289:
    case 290:
    case 291:
      if (mKind != 12) {
        showConfiguration(action);
        return true;
      }
      break;
    case 359:
      if (mKind != 12) {
        showConfiguration();
        return true;
      }
      break;
    case 277:
      if (mKind == 4) {
        showOverview();
        return true;
      }
      if (mKind == 10) {
        configureButtons(10, true);
        return false;
      }
      if (mKind != 1) return false;
      break;
    case 75:
      configurationChanged();
      configureButtons(mKind, true);
      break;
    case 276:
      if (mSettingsDialog != nullptr)
        if (cZelGenericPage* inside = mSettingsDialog->getPage()) inside->executeAction(action);
      handleUpdateTimer();
      break;
    case 358: {
      // The tool bar asks to remove what the menus apply to; nothing to
      // remove unless that crate is still registered.
      const uint32_t crate = mMainData->mMenuActivationDevice.crateIndex;
      if (crate != 0 && mMainData->findCrate(crate) != nullptr) {
        cZelAction remove(257, static_cast<long long>(crate));
        mCallBack->zelVirtualCallBack(remove);
      }
      break;
    }
    default: break;
  }
  if (mContents == nullptr) return false;
  const bool result = mContents->executeAction(action);
  switch (action.type) {
    case 108:
    case 279:
    case 280:
    case 281:
    case 283: configureButtons(mKind, true); return true;
    case 288:
    case 289:
    case 290:
    case 291: configureButtons(12, true); return true;
    case 333: configureButtons(mKind, true); return result;
    default: return result;
  }
}

bool cZelGenericPage::zelVirtualCallBack(cZelAction& action) {
  ox3::device::cDeviceFlags flags;
  fetchDeviceFlags(flags);
  const bool on = action.getIntArgumentAsBool(0);
  switch (action.type) {
    case 138:
      enableButton(10110, on);
      enableButton(10160, on);
      return true;
    case 139: enableButton(10111, on); return true;
    case 140: enableButton(10112, on); return true;
    case 141: enableButton(10133, on); return true;
    case 142: enableButton(10132, on); return true;
    case 143: enableButton(10113, on); return true;
    case 144: enableButton(10114, on); return true;
    case 150: enableButton(10120, on); return true;
    case 151: enableButton(10145, on); return true;
    case 145: checkButton(10125, on); return true;
    case 146: checkButton(10115, on); return true;
    case 147:
      showButton(10125, true);
      checkButton(10125, mContents != nullptr && mContents->checkPlotIsShown());
      return true;
    case 148:
    case 149: {
      if (mContents == nullptr || mContents->checkLoggerIsShown() || mContents->checkConfigurationIsShown())
        return true;
      // 148: the device is off, so switching on is what is offered.
      const long offer = action.type == 148 ? 10127 : 10128;
      const long other = action.type == 148 ? 10128 : 10127;
      const bool allowed = action.type == 148 ? flags.switchChannelOn : flags.switchChannelOff;
      if (on) {
        if (allowed) {
          showButton(offer, true);
          enableButton(offer, true);
        }
        showButton(other, false);
        enableButton(other, false);
      } else {
        enableButton(offer, false);
      }
      return true;
    }
    case 212:
      showChannelDetails(static_cast<unsigned>(action.getIntArgument(0)),
                         static_cast<unsigned>(action.getIntArgument(1)),
                         static_cast<unsigned>(action.getIntArgument(2)));
      return true;
    case 213:
      showModuleDetails(static_cast<unsigned>(action.getIntArgument(0)),
                        static_cast<unsigned>(action.getIntArgument(1)));
      return true;
    case 214: showCrateDetails(static_cast<unsigned>(action.getIntArgument(0))); return true;
    case 263: updateMenuActivation(); return true;
    case 271: configureButtons(mKind, true); return true;
    case 211:
      if (action.intArguments.empty()) action.setIntArgument(getGenericPageUniqueId(), 0);
      return mCallBack->zelVirtualCallBack(action);
    default: return mCallBack->zelVirtualCallBack(action);
  }
}

void cZelGenericPage::on_display() { zelDisplayBackground(*this); }

void cZelGenericPage::fetchDeviceFlags(ox3::device::cDeviceFlags& flags) const {
  flags.clear();
  if (mContents != nullptr) mContents->getDeviceFlags(flags);
}

void cZelGenericPage::layOutPage() { generateLayout(); }
