// A PWF file of the input bytes read through the database as the PWF
// reader does: types, then every section with its properties and curves,
// each curve's properties and values, each section released after use.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "waveform/pwf/cOxPWFDataBaseTypes.h"
#include "waveform/pwf/cPWFDataBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("ox_pwfdb_fuzz." + std::to_string(::getpid())))
          .string();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  // The plain database: a server record in the input is never contacted.
  pwf_1::cPWFDataBase<ox3::cOxPWFFile, ox3::cOxPWFStringTable, ox3::cOxPWFVariable> db;
  if (db.openFileRead(path) == pwf_ok) {
    pwf_variable_type_type type;
    for (uint64_t t = 0; t < db.getNumberOfTypes(); ++t) db.getType(t, type);
    pwf_section_type section;
    pwf_property_type property;
    pwf_curve_type curve;
    pwf_data_value_type values;
    const uint64_t sections = std::min<uint64_t>(db.getNumberOfSections(), 64);
    for (uint64_t s = 0; s < sections; ++s) {
      db.getSection(s, section);
      for (uint64_t p = 0; p < 64 && db.getSectionProperty(s, p, property) == pwf_ok; ++p) {
      }
      const uint64_t curves = std::min<uint64_t>(db.getNumberOfCurves(s), 64);
      db.getNumberOfSweepCurves(s);
      for (uint64_t c = 0; c < curves; ++c) {
        db.getCurve(s, c, curve);
        for (uint64_t p = 0; p < 64 && db.getCurveProperty(s, c, p, property) == pwf_ok; ++p) {
        }
        db.getCurveValues(s, c, values);
      }
      db.releaseSection(s);
    }
    db.closeFile();
  }
  std::remove(path.c_str());
  return 0;
}
