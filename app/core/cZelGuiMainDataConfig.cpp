// The options record and the configuration file of the application data.
#include <sys/stat.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelSettingsRecords.h"
#include "app/core/zelWriteProtectionPassword.h"
#include "base/cBaseInfoCommon.h"
#include "base/files/cOxReplacingFile.h"
#include "base/settings/settingsSaveFailure.h"

namespace {

namespace db = ox3::sqliteDataBaseInterface;
using zelSettingsRecords::field;
using zelSettingsRecords::putRecord;
using zelSettingsRecords::recordKeys;

// The reason given for a store SQLite opens whose records do not read.
constexpr const char* kContentsUnreadable = "its table of contents cannot be read";

// The file holds the SNMP community: readable by its owner only, set on
// the file the store opened, not on whatever its name holds by then.
void openForWriting(ox3::cDataBaseInterface& store, const std::string& path) {
  store.open(path, db::flagReadWriteMakePath);
  store.setFileMode(S_IRUSR | S_IWUSR);
}

}  // namespace

void cZelGuiMainData::serializedeserialize(ox3::cDataBaseSerializer& s) {
  field(s, mReservedBuffer);
  field(s, mWindowWidth);
  field(s, mWindowHeight);
  field(s, mScanFirstAddress);
  field(s, mScanLastAddress);
  field(s, mSnmpPort);
  field(s, mSnmpCommunity);
  field(s, mSavedProfileFileName);
  field(s, mReservedValue);
  field(s, mReservedList);
  field(s, mFlagAutoReconnect);
  field(s, mFlagNeverReconnect);
  field(s, mFlagShowWaveformsInNewPage);
  field(s, mFlagPlotVoltages);
  field(s, mFlagPlotCurrents);
  field(s, mFlagPlotTemperatures);
  field(s, mFlagReserved);
  field(s, mViewerUserZoomTimeout);
  field(s, mViewerAutoZoomInterval);
  field(s, mFlagOptimizeFrequentMeasurements);
  field(s, mSpreadsheetColumnVisible);
  field(s, mSpreadsheetColumnOrder);
  field(s, mGuiStyle);
  field(s, mLogFileName);
  field(s, mLogSampleInterval);
  field(s, mLogResolution);
  field(s, mLogMaxFileSize);
  field(s, mLogFileFormat);
  field(s, mLogIntervalType);
  field(s, mLogVoltageThreshold);
  field(s, mLogCurrentThreshold);
  field(s, mFlagShowSymbols);
  field(s, mFlagShowIsoftColumns);
  field(s, mPreviouslyConnectedDevices);
  field(s, mFlagHideControlFlags);
  field(s, mUnitImeasType1);
  field(s, mUnitIsetType1);
  field(s, mUnitImeas);
  field(s, mUnitIset);
  field(s, mFlagConfirmWrites);
  field(s, mUpdateInterval);
}

void cZelGuiMainData::serialize(ox3::cDataBaseSerializer& s) { zelSettingsRecords::serialize(*this, s); }

void cZelGuiMainData::deserialize(ox3::cDataBaseSerializer& s) {
  zelSettingsRecords::deserialize(*this, s);
  handOptionsToCurveStore();
  checkUpdateTimerInterval();
}

bool cZelGuiMainData::serializeFlagConfiguration() {
  try {
    mSerializer.emptyBuffer();
    serialize(mSerializer);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool cZelGuiMainData::serializeDeviceConfiguration() {
  try {
    mSerializer.emptyBuffer();
    ox3::cZelMainData::serialize(mSerializer);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool cZelGuiMainData::loadFromConfig(ox3::cOxLogger& log) {
  loadWriteProtectionPassword();
  mConfigUnreadableReason.clear();
  bool loaded = false;
  ox3::cDataBaseInterface store;
  try {
    store.open(getConfigFileName(), db::flagReadOnly);
    if (loadFromConfig(store, log)) {
      mFlagOptionsLoaded = true;
      loaded = true;
    }
    if (ox3::cZelMainData::loadFromConfig(store, log)) loaded = true;
    if (!savedDevicesUnreadableReason().empty()) std::cerr << savedDevicesUnreadableText() << std::endl;
    // A file whose table of contents does not read is damaged: the
    // defaults stay, and the user is told why the settings went.
    if (!loaded && store.checkContentsUnreadable())
      noteConfigUnreadable(store.lastFailure().empty() ? std::string(kContentsUnreadable) : store.lastFailure(), log);
    store.close();
  } catch (const std::exception& error) {
    // No file is the first start: nothing to tell.
    std::error_code missing;
    if (std::filesystem::exists(getConfigFileName(), missing)) {
      noteConfigUnreadable(ox3::settingsSaveFailure::reasonOf(store, error), log);
      setDefaults();
    }
  }
  if (!loaded) ++mEmptyLoadCount;
  return loaded;
}

void cZelGuiMainData::noteConfigUnreadable(const std::string& reason, ox3::cOxLogger& log) {
  mConfigUnreadableReason = reason;
  log.warnMsg("Could not load configuration.");
  std::cerr << configUnreadableText() << std::endl;
}

std::string cZelGuiMainData::configUnreadableText() {
  return settingsUnreadableText(getConfigFileName(), mConfigUnreadableReason, "The program");
}

std::string cZelGuiMainData::settingsUnreadableText(const std::string& file, const std::string& reason,
                                                    const std::string& who) {
  return "Could not read the configuration file " + file + " (" + reason + "). " + who +
         " runs on the default settings and will not write over that file.";
}

std::string cZelGuiMainData::savedDevicesUnreadableText() {
  return "Could not read the stored connections in " + getConfigFileName() + " (" + savedDevicesUnreadableReason() +
         "). The program starts without the devices of the last run and will not write over them.";
}

bool cZelGuiMainData::refuseToWriteOverUnreadable(ox3::cOxLogger& log) {
  if (mConfigUnreadableReason.empty()) return false;
  mLastSaveFailure = "it could not be read at the start: " + mConfigUnreadableReason + "; it is kept as it is";
  ox3::settingsSaveFailure::report(log, getConfigFileName(), mLastSaveFailure);
  return true;
}

void cZelGuiMainData::removeLeftoverTemporaries() {
  // A user may keep files in the settings folder too: of an older build's
  // unmarked temporaries there, only those of the files the program keeps
  // there go (every edition's settings, the viewer's, the last profile).
  std::vector<std::string> ownFiles = {std::filesystem::path(ox3::getConfigFileName(std::string(), std::string()))
                                           .filename()
                                           .string(),
                                       std::filesystem::path(mSavedProfileFileName).filename().string()};
  for (const std::string& edition : editionNames()) ownFiles.push_back(settingsFileOf(edition));
  ox3::cOxReplacingFile::removeLeftoversOf(getConfigFileName(), ownFiles);
  // Saved profiles lie in the home folder by default.
  ox3::cOxReplacingFile::removeLeftoversOfKind(mSavedProfileFileName);
}

bool cZelGuiMainData::loadFromConfig(ox3::cDataBaseInterface& store, ox3::cOxLogger& log) {
  std::vector<unsigned long long> keys;
  try {
    keys = recordKeys(store, getDbType());
    setDefaults();
  } catch (const std::exception&) {
    log.warnMsg("Could not load configuration.");
    setDefaults();
    return false;
  }
  if (keys.empty()) return false;
  try {
    store.getDb(keys.front(), db::tablePermData);
    deserialize(store);
    log.noclMsg("Loaded configuration.");
    mFlagOptionsChanged = false;
    if (mSpreadsheetColumnVisible.size() < kSpreadsheetColumns ||
        mSpreadsheetColumnOrder.size() < kSpreadsheetColumns)
      initSpreadsheetColumns();
    mSpreadsheetColumnVisible.resize(kSpreadsheetColumns, false);
    mSpreadsheetColumnOrder.resize(kSpreadsheetColumns, 0);
  } catch (const std::exception&) {
    log.noclMsg("Failed to load configuration.");
    return false;
  }
  return true;
}

bool cZelGuiMainData::saveToConfig(ox3::cOxLogger& log) {
  mLastSaveFailure.clear();
  if (refuseToWriteOverUnreadable(log)) return false;
  ox3::cOxScopedLock lock(mConfigFileMutex);
  return writeBothRecords(log);
}

bool cZelGuiMainData::saveAtEnd(ox3::cOxLogger& log) {
  mLastSaveFailure.clear();
  // Taken before the refusal too: a file kept as it was found is not
  // written by a save thread after the end either.
  ox3::cOxScopedLock lock(mConfigFileMutex);
  mBackgroundSavesEnded = true;
  mSaveWarning.endBegins();
  if (refuseToWriteOverUnreadable(log)) return false;
  if (!writeBothRecords(log)) return false;
  mFlagOptionsChanged = false;
  setDevicesChanged(false);
  return true;
}

void cZelGuiMainData::resumeBackgroundSaves() {
  ox3::cOxScopedLock lock(mConfigFileMutex);
  mBackgroundSavesEnded = false;
}

bool cZelGuiMainData::writeBothRecords(ox3::cOxLogger& log) {
  bool saved = false;
  ox3::cDataBaseInterface store;
  try {
    openForWriting(store, getConfigFileName());
    // One transaction: a kill inside the save leaves the file as the last
    // save left it, never the options of one save with the devices of another.
    store.beginTransaction();
    saved = saveToConfig(store, log);
    if (!store.transactionUndone() && ox3::cZelMainData::saveToConfig(store, log)) saved = true;
    store.commit();
    store.close();
    if (mLastSaveFailure.empty()) mSaveWarning.succeeded();
  } catch (const std::exception& error) {
    saved = false;
    mLastSaveFailure = ox3::settingsSaveFailure::reasonOf(store, error);
    mSaveWarning.failed(log, getConfigFileName(), mLastSaveFailure);
  }
  return saved;
}

bool cZelGuiMainData::saveOptionsToConfig(ox3::cOxLogger& log) {
  mLastSaveFailure.clear();
  if (refuseToWriteOverUnreadable(log)) return false;
  if (!mFlagOptionsLoaded && mEmptyLoadCount == 0) return false;
  bool saved = false;
  ox3::cOxScopedLock lock(mConfigFileMutex);
  ox3::cDataBaseInterface store;
  try {
    openForWriting(store, getConfigFileName());
    saved = saveToConfig(store, log);
    store.close();
    if (mLastSaveFailure.empty()) mSaveWarning.succeeded();
  } catch (const std::exception& error) {
    mLastSaveFailure = ox3::settingsSaveFailure::reasonOf(store, error);
    mSaveWarning.failed(log, getConfigFileName(), mLastSaveFailure);
  }
  return saved;
}

bool cZelGuiMainData::saveToConfig(ox3::cDataBaseInterface& store, ox3::cOxLogger& log) {
  try {
    store.emptyBuffer();
    serialize(store);
    putRecord(store, getDbType(), store);
  } catch (const std::exception& error) {
    // The changed mark stays, so the next chance saves again.
    mLastSaveFailure = ox3::settingsSaveFailure::reasonOf(store, error);
    mSaveWarning.failed(log, getConfigFileName(), mLastSaveFailure);
    return false;
  }
  mFlagOptionsChanged = false;
  log.noclMsg("Saved configuration.");
  return true;
}

void cZelGuiMainData::saveRecordInThread(unsigned int recordType, unsigned int success,
                                         unsigned int failure, cZelVirtual& requester) {
  cZelAction reply(success);
  if (!mConfigUnreadableReason.empty()) {
    reply.type = failure;
    reply.stringArguments.push_back("it could not be read at the start: " + mConfigUnreadableReason);
    requester.zelVirtualCallBackFromThread(0, reply);
    return;
  }
  {
    ox3::cOxScopedLock lock(mConfigFileMutex);
    // The end wrote the file as the session left it; bytes taken before
    // the end would only write an older state over it.
    if (mBackgroundSavesEnded) {
      requester.zelVirtualCallBackFromThread(0, reply);
      return;
    }
    ox3::cDataBaseInterface store;
    try {
      openForWriting(store, getConfigFileName());
      store.beginTransaction();
      putRecord(store, recordType, mSerializer);
      store.commit();
      store.close();
    } catch (const std::exception& error) {
      reply.type = failure;
      reply.stringArguments.push_back(ox3::settingsSaveFailure::reasonOf(store, error));
    }
  }
  requester.zelVirtualCallBackFromThread(0, reply);
}

void cZelGuiMainData::saveToFlagConfigInThread(cZelVirtual& requester, ox3::cOxLogger&) {
  saveRecordInThread(getDbType(), 253, 254, requester);
}

void cZelGuiMainData::saveToDeviceConfigInThread(cZelVirtual& requester, ox3::cOxLogger&) {
  saveRecordInThread(ox3::cZelMainData::getDbType(), 255, 256, requester);
}

void cZelGuiMainData::loadWriteProtectionPassword() {
  const std::string edition = getEditionName();
  const std::string maker = mFlagUsedInQuarnZozZuzControl ? "quarn-hv" : "Marnel";
  std::ifstream file(ox3::getConfigFileDirImpl(std::string(), maker, edition) + edition +
                     "_write_protection_password");
  if (const std::optional<std::string> password = zelPasswordOfFile(file)) mWriteProtectionPassword = *password;
}
