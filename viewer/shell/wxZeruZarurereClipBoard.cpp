/*
 * Keeps the copied or cut curves and, in a list of their own, the dragged ones, and turns a list
 * of entries into text for other programs. An operation starts with an init call, which empties
 * its list and settles copy or cut; the entries are added after that. Text is made on request into
 * the one exportString, as XML or, in text mode, as a single waveform expression, so each new text
 * replaces the last. A host call-back can rewrite the text of a drag. Entries refer to plot
 * sections they do not own, so closeAllThatIsMarked has to drop the marked ones when plots close.
 */
#include "viewer/shell/wxZeruZarurereClipBoard.h"

#include <atomic>
#include <set>

#include "gui/backend/gtkOxClipboard.h"
#include "viewer/shell/zeruZarurereWindowType.h"
#include "viewer/table/wxTreeGridData.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using clipBoardOptions = ox3::cCurveFileExporterCommonOptions;

// Numbers start at 1 and are distinct across threads, because the increment is atomic. After
// 4294967295 the counter wraps to 0, which is skipped since 0 stands for "no configuration".
uint32_t clipBoardNextIdentity() {
  static std::atomic<uint32_t> counter{0};
  uint32_t identity = ++counter;
  while (identity == 0) identity = ++counter;
  return identity;
}

// Names and units may contain quotes or ampersands, which would end or break the XML attribute
// they are written into.
std::string clipBoardEscape(const std::string& text) { return clipBoardOptions::escapeXmlAttribute(text); }

// True when the entry still has a section and its index lies inside that section's variables. Both
// writers ask this before they dereference the section.
bool clipBoardCurveExists(const wxCurveDescription& curve) {
  const ox3::cCurvePlotDataSection* section = curve.postProcessDescription.section;
  return section && curve.postProcessDescription.curveIndex < section->mVariables.size();
}

}  // namespace

namespace zeruZarurereClipBoard {

cClipBoardEntry::cClipBoardEntry(const wxCurveDescription& description) : curve(description) {
  // Assigned once more after the copy, so the entry has the source's digital format whatever
  // copying a description does with it.
  curve.postProcessDescription.digitalFormat = description.postProcessDescription.digitalFormat;
}

cClipBoardEntry::cClipBoardEntry(const wxCurveDescription& description, uint32_t sourceIndex, void* sourceWidget,
                                 complex_data_conversion_type conversion, bool imaginaryPart)
    : curve(description),
      sourceWidget(sourceWidget),
      sourceIndex(sourceIndex),
      flagImaginaryPart(imaginaryPart),
      complexConversion(conversion) {
  curve.postProcessDescription.digitalFormat = description.postProcessDescription.digitalFormat;
}

// Resets the flags to their defaults but keeps the memory of gridLines: the vector is moved out,
// emptied, and moved back after the assignment, which would otherwise replace it.
void cMenuActivationFlags::clearMenuActivationFlags() {
  std::vector<bool> lines = std::move(gridLines);
  lines.clear();
  *this = cMenuActivationFlags();
  gridLines = std::move(lines);
}

// Compares field by field, the grid lines by length and content. A flag missing from this list
// would change without being noticed, so a new one has to be added here too.
bool cMenuActivationFlags::checkMenuFlagsChanged(const cMenuActivationFlags& o) const {
  return pageWidget != o.pageWidget || windowType != o.windowType || flagCutPossible != o.flagCutPossible ||
         flagCopyPossible != o.flagCopyPossible || flagRemovePossible != o.flagRemovePossible ||
         flagSelection != o.flagSelection || gridLines != o.gridLines ||
         flagLogarithmicXAxis != o.flagLogarithmicXAxis || complexConversion != o.complexConversion ||
         flagLegendShown != o.flagLegendShown || flagLegendCanBeToggled != o.flagLegendCanBeToggled ||
         flagCursorMode != o.flagCursorMode || flagSplitHorizontallyPossible != o.flagSplitHorizontallyPossible ||
         flagSplitVerticallyPossible != o.flagSplitVerticallyPossible ||
         flagPreviousViewPort != o.flagPreviousViewPort || flagNextViewPort != o.flagNextViewPort ||
         flagConnectPossible != o.flagConnectPossible || flagPlotsConnected != o.flagPlotsConnected ||
         flagSecondYAxis != o.flagSecondYAxis || flagAutoScrollPossible != o.flagAutoScrollPossible ||
         flagAutoScroll != o.flagAutoScroll || flagPlotMaximized != o.flagPlotMaximized ||
         annotationState != o.annotationState || flagRulersShown != o.flagRulersShown ||
         flagClosePlotPossible != o.flagClosePlotPossible || flagMaximizePossible != o.flagMaximizePossible ||
         flagCloseOtherPlotsPossible != o.flagCloseOtherPlotsPossible ||
         numberOfAnnotations != o.numberOfAnnotations ||
         numberOfPendingAnnotations != o.numberOfPendingAnnotations || flagNoCurves != o.flagNoCurves ||
         flagUndoPossible != o.flagUndoPossible || flagRedoPossible != o.flagRedoPossible ||
         flagSplitComplexCurves != o.flagSplitComplexCurves ||
         flagInvertRowsAndColumns != o.flagInvertRowsAndColumns ||
         flagRepeatValuesPossible != o.flagRepeatValuesPossible ||
         flagInterpolateMissingValues != o.flagInterpolateMissingValues ||
         flagRepeatValuesInExpander != o.flagRepeatValuesInExpander ||
         flagSpreadsheetReserved != o.flagSpreadsheetReserved || flagExtra1 != o.flagExtra1 ||
         flagExtra2 != o.flagExtra2 || flagExtra3 != o.flagExtra3;
}

}  // namespace zeruZarurereClipBoard

using zeruZarurereClipBoard::cClipBoardEntry;

wxZeruZarurereClipBoard::wxZeruZarurereClipBoard() : identity_(clipBoardNextIdentity()) {
  clear();
  clearDragAndDrop();
  clearMenuActivationFlags();
}

wxZeruZarurereClipBoard::~wxZeruZarurereClipBoard() {
  // Runs before the lists themselves are destroyed, so the descriptions are invalidated while they
  // are still whole.
  for (auto& entry : clipBoardEntries) entry.curve.invalidate();
  for (auto& entry : dragAndDropEntries) entry.curve.invalidate();
}

void wxZeruZarurereClipBoard::initCopyOperation() {
  clear();
  flagCutOperation = false;
}

void wxZeruZarurereClipBoard::initCutOperation() {
  clear();
  // Set after clear(), which resets it to false.
  flagCutOperation = true;
}

void wxZeruZarurereClipBoard::initDragAndDropCopyOperation() {
  clearDragAndDrop();
  flagDragAndDropCut = false;
  flagNoSourceWidget = true;
}

void wxZeruZarurereClipBoard::initDragAndDropCutOperation() {
  clearDragAndDrop();
  // Both flags are set after clearDragAndDrop(), which turns the cut flag off.
  flagDragAndDropCut = true;
  flagNoSourceWidget = true;
}

// Starts any of the four operations with a known source. The init call has to come first: for a
// drag it sets flagNoSourceWidget and nulls sourceWidget, which would undo the two assignments at
// the end. Copy and drag share these two members, so they describe the operation started last.
void wxZeruZarurereClipBoard::initOperation(void* source, bool dragAndDrop, bool cut) {
  if (dragAndDrop)
    cut ? initDragAndDropCutOperation() : initDragAndDropCopyOperation();
  else
    cut ? initCutOperation() : initCopyOperation();
  flagNoSourceWidget = false;
  sourceWidget = source;
}

void wxZeruZarurereClipBoard::addEntry(const wxCurveDescription& curve, uint32_t sourceIndex, bool imaginaryPart,
                                       void* source, complex_data_conversion_type conversion) {
  clipBoardEntries.emplace_back(curve, sourceIndex, source, conversion, imaginaryPart);
}

void wxZeruZarurereClipBoard::addEntry(const wxCurveDescription& curve, uint32_t sourceIndex, bool imaginaryPart,
                                       void* source, complex_data_conversion_type conversion,
                                       const annotation_list& annotations) {
  addEntry(curve, sourceIndex, imaginaryPart, source, conversion);
  // The entry just appended is the last one, so back() is the right one to receive the
  // annotations.
  clipBoardEntries.back().annotations = annotations;
}

void wxZeruZarurereClipBoard::addDragAndDropEntry(const wxCurveDescription& description) {
  dragAndDropEntries.emplace_back(description);
}

void wxZeruZarurereClipBoard::addDragAndDropEntry(const wxCurveDescription& curve, uint32_t sourceIndex,
                                                  bool imaginaryPart, void* source,
                                                  complex_data_conversion_type conversion) {
  dragAndDropEntries.emplace_back(curve, sourceIndex, source, conversion, imaginaryPart);
}

void wxZeruZarurereClipBoard::addDragAndDropEntry(const wxCurveDescription& curve, uint32_t sourceIndex,
                                                  bool imaginaryPart, void* source,
                                                  complex_data_conversion_type conversion,
                                                  const annotation_list& annotations) {
  addDragAndDropEntry(curve, sourceIndex, imaginaryPart, source, conversion);
  dragAndDropEntries.back().annotations = annotations;
}

// Empties the copied entries but not the dragged ones. The sweep selections are shared and go in
// either case. The export table is emptied, not deleted, and exportString stays until the next
// text is made.
void wxZeruZarurereClipBoard::clear() {
  clipBoardEntries.clear();
  flagCutOperation = false;
  sweepSelections.clear();
  if (exportTable) exportTable->clear(true);
}

// Besides the dragged entries this resets the modes that choose the text to generate:
// flagTextMode, indexOffsetInTextMode and flagCurveListMode. They must therefore be set after an
// initDragAndDrop call, not before it.
void wxZeruZarurereClipBoard::clearDragAndDrop() {
  listOfCurveDescriptions.clear();
  dragAndDropEntries.clear();
  flagDragAndDropCut = false;
  flagDropAccepted = false;
  flagFileNameRequested = false;
  flagDropSomeAccepted = false;
  dropRefusal.clear();
  flagNoSourceWidget = true;
  sourceWidget = nullptr;
  flagDragWithoutCurves = false;
  flagRightButtonDrag = false;
  sweepSelections.clear();
  flagPlotWithAction9 = false;
  flagPlotWithAction7 = false;
  flagDroppedOnNotebook = false;
  dropTabIndex = -1;
  dropPageName.clear();
  flagTextMode = false;
  indexOffsetInTextMode = false;
  targetPlotName.clear();
  flagCurveListMode = false;
}

void wxZeruZarurereClipBoard::resetFlagOperationAccepted(bool dragAndDrop) {
  // Only the chosen list is touched; the other keeps its accepted flags.
  for (auto& entry : dragAndDrop ? dragAndDropEntries : clipBoardEntries) entry.flagAccepted = false;
}

// Drops the marked curves from both entry lists and from the curve descriptions. It has to run
// while the marks can still be read through the entries, that is, before the marked plot data goes
// away.
void wxZeruZarurereClipBoard::closeAllThatIsMarked() {
  const auto marked = [](const cClipBoardEntry& entry) {
    return entry.curve.postProcessDescription.checkIsMarkedForClosing();
  };
  clipBoardEntries.remove_if(marked);
  dragAndDropEntries.remove_if(marked);
  listOfCurveDescriptions.closeAllThatIsMarked();
  if (exportTable == nullptr) return;
  // The table is emptied even when no entry was marked, so it must be refilled before its next
  // export.
  exportTable->clear(true);
  exportTable->closeAllThatIsMarked();
}

// Looks at the formats on offer, not at their content, and stores the answer for
// getFlagPastePossible(). It has to be called again when the clipboard changes.
bool wxZeruZarurereClipBoard::setFlagPastePossible(gtkOxClipboard& clipboard) {
  flagPastePossible = false;
  if (!internalDndFormatName.empty() && clipboard.checkCustomFormatIsAvailable(internalDndFormatName)) {
    // With this viewer's own format on the clipboard only the entries count. If they were all
    // removed since the copy, the answer is false even though XML or text may still be offered.
    flagPastePossible = !clipBoardEntries.empty();
    return flagPastePossible;
  }
  flagPastePossible = clipboard.checkCustomFormatIsAvailable("marnel/didIvovXml") ||
                      clipboard.checkHtmlFormatIsAvailable() || clipboard.checkTextFormatIsAvailable() ||
                      clipboard.checkCustomFormatIsAvailable("UTF8_STRING") ||
                      clipboard.checkCustomFormatIsAvailable("STRING");
  return flagPastePossible;
}

bool wxZeruZarurereClipBoard::getFlagPastePossible(unsigned windowType) const {
  // These window types take no paste, whatever the clipboard holds.
  if (windowType == zeruZarurereWidgetVirtual::unclear || windowType == zeruZarurereWidgetVirtual::plot3d) return false;
  return flagPastePossible;
}

bool wxZeruZarurereClipBoard::checkIfExportStringHasBeenGenerated() const {
  return checkIfExportStringHasBeenGenerated(exportTable);
}

// Either text counts, the given table's or the clipboard's own. The table may be null.
bool wxZeruZarurereClipBoard::checkIfExportStringHasBeenGenerated(const wxTreeGridData* table) const {
  return (table && !table->exportString.empty()) || !exportString.empty();
}

void wxZeruZarurereClipBoard::clearExportTablePtr() {
  if (exportTable) exportTable->clear(true);
}

// Only the pointers are stored. The user data is handed back with each call and must stay valid as
// long as drag strings can be requested; a null function turns generationExternalDragString() off.
void wxZeruZarurereClipBoard::defineDragStringGeneration(void* userData, drag_string_function function) {
  hostUserData = userData;
  hostDragStringFunction = function;
}

bool wxZeruZarurereClipBoard::createDndCurveListString(unsigned mode, unsigned instanceId) {
  // Outside curve list mode exportString is left as it was, and false tells the caller to use the
  // entries instead.
  if (!flagCurveListMode) return false;
  return listOfCurveDescriptions.createDndCurveListString(mode, exportString, flagTextMode, indexOffsetInTextMode,
                                                          this, instanceId);
}

bool wxZeruZarurereClipBoard::createDndXmlStringFromEntries(unsigned instanceId) {
  return createDndXmlStringFromEntries(dragAndDropEntries, instanceId);
}

bool wxZeruZarurereClipBoard::createDndXmlStringFromEntries(const std::list<cClipBoardEntry>& entries,
                                                            unsigned instanceId) {
  // Needed because writeXml() appends and writeExpression() writes nothing when no entry has a
  // curve. The result is true even then, so a caller that needs text must test exportString
  // itself.
  exportString.clear();
  if (flagTextMode)
    writeExpression(entries);
  else
    writeXml(entries, instanceId);
  return true;
}

// Finds the sweep order that fits the curve's sweep indices: the description's own if the lengths
// agree, else the one stored for its section, else null. With two indices, an empty own
// permutation and a stored one of two elements, the stored one is used. The pointer leads into the
// description or the map and holds only while they are unchanged. Without sweep indices an empty
// own permutation fits, so callers test for that case first.
const std::vector<unsigned>* wxZeruZarurereClipBoard::permutationFor(const wxCurveDescription& curve) const {
  const ox3::cPostProcessCurveDescription& description = curve.postProcessDescription;
  if (description.sweepPermutation.size() == description.sweepIndices.size()) return &description.sweepPermutation;
  const auto stored = sweepPermutations.find(description.section);
  if (stored != sweepPermutations.end() && stored->second.size() == description.sweepIndices.size())
    return &stored->second;
  return nullptr;
}

void wxZeruZarurereClipBoard::writeXml(const std::list<cClipBoardEntry>& entries, unsigned instanceId) {
  std::string& out = exportString;
  out += "<?xml version=\"1.0\" ?>\n<ox_didivov_curve_list instance_id=\"";
  out += std::to_string(instanceId);
  out += "\" >\n";
  // Sections already described. Each is written once, ahead of its first curve: entries from A, A,
  // B give section A, two curves, section B, one curve.
  std::set<const ox3::cCurvePlotDataSection*> written;
  for (const cClipBoardEntry& entry : entries) {
    if (!clipBoardCurveExists(entry.curve)) {
      // An entry whose curve is gone, or that never had one, still carries its annotations in a
      // curve element without attributes.
      out += "<curve>\n";
      for (const auto& annotation : entry.annotations) out += annotation.createDndXmlString() + "\n";
      out += "</curve>\n";
      continue;
    }
    const ox3::cPostProcessCurveDescription& description = entry.curve.postProcessDescription;
    const ox3::cCurvePlotDataSection& section = *description.section;
    if (written.insert(&section).second) {
      std::string line;
      clipBoardOptions::createDndSectionString(&section, line);
      out += line;
      out += '\n';
    }
    const ox3::cCurvePlotVariable& variable = section.mVariables[description.curveIndex];
    // Both stay empty when there are sweep indices but no permutation fits; the curve is then
    // written with an empty name and no sweep text.
    std::string name;
    std::string sweep;
    if (description.sweepIndices.empty()) {
      name = variable.name;
    } else if (const std::vector<unsigned>* permutation = permutationFor(entry.curve)) {
      name = variable.getCompleteName(section, *permutation, description.sweepIndices);
      clipBoardOptions::createSweepPermString(*permutation, description.sweepIndices, sweep);
    }
    out += "<curve section_id=\"";
    out += std::to_string(section.mIdentifier);
    out += "\" section=\"";
    out += clipBoardEscape(section.completeName(false));
    out += "\" name=\"";
    out += clipBoardEscape(name);
    out += "\" index=\"";
    // The index counts the section's sweep variables first: with two of them, curveIndex 3 is
    // written as 5.
    out += std::to_string(description.curveIndex + section.mSweepVariables.size());
    out += "\" unit=\"";
    out += clipBoardEscape(variable.getUnitStr(entry.complexConversion));
    // The unit's closing quote is still open here. A bus closes it and leaves the quote of
    // bus_width open instead, so the one quote after this block ends whichever attribute came
    // last.
    if (variable.getVectorSize() > 1) {
      out += "\" bus_width=\"";
      out += std::to_string(variable.getVectorSize());
    }
    out += "\" ";
    out += sweep;
    out += " >\n";
    for (const auto& annotation : entry.annotations) {
      out += annotation.createDndXmlString();
      out += '\n';
    }
    out += "</curve>\n";
  }
  out += "</ox_didivov_curve_list>\n";
}

// Writes the first entry that has a curve and then returns, since the text is one expression;
// later entries are ignored.
void wxZeruZarurereClipBoard::writeExpression(const std::list<cClipBoardEntry>& entries) {
  for (const cClipBoardEntry& entry : entries) {
    if (!clipBoardCurveExists(entry.curve)) continue;
    const ox3::cPostProcessCurveDescription& description = entry.curve.postProcessDescription;
    exportString = "waveform(\"" + description.section->completeName(false) + "\", " +
                   std::to_string(description.curveIndex + 1);
    if (!description.sweepIndices.empty()) {
      if (const std::vector<unsigned>* permutation = permutationFor(entry.curve)) {
        // Unlike the curve number, the sweep numbers are shifted by one only when
        // indexOffsetInTextMode asks for it. Without a fitting permutation both sweep arguments
        // are left out.
        const int offset = indexOffsetInTextMode ? 1 : 0;
        exportString += ", " + clipBoardOptions::vectorToString(*permutation, offset) + ", " +
                        clipBoardOptions::vectorToString(description.sweepIndices, offset);
      }
    }
    exportString += ")";
    return;
  }
}

// Lets the host turn the drag's XML into its own text. False means there is no host function, text
// mode is on, nothing was generated or the host declined.
bool wxZeruZarurereClipBoard::generationExternalDragString(unsigned instanceId) {
  if (!hostDragStringFunction || flagTextMode) return false;
  // Emptied first, so that text of an earlier request cannot pass the test for an empty result
  // below.
  exportString.clear();
  // The curve list is tried first in its mode; if it gives nothing, the dragged entries are
  // written. Text mode was refused above, so they come out as XML.
  if (!flagCurveListMode || !createDndCurveListString(1, instanceId)) createDndXmlStringFromEntries(instanceId);
  if (exportString.empty()) return false;
  const char* text = hostDragStringFunction(hostUserData, exportString.c_str());
  if (!text) {
    // A declined text is removed, so the XML meant for the host is not taken for the finished
    // export.
    exportString.clear();
    return false;
  }
  // The host's text is copied here and its buffer is not freed, so it remains the host's.
  exportString = text;
  return true;
}
