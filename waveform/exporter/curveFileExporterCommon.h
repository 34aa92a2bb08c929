#ifndef OX_WAVEFORM_EXPORTER_CURVEFILEEXPORTERCOMMON_H
#define OX_WAVEFORM_EXPORTER_CURVEFILEEXPORTERCOMMON_H

#include <string>

namespace ox3::curveFileExporterCommon {

// Every export format of the viewer. The numbers are stored in export
// options and passed between the viewer's parts: never renumber.
enum export_file_format_type {
  export_none = 0,
  export_plugin = 1,        // an exporter plug-in named by the options
  export_plugin_found = 2,  // the same once the plug-in was found
  export_csv = 3,
  export_html = 4,
  export_psf_bin = 5,
  export_psf_bin_float = 6,
  export_psf_ascii = 7,
  export_spice3_bin = 8,
  export_spice3_ascii = 9,
  export_cou = 10,
  export_pwf = 11,
  export_tdms = 12,
  export_vcd = 13,
  export_amf = 14,
  export_dmf = 15,
  export_mmf = 16,
  export_nmf = 17,
  export_tmf = 18,
  export_tmf_auto = 19,  // one of 14, 15, 17, 18 by the sweep of the curves
  export_spice_pwl = 20,
  export_matlab_v5 = 21,
  export_spice_pwl_xml = 22,
  export_spice_ic = 23
};

// The name used in file extensions and command texts; "unknown" for a
// format without one, the empty text for 19.
std::string typeToString(export_file_format_type type);
// Lower-cases first; 0 for a name that no format is read back from
// ("amf" … "tmf" and "mat" are written but not read back).
export_file_format_type stringToType(const std::string& name);

}  // namespace ox3::curveFileExporterCommon

#endif  // OX_WAVEFORM_EXPORTER_CURVEFILEEXPORTERCOMMON_H
