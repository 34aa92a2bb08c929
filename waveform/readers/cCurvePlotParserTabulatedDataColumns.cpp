/*
 * Moves the cells of a parsed table into the sweep variables and curves of a data section, one
 * column per variable. Each copy method here recognises one layout: a lone column, blocks nested
 * under outer sweeps, or a regular sweep grid. It has createOrFindNewDataSection open a section,
 * pick the types and build mFillOrder, then runs prepareColumn, storeCell and finishColumns in
 * that order. mFillOrder and mColumnFills are parallel arrays rebuilt for each section, so an
 * index k is valid only until the next section is opened. Comment rows occupy rows of the table
 * but are left out of the stored data.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/curveValueNotSet.h"
#include "waveform/readers/cCurvePlotParserTabulatedData.h"

namespace ox3 {

using namespace curvePlotProperties;
using csvParserTempData::col_type;

namespace {

// Whether each row of the table is a comment row.
std::vector<char> commentRows(const cCsvParserTempData& table) {
  std::vector<char> rows(table.getNbOfRows(), 0);
  // A comment line can name a row outside the table; it is dropped here, as marking it would write
  // past the vector.
  for (const auto& line : table.mCommentLines)
    if (line.mRow < rows.size()) rows[line.mRow] = 1;
  return rows;
}

bool isEnumKind(col_type kind) {
  // Relies on the order of the enumerators: a kind inserted between these two counts as an enum
  // kind everywhere in this code.
  return kind >= csvParserTempData::col_enum && kind <= csvParserTempData::col_fixed_length_enum_steady;
}

}  // namespace

// Leaves mDataSection pointing at the section to fill, which the callers use straight afterwards.
// A reload looks for an existing section first; otherwise a new one is made.
void cCurvePlotParserTabulatedData::openSection() {
  if (mFlagReload) {
    findExistingDataSectionOrCreateNewOne(std::string(), fileName);
  } else if (!fileName.empty()) {
    createNewDataSection(std::string(), fileName, fileDbType);
  } else {
    createNewDataSection(std::string(), mOptions.importFileName, fileDbType);
    // Without a file name the visible name is built from the import options: section name "Import"
    // and counter 3 give "Import 3". The counter moves on afterwards, so the next import gets a
    // different name.
    mDataSection->setName(mOptions.importSectionName + " " + std::to_string(mOptions.importCounter));
    ++mOptions.importCounter;
    mDataSection->mShowSectionName = true;
  }
}

// Columns before p are ignored. From p on, redundant holds one flag per sweep column: false makes
// a sweep variable, true a curve, because such a column adds no dimension of its own. The columns
// after those become curves. With p = 1 and flags {false, true}, column 1 is a sweep, column 2 a
// curve, and plain curves start at column 3.
void cCurvePlotParserTabulatedData::createOrFindNewDataSection(cTable& table, unsigned run, unsigned p,
                                                               unsigned b, const std::vector<bool>& redundant,
                                                               bool mayGrow, bool pairComplex) {
  openSection();
  cCurvePlotDataSection& section = *mDataSection;
  section.mStepIndex = run;
  mOptions.newDataSections.push_back(&section);
  const unsigned n = table.getNbOfCols();
  // In the complex format two columns follow the sweep for each curve, so m counts variables
  // instead of columns: 7 columns give (7 - 1) / 2 + 1 = 4, a sweep and three complex curves.
  unsigned m = flagComplexFormat ? (n - 1) / 2 + 1 : n;
  clearReloadFillOrder();
  mColumnFills.clear();
  std::vector<unsigned> fillColumns;
  section.mSweepVariables.clear();
  section.mSweepVariables.reserve(b);
  // Sweep entries first hold their sweep number, curve entries their curve
  // index with this bit set; the curve entries move behind the sweeps once
  // all sweeps are known.
  constexpr uint32_t curveBit = 0x80000000u;
  std::vector<uint32_t> entries;
  cCurvePlotProperties properties;
  unsigned firstValueColumn = 0;
  // A lone column has no sweep of its own, so a variable "x" is made up for it. The column number
  // ~0u lies outside the table, which gives it text size 0 below, and m = 1 lets the curve loop
  // take column 0.
  if (n < 2) {
    const auto kind = flagFloatValues ? data_float : data_double;
    section.addSweepVariable(mDataFile.addType("x", kind, std::string(), 1), "x", 0);
    entries.push_back(0);
    fillColumns.push_back(~0u);
    m = 1;
  } else {
    for (size_t i = 0; i < redundant.size(); ++i) {
      const unsigned c = p + static_cast<unsigned>(i);
      if (c >= n) continue;
      defineCurveProperties(table, c, properties);
      unsigned textSize = 0;
      const cTable::cCsvCol& col = table.mCols[c];
      if (!redundant[i]) {
        const data_type kind = getColumnDataType(table, c, b, textSize, true);
        const cCurvePlotDataType* type = createColType(col.mName, kind, col.mType, textSize, true, col.mValues);
        const unsigned index = section.addSweepVariable(type, nameWithoutUnit(col.mName), 0);
        entries.push_back(index);
        section.addSweepVariableProperties(index, properties);
      } else {
        const data_type kind = getColumnDataType(table, c, b, textSize, false);
        const cCurvePlotDataType* type = createColType(col.mName, kind, col.mType, textSize, false, col.mValues);
        // The strings are generated into the type that createColType returned, so this has to
        // follow that call.
        if (isEnumKind(col.mType)) table.generateEnumDataType(c, type->enumStrings);
        const unsigned index = section.findClosingVariableDontCheckType(type, nameWithoutUnit(col.mName));
        entries.push_back(curveBit | index);
        section.mVariables[index].setType(type);
        section.mVariables[index].setFlagMustClose(false);
        section.addCurveProperties(index, properties);
      }
      fillColumns.push_back(c);
    }
    firstValueColumn = p + static_cast<unsigned>(redundant.size());
  }
  const unsigned s = static_cast<unsigned>(redundant.size());
  for (unsigned c = firstValueColumn; c < m; ++c) {
    const cTable::cCsvCol& col = table.mCols[c];
    unsigned textSize = 0;
    const data_type kind = getColumnDataType(table, c, n < 2 ? 0 : s, textSize, false);
    const cCurvePlotDataType* type = createColType(col.mName, kind, col.mType, textSize, false, col.mValues);
    if (isEnumKind(col.mType)) table.generateEnumDataType(c, type->enumStrings);
    std::string name = nameWithoutUnit(col.mName);
    // Kept apart because c moves on when two columns merge; properties and text size belong to the
    // first column of the pair.
    const unsigned column = c;
    // Neighbouring columns merge into one complex curve only if both their names and their types
    // match as real and imaginary part. Only copyTempCsvDataWithSeveralRuns asks for this, and its
    // storeRowGrowing call then reads two cells for such a curve.
    if (pairComplex && type->checkIsRealPart() && c + 1 < m) {
      const cTable::cCsvCol& next = table.mCols[c + 1];
      unsigned nextSize = 0;
      const data_type nextKind = getColumnDataType(table, c + 1, s, nextSize, false);
      const cCurvePlotDataType* nextType =
          createColType(next.mName, nextKind, next.mType, nextSize, false, next.mValues);
      std::string inner;
      if (checkNamesDefineRealAndImagPartOfSameCurve(name, nameWithoutUnit(next.mName), inner) &&
          nextType->checkIsImagPartOfReal(*type)) {
        type = mDataFile.addComplexType(type);
        name = inner;
        // Steps over the imaginary column, which would otherwise become a curve of its own.
        ++c;
      }
    }
    const unsigned index = section.findClosingVariableDontCheckType(type, name);
    entries.push_back(curveBit | index);
    section.mVariables[index].setType(type);
    section.mVariables[index].setFlagMustClose(false);
    defineCurveProperties(table, column, properties);
    section.addCurveProperties(index, properties);
    fillColumns.push_back(column);
  }
  const auto sweeps = static_cast<uint32_t>(section.mSweepVariables.size());
  // With two sweeps, sweep 1 stays 1, while curve 3, held as 0x80000003, loses its top bit and
  // becomes 2 + 3 = 5.
  for (const uint32_t e : entries) appendToReloadFillOrder(e & curveBit ? sweeps + (e & ~curveBit) : e);
  createFillOrderFromReloadFillOrderMatrix(mayGrow, 0, true);
  // Sized only now, since mFillOrder is created by the call above. Entry k of mFillOrder,
  // mColumnFills and fillColumns must describe the same variable.
  mColumnFills.assign(mFillOrder.size(), cColumnFill());
  for (size_t k = 0; k < mFillOrder.size(); ++k) {
    const unsigned c = fillColumns[k];
    mColumnFills[k].textSize = c < n ? table.getMaxStringSize(c) : 0;
    // Fixed-length text takes its record size from the variable, not from the widest cell. At
    // least 1 is kept, because size 0 makes prepareColumn and storeCell skip the column.
    if (mFillOrder[k]->getDataType() == data_constant_size_string ||
        mFillOrder[k]->getDataType() == data_constant_size_string_sweep_matrix)
      mColumnFills[k].textSize = std::max(1u, mFillOrder[k]->getVectorSize());
  }
}

void cCurvePlotParserTabulatedData::createOrFindNewDataSection(cTable& table, unsigned run, unsigned p,
                                                               bool mayGrow, bool pairComplex) {
  // The usual layout: column p is the one sweep and the columns after it are curves.
  createOrFindNewDataSection(table, run, p, 1, std::vector<bool>(1, false), mayGrow, pairComplex);
}

// ---- storing cells

void cCurvePlotParserTabulatedData::prepareColumn(const cTable& table, unsigned k, unsigned col, unsigned n) {
  // Resets the fill state of entry k and makes room for n data rows. It has to run before the
  // first storeCell on the column, which for text of varying length compares against the record
  // count set here.
  cCurvePlotVariable& v = *mFillOrder[k];
  cColumnFill& fill = mColumnFills[k];
  fill.count = 0;
  fill.textUsed = 0;
  // Enum positions from 0 up differ from this start value, so the first such cell is stored and
  // not taken for a repeat.
  fill.lastSparse = -1.0;
  switch (v.getDataType()) {
    case data_uint32_string:
    case data_uint32_string_sweep_matrix: {
      v.freeStorage();
      if (fill.textSize == 0) return;
      // The storage starts with n end offsets of four bytes, followed by the text bytes. For 3
      // rows and a widest text of 5 that is 12 + 15 = 27 bytes, and usedBytes starts at 12, where
      // the first text goes.
      v.elementSize = 1;
      v.resizeStorage(static_cast<size_t>(n) * (fill.textSize + 4));
      if (n != 0) std::memset(v.data, 0, static_cast<size_t>(n) * 4);
      v.usedBytes = static_cast<size_t>(n) * 4;
      v.recordCount = n;
      return;
    }
    case data_constant_size_string:
    case data_constant_size_string_sweep_matrix:
      if (fill.textSize == 0) return;
      v.elementSize = fill.textSize;
      v.resize(n);
      return;
    case sparse_discrete: {
      // Only changes of value are stored, plus one pair for the start: 1000 rows with 3 changes
      // need 4 pairs.
      const unsigned runs = col < table.getNbOfCols() ? table.mCols[col].mNbValueChanges : n;
      v.resize(std::min(n, runs) + 1);
      return;
    }
    case data_float: case data_double: case data_float_complex: case data_double_complex:
    case data_float_sweep_matrix: case data_double_sweep_matrix: case data_float_complex_sweep_matrix:
    case data_double_complex_sweep_matrix: case discrete:
      v.resize(n);
      return;
    default: return;
  }
}

// A position the byte cannot hold is stored as no text, never as the
// text whose position its low byte is.
unsigned char cCurvePlotParserTabulatedData::enumCode(double position) {
  // Truncation comes before the range test, so 2.9 gives 2, and -0.5 gives negative zero, which
  // passes as 0.
  const double t = std::trunc(position);
  // The test is negated so that NaN, which fails every comparison, also ends up as no text.
  if (!(t >= 0 && t < curveValue::kNoLevel)) return curveValue::kNoLevel;
  return static_cast<unsigned char>(t);
}

// Appends one cell to the end of variable k, so the caller has to go through the rows in order.
// Here at is the index of the cell in the whole table, and row the number of the data row without
// comment rows, which only sparse curves record.
void cCurvePlotParserTabulatedData::storeCell(unsigned k, const cCsvCellStore& cells, size_t at,
                                              unsigned long long row) {
  cCurvePlotVariable& v = *mFillOrder[k];
  cColumnFill& fill = mColumnFills[k];
  switch (v.getDataType()) {
    case data_uint32_string:
    case data_uint32_string_sweep_matrix: {
      // Cells beyond the prepared number of rows are ignored, since their offsets would overwrite
      // the text bytes.
      if (fill.textSize == 0 || fill.count >= v.recordCount) return;
      const size_t room = v.capacityBytes - v.usedBytes;
      const std::string_view text = cells.text(at);
      // A text longer than the space left is cut, and the offset below counts only the bytes
      // really copied.
      const size_t length = std::min(text.size(), room);
      if (length != 0) std::memcpy(v.data + v.usedBytes, text.data(), length);
      v.usedBytes += length;
      fill.textUsed += length;
      // Each row records where its text ends, and the text starts where the previous row's ended.
      // "ab", "" and "c" give the offsets 2, 2 and 3.
      const auto end = static_cast<uint32_t>(fill.textUsed);
      std::memcpy(v.data + static_cast<size_t>(fill.count) * 4, &end, 4);
      ++fill.count;
      return;
    }
    case data_constant_size_string:
    case data_constant_size_string_sweep_matrix:
      if (fill.textSize != 0) v.pushBackConstantSizeString(std::string(cells.text(at)));
      return;
    case data_float:
    case data_float_sweep_matrix: v.pushBackValue(static_cast<float>(cells.real(at))); return;
    case data_double:
    case data_double_sweep_matrix: v.pushBackValue(cells.real(at)); return;
    case data_float_complex:
    // A cell without an imaginary part carries NaN there; storing 0 keeps it usable as a real
    // number in a complex curve.
    case data_float_complex_sweep_matrix: storeComplex(k, cells.real(at), std::isnan(cells.imag(at)) ? 0.0 : cells.imag(at)); return;
    case data_double_complex:
    case data_double_complex_sweep_matrix: storeComplex(k, cells.real(at), std::isnan(cells.imag(at)) ? 0.0 : cells.imag(at)); return;
    case discrete: v.pushBackValue(enumCode(cells.real(at))); return;
    case sparse_discrete: {
      const double value = cells.real(at);
      // Repeats are skipped: positions 1, 1, 2, 2 in rows 0 to 3 leave the pairs (0, 1) and (2,
      // 2). The raw value is compared, not its code, and NaN equals nothing, so each NaN row
      // stores a pair.
      if (value == fill.lastSparse && !std::isnan(value)) return;
      v.pushBackSparseValuePair(row, enumCode(value));
      fill.lastSparse = value;
      return;
    }
    default: return;
  }
}

// Rows that received no cell still have offset 0, which would lie before the end of the preceding
// text. They get the final offset instead and so read as empty.
void cCurvePlotParserTabulatedData::finishColumns() {
  for (size_t k = 0; k < mFillOrder.size(); ++k) {
    cCurvePlotVariable& v = *mFillOrder[k];
    const cColumnFill& fill = mColumnFills[k];
    const data_type kind = v.getDataType();
    if ((kind != data_uint32_string && kind != data_uint32_string_sweep_matrix) || fill.textSize == 0) continue;
    const auto end = static_cast<uint32_t>(fill.textUsed);
    for (size_t i = fill.count; i < v.recordCount; ++i) std::memcpy(v.data + i * 4, &end, 4);
  }
}

void cCurvePlotParserTabulatedData::storeReal(unsigned k, double value) {
  cCurvePlotVariable& v = *mFillOrder[k];
  // A complex variable needs both parts in each record, so a real value goes in with imaginary
  // part 0.
  if (v.flagComplex()) return storeComplex(k, value, 0.0);
  if (v.flagSinglePrecision())
    v.pushBackValue(static_cast<float>(value));
  else
    v.pushBackValue(value);
}

void cCurvePlotParserTabulatedData::storeComplex(unsigned k, double re, double im) {
  cCurvePlotVariable& v = *mFillOrder[k];
  if (v.flagSinglePrecision())
    v.pushBackValue(float_complex{static_cast<float>(re), static_cast<float>(im)});
  else
    v.pushBackValue(double_complex{re, im});
}

void cCurvePlotParserTabulatedData::addStepParameter(const cTable& table, unsigned row, unsigned col) {
  const cTable::cCsvCol& column = table.mCols[col];
  // The entry is found by row times columns plus column; size_t keeps the product from wrapping at
  // 32 bits in large tables.
  const cCsvParserTempDataEntry cell = table.mEntries[size_t{row} * table.getNbOfCols() + col];
  switch (column.mType) {
    // Dates, time stamps and indices are passed as their numeric value, while enum columns go in
    // as text and not as positions. A column of a kind not listed adds no parameter.
    case csvParserTempData::col_real: case csvParserTempData::col_time_stamp:
    case csvParserTempData::col_time_stamp_ms: case csvParserTempData::col_date: case csvParserTempData::col_index:
      mDataSection->pushBackStepParameter(column.mName, cell.mReal);
      return;
    case csvParserTempData::col_complex:
      mDataSection->pushBackStepParameter(column.mName, cell.mReal, cell.mImag);
      return;
    case csvParserTempData::col_string: case csvParserTempData::col_fixed_length_string:
    case csvParserTempData::col_enum: case csvParserTempData::col_enum_steady:
    case csvParserTempData::col_fixed_length_enum: case csvParserTempData::col_fixed_length_enum_steady:
      mDataSection->pushBackStepParameter(column.mName, cell.mText);
      return;
    default: return;
  }
}

// ---- column-wise layouts

bool cCurvePlotParserTabulatedData::copySingleColTempCsvData(cTable& table) {
  if (table.getNbOfCols() != 1) return false;
  completeColNames(table, 0, 0);
  const unsigned rows = table.getNbOfRows();
  const unsigned n = table.getNumberOfNonCommentRows(0, rows);
  createOrFindNewDataSection(table, 0, 0, 0, std::vector<bool>(), false, false);
  // Entry 0 is the made-up "x" and entry 1 the table's column; the code below addresses both
  // directly.
  if (mFillOrder.size() < 2) return false;
  mFillOrder[0]->resize(n);
  prepareColumn(table, 1, 0, n);
  const data_type kind = mFillOrder[1]->getDataType();
  if ((kind == data_uint32_string || kind == data_constant_size_string) && mColumnFills[1].textSize == 0)
    return false;
  const std::vector<char> comment = commentRows(table);
  unsigned long long dataRow = 0;
  for (unsigned r = 0; r < rows; ++r) {
    if (comment[r]) continue;
    // Here x counts data rows without gaps: with a comment in row 1, rows 0 and 2 get x = 0 and 1.
    storeReal(0, static_cast<double>(dataRow));
    storeCell(1, table.mEntries, r, dataRow);
    ++dataRow;
  }
  finishColumns();
  // Comment rows count too, so a single value below a comment line still gives true.
  return rows > 1;
}

void cCurvePlotParserTabulatedData::copyUnformatedTempCsvData(cTable& table) {
  const cTable::cCsvSweepColInformation& root = table.generateSweepColInfo();
  // Without outer sweeps, a PRN table is first tried as runs laid one after another. That method
  // refuses before it opens a section, so the block copy below can still take over.
  if (flagPrnFile && root.mChildren.empty() && copyTempCsvDataWithSeveralRuns(table)) return;
  unsigned row = 0;
  // A single block keeps step index 0; blocks under outer sweeps are numbered from 1.
  unsigned run = root.mChildren.empty() ? 0 : 1;
  const std::vector<char> comment = commentRows(table);
  copyBlocks(table, root, comment, 0, row, run);
}

void cCurvePlotParserTabulatedData::copyBlocks(cTable& table,
                                               const csvParserTempData::cCsvSweepColInformation& node,
                                               const std::vector<char>& comment, unsigned depth, unsigned& row,
                                               unsigned& run) {
  // Walks down to the leaves of the sweep tree, each leaf being one section. At a leaf, depth is
  // the number of outer sweep columns: with columns a, b, x, y and depth 2, a and b become step
  // parameters, x the sweep and y a curve. row and run are shared by the whole recursion, so every
  // block starts where the one before it stopped.
  if (!node.mChildren.empty()) {
    for (const auto& child : node.mChildren) copyBlocks(table, child, comment, depth + 1, row, run);
    return;
  }
  const unsigned cols = table.getNbOfCols();
  const unsigned rows = table.getNbOfRows();
  // An end row of 0 stands for the end of the table.
  const unsigned end = std::min(node.mEndRow == 0 ? rows : node.mEndRow, rows);
  // A block needs its sweep column and at least one curve column to the right of the outer ones.
  if (depth + 1 >= cols || row >= end) return;
  completeColNames(table, depth, 1);
  createOrFindNewDataSection(table, run, depth, false, false);
  ++run;
  if (depth > 0) {
    // The outer columns are constant within a block, so its first data row supplies the step
    // parameters. A comment row in front has no such values and is passed over.
    unsigned first = row;
    while (first < end && comment[first]) ++first;
    if (first < end)
      for (unsigned c = 0; c < depth; ++c) addStepParameter(table, first, c);
  }
  const auto n = static_cast<unsigned>(std::count(comment.begin() + row, comment.begin() + end, 0));
  const auto entries = static_cast<unsigned>(mFillOrder.size());
  for (unsigned k = 0; k < entries; ++k) prepareColumn(table, k, depth + k, n);
  unsigned long long dataRow = 0;
  // A table of one block is read here for the last time: the cells copied
  // go back to the system as the copy proceeds, so that a large table is
  // not held twice.
  const bool lastRead = depth == 0;
  // Columns of doubles alone, the bulk of large tables, skip the choice of
  // kind for every cell.
  const unsigned stored = std::min(entries, cols - depth);
  bool doubles = true;
  for (unsigned k = 0; k < stored; ++k) doubles = doubles && mFillOrder[k]->getDataType() == data_double;
  const cCsvCellStore& cells = table.mEntries;
  // A table of one block whose reals lie a column each gives its columns of
  // doubles to their curves whole.
  if (lastRead && doubles && row == 0 && end == rows && cells.columns() == cols) {
    for (unsigned k = 0; k < stored; ++k) takeColumn(table, k, depth + k, comment);
    // Leaves the row loop below nothing to copy.
    row = end;
  }
  for (; row < end; ++row) {
    // Tested before the comment check, so a comment row on the boundary does not suppress the
    // release. With 4 columns, row 131072 gives up all cells before 524288, which must not be read
    // again.
    if (lastRead && row % 65536 == 0) table.mEntries.releaseBefore(size_t{row} * cols);
    if (comment[row]) continue;
    const size_t base = size_t{row} * cols + depth;
    if (doubles) {
      for (unsigned k = 0; k < stored; ++k) mFillOrder[k]->pushBackValue(cells.real(base + k));
    } else {
      for (unsigned k = 0; k < stored; ++k) storeCell(k, cells, base + k, dataRow);
    }
    ++dataRow;
  }
  finishColumns();
  for (unsigned k = 0; k < entries; ++k) mDataSection->duplicateLastValueIfNecessary(*mFillOrder[k]);
}

void cCurvePlotParserTabulatedData::takeColumn(cTable& table, unsigned k, unsigned col,
                                               const std::vector<char>& comment) {
  // The cell store gives up the column here; its numbers are compacted in place and then handed to
  // the curve without a second copy.
  cCsvCellStore::ColumnValues column = table.mEntries.takeColumn(col);
  auto* values = reinterpret_cast<double*>(column.block.data());
  // Comment rows hold cells of the column too; the data rows close up in
  // runs.
  const size_t rows = std::min(column.count, comment.size());
  // Without comment rows every row is kept, and scanning the flags of each
  // column costs as much as a column's conversion step.
  size_t kept = table.mCommentLines.empty() ? rows : 0;
  // Starting at kept skips the loop altogether if there are no comment rows. Otherwise kept is
  // where the next run of data goes, and it can only fall behind r.
  for (size_t r = kept; r < rows;) {
    size_t next = r;
    while (next < rows && !comment[next]) ++next;
    // Source and target may overlap, hence memmove. With a comment in row 2 of 5, rows 0 and 1
    // stay, rows 3 and 4 move to 2 and 3, and kept ends at 4.
    if (next > r && kept != r) std::memmove(values + kept, values + r, (next - r) * sizeof(double));
    kept += next - r;
    while (next < rows && comment[next]) ++next;
    r = next;
  }
  mFillOrder[k]->adoptValues(std::move(column.block), kept * sizeof(double));
}

// Handles a complete grid, where each sweep is stored once and the curves hold one value per grid
// point. An outer sweep of 2 values and an inner one of 3 have strides 3 and 1 and need 6 data
// rows. Every return of false comes before a section is opened.
bool cCurvePlotParserTabulatedData::copySweepMatrixTempCsvData(cTable& table) {
  std::vector<unsigned> strides, sizes;
  std::vector<bool> redundant;
  const cTable::cCsvSweepColInformation& root = table.generateSweepColInfo();
  if (!root.computeHomogeneousVectorSizes(strides, sizes, redundant)) return false;
  const auto sweepCount = static_cast<unsigned>(std::min<size_t>(sizes.size(), table.getNbOfCols()));
  if (sweepCount < 2) return false;
  strides.resize(sweepCount);
  sizes.resize(sweepCount);
  redundant.resize(sweepCount);
  completeColNames(table, 0, sweepCount);
  unsigned b = 0;
  uint64_t total = 1;
  for (unsigned i = 0; i < sweepCount; ++i) {
    // A redundant column follows the other sweeps, so it does not multiply the number of grid
    // points.
    if (redundant[i]) continue;
    ++b;
    total *= sizes[i];
  }
  const unsigned rows = table.getNbOfRows();
  // Maps data row numbers to table rows, since the strides only work out if comment rows are not
  // counted.
  std::vector<unsigned> dataRows;
  const std::vector<char> comment = commentRows(table);
  for (unsigned r = 0; r < rows; ++r)
    if (!comment[r]) dataRows.push_back(r);
  // Past this test total is no larger than the number of data rows and fits the narrower N. Data
  // rows beyond N are not copied.
  if (total > dataRows.size()) return false;
  const auto N = static_cast<unsigned>(total);
  createOrFindNewDataSection(table, 0, 0, b, redundant, false, false);
  const unsigned cols = table.getNbOfCols();
  const auto cell = [&](unsigned dataRow, unsigned col) {
    return size_t{dataRows[dataRow]} * cols + col;
  };
  for (unsigned k = 0; k < mFillOrder.size(); ++k) {
    // Entry k is table column k, as the section starts at column 0 and no columns are merged.
    const unsigned col = k;
    const unsigned stride = std::max(1u, k < sweepCount ? strides[k] : 1u);
    if (k < sweepCount && !redundant[k]) {
      prepareColumn(table, k, col, sizes[k]);
      // One cell per stride yields the distinct sweep values: size 2 and stride 3 read data rows 0
      // and 3.
      for (unsigned i = 0; i < sizes[k] && i * uint64_t{stride} < dataRows.size(); ++i)
        storeCell(k, table.mEntries, cell(i * stride, col), i);
    } else if (k < sweepCount) {
      prepareColumn(table, k, col, N);
      // Rounds down to the first row of the run, so a whole run shares one value: with stride 3,
      // point 5 reads data row 3.
      for (unsigned i = 0; i < N; ++i) storeCell(k, table.mEntries, cell(i / stride * stride, col), i);
    } else {
      prepareColumn(table, k, col, N);
      for (unsigned i = 0; i < N; ++i) storeCell(k, table.mEntries, cell(i, col), i);
    }
  }
  finishColumns();
  return true;
}

}  // namespace ox3
