#ifndef OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGURATION_H

#include <cstdint>
#include <string>

#include "base/cOxLogger.h"
#include "viewer/curves/wxCurveStyle.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"
#include "waveform/values/derivedCurveFunction.h"

// The viewer's basic appearance: whether the plots use a white background
// (black otherwise) and the background and foreground colours that follow.
class wxExplorerConfigurationBasic {
 public:
  bool mUseWhiteBackground = false;

  void setFlagUseWhiteBackground(bool on) { mUseWhiteBackground = on; }
  // White (all bits set) on a white background, else black (0).
  unsigned getBackgroundColor() const { return mUseWhiteBackground ? 0xFFFFFFFFu : 0u; }
  // The opposite of the background.
  unsigned getForegroundColor() const { return mUseWhiteBackground ? 0u : 0xFFFFFFFFu; }
};

namespace zeruZarurereConfiguration {

// "Cursor Style": how rulers show values.
enum ruler_style_type : unsigned {
  ruler_no_values = 0,
  ruler_simple_values = 1,
  ruler_values_in_annotations = 2,
  ruler_values_in_non_overlapping_annotations = 3,
  ruler_values_and_names_in_annotations = 4,
  ruler_values_and_names_in_non_overlapping_annotations = 5,
};

// "Parameters for multiple runs": how the browser names runs.
enum browser_parameter_type : unsigned {
  browser_run_indices = 0,
  browser_run_indices_and_values = 1,
  browser_parameter_values = 2,
  browser_parameter_hierarchy = 3,
};

// "Run Indices" ... "Parameter Hierarchy"; "" for any other value.
std::string browser_parameter_type_to_string(browser_parameter_type kind);
std::string browser_parameter_type_to_string(unsigned kind);

// The viewer's settings, after its basic appearance, that the curve
// styles, the plots and their decorations read. Colours are colour words
// (red in the low byte); fonts are font names, empty for the toolkit's
// default. A plain record: the viewer's GUI thread owns it, drawing reads
// it.
class cConfigData : public wxExplorerConfigurationBasic {
 public:
  std::string annotationFont;
  std::string legendFont;
  // Selected by the logic and enumerated drawing before their texts.
  std::string plotTextFont;
  unsigned gridColor = 0x808080;  // also the zero line
  unsigned highlightColor = 0xFF0CA2F8;
  bool useScaleFactorsInAnnotations = true;
  long long highlightLineWidthIncrease = 2;
  long long colorizedLineWidthIncrease = 2;
  bool useHighlightColor = true;
  // Default styles of new curves: plain, over a frequency axis, of sweep
  // matrices, digital; stored in this order.
  wxCurveStyle defaultCurveStyle;
  wxCurveStyle frequencyCurveStyle = makeFrequencyCurveStyle();
  wxCurveStyle matrixCurveStyle = makeMatrixCurveStyle();
  wxCurveStyle digitalCurveStyle;
  // Pixels: the size of every curve symbol and the axes' cross size.
  long long symbolSize = 5;
  bool snapToExistingXValues = true;
  bool measureDifferences = true;
  ruler_style_type rulerStyle = ruler_values_in_non_overlapping_annotations;
  bool normalizeValues = true;
  browser_parameter_type browserParameterKind = browser_run_indices_and_values;
  // 0: time stamps in the computer's local time; otherwise in universal
  // time shifted by utcOffset hours east, named timeZoneName.
  unsigned timeZoneType = 0;
  double utcOffset = 0.0;
  std::string timeZoneName;
  // Given to every curve description a section hands out.
  ox3::derivedCurveFunction::digital_data_type digitalRepresentation =
      ox3::derivedCurveFunction::digital_hexadecimal_with_base;
  bool applicationClosing = false;
  ox3::cOxLogger logger;

  // offset := utcOffset × 3600 truncated to whole seconds; true when time
  // stamps are shown in local time (timeZoneType 0).
  bool checkIfLocalTimeIsUsed(int& offset) const;
  // Runs are named by their parameter values in the browser.
  bool checkBrowserShowsParameterValues() const {
    return browserParameterKind == browser_parameter_values || browserParameterKind == browser_parameter_hierarchy;
  }

 private:
  // Histograms with automatic symbols for both parts.
  static wxCurveStyle makeFrequencyCurveStyle();
  // Automatic line styles and symbols for both parts.
  static wxCurveStyle makeMatrixCurveStyle();
};

}  // namespace zeruZarurereConfiguration

// The whole viewer configuration: the settings record, then the viewer's
// curve clipboard. One object per viewer, owned by its top widget and
// handed by reference to every part of the viewer.
class wxZeruZarurereConfiguration : public zeruZarurereConfiguration::cConfigData, public wxZeruZarurereClipBoard {
 public:
  // "Cursor Style" is "Simple Values".
  bool getFlagDrawValuesOnRuler() const { return rulerStyle == zeruZarurereConfiguration::ruler_simple_values; }
  unsigned getHighlightColor() const { return highlightColor; }
  unsigned getZeroLineColor() const { return gridColor; }
  // The zero-line colour mixed half and half with the background.
  unsigned getCoarseGridColor() const;
  // The coarse grid colour mixed once more with the background.
  unsigned getFineGridColor() const;
};

#endif  // OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGURATION_H
