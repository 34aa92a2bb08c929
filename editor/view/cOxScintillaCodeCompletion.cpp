/*
 * Builds a word tree from pushed keys and answers what may complete a typed line. Nodes may be
 * pushed in any order; sortVector then heap-sorts them in place and has spitCodeVector fold keys
 * of several words into a first word with children. The searches rest on that order: findSubVector
 * picks the list for the last typed word, and findStart finds the first key there that fits.
 */
#include "editor/view/cOxScintillaCodeCompletion.h"

#include "base/text/cOxString.h"

namespace {

// Whether key begins with prefix, byte for byte.
bool completionKeyStartsWith(const std::string& key, const std::string& prefix) {
  return key.size() >= prefix.size() && key.compare(0, prefix.size(), prefix) == 0;
}

// The word before the first blank, trimmed and lower-cased.
std::string completionFirstWord(const std::string& text) {
  // Without a blank the whole text is taken. A text that begins with a blank gives an empty word,
  // which findExactWord answers with 0.
  std::string word = text.substr(0, text.find(' '));
  ox3::oxString::trim(word);
  ox3::oxString::to_lower(word);
  return word;
}

}  // namespace

void cOxScintillaCodeCompletion::clear() {
  levels = 0;
  identifier = 0;
  stylingMode = styling_none;
  nodes.clear();
}

void cOxScintillaCodeCompletion::pushCode(const std::string& key, const std::string& text) {
  nodes.push_back({key, text, {}});
}

// The children are kept in the order given: sortVector does not sort them, so they must come
// sorted for findStart.
void cOxScintillaCodeCompletion::pushCode(const std::string& key, const codeVector& children) {
  nodes.push_back({key, std::string(), children});
}

void cOxScintillaCodeCompletion::swap(unsigned i, unsigned j) {
  const scintillaCodeCompletion::cCode held = nodes[i];
  nodes[i] = nodes[j];
  nodes[j] = held;
}

bool cOxScintillaCodeCompletion::comp(unsigned i, unsigned j) const { return nodes[i].key < nodes[j].key; }

// Moves the larger child up until the parent is no smaller than either. With count 5, node 1 has
// the children 3 and 4, and node 2 has none (2 * 2 + 1 = 5).
void cOxScintillaCodeCompletion::siftDown(unsigned start, unsigned count) {
  unsigned parent = start;
  for (;;) {
    const unsigned left = 2 * parent + 1;
    if (left >= count) return;
    unsigned child = left;
    if (left + 1 < count && comp(left, left + 1)) child = left + 1;
    if (!comp(parent, child)) return;
    swap(parent, child);
    parent = child;
  }
}

void cOxScintillaCodeCompletion::sortVector() {
  const auto count = static_cast<unsigned>(nodes.size());
  if (count >= 2) {
    // Only nodes below count / 2 have children: with 5 nodes, 1 and then 0 are sifted.
    // Decrementing inside the test lets the unsigned index stop after 0.
    for (unsigned parent = count / 2; parent-- > 0;) siftDown(parent, count);
    for (unsigned last = count - 1; last >= 1; --last) {
      swap(0, last);
      siftDown(0, last);
    }
  }
  levels = 1;
  spitCodeVector(1, nodes);
}

// Needs a sorted list, where keys with the same first word stand together: "plot ac" and "plot
// tran" become "plot" with the children "ac" and "tran", still in order.
void cOxScintillaCodeCompletion::spitCodeVector(unsigned level, codeVector& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    const size_t blank = list[i].key.find(' ');
    if (blank == std::string::npos) continue;
    scintillaCodeCompletion::cCode& node = list[i];
    const std::string first = node.key.substr(0, blank);
    node.children.push_back({node.key.substr(blank + 1), node.text, {}});
    node.text.clear();
    node.key = first;
    // The blank is part of the lead, so "plotter x" is not taken in under "plot".
    const std::string lead = first + " ";
    while (i + 1 < list.size() && completionKeyStartsWith(list[i + 1].key, lead)) {
      list[i].children.push_back({list[i + 1].key.substr(lead.size()), list[i + 1].text, {}});
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i + 1));
    }
    if (levels < level + 1) levels = level + 1;
  }
}

void cOxScintillaCodeCompletion::findStart(const codeVector& list, const std::string& prefix,
                                           codeVector::const_iterator& it) const {
  for (; it != list.end(); ++it) {
    // Tested before the order, since "plot" also sorts after its own prefix "plo".
    if (completionKeyStartsWith(it->key, prefix)) return;
    if (it->key > prefix) break;
  }
  it = list.end();
}

// The answer refers into the tree, so it must not be used after the nodes change.
const cOxScintillaCodeCompletion::codeVector& cOxScintillaCodeCompletion::findSubVector(const codeVector& list,
                                                                                       std::string& text) const {
  const size_t blank = text.find(' ');
  if (blank == std::string::npos) return list;
  const std::string first = text.substr(0, blank);
  text = text.substr(blank + 1);
  ox3::oxString::trim(text);
  for (const scintillaCodeCompletion::cCode& node : list)
    if (node.key == first) return findSubVector(node.children, text);
  return list;
}

int cOxScintillaCodeCompletion::findExactWord(const std::string& text) const {
  const std::string word = completionFirstWord(text);
  if (word.empty()) return 0;
  auto it = nodes.begin();
  findStart(nodes, word, it);
  // A whole word sorts before its longer forms, so if it is a key, findStart has stopped at it.
  if (it == nodes.end() || it->key != word) return 0;
  return static_cast<int>(word.size());
}

bool cOxScintillaCodeCompletion::getCodeCompletion(const std::string& lineText, std::set<std::string>& candidates,
                                                   std::string& callTip, int& lengthEntered) const {
  std::string word = lineText;
  ox3::oxString::trim(word);
  ox3::oxString::to_lower(word);
  lengthEntered = static_cast<int>(lineText.size());
  if (word.size() < 4) return false;
  const codeVector& list = findSubVector(nodes, word);
  // Counted after findSubVector has cut the leading words: for "plot tr" with "plot" known, word
  // is "tr" and the length 2.
  lengthEntered = static_cast<int>(word.size());
  const bool endsWithBlank = !lineText.empty() && lineText.back() == ' ';
  auto it = list.begin();
  findStart(list, word, it);
  for (; it != list.end(); ++it) {
    if (it->key == word) {
      candidates.clear();
      // The word is complete, so nothing typed is replaced; its children are offered only once a
      // blank follows.
      lengthEntered = 0;
      if (it->children.empty()) {
        callTip = it->text;
      } else if (endsWithBlank) {
        for (const scintillaCodeCompletion::cCode& child : it->children) candidates.insert(child.key);
      }
      return true;
    }
    if (completionKeyStartsWith(it->key, word)) {
      candidates.insert(it->key);
    } else if (it->key < word) {
      break;
    }
  }
  // After a trailing blank the answer is false even if candidates were collected.
  return !candidates.empty() && !endsWithBlank;
}
