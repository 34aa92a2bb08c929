/*
 * Translates between plot names and analysis kinds through one table, scanned from the top in both
 * directions, so the order of its rows decides which match wins.
 */
#include "waveform/readers/spice3PlotNames.h"

#include <cctype>

#include "waveform/readers/readerTexts.h"

namespace ox3::spice3PlotNames {

namespace {

using curvePlotDataSection::analysisType;
using enum curvePlotDataSection::analysisType;

struct plotName {
  const char* text;
  analysisType kind;
};

// The first name of a kind is the one written.
constexpr plotName names[] = {
    {"Transient Analysis", tran},
    {"AC Analysis", ac},
    {"DC transfer characteristic", dc},
    {"DC transfer characteristic", dc_sweep},
    {"Operating Point", op},
    {"Noise Spectral Density Curves", noise},
    {"Integrated Noise", noise},
    {"Transfer Function", transfer_function},
    // The short names of the program's own sections, written as plot names.
    {"tran", tran},
    {"ac", ac},
    {"dc", dc},
    {"op", op},
    {"noise", noise},
    {"tf", transfer_function},
};

}  // namespace

analysisType kindOfPlotName(const std::string& text) {
  // The bounds are tested before each character, so blank text ends with first equal to last and
  // an empty key, which matches no row.
  size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  const std::string key = readerText::lowered(text.substr(first, last - first));
  // The whole name must match, not a prefix. "DC transfer characteristic" stands in two rows and
  // the upper one answers, so a name written for dc_sweep reads back as dc.
  for (const plotName& name : names)
    if (key == readerText::lowered(name.text)) return name.kind;
  return unknown_analysis;
}

const char* plotNameOfKind(analysisType kind) {
  for (const plotName& name : names)
    if (name.kind == kind) return name.text;
  // Reached for kinds without a row, unknown_analysis among them.
  return neutralPlotName;
}

}  // namespace ox3::spice3PlotNames
