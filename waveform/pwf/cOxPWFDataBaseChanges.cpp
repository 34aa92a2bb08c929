/*
 * Compares compact records of a database's state, holding table sizes plus a value count and an
 * overwrite counter per curve, so that a reader can tell which curves to fetch again. The
 * whole-database methods check the section index and hand the question on to that section's
 * record. A comparison runs either against numbers the caller keeps or against a newer record
 * passed as other. The same records travel through the serializer, so each serialize and its
 * deserialize have to agree on field order and on which optional parts are present.
 */
#include "waveform/pwf/cOxPWFDataBaseChanges.h"

#include <iostream>

namespace ox3 {

// ---- one section ----

void cOxPWFDataBaseSectionChanges::incrementSpecialVariableChangeIndex(uint64_t variable) {
  // Counters are created on first use, and the slots skipped over are filled with 0, which equals
  // a missing counter. Variable 3 on an empty vector gives four slots holding 0, 0, 0 and then 1.
  if (mSpecialVariableChangeIndices.size() <= variable)
    mSpecialVariableChangeIndices.resize(variable + 1, 0);
  ++mSpecialVariableChangeIndices[variable];
}

// The size is tested first and returns at once, so changeIndex keeps its old value in that case.
// If a curve goes from 10 to 12 values while its counter goes from 0 to 1, the first call answers
// true and stores 12, the second answers true and stores 1, and the third answers false.
bool cOxPWFDataBaseSectionChanges::checkCurveChanged(uint64_t curve, uint64_t& size,
                                                     uint64_t& changeIndex) const {
  // A curve without a recorded count is reported as changed, with both of the caller's numbers
  // left as they were.
  if (curve >= mVariableSizes.size()) return true;
  if (mVariableSizes[curve] != size) {
    size = mVariableSizes[curve];
    return true;
  }
  // Storing 0 keeps the caller in step with a counter created later: growth fills with 0, so the
  // first real overwrite yields 1 and is noticed.
  if (curve >= mSpecialVariableChangeIndices.size()) {
    changeIndex = 0;
    return false;
  }
  if (mSpecialVariableChangeIndices[curve] == changeIndex) return false;
  changeIndex = mSpecialVariableChangeIndices[curve];
  return true;
}

// This object is the older record and other the newer one. The newer count goes into size before
// any comparison, so the caller has it even when the answer is false. The first two tests matter
// for a curve that is now empty: 5 values before and 0 now is a change, while 0 and 0 with equal
// counters is not.
bool cOxPWFDataBaseSectionChanges::checkCurveChanged(const cOxPWFDataBaseSectionChanges& other,
                                                     uint64_t curve, uint64_t& size) const {
  if (curve >= other.mVariableSizes.size()) return false;
  size = other.mVariableSizes[curve];
  if (curve < mVariableSizes.size() && mVariableSizes[curve] != size) return true;
  if (curve < mSpecialVariableChangeIndices.size() &&
      curve < other.mSpecialVariableChangeIndices.size() &&
      mSpecialVariableChangeIndices[curve] != other.mSpecialVariableChangeIndices[curve])
    return true;
  // Values may have been overwritten without a count changing.
  return size != 0;
}

// The completeness flag goes first because deserialize needs it to know whether a section record
// follows at the end.
void cOxPWFDataBaseSectionChanges::serialize(pwf_1::cPWFSerializer& s) const {
  s.serializeBasic(mFlagSectionIsComplete);
  s.serializeBasic(mSectionNameIndex);
  s.serializeBasic(mVariableSizes);
  s.serializeBasic(mSpecialVariableChangeIndices);
  s.serializeBasic(mNumberOfProperties);
  if (mFlagSectionIsComplete) mSectionRecord.serialize(s);
}

void cOxPWFDataBaseSectionChanges::deserialize(pwf_1::cPWFSerializer& s) {
  s.deserializeBasic(mFlagSectionIsComplete);
  s.deserializeBasic(mSectionNameIndex);
  s.deserializeBasic(mVariableSizes);
  s.deserializeBasic(mSpecialVariableChangeIndices);
  s.deserializeBasic(mNumberOfProperties);
  // An incomplete section sends no record, so a position left from an earlier use of this object
  // has to be wiped here.
  mSectionRecord.clear();
  if (mFlagSectionIsComplete) mSectionRecord.deserialize(s);
}

void cOxPWFDataBaseSectionChanges::printChanges() const {
  std::cout << "  > mFlagSectionIsComplete is " << (mFlagSectionIsComplete ? "TRUE" : "FALSE")
            << "\n  > mSectionRecord == ( " << mSectionRecord.mPosition << " , "
            << mSectionRecord.mSize << " ) \n";
  if (mNumberOfProperties != 0) std::cout << "  > mNumberOfProperties : " << mNumberOfProperties << "\n";
  std::cout << "  > nb of variables : " << mVariableSizes.size() << "\n";
  for (size_t i = 0; i < mVariableSizes.size(); ++i)
    std::cout << "  > the size of variable #" << i << " : " << mVariableSizes[i] << "\n";
  for (size_t i = 0; i < mSpecialVariableChangeIndices.size(); ++i)
    std::cout << "  > the change index of variable #" << i << " : "
              << mSpecialVariableChangeIndices[i] << "\n";
}

// This object is the state before and other the state after, which is why a set flag on this side
// prints as a change from TRUE to FALSE.
void cOxPWFDataBaseSectionChanges::printChanges(const cOxPWFDataBaseSectionChanges& other) const {
  if (mFlagSectionIsComplete != other.mFlagSectionIsComplete)
    std::cout << (mFlagSectionIsComplete ? "  > mFlagSectionIsComplete changed from TRUE to FALSE\n"
                                         : "  > mFlagSectionIsComplete changed from FALSE to TRUE\n");
  if (mNumberOfProperties != other.mNumberOfProperties)
    std::cout << "  > mNumberOfProperties changed from " << mNumberOfProperties << " to "
              << other.mNumberOfProperties << "\n";
  if (mVariableSizes.size() != other.mVariableSizes.size())
    std::cout << "  > nb of variables changed from " << mVariableSizes.size() << " to "
              << other.mVariableSizes.size() << "\n";
  // Only indices present on both sides are compared; variables added or dropped show up in the
  // count line above.
  for (size_t i = 0; i < std::min(mVariableSizes.size(), other.mVariableSizes.size()); ++i)
    if (mVariableSizes[i] != other.mVariableSizes[i])
      std::cout << "  > the size of variable #" << i << " changed from " << mVariableSizes[i]
                << " to " << other.mVariableSizes[i] << "\n";
  const auto& mine = mSpecialVariableChangeIndices;
  const auto& theirs = other.mSpecialVariableChangeIndices;
  if (mine.size() != theirs.size())
    std::cout << "  > nb of SPECIAL variables changed from " << mine.size() << " to "
              << theirs.size() << "\n";
  for (size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i)
    if (mine[i] != theirs[i])
      std::cout << "  > the change index of variable #" << i << " changed from " << mine[i]
                << " to " << theirs[i] << "\n";
}

// ---- whole database ----

void cOxPWFDataBaseChanges::incrementSpecialVariableChangeIndex(uint64_t section,
                                                                uint64_t variable) {
  // Sections created by this growth start as default records: incomplete, without curve counts.
  // The resize has to come before the element access below.
  if (mSectionChanges.size() <= section) mSectionChanges.resize(section + 1);
  mSectionChanges[section].incrementSpecialVariableChangeIndex(variable);
}

bool cOxPWFDataBaseChanges::checkIfCurveChanged(uint64_t section, uint64_t curve, uint64_t& size,
                                                uint64_t& changeIndex) const {
  // With no record of the section there is nothing to compare, so the caller is told to reload and
  // its numbers stay untouched.
  if (section >= mSectionChanges.size()) return true;
  return mSectionChanges[section].checkCurveChanged(curve, size, changeIndex);
}

bool cOxPWFDataBaseChanges::checkIfCurveChanged(const cOxPWFDataBaseChanges& other,
                                                uint64_t section, uint64_t curve,
                                                uint64_t& size) const {
  // Both range checks must precede the indexing below, since the two records may describe
  // different numbers of sections.
  if (section >= mSectionChanges.size() || section >= other.mSectionChanges.size()) return true;
  // A section already complete in the older record cannot change any more. This return leaves size
  // unwritten, so the caller must not rely on it after a false answer.
  if (mSectionChanges[section].mFlagSectionIsComplete) return false;
  return mSectionChanges[section].checkCurveChanged(other.mSectionChanges[section], curve, size);
}

// The direction matters: this object is expected to be the later state and other the earlier one.
// Equal sizes pass, one smaller size fails the whole check, and the section records take no part.
bool cOxPWFDataBaseChanges::checkSizesEqualOrIncreased(const cOxPWFDataBaseChanges& other) const {
  return mFileHeaderSize >= other.mFileHeaderSize && mTypeTableSize >= other.mTypeTableSize &&
         mContentsTableSize >= other.mContentsTableSize &&
         mStringTableSize >= other.mStringTableSize && mNumberOfSections >= other.mNumberOfSections;
}

// The stream does not say whether sections follow, so both sides must pass the same withSections
// value.
void cOxPWFDataBaseChanges::serialize(pwf_1::cPWFSerializer& s, bool withSections) const {
  s.serializeBasic(mFileHeaderSize);
  s.serializeBasic(mTypeTableSize);
  s.serializeBasic(mContentsTableSize);
  s.serializeBasic(mStringTableSize);
  s.serializeBasic(mNumberOfSections);
  if (withSections) s.serializeVector(mSectionChanges);
}

void cOxPWFDataBaseChanges::deserialize(pwf_1::cPWFSerializer& s, bool withSections) {
  s.deserializeBasic(mFileHeaderSize);
  s.deserializeBasic(mTypeTableSize);
  s.deserializeBasic(mContentsTableSize);
  s.deserializeBasic(mStringTableSize);
  s.deserializeBasic(mNumberOfSections);
  // A read without sections refreshes the five sizes and keeps the section records held so far.
  // mNumberOfSections can then differ from the length of mSectionChanges, so code that indexes the
  // records has to check both.
  if (!withSections) return;
  mSectionChanges.clear();
  s.deserializeVector(mSectionChanges);
}

}  // namespace ox3
