#ifndef OX_APP_CONNECTIONS_CZELFILELOGGER_H
#define OX_APP_CONNECTIONS_CZELFILELOGGER_H

#include <string>

#include "devices/livedata/cZelDataLogger.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"

class cZelGuiMainData;
class gtkOxChoice;
class gtkOxSingleLineEdit;

namespace ox3 {

class cZelConnectionLineEdit;
class cDevice;

// The data-logging page: shows the logging options of the application data
// in a grid of labelled controls, starts the data logger for the system, a
// crate, a module or a channel (the selection it follows), locks its
// controls while logging runs and stops logging on request, at the maximum
// file size and, after a warning, when the window closes.
//
// While nothing the page can log is chosen, it says why in its header
// (whyNothingIsLogged), and a start asked for anyway says so on the status
// bar; what a start logs is named by the header otherwise.
//
// Logging runs exactly while the logger's output file is open. The logger
// reads mSettings, which the page fills from the application data before
// every start. GUI thread only; the host outlives the page.
class cZelFileLogger : public gtkOxWidget, public cZelVirtual {
 public:
  static constexpr long kFileChanged = 13110;
  static constexpr long kFormatChoice = 13111;
  static constexpr long kIntervalTypeChoice = 13112;

  cZelFileLogger(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& host);
  ~cZelFileLogger() override;

  void createContents();
  // Every control from the application data.
  void initValues();
  // Checks the controls and stores them in the application data; false,
  // with a message of severity 2 and nothing stored, at the first bad one.
  bool retrieveValues();
  void intervalTypeChanged();
  bool checkLoggerIsRunning() const { return mLogger.checkIsLogging(); }
  // True when the output file does not exist or the user agrees to
  // overwrite it.
  bool checkNewFileOrOverwriteExisting();
  void defineExportFileName();
  // For the selection; false when nothing started.
  bool startLogging();
  bool startLogging(cDevice* crate);
  void dataLoggerIsRunning();
  // Also re-applies the device tree's selection (once per stop).
  void stopLogging();
  // Start-possible and logging-runs flags; always true.
  bool getDeviceFlags(device::cDeviceFlags& flags);
  // Always 0; a refused close sets the handled mark of act_close_requested.
  int executeAction(cZelAction& action);
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction& action) override;

  void on_display() override;
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  void on_commandEvent(long id) override;

  const zel::cPageContents& getSelection() const { return mSelection; }
  // Empty while the selection names something to log; otherwise why a start
  // cannot log anything ("No device is currently connected." or which
  // choice is missing).
  std::string whyNothingIsLogged() const;
  // Why the last log ended or did not start though the user asked for it
  // (the file refused to be created or written); empty otherwise.
  const std::string& whyLoggingFailed() const { return mLogger.getFailure(); }
  const cZelCsvLogger& getLogger() const { return mLogger; }

 private:
  void setSelection(zel::zel_page_type level, long long crate, long long slot, long long channel);
  // What the window shows becomes what the next start logs: a changed
  // selection is named in the page's header at once, and the host's
  // buttons follow it.
  void takeShownSelection(zel::zel_page_type level, long long crate, long long slot, long long channel);
  // Outside the Tuvo LV|HV edition the page is told of a crate only while
  // a fixed page is in front: while nothing it knows is selected, the only
  // controlled device is the one logged, and none is chosen between many.
  void followTheOnlyDevice();
  // The connection field shows the crate's connection, when both exist and
  // the crate names one.
  void showConnection(long long crateId);
  // An empty connection field shows the connection of the crate selected.
  void showMissingConnection();
  // The application's logging options into the logger's record.
  void copySettings();
  bool checkSingleDeviceEdition() const;
  bool sendOwn(cZelAction action) { return zelVirtualCallBack(action); }
  void reapplyTreeSelection();
  bool startFallback();
  // A start the file refused shows its reason in the page's header.
  bool startLoggingAndSayWhyNot();
  // The selection names the system with devices, or a crate the registry holds.
  bool checkHasTarget() const;
  // On an idle tick: a changed reason for logging nothing goes to the header.
  void refreshIdleReason();
  // The sample clock runs while logging, on a main-loop source of its own:
  // a dialog or menu that a command event opened holds back the update tick,
  // never the rows.
  void startSampleClock();
  void stopSampleClock();
  static gboolean onSampleClock(gpointer page);

  cZelGuiMainData& mData;
  cZelVirtual& mHost;
  oxTextWidget* mConnectionLabel = nullptr;
  cZelConnectionLineEdit* mConnection = nullptr;
  oxTextWidget* mFileLabel = nullptr;
  oxFileEditComboBox* mFileName = nullptr;
  oxTextWidget* mFormatLabel = nullptr;
  gtkOxChoice* mFormat = nullptr;
  oxTextWidget* mIntervalTypeLabel = nullptr;
  gtkOxChoice* mIntervalType = nullptr;
  oxTextWidget* mIntervalLabel = nullptr;
  gtkOxSingleLineEdit* mInterval = nullptr;
  oxTextWidget* mVoltageLabel = nullptr;
  gtkOxSingleLineEdit* mVoltage = nullptr;
  oxTextWidget* mCurrentLabel = nullptr;
  gtkOxSingleLineEdit* mCurrent = nullptr;
  oxTextWidget* mResolutionLabel = nullptr;
  gtkOxSingleLineEdit* mResolution = nullptr;
  oxTextWidget* mMaxSizeLabel = nullptr;
  gtkOxSingleLineEdit* mMaxSize = nullptr;
  zel::cPageContents mSelection;
  // Declared before the logger, which keeps a reference to it.
  zelCsvLogger::cSettings mSettings;
  cZelCsvLogger mLogger;
  // Set while a re-applied tree selection runs, so it only selects.
  bool mReapplying = false;
  guint mSampleClock = 0;     // the source's id, 0 while none runs
  bool mSampling = false;     // inside the clock's call-back
  std::string mShownReason;   // whyNothingIsLogged() at the last header refresh
};

}  // namespace ox3

#endif  // OX_APP_CONNECTIONS_CZELFILELOGGER_H
