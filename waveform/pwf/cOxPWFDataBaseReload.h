/*
 * Brings a reader's copy of a growing database up to date and answers whether cached data must be
 * reloaded. New state comes either from the file, once it has grown, or from the server's change
 * record, compared with the previous one. Both routes discard loaded sections that have since
 * completed, so that these are read again from their final record. The check methods answer from
 * mCurrentChanges while connected and report a change when there is no connection to rely on.
 */
#ifndef OX_WAVEFORM_PWF_COXPWFDATABASERELOAD_H
#define OX_WAVEFORM_PWF_COXPWFDATABASERELOAD_H

// The reader's change tracking of cOxPWFDataBase: updates from the grown
// file and from the server's change record, and the reload checks;
// included by cOxPWFDataBase.h only.

#include <algorithm>

namespace ox3 {

template <class File, class StringTable, class Variable>
void cOxPWFDataBase<File, StringTable, Variable>::updateDbFromFile() {
  if (!this->checkIfFileIsOpen() || this->checkIfFileIsWritable()) return;
  const uint64_t size = this->getFileSize();
  // Growth is the sole trigger: a file of equal or smaller size is not read again.
  if (size <= mLastFileSize) return;
  mLastFileSize = size;
  this->readFileContents();
  this->readDataBase();
  const uint64_t known = std::min<uint64_t>(mCurrentChanges.mSectionChanges.size(),
                                            this->entries().size());
  for (uint64_t i = 0; i < known; ++i) {
    cOxPWFDataBaseSectionChanges& record = mCurrentChanges.mSectionChanges[i];
    Info& entry = this->entries()[i];
    // What passes this test is a section that was still incomplete in the record and is complete
    // in the file just read.
    if (record.mFlagSectionIsComplete || !entry.getFlagComplete()) continue;
    // Flag and position are set here because the closing updateFromDb skips complete records. The
    // curve counts in the record therefore stay as last seen before completion.
    record.mFlagSectionIsComplete = true;
    record.mSectionRecord = entry.record();
    this->mSectionTable.removeSection(entry);
  }
  // Both tables must be read before the final update, which stores their sizes and adds records
  // for sections beyond the known range.
  this->readTypeTable();
  this->readStringTable();
  mCurrentChanges.updateFromDb(*this, this->entries());
}

// Expects the older state in mPreviousChanges and the newly received one in mCurrentChanges.
// Entries are updated even when their section is not loaded; only loaded data needs discarding.
template <class File, class StringTable, class Variable>
void cOxPWFDataBase<File, StringTable, Variable>::updateSectionsFromChangeInfo() {
  std::vector<Info>& entries = this->entries();
  const auto& previous = mPreviousChanges.mSectionChanges;
  const auto& current = mCurrentChanges.mSectionChanges;
  // The claimed count and the three vectors can differ in length, so the smallest of the four
  // keeps every index below valid.
  const uint64_t known = std::min<uint64_t>(
      {mPreviousChanges.mNumberOfSections, previous.size(), current.size(), entries.size()});
  for (uint64_t i = 0; i < known; ++i) {
    Info& entry = entries[i];
    if (entry.getFlagComplete()) continue;
    if (Section* section = entry.getSectionPtr()) {
      // A section that completes is read from its record: the value-block
      // lists the server gave lack the blocks written at the release.
      if (current[i].mFlagSectionIsComplete || previous[i].checkSectionChanged(current[i])) {
        this->mSectionTable.removeSection(entry);
      } else {
        // The number of curves is unchanged here, so the section can stay and single curves are
        // released. The comparison reports any curve that now has values, so 5 before and 5 now is
        // released while 0 and 0 is kept. The size it fills in is not needed.
        const uint64_t curves =
            std::min<uint64_t>(previous[i].mVariableSizes.size(), section->variables().size());
        for (uint64_t j = 0; j < curves; ++j) {
          uint64_t size = 0;
          if (previous[i].checkCurveChanged(current[i], j, size)) section->variables()[j].release();
        }
      }
    }
    entry.setFlagComplete(current[i].mFlagSectionIsComplete);
    entry.record() = current[i].mSectionRecord;
    entry.setName(current[i].mSectionNameIndex);
    // A complete section is read from its record, so an empty one is inconsistent. It is only
    // reported, and the loop goes on.
    if (entry.getFlagComplete() && entry.record().checkIsEmpty())
      noclMsg("cOxPWFDataBase<DB_T, STR_T, VAR_T>::updateSectionsFromChangeInfo : inconsistency (update)!");
  }
  // Only sections the record describes are added, whatever count it claims.
  const uint64_t total = std::min<uint64_t>(mCurrentChanges.mNumberOfSections, current.size());
  // If the record claims 7 sections but describes 5, entries grow to 5. The reference is taken
  // anew in each round because emplace_back may move the elements.
  for (uint64_t i = entries.size(); i < total; ++i) {
    entries.emplace_back(i);
    Info& entry = entries.back();
    entry.setFlagComplete(current[i].mFlagSectionIsComplete);
    entry.record() = current[i].mSectionRecord;
    entry.setName(current[i].mSectionNameIndex);
    if (entry.getFlagComplete() && entry.record().checkIsEmpty())
      noclMsg("cOxPWFDataBase<DB_T, STR_T, VAR_T>::updateSectionsFromChangeInfo : inconsistency (new)!");
  }
}

// More than a query: without a connection it tries to set one up, and the answer is whether that
// worked.
template <class File, class StringTable, class Variable>
bool cOxPWFDataBase<File, StringTable, Variable>::checkIfReloadMakesSense() {
  if (this->getFlagFileIsComplete()) return false;
  if (mClientSocket.checkIsConnected()) return true;
  return establishServerConnetction();
}

template <class File, class StringTable, class Variable>
bool cOxPWFDataBase<File, StringTable, Variable>::checkIncrementalReloadPossible() {
  if (!this->checkIfFileIsOpen() || this->checkIfFileIsWritable()) return false;
  const uint64_t stamp = this->getCreationTimeStamp();
  if (this->readFileInformation() == pwf_ok && this->getCreationTimeStamp() == stamp) return true;
  // The failed attempt may have loaded another file's stamp. Putting the old one back keeps later
  // calls comparing with the document that is actually loaded.
  this->setCreationTimeStamp(stamp);
  return false;
}

template <class File, class StringTable, class Variable>
bool cOxPWFDataBase<File, StringTable, Variable>::checkIfCurveChanged(uint64_t section,
                                                                      uint64_t curve,
                                                                      uint64_t& size,
                                                                      uint64_t& changeIndex) {
  // After a server failure the records may lag behind, so the curve counts as changed even while
  // connected. The caller's size and changeIndex are then left alone.
  if (!mClientSocket.checkIsConnected() || mServerFailureCount != 0) return true;
  return mCurrentChanges.checkIfCurveChanged(section, curve, size, changeIndex);
}

template <class File, class StringTable, class Variable>
bool cOxPWFDataBase<File, StringTable, Variable>::checkIfSectionNumberOfCurvesChanged(
    uint64_t section, uint64_t count) {
  // Without a connection the records are not consulted. With one, a complete section still answers
  // true even if the count matches.
  if (!mClientSocket.checkIsConnected()) return true;
  return mCurrentChanges.checkSectionNumberOfCurvesChanged(section, count);
}

template <class File, class StringTable, class Variable>
bool cOxPWFDataBase<File, StringTable, Variable>::checkIfSectionPropertiesChanged(
    uint64_t section, uint64_t count) {
  // The same rule holds for properties: no connection means changed, and so does a section the
  // records do not know or mark as complete.
  if (!mClientSocket.checkIsConnected()) return true;
  return mCurrentChanges.checkSectionPropertiesChanged(section, count);
}

}  // namespace ox3

#endif  // OX_WAVEFORM_PWF_COXPWFDATABASERELOAD_H
