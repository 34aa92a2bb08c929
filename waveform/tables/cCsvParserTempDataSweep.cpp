// Leading sweep columns of a table and their nested block tree.
#include <algorithm>
#include <cmath>

#include "waveform/tables/cCsvParserTempData.h"

namespace ox3 {

using namespace csvParserTempData;

namespace {

// Deeper nesting is no parametric sweep anyone writes; the cap keeps the
// recursive walks of the tree within the stack for any input.
constexpr unsigned maxSweepColumns = 64;

enum class compareKind { real, complex, text };

// The remembered value of one column, compared by the column's kind.
struct cRemembered {
  compareKind kind = compareKind::real;
  double re = 0.0;
  double im = 0.0;
  std::string text;

  void take(const cCsvParserTempDataEntry& cell) {
    re = cell.mReal;
    // A real cell in a complex column has a NaN as its imaginary part. Keeping the former im gives
    // the next complex cell a number to be compared with.
    if (kind != compareKind::complex || !std::isnan(cell.mImag)) im = cell.mImag;
    text = cell.mText;
  }
  bool differs(const cCsvParserTempDataEntry& cell) const {
    switch (kind) {
      case compareKind::real:
        // Written as a negated equality so that NaN differs from everything, another NaN included.
        return !(cell.mReal == re);
      case compareKind::complex:
        return cell.mReal != re || cell.mImag != im;
      case compareKind::text:
        return cell.mText != text;
    }
    return false;
  }
};

// Enumerations are compared by their number here and by their text in kindForTree.
compareKind kindForParameters(col_type type) {
  if (type == col_complex) return compareKind::complex;
  if (type == col_string || type == col_fixed_length_string) return compareKind::text;
  return compareKind::real;
}

compareKind kindForTree(col_type type) {
  switch (type) {
    case col_complex:
      return compareKind::complex;
    case col_string:
    case col_fixed_length_string:
    case col_enum:
    case col_enum_steady:
    case col_fixed_length_enum:
    case col_fixed_length_enum_steady:
      return compareKind::text;
    default:
      return compareKind::real;
  }
}

bool isComparable(const cCsvParserTempDataEntry& cell, col_type columnType) {
  // An empty cell is not compared, so it neither ends a run of equal values nor replaces the
  // remembered one.
  return cell.mType != col_undefined && columnType <= col_index;
}

// The cells of a row, each remembered by its column's kind.
std::vector<cRemembered> rememberRow(const cCsvParserTempData& data, unsigned row,
                                     compareKind (*kindOf)(col_type)) {
  std::vector<cRemembered> remembered(data.mCols.size());
  for (size_t j = 0; j < remembered.size(); ++j) {
    // The kind has to be set before take, which looks at it to decide about the imaginary part.
    remembered[j].kind = kindOf(data.mCols[j].mType);
    remembered[j].take(data.getDataEntry(row, static_cast<unsigned>(j)));
  }
  return remembered;
}

// Moves row past the comment rows it meets, commentPos past those at or
// before it.
void passCommentRows(const std::vector<cCommentLine>& comments, uint64_t& row, size_t& commentPos) {
  // With comments at rows 3, 4 and 7 and row at 3, row ends at 5 and commentPos at the entry for
  // row 7. Neighbouring comment rows are passed in one call because row moves on before the next
  // comparison. The row may end up behind the table, so callers test it again.
  while (commentPos < comments.size() && comments[commentPos].mRow <= row) {
    if (comments[commentPos].mRow == row) ++row;
    ++commentPos;
  }
}

}  // namespace

// ---- block tree ----

void cCsvSweepColInformation::defineSweepColumn(unsigned depth, unsigned count, unsigned endRow) {
  // Follows the last child down to the given depth and closes the block there with its row count
  // and end row. A count of 0 marks a block still open: it was created on the way to a deeper one
  // and gets its own numbers later. Callers therefore have to define the deepest column first.
  cCsvSweepColInformation* node = this;
  for (; depth > 0; --depth) {
    // The last block on this level is closed, so what follows belongs to a new one.
    if (node->mChildren.empty() || node->mChildren.back().mCount != 0)
      node->mChildren.emplace_back();
    node = &node->mChildren.back();
  }
  if (node->mChildren.empty() || node->mChildren.back().mCount != 0) {
    node->mChildren.emplace_back(count, endRow);
  } else {
    node->mChildren.back().mCount = count;
    node->mChildren.back().mEndRow = endRow;
  }
}

void cCsvSweepColInformation::countCol0Stride() {
  // Sums the first level only; the counts of the children must be final.
  mCount = 0;
  mEndRow = 0;
  for (const cCsvSweepColInformation& child : mChildren) mCount += child.mCount;
  if (!mChildren.empty()) mEndRow = mChildren.back().mEndRow;
}

// Describes the tree as a regular grid, or returns false when blocks on a level differ. For 12
// rows in 3 blocks of 4, each holding 2 blocks of 2, sizes becomes 3, 2, 2 and strides 4, 2, 1.
// Both vectors are appended to, so they must come in empty, and after a false they hold a partial
// result.
bool cCsvSweepColInformation::computeHomogeneousVectorSizes(std::vector<unsigned>& strides,
                                                            std::vector<unsigned>& sizes,
                                                            std::vector<bool>& redundant) const {
  const auto n = static_cast<unsigned>(mChildren.size());
  if (n == 0) return false;
  // An uneven division shows up in the children: for 7 rows in blocks of 3 and 4, per is 3 and the
  // second block fails.
  const unsigned per = mCount / n;
  sizes.push_back(n);
  strides.push_back(per);
  for (const cCsvSweepColInformation& child : mChildren)
    if (!child.computeHomogeneousVectorSizesImpl(1, per, strides, sizes)) return false;
  redundant.assign(sizes.size(), false);
  for (const cCsvSweepColInformation& child : mChildren)
    if (!child.eliminateRedundantImpl(0, strides, sizes, redundant)) return false;
  return true;
}

bool cCsvSweepColInformation::computeHomogeneousVectorSizesImpl(unsigned level,
                                                                unsigned expectedCount,
                                                                std::vector<unsigned>& strides,
                                                                std::vector<unsigned>& sizes) const {
  if (mCount != expectedCount) return false;
  const auto n = static_cast<unsigned>(mChildren.size());
  if (n > 0) {
    const unsigned per = mCount / n;
    // The first block to reach a level sets its size and stride; the blocks after it have to
    // match.
    if (sizes.size() <= level) {
      sizes.push_back(n);
      strides.push_back(per);
    }
    if (sizes[level] != n || strides[level] != per) return false;
    for (const cCsvSweepColInformation& child : mChildren)
      if (!child.computeHomogeneousVectorSizesImpl(level + 1, per, strides, sizes)) return false;
    return true;
  }
  // A block without children holds plain rows, which lie one row apart.
  if (sizes.size() <= level) {
    sizes.push_back(mCount);
    strides.push_back(1);
  }
  return strides[level] == 1 && sizes[level] == mCount;
}

bool cCsvSweepColInformation::eliminateRedundantImpl(unsigned depth, std::vector<unsigned>& strides,
                                                     std::vector<unsigned>& sizes,
                                                     std::vector<bool>& redundant) const {
  // The children are handled first, then this block. If it has a single child, that level divides
  // nothing: it is flagged and takes over the size and stride of the level above. Sizes 3, 1, 4
  // with strides 4, 4, 1 become sizes 3, 3, 4 with level 1 flagged.
  if (mChildren.empty()) return true;
  for (const cCsvSweepColInformation& child : mChildren)
    if (!child.eliminateRedundantImpl(depth + 1, strides, sizes, redundant)) return false;
  if (mChildren.size() > 1) return true;
  if (mChildren.front().mCount != mCount) return false;
  const size_t next = size_t{depth} + 1;
  if (next >= redundant.size() || next >= sizes.size()) return false;
  if (!redundant[next]) {
    redundant[next] = true;
    strides[next] = strides[depth];
    sizes[next] = sizes[depth];
  }
  return true;
}

// ---- column walks ----

unsigned cCsvParserTempData::getNumberOfParameterColumns() const {
  // Counts the leading columns that keep their value for more than one row at a time. The first
  // column that changes after a single row ends them. For a = 1, 1, 1, 2, 2, 2 and b = 0, 1, 2, 0,
  // 1, 2, column b changes at once and the answer is 1.
  const size_t nbCols = mCols.size();
  if (nbCols == 0 || mEntries.size() < 2 * nbCols) return 0;
  const unsigned first = getFirstNonCommentRow();
  std::vector<cRemembered> remembered = rememberRow(*this, first, kindForParameters);
  // 64 bits wide, so that row * nbCols does not overflow.
  uint64_t row = uint64_t{first} + 1;
  if (row * nbCols >= mEntries.size()) return 0;
  size_t limit = nbCols;
  unsigned rowsSeen = 1;
  std::vector<uint32_t> run(nbCols, 0);
  size_t commentPos = getLeadingCommentBlockLength();
  while (row * nbCols < mEntries.size()) {
    passCommentRows(mCommentLines, row, commentPos);
    if (row * nbCols < mEntries.size()) {
      for (size_t j = 0; j < nbCols && j < limit; ++j) {
        ++run[j];
        const cCsvParserTempDataEntry cell =
            getDataEntry(static_cast<unsigned>(row), static_cast<unsigned>(j));
        if (!isComparable(cell, mCols[j].mType) || !remembered[j].differs(cell)) continue;
        // The value lasted for one row, so this column and those to its right are no parameters.
        if (run[j] == 1) limit = j;
        run[j] = 0;
        remembered[j].take(cell);
      }
      ++row;
    }
    if (limit == 0) break;
    ++rowsSeen;
  }
  if (rowsSeen == 1) return 0;
  return static_cast<unsigned>(std::min(limit, nbCols));
}

const cCsvSweepColInformation& cCsvParserTempData::generateSweepColInfo() {
  // A count other than 0 marks a tree already built. Changes made to the cells later are not seen
  // unless the tree is reset.
  if (mSweepColInfo.mCount != 0) return mSweepColInfo;
  const size_t nbCols = mCols.size();
  if (nbCols == 0 || mEntries.size() < 2 * nbCols) return mSweepColInfo;
  const unsigned first = getFirstNonCommentRow();
  std::vector<cRemembered> remembered = rememberRow(*this, first, kindForTree);
  uint64_t row = uint64_t{first} + 1;
  size_t limit = nbCols;
  unsigned rowsSeen = 1;
  std::vector<uint32_t> run(nbCols, 0);
  std::vector<bool> changed(nbCols, false);
  size_t commentPos = getLeadingCommentBlockLength();
  while (row * nbCols < mEntries.size()) {
    passCommentRows(mCommentLines, row, commentPos);
    if (row * nbCols < mEntries.size()) {
      bool changedInRow = false;
      for (size_t j = 0; j < nbCols && j < limit; ++j) {
        ++run[j];
        const cCsvParserTempDataEntry cell =
            getDataEntry(static_cast<unsigned>(row), static_cast<unsigned>(j));
        if (!isComparable(cell, mCols[j].mType)) continue;
        // A change in an outer column ends the blocks of the inner ones too, even if their values
        // stay the same. This keeps the blocks nested.
        if (!changedInRow && !remembered[j].differs(cell)) continue;
        if (run[j] == 1) limit = j;
        changed[j] = true;
        remembered[j].take(cell);
        changedInRow = true;
      }
      if (nbCols >= 3) {
        // Leaves two columns outside the sweep, one for the x axis and one for a curve.
        limit = std::min({limit, nbCols - 2, size_t{maxSweepColumns}});
        // From the deepest column outwards, as defineSweepColumn requires: inner blocks are
        // attached while their parent is still open.
        for (size_t j = limit; j-- > 0;) {
          if (!changed[j]) continue;
          // The run includes the row of the change but not the first row of the block, which makes
          // it the block's length: a value on rows 0 to 2 that changes at row 3 has a run of 3.
          // The end row is the first row after the block.
          mSweepColInfo.defineSweepColumn(static_cast<unsigned>(j), run[j],
                                          static_cast<unsigned>(row));
          run[j] = 0;
          changed[j] = false;
        }
      }
    }
    ++row;
    ++rowsSeen;
    // No sweep column is left to find, and the rows after this one change
    // nothing of the answer.
    if (limit == 0) break;
  }
  // The x axis and at least one curve column must remain.
  if (nbCols < 3 || limit == 0 || rowsSeen <= limit || nbCols <= limit) {
    // No sweep: blocks defined before limit fell are dropped, and the root stands for all data
    // rows. The inner minimum keeps the unsigned difference from wrapping when there are more
    // comment lines than rows.
    mSweepColInfo.mChildren.clear();
    mSweepColInfo.mCount = mRowIndex - std::min<uint32_t>(
                                           mRowIndex, static_cast<uint32_t>(mCommentLines.size()));
    mSweepColInfo.mEndRow = mRowIndex;
    return mSweepColInfo;
  }
  for (size_t j = limit; j-- > 0;)
    mSweepColInfo.defineSweepColumn(static_cast<unsigned>(j), run[j] + 1,
                                    static_cast<unsigned>(row));
  // The root gets its totals last, once the closing blocks above have been added.
  mSweepColInfo.countCol0Stride();
  return mSweepColInfo;
}

}  // namespace ox3
