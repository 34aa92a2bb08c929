#ifndef OX_APP_PAGES_CZELGENERICPAGE_H
#define OX_APP_PAGES_CZELGENERICPAGE_H

#include <concepts>
#include <cstdint>
#include <optional>

#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/widgets/oxWidgetInstances.h"

class cZelGuiMainData;
class cZelGenericPageImpl;
class cZelDeviceSettingsDialog;

// The frame of every application page: a bar of bitmap buttons beside (or,
// for the hardware browser, above) the page contents of one page kind. It
// stands between its host, which hands it actions and receives its
// requests, its contents, which report to it and get the actions it does
// not handle, and the user, whose button and menu commands become actions,
// requests or moves between system, crate, module and channel.
//
// The page kind and the unique id never change. The button bar and the
// contents are child widgets and die with the page; the host outlives the
// page. GUI thread only.
class cZelGenericPage : public gtkOxWidget, public cZelVirtual {
 public:
  using buttonBar = oxBitmapButtonBar;

  // Command ids of the device-menu buttons: entry n gets kFirstDeviceMenuId
  // + n * kDeviceMenuIdStep, its sub-entries the ids right after it. The
  // step leaves room for the longest device sub-menu (18 output modes).
  static constexpr long kFirstDeviceMenuId = 15029;
  static constexpr long kDeviceMenuIdStep = 100;

  // Any widget of the backend hosts a page: the notebook, the "Connect"
  // dialog, the device settings dialog and the top panel.
  template <std::derived_from<gtkOxWidget> Host>
  cZelGenericPage(Host* parent, cZelGuiMainData& data, cZelVirtual& callBack, zel::zel_page_type kind,
                  uint32_t uniqueId)
      : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
        mMainData(&data),
        mCallBack(&callBack) {
    createPage(kind, uniqueId);
  }
  ~cZelGenericPage() override;
  cZelGenericPage(const cZelGenericPage&) = delete;
  cZelGenericPage& operator=(const cZelGenericPage&) = delete;

  // --- host side ---
  // The handled flag of the action: handled here or by the contents.
  bool executeAction(cZelAction& action);
  // Requests of the contents; those the page does not answer go on to the
  // host's call-back, whose answer is the result.
  bool zelVirtualCallBack(cZelAction& action) override;
  using cZelVirtual::zelVirtualCallBack;
  void on_commandEvent(long id) override;
  void on_display() override;

  // --- what the page shows (read from the contents) ---
  zel::zel_page_type getPageType() const;
  uint32_t getGenericPageUniqueId() const;
  // The selection the page shows; null only while there are no contents.
  zel::cPageContents* contents() const;
  bool checkLoggerIsShown() const;
  bool checkConfigurationIsShown() const;
  cZelGenericPageImpl* getContents() const { return mContents; }
  buttonBar* getButtonBar() const { return mButtonBar; }
  // The entries the device-menu buttons stand for; empty in fixed mode.
  const ox3::device::cDeviceMenuEntry& getDeviceMenu() const { return mDeviceMenu; }
  // The settings dialog running modally from this page, or null.
  cZelDeviceSettingsDialog* getSettingsDialog() const { return mSettingsDialog; }

  void createPage(zel::zel_page_type kind, uint32_t uniqueId);
  void computeMinimumSizeRecursively();
  void configurationChanged();
  void handleUpdateTimer();
  void applyConfiguration();
  void closeConfiguration();

  // --- buttons ---
  // full hides every button first; otherwise only flags and tips change.
  void configureButtons(zel::zel_page_type kind, bool full);
  void enableConnectButtons();
  static unsigned getBitmapIndex(ox3::deviceProperty::property_type type);

  // --- menus ---
  // The "Actions" menu of the page's selection into menu (emptied first).
  void generateMenu(ox3::cOxMenuEntry& menu);
  void showMenu();
  void updateMenuActivation();
  void severityLevelChanged(unsigned level);

  // --- navigation and device requests ---
  void showOverview();
  void showCrateDetails(unsigned crate);
  void showModuleDetails(unsigned crate, unsigned slot);
  void showChannelDetails(unsigned crate, unsigned slot, unsigned channel);
  void moveLevelUp();
  void moveLevelDown();
  void moveLevelToNext();
  void moveLevelToPrevious();
  void showConfiguration();
  void showConfiguration(cZelAction& action);
  // The voltage settings of every channel below the page's selection
  // confirmed (the menu-activation device's where only the overview is used).
  void confirmVoltageChanges();
  // Sends request (0 reaches no write) carrying property as type_confirm_channel_voltage_settings.
  void confirmVoltageChanges(ox3::cDeviceProperty& property, zel::zel_action_type request);
  // The events of the page's selection cleared.
  void clearEvents();
  void removeDevice();
  void showCurrentStatus();

 private:
  // The actions the page answers itself; nullopt passes one on to the contents.
  std::optional<bool> executeOwnAction(cZelAction& action);
  // The buttons after the contents took action; the answer to give.
  bool reconfigureAfter(const cZelAction& action, bool result);
  void removeMenuDevice();
  // act_offer_show_configuration offers switching on, act_offer_show_logger
  // switching off.
  void offerSwitchButton(zel::zel_action_type type, const ox3::device::cDeviceFlags& flags, bool on);
  void createButtons(zel::zel_page_type kind);
  void createMessageLevelMenu();
  // Device-menu mode of configureButtons.
  void configureDeviceMenuButtons(zel::zel_page_type kind);
  // Fixed-mode rules of one page kind and the rules common to all.
  void configureKindButtons(zel::zel_page_type kind, bool full, ox3::device::cDeviceFlags& flags);
  // The flags each edition adds to a crate's or a channel list's own.
  void addEditionFlags(ox3::device::cDeviceFlags& flags) const;
  void showLoggerButton();
  void configureConnectionButtons(bool full);
  void configureSystemButtons(const ox3::device::cDeviceFlags& flags);
  // The buttons a crate, module and channel page share.
  void showLevelButtons(const ox3::device::cDeviceFlags& flags, const char* statusFlagsTip,
                        const std::string& settingsTip);
  void configureCrateButtons(ox3::device::cDeviceFlags& flags);
  void configureModuleButtons(const ox3::device::cDeviceFlags& flags);
  void configureChannelButtons(const ox3::device::cDeviceFlags& flags);
  void configureChannelListButtons(ox3::device::cDeviceFlags& flags);
  void configureCommonButtons(bool full, const ox3::device::cDeviceFlags& flags);
  void configureNavigationButtons(const ox3::device::cDeviceFlags& flags);
  // True when id names a device-menu entry; runs it.
  bool executeDeviceMenuCommand(long id);
  void overviewPressed(bool loggerBefore);
  // The switch, emergency and reset commands on the page's selection.
  void switchCommand(long id);
  // True, with the crate named on the status bar and "Messages", when id
  // switches a crate selection that has no main switch; nothing is then sent.
  bool crateSwitchIsMissing(long id, const ox3::cDeviceProperty& selection);
  void addSerialDevicePressed();
  void commandFollowUp(long id);
  void fetchDeviceFlags(ox3::device::cDeviceFlags& flags) const;
  void showByLevel(cZelAction show, unsigned statusRequest, unsigned treeRequest, bool overview);
  void moveSideways(int step);
  void applyAndCloseSettings();
  void showButton(long id, bool show);
  void showButton(long id, const char* tip);
  void enableButton(long id, bool enable);
  void checkButton(long id, bool check);
  void setTip(long id, const std::string& tip);
  bool buttonEnabled(long id) const;
  void layOutPage();

  cZelGuiMainData* mMainData;
  cZelVirtual* mCallBack;
  buttonBar* mButtonBar = nullptr;
  cZelGenericPageImpl* mContents = nullptr;
  uint32_t mStructureCounter = 0;
  uint32_t mValueCounter = 0;
  ox3::device::cDeviceMenuEntry mDeviceMenu;
  cZelDeviceSettingsDialog* mSettingsDialog = nullptr;
  zel::zel_page_type mKind = 0;
};

#endif  // OX_APP_PAGES_CZELGENERICPAGE_H
