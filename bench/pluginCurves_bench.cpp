// Reading and reloading n curves of one name from a parser plug-in (a
// function table in this program): each reload takes every curve over at
// its own position. The fitted complexity should be O(N log N) or better.

#include <benchmark/benchmark.h>

#include <cstring>

#include "base/cOxLogger.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

// One section of `count` double curves named "n", two values each.
struct cOneNamePlugin {
  // Shared by the callbacks, which are plain function pointers without captures. Each benchmark
  // sets it from its range before the first read, and sectionProperty reports it as the number of
  // curves.
  static inline int count = 0;
  // Only its address matters: it serves as context, file handle and section handle alike, and the
  // stored value is not read.
  static inline int handle = 0;

  // An index past 0 leaves the record zeroed and still returns 0; the other property callbacks
  // answer the same way past their last entry.
  static int plugin(void*, int index, _ox_wp_prop_type* prop) {
    std::memset(prop, 0, sizeof(*prop));
    if (index == 0) {
      prop->prop_type = ox_wp_prop_plugin_handled_extension;
      prop->data_type = ox_wp_data_string;
      // Has to match the ending of cOneNameFile::kName, since the file is read by_extension.
      prop->string_value = ".onename";
    }
    return 0;
  }
  // The path is ignored and no state is built, so the plug-in's own share of a read or reload
  // stays small.
  static void* parse(void*, const char*) { return &handle; }
  static int reload(void*, void*) { return 0; }
  static int release(void*, void*) { return 0; }
  static int file(void*, void*, int, _ox_wp_prop_type* prop) {
    std::memset(prop, 0, sizeof(*prop));
    return 0;
  }
  static void* section(void*, void*, int index) { return index == 0 ? &handle : nullptr; }
  static int sectionProperty(void*, void*, void*, int index, _ox_wp_prop_type* prop) {
    std::memset(prop, 0, sizeof(*prop));
    if (index == 0) {
      prop->prop_type = ox_wp_prop_section_total_number_of_variables;
      prop->data_type = ox_wp_data_int;
      prop->int_value = count;
    }
    return 0;
  }
  // The unnamed int is ignored, so all curves get the same name and length; a curve can be told
  // from its neighbours by position, not by name.
  static int variable(void*, void*, void*, int, int index, _ox_wp_prop_type* prop) {
    std::memset(prop, 0, sizeof(*prop));
    if (index == 0) {
      prop->prop_type = ox_wp_prop_variable_name;
      prop->data_type = ox_wp_data_string;
      prop->string_value = "n";
    } else if (index == 1) {
      prop->prop_type = ox_wp_prop_variable_number_of_values;
      prop->data_type = ox_wp_data_int;
      prop->int_value = 2;
    }
    return 0;
  }
  // Accepts exactly 16 bytes, the two doubles announced by variable, and fails with 1 otherwise.
  // The data follows the index: variable 3 yields 3.0 and 3.5.
  static int copy(void*, void*, void*, unsigned variable, ox_wp_data_type, void* target, unsigned bytes) {
    if (bytes != 2 * sizeof(double)) return 1;
    double* values = static_cast<double*>(target);
    values[0] = variable;
    values[1] = variable + 0.5;
    return 0;
  }
  static _ox_wp_plugin_functions_type table() {
    _ox_wp_plugin_functions_type functions;
    // Clears the whole table first, so an entry not assigned below stays null.
    std::memset(&functions, 0, sizeof(functions));
    functions.version = ox_wp_plugin_interface_version;
    functions.context = &handle;
    functions.get_plugin_property = plugin;
    functions.parser_parse_file = parse;
    functions.parser_reload_file = reload;
    functions.parser_release_file = release;
    functions.parser_get_file_property = file;
    functions.get_section_handle = section;
    functions.get_section_property = sectionProperty;
    functions.get_variable_property = variable;
    functions.copy_variable_data = copy;
    return functions;
  }
};

// A data file with the plug-in registered, and its parser.
struct cOneNameFile {
  ox3::cCurvePlotDataFile root;
  ox3::cCurvePlotParser parser;

  // Passes on the addresses of both arguments; the benchmarks declare them before this object, so
  // they outlive it.
  cOneNameFile(ox3::cOxLogger& logger, const _ox_wp_plugin_functions_type& table) {
    root.registerPlugin(&logger, &table);
  }
  bool read() { return parser.parse(root, kName, ox3::curvePlotParser::by_extension) == ox3::rc_ok; }
  bool reload() { return parser.reloadFile(root, kName, "") == ox3::rc_ok; }
  size_t curves() { return root.getDataSectionFromIndex(0)->mVariables.size(); }

  static constexpr const char* kName = "bench.onename";
};

void BM_PluginReadCurvesOfOneName(benchmark::State& state) {
  cOneNamePlugin::count = int(state.range(0));
  const _ox_wp_plugin_functions_type table = cOneNamePlugin::table();
  ox3::cOxLogger logger;
  // A new file object per pass keeps earlier curves out of the read; its construction, plug-in
  // registration and destruction are therefore timed too.
  for (auto _ : state) {
    cOneNameFile file(logger, table);
    if (!file.read()) {
      state.SkipWithError("read failed");
      break;
    }
    benchmark::DoNotOptimize(file.curves());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_PluginReloadCurvesOfOneName(benchmark::State& state) {
  cOneNamePlugin::count = int(state.range(0));
  const _ox_wp_plugin_functions_type table = cOneNamePlugin::table();
  ox3::cOxLogger logger;
  // One object serves all passes, so each reload meets the curves already there. The first read
  // stays outside the timed loop.
  cOneNameFile file(logger, table);
  if (!file.read()) {
    state.SkipWithError("read failed");
    return;
  }
  for (auto _ : state) {
    if (!file.reload()) {
      state.SkipWithError("reload failed");
      break;
    }
  }
  // Merging curves by name would shrink the section, for example from 1024 to 1. This compares the
  // count, not the values.
  if (file.curves() != size_t(state.range(0))) {
    state.SkipWithError("curves lost");
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

}  // namespace

// Runs five sizes, 1024, 4096, 16384, 65536 and 262144 curves, and fits the times to N log N using
// the value given to SetComplexityN.
BENCHMARK(BM_PluginReadCurvesOfOneName)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_PluginReloadCurvesOfOneName)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
