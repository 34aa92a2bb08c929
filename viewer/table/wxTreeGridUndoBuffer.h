#ifndef OX_VIEWER_TABLE_WXTREEGRIDUNDOBUFFER_H
#define OX_VIEWER_TABLE_WXTREEGRIDUNDOBUFFER_H

#include <cstddef>
#include <vector>

#include "viewer/curves/wxCurveDescription.h"
#include "waveform/values/derivedCurveFunction.h"

// The spreadsheet's undo records: a list of entries, each "curves added"
// (1) or "curves removed" (2) with the curve, its conversion and the curve
// position each column had. Opening an entry discards the entries after
// the current position and keeps at most maxEntries; while disabled,
// nothing is opened or appended. The records own their descriptions (which
// keep the curves loaded). GUI thread only.
class wxTreeGridUndoBuffer {
 public:
  using conversion_type = ox3::derivedCurveFunction::complex_data_conversion_type;

  struct cRecord {
    wxCurveDescription curve;
    conversion_type conversion = ox3::derivedCurveFunction::conversion_undefined;
    unsigned column = 0;
  };
  // What an entry's records did, which its undo reverses.
  enum entry_type : unsigned { entry_added = 1, entry_removed = 2 };
  struct cEntry {
    unsigned type = entry_added;
    std::vector<cRecord> records;
  };

  static constexpr size_t maxEntries = 100;

  void addedCurves() { open(entry_added); }
  void removedCurves() { open(entry_removed); }
  // Appends to the last entry when it is of that type and enabled.
  void addToAddedCurves(const wxCurveDescription& curve, conversion_type conversion, unsigned column);
  void addToRemovedCurves(const wxCurveDescription& curve, conversion_type conversion, unsigned column);
  void removeLastEntryIfEmpty();
  void setFlagUndoBufferEnabled(bool on) { enabled = on; }
  bool getFlagUndoBufferEnabled() const { return enabled; }
  bool checkCanUndo() const { return position > 0; }
  bool checkCanRedo() const { return position < entries.size(); }
  // The entry before the current position, which moves back; null when none.
  cEntry* getPreviousUndo();
  // The entry at the current position, which moves on; null when none.
  cEntry* getNextRedo();
  void clearUndoBuffer() {
    entries.clear();
    position = 0;
  }
  // Drops every record whose section is marked for closing, then empty
  // entries.
  void closeAllThatIsMarked();
  // Every record forgets its curve without giving back its references.
  void clearSectionPtrsForDestructor();
  size_t size() const { return entries.size(); }
  const std::vector<cEntry>& allEntries() const { return entries; }

  // ---- failure flags of paste and drop
  bool incompatX = false, incompatY = false, incompatDataType = false, incompatNbSweepVariables = false;
  bool noCurveSelected = false, targetRefusedDnd = false, onlySingleSelection = false, badDropPosition = false;
  void resetCopyFailureFlags() {
    incompatX = incompatY = incompatDataType = incompatNbSweepVariables = false;
    noCurveSelected = targetRefusedDnd = onlySingleSelection = badDropPosition = false;
  }

 private:
  void open(unsigned type);
  void append(unsigned type, const wxCurveDescription& curve, conversion_type conversion, unsigned column);

  std::vector<cEntry> entries;
  size_t position = 0;
  bool enabled = true;
};

#endif  // OX_VIEWER_TABLE_WXTREEGRIDUNDOBUFFER_H
