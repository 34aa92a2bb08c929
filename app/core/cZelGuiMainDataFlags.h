#ifndef OX_APP_CORE_CZELGUIMAINDATAFLAGS_H
#define OX_APP_CORE_CZELGUIMAINDATAFLAGS_H

#include <cstdint>
#include <string>
#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/zel/zelPageTypes.h"

namespace zelGuiMainData {

// The user's options and the edition flags. Stored options go into the
// options record of the configuration file; the layout predicates answer
// what the pages show for the edition and GUI style. Copied whole by the
// configuration page, which edits a copy and writes it back.
class cFlags {
 public:
  cFlags();

  // Every option to its default; edition flags, single-page mode, the
  // one-row flag table, the changed mark and the file name stay.
  void setDefaults();
  // Keeps the update period within 500..10000 ms.
  void checkUpdateTimerInterval();

  bool checkUsesSingleDetailsPage() const;
  bool checkIfReducedNotebookIsUsed() const;
  bool checkIfDeviceSettingsAreShownInDialog() const;
  bool checkIfConnectionPageIsShownInDialog() const;
  bool checkIfStatusIsShowInExtraWindow() const;
  bool checkShowNavigationButtons() const;
  bool checkIsSinglePageMode() const;
  bool checkIfMainToolbarIsUsed() const;
  bool checkIfBrowserIsUsed() const;
  bool checkIfWaveformViewerIsUsed() const;
  bool checkIfOnlyOverviewIsUsed() const;
  bool checkToolbarIsShowInDetailsPages() const;
  bool checkIfTopPanelIsUsed() const;
  bool checkIfStatusFlagsAreShownInDetailsPage() const;

  // "data_logger", "quarn_zoz_zuz_control", "tuvo_lv_hv",
  // "vorlek_amp_control" or "hv_control": the first set edition flag wins.
  std::string getEditionName() const;
  // Every edition's name as getEditionName gives it.
  static const std::vector<std::string>& editionNames();
  // The name of an edition's settings file, without its folder.
  static std::string settingsFileOf(const std::string& edition) { return edition + "_conf.db"; }
  // Computed once, at the first call, from the edition: choose the edition
  // before asking.
  std::string getConfigFileName();

  // Column order 0..12, all visible but 7, 8, 10 and 11.
  void initSpreadsheetColumns();
  ox3::deviceProperty::property_type getSpeadsheetColumnType(unsigned columnType) const;
  std::string getSpeadsheetColumnLabel(unsigned columnType) const;

  std::string mConfigFileName;
  bool mFlagSinglePageMode = false;
  bool mFlagUsedInMpodDataLogger = false;
  bool mFlagChannelFlagsInOneRow = false;
  bool mFlagUsedInQuarnZozZuzControl = false;
  bool mFlagUsedInSingleDeviceTuvoLvHv = false;
  bool mFlagUsedInVorlekControl = false;
  bool mFlagOptionsChanged = false;
  bool mFlagAutoReconnect = false;
  bool mFlagNeverReconnect = false;
  bool mFlagShowWaveformsInNewPage = false;
  bool mFlagPlotVoltages = true;
  bool mFlagPlotCurrents = false;
  bool mFlagPlotTemperatures = false;
  bool mFlagPlotPowers = false;
  bool mFlagReserved = false;
  bool mFlagShowSymbols = false;
  bool mFlagConfirmWrites = true;
  double mViewerUserZoomTimeout = 20.0;
  double mViewerAutoZoomInterval = 300.0;
  uint32_t mGuiStyle = zel::style_reduced;
  uint32_t mUpdateInterval = 500;
  // Current units: 0 A, 1 mA, 2 uA, 3 nA; "Type1" for hardware type 1.
  uint32_t mUnitImeasType1 = 0;
  uint32_t mUnitIsetType1 = 0;
  uint32_t mUnitImeas = 1;
  uint32_t mUnitIset = 1;
  bool mFlagHideControlFlags = true;
  bool mFlagOptimizeFrequentMeasurements = true;
  bool mFlagShowIsoftColumns = false;
  std::vector<bool> mSpreadsheetColumnVisible;
  std::vector<int32_t> mSpreadsheetColumnOrder;
  // Not stored: the column types the channel list left out on its last
  // build with channels, for want of values; the configuration shows them
  // as not available.
  std::vector<int32_t> mSpreadsheetColumnsWithoutValues;
  uint32_t mMaxMessages = 10000;
  ox3::device::cWriteDataOptions mWriteOptions;
  std::string mCommunicationLogFile;

  static constexpr uint32_t kMinUpdateInterval = 500;
  static constexpr uint32_t kMaxUpdateInterval = 10000;
  static constexpr size_t kSpreadsheetColumns = 13;
};

}  // namespace zelGuiMainData

#endif  // OX_APP_CORE_CZELGUIMAINDATAFLAGS_H
