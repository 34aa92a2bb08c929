#ifndef OX_WAVEFORM_MODEL_CCURVEPLOTDATAFILE_H
#define OX_WAVEFORM_MODEL_CCURVEPLOTDATAFILE_H

#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/cOxMutex.h"
#include "waveform/exporter/cCurveFileExporter.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"

namespace ox3 {

class cOxLogger;

// Sections of like names grouped for unique naming: name, analysis type,
// alter index, run index, then the sections that agree in all four.
namespace curvePlotDataFile {

struct cSections {
  std::vector<cCurvePlotDataSection*> sections;
};
struct cStepIndices {
  std::map<unsigned, cSections> byRun;
};
struct cAlterIndices {
  std::map<unsigned, cStepIndices> byAlter;
  void i(cCurvePlotDataSection* section) { byAlter[section->mAlterIndex].byRun[section->mStepIndex].sections.push_back(section); }
};
struct cAnalysisTypes {
  std::string name;
  std::map<int, cAlterIndices> byType;
};
struct cSectionNames {
  std::map<std::string, cAnalysisTypes> byName;
  void i(cCurvePlotDataSection* section) {
    cAnalysisTypes& types = byName[section->mName];
    types.name = section->mName;
    types.byType[section->mAnalysisType].i(section);
  }
};

}  // namespace curvePlotDataFile

// The root of all waveform data one viewer has loaded: the opened file
// records, the data sections read from them in display order, the shared
// data types, the registered parser plug-ins and the exporter fed while
// files are read. Lists are node-based, so pointers to sections, records,
// types and hosts stay valid while others come and go; the links between
// them own nothing. Section identifiers start at 100 and are never given
// back until `clear`. No operation locks: `mutex` stands for the whole
// model and callers that may run beside another hold it.
class cCurvePlotDataFile {
 public:
  cCurveFileExporter exporter;
  cOxMutex mutex;
  std::list<cCurvePlotDataType> typeList;
  std::vector<cCurvePlotDataType*> typeTable;  // index = type index
  std::list<cCurvePlotDataSection> sections;
  std::list<cFileDbSupport> files;
  std::list<cCurvePlotParserPlugin> plugins;
  unsigned long long nextSectionIdentifier = 100;
  unsigned sectionCount = 0;  // always the number of sections

  cCurvePlotDataFile();
  ~cCurvePlotDataFile();
  cCurvePlotDataFile(const cCurvePlotDataFile&) = delete;
  cCurvePlotDataFile& operator=(const cCurvePlotDataFile&) = delete;

  // ---- sections
  cCurvePlotDataSection* getDataSectionFromIndex(unsigned n);
  const cCurvePlotDataSection* getDataSectionFromIndex(unsigned n) const;
  cCurvePlotDataSection* findSectionFromId(unsigned id);
  cCurvePlotDataSection* addDataSection(cFileDbSupport& file);
  cCurvePlotDataSection* addDataSection(const std::string& name, const std::string& fileName);
  // Throws cLoggedException when the file's record has another kind.
  cCurvePlotDataSection* addDataSection(const std::string& name, const std::string& fileName,
                                        fileDbSupport::db_type kind);
  // At the front for null, behind `after` when listed, else at the end.
  cCurvePlotDataSection* insertDataSection(const cCurvePlotDataSection* after, const std::string& name,
                                           const std::string& fileName, fileDbSupport::db_type kind);
  // Tool-box sections of kind 50 stay together at the head, oldest first.
  cCurvePlotDataSection* insertNewToolBoxSection(const std::string& name, const std::string& fileName,
                                                 fileDbSupport::db_type kind);
  bool removeDataSection(const cCurvePlotDataSection* section);
  // Stops at the first section not listed and answers false.
  bool removeDataSections(const std::vector<cCurvePlotDataSection*>& list);
  void removeLastDataSection();
  void removeLastDataSection(unsigned n);
  void getListOfAssociatedSections(const cFileDbSupport* file, std::vector<cCurvePlotDataSection*>& out,
                                   bool includeMarked, unsigned& markedCount);
  unsigned getNumberOfToolBoxSections() const;
  void createCurveHierarchy(unsigned from, unsigned mergeLimit, bool groupComponents);
  bool createCurveHierarchy(unsigned mergeLimit, bool groupComponents);
  bool createCurveHierarchy(const std::vector<cCurvePlotDataSection*>& list, unsigned mergeLimit,
                            bool groupComponents);
  void collectGarbage();
  void decolorizeAllCurves();
  void setFlagReloaded(bool on);
  void forceReleaseOfAllCurves();

  // ---- file records, found by their full name byte for byte
  cFileDbSupport& findDbSupport(const std::string& fileName);
  cFileDbSupport& findDbSupport(const std::string& fileName, fileDbSupport::db_type kind);
  const cFileDbSupport& findDbSupport(const std::string& fileName) const;
  const cFileDbSupport& findDbSupport(const std::string& fileName, fileDbSupport::db_type kind) const;
  cFileDbSupport* findDbSupportPtr(const std::string& fileName);
  const cFileDbSupport* findDbSupportPtr(const std::string& fileName) const;
  bool getDbSupportIndexFromName(const std::string& fileName, unsigned& index) const;
  bool getDbSupportIndexFromName(const std::string& fileName, fileDbSupport::db_type kind, unsigned& index) const;
  cFileDbSupport& dbFile(unsigned n);
  // Leaves a record that a section still uses.
  void removeDbSupport(const std::string& fileName);
  bool checkIfFileHasAlreadyBeenOpened(const std::string& fileName) const;
  void closeDbFiles(bool all);
  // Where every record, made now or later, says that its file changed
  // since it was read when the load that found it gives no logger (a
  // page's own load), so that every road of a load says it; null: only
  // the loads given a logger say it. It must outlive the records.
  void setFileChangeLogger(cOxLogger* logger);

  // ---- closing in two phases, and clearing
  void markAllSectionsAndFiles(bool all);
  void unmarkUnclosableFilesAndSections();
  void vetoClosingOnToolBoxSectionsStillInUse();
  unsigned getNbOfFilesExceptToolBox() const;
  void closeMarkedFilesAndSectionsExceptToolBox();
  void closeMarkedFilesAndSections();
  void clear();
  void clearExceptToolBox();

  // Whether two text files hold the same lines, line ends and empty lines
  // aside.
  static bool compareTwoFilesExact(const std::string& first, const std::string& second);

  // ---- sections by name (complete name, file name, unique short file
  // name, plain name) and unique display names
  cCurvePlotDataSection* getDataSectionPtrFromName(const std::string& text);
  cCurvePlotDataSection* getDataSectionFromName(const std::string& text) { return getDataSectionPtrFromName(text); }
  // unknown_analysis takes any; index is the section count when nothing fits.
  bool getDataSectionIndexFromName(const std::string& text, int analysisType, unsigned& index) const;
  bool getDataSectionIndexFromName(const std::string& text, unsigned& index) const;
  bool getDataSectionIndexFromCompleteName(const std::string& text, unsigned& index) const;
  void getAllDataSectionFromName(const std::string& name, const std::string& fileName, bool wildcards,
                                 std::vector<cCurvePlotDataSection*>& out);
  bool removeDataSection(const std::string& name);
  void attributeUniqueNamesToNewDataSections(unsigned first);
  void attributeUniqueNamesToDataSections(const std::vector<cCurvePlotDataSection*>& list, unsigned first);
  void makeDataSectionNameUnique(cCurvePlotDataSection* section);
  // Logs duplicate unique file names and complete names at level 7.
  bool checkUniqueSectionNames(cOxLogger* logger) const;

  // ---- parser plug-in registry
  // A table registered again replaces the host of its context word.
  bool registerPlugin(cOxLogger* logger, const _ox_wp_plugin_functions_type* table);
  // A library path, taken as given (relative to the working directory);
  // a bare name missing there is looked for beside the program file.
  bool registerPlugin(cOxLogger* logger, const std::string& fileName);
  // Libraries named [lib]ox_plugin_*.so in the directory (the program's
  // own when empty); the number registered.
  unsigned registerAvailablePlugins(cOxLogger* logger, const std::string& directory);
  bool unregisterPlugin(cOxLogger* logger, const _ox_wp_plugin_functions_type* table);
  bool unregisterPlugin(cOxLogger* logger, const std::string& libraryPath);
  void unregisterAllPlugins(cOxLogger* logger);
  void removePtrToPlugin(const cCurvePlotParserPlugin* host);
  cCurvePlotParserPlugin* findExporterPlugin(const std::string& exporterName, bool& complexSupported);
  std::string getPluginExporterName(unsigned n) const;
  static bool checkIsPluginLibraryName(const std::string& fileName);

  // ---- data type registry: one registered instance per distinct type
  const cCurvePlotDataType* addType();
  const cCurvePlotDataType* addType(const std::string& name, curvePlotProperties::data_type kind,
                                    curvePlotDataType::dataUnit unit);
  const cCurvePlotDataType* addType(const std::string& name, curvePlotProperties::data_type kind,
                                    curvePlotDataType::dataUnit unit, unsigned vectorSize);
  const cCurvePlotDataType* addType(const std::string& name, bool complex, bool singlePrecision,
                                    curvePlotDataType::dataUnit unit);
  const cCurvePlotDataType* addType(const std::string& name, bool complex, bool singlePrecision,
                                    const std::string& unitText);
  const cCurvePlotDataType* addType(const std::string& name, curvePlotProperties::data_type kind,
                                    const std::string& unitText, unsigned vectorSize);
  const cCurvePlotDataType* addType(const std::string& name, curvePlotProperties::data_type kind,
                                    const std::string& unitText);
  const cCurvePlotDataType* addType(const std::string& name, curvePlotProperties::data_type kind,
                                    curvePlotDataType::dataUnit unit,
                                    const std::vector<const cCurvePlotDataType*>& subTypes);
  const cCurvePlotDataType* addType(const std::string& name, curvePlotProperties::data_type kind,
                                    curvePlotDataType::dataUnit unit, const std::set<std::string>& values);
  const cCurvePlotDataType* addType(const std::string& name, curvePlotProperties::data_type kind,
                                    curvePlotDataType::dataUnit unit, const std::vector<std::string>& strings);
  const cCurvePlotDataType* addStructMemberType(const std::string& fieldName, const std::string& name,
                                                curvePlotProperties::data_type kind, curvePlotDataType::dataUnit unit,
                                                const std::string& description);
  const cCurvePlotDataType* addComplexType(const cCurvePlotDataType* type);
  const cCurvePlotDataType* addRealType(const cCurvePlotDataType* type);
  const cCurvePlotDataType* getTypeFromTypeIndex(unsigned index) const;
  void initWithCorrespondingParameterizedTypes(cCurvePlotVariable& curve, const std::string& xName,
                                               curvePlotDataType::dataUnit xUnit, const std::string& yName,
                                               curvePlotDataType::dataUnit yUnit, bool complex, bool makeReal);
  void initWithCorrespondingAlgebraicTypes(cCurvePlotVariable& curve, const std::string& xName,
                                           curvePlotDataType::dataUnit xUnit, const std::string& yName,
                                           curvePlotDataType::dataUnit yUnit, bool complex);
  // The same with the names and units of the handle's y-axis and x-axis
  // types (empty and unit 2 where it has none); makeReal drops complex
  // values, forceComplex keeps them.
  void initWithCorrespondingParameterizedTypes(cCurvePlotVariable& curve, const cPostProcessCurveDescription& source,
                                               bool makeReal, bool forceComplex);
  void initWithCorrespondingAlgebraicTypes(cCurvePlotVariable& curve, const cPostProcessCurveDescription& source,
                                           bool makeReal, bool forceComplex);

 private:
  cFileDbSupport& findDbSupportImpl(const std::string& fileName, fileDbSupport::db_type kind, bool force);
  cCurvePlotDataSection& newSection(std::list<cCurvePlotDataSection>::iterator at, const std::string& name,
                                    cFileDbSupport* file);
  void finishLastExport();
  std::list<cCurvePlotDataSection>::iterator find(const cCurvePlotDataSection* section);
  bool recordInUse(const cFileDbSupport* file) const;
  // Detaches the file records, then destroys the host.
  std::list<cCurvePlotParserPlugin>::iterator removeHost(std::list<cCurvePlotParserPlugin>::iterator host);
  cCurvePlotDataType* registerType(const cCurvePlotDataType& type);
  const cCurvePlotDataType* findOrRegister(const cCurvePlotDataType& type);

  // Identity key to the first registered type with it.
  std::unordered_map<std::string, const cCurvePlotDataType*> typeIndex;
  cOxLogger* fileChangeLogger_ = nullptr;  // not owned
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCURVEPLOTDATAFILE_H
