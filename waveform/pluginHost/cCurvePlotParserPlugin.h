#ifndef OX_WAVEFORM_PLUGINHOST_CCURVEPLOTPARSERPLUGIN_H
#define OX_WAVEFORM_PLUGINHOST_CCURVEPLOTPARSERPLUGIN_H

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/cOxPlugin.h"
#include "base/cExceptions.h"
#include "waveform/access/cCurvePlotParserOptions.h"
#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"
#include "waveform/pluginHost/cCurvePlotParserPluginExporter.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataType;
class cCurvePlotDataSection;
class cCurvePlotVariable;
class cFileDbSupport;
class cOxLogger;

namespace curvePlotParserPlugin {

// A plug-in file the host holds open, tied to its data-model record.
struct cFileHandle {
  cFileDbSupport* record = nullptr;  // not owned
  void* pluginFile = nullptr;
  unsigned numberOfSections = 1;
  bool dataBaseAccess = false;  // values stay in the plug-in, loaded on first use
  bool changeNoted = false;     // a change seen and not reloaded yet
};

// A plug-in section tied to its data-model section, with the maps from
// plug-in variable index to the section's sweep variable and curve index.
struct cSectionHandle {
  cCurvePlotDataSection* section = nullptr;  // not owned
  std::string xAxisUnit;
  bool changed = true;
  bool markedForClosing = false;
  unsigned numberOfSweepVariables = 0;
  unsigned totalNumberOfVariables = 0;  // the variables the host asks for
  unsigned identifier = 0;
  void* pluginFile = nullptr;
  void* pluginSection = nullptr;
  std::map<int, unsigned> sweepVariables;
  std::map<int, unsigned> curves;

  // Replace a model index by the plug-in index mapped to it; false when
  // none is.
  bool findSweepVariableIndex(int& index) const;
  bool findVariableIndex(int& index) const;
};

// What a plug-in tells about one variable while a section is read.
struct cPluginCurveProperties {
  cCurvePlotProperties properties;
  std::string name;
  std::string xUnit;
  std::string yUnit;
  bool sweepVariable = false;
  curvePlotProperties::data_type xKind = curvePlotProperties::data_double;
  curvePlotProperties::data_type yKind = curvePlotProperties::data_double;
  unsigned numberOfValues = 0;
  bool changed = true;
  unsigned stringDataSize = 1;

  void clear() { *this = cPluginCurveProperties(); }
};

}  // namespace curvePlotParserPlugin

// Host of one parser and exporter plug-in: a library or a ready table
// handed over by an embedding program. The viewer reaches the plug-in only
// through the 27-word table, testing each word before a call. The host
// offers files to the plug-in by extension, builds file records, sections,
// sweep variables and curves from its answers, reloads them, loads their
// values and drives its exporters. The root and the logger are only
// referred to; the root owns the host. No lock and no thread of its own:
// callers serialise every call. Not copied once made.
class cCurvePlotParserPlugin : public cCurvePlotInterfaceCommon {
 public:
  using cFileHandle = curvePlotParserPlugin::cFileHandle;
  using cSectionHandle = curvePlotParserPlugin::cSectionHandle;
  using cPluginCurveProperties = curvePlotParserPlugin::cPluginCurveProperties;
  using cPluginExporter = curvePlotParserPlugin::cPluginExporter;

  // The parse driver fills these before a parse or reload; the host reads
  // its flags and reports interruption here, as every reader does.
  cCurvePlotParserOptions mOptions;
  bool mFlagInterrupted = false;

  cCurvePlotParserPlugin(cCurvePlotDataFile* root, cOxLogger* logger);
  // Calls nothing in the plug-in: files still open are not released.
  ~cCurvePlotParserPlugin();
  cCurvePlotParserPlugin(const cCurvePlotParserPlugin&) = delete;
  cCurvePlotParserPlugin& operator=(const cCurvePlotParserPlugin&) = delete;

  // ---- loading and initialisation
  // Opens the library at `path` as given; false leaves no library held.
  bool loadLibrary(const std::string& path);
  // Calls the library's ox_wp_plugin_initialize on a zeroed table whose
  // version word is 1, then reads what the plug-in announces. A missing
  // function (debug), a failure and another interface version (result 8 or
  // a changed word 0) are logged as "While initializing plugin <path> : …"
  // and answer false.
  bool initialize();
  // Takes a table an embedding program filled; false, silently, for null
  // or a version word other than 1.
  bool initialize(const _ox_wp_plugin_functions_type* table);
  // Name, handled extensions (trimmed, lower-cased) and exporter names.
  void getHandledExtensions();
  void pushExporter(const std::string& name);
  // Capabilities and options; bad records are logged and skipped.
  void getExporterProperties(cPluginExporter& exporter);
  void getExporterProperties();

  std::string getErrorMessage() { return library.getErrorMessage(); }
  const std::string& getLibraryPath() const { return library.getLibraryPath(); }
  void* getContext() const { return functions.context; }
  const _ox_wp_plugin_functions_type& getFunctions() const { return functions; }
  const std::string& getPluginName() const { return pluginName; }
  const std::vector<std::string>& getHandledExtensionList() const { return extensions; }
  const std::vector<cPluginExporter>& getExporters() const { return exporters; }

  // ---- exporters
  // The first exporter named `name`, or whose name in lower case is it.
  cPluginExporter* getPluginExporter(const std::string& name);
  const cPluginExporter* getPluginExporter(const std::string& name) const;
  bool checkPluginHandlesExporter(const std::string& name, bool& complexSupported) const;
  // 0 or 1 as the exporter answers; 1 when there is no such exporter.
  int getExporterOption(const std::string& name, int index, _ox_wp_prop_type* record) const;
  int setExporterOption(const std::string& name, const _ox_wp_prop_type* record);
  // Numbers exporters over all hosts: below the count, `name` is exporter
  // n and n becomes 0; otherwise n is lowered by the count and false.
  bool getPluginExporterName(unsigned& n, std::string& name) const;
  // A working copy of the exporter with the plug-in's table in `out`,
  // its file opened; false for an unknown exporter or a refused file.
  bool openFileInExporter(const std::string& exporterName, const std::string& fileName, cPluginExporter& out);

  // ---- files
  // 0 when parsed or already open; 3 when the host does not take the file.
  returnCode parseFile(const std::string& fileName);
  // `sections` are the file's sections, offered for reuse in order. 0 or 3.
  returnCode reloadFile(const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections);
  // Whether a file the host holds has changed; false for others. A false
  // `reloadClearsMark` asks the record to stay marked after reloads.
  bool checkFileChanged(const std::string& fileName, bool& reloadClearsMark);
  // Releases the plug-in files of that record and forgets their handles.
  void releaseFile(cFileDbSupport* record);
  cSectionHandle* findSectionHandle(const cCurvePlotDataSection* section);
  void markSectionHandlesForClosing(cFileHandle& file);
  void removeMarkedSectionHandles(cFileHandle& file);
  const std::list<cFileHandle>& getFileHandles() const { return files; }
  const std::list<cSectionHandle>& getSectionHandles() const { return sectionHandles; }

  // ---- sections and curves
  void getSectionProperties(cSectionHandle& handle);
  void getCurveProperties(void* fileHandle, void* sectionHandle, int variableIndex, cPluginCurveProperties& props);
  // A unit property as text; false when the record gives none.
  bool getUnitString(std::string& unit, const std::string& text, const _ox_wp_prop_type& record,
                     const std::string& curveName);
  bool reloadSectionImpl(cFileHandle& file, cSectionHandle& handle);
  // The steps of reloadSectionImpl, in its order: the plug-in is told the
  // section's identifier, the variables' properties are read (the section
  // unit taken from the first sweep variable when the section gives none),
  // each variable is kept, or merged as a curve or a sweep variable, an
  // artificial sweep variable is added where the section has none, and
  // the values of the changed variables are loaded.
  struct cSectionReload;
  void tellPluginSectionIdentifier(const cSectionHandle& handle);
  std::vector<cPluginCurveProperties> readReloadedVariables(const cFileHandle& file, const cSectionHandle& handle,
                                                            std::string& sectionUnit);
  // False when the variable has no place in the section yet.
  bool keepUnchangedVariable(const cSectionHandle& handle, cSectionReload& reload, int index, bool sweepVariable);
  void reloadCurve(cSectionHandle& handle, cSectionReload& reload, int index, const cPluginCurveProperties& props,
                   const cCurvePlotDataType* type);
  void reloadSweepVariable(cSectionHandle& handle, cSectionReload& reload, int index,
                           const cPluginCurveProperties& props, const cCurvePlotDataType* type);
  // The index of the artificial sweep variable, or -1.
  int addArtificialSweepVariable(cSectionReload& reload, const std::string& sectionUnit);
  void loadReloadedValues(const cSectionHandle& handle, const cSectionReload& reload, int artificial);

  // ---- values
  // Iterator, then pointers, then copy, as the plug-in offers them and the
  // storage kind allows.
  bool loadVariableData(cCurvePlotDataSection& section, cCurvePlotVariable& variable, void* fileHandle,
                        void* sectionHandle, int variableIndex);
  void loadSectionVariableData(cCurvePlotDataSection& section, const cSectionHandle& handle, bool all,
                               const std::set<int>& indices);
  // On first use of a curve or sweep variable of a data-base file; false
  // when the host holds no such section or variable.
  bool loadVariableDataDbAccess(cCurvePlotDataSection* section, int index, cCurvePlotVariable& curve);
  bool loadSweepVariableDataDbAccess(cCurvePlotDataSection* section, int index, cCurvePlotVariable& sweep);
  bool readDoubleParameterizedDoubleFromIteratorToTmpData(void*, int);

 private:
  void getFileProperties(void* fileHandle, cCurvePlotProperties& properties, std::string& fileName,
                         bool& dataBaseAccess, unsigned& numberOfSections, bool& changed, bool& keepMarked);
  returnCode openAndRead(const std::string& fileName);
  returnCode reloadFileImpl(cFileDbSupport& record, cFileHandle& file);
  cSectionHandle* createSectionHandle(cFileHandle& file, void* sectionHandle, cCurvePlotDataSection* section);
  cSectionHandle* findOrCreateSectionHandle(cFileHandle& file, void* sectionHandle);
  bool loadByIterator(cCurvePlotDataSection& section, cCurvePlotVariable& variable, void* fileHandle,
                      void* sectionHandle, int variableIndex);
  bool loadByPointers(cCurvePlotDataSection& section, cCurvePlotVariable& variable, void* fileHandle,
                      void* sectionHandle, int variableIndex);
  bool loadByCopy(cCurvePlotDataSection& section, cCurvePlotVariable& variable, void* fileHandle,
                  void* sectionHandle, int variableIndex);
  void finishLoadedValues(cCurvePlotDataSection& section, cCurvePlotVariable& variable);
  void error(const std::string& text) const;
  // The root closes records and sections without telling the host: handles
  // of records gone are released in the plug-in, those of sections gone
  // forgotten, before any handle is used.
  void dropVanishedHandles();
  // Releases in the plug-in the files for whose handle `release` is true,
  // and forgets them with their section handles.
  template <class Release>
  void releaseFilesWhere(Release release);

  cCurvePlotDataFile* root;  // not owned
  cOxLogger* logger;         // not owned; may be null
  cOxPlugin library;
  _ox_wp_plugin_functions_type functions{};
  std::string pluginName;
  std::vector<std::string> extensions;
  std::vector<cPluginExporter> exporters;
  std::list<cFileHandle> files;
  std::list<cSectionHandle> sectionHandles;
  std::vector<double> scratchX, scratchY;
  bool reuseMode = false;
  bool knownFile = false;
  std::vector<cCurvePlotDataSection*> reuseList;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_PLUGINHOST_CCURVEPLOTPARSERPLUGIN_H
