#include "app/connections/cZelFileLogger.h"

#include <algorithm>
#include <list>
#include <sstream>

#include "app/connections/cZelConnectionLineEdit.h"
#include "app/core/cZelGuiMainData.h"
#include "app/core/zelBackgroundDisplay.h"
#include "base/files/cOxFilePath.h"
#include "devices/model/cDevice.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/oxDialogBoxes.h"

namespace ox3 {

namespace {

std::string toText(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Rows are written at the first completed read cycle after they are due;
// looking this often keeps each within a read cycle of its time.
constexpr unsigned kSampleClockMs = 50;

// The logger's layouts end at 8; anything above writes plain CSV.
uint32_t loggerFormat(int32_t stored) { return stored > 8 || stored < 0 ? 3u : static_cast<uint32_t>(stored); }

}  // namespace

cZelFileLogger::cZelFileLogger(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& host)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mData(data),
      mHost(host),
      mLogger(mSettings, data, *this) {
  copySettings();
  createContents();
}

cZelFileLogger::~cZelFileLogger() { stopSampleClock(); }

bool cZelFileLogger::checkSingleDeviceEdition() const {
  return mData.mFlagUsedInQuarnZozZuzControl || mData.mFlagUsedInSingleDeviceTuvoLvHv ||
         mData.mFlagUsedInVorlekControl;
}

void cZelFileLogger::createContents() {
  const bool single = checkSingleDeviceEdition();
  auto* sizer = new cOxBoxSizer(single ? 8 : 9, 2);
  sizer->maxPaddingHor = 5;
  sizer->maxPaddingVer = 5;
  sizer->setColIsGrowable(0, false);
  setBoxSizer(sizer);
  auto row = [&](oxTextWidget*& label, const char* text, gtkOxWidget* control) {
    label = new oxTextWidget(this, ox3::cOxString(text));
    sizer->addManagedWidget(label);
    sizer->addManagedWidget(control);
  };
  if (!single) {
    mConnection = new cZelConnectionLineEdit(this, mData, *this, 0);
    mConnection->setFlagImmediatelyConnect(true);
    row(mConnectionLabel, "Hardware Connection Parameters", mConnection);
  }
  mFileName = new oxFileEditComboBox(this, false, false, false, 0, std::string());
  row(mFileLabel, "Data Log Output File", mFileName);
  mFormat = new gtkOxChoice(this, kFormatChoice, false);
  row(mFormatLabel, "Output File Format", mFormat);
  mIntervalType = new gtkOxChoice(this, kIntervalTypeChoice, false);
  row(mIntervalTypeLabel, "Sample Interval Type", mIntervalType);
  mInterval = new gtkOxSingleLineEdit(this, 0);
  row(mIntervalLabel, "Fixed Sample Interval (seconds)", mInterval);
  mVoltage = new gtkOxSingleLineEdit(this, 0);
  row(mVoltageLabel, "Voltage Compression Threshold (V)", mVoltage);
  mCurrent = new gtkOxSingleLineEdit(this, 0);
  row(mCurrentLabel, "Current Compression Threshold (A)", mCurrent);
  mResolution = new gtkOxSingleLineEdit(this, 0);
  mResolution->limitToIntegerValues(true);
  row(mResolutionLabel, "Floating Point Resolution", mResolution);
  mMaxSize = new gtkOxSingleLineEdit(this, 0);
  mMaxSize->limitToRealValues(true);
  row(mMaxSizeLabel, "Maximum File Size (Mb)", mMaxSize);
  for (uint32_t i = 0;; ++i) {
    const std::string name = cZelCsvLogger::getFileFormatString(i);
    if (name.empty()) break;
    mFormat->pushText(ox3::cOxString(name));
  }
  for (uint32_t i = 0;; ++i) {
    const std::string name = cZelCsvLogger::getIntervalFormatString(i);
    if (name.empty()) break;
    mIntervalType->pushText(ox3::cOxString(name));
  }
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(width, height + 12);
  registerEventHandlers(true, false, false, false, false, false);
  setBackgroundStyle(oxSystemSettings::bg_style_window);
  initValues();
  mFileName->setEventIdFileChanged(kFileChanged);
}

void cZelFileLogger::initValues() {
  if (mFileName != nullptr) mFileName->setFileName(mData.mLogFileName);
  if (mInterval != nullptr) mInterval->setText(ox3::cOxString(toText(mData.mLogSampleInterval)));
  if (mResolution != nullptr)
    mResolution->setText(ox3::cOxString(std::to_string(std::clamp(mData.mLogResolution, 0, 20))));
  if (mMaxSize != nullptr)
    mMaxSize->setText(ox3::cOxString(toText(mData.mLogMaxFileSize < 0 ? 100.0 : mData.mLogMaxFileSize)));
  if (mFormat != nullptr) {
    mFormat->setChoice(static_cast<unsigned>(mData.mLogFileFormat));
    mLogger.setFileFormat(loggerFormat(mData.mLogFileFormat));
  }
  if (mIntervalType != nullptr) mIntervalType->setChoice(static_cast<unsigned>(mData.mLogIntervalType));
  if (mVoltage != nullptr) mVoltage->setText(ox3::cOxString(toText(mData.mLogVoltageThreshold)));
  if (mCurrent != nullptr) mCurrent->setText(ox3::cOxString(toText(mData.mLogCurrentThreshold)));
  intervalTypeChanged();
}

bool cZelFileLogger::retrieveValues() {
  if (mFileName == nullptr || mFormat == nullptr || mIntervalType == nullptr || mInterval == nullptr ||
      mVoltage == nullptr || mCurrent == nullptr || mResolution == nullptr || mMaxSize == nullptr)
    return false;
  auto fail = [&](const char* text) {
    sendOwn(
        cZelAction(zel::act_status_message_request, static_cast<long long>(2), std::string(text)));
    return false;
  };
  const std::string fileName = mFileName->getFileName();
  double interval = 0, maxSize = 0, voltage = 0, current = 0;
  unsigned resolution = 0;
  if (fileName.empty()) return fail("No file name defined.");
  if (!mInterval->toDouble(interval)) return fail("No valid sample interval defined.");
  if (!mResolution->toUnsignedInt(resolution)) return fail("No valid resolution defined.");
  if (!mMaxSize->toDouble(maxSize)) return fail("No valid maximum file size defined.");
  if (!mVoltage->toDouble(voltage)) return fail("No valid voltage compression threshold defined.");
  if (!mCurrent->toDouble(current)) return fail("No valid current compression threshold defined.");
  mData.mLogFileName = fileName;
  mData.mLogResolution = static_cast<int32_t>(std::min(resolution, 0x7FFFFFFFu));
  mData.mLogMaxFileSize = maxSize;
  mData.mLogSampleInterval = interval;
  mData.mLogFileFormat = static_cast<int32_t>(mFormat->getChoice());
  mLogger.setFileFormat(loggerFormat(mData.mLogFileFormat));
  mData.mLogIntervalType = static_cast<int32_t>(mIntervalType->getChoice());
  mData.mLogVoltageThreshold = voltage;
  mData.mLogCurrentThreshold = current;
  mData.mFlagOptionsChanged = true;
  copySettings();
  return true;
}

void cZelFileLogger::copySettings() {
  mSettings.fileName = mData.mLogFileName;
  mSettings.interval = mData.mLogSampleInterval;
  mSettings.precision = mData.mLogResolution;
  mSettings.maximumFileSizeMb = mData.mLogMaxFileSize;
  mSettings.fileFormat = loggerFormat(mData.mLogFileFormat);
  mSettings.intervalType = mData.mLogIntervalType;
  mSettings.voltageThreshold = mData.mLogVoltageThreshold;
  mSettings.currentThreshold = mData.mLogCurrentThreshold;
  mSettings.edition = mData.mFlagUsedInMpodDataLogger             ? zelCsvLogger::edition_data_logger
                      : mData.mFlagUsedInQuarnZozZuzControl       ? zelCsvLogger::edition_quarn_zoz_zuz_control
                      : mData.mFlagUsedInSingleDeviceTuvoLvHv     ? zelCsvLogger::edition_tuvo_lv_hv
                      : mData.mFlagUsedInVorlekControl            ? zelCsvLogger::edition_vorlek_amp_control
                                                                  : zelCsvLogger::edition_hv_control;
}

void cZelFileLogger::intervalTypeChanged() {
  if (mInterval == nullptr || mVoltage == nullptr || mCurrent == nullptr || checkLoggerIsRunning()) return;
  const bool variable = mIntervalType != nullptr && mIntervalType->getChoice() == 1;
  mInterval->enableWidget(!variable);
  mVoltage->enableWidget(variable);
  mCurrent->enableWidget(variable);
}

bool cZelFileLogger::checkNewFileOrOverwriteExisting() {
  cOxFilePath path(mData.mLogFileName);
  if (!path.exists()) return true;
  oxDialogBoxes::cMessageBoxDialogData box;
  box.title = "Confirm";
  box.text = "The existing file \"" + path.fileName() + "\" will be overwritten.";
  box.kind = 0;
  box.flagFirstButton = true;
  box.flagSecondButton = true;
  showModalMessageBoxDialog(box);
  return box.answer == 1;
}

void cZelFileLogger::defineExportFileName() {
  if (mFileName == nullptr) return;
  oxDialogBoxes::cOpenMultipleFilesDialog request;
  request.title = "Save File";
  request.flagOpen = false;
  request.flagMultiple = false;
  request.flagDirectory = false;
  request.fileName = cOxFilePath(mFileName->getFileName()).name();
  if (!openMultipleExistingFilesDialog(request) || request.fileNames.empty()) return;
  mFileName->setFileName(request.fileNames.front());
  mHost.zelVirtualCallBack(zel::act_refresh_page_buttons);
}

bool cZelFileLogger::startLogging(cDevice* crate) {
  if (crate == nullptr) return false;
  if (!retrieveValues() || !checkNewFileOrOverwriteExisting() || !mLogger.initializeDataLoggerForCrate(crate))
    return false;
  dataLoggerIsRunning();
  return true;
}

bool cZelFileLogger::startLogging() {
  cDevice* crate = mSelection.mCrate >= 0 ? mData.findCrate(static_cast<unsigned>(mSelection.mCrate)) : nullptr;
  const unsigned slot = static_cast<unsigned>(mSelection.mSlot);
  const unsigned channel = static_cast<unsigned>(mSelection.mChannel);
  switch (mSelection.mPageType) {
    case zel::page_crate: return startLogging(crate);
    case zel::page_system: {
      if (!retrieveValues()) return startFallback();
      if (!checkNewFileOrOverwriteExisting()) return false;
      std::list<cDevice*> devices;
      for (const auto& device : mData.getManagedDevices()) devices.push_back(device.get());
      if (!mLogger.initializeDataLoggerForSystem(devices)) return startFallback();
      dataLoggerIsRunning();
      return true;
    }
    case zel::page_module:
    case zel::page_channel: {
      if (crate == nullptr || !retrieveValues()) return startFallback();
      if (!checkNewFileOrOverwriteExisting()) return false;
      const bool started = mSelection.mPageType == zel::page_module
                               ? mLogger.initializeDataLoggerForModule(crate, slot)
                               : mLogger.initializeDataLoggerForChannel(crate, slot, channel);
      if (!started) return startFallback();
      dataLoggerIsRunning();
      return true;
    }
    default: {
      if (startFallback()) return true;
      const std::string reason = whyNothingIsLogged();
      if (!reason.empty())
        sendOwn(cZelAction(zel::act_status_message_request, "Data logging does not start. " + reason, 2LL));
      return false;
    }
  }
}

bool cZelFileLogger::startLoggingAndSayWhyNot() {
  const bool started = startLogging();
  if (!started && !mLogger.getFailure().empty()) mHost.zelVirtualCallBack(zel::act_refresh_page_header);
  return started;
}

bool cZelFileLogger::startFallback() {
  if (!mData.mFlagUsedInMpodDataLogger) return false;
  const auto& devices = mData.getManagedDevices();
  if (devices.empty() || devices.front() == nullptr) return false;
  return startLogging(devices.front().get());
}

void cZelFileLogger::startSampleClock() {
  if (mSampleClock == 0) mSampleClock = g_timeout_add(kSampleClockMs, onSampleClock, this);
}

void cZelFileLogger::stopSampleClock() {
  // From inside its call-back the source ends by the call-back's answer.
  if (mSampleClock != 0 && !mSampling) g_source_remove(mSampleClock);
  mSampleClock = 0;
}

gboolean cZelFileLogger::onSampleClock(gpointer page) {
  auto* self = static_cast<cZelFileLogger*>(page);
  self->mSampling = true;
  self->mLogger.checkForUpdatesForDataLogger();
  self->mSampling = false;
  if (self->mSampleClock != 0 && self->checkLoggerIsRunning()) return TRUE;
  self->mSampleClock = 0;
  return FALSE;
}

void cZelFileLogger::dataLoggerIsRunning() {
  startSampleClock();
  sendOwn(cZelAction(zel::act_status_message_request, static_cast<long long>(1),
                     "Data logging to \"" + mData.mLogFileName + "\" starts."));
  if (mConnection != nullptr) mConnection->enableWidget(false);
  if (mFileName != nullptr && mFormat != nullptr && mIntervalType != nullptr && mInterval != nullptr &&
      mVoltage != nullptr && mCurrent != nullptr && mResolution != nullptr && mMaxSize != nullptr) {
    mFileName->enableWidget(false);
    mFileName->redrawRequired(true, true);
    mInterval->enableWidget(false);
    mResolution->enableWidget(false);
    mMaxSize->enableWidget(false);
    mFormat->enableWidget(false);
    mIntervalType->enableWidget(false);
    mVoltage->enableWidget(false);
    mCurrent->enableWidget(false);
  }
  // A header that told why the last log ended names what is logged now.
  sendOwn(cZelAction(zel::act_refresh_page_header));
  if (checkSingleDeviceEdition())
    sendOwn(cZelAction(zel::act_page_tab_text, std::string("File Logger (running)")));
}

void cZelFileLogger::stopLogging() {
  stopSampleClock();
  if (checkLoggerIsRunning()) {
    mLogger.stopLogging();
    sendOwn(cZelAction(zel::act_status_message_request, static_cast<long long>(1),
                       std::string("Data logging stopped.")));
  }
  if (mConnection != nullptr) mConnection->enableWidget(true);
  if (mFileName != nullptr && mResolution != nullptr && mMaxSize != nullptr && mFormat != nullptr &&
      mIntervalType != nullptr) {
    mFileName->enableWidget(true);
    mFileName->redrawRequired(true, true);
    mResolution->enableWidget(true);
    mMaxSize->enableWidget(true);
    mFormat->enableWidget(true);
    mIntervalType->enableWidget(true);
  }
  intervalTypeChanged();
  if (checkSingleDeviceEdition())
    sendOwn(cZelAction(zel::act_page_tab_text, std::string("File Logger")));
  if (!mReapplying) reapplyTreeSelection();
}

void cZelFileLogger::reapplyTreeSelection() {
  cZelAction request(zel::act_file_logger_started_request);
  zelVirtualCallBack(request);
  if (request.mProperties.empty()) return;
  const cDeviceProperty& property = request.mProperties.front();
  const long long crate = property.crateIndex;
  const long long slot = property.slotIndex;
  const long long channel = property.channelIndex;
  cZelAction show;
  switch (static_cast<unsigned>(property.type)) {
    case ox3::deviceProperty::type_system: show = cZelAction(zel::act_show_system_details); break;
    case ox3::deviceProperty::type_crate:
      show = cZelAction(zel::act_show_crate_details, crate);
      break;
    case ox3::deviceProperty::type_module:
      show = cZelAction(zel::act_show_module_details, crate, slot);
      break;
    case ox3::deviceProperty::type_channel:
      show = cZelAction(zel::act_show_channel_details, crate, slot, channel);
      break;
    default:
      return;
  }
  // The tree's selection only selects: in the editions where a crate
  // selection stops logging, stopping again would re-apply it without end.
  mReapplying = true;
  executeAction(show);
  mReapplying = false;
  zelVirtualCallBack(zel::act_refresh_page_header);
}

void cZelFileLogger::followTheOnlyDevice() {
  const bool chosen =
      mSelection.mPageType >= zel::page_system && mSelection.mPageType <= zel::page_channel;
  if (chosen && mSelection.mPageType == zel::page_system) return;
  if (chosen && mData.findCrate(static_cast<unsigned>(mSelection.mCrate)) != nullptr) {
    showMissingConnection();
    return;
  }
  const auto& devices = mData.getManagedDevices();
  if (devices.size() != 1 || devices.front() == nullptr) {
    if (chosen) {
      setSelection(0, -1, -1, -1);
      mHost.zelVirtualCallBack(zel::act_refresh_page_header);
      mHost.zelVirtualCallBack(zel::act_refresh_page_buttons);
    }
    return;
  }
  const long long crate = devices.front()->mDeviceId;
  setSelection(5, crate, -1, -1);
  showConnection(crate);
  mHost.zelVirtualCallBack(zel::act_refresh_page_header);
  mHost.zelVirtualCallBack(zel::act_refresh_page_buttons);
}

void cZelFileLogger::showConnection(long long crateId) {
  if (mConnection == nullptr || crateId < 0) return;
  cDevice* crate = mData.findCrate(static_cast<unsigned>(crateId));
  if (crate == nullptr) return;
  // The SNMP community is a secret and is not shown.
  const std::string connection = crate->getConnectionAsStringWithoutCommunity();
  // A serial module between the steps of its identification names no kind
  // and so no connection: the field keeps the one it shows.
  if (!connection.empty()) mConnection->setText(ox3::cOxString(connection));
}

void cZelFileLogger::showMissingConnection() {
  // Text the user types stays; an empty field names the crate once it can.
  if (mConnection == nullptr || !std::string(mConnection->getText()).empty()) return;
  if (mSelection.mPageType >= zel::page_crate && mSelection.mPageType <= zel::page_channel)
    showConnection(mSelection.mCrate);
}

void cZelFileLogger::setSelection(zel::zel_page_type level, long long crate, long long slot, long long channel) {
  mSelection = zel::cPageContents();
  mSelection.mPageType = level;
  mSelection.mCrate = static_cast<int32_t>(crate);
  mSelection.mSlot = static_cast<int32_t>(slot);
  mSelection.mChannel = static_cast<int32_t>(channel);
}

void cZelFileLogger::takeShownSelection(zel::zel_page_type level, long long crate, long long slot,
                                        long long channel) {
  const zel::cPageContents before = mSelection;
  setSelection(level, crate, slot, channel);
  if (before.mPageType == mSelection.mPageType && before.mCrate == mSelection.mCrate &&
      before.mSlot == mSelection.mSlot && before.mChannel == mSelection.mChannel)
    return;
  mHost.zelVirtualCallBack(zel::act_refresh_page_header);
  mHost.zelVirtualCallBack(zel::act_refresh_page_buttons);
}

bool cZelFileLogger::checkHasTarget() const {
  if (mSelection.mPageType == zel::page_system) return !mData.getManagedDevices().empty();
  if (mSelection.mPageType >= zel::page_crate && mSelection.mPageType <= zel::page_channel)
    return mSelection.mCrate >= 0 && mData.findCrate(static_cast<unsigned>(mSelection.mCrate)) != nullptr;
  return false;
}

std::string cZelFileLogger::whyNothingIsLogged() const {
  if (checkHasTarget()) return std::string();
  const size_t devices = mData.getManagedDevices().size();
  if (devices == 0) return "No device is currently connected.";
  // Outside the Tuvo LV|HV edition only a crate shown in the device tree is
  // taken, and the page chooses none of several by itself.
  const std::string choice = mData.mFlagUsedInSingleDeviceTuvoLvHv ? "Select what to log in the device tree"
                                                                    : "Select the crate to log in the device tree";
  if (devices == 1) return choice + ".";
  return choice + ": " + std::to_string(devices) + " devices are connected.";
}

void cZelFileLogger::refreshIdleReason() {
  std::string reason = whyNothingIsLogged();
  if (reason == mShownReason) return;
  mShownReason = std::move(reason);
  mHost.zelVirtualCallBack(zel::act_refresh_page_header);
}

bool cZelFileLogger::getDeviceFlags(device::cDeviceFlags& flags) {
  flags.startDataLogger = false;
  flags.stopDataLogger = false;
  const bool running = checkLoggerIsRunning();
  const bool named = mFileName != nullptr && !mFileName->getFileName().empty();
  flags.startDataLogger = named && !running && checkHasTarget();
  flags.stopDataLogger = running;
  return true;
}

int cZelFileLogger::executeAction(cZelAction& action) {
  const bool running = checkLoggerIsRunning();
  const bool tuvo = mData.mFlagUsedInSingleDeviceTuvoLvHv;
  auto argument = [&](unsigned index) { return static_cast<long long>(action.getIntArgument(index)); };
  switch (action.type) {
    case zel::act_close_requested:
      if (running) {
        oxDialogBoxes::cMessageBoxDialogData box;
        box.title = "Warning";
        box.text = "The file logger still runs. It will be stopped.";
        box.kind = 1;
        box.flagFirstButton = true;
        box.flagSecondButton = true;
        showModalMessageBoxDialog(box);
        if (box.answer != 1) action.handled = true;
      }
      break;
    case zel::act_configuration_changed:
    case zel::act_reload_options:
      if (!running) initValues();
      break;
    case zel::act_show_system_details:
    case zel::act_system_shown:
      if (tuvo && !running) takeShownSelection(4, -1, -1, -1);
      break;
    case zel::act_show_crate_details:
    case zel::act_show_crate_on_fixed_pages:
      if (tuvo) {
        if (!running) takeShownSelection(5, argument(0), -1, -1);
      } else {
        if (!mReapplying) stopLogging();
        takeShownSelection(5, argument(0), -1, -1);
        showConnection(argument(0));
      }
      break;
    case zel::act_crate_shown:
      // The crate shown while a fixed page is in front: it is what a start
      // logs, and a log that runs goes on.
      if (!running) {
        takeShownSelection(5, argument(0), -1, -1);
        showConnection(argument(0));
      }
      break;
    case zel::act_show_module_details:
    case zel::act_module_shown:
      if (tuvo && !running) takeShownSelection(6, argument(0), argument(1), -1);
      break;
    case zel::act_show_channel_details:
    case zel::act_channel_shown:
      if (tuvo && !running) takeShownSelection(7, argument(0), argument(1), argument(2));
      break;
    case zel::act_file_logger_define_file:
    case zel::act_file_logger_define_file_button: defineExportFileName(); break;
    case zel::act_file_logger_start: startLoggingAndSayWhyNot(); break;
    case zel::act_start_logging: action.handled = startLoggingAndSayWhyNot(); break;
    case zel::act_file_logger_stop:
    case zel::act_data_logger_stopped: stopLogging(); break;
    // The devices go next: the file is closed whole, and the sample clock
    // never looks at a device that has gone.
    case zel::act_closing: stopLogging(); break;
    case zel::act_update_tick:
      mLogger.checkForUpdatesForDataLogger();
      if (!tuvo && !running) followTheOnlyDevice();
      if (!running) refreshIdleReason();
      break;
    case zel::act_device_added: showConnection(argument(0)); break;
    case zel::act_device_removed:
      if (argument(0) == mSelection.mCrate) {
        setSelection(0, -1, -1, -1);
        mHost.zelVirtualCallBack(zel::act_refresh_page_header);
      }
      break;
    default:
      break;
  }
  return 0;
}

bool cZelFileLogger::zelVirtualCallBack(cZelAction& action) {
  if (action.type == zel::act_data_logger_stopped_request) {
    stopLogging();
    // A log the file refused is named in the page's header.
    if (!mLogger.getFailure().empty()) mHost.zelVirtualCallBack(zel::act_refresh_page_header);
    return mHost.zelVirtualCallBack(zel::act_refresh_page_buttons);
  }
  return mHost.zelVirtualCallBack(action);
}

void cZelFileLogger::on_commandEvent(long id) {
  if (id == kFileChanged)
    mHost.zelVirtualCallBack(zel::act_refresh_page_buttons);
  else if (id == kIntervalTypeChoice)
    intervalTypeChanged();
}

bool cZelFileLogger::on_keyDown(oxSystemSettings::key_code_type key, const std::string&) {
  if (key != oxSystemSettings::key_return || mConnection == nullptr || !mConnection->checkWidgetHasFocus())
    return false;
  mConnection->handleReturnPressed();
  return true;
}

void cZelFileLogger::on_display() { zelDisplayBackground(*this); }

}  // namespace ox3
