#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "devices/model/cDevice.h"

namespace {

using flags_type = ox3::device::cDeviceFlags;

// The roles of the device flags the buttons follow.
bool clearEventsFlag(const flags_type& f) { return f.flag5; }
bool switchAllOnFlag(const flags_type& f) { return f.flag11; }
bool switchAllOffFlag(const flags_type& f) { return f.flag12; }

const char* noun(const flags_type& f) { return f.isCrate ? "Crate" : "Device"; }

ox3::cOxMenuEntry profileMenu() {
  ox3::cOxMenuEntry menu;
  menu.pushItem(10123, "Save Profile");
  menu.pushItem(10124, "Restore Profile");
  return menu;
}

struct cButtonSpec {
  unsigned bitmap;  // 0 with id 0: a separator
  const char* tip;
  long id;
};

}  // namespace

void cZelGenericPage::createButtons(zel::zel_page_type kind) {
  const bool quarn = mMainData->mFlagUsedInQuarnZozZuzControl;
  const bool tuvo = mMainData->mFlagUsedInSingleDeviceTuvoLvHv;
  const bool vorlek = mMainData->mFlagUsedInVorlekControl;
  auto push = [this](std::initializer_list<cButtonSpec> specs) {
    for (const cButtonSpec& s : specs) {
      if (s.id == 0) {
        mButtonBar->pushSeparator();
        continue;
      }
      mButtonBar->pushButton(s.bitmap, s.tip, s.id);
      if (s.id == 10142) mButtonBar->setMenuEvents(10142, profileMenu());
    }
  };
  constexpr cButtonSpec separator{0, "", 0};

  if (kind == 1) {
    if (!tuvo) push({{142, "Show Overview", 10117}, {157, "Remove Selected Devices", 10114}});
  } else if (kind == 15) {
    push({{69, "Start Data Logger", 10156}, {58, "Stop Data Logger", 10157}});
  } else if (kind == 12 && !tuvo) {
    push({{95, "Close", 10148},
          {89, "Show Correponding Module", 10116},
          {86, "Show Channel Details", 10145},
          {88, "Show Next Channel", 10118},
          {87, "Show Previous Channel", 10119}});
  } else if (kind == 13) {
    push({{42, "Message Filter", 10134}, {93, "Remove Messages", 10144}});
  } else if (quarn || vorlek) {
    if (kind == 10)
      push({{112, "Search For Device", 10158},
            {104, "Add Selected Device", 10160},
            {58, "Close Current Connection", 10159}});
    else if (quarn)
      push({{69, "Confirm Voltage Settings (Start Ramping)", 10143},
            {90, "Reset To Default Values", 10111},
            {4, "Save And Restore Profile", 10142}});
    else if (tuvo)
      push({{90, "Clear Events", 10111}, {4, "Save And Restore Profile", 10142}});
    else
      push({{144, "Switch High Voltage On", 10127},
            {146, "Switch High Voltage Off", 10128},
            {90, "Reset To Default Values", 10111}});
  } else if (tuvo) {
    if (kind == 10)
      push({{112, "Search For Device", 10158},
            {104, "Add Selected Device", 10160},
            {58, "Close Current Connections", 10159}});
  } else {
    if (kind != 3) push({{95, "Exit", 10109}, {13, "Attach", 10150}});
    if (kind != 2 && kind != 3)
      push({{105, "Show Overview", 10117},
            {89, "Show Correponding Module", 10116},
            {86, "Show Channel Details", 10145},
            {88, "Show Next Channel", 10118},
            {87, "Show Previous Channel", 10119},
            separator});
    push({{95, "Close", 10148},
          {113, "Add USB Or RS232 Device", 10132},
          {152, "Add SNMP Network Device", 10133},
          {112, "Start Search For Devices", 10120}});
    if (kind != 3)
      push({{106, "Show Curves", 10125},
            {12, "Show Value Spreadsheet", 10121},
            {165, "Show Status Flags", 10115},
            {140, "Settings", 10122},
            {102, "Show Message Logger", 10126},
            {39, "Show Configuration", 10149},
            separator,
            {144, "Switch On", 10127},
            {146, "Switch Off", 10128},
            {69, "Confirm Voltage Settings (Start Ramping)", 10143},
            {90, "Reset To Default Values", 10111},
            {110, "Save Set Values", 10123},
            {109, "Restore Set Values", 10124},
            {4, "Save And Restore Profile", 10142},
            {115, "Actions", 20029},
            separator,
            {42, "Message Filter", 10134},
            {93, "Remove Messages", 10144}});
    push({{69, "Accept Changes", 10113},
          {58, "Cancel Changes", 10112},
          {104, "Add Selected Device", 10110},
          {93, "Remove Selected Devices", 10114}});
  }
}

void cZelGenericPage::configureButtons(zel::zel_page_type kind, bool full) {
  if (mButtonBar == nullptr) return;
  mDeviceMenu = ox3::device::cDeviceMenuEntry();
  flags_type flags;
  flags.clear();
  const zel::cPageContents* selection = contents();
  if (selection != nullptr) {
    if (ox3::cDevice* crate = mMainData->findCrate(static_cast<unsigned>(selection->mCrate))) {
      unsigned structure = 0, value = 0;
      crate->deviceVirtualCheckForUpdates(structure, value);
      mStructureCounter = structure;
      mValueCounter = value;
    }
  }
  if (mContents != nullptr) {
    const bool edition = mMainData->mFlagUsedInQuarnZozZuzControl || mMainData->mFlagUsedInVorlekControl ||
                         mMainData->mFlagUsedInSingleDeviceTuvoLvHv;
    if (kind != 15 && edition) {
      ox3::device::cDeviceMenuOptions options;
      options.forToolBar = true;
      mContents->getDeviceMenu(mDeviceMenu, options);
    } else {
      mContents->getDeviceFlags(flags);
    }
  }
  if (!mDeviceMenu.subEntries.empty()) {
    configureDeviceMenuButtons(kind);
    return;
  }
  mButtonBar->setFlagEnableLayout(false);
  if (full) mButtonBar->showAllButtons(false);
  configureKindButtons(kind, full, flags);
  configureCommonButtons(full, flags);
  if (kind == 12 && !mMainData->mFlagUsedInSingleDeviceTuvoLvHv) configureNavigationButtons(flags);
  if (checkLoggerIsShown()) {
    checkButton(10126, true);
    enableButton(10126, false);
    enableButton(10115, false);
    if (full) {
      showButton(10144, true);
      showButton(10134, true);
    }
    if (mMainData->checkIfDeviceSettingsAreShownInDialog()) enableButton(10122, false);
    enableButton(10143, false);
    enableButton(10111, false);
  } else if (checkConfigurationIsShown()) {
    checkButton(10122, true);
    enableButton(10122, false);
    enableButton(10115, false);
  }
  mButtonBar->setFlagEnableLayout(true);
}

void cZelGenericPage::configureKindButtons(zel::zel_page_type kind, bool full, flags_type& flags) {
  const bool quarn = mMainData->mFlagUsedInQuarnZozZuzControl;
  const bool tuvo = mMainData->mFlagUsedInSingleDeviceTuvoLvHv;
  const bool vorlek = mMainData->mFlagUsedInVorlekControl;
  const bool flagsInPage = mMainData->checkIfStatusFlagsAreShownInDetailsPage();
  const bool extraWindow = mMainData->checkIfStatusIsShowInExtraWindow();
  auto byEdition = [&] {
    if (quarn) flags.flag5 = flags.confirmVoltageSettings = true;
    if (tuvo) flags.flag5 = true;
    if (vorlek) flags.flag5 = flags.flag11 = flags.flag12 = true;
  };
  auto logger = [&] {
    if (!extraWindow) showButton(10126, "Show Message Logger");
    setTip(10125, "Show Curves");
  };
  switch (kind) {
    case 1:
      showButton(10117, true);
      showButton(10114, "Remove Selected Devices");
      enableButton(10114, false);
      break;
    case 2:
      showButton(10113, "Start Agent");
      showButton(10112, "Stop Agent");
      showButton(10111, "Reset To Default Values");
      enableButton(10112, false);
      break;
    case 3:
    case 10:
      if (quarn || vorlek || tuvo) {
        if (full) {
          showButton(10159, true);
          showButton(10160, true);
          showButton(10158, true);
          enableButton(10160, false);
          enableButton(10158, true);
          enableButton(10159, false);
          if (!mMainData->getManagedDevices().empty()) enableButton(10159, true);
        }
      } else {
        if (full && mMainData->checkIfConnectionPageIsShownInDialog()) showButton(10148, true);
        if (full) {
          showButton(10120, "Start Search For Devices");
          showButton(10112, "Interrupt Search For Devices");
          showButton(10110, "Add Selected Device");
          // The kinds of connection the page offers: the one shown is
          // greyed, the other switches the page to its form.
          showButton(10132, "Add USB Or RS232 Device");
          showButton(10133, "Add SNMP Network Device");
        }
        enableButton(10120, true);
        enableButton(10112, false);
        enableButton(10110, false);
        enableConnectButtons();
      }
      break;
    case 4:
      if (mMainData->checkIsSinglePageMode()) {
        showButton(10109, "Exit");
        showButton(10149, true);
        showButton(10122, true);
        showButton(10111, "Clear Events");
        showButton(10143, true);
        if (flagsInPage) showButton(10115, "Show Status Flags");
        showButton(10132, true);
      }
      showButton(10121, true);
      logger();
      showButton(10142, "Save And Restore Profile For All Devices");
      if (flags.showStatusFlags && flagsInPage) showButton(10115, "Show Status Flags");
      break;
    case 5:
      byEdition();
      if (clearEventsFlag(flags)) showButton(10111, "Clear Events");
      if (switchAllOnFlag(flags)) showButton(10127, true);
      if (switchAllOffFlag(flags)) showButton(10128, true);
      if (flags.confirmVoltageSettings) showButton(10143, true);
      if (flags.showStatusFlags && flagsInPage) showButton(10115, "Show Crate Status Flags");
      showButton(10121, true);
      if (flags.showSettings) showButton(10122, (std::string(noun(flags)) + " Settings").c_str());
      showButton(10142, "Save And Restore Profile");
      logger();
      break;
    case 6:
      if (clearEventsFlag(flags)) showButton(10111, "Clear Events");
      if (flags.confirmVoltageSettings) showButton(10143, true);
      if (flags.showStatusFlags && flagsInPage) showButton(10115, "Show Module Status Flags");
      showButton(10121, true);
      if (flags.showSettings) showButton(10122, "Module Settings");
      showButton(10142, ("Save And Restore Profile For " + std::string(noun(flags))).c_str());
      logger();
      break;
    case 7:
      if (clearEventsFlag(flags)) showButton(10111, "Clear Events");
      if (flags.confirmVoltageSettings) showButton(10143, true);
      if (flags.showStatusFlags && flagsInPage) showButton(10115, "Show Channel Status Flags");
      showButton(10121, true);
      if (flags.showSettings) showButton(10122, "Channel Settings");
      if (mContents != nullptr && mContents->getStatusCode() == 2) {
        if (flags.switchChannelOn) showButton(10127, "Switch Channel On");
      } else if (flags.switchChannelOff) {
        showButton(10128, "Switch Channel Off");
      }
      logger();
      break;
    case 12:
      if (!tuvo && mMainData->checkIfConnectionPageIsShownInDialog()) showButton(10148, true);
      break;
    case 13:
      if (full) {
        showButton(10134, true);
        showButton(10144, true);
      }
      break;
    case 14: {
      byEdition();
      if (clearEventsFlag(flags)) showButton(10111, "Clear Events");
      if (switchAllOnFlag(flags)) showButton(10127, true);
      if (switchAllOffFlag(flags)) showButton(10128, true);
      if (flags.confirmVoltageSettings) showButton(10143, true);
      showButton(10142, "Save And Restore Profile");
      if (tuvo) {
        const zel::cPageContents* selection = contents();
        const bool noChannel =
            selection == nullptr || static_cast<uint32_t>(selection->mChannel) > 9999;
        enableButton(10142, noChannel);
        enableButton(10111, noChannel);
      }
      break;
    }
    case 15:
      if (full) {
        showButton(10156, true);
        showButton(10157, true);
      }
      enableButton(10156, flags.startDataLogger);
      enableButton(10157, flags.stopDataLogger);
      break;
    default: break;
  }
}

void cZelGenericPage::configureCommonButtons(bool, const flags_type&) {
  if (mContents != nullptr && mContents->checkStatusIsShown()) checkButton(10115, true);
  checkButton(10121, false);
  enableButton(10121, true);
  if (mContents != nullptr && mContents->checkSpreadSheetIsShown()) {
    checkButton(10121, true);
    enableButton(10121, false);
  }
  if (mContents != nullptr) mContents->updateButtonActivation();
  if (mContents != nullptr && mContents->checkPlotIsShown()) checkButton(10125, true);
  ox3::cOxMenuEntry actions;
  generateMenu(actions);
  if (!actions.items.empty()) {
    showButton(20029, true);
    enableButton(20029, true);
  }
}

void cZelGenericPage::configureNavigationButtons(const flags_type& flags) {
  enableButton(10145, false);
  enableButton(10118, false);
  enableButton(10119, false);
  const zel::cPageContents* selection = contents();
  const zel::zel_page_type level = selection != nullptr ? selection->mPageType : 0;
  switch (level) {
    case 4: showButton(10145, "Show Details"); break;
    case 5:
      showButton(10118, "Show Next");
      showButton(10119, "Show Previous");
      showButton(10145, "Show Details");
      showButton(10116, "");
      enableButton(10116, false);
      break;
    case 6:
      showButton(10116, "Show Correponding Crate");
      showButton(10118, "Show Next Module");
      showButton(10119, "Show Previous Module");
      showButton(10145, "Show Channel Details");
      break;
    case 7:
      showButton(10116, ("Show Correponding " + std::string(noun(flags))).c_str());
      showButton(10118, "Show Next Channel");
      enableButton(10118, flags.showNextChannel);
      showButton(10119, "Show Previous Channel");
      enableButton(10119, flags.showPreviousChannel);
      showButton(10145, "");
      break;
    default: break;
  }
  if (level != 7) enableButton(10145, true);
}

void cZelGenericPage::configureDeviceMenuButtons(zel::zel_page_type kind) {
  std::vector<oxBitmapButton*>& buttons = mButtonBar->buttons();
  bool changed = false;
  size_t index = 0;
  long id = kFirstDeviceMenuId;
  for (ox3::device::cDeviceMenuEntry& entry : mDeviceMenu.subEntries) {
    const long entryId = id;
    id += kDeviceMenuIdStep;
    if (entry.action == 155 && kind != 14) continue;
    entry.commandIndex = static_cast<int32_t>(entryId);
    const unsigned bitmap = getBitmapIndex(entry.action);
    oxBitmapButton* button = nullptr;
    if (index < buttons.size()) {
      button = buttons[index];
      if (!button->getFlagShown()) {
        button->boxSizerVirtualShowWidget();
        changed = true;
      }
      button->setToolTipText(entry.label);
      button->eventId = entryId;
      if (button->getBitmapId() != bitmap) {
        button->initBitmap(nullptr, bitmap);
        changed = true;
      }
    } else {
      button = mButtonBar->pushButton(bitmap, entry.label, entryId);
      changed = true;
    }
    ++index;
    button->setFlagEnabled(entry.enabled);
    button->setFlagChecked(entry.checked);
    ox3::cOxMenuEntry menu;
    long subId = entryId;
    for (const ox3::device::cDeviceMenuEntry& sub : entry.subEntries) {
      ++subId;
      if (sub.checkItem)
        menu.pushCheckItem(subId, sub.label, sub.checked, sub.enabled);
      else
        menu.pushItem(subId, sub.label, sub.enabled);
    }
    button->setMenuEvents(menu);
  }
  for (; index < buttons.size(); ++index) {
    if (buttons[index]->getFlagShown()) {
      buttons[index]->boxSizerVirtualHideWidget();
      changed = true;
    }
  }
  if (!mButtonBar->getFlagShown()) {
    mButtonBar->showWidget();
    layOutPage();
  } else if (changed) {
    mButtonBar->generateLayout();
    layOutPage();
  }
}

void cZelGenericPage::enableConnectButtons() {
  const bool network = mContents != nullptr && mContents->checkNetworkConnectionIsShown();
  enableButton(10132, network);
  enableButton(10133, !network);
}

unsigned cZelGenericPage::getBitmapIndex(ox3::deviceProperty::property_type type) {
  switch (static_cast<unsigned>(type)) {
    case 94:
    case 125: return 144;
    case 95:
    case 126: return 146;
    case 96:
    case 141:
    case 160: return 133;
    case 97:
    case 142:
    case 161: return 185;
    case 98:
    case 119:
    case 127:
    case 159: return 8;
    case 129: return 113;
    case 155: return 4;
    case 156: return 190;
    case 454:
    case 455: return 69;
    case 580: return 186;
    case 581: return 188;
    case 582: return 124;
    default: return 91;
  }
}

bool cZelGenericPage::executeDeviceMenuCommand(long id) {
  const long count = static_cast<long>(mDeviceMenu.subEntries.size());
  if (id < kFirstDeviceMenuId || id >= kFirstDeviceMenuId + kDeviceMenuIdStep * count) return false;
  const long offset = id - kFirstDeviceMenuId;
  const ox3::device::cDeviceMenuEntry* entry = &mDeviceMenu.subEntries[offset / kDeviceMenuIdStep];
  const size_t k = static_cast<size_t>(offset % kDeviceMenuIdStep);
  if (k > 0 && k <= entry->subEntries.size()) entry = &entry->subEntries[k - 1];
  oxBitmapButton* button = mButtonBar != nullptr ? mButtonBar->findButton(id) : nullptr;
  const bool checked = button != nullptr && button->getFlagChecked();
  if (mContents == nullptr) return true;
  switch (static_cast<unsigned>(entry->action)) {
    case 157: mContents->executeAction(171); break;
    case 158: mContents->executeAction(172); break;
    case 155: break;
    default: mContents->executeDeviceMenuEntry(*entry, checked); break;
  }
  return true;
}

void cZelGenericPage::on_commandEvent(long id) {
  const bool loggerBefore = checkLoggerIsShown();
  switch (id) {
    case 10109:
      if (mMainData->checkIsSinglePageMode()) mCallBack->zelVirtualCallBack(37);
      break;
    case 10111: clearEvents(); break;
    case 10114: removeDevice(); break;
    case 10115:
      if (mContents != nullptr) mContents->executeAction(156);
      configureButtons(mKind, true);
      break;
    case 10116: moveLevelUp(); break;
    case 10117:
      if (mKind == 1) {
        mCallBack->zelVirtualCallBack(53);
        break;
      }
      showOverview();
      if (loggerBefore && mContents != nullptr) {
        mContents->executeAction(157);
        configureButtons(mKind, true);
      }
      break;
    case 10118: moveLevelToNext(); break;
    case 10119: moveLevelToPrevious(); break;
    case 10120:
    case 10158:
      if ((mKind == 3 || mKind == 10) && mContents != nullptr) mContents->executeAction(336);
      break;
    case 10123:
    case 10124:
      if (mContents != nullptr) mContents->executeAction(id == 10123 ? 171 : 172);
      break;
    case 10125:
      if (mContents != nullptr) mContents->executeAction(155);
      break;
    case 10127:
    case 10128:
    case 10130:
    case 10131:
    case 10146:
    case 10147:
    case 10151:
    case 10152:
    case 10153:
    case 10154: {
      const zel::cPageContents* selection = contents();
      if (selection == nullptr) break;
      ox3::cDeviceProperty property;
      selection->convert(property);
      switch (id) {
        case 10127: switchOn(property); break;
        case 10128: switchOff(property); break;
        case 10130: emergencyOff(property); break;
        case 10131: clearEmergency(property); break;
        case 10146: switchChannelsOn(property); break;
        case 10147: switchChannelsOff(property); break;
        case 10151: clearChannelEvents(property); break;
        case 10152: emergencyOffAllChannels(property); break;
        case 10153: clearEmergencyAllChannels(property); break;
        default: reset(property); break;
      }
      break;
    }
    case 10132:
      if (mKind == 3 || mKind == 10) {
        if (mContents != nullptr) mContents->executeAction(158);
        enableConnectButtons();
      } else {
        mCallBack->zelVirtualCallBack(50);
      }
      break;
    case 10143: confirmVoltageChanges(); break;
    case 10145: moveLevelDown(); break;
    case 10148: mCallBack->zelVirtualCallBack(262); break;
    case 10149: mCallBack->zelVirtualCallBack(39); break;
    case 10150: mCallBack->zelVirtualCallBack(38); break;
    case 10156:
    case 10157:
      if (mContents != nullptr) mContents->executeAction(id == 10156 ? 132 : 133);
      configureButtons(mKind, true);
      break;
    case 10159:
      mCallBack->zelVirtualCallBack(258);
      configureButtons(mKind, true);
      break;
    case 10160:
      if (mContents != nullptr) mContents->executeAction(152);
      break;
    case 20029: showMenu(); break;
    default:
      if (executeDeviceMenuCommand(id)) return;
      break;
  }
  if (mContents != nullptr) commandFollowUp(id);
}

void cZelGenericPage::commandFollowUp(long id) {
  const bool settings = mContents->checkConfigurationIsShown();
  const bool logger = mContents->checkLoggerIsShown();
  auto reconfigure = [this] { configureButtons(mKind, true); };
  switch (id) {
    case 10109:
      if (settings) {
        applyAndCloseSettings();
        reconfigure();
      } else if (logger) {
        mContents->executeAction(173);
        reconfigure();
      }
      break;
    case 10110:
      if (!settings && !logger) {
        mContents->executeAction(152);
        if (mMainData->mFlagUsedInMpodDataLogger && (mKind == 3 || mKind == 10))
          mCallBack->zelVirtualCallBack(262);
      }
      break;
    case 10112:
      if (settings) {
        cZelAction close(321);
        executeAction(close);
        reconfigure();
      } else if (!logger) {
        mContents->executeAction(mKind == 3 || mKind == 10 ? 337 : 153);
      }
      break;
    case 10113:
      if (settings) {
        applyAndCloseSettings();
        reconfigure();
      } else if (!logger) {
        mContents->executeAction(154);
      }
      break;
    case 10121:
      if (settings) {
        applyAndCloseSettings();
      } else {
        mContents->executeAction(173);
        if (!logger) {
          cZelAction close(321);
          executeAction(close);
        }
      }
      reconfigure();
      break;
    case 10122:
      if (!settings) showConfiguration();
      break;
    case 10126:
      if (logger) break;
      if (settings) {
        applyAndCloseSettings();
        reconfigure();
      }
      mContents->executeAction(157);
      reconfigure();
      break;
    case 10133:
      if (!settings && !logger) {
        mContents->executeAction(159);
        enableConnectButtons();
      }
      break;
    case 10135:
    case 10136:
    case 10137:
    case 10138:
    case 10139:
    case 10140:
      if (logger) severityLevelChanged(static_cast<unsigned>(id - 10135));
      break;
    case 10144:
      if (logger) mContents->executeAction(174);
      break;
    default: break;
  }
}

void cZelGenericPage::showButton(long id, bool show) {
  if (mButtonBar != nullptr) mButtonBar->showButton(id, show);
}

void cZelGenericPage::showButton(long id, const char* tip) {
  showButton(id, true);
  setTip(id, tip);
}

void cZelGenericPage::setTip(long id, const std::string& tip) {
  if (mButtonBar != nullptr) mButtonBar->setButtonTooltip(id, tip);
}

void cZelGenericPage::enableButton(long id, bool enable) {
  if (mButtonBar != nullptr) mButtonBar->enableButton(id, enable);
}

void cZelGenericPage::checkButton(long id, bool check) {
  if (mButtonBar != nullptr) mButtonBar->setFlagChecked(id, check);
}

bool cZelGenericPage::buttonEnabled(long id) const {
  return mButtonBar != nullptr && mButtonBar->getFlagButtonEnabled(id);
}
