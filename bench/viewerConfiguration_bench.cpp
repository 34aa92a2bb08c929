// Loading the viewer configuration from a conf.db with its three entries,
// against the settings store opening the same file and reading the same
// three blobs. The load may take at most twice the bare reads.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "base/settings/cDataBaseContents.h"
#include "base/settings/cDataBaseInterface.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace {

// A conf.db written by the configuration itself, every entry present.
const std::string& viewerConfigurationBenchFile() {
  static const std::string path = [] {
    char pattern[] = "/tmp/oxconfbenchXXXXXX";
    const char* dir = ::mkdtemp(pattern);
    std::string file = std::string(dir != nullptr ? dir : "/tmp") + "/conf.db";
    wxZeruZarurereConfiguration configuration;
    configuration.confFileLocation = file;
    for (int i = 0; i < 10; ++i) configuration.recentFiles.push_back("/tmp");
    configuration.setFlagConfigChanged(true);
    configuration.recordChanged = true;
    configuration.browserConfiguration.mFlagToBeSaved = true;
    ox3::cOxLogger quiet;
    configuration.saveToConfig(quiet);
    return file;
  }();
  return path;
}

void BM_LoadConfiguration(benchmark::State& state) {
  wxZeruZarurereConfiguration configuration;
  configuration.confFileLocation = viewerConfigurationBenchFile();
  ox3::cOxLogger quiet;
  for (auto _ : state) {
    configuration.resetFlagsForLoadingConfig();
    configuration.loadFromConfig(quiet);
    if (!configuration.confLoaded) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(configuration.autoReloadInterval);
  }
}
BENCHMARK(BM_LoadConfiguration)->Unit(benchmark::kMicrosecond);

void BM_StoreReadsThreeBlobs(benchmark::State& state) {
  const std::string& file = viewerConfigurationBenchFile();
  for (auto _ : state) {
    ox3::cDataBaseInterface store(file, ox3::sqliteDataBaseInterface::flagReadOnly);
    const ox3::cDataBaseContents contents = *store.getDataBaseInterfaceContents();
    size_t bytes = 0;
    for (int type : {3, 36, 37}) {
      std::vector<unsigned long long> keys;
      contents.getEntriesForType(type, keys);
      ox3::cDataBaseSerializer record;
      store.getFromDb(keys.at(0), record, ox3::sqliteDataBaseInterface::tablePermData);
      bytes += record.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_StoreReadsThreeBlobs)->Unit(benchmark::kMicrosecond);

}  // namespace
