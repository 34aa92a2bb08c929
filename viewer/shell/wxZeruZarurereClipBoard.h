#ifndef OX_VIEWER_SHELL_WXZERUZARURERECLIPBOARD_H
#define OX_VIEWER_SHELL_WXZERUZARURERECLIPBOARD_H

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "viewer/curves/wxCurveDescription.h"
#include "viewer/curves/wxListOfCurveDescriptions.h"
#include "viewer/decorations/wxAnnotation.h"
#include "viewer/shell/cZeruZarurereCustomerSpecialization.h"
#include "waveform/spectral/cAnalysisOptions.h"

class gtkOxClipboard;
class wxTreeGridData;

namespace ox3 {
class cCurvePlotDataSection;
}

namespace zeruZarurereClipBoard {

using complex_data_conversion_type = ox3::derivedCurveFunction::complex_data_conversion_type;

// One curve on the clipboard or in a drag. It owns its copy of the
// description, which keeps the curve loaded while the entry exists; the
// copy keeps the source's digital format.
class cClipBoardEntry {
 public:
  wxCurveDescription curve;
  std::vector<singlePlotWidgetAnnotations::wxAnnotation> annotations;
  // Set by the paste or drop that took the entry.
  bool flagAccepted = false;
  // The plot or table the curve came from; null when not given.
  void* sourceWidget = nullptr;
  // Index in the source plot's curves, or the spreadsheet column.
  uint32_t sourceIndex = 0;
  // Stands for the imaginary half of a complex curve shown split in two.
  bool flagImaginaryPart = false;
  complex_data_conversion_type complexConversion = ox3::derivedCurveFunction::conversion_real_and_imaginary;

  explicit cClipBoardEntry(const wxCurveDescription& description);
  cClipBoardEntry(const wxCurveDescription& description, uint32_t sourceIndex, void* sourceWidget,
                  complex_data_conversion_type conversion, bool imaginaryPart);
};

// What the current page allows, read by the menus and tool bars. A value:
// pages and bars keep copies and compare them to see whether the menus
// must be rebuilt.
class cMenuActivationFlags {
 public:
  // The input steps of annotationState: each kind of annotation has a band
  // of steps, first to last, the first step the one its entry starts at.
  enum annotation_step : uint32_t {
    step_none = 0,
    step_value_first = 1,
    step_value_last = 2,
    step_name_first = 3,
    step_name_last = 4,
    step_tangent_line_first = 5,
    step_tangent_line_last = 6,
    step_linear_interpolation_first = 7,
    step_linear_interpolation_last = 10,
    step_spline_interpolation_first = 11,
    step_spline_interpolation_last = 14,
    step_polynomial_interpolation_first = 15,
    step_polynomial_interpolation_last = 18,
    step_compare_same_curve_first = 19,
    step_compare_same_curve_last = 22,
    step_measure_dx_same_curve_first = 23,
    step_measure_dx_same_curve_last = 26,
    step_measure_dy_same_curve_first = 27,
    step_measure_dy_same_curve_last = 30,
    step_compare_first = 31,
    step_compare_last = 34,
    step_measure_dx_first = 35,
    step_measure_dx_last = 38,
    step_measure_dy_first = 39,
    step_measure_dy_last = 42,
  };

  void* pageWidget = nullptr;
  unsigned windowType = 0;
  bool flagCutPossible = false;
  bool flagCopyPossible = false;
  bool flagRemovePossible = false;
  bool flagSelection = false;
  // Zero lines, coarse grids, fine grids, each for x, y and second y.
  std::vector<bool> gridLines;
  bool flagLogarithmicXAxis = false;
  complex_data_conversion_type complexConversion = ox3::derivedCurveFunction::conversion_real_and_imaginary;
  bool flagLegendShown = false;
  bool flagLegendCanBeToggled = false;
  bool flagCursorMode = false;
  bool flagSplitHorizontallyPossible = false;
  bool flagSplitVerticallyPossible = false;
  bool flagPreviousViewPort = false;
  bool flagNextViewPort = false;
  bool flagConnectPossible = false;
  bool flagPlotsConnected = false;
  bool flagSecondYAxis = false;
  bool flagAutoScrollPossible = false;
  bool flagAutoScroll = false;
  bool flagPlotMaximized = false;
  // Input step of the annotation being entered (annotation_step).
  uint32_t annotationState = 0;
  bool flagRulersShown = false;
  bool flagClosePlotPossible = false;
  bool flagMaximizePossible = false;
  bool flagCloseOtherPlotsPossible = false;
  uint32_t numberOfAnnotations = 0;
  uint32_t numberOfPendingAnnotations = 0;
  bool flagNoCurves = true;
  bool flagUndoPossible = false;
  bool flagRedoPossible = false;
  bool flagSplitComplexCurves = false;
  bool flagInvertRowsAndColumns = false;
  bool flagRepeatValuesPossible = false;
  bool flagInterpolateMissingValues = false;
  bool flagRepeatValuesInExpander = false;
  bool flagSpreadsheetReserved = false;
  bool flagExtra1 = true;
  bool flagExtra2 = true;
  bool flagExtra3 = true;
  bool showCalculatorKeyboard = false;
  // The options of the page's analysis and of its last result.
  ox3::cAnalysisOptions analysisOptions;
  ox3::cAnalysisOptions resultOptions;

  // Every field to its reset value; the grid vector keeps its capacity.
  void clearMenuActivationFlags();
  // Any field from pageWidget to flagExtra3 differs.
  bool checkMenuFlagsChanged(const cMenuActivationFlags& other) const;

  // --- annotation input: set stores the first step of a kind, check
  // tests all of its steps
  void setNoAnnotationIsActive() { annotationState = step_none; }
  void setValueAnnotationIsActive() { annotationState = step_value_first; }
  void setNameAnnotationIsActive() { annotationState = step_name_first; }
  void setTangentLineAnnotationIsActive() { annotationState = step_tangent_line_first; }
  void setLinearInterpolationAnnotationIsActive() { annotationState = step_linear_interpolation_first; }
  void setSplineInterpolationAnnotationIsActive() { annotationState = step_spline_interpolation_first; }
  void setPolynomialInterpolationAnnotationIsActive() { annotationState = step_polynomial_interpolation_first; }
  void setCompareSameCurveAnnotationIsActive() { annotationState = step_compare_same_curve_first; }
  void setMeasureDxSameCurveAnnotationIsActive() { annotationState = step_measure_dx_same_curve_first; }
  void setMeasureDySameCurveAnnotationIsActive() { annotationState = step_measure_dy_same_curve_first; }
  void setCompareAnnotationIsActive() { annotationState = step_compare_first; }
  void setMeasureDxAnnotationIsActive() { annotationState = step_measure_dx_first; }
  void setMeasureDyAnnotationIsActive() { annotationState = step_measure_dy_first; }
  bool checkValueAnnotationIsActive() const { return inRange(step_value_first, step_value_last); }
  bool checkNameAnnotationIsActive() const { return inRange(step_name_first, step_name_last); }
  bool checkTangentLineAnnotationIsActive() const { return inRange(step_tangent_line_first, step_tangent_line_last); }
  bool checkLinearInterpolationAnnotationIsActive() const {
    return inRange(step_linear_interpolation_first, step_linear_interpolation_last);
  }
  bool checkSplineInterpolationAnnotationIsActive() const {
    return inRange(step_spline_interpolation_first, step_spline_interpolation_last);
  }
  bool checkPolynomialInterpolationAnnotationIsActive() const {
    return inRange(step_polynomial_interpolation_first, step_polynomial_interpolation_last);
  }
  bool checkCompareSameCurveAnnotationIsActive() const {
    return inRange(step_compare_same_curve_first, step_compare_same_curve_last);
  }
  bool checkMeasureDxSameCurveAnnotationIsActive() const {
    return inRange(step_measure_dx_same_curve_first, step_measure_dx_same_curve_last);
  }
  bool checkMeasureDySameCurveAnnotationIsActive() const {
    return inRange(step_measure_dy_same_curve_first, step_measure_dy_same_curve_last);
  }
  bool checkCompareAnnotationIsActive() const { return inRange(step_compare_first, step_compare_last); }
  bool checkMeasureDxAnnotationIsActive() const { return inRange(step_measure_dx_first, step_measure_dx_last); }
  bool checkMeasureDyAnnotationIsActive() const { return inRange(step_measure_dy_first, step_measure_dy_last); }

 private:
  bool inRange(uint32_t first, uint32_t last) const { return annotationState >= first && annotationState <= last; }
};

}  // namespace zeruZarurereClipBoard

// The viewer's curve clipboard: the curves copied or cut, the curves of
// the current drag with its hand-shake state, the sweep permutation to
// write per sweep-matrix section, the curve selection the browser drags,
// and what the current page allows. Not the system clipboard: it produces
// the text that goes there (the XML curve list or a calculator
// expression). GUI thread only, except the worker's clipboard-load job.
//
// Every clipboard has its own identity, a 32-bit number unique in the
// process, which names its internal drag-and-drop target; identities
// received from a drop are compared, never used as addresses.
//
// The clipboard may outlive the data sections its entries name: its
// destructor empties their descriptions first, so that they give no
// references back to sections that may be gone.
//
// Its base is the viewer's one link with the schematic tool, reached by
// every widget that holds the configuration.
class wxZeruZarurereClipBoard : public ox3::cZeruZarurereCustomerSpecialization {
 public:
  using complex_data_conversion_type = zeruZarurereClipBoard::complex_data_conversion_type;
  using annotation_list = std::vector<singlePlotWidgetAnnotations::wxAnnotation>;
  // Turns the curve list into the embedding program's drag string; a null
  // result means none.
  using drag_string_function = const char* (*)(void* userData, const char* curveList);

  bool flagPastePossible = false;
  // Page that loaded drag curves go to when no drop destination was kept.
  std::string targetPlotName;
  // The drag carries listOfCurveDescriptions instead of entries.
  bool flagCurveListMode = false;
  zeruZarurereClipBoard::cMenuActivationFlags menuActivationFlags;
  // Hidden spreadsheet for text, HTML and SPICE exports; not owned.
  wxTreeGridData* exportTable = nullptr;
  // The last curve-list text made.
  std::string exportString;
  std::string internalDndFormatName;
  std::list<zeruZarurereClipBoard::cClipBoardEntry> clipBoardEntries;
  bool flagCutOperation = false;
  std::list<zeruZarurereClipBoard::cClipBoardEntry> dragAndDropEntries;
  bool flagDragAndDropCut = false;
  bool flagDropAccepted = false;
  bool flagFileNameRequested = false;
  // A drop took some of the dragged curves.
  bool flagDropSomeAccepted = false;
  // Why a plot refused the last curve it refused since clearDragAndDrop
  // ("the plot "P" has two y axes, and both hold other units (V and A)");
  // empty when no plot said.
  std::string dropRefusal;
  bool flagNoSourceWidget = true;
  void* sourceWidget = nullptr;
  bool flagDragWithoutCurves = false;
  // The drag was started with the right mouse button (the browser's drags).
  bool flagRightButtonDrag = false;
  std::map<const ox3::cCurvePlotDataSection*, std::vector<unsigned>> sweepPermutations;
  std::map<const ox3::cCurvePlotDataSection*, std::vector<unsigned>> sweepSelections;
  wxListOfCurveDescriptions listOfCurveDescriptions;
  bool flagPlotWithAction9 = false;
  bool flagPlotWithAction7 = false;
  bool flagDroppedOnNotebook = false;
  int32_t dropTabIndex = -1;
  std::string dropPageName;
  // Calculator expressions instead of XML.
  bool flagTextMode = false;
  // 0 or 1, added to every sweep index written in text mode.
  bool indexOffsetInTextMode = false;
  void* hostUserData = nullptr;
  drag_string_function hostDragStringFunction = nullptr;

  wxZeruZarurereClipBoard();
  wxZeruZarurereClipBoard(const wxZeruZarurereClipBoard&) = delete;
  wxZeruZarurereClipBoard& operator=(const wxZeruZarurereClipBoard&) = delete;
  ~wxZeruZarurereClipBoard();

  // Unique in the process for the clipboard's life; never 0.
  uint32_t instanceIdentity() const { return identity_; }

  // --- starting an operation
  void initCopyOperation();
  void initCutOperation();
  // Both leave the drag without a source widget.
  void initDragAndDropCopyOperation();
  void initDragAndDropCutOperation();
  void initOperation(void* source, bool dragAndDrop, bool cut);

  // --- entries (each holds its own load references)
  void addEntry(const wxCurveDescription& curve, uint32_t sourceIndex, bool imaginaryPart, void* source,
                complex_data_conversion_type conversion);
  void addEntry(const wxCurveDescription& curve, uint32_t sourceIndex, bool imaginaryPart, void* source,
                complex_data_conversion_type conversion, const annotation_list& annotations);
  void addDragAndDropEntry(const wxCurveDescription& description);
  void addDragAndDropEntry(const wxCurveDescription& curve, uint32_t sourceIndex, bool imaginaryPart, void* source,
                           complex_data_conversion_type conversion);
  void addDragAndDropEntry(const wxCurveDescription& curve, uint32_t sourceIndex, bool imaginaryPart, void* source,
                           complex_data_conversion_type conversion, const annotation_list& annotations);

  // Empties the copied entries, the sweep selections and the export table.
  void clear();
  // Empties the drag's entries and curve list and resets the drag state.
  void clearDragAndDrop();
  void resetFlagOperationAccepted(bool dragAndDrop);
  // Lets go of every curve of a file or section marked for closing.
  void closeAllThatIsMarked();
  void clearMenuActivationFlags() { menuActivationFlags.clearMenuActivationFlags(); }

  // --- paste
  // Curves of this viewer on the system clipboard count only while the
  // copied entries are still here; otherwise XML, HTML or any plain text
  // (UTF8_STRING and STRING included) make a paste possible.
  bool setFlagPastePossible(gtkOxClipboard& clipboard);
  // False without a page and on a 3-D plot page.
  bool getFlagPastePossible(unsigned windowType) const;

  // --- export text
  bool checkIfExportStringHasBeenGenerated() const;
  bool checkIfExportStringHasBeenGenerated(const wxTreeGridData* table) const;
  void clearExportTablePtr();
  void defineDragStringGeneration(void* userData, drag_string_function function);
  // In curve-list mode the browser's list into exportString; false
  // otherwise or when it is empty.
  bool createDndCurveListString(unsigned mode, unsigned instanceId);
  // The XML curve list (or, in text mode, the expression) of the drag
  // entries into exportString; always true.
  bool createDndXmlStringFromEntries(unsigned instanceId);
  // The same for a list of entries: a copy lists the copied curves.
  bool createDndXmlStringFromEntries(const std::list<zeruZarurereClipBoard::cClipBoardEntry>& entries,
                                     unsigned instanceId);
  // The host's drag string for the curve list; false without a host
  // function, in text mode, for an empty list or a null answer.
  bool generationExternalDragString(unsigned instanceId);

 private:
  // The permutation to write for a sweep-matrix entry; null when none fits.
  const std::vector<unsigned>* permutationFor(const wxCurveDescription& curve) const;
  void writeXml(const std::list<zeruZarurereClipBoard::cClipBoardEntry>& entries, unsigned instanceId);
  void writeExpression(const std::list<zeruZarurereClipBoard::cClipBoardEntry>& entries);

  uint32_t identity_;
};

#endif  // OX_VIEWER_SHELL_WXZERUZARURERECLIPBOARD_H
