#ifndef OX_EDITOR_VIEW_COXSCINTILLACODECOMPLETION_H
#define OX_EDITOR_VIEW_COXSCINTILLACODECOMPLETION_H

#include <set>
#include <string>
#include <vector>

namespace scintillaCodeCompletion {

// One word of the tree: the key offered, the call tip shown once it is
// typed whole (when nothing may follow it), and the words that may follow
// it after a blank. A value: copies are deep.
struct cCode {
  std::string key;
  std::string text;
  std::vector<cCode> children;
};

}  // namespace scintillaCodeCompletion

// The words the editor offers while the user types a command file: sorted
// keys (lower case; typed input is lower-cased before it is compared), each
// with a call tip, a key of several words split into its first word and
// children for what may follow. The embedding component pushes one node per
// command and hands the tree to the editor page, which keeps a sorted copy;
// the view asks it for completions and for the command word of a line.
//
// sortVector must run before the searches: they scan the sorted lists and
// stop at the first key that sorts after the input. Keys compare byte by
// byte as unsigned values, a prefix first. A value type.
class cOxScintillaCodeCompletion {
 public:
  using codeVector = std::vector<scintillaCodeCompletion::cCode>;

  cOxScintillaCodeCompletion() = default;

  void clear();
  // Appends at the end of the top level, unsorted.
  void pushCode(const std::string& key, const std::string& text);
  void pushCode(const std::string& key, const codeVector& children);

  // Heap-sorts the top level, then splits keys at their first blank into a
  // first word with children (two levels at most).
  void sortVector();
  void spitCodeVector(unsigned level, codeVector& nodes);
  void swap(unsigned i, unsigned j);
  // Key i sorts before key j.
  bool comp(unsigned i, unsigned j) const;

  // From `it`, the first node whose key begins with prefix; the end when a
  // key sorting after prefix, or the end of the list, comes first.
  void findStart(const codeVector& nodes, const std::string& prefix, codeVector::const_iterator& it) const;
  // Descends along the leading words of text (each known word is cut off,
  // an unknown one dropped) and answers the list the last word belongs to.
  const codeVector& findSubVector(const codeVector& nodes, std::string& text) const;
  const codeVector& findSubVector(std::string& text) const { return findSubVector(nodes, text); }
  // The length of the line's first word when it is a top-level key (any
  // case), else 0.
  int findExactWord(const std::string& text) const;
  // Completions of the current line up to the caret, for an empty set and
  // call tip: candidate keys, or the call tip of a word typed whole, and how
  // many typed characters the candidates replace. Lines shorter than four
  // characters get nothing. True when something was found and the line
  // does not end with a blank (a word typed whole answers true as well).
  bool getCodeCompletion(const std::string& lineText, std::set<std::string>& candidates, std::string& callTip,
                         int& lengthEntered) const;

  // 0 when built; 1 after sorting, 2 when a key was split.
  unsigned int levels = 0;
  // The index under which the editor page keeps its copy.
  int identifier = 0;
  // How a view uses the tree: only for completions, or to style command
  // files with it as well.
  static constexpr int styling_none = 0;
  static constexpr int styling_command_file = 1;
  int stylingMode = styling_none;
  codeVector nodes;

 private:
  void siftDown(unsigned start, unsigned count);
};

#endif  // OX_EDITOR_VIEW_COXSCINTILLACODECOMPLETION_H
