#ifndef OX_VIEWER_PLOTS_WXSINGLEPLOTWIDGETUNDOBUFFER_H
#define OX_VIEWER_PLOTS_WXSINGLEPLOTWIDGETUNDOBUFFER_H

#include <cstdint>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "viewer/curves/wxCurveDescription.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/values/derivedCurveFunction.h"

class wxZeruZarurereClipBoard;

namespace ox3 {
class cCurvePlotDataSection;
}

namespace singlePlotWidgetUndoBuffer {

enum undo_buffer_action_type : int32_t {
  undo_buffer_no_action = 0,
  // Undo removes the curves, redo adds them again.
  undo_buffer_added_curves = 1,
  // Undo adds the curves again, redo removes them.
  undo_buffer_removed_curves = 2,
};

// A curve as the table view records it.
class wxDescUndoBufferEntry {
 public:
  wxCurveDescription curveDescription;
  ox3::derivedCurveFunction::complex_data_conversion_type complexConversion =
      ox3::derivedCurveFunction::conversion_undefined;
  uint32_t tableColumn = 0;
};

// One step: its kind and full copies of the curves it touched, in the
// order they were recorded.
template <class T>
class wxSinglePlotWidgetUndoBufferEntry {
 public:
  undo_buffer_action_type actionType = undo_buffer_no_action;
  std::vector<T> curveData;

  wxSinglePlotWidgetUndoBufferEntry() = default;
  explicit wxSinglePlotWidgetUndoBufferEntry(undo_buffer_action_type type) : actionType(type) {}
  // The curves of data from start on; none when start is past the end.
  wxSinglePlotWidgetUndoBufferEntry(undo_buffer_action_type type, const std::vector<T>& data, size_t start)
      : actionType(type) {
    if (start < data.size()) curveData.assign(data.begin() + static_cast<long>(start), data.end());
  }

  undo_buffer_action_type getType() const { return actionType; }
  std::vector<T>& data() { return curveData; }
  const std::vector<T>& data() const { return curveData; }

  // Erase the curves whose section is closing (or is the given one).
  void closeAllThatIsMarked();
  void removeCurves(const ox3::cCurvePlotDataSection* section);
  void clearSectionPtrsForDestructor();
};

// Words wrapped at " - " for tool tips: names over 20 characters get a
// line feed before each separator that ends a stretch at least as wide as
// the widest one.
void makeSureCurveNameIsNotTooLong(std::string& name);

// The failure message of a paste (dragAndDrop false) or drop from the
// eight copy-failure flags, in the order reason flags are tested; empty
// without a flag. See wxSinglePlotWidgetUndoBuffer::printDnDErrorMessage.
struct cCopyFailureFlags {
  bool flagIncompatX = false;
  bool flagIncompatY = false;
  bool flagIncompatDataType = false;
  bool flagIncompatNbSweepVariables = false;
  bool flagNoCurveSelected = false;
  bool flagTargetRefusedDnd = false;
  bool flagOnlySingleSelection = false;
  bool flagBadDropPosition = false;

  std::string reason() const;
  std::string message(bool dragAndDrop, const wxZeruZarurereClipBoard& clipBoard, const std::string& targetName,
                      ox3::cOxLogger& logger) const;
};

}  // namespace singlePlotWidgetUndoBuffer

// The undo and redo history of curve additions and removals: at most 100
// steps, oldest first; steps from undoPosition on are the redo tail. The
// owner starts a step, records its curves, then drops the step if it
// stayed empty; undo and redo hand back a step the owner replays by its
// kind, or emptyEntry when there is none. undoPosition never exceeds the
// number of steps. A disabled buffer records nothing and refuses undo and
// redo (owners disable it while they replay).
//
// It also carries the eight copy-failure flags that pastes and drops set
// and builds their message. GUI thread only.
//
// T is wxSinglePlotWidgetData (plots) or wxDescUndoBufferEntry (the table
// view); the part-recording operations act only for plots.
template <class T>
class wxSinglePlotWidgetUndoBuffer : public singlePlotWidgetUndoBuffer::cCopyFailureFlags {
 public:
  using entry_type = singlePlotWidgetUndoBuffer::wxSinglePlotWidgetUndoBufferEntry<T>;
  static constexpr size_t maxUndoSteps = 100;

  bool flagUndoBufferEnabled = true;
  std::vector<entry_type> undoEntries;
  uint32_t undoPosition = 0;
  entry_type emptyEntry;

  // ---- recording; the new number of steps
  size_t addedCurves() { return startStep(singlePlotWidgetUndoBuffer::undo_buffer_added_curves); }
  size_t removedCurves() { return startStep(singlePlotWidgetUndoBuffer::undo_buffer_removed_curves); }
  // Appended to the last step only when it is of that kind; never starts
  // one.
  void addToAddedCurves(const T& curve) { record(singlePlotWidgetUndoBuffer::undo_buffer_added_curves, curve); }
  void addToRemovedCurves(const T& curve) { record(singlePlotWidgetUndoBuffer::undo_buffer_removed_curves, curve); }
  // One part of a complex curve: the copy's other part is switched off.
  void addToAddedCurvesRealPart(const T& curve);
  void addToAddedCurvesImagPart(const T& curve);
  void addToRemovedCurvesRealPart(const T& curve);
  void addToRemovedCurvesImagPart(const T& curve);
  // Drops the last step when it recorded no curve.
  void removeLastEntryIfEmpty();

  // ---- undo and redo
  bool checkCanUndo() const { return flagUndoBufferEnabled && !undoEntries.empty() && undoPosition != 0; }
  bool checkCanRedo() const {
    return flagUndoBufferEnabled && !undoEntries.empty() && undoPosition < undoEntries.size();
  }
  entry_type& getPreviousUndo();
  entry_type& getNextRedo();

  // ---- maintenance
  void clearUndoBuffer() {
    undoEntries.clear();
    undoPosition = 0;
  }
  // Drops curves of closing sections (or of one section) and the steps
  // they leave empty; a done step that vanishes lowers undoPosition.
  void closeAllThatIsMarked();
  void removeCurves(const ox3::cCurvePlotDataSection* section);
  // Sections are gone: recorded curves forget them without giving back
  // references.
  void clearSectionPtrsForDestructor();
  // Drops the oldest steps while 100 or more exist.
  void checkMaxSize();

  void setFlagUndoBufferEnabled(bool on) { flagUndoBufferEnabled = on; }
  bool getFlagUndoBufferEnabled() const { return flagUndoBufferEnabled; }
  std::vector<entry_type>& buffer() { return undoEntries; }

  // ---- copy failures
  void resetCopyFailureFlags() { static_cast<singlePlotWidgetUndoBuffer::cCopyFailureFlags&>(*this) = {}; }
  void setFlagIncompatX() { flagIncompatX = true; }
  void resetFlagIncompatX() { flagIncompatX = false; }
  void setFlagIncompatY() { flagIncompatY = true; }
  void setFlagIncompatDataType() { flagIncompatDataType = true; }
  void setFlagIncompatNbSweepVariables() { flagIncompatNbSweepVariables = true; }
  void setFlagNoCurveSelected() { flagNoCurveSelected = true; }
  void setFlagTargetRefusedDnd() { flagTargetRefusedDnd = true; }
  void setFlagOnlySingleSelection() { flagOnlySingleSelection = true; }
  void setFlagBadDropPosition() { flagBadDropPosition = true; }
  bool getFlagOnlySingleSelection() const { return flagOnlySingleSelection; }
  bool getFlagBadDropPosition() const { return flagBadDropPosition; }

  void makeSureCurveNameIsNotTooLong(std::string& name) const {
    singlePlotWidgetUndoBuffer::makeSureCurveNameIsNotTooLong(name);
  }
  // Paste: the clipboard's entries and those accepted decide the wording;
  // drop: its flagDropSomeAccepted. A composed message is logged as a
  // warning; when every pasted entry was accepted the bare reason comes
  // back unlogged.
  std::string printDnDErrorMessage(bool dragAndDrop, const wxZeruZarurereClipBoard& clipBoard,
                                   const std::string& targetName, ox3::cOxLogger& logger) const {
    return message(dragAndDrop, clipBoard, targetName, logger);
  }

 private:
  size_t startStep(singlePlotWidgetUndoBuffer::undo_buffer_action_type type);
  T* record(singlePlotWidgetUndoBuffer::undo_buffer_action_type type, const T& curve);
  template <class Test>
  void removeCurvesIf(Test&& test);
};

extern template class singlePlotWidgetUndoBuffer::wxSinglePlotWidgetUndoBufferEntry<wxSinglePlotWidgetData>;
extern template class singlePlotWidgetUndoBuffer::wxSinglePlotWidgetUndoBufferEntry<
    singlePlotWidgetUndoBuffer::wxDescUndoBufferEntry>;
extern template class wxSinglePlotWidgetUndoBuffer<wxSinglePlotWidgetData>;
extern template class wxSinglePlotWidgetUndoBuffer<singlePlotWidgetUndoBuffer::wxDescUndoBufferEntry>;

#endif  // OX_VIEWER_PLOTS_WXSINGLEPLOTWIDGETUNDOBUFFER_H
