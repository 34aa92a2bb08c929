/*
 * Keeps a linear history of curve additions and removals as a vector of steps plus one position.
 * An owner's action runs startStep, then any number of record calls that append curve copies to
 * the last step, then removeLastEntryIfEmpty. Undo and redo only move undoPosition and hand back
 * the step for the owner to replay; no curve is changed here. When sections close, their curves
 * are purged from each step, and the position is corrected for steps that vanish. The copy-failure
 * flags share the class but not this state: they are turned into one reason and then into a logged
 * message.
 */
#include "viewer/plots/wxSinglePlotWidgetUndoBuffer.h"

#include <algorithm>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"

using namespace singlePlotWidgetUndoBuffer;

namespace {

// What the buffer needs of each kind of recorded curve.
wxCurveDescriptionBase& undoBufferDescription(wxSinglePlotWidgetData& curve) { return curve.curveDescription; }
wxCurveDescriptionBase& undoBufferDescription(wxDescUndoBufferEntry& curve) { return curve.curveDescription; }

bool undoBufferIsClosing(const wxSinglePlotWidgetData& curve) { return curve.checkIsMarkedForClosing(); }
bool undoBufferIsClosing(const wxDescUndoBufferEntry& curve) {
  return curve.curveDescription.postProcessDescription.checkIsMarkedForClosing();
}

// Works on the recorded copy, never on the plot's own curve: switching off the imaginary
// conversion leaves the real part, and the other way round.
void undoBufferKeepOnlyPart(wxSinglePlotWidgetData& curve, bool keepReal) {
  if (keepReal) {
    curve.setImagConversion(ox3::derivedCurveFunction::conversion_none);
  } else {
    curve.setRealConversion(ox3::derivedCurveFunction::conversion_none);
  }
}
// Needed so that the shared template code compiles for the table view; the callers return before
// reaching it, because undoBufferHasParts is false there.
void undoBufferKeepOnlyPart(wxDescUndoBufferEntry&, bool) {}
constexpr bool undoBufferHasParts(const wxSinglePlotWidgetData*) { return true; }
constexpr bool undoBufferHasParts(const wxDescUndoBufferEntry*) { return false; }

}  // namespace

template <class T>
void wxSinglePlotWidgetUndoBufferEntry<T>::closeAllThatIsMarked() {
  std::erase_if(curveData, [](const T& curve) { return undoBufferIsClosing(curve); });
}

template <class T>
void wxSinglePlotWidgetUndoBufferEntry<T>::removeCurves(const ox3::cCurvePlotDataSection* section) {
  // Matches by address only, so the section itself is not read.
  std::erase_if(curveData,
                [&](T& curve) { return undoBufferDescription(curve).postProcessDescription.section == section; });
}

template <class T>
void wxSinglePlotWidgetUndoBufferEntry<T>::clearSectionPtrsForDestructor() {
  for (T& curve : curveData) undoBufferDescription(curve).postProcessDescription.section = nullptr;
}

// Opens a step and makes it the newest done one. The redo tail is cut off first, so a new action
// ends all redo: with 5 steps and undoPosition 3, steps 3 and 4 go and the new step becomes index
// 3, with undoPosition 4. A disabled buffer returns its size unchanged, and the record calls that
// follow are refused too.
template <class T>
size_t wxSinglePlotWidgetUndoBuffer<T>::startStep(undo_buffer_action_type type) {
  if (!flagUndoBufferEnabled) return undoEntries.size();
  checkMaxSize();
  undoEntries.resize(std::min<size_t>(undoPosition, undoEntries.size()));
  undoEntries.emplace_back(type);
  undoPosition = static_cast<uint32_t>(undoEntries.size());
  return undoEntries.size();
}

template <class T>
void wxSinglePlotWidgetUndoBuffer<T>::checkMaxSize() {
  // Makes room for one more step, so 99 stay: with 100 steps, drop is 1 and an undoPosition of 100
  // becomes 99. The position moves with the erased front, or it would point one step too far.
  if (undoEntries.size() >= maxUndoSteps) {
    const size_t drop = undoEntries.size() - (maxUndoSteps - 1);
    undoEntries.erase(undoEntries.begin(), undoEntries.begin() + static_cast<long>(drop));
    undoPosition = undoPosition > drop ? static_cast<uint32_t>(undoPosition - drop) : 0;
  }
  undoPosition = std::min<uint32_t>(undoPosition, static_cast<uint32_t>(undoEntries.size()));
}

template <class T>
T* wxSinglePlotWidgetUndoBuffer<T>::record(undo_buffer_action_type type, const T& curve) {
  // A step of the other kind refuses the curve, since undo replays a whole step as one kind. The
  // returned pointer holds only until the next curve is appended to that step.
  if (!flagUndoBufferEnabled || undoEntries.empty() || undoEntries.back().actionType != type) return nullptr;
  undoEntries.back().curveData.push_back(curve);
  return &undoEntries.back().curveData.back();
}

template <class T>
void wxSinglePlotWidgetUndoBuffer<T>::addToAddedCurvesRealPart(const T& curve) {
  // For the table view nothing is recorded at all, not even the whole curve.
  if (!undoBufferHasParts(static_cast<const T*>(nullptr))) return;
  if (T* copy = record(undo_buffer_added_curves, curve)) undoBufferKeepOnlyPart(*copy, true);
}

template <class T>
void wxSinglePlotWidgetUndoBuffer<T>::addToAddedCurvesImagPart(const T& curve) {
  if (!undoBufferHasParts(static_cast<const T*>(nullptr))) return;
  if (T* copy = record(undo_buffer_added_curves, curve)) undoBufferKeepOnlyPart(*copy, false);
}

template <class T>
void wxSinglePlotWidgetUndoBuffer<T>::addToRemovedCurvesRealPart(const T& curve) {
  if (!undoBufferHasParts(static_cast<const T*>(nullptr))) return;
  if (T* copy = record(undo_buffer_removed_curves, curve)) undoBufferKeepOnlyPart(*copy, true);
}

template <class T>
void wxSinglePlotWidgetUndoBuffer<T>::addToRemovedCurvesImagPart(const T& curve) {
  if (!undoBufferHasParts(static_cast<const T*>(nullptr))) return;
  if (T* copy = record(undo_buffer_removed_curves, curve)) undoBufferKeepOnlyPart(*copy, false);
}

template <class T>
void wxSinglePlotWidgetUndoBuffer<T>::removeLastEntryIfEmpty() {
  // Takes back a startStep whose action touched no curve. The redo tail that startStep cut off
  // does not come back.
  if (!flagUndoBufferEnabled || undoEntries.empty() || !undoEntries.back().curveData.empty()) return;
  undoEntries.pop_back();
  // A position past the end would make the next undo hand back nothing.
  undoPosition = std::min<uint32_t>(undoPosition, static_cast<uint32_t>(undoEntries.size()));
}

template <class T>
typename wxSinglePlotWidgetUndoBuffer<T>::entry_type& wxSinglePlotWidgetUndoBuffer<T>::getPreviousUndo() {
  // The position drops first, so the step handed out becomes the head of the redo tail: from 3 of
  // 3 steps, undo returns index 2 and leaves position 2, and getNextRedo then returns the same
  // step and restores 3. The enabled flag is not tested here; checkCanUndo and checkCanRedo do
  // that.
  if (undoPosition > 0) --undoPosition;
  return undoPosition < undoEntries.size() ? undoEntries[undoPosition] : emptyEntry;
}

template <class T>
typename wxSinglePlotWidgetUndoBuffer<T>::entry_type& wxSinglePlotWidgetUndoBuffer<T>::getNextRedo() {
  if (undoPosition >= undoEntries.size()) return emptyEntry;
  return undoEntries[undoPosition++];
}

template <class T>
template <class Test>
void wxSinglePlotWidgetUndoBuffer<T>::removeCurvesIf(Test&& test) {
  size_t k = 0;
  while (k < undoEntries.size()) {
    test(undoEntries[k]);
    if (!undoEntries[k].curveData.empty()) {
      ++k;
      continue;
    }
    // After the erase the next step sits at k, so k must not advance.
    undoEntries.erase(undoEntries.begin() + static_cast<long>(k));
    // Only a done step, with index k below undoPosition, lowers it. With undoPosition 2, erasing
    // step 1 gives 1, while erasing step 2, a redo step, leaves 2.
    if (undoPosition != 0 && undoPosition >= k + 1) --undoPosition;
  }
}

template <class T>
void wxSinglePlotWidgetUndoBuffer<T>::closeAllThatIsMarked() {
  removeCurvesIf([](entry_type& entry) { entry.closeAllThatIsMarked(); });
}

template <class T>
void wxSinglePlotWidgetUndoBuffer<T>::removeCurves(const ox3::cCurvePlotDataSection* section) {
  removeCurvesIf([section](entry_type& entry) { entry.removeCurves(section); });
}

template <class T>
void wxSinglePlotWidgetUndoBuffer<T>::clearSectionPtrsForDestructor() {
  for (entry_type& entry : undoEntries) entry.clearSectionPtrsForDestructor();
  // emptyEntry is handed out by mutable reference, so it may hold curves as well.
  emptyEntry.clearSectionPtrsForDestructor();
}

void singlePlotWidgetUndoBuffer::makeSureCurveNameIsNotTooLong(std::string& name) {
  if (name.size() <= 20) return;
  static const std::string separator = " - ";
  std::vector<size_t> positions;
  for (size_t at = name.find(separator); at != std::string::npos; at = name.find(separator, at + 1)) {
    positions.push_back(at);
  }
  if (positions.empty()) return;
  size_t widest = 0, previous = 0;
  // The widest stretch between separators sets the line width; text after the last separator does
  // not count. For "alpha - beta - gamma - delta" the separators are at 5, 12 and 20, the
  // stretches 5, 7 and 8, so widest is 8.
  for (size_t at : positions) {
    widest = std::max(widest, at - previous);
    previous = at;
  }
  size_t lastBreak = 0, inserted = 0;
  for (size_t at : positions) {
    // In that example 5 is too short, while 12 and then 20 (8 past the last break) get a line
    // feed. The positions belong to the unchanged name, hence the shift by the feeds already
    // inserted.
    if (at - lastBreak >= widest) {
      name.insert(at + inserted, 1, '\n');
      ++inserted;
      lastBreak = at;
    }
  }
}

std::string cCopyFailureFlags::reason() const {
  // Just one reason is given even when several flags are set; a data type mismatch outranks the
  // axes, here and below.
  if (flagIncompatX || flagIncompatY) {
    if (flagIncompatDataType) return "(incompatible data type)";
    if (flagIncompatX && flagIncompatY) return "(incompatible x and y axes)";
    return flagIncompatY ? "(incompatible y axes)" : "(incompatible x axes)";
  }
  if (flagIncompatDataType) return "(incompatible data type)";
  if (flagIncompatNbSweepVariables) return "(incompatible number of x axes)";
  if (flagNoCurveSelected) return "(no curve selected)";
  if (flagTargetRefusedDnd) return "(incompatible drop target)";
  if (flagOnlySingleSelection) return "(only a single selection of curves can be moved)";
  if (flagBadDropPosition) return "(the new position is not allowed)";
  return "";
}

std::string cCopyFailureFlags::message(bool dragAndDrop, const wxZeruZarurereClipBoard& clipBoard,
                                       const std::string& targetName, ox3::cOxLogger& logger) const {
  const std::string why = reason();
  if (why.empty()) return why;
  const std::string quoted = "\"" + targetName + "\"";
  const bool named = !targetName.empty();
  std::string text;
  if (dragAndDrop) {
    if (clipBoard.flagDropSomeAccepted) {
      text = named ? "Some curves were not accepted in " + quoted + " " + why + "."
                   : "Some curves were not accepted in " + why + ".";
    } else {
      text = named ? "Drag-and-drop operation to " + quoted + " failed " + why + "."
                   : "Drag-and-drop operation failed " + why + ".";
    }
  } else {
    const size_t entries = clipBoard.clipBoardEntries.size();
    const size_t accepted = static_cast<size_t>(
        std::count_if(clipBoard.clipBoardEntries.begin(), clipBoard.clipBoardEntries.end(),
                      [](const zeruZarurereClipBoard::cClipBoardEntry& entry) { return entry.flagAccepted; }));
    // Must come before the test for zero accepted, which an empty clipboard would also meet. With
    // 3 entries, 1 accepted gives the "Some curves" text and 0 the "failed" text.
    if (entries == 0 || accepted == entries) return why;
    if (accepted == 0) {
      text = named ? "Copy-and-paste operation to " + quoted + " failed " + why + "."
                   : "Copy-and-paste operation failed " + why + ".";
    } else {
      text = named ? "Some curves were not accepted in " + quoted + " " + why + "."
                   : "Some curves were not accepted " + why + ".";
    }
  }
  logger.warnMsg(text);
  return text;
}

// The template bodies live in this file only, so a further T needs its own instantiation here and
// an extern declaration in the header, or it will not link.
template class singlePlotWidgetUndoBuffer::wxSinglePlotWidgetUndoBufferEntry<wxSinglePlotWidgetData>;
template class singlePlotWidgetUndoBuffer::wxSinglePlotWidgetUndoBufferEntry<wxDescUndoBufferEntry>;
template class wxSinglePlotWidgetUndoBuffer<wxSinglePlotWidgetData>;
template class wxSinglePlotWidgetUndoBuffer<wxDescUndoBufferEntry>;
