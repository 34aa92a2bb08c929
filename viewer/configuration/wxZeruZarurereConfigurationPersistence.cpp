// The viewer configuration in its settings-store file: entry 3 the main
// record, 36 the post-processing record, 37 the browser record; only the
// first entry of each type is read or rewritten.
#include <sys/stat.h>

#include <exception>
#include <utility>
#include <vector>

#include "base/cBaseInfoCommon.h"
#include "base/cExceptions.h"
#include "base/files/cOxFilePath.h"
#include "base/settings/cDataBaseContents.h"
#include "base/settings/cDataBaseInterface.h"
#include "base/settings/settingsSaveFailure.h"
#include "viewer/configuration/configurationFields.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace {

namespace db = ox3::sqliteDataBaseInterface;

// The keys of the store's records of one type, in the contents' order.
std::vector<unsigned long long> persistenceKeys(ox3::cDataBaseInterface& store, unsigned type) {
  std::vector<unsigned long long> keys;
  if (const ox3::cDataBaseContents* contents = store.getDataBaseInterfaceContents()) {
    const ox3::cDataBaseContents copy = *contents;
    copy.getEntriesForType(static_cast<int>(type), keys);
  }
  return keys;
}

// Writes the record over the first entry of its type or under a new key,
// and the table of contents with it, so that a record counts as saved only
// once the file lists it.
void persistenceWrite(ox3::cDataBaseInterface& store, unsigned type, const ox3::cDataBaseSerializer& record) {
  const std::vector<unsigned long long> keys = persistenceKeys(store, type);
  const unsigned long long key = keys.empty() ? store.getNewPrimaryKey() : keys.front();
  store.putToDb(key, record, db::tablePermData);
  store.getDataBaseInterfaceContents()->addEntry(key, static_cast<ox3::dataBaseContentsTypes::dbEntryType>(type));
  store.putDataBaseInterfaceContents();
}

// The first record of the type, ready for reading.
void persistenceRead(ox3::cDataBaseInterface& store, unsigned long long key, ox3::cDataBaseSerializer& record) {
  store.getFromDb(key, record, db::tablePermData);
  if (record.size() == 0) throw ox3::cSqliteDataBaseException("Failed to access database for reading.");
  record.serializing = false;
}

// The origin numbers that files store for the programs that share fonts,
// each with its group; any other origin is in no group (0).
const std::pair<unsigned, int> persistenceOriginGroups[] = {
    {3, 1}, {9, 1}, {4, 2}, {7, 2}, {6, 3}, {8, 3},
};

int persistenceOriginGroup(unsigned origin) {
  for (const auto& [member, group] : persistenceOriginGroups)
    if (member == origin) return group;
  return 0;
}

// A field whose type is an enumeration, stored as unsigned.
template <class E>
void persistenceEnumField(ox3::cDataBaseSerializer& s, E& value) {
  unsigned stored = unsigned(value);
  configurationFields::field(s, stored);
  value = E(stored);
}

}  // namespace

// The stored order of the main record's fields: every step below keeps
// its fields in the order files hold them.
void wxZeruZarurereConfiguration::serializedeserialize(ox3::cDataBaseSerializer& s) {
  serializedeserializeGeneralFields(s);
  serializedeserializeExportFields(s);
  serializedeserializePlotAndParserFields(s);
  wxExplorerConfigurationBasic::serializedeserialize(s);
  defaultCurveStyle.serializedeserialize(s);
  frequencyCurveStyle.serializedeserialize(s);
  matrixCurveStyle.serializedeserialize(s);
  digitalCurveStyle.serializedeserialize(s);
  mainPartRead = true;
  wxWaveMeasurementConfiguration::serializedeserialize(s);
  wxZeruZarurerePostProcessConfiguration::serializedeserialize(s);
  wxWaveformCalculatorConfiguration::serializedeserialize(s);
  serializedeserializeSpreadsheetAndBrowserFields(s);
  serializedeserializeFormatFields(s);
}

void wxZeruZarurereConfiguration::serializedeserializeGeneralFields(ox3::cDataBaseSerializer& s) {
  using configurationFields::field;
  field(s, autoReloadInterval);
  field(s, maxRecentFiles);
  field(s, recentFiles);
  field(s, lastDirectory);
  field(s, lastCommandFileDirectory);
  field(s, lastExportAsImageDirectory);
  field(s, keyBindings);
  field(s, highlightLineWidthIncrease);
  field(s, symbolSize);
  field(s, scrollStep);
  field(s, legendPosition);
  field(s, showToolTips);
  for (bool* flag : {&showXAxisZeroLine, &showCoarseXGrid, &showFineXGrid, &showYAxisZeroLine, &showCoarseYGrid,
                     &showFineYGrid, &showSecondYAxisZeroLine, &showCoarseSecondYGrid, &showFineSecondYGrid,
                     &useHighlightColor, &persistedFlagA, &persistedFlagB, &snapToExistingXValues,
                     &zoomOutWithZoomBox, &measureDifferences})
    field(s, *flag);
  persistenceEnumField(s, rulerStyle);
  field(s, normalizeValues);
  field(s, zoomFactor);
  field(s, gridColor);
  field(s, axisColor);
  field(s, highlightColor);
  for (std::string* font : {&browserFont, &legendFont, &axisFont, &spreadsheetFont, &annotationFont, &spareFont})
    field(s, *font);
}

void wxZeruZarurereConfiguration::serializedeserializeExportFields(ox3::cDataBaseSerializer& s) {
  using configurationFields::field;
  field(s, exportSelection);
  field(s, exportFileName);
  field(s, exportSeparator);
  field(s, exportTextDelimiter);
  field(s, exportInterpolate);
  field(s, exportSpareNumber);
  for (bool* flag : {&exportOnlyInterval, &exportOnlySelected, &exportOnlyHighlighted, &exportOnlyVisible,
                     &exportInvertRowsAndColumns, &plotExportInvertRowsAndColumns, &exportCommaDecimalSeparator})
    field(s, *flag);
  field(s, exportPrecision);
  field(s, exportSweepValuesRelativeError);
  field(s, exportTimeScale);
  field(s, exportLogicZeroLevel);
  field(s, exportLogicOneLevel);
  field(s, exportLogicRiseFallTime);
}

void wxZeruZarurereConfiguration::serializedeserializePlotAndParserFields(ox3::cDataBaseSerializer& s) {
  using configurationFields::field;
  field(s, plotComplexRepresentation);
  field(s, persistedFlagC);
  field(s, parserConvertToFloat);
  field(s, parserOptionFlag);
  field(s, minimumPlotWidth);
  field(s, minimumPlotHeight);
  field(s, logFileLocation);
}

void wxZeruZarurereConfiguration::serializedeserializeSpreadsheetAndBrowserFields(ox3::cDataBaseSerializer& s) {
  using configurationFields::field;
  field(s, messageVisibilityInterval);
  field(s, unzoomWhenCurveIsAdded);
  field(s, activateOnMouseEnter);
  field(s, sweepValuesRelativeError);
  field(s, spreadsheetAcceptSeveralSweepVariables);
  field(s, spreadsheetComplexRepresentation);
  for (bool* flag : {&spreadsheetUseExpanders, &spreadsheetExpandByDefault, &spreadsheetSplitComplexCurves})
    field(s, *flag);
  field(s, spreadsheetPrecision);
  for (bool* flag : {&spreadsheetInvertRowsAndColumns, &spreadsheetRepeatValues,
                     &spreadsheetInterpolateMissingValues, &measurementsInvertGrid,
                     &eyeDiagramMeasurementsInvertGrid, &statisticsInvertGrid, &browserHighlightSelectedCurves})
    field(s, *flag);
  field(s, browserSelectHighlightedCurves);
  field(s, browserFullHierarchicalNames);
  persistenceEnumField(s, browserParameterKind);
  field(s, browserGenerateXmlForDragAndDrop);
}

void wxZeruZarurereConfiguration::serializedeserializeFormatFields(ox3::cDataBaseSerializer& s) {
  using configurationFields::field;
  field(s, storedOriginNumber);
  field(s, sideBarWidth);
  field(s, commaDecimalSeparatorForDragAndDrop);
  field(s, csvSeparatorKind);
  field(s, useScaleFactorsInAnnotations);
  field(s, dateFormat);
  field(s, timeZoneType);
  field(s, utcOffset);
  field(s, browserColorization);
  field(s, colorizedLineWidthIncrease);
  field(s, matlabCompressed);
  field(s, matlabDoublePrecision);
  field(s, matlabCurveNamesVariable);
  field(s, matlabCurveUnitsVariable);
  field(s, matlabCurveDataVariable);
}

void wxZeruZarurereConfiguration::serialize(ox3::cDataBaseSerializer& s) {
  s.serializing = true;
  storedOriginNumber = programOriginNumber;
  serializedeserialize(s);
}

void wxZeruZarurereConfiguration::deserialize(ox3::cDataBaseSerializer& s) {
  s.serializing = false;
  serializedeserialize(s);
  loadedOriginNumber = storedOriginNumber;
  adjustForCustomerSpecializationType();
}

bool wxZeruZarurereConfiguration::saveToConfig(ox3::cOxLogger& logger) {
  const bool mainChanged = wxExplorerConfigurationBasic::mFlagChanged || mFlagWindowChanged ||
                           wxWaveformCalculatorConfiguration::mFlagChanged;
  if (!mainChanged && !recordChanged && !browserConfiguration.mFlagToBeSaved) return false;
  const std::string path = confFileLocation;
  bool savedMain = false;
  ox3::cDataBaseInterface store;
  try {
    store.open(path, db::flagReadWriteMakePath);
    // The viewer's settings name the user's files and folders: readable by
    // their owner only, also a file an earlier run left readable to all.
    ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
    if (mainChanged) {
      ox3::cDataBaseSerializer record;
      serialize(record);
      persistenceWrite(store, getDbType(), record);
      setFlagConfigChanged(false);
      savedMain = true;
      logger.noclMsg("Saved configuration to " + path + ".");
    }
    if (recordChanged) {
      ox3::cDataBaseSerializer record;
      wxZeruZarurerePostProcessConfiguration::serialize(record);
      persistenceWrite(store, wxZeruZarurerePostProcessConfiguration::getDbType(), record);
      recordChanged = false;
      logger.noclMsg("Saved post process configuration to " + path + ".");
    }
    if (browserConfiguration.mFlagToBeSaved) {
      ox3::cDataBaseSerializer record;
      browserConfiguration.serialize(record);
      persistenceWrite(store, browserConfiguration.getDbType(), record);
      browserConfiguration.mFlagToBeSaved = false;
      logger.noclMsg("Saved browser configuration to " + path + ".");
    }
    store.close();
  } catch (const std::exception& error) {
    ox3::settingsSaveFailure::report(logger, path, ox3::settingsSaveFailure::reasonOf(store, error));
  }
  return savedMain;
}

bool wxZeruZarurereConfiguration::checkConfigLoadedOrDefinitelyFailed() const {
  return confLoaded || loadAttempts >= 10 || (loadAttempts != 0 && !confFileExisted);
}

void wxZeruZarurereConfiguration::resetFlagsForLoadingConfig() {
  confLoaded = false;
  confFileExisted = false;
  loadAttempts = 0;
}

void wxZeruZarurereConfiguration::setIncompatibleValuesToDefault() {
  const int group = persistenceOriginGroup(programOriginNumber);
  if (programOriginNumber != loadedOriginNumber &&
      (group == 0 || group != persistenceOriginGroup(loadedOriginNumber)))
    setDefaultFonts();
  digitalCurveStyle.realLineStyle = curveStyle::solid_line;
  digitalCurveStyle.imagLineStyle = curveStyle::solid_line;
}

bool wxZeruZarurereConfiguration::loadFromConfig(ox3::cOxLogger& logger) {
  if (confLoaded || loadAttempts >= 10 || (loadAttempts != 0 && !confFileExisted)) return false;
  const std::string path = confFileLocation;
  // The defaults reset it, but a specialization chosen before loading
  // holds for the loaded bindings, zoom-box colour and directory.
  const unsigned specialization = customerSpecialization;
  const auto restoreDefaults = [&] {
    setDefaults();
    customerSpecialization = specialization;
  };
  try {
    ox3::cDataBaseInterface store(path, db::flagReadOnly);
    const std::vector<unsigned long long> mainKeys = persistenceKeys(store, getDbType());
    const std::vector<unsigned long long> postKeys =
        persistenceKeys(store, wxZeruZarurerePostProcessConfiguration::getDbType());
    const std::vector<unsigned long long> browserKeys = persistenceKeys(store, browserConfiguration.getDbType());
    restoreDefaults();
    // A damaged file reads as one without records; told once, not at every
    // later attempt.
    if (loadAttempts == 0 && store.checkContentsUnreadable())
      logger.warnMsg("Could not load configuration at " + path + ".");
    if (!mainKeys.empty()) {
      bool complete = false;
      try {
        mainPartRead = false;
        ox3::cDataBaseSerializer record;
        persistenceRead(store, mainKeys.front(), record);
        serializedeserialize(record);
        loadedOriginNumber = storedOriginNumber;
        adjustForCustomerSpecializationType();
        logger.noclMsg("Loaded configuration from " + path + ".");
        complete = true;
      } catch (const std::exception&) {
        logger.noclMsg("Failed to load configuration from " + path + ".");
      }
      if (!mainPartRead) {
        restoreDefaults();
      } else {
        confLoaded = true;
        setFlagConfigChanged(false);
        exportInterpolateInDialog = exportInterpolate;
        setIncompatibleValuesToDefault();
        computeTimeZoneOffset();
        if (!complete) logger.noclMsg("Loaded PARTIAL configuration from " + path + ".");
      }

      if (!postKeys.empty()) {
        try {
          ox3::cDataBaseSerializer record;
          persistenceRead(store, postKeys.front(), record);
          wxZeruZarurerePostProcessConfiguration::deserialize(record);
          recordChanged = false;
          logger.noclMsg("Loaded post process configuration from " + path + ".");
        } catch (const std::exception&) {
          wxZeruZarurerePostProcessConfiguration::setDefaults();
          recordChanged = true;
          logger.noclMsg("Failed to load post process configuration from " + path + ".");
        }
        wxZeruZarurerePostProcessConfiguration::resetRestrictToInterval();
      }

      if (!browserKeys.empty()) {
        try {
          ox3::cDataBaseSerializer record;
          persistenceRead(store, browserKeys.front(), record);
          browserConfiguration.deserialize(record);
          browserConfiguration.mFlagToBeSaved = false;
          logger.noclMsg("Loaded browser from " + path + ".");
        } catch (const std::exception&) {
          browserConfiguration.setDefaults();
          browserConfiguration.mFlagToBeSaved = true;
          logger.noclMsg("Failed to load browser configuration from " + path + ".");
        }
      }
    }
  } catch (const std::exception&) {
    logger.warnMsg("Could not load configuration at " + path + ".");
    restoreDefaults();
  }
  if (!confLoaded && loadAttempts == 0) confFileExisted = ox3::cOxFilePath(path).exists();
  removeNonExistingLastOpened();
  ++loadAttempts;
  return true;
}
