/*
 * Records the identity, variable counts and validity of one data section, then marks on a later
 * state of the section what differs. init fills the record; compareSection leaves it untouched and
 * writes its findings as reload flags into the section passed to it. Variables are matched by
 * position and not by name, so a comparison means something only while both states list them in
 * the same order.
 */
#include "waveform/access/cCurvePlotDataSectionChanges.h"

#include <iostream>

namespace ox3 {

void cCurvePlotDataSectionChanges::init(const cCurvePlotDataSection& section) {
  // The validity flags are appended below, so a second init without this would keep the old flags
  // in front and shift each entry.
  clear();
  mName = section.name();
  mStepIndex = section.mStepIndex;
  section.computeListOfStepParameters(mStepParameters);
  mAlterIndex = section.mAlterIndex;
  mAdditionalDifferentiatorIndex = section.mAdditionalDifferentiatorIndex;
  mFlagUsesSectionName = section.mShowSectionName;
  mFlagUsesAnalysisType = section.mShowAnalysisType;
  mNumberOfSweepVariables = static_cast<uint32_t>(section.mSweepVariables.size());
  mNumberOfVariables = static_cast<uint32_t>(section.mVariables.size());
  mAnalysisType = section.mAnalysisType;
  // With 2 sweep variables and 3 curves, entries 0 and 1 belong to the sweeps and 2 to 4 to the
  // curves; compareSection indexes by this layout.
  mValidVariables.reserve(mNumberOfSweepVariables + mNumberOfVariables);
  for (const auto& sweep : section.mSweepVariables) mValidVariables.push_back(!sweep.checkMustClose());
  for (const auto& curve : section.mVariables) mValidVariables.push_back(!curve.checkMustClose());
}

// Assigning a default object gives each field its in-class initial value, so a new field needs no
// line here.
void cCurvePlotDataSectionChanges::clear() {
  *this = cCurvePlotDataSectionChanges();
}

void cCurvePlotDataSectionChanges::compareSection(cCurvePlotDataSection& section) const {
  // The code below only raises flags, so those of an earlier reload would stay set without this
  // reset.
  section.setReloadNameChanged(false);
  section.setReloadNewSection(false);
  section.setReloadVariablesAdded(false);
  section.setReloadVariablesRemoved(false);

  std::vector<curvePlotProperties::cProperty> parameters;
  section.computeListOfStepParameters(parameters);
  // A different index, parameter list or display flag counts as a name change even when name() is
  // equal.
  const bool renamed = section.name() != mName || section.mStepIndex != mStepIndex ||
                       parameters != mStepParameters || section.mAlterIndex != mAlterIndex ||
                       section.mAdditionalDifferentiatorIndex != mAdditionalDifferentiatorIndex ||
                       section.mShowSectionName != mFlagUsesSectionName ||
                       section.mShowAnalysisType != mFlagUsesAnalysisType || section.mAnalysisType != mAnalysisType;
  if (renamed) section.setReloadNameChanged(true);

  // The kinds are counted apart: going from 1 sweep and 4 curves to 2 and 3 sets both added and
  // removed, though the total stays 5.
  bool added =
      section.mSweepVariables.size() > mNumberOfSweepVariables || section.mVariables.size() > mNumberOfVariables;
  bool removed =
      section.mSweepVariables.size() < mNumberOfSweepVariables || section.mVariables.size() < mNumberOfVariables;
  // A variable valid before and closing now was removed; one invalid before
  // and claimed now was added.
  auto compare = [&](const cCurvePlotVariable& variable, size_t entry) {
    const bool closing = variable.checkMustClose();
    if (closing && mValidVariables[entry]) removed = true;
    if (!closing && !mValidVariables[entry]) added = true;
  };
  for (size_t i = 0; i < section.mSweepVariables.size(); ++i) {
    // The first test keeps a new sweep from reading a curve's flag: with 1 sweep recorded, index 1
    // is already the first curve's entry.
    if (i < mNumberOfSweepVariables && i < mValidVariables.size())
      compare(section.mSweepVariables[i], i);
    else
      added = true;
  }
  for (size_t j = 0; j < section.mVariables.size(); ++j) {
    // The offset is the recorded sweep count, not the present one, because the flags were laid out
    // by it.
    const size_t entry = mNumberOfSweepVariables + j;
    if (j < mNumberOfVariables && entry < mValidVariables.size())
      compare(section.mVariables[j], entry);
    else
      added = true;
  }
  if (added) section.setReloadVariablesAdded(true);
  if (removed) section.setReloadVariablesRemoved(true);
}

void cCurvePlotDataSectionChanges::p() const {
  std::cout << "=============== section changes =============\n"
            << "mName == " << mName << "\n"
            << "mStepIndex == " << mStepIndex << "\n"
            << "mStepParameters == " << mStepParameters.size() << "\n"
            << "mAlterIndex == " << mAlterIndex << "\n"
            << "mAdditionalDifferentiatorIndex == " << mAdditionalDifferentiatorIndex << "\n"
            << "mFlagUsesSectionName == " << mFlagUsesSectionName << "\n"
            << "mFlagUsesRunIndex == " << mFlagUsesRunIndex << "\n"
            << "mFlagUsesAnalysisType == " << mFlagUsesAnalysisType << "\n"
            << "mNumberOfSweepVariables == " << mNumberOfSweepVariables << "\n"
            << "mNumberOfVariables == " << mNumberOfVariables << "\n"
            << "mAnalysisType == " << mAnalysisType << "\n"
            << "mValidVariables == " << mValidVariables.size() << "\n";
}

}  // namespace ox3
