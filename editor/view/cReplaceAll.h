#ifndef OX_EDITOR_VIEW_CREPLACEALL_H
#define OX_EDITOR_VIEW_CREPLACEALL_H

#include <string>
#include <string_view>
#include <vector>

namespace oxScintilla {

// One Replace All as the view undoes and redoes it itself: the matches'
// starts in the text as found, in order, each match's text and the text
// that replaced them all. A match whose text is the search text (every
// match of an exact search) costs its start only. A plain value.
struct cReplaceAll {
  std::string search;
  std::string replacement;
  std::vector<long long> starts;
  // Filled only once a match differs from the search text in length or
  // in its letters: one entry per match.
  std::vector<long long> lengths;
  std::vector<long long> offsets;
  std::string originals;
  // The undo action that stands for the replacement, and its index in the
  // control's undo history.
  int token = 0;
  int undoIndex = -1;

  void add(long long start, std::string_view matched) {
    const bool asSearch = matched == search;
    if (!asSearch && offsets.empty()) {
      for (std::size_t i = 0; i < starts.size(); ++i) {
        lengths.push_back(static_cast<long long>(search.size()));
        offsets.push_back(static_cast<long long>(originals.size()));
        originals += search;
      }
    }
    starts.push_back(start);
    if (offsets.empty() && asSearch) return;
    lengths.push_back(static_cast<long long>(matched.size()));
    offsets.push_back(static_cast<long long>(originals.size()));
    originals.append(matched);
  }
  long long matchLength(std::size_t i) const {
    return lengths.empty() ? static_cast<long long>(search.size()) : lengths[i];
  }
  std::string_view original(std::size_t i) const {
    if (offsets.empty()) return search;
    return std::string_view(originals).substr(static_cast<std::size_t>(offsets[i]),
                                              static_cast<std::size_t>(lengths[i]));
  }
  // No line end in any text: every line stays where it is.
  bool withinLines() const {
    auto noLineEnd = [](std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; };
    return noLineEnd(search) && noLineEnd(replacement) && noLineEnd(originals);
  }
};

}  // namespace oxScintilla

#endif  // OX_EDITOR_VIEW_CREPLACEALL_H
