/*
 * Streams one exported file into a plug-in through its C function table and holds the option texts
 * that go with it. A run goes from openFile, which also sends the options, through
 * defineNewSection, defineNewCurve and writeDataRow to closeExporter. These calls share fileHandle
 * and sectionNumber, so curves and rows go to the section defined last. One property record is
 * reused for options, sections and curves, with text pointers borrowed from strings held
 * elsewhere.
 */
#include "waveform/pluginHost/cCurvePlotParserPluginExporter.h"

#include <cstring>

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"

namespace ox3::curvePlotParserPlugin {

namespace {

constexpr unsigned lastSectionNumber = 1000001;
constexpr int maxSectionProperties = 10000;

}  // namespace

// fileHandle, record and texts keep their defaults: a shared handle would be closed twice, and a
// copied record could point into the other exporter's strings.
cPluginExporter::cPluginExporter(const cPluginExporter& other)
    : sectionNumber(other.sectionNumber),
      options(other.options),
      name(other.name),
      complexSupported(other.complexSupported),
      stringsSupported(other.stringsSupported),
      integerSupported(other.integerSupported) {
  std::memcpy(&functions, &other.functions, sizeof(functions));
}

// The target's own file is closed first: the copy takes the other's state
// but never its file handle.
cPluginExporter& cPluginExporter::operator=(const cPluginExporter& other) {
  if (this == &other) return *this;
  // Has to come before the table is replaced, because the open handle belongs to the functions and
  // context still in place here.
  closeExporter();
  sectionNumber = other.sectionNumber;
  texts.clear();
  // After openFile the record can still point into options, which are overwritten next.
  cCurvePlotInterfaceCommon::clearProperty(&record);
  options = other.options;
  std::memcpy(&functions, &other.functions, sizeof(functions));
  name = other.name;
  complexSupported = other.complexSupported;
  stringsSupported = other.stringsSupported;
  integerSupported = other.integerSupported;
  return *this;
}

cPluginExporter::~cPluginExporter() { closeExporter(); }

bool cPluginExporter::openFile(const std::string& fileName) {
  closeExporter();
  if (functions.exporter_open_file != nullptr) {
    fileHandle = functions.exporter_open_file(functions.context, name.c_str(), fileName.c_str());
  }
  if (fileHandle == nullptr) return false;
  if (functions.exporter_set_option != nullptr) {
    for (const auto& option : options) {
      cCurvePlotInterfaceCommon::clearProperty(&record);
      record.prop_type = ox_wp_prop_exporter_option;
      record.data_type = ox_wp_data_string;
      record.name = option.first.c_str();
      record.string_value = option.second.c_str();
      functions.exporter_set_option(functions.context, fileHandle, &record);
    }
  }
  return true;
}

void cPluginExporter::closeExporter() {
  if (fileHandle == nullptr) return;
  if (functions.exporter_close_file != nullptr) functions.exporter_close_file(functions.context, fileHandle);
  fileHandle = nullptr;
}

bool cPluginExporter::defineNewSection(cCurvePlotDataSection* section) {
  // The cast lets one comparison cover start and wrap: with 32-bit unsigned, -1 becomes
  // 4294967295, which is not below the limit, so the first section gets 0; 4 gives 5.
  const unsigned current = static_cast<unsigned>(sectionNumber);
  sectionNumber = current < lastSectionNumber ? int(current + 1) : 0;
  if (functions.exporter_define_section_property == nullptr) return false;
  texts.clear();
  cCurvePlotInterfaceCommon::clearProperty(&record);
  if (section == nullptr) {
    texts.push_back("table");
    record.prop_type = ox_wp_prop_section_name;
    record.data_type = ox_wp_data_string;
    record.string_value = texts.back().c_str();
    functions.exporter_define_section_property(functions.context, fileHandle, sectionNumber, &record);
    return true;
  }
  section->getSectionProperty(0, &record, texts);
  // Property 0 is read before the loop, so index runs one ahead of the property being sent. At
  // most properties 0 to 9999 go out; an invalid first answer sends nothing and still returns
  // true.
  for (int index = 1; record.prop_type != ox_wp_prop_invalid && index <= maxSectionProperties; ++index) {
    functions.exporter_define_section_property(functions.context, fileHandle, sectionNumber, &record);
    texts.clear();
    cCurvePlotInterfaceCommon::clearProperty(&record);
    if (index < maxSectionProperties) section->getSectionProperty(index, &record, texts);
  }
  return true;
}

bool cPluginExporter::defineNewCurve(unsigned curveIndex, const std::string& curveName, unsigned numberOfValues,
                                     curvePlotProperties::data_type kind) {
  if (functions.exporter_define_curve_property == nullptr) return false;
  // A non-null text makes a text record, otherwise value goes out as an integer. Curve 2 with 500
  // values sends its name, its converted data type, 0 and 500.
  auto send = [&](_ox_wp_prop_enum_type id, long long value, const char* text) {
    cCurvePlotInterfaceCommon::clearProperty(&record);
    record.prop_type = id;
    record.data_type = text != nullptr ? ox_wp_data_string : ox_wp_data_int;
    record.string_value = text;
    record.int_value = text != nullptr ? 0 : value;
    functions.exporter_define_curve_property(functions.context, fileHandle, sectionNumber, int(curveIndex), &record);
  };
  send(ox_wp_prop_variable_name, 0, curveName.c_str());
  send(ox_wp_prop_variable_data_type, cCurvePlotInterfaceCommon::convertToOxDataType(kind), nullptr);
  send(ox_wp_prop_variable_sweep_variable, curveIndex == 0 ? 1 : 0, nullptr);
  send(ox_wp_prop_variable_number_of_values, numberOfValues, nullptr);
  return true;
}

bool cPluginExporter::writeDataRow(unsigned numberOfValues, const _ox_wp_value_type* values) {
  if (functions.exporter_write_data_row == nullptr) return false;
  functions.exporter_write_data_row(functions.context, fileHandle, sectionNumber, int(numberOfValues), values);
  return true;
}

int cPluginExporter::getExporterOption(int index, _ox_wp_prop_type* out) const {
  if (out == nullptr || index < 0 || unsigned(index) >= options.size()) return ox_wp_error;
  out->prop_type = ox_wp_prop_exporter_option;
  out->data_type = ox_wp_data_string;
  // Borrowed from options: the pointers hold until that text is set again or the exporter is
  // assigned or destroyed.
  out->name = options[unsigned(index)].first.c_str();
  out->string_value = options[unsigned(index)].second.c_str();
  return ox_wp_ok;
}

// Changes the stored text only; the plug-in receives it at the next openFile. A null name is
// compared as an empty string, and a null text is stored as one.
int cPluginExporter::setExporterOption(const _ox_wp_prop_type* in) {
  if (in == nullptr || in->prop_type != ox_wp_prop_exporter_option || in->data_type != ox_wp_data_string) {
    return ox_wp_error;
  }
  const std::string optionName = in->name != nullptr ? in->name : "";
  for (auto& option : options) {
    if (option.first == optionName) {
      option.second = in->string_value != nullptr ? in->string_value : "";
      return ox_wp_ok;
    }
  }
  return ox_wp_error;
}

}  // namespace ox3::curvePlotParserPlugin
