#include "waveform/exporter/curveFileExporterCommon.h"

#include <algorithm>
#include <cctype>

namespace ox3::curveFileExporterCommon {

std::string typeToString(export_file_format_type type) {
  switch (type) {
    case export_csv: return "csv";
    case export_html: return "html";
    case export_psf_bin: return "psfbin";
    case export_psf_bin_float: return "psfbinf";
    case export_psf_ascii: return "psfascii";
    case export_spice3_bin: return "spice3bin";
    case export_spice3_ascii: return "spice3ascii";
    case export_cou: return "cou";
    case export_amf: return "amf";
    case export_dmf: return "dmf";
    case export_mmf: return "mmf";
    case export_nmf: return "nmf";
    case export_tmf: return "tmf";
    case export_tmf_auto: return "";
    case export_matlab_v5: return "mat";
    default: return "unknown";
  }
}

export_file_format_type stringToType(const std::string& name) {
  std::string text = name;
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "psf" || text == "psfbin") return export_psf_bin;
  if (text == "psffloat" || text == "psfbinf") return export_psf_bin_float;
  if (text == "psfascii") return export_psf_ascii;
  if (text == "cou") return export_cou;
  if (text == "spice3" || text == "spice3bin") return export_spice3_bin;
  if (text == "spice3ascii") return export_spice3_ascii;
  if (text == "csv") return export_csv;
  if (text == "html") return export_html;
  return export_none;
}

}  // namespace ox3::curveFileExporterCommon
