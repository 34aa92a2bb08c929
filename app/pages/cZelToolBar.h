#ifndef OX_APP_PAGES_CZELTOOLBAR_H
#define OX_APP_PAGES_CZELTOOLBAR_H

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"

class cZelGuiMainData;

// The main window's row of icon buttons. Every button, and every entry of
// the "Show Curves" and "Save And Restore Profile" menus, sends the owner
// one request without arguments. Which buttons exist follows the edition,
// which are shown the edition and GUI style; the page commands are enabled
// from the menu-activation record and the page buttons are greyed while
// their page is in front. The data and the owner outlive the bar.
class cZelToolBar : public oxBitmapButtonBar {
 public:
  static constexpr long kExit = 11111;
  static constexpr long kShowConfiguration = 11113;
  static constexpr long kShowHardwareBrowser = 11115;
  static constexpr long kShowMessages = 11116;
  static constexpr long kShowWaveformViewer = 11117;
  static constexpr long kShowTextEditor = 11118;
  static constexpr long kAddNewConnection = 11120;
  static constexpr long kShowDeviceInformation = 11122;
  static constexpr long kShowOverview = 11123;
  static constexpr long kShowOrHideCurves = 11124;
  static constexpr long kShowSettings = 11125;
  static constexpr long kConfirmVoltages = 11126;
  static constexpr long kClearEvents = 11127;
  static constexpr long kSaveAndRestoreProfile = 11128;
  static constexpr long kSaveProfile = 11129;
  static constexpr long kRestoreProfiles = 11130;
  static constexpr long kRemoveManagedDevice = 11131;
  static constexpr long kShowChannelList = 11132;
  static constexpr long kShowCurves = 11133;
  static constexpr long kShowVoltages = 11134;
  static constexpr long kShowCurrents = 11135;
  static constexpr long kShowVoltagesAndCurrents = 11136;
  static constexpr long kHideCurves = 11137;
  static constexpr long kClearCurveData = 11138;
  static constexpr long kShowDeviceProperties = 11139;
  static constexpr long kShowFileLogger = 11141;
  static constexpr long kShowInTwoWindows = 11142;
  static constexpr long kShowTemperatures = 11143;
  static constexpr long kShowFlags = 11144;
  // Posted to itself on act_page_visible_flags_changed, so several changes give one refresh.
  static constexpr long kRefreshPageButtons = 12122;

  cZelToolBar(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack);

  // Pushes the buttons of the edition and builds the two menus; once.
  void createToolbar();
  void configurationChanged();
  void updateMenuActivation();
  void updatePageButtons();
  // 75 options changed, 78 page-visible flags changed, 353 menu-activation
  // record changed: true. Every other action gives false.
  bool executeAction(cZelAction& action);
  void on_commandEvent(long id) override;

 private:
  cZelGuiMainData* mMainData;
  cZelVirtual* mOwner;
};

#endif  // OX_APP_PAGES_CZELTOOLBAR_H
