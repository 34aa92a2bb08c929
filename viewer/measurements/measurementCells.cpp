/*
 * Formats numbers for table cells and markers, fills markers, and looks up curves and sample
 * positions. Both number writers go through measurementCellsWrite and a stack buffer, so a marker
 * label and its cell show the same digits for the same precision. The lookups report failure by
 * returning false and leave their outputs alone.
 */
#include "viewer/measurements/measurementCells.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace measurementCells {

ruler_reader plotRulerReader() {
  return [](const wxSinglePlotWidgetImpl& plot, wxMeasurementRuler& cursor, wxMeasurementRuler& reference) {
    measurementRulers::readRulers(plot, cursor, reference);
  };
}

namespace {

// A stream's default floating-point output is printf's %g with the
// stream's precision, which to_chars writes too, without the stream's or
// printf's set-up on every cell. Appends at `at`; returns the end.
char* measurementCellsWrite(char* at, char* end, double value, int precision) {
  // A negative precision falls back to 6, as with printf's %g. If the number does not fit, the
  // start position comes back, so nothing is appended.
  const std::to_chars_result result =
      std::to_chars(at, end, value, std::chars_format::general, precision < 0 ? 6 : precision);
  return result.ec == std::errc() ? result.ptr : at;
}

}  // namespace

std::string formatValue(double value, int precision) {
  char buffer[64];
  return std::string(buffer, measurementCellsWrite(buffer, buffer + sizeof buffer, value, precision));
}

void setMarker(singlePlotWidgetAnnotations::wxAnnotation& marker, singlePlotWidgetAnnotations::annotation_type type,
               std::initializer_list<double> coordinates) {
  marker.type = type;
  // Points already in the marker stay in front, so a marker filled twice holds both sets.
  marker.dataPoints.insert(marker.dataPoints.end(), coordinates.begin(), coordinates.end());
}

void setMarkerText(singlePlotWidgetAnnotations::wxAnnotation& marker, const std::string& text) {
  marker.text = ox3::cOxString(text);
  // The measured size belonged to the previous text.
  marker.clearTextDimensions();
}

void setMarkerLabel(singlePlotWidgetAnnotations::wxAnnotation& marker, const char* prefix, double value,
                    int precision) {
  char buffer[128];
  // Capping the prefix at 60 characters leaves at least 68 of the 128 bytes for the number.
  const size_t length = std::min(std::strlen(prefix), size_t(60));
  std::memcpy(buffer, prefix, length);
  char* end = measurementCellsWrite(buffer + length, buffer + sizeof buffer, value, precision);
  marker.text.assign(buffer, static_cast<size_t>(end - buffer));
  marker.clearTextDimensions();
}

bool legendEntryCurve(const wxSinglePlotWidgetImpl& plot, unsigned entry, unsigned& plotIndex, bool& imaginary) {
  const wxSinglePlotWidgetLegend& legend = plot.legend;
  // This check has to come before plotDataIndices is indexed, as it rejects entries the legend
  // does not have.
  if (legend.getCurvePtr(entry) == nullptr) return false;
  plotIndex = legend.plotDataIndices[entry];
  imaginary = legend.getFlagImagPart(entry);
  return true;
}

bool sampleX(const wxSinglePlotWidgetAnnotations& curve, unsigned index, double& x) {
  const wxCurveDescription& description = curve.curveDescription;
  if (index >= description.size()) return false;
  if (const double* doubles = description.doubleSweepVariable()) {
    x = doubles[index];
    return true;
  }
  if (const float* floats = description.floatSweepVariable()) {
    x = floats[index];
    return true;
  }
  return false;
}

}  // namespace measurementCells
