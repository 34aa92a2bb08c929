#ifndef OX_WAVEFORM_PLUGINHOST_COXWAVEFORMPARSERINTERFACE_H
#define OX_WAVEFORM_PLUGINHOST_COXWAVEFORMPARSERINTERFACE_H

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/cOxLogger.h"
#include "base/cOxLoggerCallBack.h"
#include "base/cExceptions.h"
#include "waveform/access/cCurvePlotParserOptions.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/model/curvePlotDataType.h"
#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"
#include "waveform/pluginHost/cOxWaveformParserInterfaceIterator.h"
#include "waveform/pluginInterface/oxWaveformAccessInterface.h"
#include "waveform/spectral/cFFTAnalysisOptions.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cCurvePlotDataCurveHierarchy;
class cCurvePlotVariable;
class cCurvePlotDataType;
class cOxWaveformCalculatorInterface;

namespace oxWaveformParserInterface {

// One entry of the identifier map: the section and the text its complete
// name is handed out from.
struct cInterfaceData {
  cCurvePlotDataSection* section = nullptr;  // not owned
  std::string name;
  // Null without a section.
  const char* getSectionName();
};

using cLoggerFunction = void (*)(void* user, int level, const char* text);
using cInterruptFunction = int (*)(void* user);

}  // namespace oxWaveformParserInterface

// The access object: what an embedding program or a plug-in reads and
// builds of one data-model root, as member operations and as the access
// table. Member operations take no lock, so a direct caller holds the
// root's mutex; the table's entries take it for the whole call, catch
// everything (logging the text and answering their failure value) and
// read null text pointers as empty. Sections are named by their own
// identifiers; a variable index counts sweep variables first, then curves;
// a curve index counts curves only. Texts handed out point into members
// and stay valid until the next call that refills the same member. The
// root is only referred to and outlives the object; iterators belong to
// the object. Its own logger reports to the object, which passes every
// message to the log file, the console and the registered call-backs.
class cOxWaveformParserInterface final : public cOxFileLogger, public cOxLogger, public cCurvePlotInterfaceCommon {
 public:
  using cIterator = oxWaveformParserInterface::cCurveValueIterator;

  explicit cOxWaveformParserInterface(cCurvePlotDataFile& root);
  ~cOxWaveformParserInterface();
  cOxWaveformParserInterface(const cOxWaveformParserInterface&) = delete;
  cOxWaveformParserInterface& operator=(const cOxWaveformParserInterface&) = delete;

  cCurvePlotDataFile& getDataFile() const { return *dataFile; }
  cOxLogger& logger() { return *this; }

  // ---- the access table
  // 9 for null; else zeroes the table by its size, sets word 0 to this
  // object and fills the words it offers (the full set only when asked).
  int getWaveformParserCallbackFunctions(_ox_wp_access_functions_type* table, bool full);

  // ---- sections by identifier
  // Identifier of the n-th section of the root; 0 when there is none.
  int getSectionId(unsigned n);
  // Null for an identifier no section has; reports it when asked to:
  // "The section id is invalid." and "section id == <id>" (debug).
  cCurvePlotDataSection* getSectionFromId(int id, bool report = true);
  // The section when it was built through this object (file kind 45);
  // else "The section has not been defined using \"add_section\"." and null.
  cCurvePlotDataSection* getCustomerSectionFromId(int id);
  // Complete name; null when unknown.
  const char* getSectionName(int id);
  // Drops the map when the root's sections changed.
  void checkForSectionChanges();
  // 0 released, 1 unknown. Releasing the last section releases everything.
  int releaseSection(int id, bool report);
  // Clears the root and every cache and iterator; 0.
  int releaseAllDataSections();
  void releaseTmpSpeedupData();
  int getNumberOfSections() const;

  // ---- messages and interrupts
  // 1 for a null user or function; registering again moves it to the end.
  int registerLoggerCallback(void* user, oxWaveformParserInterface::cLoggerFunction function);
  // 0 when at least one entry went, else 1.
  int unregisterLoggerCallback(void* user, oxWaveformParserInterface::cLoggerFunction function);
  int registerInterruptCallback(void* user, oxWaveformParserInterface::cInterruptFunction function);
  int unregisterInterruptCallback(void* user, oxWaveformParserInterface::cInterruptFunction function);
  // n <= 0 switches console output off; else on with level n - 1 (at most 5).
  int registerConsoleLogger(int n);
  // A null text is ignored; always 1.
  int logMessage(int level, const char* text);

  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override;
  void loggerCallBackVirtualCout(const std::string&) override {}
  // Polls the interrupt call-backs at most once in 300 ms.
  bool loggerCallBackVirtualCheckActionIsInterrupted() override;

  // ---- plug-ins: 0 done, 1 refused
  int registerPluginFunctions(_ox_wp_plugin_functions_type* table);
  int unregisterPluginFunctions(_ox_wp_plugin_functions_type* table);
  int registerPluginLibrary(const char* path);
  int unregisterPluginLibrary(const char* path);
  int registerAvailablePluginLibraries(const char* directory);

  // ---- reading sections, curves, instances and types; 0 filled, 8 no
  // property at that position, 1 unknown owner or null record
  int getSectionProperty(int section, int position, _ox_wp_prop_type* record);
  int findSectionProperty(int section, _ox_wp_prop_type* record);
  int getCurveProperty(int section, int variable, int position, _ox_wp_prop_type* record);
  // Ids 52 to 57 (extremes) are computed here, for curves only.
  int findCurveProperty(int section, int variable, _ox_wp_prop_type* record);
  int getInstanceProperty(int section, int instance, int position, _ox_wp_prop_type* record);
  int findInstanceProperty(int section, int instance, _ox_wp_prop_type* record);
  // -1 when there is none.
  int getSubInstanceIndex(int section, int instance, int n);
  int getInstanceCurveIndex(int section, int instance, int n);
  int getTypeProperty(int type, int position, _ox_wp_prop_type* record);
  int findTypeProperty(int type, _ox_wp_prop_type* record);
  int getSubTypeIndex(int type, int n);
  int findTypeFieldPosition(int type, const char* fieldName);
  const cCurvePlotDataCurveHierarchy* getInstanceFromIndex(int section, int instance,
                                                           cCurvePlotDataSection** sectionOut = nullptr);

  int getNbCurves(int section);
  // Curve by curve index; an index past the curves reports "The curve
  // index is invalid.".
  cCurvePlotVariable* getVariable(int section, int curve, cCurvePlotDataSection** sectionOut = nullptr);
  // Sweep variable or curve by variable index, without a message.
  cCurvePlotVariable* getAnyVariable(cCurvePlotDataSection& section, int variable);
  const char* getCurveName(int section, int curve);
  const char* getSectionFileName(int section);
  unsigned getNumberOfCurveYValues(int section, int curve);
  // Pairs (section identifier, variable index), `count` pairs; null when
  // none is asked for. Valid until the next search.
  const int* findCurves(const char* pattern, int* count);
  const int* findCurvesInSection(int section, const char* pattern, int* count);

  // ---- kinds and units in the legacy numbering (oxWaveformParserLegacy.h);
  // 0 or the empty text without a curve. A section without sweep
  // variables answers 0 for units and kind 1.
  cCurvePlotVariable* getSweepVariable(int section, cCurvePlotDataSection** sectionOut = nullptr);
  int getVariableDataType(int section, int curve);
  int getSweepVariableDataType(int section);
  // An x/y curve's own x type, else the first sweep variable's.
  int getVariableXAxisDataType(int section, int curve);
  int getVariableUnit(int section, int curve);
  int getSweepVariableUnit(int section);
  int getVariableXAxisUnit(int section, int curve);
  // The type's name, or the unit's text when the name is empty.
  const char* getVariableUnitAsString(int section, int curve);
  const char* getSweepVariableUnitAsString(int section);
  const char* getVariableXAxisUnitAsString(int section, int curve);
  // Vector size of sparse logic vectors, else 0.
  unsigned getVariableDataVectorSize(int section, int curve);
  // The first sweep variable, loaded when it needs it.
  unsigned getNbOfSweepValuesInCurves(int section);
  // Cached until everything is released.
  const char* convertUnitToString(curvePlotDataType::dataUnit unit);

  // ---- legacy property getters, by position n. The record and its texts
  // are overwritten by the next legacy getter; a missing property or
  // section gives null, 0 or the empty text.
  const ox_waveform_parser_property_type* getSectionProperty(int section, int n);
  double getSectionPropertyValueAsDouble(int section, int n);
  // The value as the model prints it.
  const char* getSectionPropertyValueAsString(int section, int n);
  const char* getSectionPropertyName(int section, int n);
  int getSectionPropertyDataType(int section, int n);
  int getNumberOfSectionProperties(int section);
  const ox_waveform_parser_property_type* getCurveProperty(int section, int curve, int n);
  int getCurvePropertyDataType(int section, int curve, int n);
  const char* getCurvePropertyName(int section, int curve, int n);
  const char* getCurvePropertyValueAsString(int section, int curve, int n);
  double getCurvePropertyValueAsDouble(int section, int curve, int n);
  int getNumberOfCurveProperties(int section, int curve);

  // ---- value iterators (handles are the iterators' addresses)
  // Null when refused.
  cIterator* curveValueIteratorDefine(int section, int variable);
  // 0 delivered, 8 end, 1 unknown handle or error.
  int curveValueIteratorReadNext(void* handle, int* position, _ox_wp_value_type* x, _ox_wp_value_type* y);
  int curveValueIteratorReadNextDouble(void* handle, double* x, double* y);
  int curveValueIteratorWriteNext(void* handle, int* position, const _ox_wp_value_type* x,
                                  const _ox_wp_value_type* y);
  int curveValueIteratorGoToBeginning(void* handle);
  int curveValueIteratorGoToEnd(void* handle);
  int curveValueIteratorGoToPosition(void* handle, int position);
  // A handle released twice answers 0 until the purge destroys it.
  int curveValueIteratorRelease(void* handle);
  int releaseAllCurvesAndIterators();
  // The live iterator of a handle, null for unknown or released handles.
  cIterator* findIterator(void* handle) const {
    if (handle != nullptr && handle == lastHandle) return static_cast<cIterator*>(handle);
    return findIteratorInTable(handle);
  }

  // ---- value access and loading
  // 0 when nothing needed loading, else the load's result.
  returnCode loadVariableFromDbIfEmpty(cCurvePlotVariable& variable, cCurvePlotDataSection& section,
                                       unsigned index, bool sweep);
  void loadAllSweepVariablesFromDb(cCurvePlotDataSection& section, bool raiseReferences);
  void decrementRefCountForAllSweepVariables(cCurvePlotDataSection& section);
  // 8 unknown; else the values go and 0.
  int releaseCurve(int section, int variable);
  // Built sections only: 0, else 1.
  int clearCurves(int section);
  int clearCurveValues(int section, int curve);
  // Null without a value block of that form.
  const double* curveValueGetCurveDataDouble(int section, int variable, ox_wp_data_type* kind, int* bytes);
  const float* curveValueGetCurveDataFloat(int section, int variable, ox_wp_data_type* kind, int* bytes);
  // 0 when there is nothing to read.
  double getVariableDataDouble(int section, int curve, int index);
  // Typed starts of a curve's (by curve index) or the first sweep
  // variable's values, loaded when they need it; null unless the storage
  // kind holds exactly that element type.
  const signed char* getVariableDataInt8(int section, int curve);
  const unsigned char* getVariableDataUint8(int section, int curve);
  const short* getVariableDataInt16(int section, int curve);
  const unsigned short* getVariableDataUint16(int section, int curve);
  const int* getVariableDataInt32(int section, int curve);
  const unsigned* getVariableDataUint32(int section, int curve);
  const long long* getVariableDataInt64(int section, int curve);
  const unsigned long long* getVariableDataUint64(int section, int curve);
  const signed char* getSweepVariableDataInt8(int section);
  const unsigned char* getSweepVariableDataUint8(int section);
  const short* getSweepVariableDataInt16(int section);
  const unsigned short* getSweepVariableDataUint16(int section);
  const int* getSweepVariableDataInt32(int section);
  const unsigned* getSweepVariableDataUint32(int section);
  const long long* getSweepVariableDataInt64(int section);
  const unsigned long long* getSweepVariableDataUint64(int section);
  // Null for single precision, and the other way round.
  const double* getSweepVariableDataDouble(int section);
  const float* getSweepVariableDataFloat(int section);
  // Dense kinds: the value start; x/y kinds: the y values after the n x
  // values. Derived curves are computed from their source first.
  const double* getVariableDataDouble(int section, int curve);
  const float* getVariableDataFloat(int section, int curve);
  // The x values of an x/y curve: 8-byte for kinds 30, 32 and 64, 4-byte
  // for kinds 29 and 31; null otherwise.
  const double* getVariableXAxisDataDouble(int section, int curve);
  const float* getVariableXAxisDataFloat(int section, int curve);
  // 8-bit integer values, else null.
  const char* getVariableDataChar(int section, int curve);
  // Single values; 0 when there is nothing to read.
  double getSweepVariableDataDouble(int section, int index);
  double getVariableXAxisDataDouble(int section, int curve, int index);
  // The index-th text of a text curve; null for other kinds.
  const char* getVariableDataString(int section, int curve, int index);
  const char* getSweepVariableDataString(int section, int index);
  void computeMinMaxForAllSweepVariables(cCurvePlotDataSection& section);

  // ---- evaluation: 0, 1, 8, or 9 for null records or an x not of type 9
  int evaluateCurveValue(int section, int variable, const _ox_wp_value_type* x, _ox_wp_value_type* y);
  // x/y arrays of curves of kinds 18, 20 (on one double sweep), 30, 32;
  // byte counts are refused (1) when they do not fit an int.
  int curveValueGetCurveXYDataDouble(int section, int variable, ox_wp_data_type* xKind, int* xBytes,
                                     const double** x, ox_wp_data_type* yKind, int* yBytes, const double** y);
  int curveValueGetCurveXYDataFloat(int section, int variable, ox_wp_data_type* xKind, int* xBytes,
                                    const float** x, ox_wp_data_type* yKind, int* yBytes, const float** y);
  // The value as text; empty for logic kinds.
  const char* getVariableDataAsString(int section, int curve, int index);

  // ---- reading files
  returnCode readFile(const std::string& fileName);
  returnCode reloadFile(const std::string& fileName);
  // Runs a calculator test script against the loaded data; its curves go
  // to a new section "calc", which stays. 0 passed, 1 otherwise (also for
  // a null name, which adds nothing).
  int expressionTestOnFile(const char* fileName);
  // read_file's mapping: 0 for 0, 1 and 15; 14 for 26; else 1.
  static int mapReadResult(returnCode code);

  // ---- exports: 0 written, 1 failed or unknown section; the export
  // options keep what the last export stored. Failures reach the logger
  // call-backs through the exporter.
  // 7 for a section without curves; 9 for an extension that is null, of
  // at most 2 characters or empty after "*" and ".".
  int exportSectionFromExtension(int section, const char* fileName, const char* extension);
  int exportSectionAsPwf(int section, const char* fileName);
  // Every section, with the object's two PWF pauses.
  int exportAllSectionsAsPwf(const char* fileName);
  int exportSectionAsHtml(int section, const char* fileName, int precision, int flag);
  int exportSectionAsTdms(int section, const char* fileName);
  // 9 for a time scale that is null (before the section is looked up) or
  // not accepted.
  int exportSectionAsVcd(int section, const char* fileName, const char* timeScale, int precision);
  // The first numberOfCurves curves, all when it is negative or too
  // large; a count option above 0 limits the rows.
  int exportSectionAsCSV(int section, const char* fileName, const char* separator, int precision, int flag,
                         int numberOfCurves, int countOption);
  int exportSectionAsSpicePwl(int section, const char* fileName, int precision, int flag);

  // ---- spectral runs into a section built through this object, with a
  // copy of the FFT or correlation options. 0 done; 8 a curve index past
  // the curves ("The curve index is invalid.") or an unknown result
  // section; 1 otherwise, the analysis's error text logged. A failed FFT
  // leaves the result section's curves as they were.
  int FFTComputeFFT(int section, int curve, int result);
  int FFTComputeConvolution(unsigned firstSection, unsigned firstCurve, unsigned secondSection, unsigned secondCurve,
                            unsigned result);
  int FFTComputeCrossCorrelation(unsigned firstSection, unsigned firstCurve, unsigned secondSection,
                                 unsigned secondCurve, unsigned result);
  // An unknown section or a negative index gives 1 without a message.
  int FFTComputeAutoCorrelation(int section, int curve, int result);

  // ---- building sections, curves and properties
  int addSection(const char* name);
  int addSection() { return addSection(nullptr); }
  // Index of the new x/y double curve; -1 refused.
  int addCurve(int section);
  // 0 done, 1 refused, 8 no such section.
  int addCurve(int section, const char* name, int complex, const char* xName, const char* yName);
  // count pairs (x, y) or triples (x, re, im); 0, 1, 8.
  int addPointsToCurve(int section, int curve, int count, const double* values);
  int addSectionProperty(int section, const _ox_wp_prop_type* record);
  int clearSectionProperties(int section);
  int addCurveProperty(int section, int curve, const _ox_wp_prop_type* record);
  int clearCurveProperties(int section, int curve);

  // ---- calculator (the caller holds the root's mutex)
  // The section of that identifier when built through this object, else
  // the remembered calculator section, else a new one "Calculator".
  void initCalculator(int section);
  // Thins the curve into the calculator section; on 0 the two in/out
  // identifiers name the result (section, variable index). Passing them
  // back updates that curve. 1 for unknown curves and null pointers.
  int calcReduceCurve(int section, int variable, double tolerance, int* resultSection, int* resultVariable);
  int calcGetReducedCurveData(int section, int variable, double tolerance, ox_wp_data_type* xType, int* xBytes,
                              const double** x, ox_wp_data_type* yType, int* yBytes, const double** y);
  // Releases the calculator's section and forgets it; 0.
  int calcReleaseCalculator();
  int getCalculatorSectionId() const;

  // ---- options and global properties
  // 0 taken, 1 refused, 9 a time scale not accepted.
  int setOption(const _ox_wp_prop_type* record);
  int setOption(unsigned number, double value);
  int getProperty(int position, _ox_wp_prop_type* record);
  int findProperty(_ox_wp_prop_type* record);
  // Forwarded to the plug-in that offers the exporter; 1 when none does
  // or for null arguments.
  int setExporterOption(const char* name, const _ox_wp_prop_type* record);
  int getExporterOption(const char* name, int index, _ox_wp_prop_type* record);
  const cCurvePlotParserOptions& getParserOptions() const { return parserOptions; }
  // What the last export handed to its driver.
  const cCurveFileExporterCommonOptions& getExportOptions() const { return exportOptions; }
  const cFFTAnalysisOptions& getFFTOptions() const { return fftOptions; }
  const cFFTAnalysisOptions& getCorrelationOptions() const { return correlationOptions; }
  bool getFlagReleaseCurveAfterIteratorRelease() const { return releaseCurveAfterIteratorRelease; }

  // ---- text conversions and lookups by name
  int convertPropertyStringToType(const char* name);
  int convertDataTypeStringToDataType(const char* name);
  const char* convertPropertyTypeToString(int id);
  const char* convertDataTypeToString(int type);
  const char* convertUnitTypeToString(int unit);
  const char* convertReturnCodeTypeToString(int code);
  int setStringOption(const char* name, const char* value);
  // -1 when there is none.
  int findSectionIntegerProperty(int section, const char* name);
  const char* findSectionStringProperty(int section, const char* name);
  int findCurveIntegerProperty(int section, int curve, const char* name);
  const char* findCurveStringProperty(int section, int curve, const char* name);

 private:
  oxWaveformParserInterface::cInterfaceData* getDataFromId(int id, bool report);
  int readProperty(int position, _ox_wp_prop_type* record, int (cOxWaveformParserInterface::*get)(int, _ox_wp_prop_type*));
  bool needsLoading(const cCurvePlotVariable& variable) const;
  bool loadCurve(cCurvePlotDataSection& section, unsigned curve);
  bool loadSweep(cCurvePlotDataSection& section, unsigned sweep);
  cCurvePlotVariable* loadedCurve(int section, int curve, cCurvePlotDataSection** sectionOut = nullptr);
  cCurvePlotVariable* loadedSweep(int section);
  // Null when a derived curve's source is missing.
  cCurvePlotVariable* derivedOrLoadedCurve(int section, int curve);
  // The loaded variable behind curveValueGetCurveData* (single: float
  // elements, else double), with *kind and *bytes of its block; null with
  // ox_wp_data_error and 0 bytes when it has no block of that element type.
  const cCurvePlotVariable* valueBlock(int section, int variable, bool single, ox_wp_data_type* kind, int* bytes);
  void lowerReference(cCurvePlotVariable& variable);
  void releaseIterator(cIterator& iterator);
  void purgeReleasedIterators();
  void releaseIteratorsForSection(const cCurvePlotDataSection* section);
  // A digital curve's level text at x; 0, or 1 when it has none there.
  int evaluateLogicValue(cCurvePlotDataSection& section, const cCurvePlotVariable& curve, double x,
                         _ox_wp_value_type* y);
  int findExtremeProperty(cCurvePlotDataSection& section, int variable, _ox_wp_prop_type& record);
  const char* keepResult(std::string text);
  // The look-ups by property name: a cleared record of the property named
  // `name` (0 for a name none has); the value of a property found, -1 when
  // none was or with "Not an integer property." for another kind; the text
  // of a string property found, kept among propertyTexts, empty when none
  // was or with "Not a string property." for another kind.
  _ox_wp_prop_type namedPropertyRecord(const char* name);
  int integerProperty(bool found, const _ox_wp_prop_type& record);
  const char* keepStringProperty(bool found, const _ox_wp_prop_type& record);
  int runSectionExport(cCurvePlotDataSection& section, const char* fileName, int numberOfCurves = -1);
  // Reports a curve index past the section's curves.
  bool checkCurveIndex(const cCurvePlotDataSection& section, unsigned curve);
  // 0 with the section; 8 unknown; 1 not built through this object.
  int findResultSection(int result, cCurvePlotDataSection*& section);
  int runConvolution(unsigned firstSection, unsigned firstCurve, unsigned secondSection, unsigned secondCurve,
                     unsigned result, bool correlation);
  const char* typeUnitText(const cCurvePlotDataType* type);
  const cCurvePlotDataType* xAxisType(int section, int curve, bool& found);
  const ox_waveform_parser_property_type* readLegacySectionProperty(int section, int n);
  const ox_waveform_parser_property_type* readLegacyCurveProperty(int section, int curve, int n);
  // Every section when `section` is null.
  const int* searchCurves(const cCurvePlotDataSection* section, const char* pattern, int* count);

  cCurvePlotDataFile* dataFile;  // not owned
  long long markNextIdentifier = 0;
  int markSectionCount = 0;
  std::map<int, oxWaveformParserInterface::cInterfaceData> identifiers;
  std::map<curvePlotDataType::dataUnit, std::string> unitTexts;
  cCurvePlotParserOptions parserOptions;
  bool releaseCurveAfterIteratorRelease = false;
  cCurveFileExporterCommonOptions exportOptions;
  // A VCD time scale was given, as an option or to the VCD export; until
  // then an export by extension picks the scale from the data.
  bool vcdTimeScaleSet = false;
  cFFTAnalysisOptions fftOptions;
  cFFTAnalysisOptions correlationOptions;
  unsigned pwfPropertyPause = 0;
  unsigned pwfDataPause = 0;
  std::string resultText;
  const cCurvePlotDataSection* cachedInstanceSection = nullptr;
  const cCurvePlotDataCurveHierarchy* cachedInstance = nullptr;
  std::list<std::string> propertyTexts;
  std::string propertyTypeText, dataTypeText, returnCodeText;
  std::vector<int> searchResult;
  curvePlotProperties::cProperty propertyScratch;
  ox_waveform_parser_property_type legacyRecord{};
  std::string legacyTypeName, legacyText;
  std::list<std::pair<void*, oxWaveformParserInterface::cLoggerFunction>> loggerCallbacks;
  std::list<std::pair<void*, oxWaveformParserInterface::cInterruptFunction>> interruptCallbacks;
  uint64_t lastInterruptPoll = 0;
  std::list<std::unique_ptr<cIterator>> iterators;
  std::unordered_set<const void*> handles;
  // The handle found last: a reader asks for the same one value after
  // value. Forgotten whenever a handle goes.
  mutable const void* lastHandle = nullptr;
  // findIterator's look-up in `handles`; notes the handle it finds.
  cIterator* findIteratorInTable(void* handle) const;
  unsigned releaseCount = 0;
  std::unique_ptr<cOxWaveformCalculatorInterface> calculator;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_PLUGINHOST_COXWAVEFORMPARSERINTERFACE_H
