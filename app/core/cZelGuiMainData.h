#ifndef OX_APP_CORE_CZELGUIMAINDATA_H
#define OX_APP_CORE_CZELGUIMAINDATA_H

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <vector>

#include "app/connections/cZelSavedProfile.h"
#include "app/core/cZelExecutionQueue.h"
#include "app/core/cZelGuiMainDataFlags.h"
#include "app/core/zelGuiMainDataMessage.h"
#include "base/cOxLogger.h"
#include "base/cOxMutex.h"
#include "base/cOxTmpBuffer.h"
#include "base/settings/cDataBaseInterface.h"
#include "base/settings/cDataBaseSerializer.h"
#include "base/settings/cSettingsSaveWarning.h"
#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/model/cZelMainData.h"
#include "gui/backend/gtkOxBitmap.h"

// Everything the application knows apart from its widgets: the options and
// edition flags, the device registry, the SNMP execution queue, the message
// store, the icon table, the data-logger and scan settings and the record
// handed to the save thread. Owned by the top window; everyone else holds a
// reference. GUI thread only, except the registry, the curve store and the
// queue (their own locks) and mSerializer (read by the save thread while
// no second save starts).
class cZelGuiMainData : public zelGuiMainData::cFlags,
                        public ox3::cZelMainData,
                        public cZelExecutionQueue {
 public:
  cZelGuiMainData();
  cZelGuiMainData(const cZelGuiMainData&) = delete;
  cZelGuiMainData& operator=(const cZelGuiMainData&) = delete;

  // Every stored setting to its default (options included); messages,
  // icons, previous devices, page flags and the started mark stay.
  void setDefaults();

  // --- message store: ids from 22 upward, at most mMaxMessages kept ---
  unsigned int addMessage(const zelGuiMainData::cMessage& message);
  // False, out untouched, when the id is unknown or no longer kept.
  bool findMessage(unsigned int id, zelGuiMainData::cMessage& out) const;
  void clearCrateMessages(unsigned int crate);
  void clearSlotMessages(unsigned int crate, unsigned int slot);
  void clearChannelMessages(unsigned int crate, unsigned int slot, unsigned int channel);
  void clearAllMessages();
  // Oldest first; the ids increase along it.
  const std::deque<zelGuiMainData::cMessage>& getMessages() const { return mMessages; }

  // The viewer's XML commands for a drag of the property's curves; built
  // once per drag (the drag object empties mDndBuffer when a drag begins).
  const std::string& generateDidivovDndBuffer(const ox3::cDeviceProperty& property,
                                              bool allCurves);
  // Display name of a connection kind act_scan_socket_can..act_scan_kind_169; empty otherwise.
  static std::string getConnectionTypeName(unsigned int kind);
  void clearMenuActivationFlags();
  void clearDeviceForMenuActivation();
  // Newest first, no duplicates, at most 20; sets the options-changed mark.
  cZelGuiMainData& pushPreviouslyConnectedDevice(const std::string& connection);

  // Edition setters: choose before the first getConfigFileName().
  void setFlagUsedInMpodDataLogger(bool on);
  void setFlagUsedInQuarnZozZuzControl(bool on);
  void setFlagUsedInSingleDeviceTuvoLvHv(bool on);
  void setFlagUsedInVorlekControl(bool on);

  // --- configuration file ---
  static unsigned int getDbType() { return 100; }
  // The 41 values of the options record, in the serializer's direction.
  void serializedeserialize(ox3::cDataBaseSerializer& s);
  void serialize(ox3::cDataBaseSerializer& s);
  // Also hands two options to the curve store and clamps the update period.
  void deserialize(ox3::cDataBaseSerializer& s);
  // GUI thread: one record into mSerializer for the save thread.
  bool serializeFlagConfiguration();
  bool serializeDeviceConfiguration();
  // Both records from the configuration file; true when one was read.
  bool loadFromConfig(ox3::cOxLogger& log);
  bool loadFromConfig(ox3::cDataBaseInterface& db, ox3::cOxLogger& log);
  // Both records into the configuration file (created, owner-only). A file
  // that could not be read at the start is never written over: false, with
  // the reason told and kept in lastSaveFailure().
  bool saveToConfig(ox3::cOxLogger& log);
  bool saveToConfig(ox3::cDataBaseInterface& db, ox3::cOxLogger& log);
  // The end's save, as saveToConfig, after which the session's settings
  // are settled: no background save writes the file again (one whose
  // bytes were taken before leaves it be), and a save that succeeded
  // leaves no change mark for a tick to find. True when saved.
  bool saveAtEnd(ox3::cOxLogger& log);
  bool backgroundSavesEnded() const { return mBackgroundSavesEnded; }
  // For a user who keeps the program running after the end's save failed.
  void resumeBackgroundSaves();
  // The options record alone into the configuration file, at once and
  // whole (the last saved profile's name among them), for a change the
  // settings must not lose to a kill before the background save. Refused,
  // as by saveToConfig, for a file that could not be read, and left to
  // the end for an options record that could not be read while the
  // stored devices could; a failure is told.
  bool saveOptionsToConfig(ox3::cOxLogger& log);
  // Why the last saveToConfig failed ("file is not a database"); empty
  // after a save that succeeded.
  const std::string& lastSaveFailure() const { return mLastSaveFailure; }
  // Every save's failure to write the file, the background's among them,
  // is told through this one: a save retried at every chance says a
  // failure once, again after a save went through or for another reason.
  ox3::cSettingsSaveWarning& saveWarning() { return mSaveWarning; }
  // Why the configuration file, there at the start, could not be read;
  // empty when it was read or missing.
  const std::string& configUnreadableReason() const { return mConfigUnreadableReason; }
  // What the start tells the user of such a file: that it could not be
  // read, why, and that it is not written over.
  std::string configUnreadableText();
  // The same words for any settings file at the start: who ("The program",
  // "The viewer") runs on the default settings and leaves the file be.
  static std::string settingsUnreadableText(const std::string& file, const std::string& reason,
                                            const std::string& who);
  // What the start tells the user of a stored device list that could not
  // be read: that, why, and that it is not written over.
  std::string savedDevicesUnreadableText();
  // What the start tells of the lock on the settings when none could be
  // taken (cZelSettingsLock::noLockText); empty when the lock is held or
  // was never asked for.
  void noteSettingsUnguarded(const std::string& text) { mSettingsUnguardedText = text; }
  const std::string& settingsUnguardedText() const { return mSettingsUnguardedText; }
  // At a start-up, once the configuration is read: what writers of the
  // configuration file and of the saved profile killed half-way left beside
  // them goes.
  void removeLeftoverTemporaries();
  // Save thread: writes mSerializer's record, answers 253/254 (options) or
  // 255/256 (devices) through requester's thread call-back; a failure's
  // answer carries the reason as its first text.
  void saveToFlagConfigInThread(cZelVirtual& requester, ox3::cOxLogger& log);
  void saveToDeviceConfigInThread(cZelVirtual& requester, ox3::cOxLogger& log);

  bool mFlagOptionsLoaded = false;
  unsigned int mEmptyLoadCount = 0;
  unsigned int mNextMessageId = 22;
  std::deque<gtkOxBitmap> mIcons;
  std::deque<zelGuiMainData::cMessage> mMessages;
  cZelSavedProfile mSavedProfile;
  std::string mSavedProfileFileName;
  std::string mDndBuffer;
  ox3::cDeviceProperty mMenuActivationDevice;
  std::string mLogFileName;
  double mLogSampleInterval = 10.0;
  int32_t mLogResolution = 3;
  double mLogMaxFileSize = 100.0;
  int32_t mLogFileFormat = 0;
  int32_t mLogIntervalType = 0;
  double mLogVoltageThreshold = 1.0;
  double mLogCurrentThreshold = 1e-6;
  bool mFlagDialogConfirmed = false;
  std::list<std::string> mPreviouslyConnectedDevices;
  std::array<bool, 13> mPageFlags{};
  bool& mFlagViewerPageVisible = mPageFlags[3];
  bool mFlagStarted = false;
  ox3::cOxTmpBuffer mReservedBuffer;
  int32_t mWindowWidth = 1000;
  int32_t mWindowHeight = 700;
  int32_t mReservedValue = 250;
  std::vector<int32_t> mReservedList;
  std::string mScanFirstAddress;
  std::string mScanLastAddress;
  unsigned long long mSnmpPort = 161;
  std::string mSnmpCommunity;
  ox3::cDataTreeOptions mTreeOptions;
  ox3::cDataBaseSerializer mSerializer;
  bool mFlagShowSettingsEnabled = false;
  std::string mShowSettingsLabel;
  bool mFlagClearEventsEnabled = false;
  std::string mClearEventsLabel;
  bool mFlagConfirmVoltagesEnabled = false;
  std::string mConfirmVoltagesLabel;
  // The menu-activation record's save-and-restore-profile flag.
  bool mFlagSaveRestoreProfileEnabled = false;
  bool mFlagRemoveDeviceEnabled = false;
  std::string mRemoveDeviceLabel;
  // Expected by the password dialog. An installation setting: the first
  // line of "<edition>_write_protection_password" in the configuration
  // directory, read at loadFromConfig; kDefaultWriteProtectionPassword
  // when that file is missing.
  std::string mWriteProtectionPassword;
  // The program's command line, program name first and GTK's own options
  // taken out; the viewer reads its options and files from it when it is
  // created. Empty when the data does not belong to the program.
  std::vector<std::string> mProgramArguments;
  // That line names files or a command file for the viewer: its page is
  // shown once start-up has restored the devices of the last run.
  bool mFlagViewerInputGiven = false;

  static constexpr size_t kMaxPreviouslyConnectedDevices = 20;
  static const char* const kDefaultWriteProtectionPassword;

 private:
  void handOptionsToCurveStore();
  void updateCurveStoreFileName();
  void noteConfigUnreadable(const std::string& reason, ox3::cOxLogger& log);
  // False, with the refusal told, when the file is one to keep as it is.
  bool refuseToWriteOverUnreadable(ox3::cOxLogger& log);
  void loadWriteProtectionPassword();
  void saveRecordInThread(unsigned int recordType, unsigned int success, unsigned int failure,
                          cZelVirtual& requester);
  // Both records in one transaction; the caller holds mConfigFileMutex.
  bool writeBothRecords(ox3::cOxLogger& log);

  std::string mConfigUnreadableReason;
  std::string mLastSaveFailure;
  ox3::cSettingsSaveWarning mSaveWarning;
  std::string mSettingsUnguardedText;
  // Held by each writer of the configuration file for its whole write: the
  // save at the end waits for a save thread still writing instead of
  // finding the file locked.
  ox3::cOxMutex mConfigFileMutex{"configuration file"};
  // Set by the end's save; read by the save thread under mConfigFileMutex.
  std::atomic<bool> mBackgroundSavesEnded{false};
};

#endif  // OX_APP_CORE_CZELGUIMAINDATA_H
