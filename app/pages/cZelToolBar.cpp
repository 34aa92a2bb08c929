#include "app/pages/cZelToolBar.h"

#include <array>
#include <utility>

#include "app/core/cZelGuiMainData.h"
#include "app/pages/zelPageFlags.h"

namespace {

// Button or menu entry, and the request it sends.
constexpr std::array<std::pair<long, unsigned>, 27> kRequests{{
    {cZelToolBar::kExit, 37},
    {cZelToolBar::kShowHardwareBrowser, 51},
    {cZelToolBar::kAddNewConnection, 50},
    {cZelToolBar::kShowChannelList, 55},
    {cZelToolBar::kShowDeviceInformation, 52},
    {cZelToolBar::kShowOverview, 53},
    {cZelToolBar::kShowWaveformViewer, 41},
    {cZelToolBar::kShowDeviceProperties, 65},
    {cZelToolBar::kShowMessages, 40},
    {cZelToolBar::kShowFileLogger, 66},
    {cZelToolBar::kShowFlags, 67},
    {cZelToolBar::kShowConfiguration, 39},
    {cZelToolBar::kShowTextEditor, 42},
    {cZelToolBar::kShowOrHideCurves, 264},
    {cZelToolBar::kShowSettings, 270},
    {cZelToolBar::kConfirmVoltages, 265},
    {cZelToolBar::kClearEvents, 266},
    {cZelToolBar::kRemoveManagedDevice, 269},
    {cZelToolBar::kSaveProfile, 267},
    {cZelToolBar::kRestoreProfiles, 268},
    {cZelToolBar::kShowVoltages, 56},
    {cZelToolBar::kShowCurrents, 57},
    {cZelToolBar::kShowTemperatures, 58},
    {cZelToolBar::kShowVoltagesAndCurrents, 59},
    {cZelToolBar::kShowInTwoWindows, 60},
    {cZelToolBar::kHideCurves, 61},
    {cZelToolBar::kClearCurveData, 62},
}};

}  // namespace

cZelToolBar::cZelToolBar(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack)
    : oxBitmapButtonBar(parent, true, false), mMainData(&data), mOwner(&callBack) {
  setWidgetLabel("cZelToolBar");
}

void cZelToolBar::createToolbar() {
  const bool tuvo = mMainData->mFlagUsedInSingleDeviceTuvoLvHv;
  pushButton(95u, "Exit", kExit);
  pushButton(37u, "Show Hardware Browser", kShowHardwareBrowser);
  pushButton(176u, "Show Curves", kShowCurves);
  pushButton(113u, "Add New Connection", kAddNewConnection);
  pushButton(12u, "Show Channel List", kShowChannelList);
  pushButton(34u, "Show Device Information", kShowDeviceInformation);
  pushButton(105u, "Show Overview", kShowOverview);
  pushButton(164u, "Show Waveform Viewer", kShowWaveformViewer);
  pushButton(140u, "Show Device Properties", kShowDeviceProperties);
  pushButton(102u, "Show Messages", kShowMessages);
  pushButton(109u, "Show File Logger", kShowFileLogger);
  if (tuvo) pushButton(165u, "Show Flags", kShowFlags);
  pushButton(39u, "Show Configuration", kShowConfiguration);
  if (tuvo) pushButton(101u, "Show Text Editor", kShowTextEditor);
  pushButton(106u, "Show Or Hide Curves", kShowOrHideCurves);
  pushButton(140u, "Show Settings", kShowSettings);
  pushButton(69u, "Confirm Voltage Settings (Start Ramping)", kConfirmVoltages);
  pushButton(90u, "Clear Events", kClearEvents);
  pushButton(4u, "Save And Restore Profile", kSaveAndRestoreProfile);
  pushButton(93u, "Remove Managed Device", kRemoveManagedDevice);

  ox3::cOxMenuEntry menu;
  menu.pushItem(kSaveProfile, "Save Profile");
  menu.pushItem(kRestoreProfiles, "Restore Profiles");
  setMenuEvents(kSaveAndRestoreProfile, menu);
  menu = ox3::cOxMenuEntry();
  menu.pushItem(kShowVoltages, "Show Voltages");
  menu.pushItem(kShowCurrents, "Show Currents");
  if (mMainData->mFlagUsedInVorlekControl) menu.pushItem(kShowTemperatures, "Show Temperatures");
  menu.pushItem(kShowVoltagesAndCurrents, "Show Voltages And Currents");
  menu.pushItem(kShowInTwoWindows, "Show Voltages And Currents In 2 Windows");
  menu.pushItem(kHideCurves, "Hide Curves");
  menu.pushItem(kClearCurveData, "Clear Curve Data");
  setMenuEvents(kShowCurves, menu);
  configurationChanged();
}

void cZelToolBar::configurationChanged() {
  const cZelGuiMainData& d = *mMainData;
  showButton(kShowHardwareBrowser, d.checkIfBrowserIsUsed());
  showButton(kShowWaveformViewer, d.checkIfWaveformViewerIsUsed());
  showButton(kShowOverview, !d.checkIfOnlyOverviewIsUsed());
  showButton(kRemoveManagedDevice, !d.checkIfBrowserIsUsed());

  const long pageCommands[] = {kShowOrHideCurves, kShowSettings, kConfirmVoltages, kClearEvents,
                               kSaveAndRestoreProfile};
  auto show = [&](std::initializer_list<long> ids, bool on) {
    for (long id : ids) showButton(id, on);
  };
  if (d.mFlagUsedInQuarnZozZuzControl) {
    show({kShowChannelList, kShowCurves, kShowMessages, kShowFileLogger}, true);
    show({kShowDeviceInformation, kShowOrHideCurves, kShowSettings, kConfirmVoltages, kClearEvents,
          kSaveAndRestoreProfile, kRemoveManagedDevice, kShowFlags},
         false);
  } else if (d.mFlagUsedInSingleDeviceTuvoLvHv) {
    show({kShowHardwareBrowser, kShowChannelList, kShowCurves, kShowMessages, kShowFileLogger}, true);
    show({kShowOverview, kShowDeviceInformation, kShowOrHideCurves, kShowSettings, kConfirmVoltages,
          kClearEvents, kSaveAndRestoreProfile, kRemoveManagedDevice},
         false);
  } else if (d.mFlagUsedInVorlekControl) {
    show({kShowCurves, kShowMessages, kShowFileLogger}, true);
    show({kShowDeviceInformation, kShowOrHideCurves, kShowSettings, kConfirmVoltages, kClearEvents,
          kSaveAndRestoreProfile, kRemoveManagedDevice, kShowChannelList},
         false);
  } else {
    for (long id : pageCommands) showButton(id, !d.checkToolbarIsShowInDetailsPages());
    show({kShowChannelList, kShowCurves, kShowMessages, kShowFileLogger}, false);
  }
  updateMenuActivation();
}

void cZelToolBar::updateMenuActivation() {
  const cZelGuiMainData& d = *mMainData;
  enableButton(kShowSettings, d.mFlagShowSettingsEnabled);
  setButtonTooltip(kShowSettings, d.mShowSettingsLabel);
  enableButton(kConfirmVoltages, d.mFlagConfirmVoltagesEnabled);
  setButtonTooltip(kConfirmVoltages, d.mConfirmVoltagesLabel);
  enableButton(kClearEvents, d.mFlagClearEventsEnabled);
  setButtonTooltip(kClearEvents, d.mClearEventsLabel);
  enableButton(kSaveAndRestoreProfile, d.mFlagSaveRestoreProfileEnabled);
  enableButton(kRemoveManagedDevice, d.mFlagRemoveDeviceEnabled);
  setButtonTooltip(kRemoveManagedDevice, d.mRemoveDeviceLabel);
  redrawRequired(true, false);
}

void cZelToolBar::updatePageButtons() {
  using namespace zelPageFlags;
  static constexpr std::pair<long, page_flag> kPageButtons[] = {
      {kShowWaveformViewer, viewer},       {kShowMessages, messages},
      {kShowTextEditor, editor},           {kShowConfiguration, configuration},
      {kShowHardwareBrowser, hardware_browser}, {kAddNewConnection, connections},
      {kShowDeviceInformation, device_information}, {kShowOverview, overview},
      {kShowChannelList, channel_list},    {kShowDeviceProperties, properties},
      {kShowFileLogger, file_logger},      {kShowFlags, flags},
  };
  for (const auto& [id, flag] : kPageButtons) enableButton(id, !mMainData->mPageFlags[flag]);
  redrawRequired(true, false);
}

bool cZelToolBar::executeAction(cZelAction& action) {
  switch (action.type) {
    case zel::act_configuration_changed: configurationChanged(); return true;
    case zel::act_page_visible_flags_changed: insertCommandEvent(kRefreshPageButtons); return true;
    case zel::act_menu_device_changed: updateMenuActivation(); return true;
    default:
      return false;
  }
}

void cZelToolBar::on_commandEvent(long id) {
  if (id == kRefreshPageButtons) {
    updatePageButtons();
    return;
  }
  for (const auto& [event, request] : kRequests)
    if (event == id) {
      mOwner->zelVirtualCallBack(request);
      return;
    }
}
