// Curve search by expression over 100,000 curve names against a bare loop
// that matches the same compiled pattern on the same names.

#include <benchmark/benchmark.h>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <string>
#include <vector>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurveSearchExpression.h"

namespace {

constexpr int kCurves = 100000;
const char* const kPattern = "v[0-9]+";

ox3::cCurvePlotDataFile& model() {
  static ox3::cCurvePlotDataFile file;
  static const bool built = [] {
    ox3::cCurvePlotDataSection* section = file.addDataSection("bench", "bench.csv");
    const ox3::cCurvePlotDataType* volt = file.addType("v", ox3::curvePlotProperties::data_double, "V");
    section->mVariables.reserve(kCurves);
    for (int i = 0; i < kCurves; ++i) {
      std::string name(1, i % 3 == 0 ? 'i' : 'v');
      name += std::to_string(i);
      section->mVariables.emplace_back(nullptr, volt, name);
    }
    return true;
  }();
  (void)built;
  return file;
}

void BM_CurveSearchExpression(benchmark::State& state) {
  ox3::cCurvePlotDataFile& file = model();
  ox3::cOxLogger logger;
  ox3::cCurveSearchExpression::match_list matches;
  for (auto _ : state) {
    ox3::cCurveSearchExpression::findMatchingCurves(logger, file, nullptr,
                                                    std::string("prop_variable_name =~ \"") + kPattern + "\"", matches);
    benchmark::DoNotOptimize(matches.data());
  }
  state.counters["matches"] = double(matches.size());
  state.SetItemsProcessed(int64_t(state.iterations()) * kCurves);
}

void BM_BareLoopSamePattern(benchmark::State& state) {
  ox3::cCurvePlotDataFile& file = model();
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern), PCRE2_ZERO_TERMINATED, 0, &errorCode,
                                   &errorOffset, nullptr);
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
  std::vector<std::pair<uint32_t, uint32_t>> matches;
  for (auto _ : state) {
    matches.clear();
    for (const ox3::cCurvePlotDataSection& section : file.sections) {
      uint32_t number = 0;
      for (const ox3::cCurvePlotVariable& curve : section.mVariables) {
        const std::string& name = curve.name;
        int count = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(name.data()), name.size(), 0,
                                PCRE2_ANCHORED | PCRE2_NOTEMPTY, data, nullptr);
        if (count > 0 && pcre2_get_ovector_pointer(data)[1] == name.size()) {
          matches.emplace_back(section.mIdentifier, number);
        }
        ++number;
      }
    }
    benchmark::DoNotOptimize(matches.data());
  }
  pcre2_match_data_free(data);
  pcre2_code_free(code);
  state.counters["matches"] = double(matches.size());
  state.SetItemsProcessed(int64_t(state.iterations()) * kCurves);
}

}  // namespace

BENCHMARK(BM_CurveSearchExpression)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoopSamePattern)->Unit(benchmark::kMillisecond);
