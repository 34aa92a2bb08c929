#ifndef OX_APP_CORE_CZELMAINPAGECOMMON_H
#define OX_APP_CORE_CZELMAINPAGECOMMON_H

#include <atomic>
#include <list>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "base/cOxLoggerCallBack.h"
#include "base/cOxThread.h"
#include "devices/zel/cZelAction.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/panels/wxCustomStatusBarVirtual.h"

class wxCustomStatusBarImpl;
namespace ox3 {
class cDevice;
}

// The controller on the main page T: the one object through which pages,
// worker threads and the top window reach the devices and the application
// data. It routes actions by number, stores and shows messages, starts the
// application once, ticks at the configured interval (reconnection on the
// first tick, SNMP polling, background saves, deletion of removed devices),
// runs handed-over thread results and carries out device operations with
// confirmation. GUI thread only, except executeThread (the save thread).
template <class T>
class cZelMainPageCommon : public T, public ox3::cOxLoggerCallBack, public wxCustomStatusBarVirtual {
 public:
  static constexpr long kStartupEvent = 100324;
  static constexpr long kUpdateTimer = 100322;
  static constexpr unsigned kIconTableSize = 29;

  cZelMainPageCommon(gtkOxWidget* parent, cZelGuiMainData& data);
  ~cZelMainPageCommon() override;

  // --- start-up and tick ---
  void createMainPageCommon();
  void insertStartup();
  void handleStartup();
  // Restarts the update timer with the configured interval.
  void configurationChanged();
  void triggerUpdateTimer();
  void handleReconnect();
  void updateAllDevices(bool onlyIfQueueEmpty);
  void saveConfiguration();
  void removeObsoleteDevices();
  // The save thread's body: job 11 options, 12 device configuration.
  void executeThread(unsigned job);

  // --- routing and messages ---
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction& action) override;
  bool processCallBackCommon(cZelAction& action);
  bool executeActionCommon(cZelAction& action);
  bool executeActionCommon(unsigned number);
  void printStatusBarMessage(int severity, const std::string& text, const std::string& detail);
  // A module's or channel's status-bar line, led by the names the
  // "Messages" page gives it ("DO164-10v805ARU: Status changed to …").
  std::string namedStatusLine(uint32_t crate, uint32_t slot, uint32_t channel, const std::string& text);

  // --- thread results (run on the GUI thread by the hand-over) ---
  bool checkApplicationIsStarted() const { return this->mMainData.mFlagStarted; }
  void executeCallBackActionFromThread(cZelAction& action);

  // --- device operations ---
  bool confirmBeforeWritingToDevice(const cZelAction& action);
  // The confirmation as above, and the module still the one it was asked
  // about: a write confirmed after another module took the place of its
  // own is said as not written, naming both, and never sent.
  bool confirmForTheSameModule(const cZelAction& action, bool skipConfirmation);
  // A write its device took into its queue answers true as the action's
  // first integer return value, so the requester can show what is being
  // written; always false.
  bool writeDeviceData(cZelAction& action, bool skipConfirmation);
  bool writeDeviceDataAllModuleChannels(cZelAction& action, bool skipConfirmation);
  bool writeDeviceDataAllCrateChannels(cZelAction& action, bool skipConfirmation);
  bool writeDeviceDataAllCrateModules(cZelAction& action, bool skipConfirmation);
  bool writeDeviceDataAllDeviceCrates(cZelAction& action, bool skipConfirmation);
  bool writeDeviceDataAllDeviceModules(cZelAction& action, bool skipConfirmation);
  bool writeDeviceDataAllDeviceChannels(cZelAction& action, bool skipConfirmation);
  bool performSnmpWalk(cZelAction& action);
  bool addControlledDevice(unsigned identifier);
  bool restorePreviousDevices();
  bool clearListOfFoundDevices();
  bool removeControlledDevice(cZelAction& action);
  bool removeAllDevices(cZelAction& action);
  bool removeManagedDevices(cZelAction& action);
  void devicesWillBeRemoved(const std::list<ox3::cDevice*>& devices,
                            std::vector<unsigned>& identifiers);
  void devicesWereRemoved(const std::vector<unsigned>& identifiers);

  // --- event handler and call-back interfaces ---
  void on_commandEvent(long id) override;
  void on_timerEvent(long id) override;
  void on_size(int width, int height) override;
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override;
  // The status bar's Interrupt button marks the running action through the
  // root's logger; long actions read the mark from any thread.
  void loggerCallBackVirtualSetActionIsInterrupted(bool interrupted) override {
    mActionInterrupted = interrupted;
  }
  bool loggerCallBackVirtualCheckActionIsInterrupted() override { return mActionInterrupted; }
  void customStatusBarVirtualGetParentWindowDimension(int& width, int& height) override;
  void customStatusBarVirtualInterruptOccurred() override;

  wxCustomStatusBarImpl* getStatusBar() const { return mStatusBar; }
  unsigned getSaveTickCounter() const { return mSaveTickCounter; }

 private:
  // Automatically, by the restore dialog or not at all, as the options say.
  void reconnectDevicesOfLastRun();
  // Keeps the last run's devices stored, none opened, and says so once on
  // "Messages" with the reason; nothing while a restore has settled them.
  void keepDevicesOfLastRunUnopened(const std::string& reason);
  using extendMember = void (ox3::cDevice::*)(const std::vector<ox3::cDeviceProperty>&,
                                              std::vector<ox3::cDeviceProperty>&);
  using writeMember = bool (ox3::cDevice::*)(const std::vector<ox3::cDeviceProperty>&,
                                             const ox3::device::cWriteDataOptions&);
  bool writeExtended(cZelAction& action, bool skipConfirmation, bool convertFirst,
                     extendMember extend, writeMember writeAll);
  // After one confirmation, a copy of the request as the given action type,
  // addressed to each managed device in turn, to the write unconfirmed;
  // always false.
  bool writeToEveryDevice(cZelAction& action, bool skipConfirmation, unsigned type,
                          bool (cZelMainPageCommon::*write)(cZelAction&, bool));
  // The first property whose crate field names a registered device.
  ox3::cDevice* findTargetDevice(const cZelAction& action) const;
  bool checkIsDirectlyDriven(const ox3::cDevice& device) const;
  // Why a write the page holds does not reach the device: for a device it
  // does not drive directly, "no module is identified on <port>" while no
  // module named itself, else "the program does not write to
  // <connection>"; for one that refused the write's queue, "the device on
  // <connection> did not take it".
  std::string notDrivenReason(ox3::cDevice& device) const;
  std::string notTakenReason(ox3::cDevice& device) const;
  // What a refusal names of a device, read at once under the device's
  // lock: a probe on its reading thread sets the kind while a write is
  // given.
  struct cDeviceNaming {
    zel::device_interface_type kind;
    std::string port;
    std::string connection;  // without the SNMP community
    std::string kindName;
  };
  static cDeviceNaming namingOf(ox3::cDevice& device);
  static std::string connectionWords(const cDeviceNaming& naming);
  // A write whose properties name no registered device, said on "Messages"
  // with the number it named.
  void refuseWritesOfNoDevice(const cZelAction& action);
  void announceNewDevice(ox3::cDevice& device, bool triggerOthers);
  // executeActionCommon of an action carrying one identifier.
  void announce(unsigned number, uint32_t identifier);
  void queueForDevice(ox3::cDevice& device, unsigned number, bool onlyIfQueueEmpty);
  void finishSave();
  void waitForBackgroundSave() override;
  // A background save that failed: told once for each reason, not at each
  // retry, and its record marked to be saved again.
  void backgroundSaveFailed(const cZelAction& answer);
  // Changes to settings that could not be read at the start: told as not
  // saved, once for each change.
  void tellChangesNotSaved();

  bool mFlagStartupDone = false;
  bool mFlagReconnectDone = false;
  wxCustomStatusBarImpl* mStatusBar = nullptr;
  unsigned mSaveTickCounter = 0;
  std::atomic<bool> mActionInterrupted{false};
  ox3::cOxThreadLauncher<cZelMainPageCommon<T>> mSaveThread{"configuration save"};
};

#endif  // OX_APP_CORE_CZELMAINPAGECOMMON_H
