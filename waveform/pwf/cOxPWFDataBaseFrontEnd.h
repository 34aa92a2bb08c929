/*
 * Ties the life of the file to that of the server and the client connection. A writer starts
 * serving once its file is open; a reader either refreshes the document it already has or starts
 * over with empty change records, taking updates from the server with the file as fallback.
 * Closing stops the server first and then resets the tracking state. Values are likewise asked for
 * over the socket before the file is read. Sweep matrices are filled cell by cell in row-major
 * order, and the CSV export walks them in that same order.
 */
#ifndef OX_WAVEFORM_PWF_COXPWFDATABASEFRONTEND_H
#define OX_WAVEFORM_PWF_COXPWFDATABASEFRONTEND_H

// Opening, closing, values, releases and sweep matrices of cOxPWFDataBase;
// included by cOxPWFDataBase.h only.

#include <iostream>
#include <sstream>

#include "base/files/cOxReplacingFile.h"

namespace ox3 {

template <class File, class StringTable, class Variable>
pwf_return_code_type cOxPWFDataBase<File, StringTable, Variable>::openFileWrite(
    const std::string& name) {
  // The server is stopped before the lock could be taken by anybody.
  closeFile();
  const pwf_return_code_type code = Base::openFileWrite(name);
  // The server starts only after a successful open. On failure the previous file is already closed
  // and nothing is being served.
  if (code == pwf_ok) mServer.startServer(0, 0, this);
  return code;
}

// Opening the name that is already open for reading acts as a refresh: loaded data stays and
// updates are merged in. Any other case drops the old document and reads from scratch.
template <class File, class StringTable, class Variable>
pwf_return_code_type cOxPWFDataBase<File, StringTable, Variable>::openFileRead(
    const std::string& name) {
  shutDownServer(this);
  cLockWhileServing lock(*this);
  mFlagFileChanged = false;
  if (this->checkIfFileIsOpen() && !this->checkIfFileIsWritable() && this->fileName() == name) {
    // A document renamed over the name is another file: the stream would
    // read the one it opened as if it were still there.
    const uint64_t stamp = this->getCreationTimeStamp();
    // The stamp was saved above because readFileInformation can replace the one held in memory.
    // The name is checked first, so a renamed document is noticed before anything is read. On a
    // mismatch the old file stays open and mFlagFileChanged tells the caller why the call failed.
    if (!this->fileAccessImpl().checkNameLeadsToOpenFile() || this->readFileInformation() != pwf_ok ||
        this->getCreationTimeStamp() != stamp) {
      mFlagFileChanged = true;
      return pwf_file_access_error;
    }
    // A complete file gets no further updates, so the connection has no more use.
    if (this->getFlagFileIsComplete()) {
      if (mClientSocket.checkIsConnected()) dropServerConnection();
      return pwf_ok;
    }
    // The connection is tested again after the update because it may have been lost during it; the
    // file is then read for whatever it has gained.
    if (!updateDbFromServer() || !mClientSocket.checkIsConnected()) updateDbFromFile();
    // Ten failures are tolerated and the eleventh gives up the connection. The call still
    // succeeds, since the data read so far remains usable.
    if (mServerFailureCount > 10 && mClientSocket.checkIsConnected()) dropServerConnection();
    return pwf_ok;
  }
  // Another document: nothing of the old one, its connection included, stays.
  Base::closeFile();
  dropServerConnection();
  // The records must be emptied before the new file fills them: updateFromDb skips a record marked
  // complete, so one left from the old document would keep its old counts and position.
  mCurrentChanges.clear();
  mPreviousChanges.clear();
  mServerFailureCount = 0;
  const pwf_return_code_type code = Base::openFileRead(name);
  if (code != pwf_ok) return code;
  // This is the mark updateDbFromFile measures growth against. The records are then filled from
  // the file first, so a starting state exists even if the server gives no answer; that result is
  // ignored on purpose.
  mLastFileSize = this->getFileSize();
  mCurrentChanges.updateFromDb(*this, this->entries());
  updateDbFromServer();
  return code;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cOxPWFDataBase<File, StringTable, Variable>::closeFile() {
  // The server works on this object, so it has to stop before the base class closes the file. The
  // resets below run whatever code that close returns.
  shutDownServer(this);
  const pwf_return_code_type code = Base::closeFile();
  dropServerConnection();
  mServerFailureCount = 0;
  mLastFileSize = 0;
  mCurrentChanges.clear();
  mPreviousChanges.clear();
  mFlagFileChanged = false;
  return code;
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cOxPWFDataBase<File, StringTable, Variable>::getCurveValues(
    uint64_t section, uint64_t curve, pwf_data_value_type& out) {
  cLockWhileServing lock(*this);
  // A false answer means the values did not come over the socket, and the base class then reads
  // them from the file.
  if (loadCurveValuesOverSocket(section, curve, out)) return pwf_ok;
  return Base::getCurveValues(section, curve, out);
}

template <class File, class StringTable, class Variable>
pwf_return_code_type cOxPWFDataBase<File, StringTable, Variable>::releaseSection(
    uint64_t section) {
  cLockWhileServing lock(*this);
  const pwf_return_code_type code = Base::releaseSection(section);
  // This follows the base release so that the entry copied is the released one.
  // updateSectionFromDb copies the entry before it sets the complete flag, because a complete
  // record accepts no more updates.
  if (mServer.checkIsRunning() && this->checkSectionIndex(section))
    mCurrentChanges.updateSectionFromDb(*this, this->entries(), section, true);
  return code;
}

// Writes one cell of a matrix stored flat, with the last sweep index varying fastest. The first n
// curves of the section are the sweeps, and their value counts are the dimensions, so these must
// be filled before any cell is added. Surplus indices beyond n are ignored.
template <class File, class StringTable, class Variable>
pwf_return_code_type cOxPWFDataBase<File, StringTable, Variable>::addMatrixEntry(
    int section, int curve, const std::vector<unsigned int>& indices,
    const pwf_data_value_type& value) {
  cLockWhileServing lock(*this);
  pwf_return_code_type code = pwf_ok;
  Section* s = section < 0 ? nullptr
                           : Base::getDataSectionPtr(static_cast<uint64_t>(section), code);
  if (s == nullptr) {
    noclMsg("Could not access data section.");
    return pwf_error_occurred;
  }
  const uint64_t n = s->getNumberOfSweepCurves();
  if (n == 0) {
    noclMsg("No sweep variable defined.");
    return pwf_error_occurred;
  }
  if (indices.size() < n) {
    noclMsg("Bad matrix index.");
    return pwf_error_occurred;
  }
  // For sweeps of 3 and 4 values and indices 2 and 1, flat goes 2, then 2 * 4 + 1 = 9, and total
  // goes 3, then 12. Since each index is below its size, flat stays at or below total - 1.
  uint64_t flat = 0, total = 1;
  for (uint64_t k = 0; k < n; ++k) {
    const uint64_t size = s->variables()[k].mNbOfValues;
    // This also rejects an empty sweep, as no index is below 0.
    if (indices[k] >= size) {
      noclMsg("Bad matrix index.");
      return pwf_error_occurred;
    }
    flat = flat * size + indices[k];
    // If the product overflows, flat may have wrapped in the same step, but the method returns
    // before either is used.
    if (__builtin_mul_overflow(total, size, &total)) {
      noclMsg("Bad matrix index.");
      return pwf_error_occurred;
    }
  }
  if (flat >= total) {
    noclMsg("Bad matrix index.");
    return pwf_error_occurred;
  }
  if (curve < 0 || static_cast<uint64_t>(curve) >= s->variables().size()) {
    noclMsg("Bad curve index.");
    return pwf_error_occurred;
  }
  Variable& variable = s->variables()[static_cast<uint64_t>(curve)];
  // The buffer is requested for the whole matrix, not for the cells seen so far, so flat fits
  // whichever cell arrives first.
  if ((code = variable.initializeBuffer(total)) != pwf_ok) return code;
  code = variable.setValue(flat, value);
  // Overwriting a cell leaves the value count as it was; this counter is what lets a reader notice
  // the new value.
  mCurrentChanges.incrementSpecialVariableChangeIndex(static_cast<uint64_t>(section),
                                                     static_cast<uint64_t>(curve));
  return code;
}

// Writes one row per combination of sweep values. The sweep columns come first, then an empty
// column, then the remaining curves, so two sweeps and one curve give a header of the form a,b,,x.
template <class File, class StringTable, class Variable>
pwf_return_code_type cOxPWFDataBase<File, StringTable, Variable>::exportSweepMatrixAsCsv(
    int section, const std::string& fileName) {
  cLockWhileServing lock(*this);
  if (section < 0) {
    noclMsg("Could not access data section.");
    return pwf_error_occurred;
  }
  const uint64_t index = static_cast<uint64_t>(section);
  loadDataSectionOverSocket(index);
  pwf_return_code_type code = pwf_ok;
  Section* s = Base::getDataSectionPtr(index, code);
  if (s == nullptr) {
    noclMsg("Could not access data section.");
    return pwf_error_occurred;
  }
  if (!this->entries()[index].getFlagComplete()) {
    noclMsg("The data section has not yet been completed.");
    return pwf_error_occurred;
  }
  const uint64_t sweeps = s->getNumberOfSweepCurves();
  if (sweeps == 0) {
    noclMsg("No sweep variable defined.");
    return pwf_error_occurred;
  }
  // Everything is loaded before the output is opened, so a curve that fails to load ends the
  // export with no file touched.
  std::vector<pwf_data_value_type> values(s->variables().size());
  for (uint64_t c = 0; c < values.size(); ++c)
    if ((code = Base::getCurveValues(index, c, values[c])) != pwf_ok) return code;
  // An older file of that name stays whole unless the new one is.
  ox3::cOxReplacingFile file(fileName);
  std::ostream& out = file.stream();
  if (!file.isOpen()) return pwf_file_access_error;
  auto label = [&](uint64_t c) {
    const Variable& v = s->variables()[c];
    std::string unit;
    if (v.mTypeIndex < this->typeTable().mEntries.size())
      unit = this->typeTable().mEntries[v.mTypeIndex].getUnitAsString(this->stringTable());
    return "\"" + v.getNameString(this->stringTable()) + " [" + unit + "]\"";
  };
  for (uint64_t k = 0; k < sweeps; ++k) out << label(k) << ",";
  for (uint64_t c = sweeps; c < values.size(); ++c) out << "," << label(c);
  out << "\n";
  // Gives the text of one cell, or an empty string when the curve is too short, has no data or
  // holds the undefined marker. The cell itself is still written, which keeps the columns aligned.
  auto field = [&](uint64_t c, uint64_t r) {
    const pwf_data_value_type& v = values[c];
    std::ostringstream text;
    if (r >= v.mNbOfValues) return std::string();
    switch (s->variables()[c].mDataFormat) {
      case pwf_format_double:
        if (v.mDoubleYVector == nullptr || v.mDoubleYVector[r] == PWF_UNDEFINED_DOUBLE) break;
        text << v.mDoubleYVector[r];
        break;
      case pwf_format_double_complex: {
        if (v.mDoubleYVector == nullptr) break;
        // Complex values are stored as pairs, so value 3 sits at positions 6 and 7. One undefined
        // half empties the whole cell.
        const double re = v.mDoubleYVector[2 * r], im = v.mDoubleYVector[2 * r + 1];
        if (re == PWF_UNDEFINED_DOUBLE || im == PWF_UNDEFINED_DOUBLE) break;
        text << "(" << re << "," << im << ")";
        break;
      }
      case pwf_format_string:
        if (v.mStringVector != nullptr) text << "\"" << v.mStringVector[r] << "\"";
        break;
      default:
        break;
    }
    return text.str();
  };
  // The vector at holds one position per sweep, while r is the flat row number that belongs to it.
  // With sweeps of 2 and 3 values, row 3 has positions 1 and 0, matching 1 * 3 + 0 in
  // addMatrixEntry.
  std::vector<uint64_t> at(sweeps, 0);
  for (uint64_t r = 0; at[0] < values[0].mNbOfValues; ++r) {
    for (uint64_t k = 0; k < sweeps; ++k) out << field(k, at[k]) << ",";
    for (uint64_t c = sweeps; c < values.size(); ++c) out << "," << field(c, r);
    out << "\n";
    // Advances like an odometer: a position that reaches its end returns to 0 and carries to the
    // one before it. The first position is not reset, and its reaching the end is what stops the
    // outer loop.
    for (uint64_t k = sweeps; k-- > 0;) {
      if (++at[k] < values[k].mNbOfValues || k == 0) break;
      at[k] = 0;
    }
  }
  return file.commit() ? pwf_ok : pwf_file_access_error;
}

template <class File, class StringTable, class Variable>
void cOxPWFDataBase<File, StringTable, Variable>::printOverview() {
  std::cout << "file name         == " << this->fileName() << "\n"
            << "contents size     == " << getContentsTableSize() << "\n"
            << "string table size == " << getStringTableSize() << "\n"
            << "type table size   == " << getTypeTableSize() << "\n";
}

}  // namespace ox3

#endif  // OX_WAVEFORM_PWF_COXPWFDATABASEFRONTEND_H
