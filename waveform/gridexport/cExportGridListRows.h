/*
 * Merges the sweep values of several sections into one sequence of rows and reads cells on it.
 * handleAddedSectionData settles the sweep direction, then fills rowIndices and rowCorrespond,
 * which hold one entry per section for each row, by merging plain arrays or else by stepping the
 * sections. initializeCurrentRowIndex turns such a row back into section positions and the shared
 * sweep values in current. The get...Impl methods call it before they read, so a read moves the
 * grid, and current belongs to the row positioned last. A lone section needs no matrix and is
 * positioned directly.
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTROWS_H
#define OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTROWS_H

// Members of cExportGridList: building the rows by merging the sections'
// sweep values, positioning the sections on a row and reading cells.
// Included where the template is instantiated.

#include <cmath>
#include <limits>

#include "waveform/gridexport/cExportGridList.h"
#include "waveform/gridexport/cExportGridSectionDataRows.h"
#include "waveform/gridexport/gridNumberText.h"

namespace ox3 {

// Runs through all sections even after one has failed, since each call is also handed values and
// onlyAlgebraic to work on; an early return would leave later sections out of both. With no
// sections the result and onlyAlgebraic are both true.
template <class S, class D>
bool cExportGridList<S, D>::checkMonotonyStrictlyIncreasing(sweep_values& values, bool& onlyAlgebraic) {
  onlyAlgebraic = true;
  for (cSweepValue& value : values) value.resetMonotony();
  bool all = true;
  for (S& data : sections) {
    if (!data.checkMonotonyStrictlyIncreasing(flagAcceptSeveralSweepVariables, values, onlyAlgebraic)) all = false;
  }
  return all;
}

template <class S, class D>
bool cExportGridList<S, D>::checkIfEpsIsAcceptable() const {
  for (const S& data : sections) {
    if (!data.checkIfEpsIsAcceptable(relativeEpsilon)) return false;
  }
  return true;
}

// Reports an extended mask once: the flag is cleared after the index map is updated, so a second
// call returns false until a mask is extended again. The merged rows are not rebuilt here.
template <class S, class D>
bool cExportGridList<S, D>::checkIfSparseModeChanged() {
  bool changed = false;
  for (S& data : sections) {
    if (!data.getFlagSparseModeEnabled() || !data.getFlagSparseModeMaskWasExtended()) continue;
    data.updateSparseModeIndexMap();
    data.setFlagSparseModeMaskWasExtended(false);
    changed = true;
  }
  return changed;
}

// Appends one entry per section, in section order, to both vectors, so that entry row *
// sections.size() + s belongs to section s. The caller counts the row in numberOfRows.
template <class S, class D>
void cExportGridList<S, D>::addRowToRowIndexMatrix() {
  for (const S& data : sections) {
    rowIndices.push_back(data.getCurrentRowIndex());
    rowCorrespond.push_back(data.getTmpSweepValuesCorrespond());
  }
}

template <class S, class D>
bool cExportGridList<S, D>::handleAddedSectionData() {
  // Both vectors must be empty before the merge: initializeCurrentRowIndex takes an empty matrix
  // as the sign to position the sections by their initial values.
  rowIndices.clear();
  rowCorrespond.clear();
  bool onlyAlgebraic = true;
  checkMonotonyStrictlyIncreasing(current, onlyAlgebraic);
  // An empty default range gives algebraic curves nothing to run over, so they are then treated
  // like sampled ones.
  if (defaultXStart == defaultXStop) onlyAlgebraic = false;
  if (onlyAlgebraic) {
    for (cSweepValue& value : current) {
      // The direction follows the default range: 0 to 10 is increasing, 10 to 0 decreasing.
      value.monotony = defaultXStop >= defaultXStart ? derivedCurveFunction::monotony_strictly_increasing
                                                      : derivedCurveFunction::monotony_strictly_decreasing;
    }
    for (S& data : sections) {
      data.updateAlgebraicCurveValues(defaultXStart, defaultXStop, defaultXStep, defaultLogX, 0.0);
    }
  }
  // Comes after the monotony has been set, because the sections take their temporary sweep values
  // from current.
  for (S& data : sections) data.initializeTmpSweepVariables(current);
  numberOfRows = 0;
  if (sections.size() == 1) {
    numberOfRows = sections.front().computeNbOfRows(allSweeps());
    sections.front().initializeModulo(current);
  } else if (sections.size() > 1) {
    unsigned largest = 0;
    // Wider than the sections' own counts, so that adding them up does not overflow.
    unsigned long long total = 0;
    for (S& data : sections) {
      const unsigned rows = data.computeNbOfRows(false);
      if (rows > largest) largest = rows;
      total += rows;
    }
    if (largest > 0) {
      // Every merged row advances at least one section, so the sections'
      // rows together bound the merge.
      const unsigned long long bound = total < maxMergedRows + 1ull ? total : maxMergedRows + 1ull;
      rowIndices.reserve(bound * sections.size());
      rowCorrespond.reserve(bound * sections.size());
      // The array merge returns false before it has touched the matrix, so stepping still starts
      // from an empty one.
      if (!mergeRealSweepArrays()) mergeBySteppingSections();
      // Sections that share many sweep values need far fewer rows than were reserved. The copy
      // made by shrinking is only worth it when more than 1/32 is spare: 3200 entries may keep a
      // capacity of up to 3300.
      if (rowIndices.capacity() > rowIndices.size() + rowIndices.size() / 32) {
        rowIndices.shrink_to_fit();
        rowCorrespond.shrink_to_fit();
      }
    }
  }
  return initializeCurrentRowIndex(0);
}

template <class S, class D>
void cExportGridList<S, D>::mergeBySteppingSections() {
  // A merge whose first positioning fails has no rows.
  if (!initializeCurrentRowIndex(0)) {
    rowIndices.clear();
    rowCorrespond.clear();
    return;
  }
  addRowToRowIndexMatrix();
  numberOfRows = 1;
  const double eps = relativeEpsilon;
  // The first row is already stored, so up to maxMergedRows + 1 rows result, the same limit as in
  // mergeRealSweepArrays.
  while (numberOfRows - 1 < maxMergedRows) {
    bool next = false;
    for (S& data : sections) {
      if (!next) {
        next = data.incrementToInitialValues(current, flagAcceptSeveralSweepVariables);
      } else {
        data.incrementCurrentRowIndex(current, flagAcceptSeveralSweepVariables);
      }
    }
    if (!next) break;
    bool advanced = false;
    // A separate pass, because the row's value is final only after every section has been asked
    // for its next one. Each section is moved here, even when an earlier one has already advanced.
    for (S& data : sections) {
      data.incrementRowIndexIfItCorresponds(current, eps);
      advanced = advanced || data.getTmpSweepValuesCorrespond();
    }
    // A row in which no section moves on would repeat for ever (a sweep
    // column whose values never correspond).
    if (!advanced) break;
    addRowToRowIndexMatrix();
    ++numberOfRows;
  }
}

// Does the merge on plain arrays for a single real or time stamp sweep; returns false when a
// section has no such array. Example at tolerance 0, upwards: {1, 2, 4} and {2, 3} give the values
// 1, 2, 3, 4 with the row pairs (0, -1), (1, 0), (1, 1), (2, 1), so four rows out of a bound of
// five.
template <class S, class D>
bool cExportGridList<S, D>::mergeRealSweepArrays() {
  if (current.size() != 1 ||
      (current[0].kind != cSweepValue::kind_real && current[0].kind != cSweepValue::kind_time_stamp)) {
    return false;
  }
  struct cArray {
    const double* values;
    unsigned count;
    long long row;  // the section's own row, -1 before its first
  };
  std::vector<cArray> arrays;
  for (const S& data : sections) {
    cArray array{nullptr, 0, -1};
    array.values = data.sweepValueArray(current, array.count);
    if (array.values == nullptr) return false;
    arrays.push_back(array);
  }
  // As the sections step: the first section with a next value sets the
  // row's value, a later one replaces it when it comes first (neither a
  // NaN), and every section whose next value corresponds moves on. Each
  // row moves a section on, so the sections' values bound the rows.
  const bool downwards = current[0].checkInverseComparison();
  const double eps = relativeEpsilon;
  auto corresponds = [eps](double x, double y) {
    if (eps != 0.0) return exportGridSectionDataDetail::realsCorrespond(x, y, eps);
    // The rule at tolerance 0 without its division: distinct finite values
    // never divide to 0.
    if (x == y) return true;
    if (x == 0.0) return false;
    return std::isnan(x) || std::isnan(y) || std::isinf(x);
  };
  const size_t k = arrays.size();
  unsigned long long total = 0;
  for (const cArray& a : arrays) total += a.count;
  const size_t limit = total < maxMergedRows + 1ull ? total : maxMergedRows + 1ull;
  // Sized for the largest possible result so that the loop can write by index; cut to the entries
  // written at the end.
  rowIndices.resize(limit * k);
  size_t at = 0;
  numberOfRows = 0;
  while (numberOfRows < limit) {
    bool found = false;
    double value = 0;
    for (const cArray& a : arrays) {
      if (a.row + 1 >= a.count) continue;
      const double next = a.values[a.row + 1];
      if (!found) {
        value = next;
        found = true;
      } else if (!std::isnan(next) && !std::isnan(value) && (downwards ? next > value : next < value)) {
        value = next;
      }
    }
    if (!found) break;
    for (cArray& a : arrays) {
      const bool moves = a.row + 1 < a.count && corresponds(value, a.values[a.row + 1]);
      if (moves) ++a.row;
      // A section that does not move repeats its last row, or -1 before its first, and
      // rowCorrespond tells such an entry from a real match.
      rowIndices[at++] = static_cast<int32_t>(a.row);
      rowCorrespond.push_back(moves);
    }
    ++numberOfRows;
  }
  rowIndices.resize(at);
  return true;
}

// The first section able to give initial values sets current and the later ones are initialized
// against it. Only then are all sections reset, including those tried before current was set.
// Returns false when no section has values.
template <class S, class D>
bool cExportGridList<S, D>::setInitialValues() {
  currentRow = 0;
  bool found = false;
  for (S& data : sections) {
    if (!found) {
      found = data.setToInitialValues(current, flagAcceptSeveralSweepVariables);
    } else {
      data.initializeCurrentRowIndex(current, flagAcceptSeveralSweepVariables);
    }
  }
  for (S& data : sections) data.resetCurrentRowIndex(current, relativeEpsilon, flagAcceptSeveralSweepVariables);
  return found;
}

// Positions every section on the given row and refreshes current. Returns false for a row beyond
// the matrix, and then leaves the position as it was.
template <class S, class D>
bool cExportGridList<S, D>::initializeCurrentRowIndex(unsigned row) {
  if (sections.empty()) return true;
  if (sections.size() == 1) {
    // Row 0 is positioned anew each time, so that the call ending handleAddedSectionData takes
    // effect even when the grid already stood there.
    if (row == currentRow && row != 0) return true;
    currentRow = row;
    return sections.front().initializeDirectlyForCurrentRowIndex(row, current, flagAcceptSeveralSweepVariables);
  }
  if (rowIndices.empty()) return row == 0 && setInitialValues();
  const size_t k = sections.size();
  if (static_cast<unsigned long long>(row) * k >= rowIndices.size()) return false;
  currentRow = row;
  bool found = false;
  // With three sections, row 4 starts at entry 12 and uses entries 12 to 14.
  size_t e = static_cast<size_t>(row) * k;
  for (S& data : sections) {
    data.setCurrentRowIndex(rowIndices[e]);
    const bool has = rowCorrespond[e];
    data.setTmpSweepValuesCorrespond(has);
    ++e;
    // A section without a value on this row computes its own sweep values but must not set
    // current. The first corresponding section that succeeds supplies current, and later
    // corresponding ones take it over.
    if (!has) {
      data.computeSweepValues(flagAcceptSeveralSweepVariables);
    } else if (!found) {
      if (data.computeSweepValues(flagAcceptSeveralSweepVariables)) {
        current = data.tmpSweepValues();
        found = true;
      }
    } else {
      data.initializeTmpSweepVariables(current);
    }
  }
  return found;
}

template <class S, class D>
std::string cExportGridList<S, D>::getValueImpl(unsigned col, unsigned row) {
  initializeCurrentRowIndex(row);
  const unsigned n = getNumberOfSweepVariables();
  if (col < n)
    return current[col].getValueAsString(precision, scientific, useLocalTime, universalTimeOffset, exactSweepTexts);
  if (col - n >= columnMap.size()) return std::string();
  const auto& [data, i] = columnMap[col - n];
  return data->getCurrentValue(i, current, allSweeps(), interpolateMissingValues, precision, scientific,
                               globalDigitalBusType);
}

template <class S, class D>
std::string cExportGridList<S, D>::getValueApartImpl(unsigned col, unsigned row) {
  initializeCurrentRowIndex(row);
  if (col >= getNumberOfSweepVariables() || exactSweepTexts || current[col].kind != cSweepValue::kind_real)
    return getValueImpl(col, row);
  // Copied before the neighbours are read, since those reads move the grid and overwrite current.
  const double value = current[col].realValue;
  double neighbours[2];
  size_t count = 0;
  // The first row has no previous neighbour and the last no next one, so count runs from 0 to 2.
  if (row > 0) neighbours[count++] = getDoubleValueImpl(col, row - 1);
  if (row + 1 < getNumberOfRows()) neighbours[count++] = getDoubleValueImpl(col, row + 1);
  // The cells of the row asked for are read next.
  initializeCurrentRowIndex(row);
  if (std::isnan(value)) return getValueImpl(col, row);
  return gridNumberText::apartRealText(value, neighbours, count, precision, scientific);
}

template <class S, class D>
double cExportGridList<S, D>::getDoubleValueImpl(unsigned col, unsigned row) {
  initializeCurrentRowIndex(row);
  const unsigned n = getNumberOfSweepVariables();
  if (col < n) {
    const cSweepValue& value = current[col];
    if (value.kind == cSweepValue::kind_integer) return static_cast<double>(value.integerValue);
    if (value.kind == cSweepValue::kind_real || value.kind == cSweepValue::kind_time_stamp) return value.realValue;
    // Kinds without a single number, such as complex, read as 0.
    return 0.0;
  }
  if (col - n >= columnMap.size()) return 0.0;
  const auto& [data, i] = columnMap[col - n];
  return data->getCurrentDoubleValue(i, current, interpolateMissingValues);
}

// Offers a column as one run, without moving the grid. This needs a single section and a single
// sweep variable, so that grid rows are not merged ones; column 0 is then the sweep and column c
// is columnMap[c - 1].
template <class S, class D>
bool cExportGridList<S, D>::plainDoubleColumn(unsigned col, unsigned rows,
                                              exportGridSectionData::cPlainRun& run) const {
  run = exportGridSectionData::cPlainRun();
  if (sections.size() != 1 || current.size() != 1) return false;
  if (col == 0) return sections.front().plainDoubleRun(0, true, current, rows, run);
  if (col - 1 >= columnMap.size() || columnMap[col - 1].first != &sections.front()) return false;
  return sections.front().plainDoubleRun(columnMap[col - 1].second, false, current, rows, run);
}

template <class S, class D>
void cExportGridList<S, D>::getDoubleVectorValueImpl(unsigned col, unsigned row, double& re, double& im) {
  initializeCurrentRowIndex(row);
  const unsigned n = getNumberOfSweepVariables();
  if (col < n) {
    if (current[col].kind == cSweepValue::kind_complex) {
      re = current[col].realValue;
      im = current[col].imagValue;
    } else {
      // A sweep that is not complex yields NaN in both parts here, whereas the overload filling a
      // vector returns it empty.
      re = im = std::numeric_limits<double>::quiet_NaN();
    }
    return;
  }
  if (col - n >= columnMap.size()) return;
  const auto& [data, i] = columnMap[col - n];
  data->getCurrentDoubleVectorValue(i, current, interpolateMissingValues, re, im);
}

template <class S, class D>
void cExportGridList<S, D>::getDoubleVectorValueImpl(unsigned col, unsigned row, std::vector<double>& values) {
  values.clear();
  initializeCurrentRowIndex(row);
  const unsigned n = getNumberOfSweepVariables();
  if (col < n) {
    if (current[col].kind == cSweepValue::kind_complex) {
      values.push_back(current[col].realValue);
      values.push_back(current[col].imagValue);
    }
    return;
  }
  if (col - n >= columnMap.size()) return;
  const auto& [data, i] = columnMap[col - n];
  data->getCurrentDoubleVectorValue(i, current, interpolateMissingValues, values);
}

// Sweep columns are enabled on every row. For a curve the grid is positioned first, because the
// section is asked without being given a row.
template <class S, class D>
bool cExportGridList<S, D>::isEnabled(unsigned col, unsigned row) {
  const unsigned n = getNumberOfSweepVariables();
  if (col < n) return true;
  if (col - n >= columnMap.size()) return false;
  initializeCurrentRowIndex(row);
  const auto& [data, i] = columnMap[col - n];
  return data->checkIsEnabled(i);
}

template <class S, class D>
double cExportGridList<S, D>::getLargestGrain(unsigned col) {
  if (numberOfRows == 0) return 0.0;
  // Counted in units of 1e-15 in 128 bits, so that long sweeps fit. A value
  // too large for that is a whole number of seconds and a multiple of every
  // grain; a NaN row has no value to divide.
  constexpr double limit = 1.7e38;
  __int128 grain = 1000000000000000;
  for (unsigned row = 0; row < numberOfRows && grain > 9; ++row) {
    const double scaled = getDoubleValueImpl(col, row) * 1e15 + 0.5;
    if (std::isnan(scaled) || !(std::fabs(scaled) < limit)) continue;
    const __int128 value = static_cast<__int128>(scaled);
    while (grain > 9 && value % grain != 0) grain /= 10;
  }
  return static_cast<double>(grain) * 1e-15;
}

// Smallest nonzero distance between neighbouring rows: 1, 1, 1.5, 3 gives 0.5, as the repeated
// value is skipped. The huge start value of previous keeps the first row from counting, so a
// single row or a constant column returns 1e300.
template <class S, class D>
double cExportGridList<S, D>::getSmallestDelta(unsigned col) {
  if (numberOfRows == 0) return 0.0;
  double smallest = 1e300, previous = -1e300;
  for (unsigned row = 0; row < numberOfRows; ++row) {
    const double value = getDoubleValueImpl(col, row);
    const double distance = std::fabs(value - previous);
    if (distance < smallest && distance != 0.0) smallest = distance;
    previous = value;
  }
  return smallest;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTROWS_H
