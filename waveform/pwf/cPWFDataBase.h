/*
 * Holds the type and section tables above the record file and string table of cPWFFileAccessLayer,
 * and turns calls on them into records. A writer goes from createType, createSection and
 * createCurve to addCurveValues, which writes a block when a curve's buffer is full, and ends in
 * releaseSection, which writes the section, its index entry and the contents. A reader goes the
 * other way: contents, index entries, a section, then its value blocks. The entry's complete flag
 * tells a writer's open section from a stored one. Value blocks pass through the one inherited
 * byte buffer, which is cleared before each use.
 */
#ifndef OX_WAVEFORM_PWF_CPWFDATABASE_H
#define OX_WAVEFORM_PWF_CPWFDATABASE_H

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "waveform/pwf/cPWFDataSection.h"
#include "waveform/pwf/cPWFFileAccessLayer.h"
#include "waveform/pwf/cPWFInterfaceRecords.h"
#include "waveform/pwf/cPWFTmpVectors.h"
#include "waveform/pwf/cPWFTypeTable.h"
#include "waveform/pwf/cPWFVariable.h"

namespace pwf_1 {

// The PWF waveform database: sections, curves, types, properties and values
// of one file, and which records are written when. A writer keeps each
// section in memory until it is released, and each curve's pending values
// only up to the options' buffer size; a reader keeps the tables and the
// section index and loads sections and values on first use. Texts and
// arrays handed out stay valid until the next call of the same kind.
// Section and curve indices with any of their upper 32 bits set are out of
// range (13). One thread at a time.
template <class File, class StringTable, class Variable>
class cPWFDataBase : public cPWFFileAccessLayer<File, StringTable> {
 public:
  using Layer = cPWFFileAccessLayer<File, StringTable>;
  using Info = cPWFDataSectionInfo<Variable>;
  using Section = cPWFDataSection<Variable>;

  cPWFDataBase() { this->mFileHeader.clear(); }
  // A writer's outstanding data is still written here, but the code is lost; call closeFile
  // directly to learn it.
  ~cPWFDataBase() { closeFile(); }

  // ---- file and database ----
  pwf_return_code_type openFileWrite(const std::string& name);
  // A re-open of the file open for reading only re-reads the contents chain.
  pwf_return_code_type openFileRead(const std::string& name);
  // Writes everything outstanding of a writer; 1 when nothing was open.
  pwf_return_code_type closeFile() {
    // Must come before the closing, since it writes through the open file, and clear must come
    // last, since it empties the tables being written. The code returned is that of closing the
    // file.
    releaseAll();
    const pwf_return_code_type code = Layer::closeFile();
    clear();
    return code;
  }
  pwf_return_code_type releaseAll();
  // Empties the memory without writing, so a writer's open sections must have been released
  // before.
  void clear() {
    mTypeTable.clear();
    mSectionTable.clear();
    Layer::clear();
    this->mFileHeader.clear();
  }
  pwf_return_code_type readDataBase();
  // writeSectionIndex passes over entries that are already complete, so a repeated call adds no
  // records for them.
  pwf_return_code_type writeDataBase() {
    for (Info& entry : mSectionTable.sectionRecordIndices()) writeSectionIndex(entry);
    return pwf_ok;
  }
  pwf_return_code_type readTypeTable();
  pwf_return_code_type writeTypeTable();
  // The text of a code; 8 and 9 carry the last message of the serializer
  // or of the record file, as they read at the time of the call.
  std::string getReturnCodeAsString(pwf_return_code_type code) const {
    return getReturnCodeText(code, this->errorMessageSerialization(), this->errorMessageFile());
  }

  // ---- types ----
  pwf_return_code_type createType(const pwf_variable_type_type& type, uint64_t& index) {
    // Tested first, so that a closed file gives its own code and not the one for a file that is
    // not writable.
    if (!this->checkIfFileIsOpen()) return pwf_file_not_open;
    if (!this->checkIfFileIsWritable()) return pwf_file_not_writable;
    return mTypeTable.createType(this->mStringTable, type, index);
  }
  pwf_return_code_type createType(pwf_data_format_type format, const std::string& name,
                                  uint64_t& index) {
    return createType(cPWFInterfaceVarType(name, format, 0), index);
  }
  pwf_return_code_type getType(uint64_t index, pwf_variable_type_type& out) {
    return mTypeTable.getType(this->mStringTable, index, out);
  }
  // 0 when the type cannot be had.
  pwf_data_format_type getTypeDataFormat(uint64_t index) {
    pwf_variable_type_type type;
    return getType(index, type) == pwf_ok ? type.mDataFormat : pwf_format_none;
  }
  uint64_t getNumberOfTypes() const { return mTypeTable.mEntries.size(); }
  pwf_return_code_type getTypeProperty(uint64_t type, uint64_t property, pwf_property_type& out) {
    if (type >= mTypeTable.mEntries.size()) return pwf_bad_index;
    return mTypeTable.mEntries[type].mProperties.getProperty(this->mStringTable, property, out);
  }
  pwf_return_code_type addTypeProperty(uint64_t type, const pwf_property_type& property) {
    if (type >= mTypeTable.mEntries.size()) return pwf_bad_index;
    return mTypeTable.mEntries[type].mProperties.addProperty(this->mStringTable, property);
  }
  cPWFTypeTable& typeTable() { return mTypeTable; }
  const cPWFTypeTable& typeTable() const { return mTypeTable; }
  // Makes no range check: the index must be below getNumberOfTypes. Do not keep the reference
  // across createType, which can add to the table.
  cPWFTypeTableEntry& type(uint64_t index) { return mTypeTable.mEntries[index]; }

  // ---- sections ----
  pwf_return_code_type createSection(const pwf_section_type& section, uint64_t& index);
  pwf_return_code_type getSection(uint64_t index, pwf_section_type& out);
  // For a reader also the entries of sections not complete yet.
  uint64_t getNumberOfSections() const { return entries().size(); }
  Section* getDataSectionPtr(uint64_t index, pwf_return_code_type& code) {
    if (!checkSectionIndex(index)) {
      code = pwf_bad_index;
      return nullptr;
    }
    return getDataSectionPtr(entries()[index], code);
  }
  // The loaded section; a writer's open section is created in memory, any
  // other is loaded. Null, with the code, when it cannot be had.
  Section* getDataSectionPtr(Info& entry, pwf_return_code_type& code);
  // Puts a new section in memory and attaches it to the entry; nothing is read from the file.
  pwf_return_code_type createDataSection(Info& entry) {
    mSectionTable.createSection(entry);
    return pwf_ok;
  }
  pwf_return_code_type loadDataSection(Info& entry);
  // A writer completes the section first; both free it from memory.
  pwf_return_code_type releaseSection(uint64_t index);
  pwf_return_code_type writeSectionIndex(Info& entry);
  pwf_return_code_type writeDataSections();
  pwf_return_code_type getSectionProperty(uint64_t section, uint64_t property,
                                          pwf_property_type& out) {
    // Starts as pwf_ok because getDataSectionPtr leaves the code untouched when the section is
    // already in memory.
    pwf_return_code_type code = pwf_ok;
    Section* s = getDataSectionPtr(section, code);
    if (s == nullptr) return code;
    return s->getProperty(this->mStringTable, property, out);
  }
  pwf_return_code_type addSectionProperty(uint64_t section, const pwf_property_type& property) {
    pwf_return_code_type code = pwf_ok;
    Section* s = getDataSectionPtr(section, code);
    if (s == nullptr) return code;
    return s->addProperty(this->mStringTable, property);
  }
  cPWFDataSectionTable<Variable>& sectionTable() { return mSectionTable; }
  const cPWFDataSectionTable<Variable>& sectionTable() const { return mSectionTable; }
  cPWFTmpVectors& tmpVectors() { return mTmpVectors; }
  cPWFOptions& options() { return mOptions; }

  // ---- curves and values ----
  pwf_return_code_type createCurve(uint64_t section, const pwf_curve_type& curve, uint64_t& index);
  // 1 for a curve of 2^32 values or more, which the record cannot carry.
  pwf_return_code_type getCurve(uint64_t section, uint64_t curve, pwf_curve_type& out);
  pwf_data_format_type getCurveDataFormat(uint64_t section, uint64_t curve) {
    pwf_curve_type out;
    // Relies on getCurve, so a curve with too many values for the record has no format here
    // either.
    if (getCurve(section, curve, out) != pwf_ok || out.mTypeIndex < 0) return pwf_format_none;
    return getTypeDataFormat(static_cast<uint64_t>(out.mTypeIndex));
  }
  // 0 stands both for a section without curves and for one that cannot be had. Asking may load the
  // section.
  uint64_t getNumberOfCurves(uint64_t section) {
    pwf_return_code_type code = pwf_ok;
    Section* s = getDataSectionPtr(section, code);
    return s == nullptr ? 0 : s->variables().size();
  }
  uint64_t getNumberOfSweepCurves(uint64_t section) {
    pwf_return_code_type code = pwf_ok;
    Section* s = getDataSectionPtr(section, code);
    return s == nullptr ? 0 : s->getNumberOfSweepCurves();
  }
  pwf_return_code_type addCurveProperty(uint64_t section, uint64_t curve,
                                        const pwf_property_type& property);
  pwf_return_code_type getCurveProperty(uint64_t section, uint64_t curve, uint64_t property,
                                        pwf_property_type& out);
  pwf_return_code_type addCurveValues(uint64_t section, uint64_t curve,
                                      const pwf_data_value_type& values);
  pwf_return_code_type getCurveValues(uint64_t section, uint64_t curve, pwf_data_value_type& out);
  pwf_return_code_type releaseCurve(uint64_t section, uint64_t curve);
  pwf_return_code_type saveValuesToFile(Variable& variable);
  // All value blocks of the variable; pending values beyond the blocks
  // (values a server still holds) are expected when pending is not 0. The
  // blocks' counts must add up to the variable's count (4 otherwise) and
  // every block must give all its values.
  pwf_return_code_type loadValuesFromFile(Variable& variable, uint64_t pending = 0);

  // ---- diagnostic dumps to standard output ----
  void printTypeTable(bool withProperties);
  void printSectionTable(bool withProperties) { printSectionTable(0, withProperties); }
  void printSectionTable(uint64_t from, bool withProperties);
  void printSectionTableIndices() { printSectionTableIndices(0); }
  void printSectionTableIndices(uint64_t from);

 protected:
  std::vector<Info>& entries() { return mSectionTable.sectionRecordIndices(); }
  const std::vector<Info>& entries() const { return mSectionTable.sectionRecordIndices(); }
  bool checkSectionIndex(uint64_t index) const {
    return (index >> 32) == 0 && index < entries().size();
  }
  static bool checkCurveIndex(const Section& section, uint64_t curve) {
    return (curve >> 32) == 0 && curve < section.variables().size();
  }
  // The curve a writer adds to: the file writable, its section not
  // complete, the index in range; null with the code otherwise.
  Variable* writableCurve(uint64_t section, uint64_t curve, pwf_return_code_type& code);
  // Serves the dumps, where an index without a string prints as xxx and the output goes on.
  std::string textOf(uint64_t index) const {
    std::string text;
    if (!this->mStringTable.convertToString(index, text)) text = "xxx";
    return text;
  }
  void printProperties(const cPWFPropertyTable& table) const;

  cPWFTypeTable mTypeTable;
  cPWFDataSectionTable<Variable> mSectionTable;
  // This text and the next one keep alive what out.mName points to once getCurve or getSection has
  // returned.
  std::string mTmpCurveName;
  std::string mTmpSectionName;
  // mBufferSize in here is the limit at which addCurveValues writes a curve's pending values;
  // openFileWrite may replace it.
  cPWFOptions mOptions;
  // Backs the expression nodes that getCurve hands out, and is reused by the next getCurve.
  cPWFTmpVectors mTmpVectors;
};

// ---- file and database ----

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::openFileWrite(
    const std::string& name) {
  // Finishes whatever was open before, including the outstanding data of a previous writer.
  closeFile();
  const pwf_return_code_type code = Layer::openFileWrite(name);
  // Unless the options keep their own size, the page size becomes the limit for a curve's pending
  // values, replacing any value set before the open.
  if (!mOptions.mFlagKeepBufferSize) mOptions.mBufferSize = Layer::getPageSize();
  return code;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::openFileRead(
    const std::string& name) {
  if (this->checkIfFileIsOpen() && !this->checkIfFileIsWritable() && this->fileName() == name) {
    // Only the contents are refreshed here, and not even those once the file is complete. Section
    // entries and types stay as they are until readDataBase and readTypeTable are called.
    if (!this->getFlagFileIsComplete()) this->readFileContents();
    return pwf_ok;
  }
  closeFile();
  const pwf_return_code_type code = Layer::openFileRead(name);
  if (code != pwf_ok) return code;
  // The result is that of opening the file; the codes of the two table reads are not part of it.
  readDataBase();
  readTypeTable();
  return code;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::releaseAll() {
  if (!this->checkIfFileIsWritable()) return pwf_ok;
  // Each step runs even if an earlier one failed, so one failure does not keep the remaining data
  // out of the file.
  const pwf_return_code_type strings = this->writeStringTable();
  const pwf_return_code_type types = writeTypeTable();
  const pwf_return_code_type sections = writeDataSections();
  const pwf_return_code_type index = writeDataBase();
  // Comes last because the steps before it can add type table and index records to the contents,
  // and a reader finds those records through the contents.
  const pwf_return_code_type contents = this->writeFileContents();
  // If several steps failed, the first in this list decides: with index and types both failing,
  // the code of index is returned.
  for (pwf_return_code_type code : {contents, index, sections, types, strings})
    if (code != pwf_ok) return code;
  return pwf_ok;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::readDataBase() {
  // A writer's entries in memory are the current ones; reading would replace those of sections
  // that are not in the file yet.
  if (this->checkIfFileIsWritable()) return pwf_error_occurred;
  std::vector<cPWFFileRecord> records;
  this->mFileContents.getSectionIndexRecords(records);
  // Sections loaded before stay with their index, so a refresh drops only
  // what it must.
  std::vector<Section*> loaded;
  for (const Info& entry : entries()) loaded.push_back(entry.getSectionPtr());
  // Gives each slot a default entry, so the table has its size even where a record turns out to be
  // unreadable.
  entries().assign(records.size(), Info());
  // An index no writer of a file this size can have reached is damage, so a
  // forged index never makes the table grow beyond the file.
  const uint64_t limit = std::max<uint64_t>(records.size(), this->getFileSize());
  pwf_return_code_type result = pwf_ok;
  for (const cPWFFileRecord& record : records) {
    Info entry;
    const pwf_return_code_type code = this->read(entry, record);
    // An unread record names no section; its default index would hide section 0.
    if (code != pwf_ok) {
      result = code;
      continue;
    }
    const uint64_t index = entry.getSectionIndex();
    if ((index >> 32) != 0 || index >= limit) {
      result = pwf_reading_failed;
      continue;
    }
    // Indices may have gaps. Records for sections 0 and 4 start a table of 2 that grows to 5, and
    // slots 1 to 3 keep their default entries.
    if (index >= entries().size()) entries().resize(index + 1);
    // Pointers to loaded sections are put back after the loop, from the list saved above. If two
    // records name the same index, the later one stays.
    entry.setSectionPtr(nullptr);
    entries()[index] = entry;
  }
  // A section whose slot still exists is attached again, so values loaded earlier survive the
  // refresh. One beyond the new table has no entry left to refer to it and is freed.
  for (size_t i = 0; i < loaded.size(); ++i) {
    if (loaded[i] == nullptr) continue;
    if (i < entries().size())
      entries()[i].setSectionPtr(loaded[i]);
    else
      mSectionTable.freeSection(loaded[i]);
  }
  // The code of the last failure, if there was one; the entries that could be read are kept all
  // the same.
  return result;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::readTypeTable() {
  // As in readDataBase, a writer is refused because its table in memory may hold types the file
  // lacks.
  if (this->checkIfFileIsWritable()) return pwf_error_occurred;
  std::vector<cPWFFileRecord> records;
  this->mFileContents.getTypeTableRecords(records);
  const pwf_return_code_type code = this->read(mTypeTable, records);
  // What came from the file counts as saved, which keeps writeTypeTable from treating it as new.
  if (code == pwf_ok) mTypeTable.mNbOfEntriesAlreadySaved = mTypeTable.mEntries.size();
  return code;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::writeTypeTable() {
  // Comes before the writable test, so a call with nothing new gives pwf_ok in a reader too. With
  // 5 entries and 5 saved nothing happens; a sixth entry leads to a write.
  if (mTypeTable.mEntries.size() <= mTypeTable.mNbOfEntriesAlreadySaved) return pwf_ok;
  if (!this->checkIfFileIsWritable()) return pwf_error_occurred;
  const pwf_return_code_type code = this->write(mTypeTable, this->mFileContents.newTypeTableRecord());
  // Moves only on success, so after a failed write the next call tries again.
  if (code == pwf_ok) mTypeTable.mNbOfEntriesAlreadySaved = mTypeTable.mEntries.size();
  return code;
}

// ---- sections ----

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::createSection(
    const pwf_section_type& section, uint64_t& index) {
  if (!this->checkIfFileIsOpen()) return pwf_file_not_open;
  if (!this->checkIfFileIsWritable()) return pwf_file_not_writable;
  // The index is the position in the table, which is why entries are appended and not removed when
  // a section is released.
  index = entries().size();
  entries().emplace_back(index);
  // Refers into the vector, so it holds only until another section is created.
  Info& entry = entries().back();
  // A section without a name keeps the entry's default name index.
  if (section.mName != nullptr) {
    uint64_t name = 0;
    this->mStringTable.convertToIndex(section.mName, name);
    entry.setName(name);
  }
  // The entry is new and not complete, so this creates the section in memory and returns before
  // any read.
  return loadDataSection(entry);
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::getSection(uint64_t index,
                                                                           pwf_section_type& out) {
  // Done before the checks, so the caller gets an initialized record on failure too. The name
  // comes from the index entry, and the section itself need not be loaded.
  pwf_initialize_section(&out);
  if (!checkSectionIndex(index)) return pwf_bad_index;
  if (!this->mStringTable.convertToString(entries()[index].getName(), mTmpSectionName))
    return pwf_string_table_error;
  out.mName = mTmpSectionName.c_str();
  return pwf_ok;
}

template <class File, class StringTable, class Variable>
typename cPWFDataBase<File, StringTable, Variable>::Section*
cPWFDataBase<File, StringTable, Variable>::getDataSectionPtr(Info& entry,
                                                             pwf_return_code_type& code) {
  // The code is left as it was on this path, so callers must initialize it.
  if (entry.getSectionPtr() != nullptr) return entry.getSectionPtr();
  // A writer's open section is not in the file yet, so there is nothing to load. Once it is
  // complete, a writer reads it back like a reader.
  if (this->checkIfFileIsWritable() && !entry.getFlagComplete()) {
    code = createDataSection(entry);
    return entry.getSectionPtr();
  }
  code = loadDataSection(entry);
  return entry.getSectionPtr();
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::loadDataSection(Info& entry) {
  if (entry.getSectionPtr() != nullptr) return pwf_ok;
  // Created first because the read needs an object to fill. If reading or resolving the types
  // fails, the section is removed again, so that a later call does not take a half-read one for
  // loaded.
  Section& section = mSectionTable.createSection(entry);
  if (this->checkIfFileIsWritable() && !entry.getFlagComplete()) return pwf_ok;
  pwf_return_code_type code = this->read(section, entry.record());
  // The variables get their data types from the type table, which must therefore have been read
  // before a section is loaded.
  if (code == pwf_ok) code = section.initializeVariableDataTypes(mTypeTable);
  if (code != pwf_ok) mSectionTable.removeSection(entry);
  return code;
}

// For a writer's open section the order counts: values first, then strings, types, the section,
// its index entry, and last the contents and the flush. The section leaves memory even if one of
// the writes fails.
template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::releaseSection(uint64_t index) {
  if (!checkSectionIndex(index)) return pwf_bad_index;
  Info& entry = entries()[index];
  pwf_return_code_type result = pwf_ok;
  if (this->checkIfFileIsWritable()) {
    pwf_return_code_type code = pwf_ok;
    Section* section = getDataSectionPtr(entry, code);
    if (section == nullptr) return code;
    // A section that is already complete was written by an earlier release and is not written
    // again.
    if (!entry.getFlagComplete()) {
      for (Variable& variable : section->variables()) {
        // Comes before the section is written, because saving adds a data block to the variable,
        // and the section must list that block for a reader to find the values.
        saveValuesToFile(variable);
        variable.release();
      }
      if ((code = this->writeStringTable()) != pwf_ok) result = code;
      if ((code = writeTypeTable()) != pwf_ok) result = code;
      // Comes before the index entry, which carries the record that tells a reader where the
      // section lies.
      if ((code = this->write(*section, entry.record())) != pwf_ok) result = code;
      writeSectionIndex(entry);
      // Makes the new index record reachable for readers; the flush after it passes the finished
      // section on to the file.
      if ((code = this->writeFileContents()) != pwf_ok) result = code;
      this->flushFile();
    }
  }
  mSectionTable.removeSection(entry);
  // The code of the last failure among the string, type, section and contents writes.
  return result;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::writeSectionIndex(Info& entry) {
  if (!this->checkIfFileIsWritable()) return pwf_error_occurred;
  // Keeps a section from getting a second index record.
  if (entry.getFlagComplete()) return pwf_ok;
  // Set before the write, so that the stored entry already says complete.
  entry.setFlagComplete(true);
  return this->write(entry, this->mFileContents.newSectionIndexRecord());
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::writeDataSections() {
  // A failing section does not stop the others; the last failure is returned.
  pwf_return_code_type result = pwf_ok;
  for (uint64_t i = 0; i < entries().size(); ++i) {
    const pwf_return_code_type code = releaseSection(i);
    if (code != pwf_ok) result = code;
  }
  return result;
}

// ---- curves ----

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::createCurve(
    uint64_t section, const pwf_curve_type& curve, uint64_t& index) {
  pwf_return_code_type lookup = pwf_ok;
  // The lookup is limited to a writer, so a call on a file open for reading does not load a
  // section before it is refused.
  Section* s = this->checkIfFileIsWritable() ? getDataSectionPtr(section, lookup) : nullptr;
  if (!this->checkIfFileIsOpen()) return pwf_file_not_open;
  if (!this->checkIfFileIsWritable()) return pwf_file_not_writable;
  if (s == nullptr) return lookup;
  // Sweep curves must come before all others, since getCurve knows them by their index alone. With
  // 1 sweep curve among 2 curves, 1 < 2 refuses another; with 1 among 1 it is accepted.
  if (curve.mFlagSweepVariable != 0 && s->getNumberOfSweepCurves() < s->variables().size())
    return pwf_error_occurred;
  // A complete section is already written, and a curve added now would not get into the file.
  if (entries()[section].getFlagComplete()) return pwf_error_occurred;
  if (curve.mTypeIndex < 0 || static_cast<uint64_t>(curve.mTypeIndex) >= getNumberOfTypes())
    return pwf_bad_index;
  const uint64_t typeIndex = static_cast<uint64_t>(curve.mTypeIndex);
  uint64_t name = 0;
  if (curve.mName != nullptr) this->mStringTable.convertToIndex(curve.mName, name);
  // Copied as a value, because createType below can add to the type table and invalidate a
  // reference into it.
  const uint32_t format = mTypeTable.mEntries[typeIndex].mDataFormat;
  const bool floatAxis = format == pwf_format_float_parameterized_float ||
                         format == pwf_format_float_parameterized_float_complex;
  const bool doubleAxis = format == pwf_format_double_parameterized_double ||
                          format == pwf_format_double_parameterized_double_complex;
  int64_t xAxis = curve.mXAxisTypeIndex;
  if (xAxis < 0) {
    // A parameterized type needs an axis type, so a missing one is supplied: a type named x, float
    // or double to match the curve's format.
    if (floatAxis || doubleAxis) {
      uint64_t found = 0;
      if (createType(floatAxis ? pwf_format_float : pwf_format_double, "x", found) != pwf_ok)
        return pwf_error_occurred;
      xAxis = static_cast<int64_t>(found);
    }
  } else {
    if (static_cast<uint64_t>(xAxis) >= getNumberOfTypes()) return pwf_bad_index;
    const uint32_t axisFormat = mTypeTable.mEntries[static_cast<uint64_t>(xAxis)].mDataFormat;
    // The axis values must have the precision the format demands: a float axis needs
    // pwf_format_float, a double axis pwf_format_double. Other formats accept any existing axis
    // type.
    if ((floatAxis && axisFormat != pwf_format_float) ||
        (doubleAxis && axisFormat != pwf_format_double))
      return pwf_inconsistent_type_definition;
  }
  // A curve without an axis stores 0, which is also a valid type index. getCurve therefore decides
  // by the curve's own type whether to report an axis and gives -1 if there is none.
  Variable variable(name, typeIndex, xAxis < 0 ? 0 : static_cast<uint64_t>(xAxis),
                    mTypeTable.mEntries[typeIndex]);
  variable.defineExpression(curve.mExpression);
  // Adding can move the variables, so pointers from writableCurve must not be kept across this
  // call.
  s->variables().push_back(variable);
  index = s->variables().size() - 1;
  // Raises the sweep count together with the curve count, which keeps the sweep curves at the
  // front of the section.
  if (curve.mFlagSweepVariable != 0) s->setNumberOfXAxisVariables(s->getNumberOfSweepCurves() + 1);
  return pwf_ok;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::getCurve(uint64_t section,
                                                                         uint64_t curve,
                                                                         pwf_curve_type& out) {
  pwf_return_code_type code = pwf_ok;
  Section* s = getDataSectionPtr(section, code);
  // Runs before the failure returns, so the caller gets an initialized record even if the section
  // cannot be had.
  pwf_initialize_curve(&out);
  if (s == nullptr) return code;
  if (!checkCurveIndex(*s, curve)) return pwf_bad_index;
  const Variable& variable = s->variables()[curve];
  // A name index without a string is no failure here: mName keeps its initial value and the other
  // fields are still filled.
  if (this->mStringTable.convertToString(variable.mNameIndex, mTmpCurveName))
    out.mName = mTmpCurveName.c_str();
  out.mTypeIndex = static_cast<int>(variable.mTypeIndex);
  out.mXAxisTypeIndex = mTypeTable.checkIsParameterizedType(variable.mTypeIndex)
                            ? static_cast<int>(variable.mXAxisTypeIndex)
                            : -1;
  // Works because createCurve puts sweep curves first: with 2 of them, curves 0 and 1 are flagged
  // and curve 2 is not.
  out.mFlagSweepVariable = curve < s->getNumberOfSweepCurves() ? 1 : 0;
  // The nodes are counted first, so that the vector has its full size before buildExpression fills
  // it.
  const uint64_t nodes = variable.countNumberOfExpressions();
  variable.buildExpression(out, mTmpVectors.resizeTmpExpressionVector(nodes));
  // A count the record cannot carry is never handed out short.
  if (variable.mNbOfValues > UINT32_MAX) return pwf_error_occurred;
  out.mNbOfValues = static_cast<unsigned>(variable.mNbOfValues);
  return pwf_ok;
}

template <class File, class StringTable, class Variable>
Variable* cPWFDataBase<File, StringTable, Variable>::writableCurve(uint64_t section, uint64_t curve,
                                                                   pwf_return_code_type& code) {
  // A file that is not writable gives this general code, not pwf_file_not_writable. The value is
  // reset to pwf_ok before the lookup, which sets the code only on some paths.
  code = pwf_error_occurred;
  if (!this->checkIfFileIsWritable()) return nullptr;
  code = pwf_ok;
  Section* s = getDataSectionPtr(section, code);
  if (s == nullptr) return nullptr;
  // A writer can have a complete section in memory again after reading it back; it still takes no
  // additions.
  if (entries()[section].getFlagComplete()) {
    code = pwf_error_occurred;
    return nullptr;
  }
  if (!checkCurveIndex(*s, curve)) {
    code = pwf_bad_index;
    return nullptr;
  }
  return &s->variables()[curve];
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::addCurveProperty(
    uint64_t section, uint64_t curve, const pwf_property_type& property) {
  pwf_return_code_type code = pwf_ok;
  Variable* variable = writableCurve(section, curve, code);
  if (variable == nullptr) return code;
  return variable->mProperties.addProperty(this->mStringTable, property);
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::getCurveProperty(
    uint64_t section, uint64_t curve, uint64_t property, pwf_property_type& out) {
  // Properties of curves are given to readers only, while getSectionProperty serves a writer as
  // well.
  if (this->checkIfFileIsWritable()) return pwf_error_occurred;
  pwf_return_code_type code = pwf_ok;
  Section* s = getDataSectionPtr(section, code);
  if (s == nullptr) return code;
  if (!checkCurveIndex(*s, curve)) return pwf_bad_index;
  return s->variables()[curve].mProperties.getProperty(this->mStringTable, property, out);
}

// ---- values ----

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::addCurveValues(
    uint64_t section, uint64_t curve, const pwf_data_value_type& values) {
  pwf_return_code_type code = pwf_ok;
  Variable* variable = writableCurve(section, curve, code);
  if (variable == nullptr) return code;
  if ((code = variable->addValue(values)) != pwf_ok) return code;
  // The new value is already in the buffer when the limit is tested, so the block written includes
  // it.
  if (variable->checkIfBufferIsFull(mOptions.mBufferSize)) return saveValuesToFile(*variable);
  return pwf_ok;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::getCurveValues(
    uint64_t section, uint64_t curve, pwf_data_value_type& out) {
  pwf_initialize_value(&out);
  if (!checkSectionIndex(section)) return pwf_bad_index;
  // In a writer's open section part of the values may be in blocks and part still pending, so
  // reading is refused until the section is complete.
  if (this->checkIfFileIsWritable() && !entries()[section].getFlagComplete()) return pwf_bad_index;
  pwf_return_code_type code = pwf_ok;
  Section* s = getDataSectionPtr(section, code);
  if (s == nullptr) return code;
  if (!checkCurveIndex(*s, curve)) return pwf_bad_index;
  Variable& variable = s->variables()[curve];
  // Returns at once when the values are already loaded, so repeated calls do not read the file
  // again.
  if ((code = loadValuesFromFile(variable)) != pwf_ok) return code;
  return variable.getValues(out);
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::releaseCurve(uint64_t section,
                                                                             uint64_t curve) {
  pwf_return_code_type code = pwf_ok;
  Section* s = getDataSectionPtr(section, code);
  if (s == nullptr) return code;
  if (!checkCurveIndex(*s, curve)) return pwf_bad_index;
  Variable& variable = s->variables()[curve];
  // Must come before release, which drops the buffered values. The curve is released even when
  // saving fails.
  code = saveValuesToFile(variable);
  variable.release();
  return code;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::saveValuesToFile(
    Variable& variable) {
  if (variable.mNbOfUnsavedValues == 0) return pwf_ok;
  // The inherited buffer is shared with value loading; bytes left in it would end up in this
  // record.
  this->clearBuffer();
  variable.serializeBuffer(*this);
  // Read before the reset, because the block below needs the number of values it holds.
  const uint64_t count = variable.mNbOfUnsavedValues;
  variable.resetNumberOfUnsavedValues();
  cPWFFileRecord record;
  const pwf_return_code_type code = this->mFile.putRecord(record, *this);
  // Blocks are listed in the order they were saved, and loadValuesFromFile joins them in this
  // order to restore the sequence of values.
  variable.mDataBlocks.emplace_back(record, count);
  return code;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cPWFDataBase<File, StringTable, Variable>::loadValuesFromFile(
    Variable& variable, uint64_t pending) {
  // With pending values the load always runs, since the caller has released the old ones and will
  // append the pending ones after the blocks.
  if (pending == 0 && variable.checkHasBeenLoaded()) return pwf_ok;
  // Counts and sizes come from the file: they must agree, and no more is
  // reserved than the blocks can hold.
  uint64_t count = pending, bytes = 0;
  const uint64_t fileSize = this->getFileSize();
  for (const cPWFVariableDataBlock& block : variable.mDataBlocks) {
    // Tested by subtraction, because the sum itself could wrap around and then match the
    // variable's count.
    if (block.mNbOfValues > UINT64_MAX - count) return pwf_reading_failed;
    count += block.mNbOfValues;
    // Both the single size and the sum are capped: in a file of 1000 bytes, a block that claims
    // 5000 adds at most 1000, and the total stays at 1000.
    bytes = std::min(fileSize, bytes + std::min(fileSize, block.mRecord.mSize));
  }
  // Blocks of 100 and 50 with 10 pending need a count of 160. This is tested before any value is
  // dropped or read.
  if (count != variable.mNbOfValues) return pwf_reading_failed;
  // Removes values from an earlier load or an incomplete one, so the blocks are not appended to
  // them.
  variable.release();
  variable.reserveBuffers(bytes);
  for (const cPWFVariableDataBlock& block : variable.mDataBlocks) {
    this->clearBuffer();
    const pwf_return_code_type code = this->mFile.getRecord(block.mRecord, *this);
    if (code != pwf_ok) {
      variable.release();
      return code;
    }
    // The growth of both buffers is measured for each block, so that a short block cannot be made
    // up for by another.
    const uint64_t before = variable.mYValues.getBufferSize() + variable.mXValues.getBufferSize();
    variable.appendValuesFromBuffer(*this, block.mNbOfValues);
    // A block that holds fewer values than it counts is damaged.
    uint64_t xSize = 0, ySize = 0;
    variable.getDataSize(xSize, ySize);
    const uint64_t added = variable.mYValues.getBufferSize() + variable.mXValues.getBufferSize() - before;
    // With xSize 8 and ySize 8 a block of 100 values must add 1600 bytes. Strings are left out, as
    // are types whose sizes are both 0.
    if (variable.mDataFormat != pwf_format_string && xSize + ySize != 0 &&
        added != block.mNbOfValues * (xSize + ySize)) {
      variable.release();
      return pwf_reading_failed;
    }
  }
  return pwf_ok;
}

// ---- dumps ----

template <class File, class StringTable, class Variable>
void cPWFDataBase<File, StringTable, Variable>::printProperties(
    const cPWFPropertyTable& table) const {
  std::cout << table.mEntries.size() << " properties\n";
  for (size_t i = 0; i < table.mEntries.size(); ++i) {
    const cPWFPropertyTableEntry& p = table.mEntries[i];
    std::cout << "prop #" << i << " : ";
    // A named property shows the text of its name from the string table; the others show the text
    // for their code, or xxx if it is empty.
    if (p.mPropertyCode == pwf_property_named)
      std::cout << "string(" << p.mNameIndex << ") ~ " << textOf(p.mNameIndex);
    else
      std::cout << "type[" << p.mPropertyCode << "] ~ "
                << (p.getTypeAsString().empty() ? "xxx" : p.getTypeAsString());
    std::cout << " : ";
    std::string value;
    // Text takes precedence and the number follows it if one is set; an empty text leaves the
    // number alone. Without either, or if the string index is unknown, xxx is printed.
    if (!this->mStringTable.convertToString(p.mValueIndex, value)) {
      std::cout << " xxx ";
    } else if (!value.empty()) {
      std::cout << "string(" << p.mValueIndex << ") ~ " << value;
      if (p.mDoubleValue != PWF_UNDEFINED_DOUBLE) std::cout << " = " << p.mDoubleValue;
    } else if (p.mDoubleValue != PWF_UNDEFINED_DOUBLE) {
      std::cout << p.mDoubleValue;
    } else {
      std::cout << " xxx ";
    }
    std::cout << "\n";
  }
}

template <class File, class StringTable, class Variable>
void cPWFDataBase<File, StringTable, Variable>::printTypeTable(bool withProperties) {
  // A reader reads the table again first, so the dump covers the type records in its current
  // contents. A writer's table in memory is already current.
  if (this->checkIfFileIsOpen() && !this->checkIfFileIsWritable()) readTypeTable();
  std::cout << "== TYPE TABLE (" << mTypeTable.mEntries.size() << " entries) == \n";
  for (const cPWFTypeTableEntry& type : mTypeTable.mEntries) {
    // A named unit is looked up in the string table; any other has a fixed text.
    std::cout << "type name : "
              << (type.mUnit == pwf_unit_named ? textOf(type.mUnitNameIndex) : type.getUnitAsString())
              << " data format : " << type.getDataFormatAsString();
    if (type.checkIsVectorType()) std::cout << " vector size : " << type.mVectorSize;
    if (type.checkIsStructType()) {
      std::cout << " sub_types : [ ";
      for (uint64_t member : type.mSubTypes) std::cout << member << " ";
      std::cout << "]";
    }
    std::cout << "\n";
    if (withProperties) printProperties(type.mProperties);
  }
  std::cout << "=====\n";
}

// Uses the index entries alone, so unlike printSectionTable it loads no section. Partial marks
// entries whose section is not complete.
template <class File, class StringTable, class Variable>
void cPWFDataBase<File, StringTable, Variable>::printSectionTableIndices(uint64_t from) {
  std::cout << "==== DATA SECTION INDICES ====\n";
  for (uint64_t i = from; i < entries().size(); ++i)
    std::cout << (entries()[i].getFlagComplete() ? "completed " : "partial ") << "sec " << i
              << " == data section \"" << textOf(entries()[i].getName()) << "\"\n";
}

template <class File, class StringTable, class Variable>
void cPWFDataBase<File, StringTable, Variable>::printSectionTable(uint64_t from,
                                                                  bool withProperties) {
  std::cout << "==== DATA SECTIONS ====\n";
  for (uint64_t i = from; i < entries().size(); ++i) {
    Info& entry = entries()[i];
    // Loads what is not in memory yet, and the sections stay loaded after the dump. A failure
    // shows below as a null pointer, and the dump goes on with the next section.
    loadDataSection(entry);
    std::cout << "= data section \"" << textOf(entry.getName()) << "\"\n";
    Section* section = entry.getSectionPtr();
    if (section == nullptr) {
      std::cout << " --- could not be loaded -- \n";
      continue;
    }
    if (withProperties) printProperties(*section);
    for (const Variable& v : section->variables()) {
      uint64_t xSize = 0, ySize = 0, blockValues = 0;
      v.getDataSize(xSize, ySize);
      // Compare this sum with mNumberOfValues: a curve of 150 values with 30 unsaved has 120 in
      // its blocks.
      for (const cPWFVariableDataBlock& block : v.mDataBlocks) blockValues += block.mNbOfValues;
      std::cout << " - variable \"" << textOf(v.mNameIndex) << "\" \n"
                << "type index             == " << v.mTypeIndex << "\n"
                << "x-axis type index      == " << v.mXAxisTypeIndex << "\n"
                << "mNumberOfValues        == " << v.mNbOfValues << "\n"
                << "mNumberOfUnsavedValues == " << v.mNbOfUnsavedValues << "\n"
                << "mDataFormat            == " << v.mDataFormat << " ~ "
                << pwf_get_data_format_code_as_string(v.mDataFormat) << "\n"
                << "x_size                 == " << xSize << "\n"
                << "y_size                 == " << ySize << "\n";
      if (withProperties) printProperties(v.mProperties);
      std::cout << " [ ]\n   => " << blockValues << " block values\n";
    }
  }
}

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFDATABASE_H
