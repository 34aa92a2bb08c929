#ifndef OX_WAVEFORM_PLUGINHOST_CCURVEPLOTPARSERPLUGIN_H
#define OX_WAVEFORM_PLUGINHOST_CCURVEPLOTPARSERPLUGIN_H

#include <string>
#include <vector>

#include "base/cOxPlugin.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cCurvePlotVariable;
class cOxLogger;

// Host of one parser plug-in library: the library, the 27-word function
// table the library filled, and what the plug-in announced (its name, the
// file extensions it reads, its exporters). The root and the logger are
// only referred to. A host releases the plug-in and its library when it
// goes; it is neither copied nor moved once made.
class cCurvePlotParserPlugin {
 public:
  struct cExporter {
    std::string name;
    bool complexSupported = false;
  };

  cCurvePlotParserPlugin(cCurvePlotDataFile* root, cOxLogger* logger);
  ~cCurvePlotParserPlugin();
  cCurvePlotParserPlugin(const cCurvePlotParserPlugin&) = delete;
  cCurvePlotParserPlugin& operator=(const cCurvePlotParserPlugin&) = delete;

  // Opens the library at `path` as given; false leaves no library held.
  bool loadLibrary(const std::string& path);
  // Calls the library's ox_wp_plugin_initialize on a zeroed table whose
  // version word is 1; on success reads what the plug-in announces. A
  // missing function, a failure and another interface version are logged
  // as "While initializing plugin <path> : …" and answer false.
  bool initialize();
  // Takes a table an embedding program filled; false for null or for a
  // version word other than 1.
  bool initialize(const _ox_wp_plugin_functions_type* table);

  std::string getErrorMessage() { return library.getErrorMessage(); }
  const std::string& getLibraryPath() const { return library.getLibraryPath(); }
  void* getContext() const { return functions.context; }
  const _ox_wp_plugin_functions_type& getFunctions() const { return functions; }
  const std::string& getPluginName() const { return pluginName; }
  const std::vector<std::string>& getHandledExtensions() const { return extensions; }
  const std::vector<cExporter>& getExporters() const { return exporters; }

  // Whether an exporter of that name exists, with whether it takes
  // complex values.
  bool checkPluginHandlesExporter(const std::string& name, bool& complexSupported) const;
  // Name of exporter n; past the end, n is lowered by the exporter count.
  bool getPluginExporterName(unsigned& n, std::string& name) const;

  // Values of a curve or sweep variable of a section the plug-in read;
  // false when it holds no such section or curve.
  bool loadVariableDataDbAccess(cCurvePlotDataSection* section, int index, cCurvePlotVariable& curve);
  bool loadSweepVariableDataDbAccess(cCurvePlotDataSection* section, int index, cCurvePlotVariable& sweep);

 private:
  void readAnnouncements();

  cCurvePlotDataFile* root;  // not owned
  cOxLogger* logger;         // not owned; may be null
  cOxPlugin library;
  _ox_wp_plugin_functions_type functions{};
  bool initialized = false;
  std::string pluginName;
  std::vector<std::string> extensions;
  std::vector<cExporter> exporters;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_PLUGINHOST_CCURVEPLOTPARSERPLUGIN_H
