#ifndef OX_WAVEFORM_ACCESS_FILEDBSUPPORT_H
#define OX_WAVEFORM_ACCESS_FILEDBSUPPORT_H

#include <cstdint>
#include <string>

// Storage kinds of source files and single curves: whether values are held
// in memory or read from the file on first use, and in which layout. Stored
// as 32-bit integers; values above db_last read on demand. Kinds without a
// role in this system have no name.
namespace ox3::fileDbSupport {

enum db_type : int {
  db_none = 0,
  db_wdb = 1,
  db_wdb15 = 2,
  db_nutmeg_ascii = 3,
  db_nutmeg_binary = 4,
  db_nutmeg_binary_double = 5,
  db_nutmeg_binary_double_swapped = 6,
  db_nutmeg_binary_float = 7,
  db_nutmeg_binary_float_swapped = 8,
  db_cou_double = 9,
  db_cou_double_swapped = 10,
  db_cou_float = 11,
  db_cou_float_swapped = 12,
  db_strided = 13,
  db_strided_swapped = 14,
  db_strided_float = 15,
  db_strided_float_swapped = 16,
  db_tabulated = 17,
  db_tr0 = 21,
  db_wsf_index = 23,
  db_wsf_index_reading = 24,
  db_wsf_ascii = 25,
  db_wsf_binary = 26,
  db_psf_log = 27,
  db_psf_ascii = 28,
  db_partner_source = 29,  // only looked for as the partner a ".dat" or ".sig" file reloads through
  db_multi_file = 30,
  db_blocks = 31,
  db_blocks_2 = 32,
  db_blocks_other = 33,
  db_blocks_other_2 = 34,
  db_tdms = 35,
  db_tdms_big_endian = 36,
  db_x_start_step = 37,  // only a curve's own kind: values from X Start and X Step
  db_pwf = 43,
  db_pwf_digital = 44,
  db_viewer = 45,
  db_html = 46,
  db_plugin = 47,
  db_plugin_database = 48,
  db_tool_box_other = 49,
  db_tool_box = 50,
  db_strided_complex = 51,
  db_tdms_2 = 53,
  db_wdf_sweep = 57,
  db_sst2 = 64,                    // db_sst2 to db_sst2_last; the unnamed ones read the ".trn" file
  db_sst2_design_values = 66,      // the ".dsn" file: plain values only
  db_sst2_design_positioned = 67,  // the ".dsn" file: values, also with x positions
  db_sst2_design_sweep = 69,       // the ".dsn" file: plain values, also of sweeps
  db_sst2_last = 70,
  db_tecplot = 71
};

// Ranges that code tests with `<` and `>`; a swapped kind is even.
static_assert(db_nutmeg_binary_float_swapped - db_nutmeg_binary_double == 3,
              "the raw Nutmeg layouts are contiguous");
static_assert(db_blocks_other_2 - db_blocks == 3, "the block kinds are contiguous");
static_assert(db_sst2_last - db_sst2 == 6, "the SST2 kinds are contiguous");
static_assert(db_strided_swapped % 2 == 0 && db_strided_float_swapped % 2 == 0 &&
                  db_nutmeg_binary_double_swapped % 2 == 0,
              "the swapped kinds are even");

// The highest kind; every larger value reads on demand and cannot be
// reloaded.
constexpr int db_last = 72;

// Values kept in memory answer false: nothing to read on first use.
bool checkDbSupportActive(db_type kind);

// True for the SST2 kinds (db_sst2 to db_sst2_last) that read the ".dsn"
// file itself; the others read the ".trn" file beside it.
bool checkSst2DesignFileKind(db_type kind);
// True for the SST2 kinds that read the ".trn" file.
bool checkSst2TransientFileKind(int kind);

// One further file of a source spread over several files.
struct cPartialFile {
  // The nanoseconds of a partial file listed with its seconds only: until
  // it is first looked at, its seconds alone are compared.
  static constexpr int64_t kNanosecondsUnseen = -1;

  std::string name;
  int64_t lastWriteTime = 0;
  uint64_t fileSize = 0;
  int64_t lastWriteNanoseconds = kNanosecondsUnseen;

  // True, with the new time and size stored, when either differs from the
  // stored one (the time to the nanosecond). A missing file reads as time
  // 0 and size 0.
  bool checkFileChanged();
};

}  // namespace ox3::fileDbSupport

#endif  // OX_WAVEFORM_ACCESS_FILEDBSUPPORT_H
