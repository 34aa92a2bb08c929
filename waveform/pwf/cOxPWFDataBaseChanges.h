#ifndef OX_WAVEFORM_PWF_COXPWFDATABASECHANGES_H
#define OX_WAVEFORM_PWF_COXPWFDATABASECHANGES_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "waveform/pwf/cPWFDataSection.h"
#include "waveform/pwf/cPWFFileContents.h"
#include "waveform/pwf/cPWFSerializer.h"

namespace ox3 {

// What a reader knows of one data section: complete or not, its record once
// written, its name, the number of values of each curve and a counter of
// in-place overwrites per curve (sweep matrices). Missing counters read as
// 0. A complete record never changes again. Comparisons answer true for
// "changed".
class cOxPWFDataBaseSectionChanges {
 public:
  template <class Variable>
  void updateFromDb(const pwf_1::cPWFDataSectionInfo<Variable>& entry);
  void clear() { *this = cOxPWFDataBaseSectionChanges(); }
  void incrementSpecialVariableChangeIndex(uint64_t variable);

  // Against the reader's own size and change index, which take the new
  // values when the curve changed.
  bool checkCurveChanged(uint64_t curve, uint64_t& size, uint64_t& changeIndex) const;
  // Against a newer record: a curve the newer one lacks is unchanged; any
  // curve with values counts as changed.
  bool checkCurveChanged(const cOxPWFDataBaseSectionChanges& other, uint64_t curve,
                         uint64_t& size) const;
  bool checkSectionNumberOfCurvesChanged(uint64_t count) const {
    return mFlagSectionIsComplete || count != mVariableSizes.size();
  }
  bool checkSectionPropertiesChanged(uint64_t count) const {
    return mFlagSectionIsComplete || count != mNumberOfProperties;
  }
  bool checkSectionChanged(const cOxPWFDataBaseSectionChanges& other) const {
    return mFlagSectionIsComplete || mVariableSizes.size() != other.mVariableSizes.size() ||
           mNumberOfProperties != other.mNumberOfProperties;
  }

  static pwf_1::PWFSerializer::serializer_data_type getSerializerType() {
    return pwf_1::PWFSerializer::sdt_section_changes;
  }
  void serialize(pwf_1::cPWFSerializer& s) const;
  void deserialize(pwf_1::cPWFSerializer& s);
  void printChanges() const;
  void printChanges(const cOxPWFDataBaseSectionChanges& other) const;

  bool mFlagSectionIsComplete = false;
  uint64_t mNumberOfProperties = 0;
  uint64_t mSectionNameIndex = 0;
  pwf_1::cPWFFileRecord mSectionRecord;
  std::vector<uint64_t> mVariableSizes;
  std::vector<uint64_t> mSpecialVariableChangeIndices;
};

// What a reader knows of a whole database: the sizes of its tables and one
// record per section. On the writer, the state offered to readers. Lives in
// memory and on the wire only.
class cOxPWFDataBaseChanges {
 public:
  // Sizes from the database; section records grow to the number of
  // sections (never shrink) and incomplete ones follow their entries.
  template <class DataBase, class Variable>
  void updateFromDb(DataBase& database,
                    const std::vector<pwf_1::cPWFDataSectionInfo<Variable>>& entries);
  template <class DataBase, class Variable>
  void updateSectionFromDb(DataBase& database,
                           const std::vector<pwf_1::cPWFDataSectionInfo<Variable>>& entries,
                           uint64_t section, bool markComplete);
  void clear() { *this = cOxPWFDataBaseChanges(); }
  void incrementSpecialVariableChangeIndex(uint64_t section, uint64_t variable);

  bool checkIfCurveChanged(uint64_t section, uint64_t curve, uint64_t& size,
                           uint64_t& changeIndex) const;
  bool checkIfCurveChanged(const cOxPWFDataBaseChanges& other, uint64_t section, uint64_t curve,
                           uint64_t& size) const;
  bool checkSectionNumberOfCurvesChanged(uint64_t section, uint64_t count) const {
    return section >= mSectionChanges.size() ||
           mSectionChanges[section].checkSectionNumberOfCurvesChanged(count);
  }
  bool checkSectionPropertiesChanged(uint64_t section, uint64_t count) const {
    return section >= mSectionChanges.size() ||
           mSectionChanges[section].checkSectionPropertiesChanged(count);
  }
  bool checkIfSectionIsComplete(uint64_t section) const {
    return section < mSectionChanges.size() && mSectionChanges[section].mFlagSectionIsComplete;
  }
  // Every one of the five sizes at least that of other.
  bool checkSizesEqualOrIncreased(const cOxPWFDataBaseChanges& other) const;

  void serialize(pwf_1::cPWFSerializer& s, bool withSections) const;
  void deserialize(pwf_1::cPWFSerializer& s, bool withSections);
  void printChanges() const {}
  void printChanges(const cOxPWFDataBaseChanges&) const {}

  uint64_t mFileHeaderSize = 0;
  uint64_t mTypeTableSize = 0;
  uint64_t mContentsTableSize = 0;
  uint64_t mStringTableSize = 0;
  uint64_t mNumberOfSections = 0;
  std::vector<cOxPWFDataBaseSectionChanges> mSectionChanges;
};

template <class Variable>
void cOxPWFDataBaseSectionChanges::updateFromDb(const pwf_1::cPWFDataSectionInfo<Variable>& entry) {
  if (mFlagSectionIsComplete) return;
  mFlagSectionIsComplete = entry.getFlagComplete();
  mSectionRecord = entry.record();
  mSectionNameIndex = entry.getName();
  const pwf_1::cPWFDataSection<Variable>* section = entry.getSectionPtr();
  if (section == nullptr) return;
  mVariableSizes.clear();
  for (const Variable& variable : section->variables()) mVariableSizes.push_back(variable.mNbOfValues);
  mNumberOfProperties = section->mEntries.size();
}

template <class DataBase, class Variable>
void cOxPWFDataBaseChanges::updateFromDb(
    DataBase& database, const std::vector<pwf_1::cPWFDataSectionInfo<Variable>>& entries) {
  mFileHeaderSize = database.fileHeader().mProperties.mEntries.size();
  mTypeTableSize = database.typeTable().mEntries.size();
  mContentsTableSize = database.contents().mEntries.size();
  mStringTableSize = database.stringTable().mEntries.size();
  mNumberOfSections = entries.size();
  if (mSectionChanges.size() < entries.size()) mSectionChanges.resize(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) mSectionChanges[i].updateFromDb(entries[i]);
}

template <class DataBase, class Variable>
void cOxPWFDataBaseChanges::updateSectionFromDb(
    DataBase&, const std::vector<pwf_1::cPWFDataSectionInfo<Variable>>& entries, uint64_t section,
    bool markComplete) {
  if (section >= mSectionChanges.size()) mSectionChanges.resize(section + 1);
  cOxPWFDataBaseSectionChanges& record = mSectionChanges[section];
  if (section < entries.size()) record.updateFromDb(entries[section]);
  if (markComplete) record.mFlagSectionIsComplete = true;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_PWF_COXPWFDATABASECHANGES_H
