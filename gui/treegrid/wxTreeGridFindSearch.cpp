/*
 * Steps forward or backward through one column and collects matching texts for suggestions. A step
 * takes the search text through searchText, visits each row at most once in modulo order and hands
 * the fetched cell to stringMatches, which alone applies the word flags. The steps and
 * computeMatches share position: a match moves it, and the next step or collection begins from
 * there. startAt_ overrides it for one forward step.
 */
#include "gui/treegrid/wxTreeGridFindSearch.h"

#include <algorithm>

#include "base/text/cOxString.h"

namespace {
constexpr unsigned noStart = static_cast<unsigned>(-1);
}  // namespace

wxTreeGridFindSearch::wxTreeGridFindSearch(wxTreeGridGeometry& geometry, wxTreeGridVirtual& client, unsigned startRow)
    : position(startRow), geometry_(geometry), client_(client), startAt_(startRow) {}

void wxTreeGridFindSearch::defineEffectiveColumn(unsigned column) {
  effectiveColumn = column < geometry_.nbOfEffectiveCols ? column : 0;
  // With no shown column totalColumn becomes 0, and the range checks before each cell fetch still
  // reject it if the grid has no columns.
  totalColumn = geometry_.nbOfEffectiveCols == 0 ? 0 : geometry_.convertEffectiveToTotalCol(effectiveColumn);
}

unsigned wxTreeGridFindSearch::rowCount() const {
  // The smaller of both counts keeps every index into rowPermutation in range.
  return std::min<unsigned>(geometry_.nbOfTotalRows, static_cast<unsigned>(geometry_.rowPermutation.size()));
}

std::string wxTreeGridFindSearch::searchText(const cGenericFindReplaceDialogConfiguration& settings) {
  return settings.flagCaseSensitive ? settings.currentSearchString
                                    : ox3::oxString::to_lower_copy(settings.currentSearchString);
}

bool wxTreeGridFindSearch::stringMatches(std::string& cell, const std::string& text,
                                         const cGenericFindReplaceDialogConfiguration& settings) {
  if (!settings.flagCaseSensitive) ox3::oxString::to_lower(cell);
  if (cell == text) return true;
  if (settings.flagWholeWords) return false;
  // A cell shorter than the text compares unequal: "ab" does not start with "abc".
  if (settings.flagWordStart) return cell.compare(0, text.size(), text) == 0;
  return cell.find(text) != std::string::npos;
}

bool wxTreeGridFindSearch::matchesAt(unsigned p, const std::string& text,
                                     const cGenericFindReplaceDialogConfiguration& settings) {
  if (totalColumn >= geometry_.nbOfTotalCols) return false;
  std::string cell = client_.treeGridVirtualGetValue(totalColumn, geometry_.rowPermutation[p]);
  return stringMatches(cell, text, settings);
}

bool wxTreeGridFindSearch::onNext(const cGenericFindReplaceDialogConfiguration& settings, unsigned& dataRow) {
  const std::string text = searchText(settings);
  const unsigned n = rowCount();
  if (text.empty() || n == 0) return false;
  unsigned start = startAt_ != noStart ? startAt_ : position + 1;
  // The override is used up here, so later steps continue after position.
  startAt_ = noStart;
  if (start >= n) start = 0;
  for (unsigned k = 0; k < n; ++k) {
    const unsigned p = (start + k) % n;
    if (!matchesAt(p, text, settings)) continue;
    position = p;
    dataRow = geometry_.rowPermutation[p];
    return true;
  }
  return false;
}

bool wxTreeGridFindSearch::onPrevious(const cGenericFindReplaceDialogConfiguration& settings, unsigned& dataRow) {
  const std::string text = searchText(settings);
  const unsigned n = rowCount();
  if (text.empty() || n == 0) return false;
  const unsigned from = std::min(position, n);
  // From position - 1 down to the first row, then from the last down to
  // position.
  for (unsigned k = 1; k <= n; ++k) {
    // Adding n before subtracting k keeps the unsigned value from wrapping. With n = 5 and
    // position 2 the rows are 1, 0, 4, 3 and finally 2 itself.
    const unsigned p = (from + n - k) % n;
    if (!matchesAt(p, text, settings)) continue;
    position = p;
    dataRow = geometry_.rowPermutation[p];
    return true;
  }
  return false;
}

void wxTreeGridFindSearch::computeMatches(const std::string& text,
                                          const cGenericFindReplaceDialogConfiguration& settings,
                                          std::set<std::string>& matches) {
  const unsigned n = rowCount();
  if (totalColumn >= geometry_.nbOfTotalCols) return;
  for (unsigned k = 0; k < n && matches.size() < 10; ++k) {
    const unsigned p = (std::min(position, n) + k) % n;
    std::string cell = client_.treeGridVirtualGetValue(totalColumn, geometry_.rowPermutation[p]);
    // stringMatches may lower cell in place, so the text to report is copied first.
    const std::string original = cell;
    if (stringMatches(cell, text, settings)) matches.insert(original);
  }
}
