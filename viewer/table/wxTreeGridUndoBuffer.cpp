/*
 * Undo and redo share one vector split by position: entries below it can be undone, those from it
 * on redone. An entry is opened first, then filled, and can be dropped again if it stayed empty.
 * Stepping only moves position and hands out the entry; applying it is left to the caller.
 */
#include "viewer/table/wxTreeGridUndoBuffer.h"

#include "viewer/table/wxTreeGridSectionData.h"

#include <algorithm>


void wxTreeGridUndoBuffer::open(unsigned type) {
  if (!enabled) return;
  entries.resize(position);
  if (entries.size() >= maxEntries) entries.erase(entries.begin());
  entries.push_back(cEntry{type, {}});
  position = entries.size();
}

void wxTreeGridUndoBuffer::append(unsigned type, const wxCurveDescription& curve, conversion_type conversion,
                                  unsigned column) {
  // After an undo, position lies below the size, so records arriving then are dropped instead of
  // joining an entry already undone.
  if (!enabled || entries.empty() || position != entries.size() || entries.back().type != type) return;
  entries.back().records.push_back(cRecord{curve, conversion, column});
}

void wxTreeGridUndoBuffer::addToAddedCurves(const wxCurveDescription& curve, conversion_type conversion,
                                            unsigned column) {
  append(entry_added, curve, conversion, column);
}

void wxTreeGridUndoBuffer::addToRemovedCurves(const wxCurveDescription& curve, conversion_type conversion,
                                              unsigned column) {
  append(entry_removed, curve, conversion, column);
}

void wxTreeGridUndoBuffer::removeLastEntryIfEmpty() {
  if (!enabled || entries.empty() || position != entries.size() || !entries.back().records.empty()) return;
  entries.pop_back();
  position = entries.size();
}

wxTreeGridUndoBuffer::cEntry* wxTreeGridUndoBuffer::getPreviousUndo() {
  if (position == 0) return nullptr;
  // The pointer goes into the vector, so a later open or erase can invalidate it.
  return &entries[--position];
}

wxTreeGridUndoBuffer::cEntry* wxTreeGridUndoBuffer::getNextRedo() {
  if (position >= entries.size()) return nullptr;
  return &entries[position++];
}

void wxTreeGridUndoBuffer::closeAllThatIsMarked() {
  for (size_t i = 0; i < entries.size();) {
    auto& records = entries[i].records;
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const cRecord& r) {
                                   return wxTreeGridCurveIsClosing(r.curve.postProcessDescription);
                                 }),
                  records.end());
    if (records.empty()) {
      entries.erase(entries.begin() + static_cast<long>(i));
      // Keeps the same entry next for redo: with position 2 of 3, erasing entry 0 gives 1. An
      // erase at or past position leaves it alone.
      if (position > i) --position;
    } else {
      ++i;
    }
  }
}

void wxTreeGridUndoBuffer::clearSectionPtrsForDestructor() {
  for (auto& entry : entries)
    for (auto& record : entry.records) record.curve.invalidate();
}
