#ifndef OX_WAVEFORM_PWF_CPWFDATASECTION_H
#define OX_WAVEFORM_PWF_CPWFDATASECTION_H

#include <cstdint>
#include <list>
#include <vector>

#include "waveform/pwf/cPWFFileContents.h"
#include "waveform/pwf/cPWFPropertyTable.h"
#include "waveform/pwf/cPWFSerializer.h"
#include "waveform/pwf/cPWFTypeTable.h"
#include "waveform/pwf/pwfInterface.h"

namespace pwf_1 {

// One data section in memory: its properties (the base), its curves, and how
// many of the first curves are sweep (x-axis) variables.
template <class Variable>
class cPWFDataSection : public cPWFPropertyTable {
 public:
  uint64_t getNumberOfSweepCurves() const { return mNumberOfXAxisVariables; }
  void setNumberOfXAxisVariables(uint64_t n) { mNumberOfXAxisVariables = n; }
  std::vector<Variable>& variables() { return mVariables; }
  const std::vector<Variable>& variables() const { return mVariables; }
  // Properties and the sweep count; the variables stay.
  void clear() {
    cPWFPropertyTable::clear();
    mNumberOfXAxisVariables = 0;
  }
  // Each variable takes format and vector size from its type; the first
  // failure (13 for a type the table lacks) is returned.
  pwf_return_code_type initializeVariableDataTypes(const cPWFTypeTable& types) {
    for (Variable& variable : mVariables) {
      const pwf_return_code_type code = variable.initializeDataType(types);
      if (code != pwf_ok) return code;
    }
    return pwf_ok;
  }
  void serialize(cPWFSerializer& s) const {
    s.serializeBasic(mNumberOfXAxisVariables);
    s.serializeVector(mVariables);
    // A section's table never advances its saved count: all properties go.
    cPWFPropertyTable::serialize(s);
  }
  void deserialize(cPWFSerializer& s) {
    s.deserializeBasic(mNumberOfXAxisVariables);
    mVariables.clear();
    s.deserializeVector(mVariables);
    cPWFPropertyTable::deserialize(s);
    if (mNumberOfXAxisVariables > mVariables.size()) s.fail("section sweep count exceeds its curves");
  }

 private:
  uint64_t mNumberOfXAxisVariables = 0;
  std::vector<Variable> mVariables;
};

// The index entry of one section: where its record lies (empty until the
// section is written), its name's string index and whether it is complete.
// The pointer to the loaded section is never stored.
template <class Variable>
class cPWFDataSectionInfo {
 public:
  cPWFDataSectionInfo() = default;
  explicit cPWFDataSectionInfo(uint64_t index) : mSectionIndex(index) {}

  void clear() { *this = cPWFDataSectionInfo(); }
  uint64_t getSectionIndex() const { return mSectionIndex; }
  cPWFFileRecord& record() { return mSectionRecord; }
  const cPWFFileRecord& record() const { return mSectionRecord; }
  uint64_t getName() const { return mSectionNameIndex; }
  void setName(uint64_t index) { mSectionNameIndex = index; }
  cPWFDataSection<Variable>* getSectionPtr() const { return mSectionPtr; }
  void setSectionPtr(cPWFDataSection<Variable>* section) { mSectionPtr = section; }
  bool getFlagComplete() const { return mFlagComplete; }
  void setFlagComplete(bool complete) { mFlagComplete = complete; }
  // The section's data is in the file.
  bool checkHasBeenLoaded() const { return !mSectionRecord.checkIsEmpty(); }
  static PWFSerializer::serializer_data_type getSerializerType() {
    return PWFSerializer::sdt_data_section_information;
  }
  void serialize(cPWFSerializer& s) const {
    s.serializeBasic(mSectionIndex);
    mSectionRecord.serialize(s);
    s.serializeBasic(mSectionNameIndex);
    s.serializeBasic(mFlagComplete);
  }
  void deserialize(cPWFSerializer& s) {
    mSectionPtr = nullptr;
    s.deserializeBasic(mSectionIndex);
    mSectionRecord.deserialize(s);
    s.deserializeBasic(mSectionNameIndex);
    s.deserializeBasic(mFlagComplete);
  }

 private:
  uint64_t mSectionIndex = 0;
  cPWFFileRecord mSectionRecord;
  uint64_t mSectionNameIndex = 0;
  cPWFDataSection<Variable>* mSectionPtr = nullptr;
  bool mFlagComplete = false;
};

// One index entry per section, by section index, and the sections held in
// memory. The loaded sections are list nodes, so an entry's pointer stays
// valid while other sections come and go; every pointer of an entry points
// into this list or is null.
template <class Variable>
class cPWFDataSectionTable {
 public:
  using Info = cPWFDataSectionInfo<Variable>;
  using Section = cPWFDataSection<Variable>;

  std::vector<Info>& sectionRecordIndices() { return mSectionRecordIndices; }
  const std::vector<Info>& sectionRecordIndices() const { return mSectionRecordIndices; }
  std::list<Section>& sections() { return mSections; }
  const std::list<Section>& sections() const { return mSections; }
  void clear() {
    mSections.clear();
    mSectionRecordIndices.clear();
  }
  // Frees the entry's loaded section, if any; the entry stays.
  void removeSection(Info& entry) {
    Section* section = entry.getSectionPtr();
    entry.setSectionPtr(nullptr);
    freeSection(section);
  }
  // Only for a section no entry points to any more.
  void freeSection(const Section* section) {
    if (section == nullptr) return;
    for (auto it = mSections.begin(); it != mSections.end(); ++it)
      if (&*it == section) {
        mSections.erase(it);
        return;
      }
  }
  void removeSection(uint64_t index) {
    if (index < mSectionRecordIndices.size()) removeSection(mSectionRecordIndices[index]);
  }
  // An empty section in memory for the entry, unless it has one.
  Section& createSection(Info& entry) {
    if (entry.getSectionPtr() == nullptr) {
      mSections.emplace_back();
      entry.setSectionPtr(&mSections.back());
    }
    return *entry.getSectionPtr();
  }

 private:
  std::vector<Info> mSectionRecordIndices;
  std::list<Section> mSections;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFDATASECTION_H
