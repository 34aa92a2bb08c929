#ifndef OX_WAVEFORM_PLUGINHOST_CCURVEPLOTPARSERPLUGINEXPORTER_H
#define OX_WAVEFORM_PLUGINHOST_CCURVEPLOTPARSERPLUGINEXPORTER_H

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "waveform/model/curvePlotProperties.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace ox3 {

class cCurvePlotDataSection;

namespace curvePlotParserPlugin {

// One output format of a plug-in: its name, capabilities and declared
// options. The host keeps one per exporter name with a zero table and no
// file; a working copy carries the plug-in's table and streams one file:
// section properties, four records per curve, then rows. Copied member by
// member; a copy never shares an open file, because only working copies
// open one and they are not copied once open.
class cPluginExporter {
 public:
  cPluginExporter() = default;
  cPluginExporter(const cPluginExporter& other);
  cPluginExporter& operator=(const cPluginExporter& other);
  // Closes the open file.
  ~cPluginExporter();

  // Closes a file still open, opens `fileName` through the plug-in and
  // sends every option as an id-110 pair; false when the plug-in gives no
  // handle (no option is sent then).
  bool openFile(const std::string& fileName);
  void closeExporter();
  // Numbers sections 0, 1, … 1000001, then 0 again (the number advances
  // even when the plug-in cannot take sections). A null section sends one
  // record: the name "table".
  bool defineNewSection(cCurvePlotDataSection* section);
  // Name, data type, sweep flag (1 for curve 0 only) and value count.
  bool defineNewCurve(unsigned curveIndex, const std::string& name, unsigned numberOfValues,
                      curvePlotProperties::data_type kind);
  // One value record per curve, in curve order.
  bool writeDataRow(unsigned numberOfValues, const _ox_wp_value_type* values);
  // 0 with option `index` as an id-110 pair whose texts the exporter owns;
  // 1 past the last option.
  int getExporterOption(int index, _ox_wp_prop_type* record) const;
  // 0 when an id-110 text record names a declared option (exactly, with
  // case), which takes the text; 1 otherwise. Options are never added.
  int setExporterOption(const _ox_wp_prop_type* record);

  void* fileHandle = nullptr;
  int sectionNumber = -1;
  _ox_wp_prop_type record{};
  std::list<std::string> texts;
  std::vector<std::pair<std::string, std::string>> options;
  _ox_wp_plugin_functions_type functions{};
  std::string name;
  bool complexSupported = false;
  bool stringsSupported = false;
  bool integerSupported = false;
};

}  // namespace curvePlotParserPlugin
}  // namespace ox3

#endif  // OX_WAVEFORM_PLUGINHOST_CCURVEPLOTPARSERPLUGINEXPORTER_H
