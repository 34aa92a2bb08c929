#ifndef OX_TESTS_APP_CORE_LONGRUNTESTSUPPORT_H
#define OX_TESTS_APP_CORE_LONGRUNTESTSUPPORT_H

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ox3::test {

// A binary raw file as the simulator writes it: time and v(out) over
// `points` points, each point's values as doubles of the machine's order,
// so that its export takes long or grows large as a test needs.
inline void writeLongRun(const std::filesystem::path& path, uint64_t points) {
  std::ofstream out(path, std::ios::binary);
  out << "Title: long run\nDate: today\nPlotname: Transient Analysis\nFlags: real\n"
      << "No. Variables: 2\nNo. Points: " << points << "\nVariables:\n"
      << "\t0\ttime\ttime\n\t1\tv(out)\tvoltage\nBinary:\n";
  std::vector<double> values(2 * points);
  for (uint64_t i = 0; i < points; ++i) {
    values[2 * i] = double(i) * 1e-9;
    values[2 * i + 1] = std::sin(double(i) * 1e-4);
  }
  out.write(reinterpret_cast<const char*>(values.data()), std::streamsize(values.size() * sizeof(double)));
}

// A command file that plots v(out) of the run in `run` (a raw file's name
// in the program's working folder) and exports it as CSV to `csv`.
inline void writeLongRunExport(const std::filesystem::path& commands, const std::filesystem::path& csv,
                               const std::string& run = "long.raw") {
  std::ofstream(commands) << "add_plot run analog 0 1\n"
                          << "add_curve_to_plot_by_name run " << run << " v(out) 0\n"
                          << "make_tab_visible run\n"
                          << "select_all_curves\n"
                          << "set_option export_file_format csv\n"
                          << "export_as_data run " << csv.string() << "\n";
}

}  // namespace ox3::test

#endif  // OX_TESTS_APP_CORE_LONGRUNTESTSUPPORT_H
