// Curves and sweep variables of a section found by name.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/text/cFormNumberText.h"
#include "base/text/cOxString.h"
#include "base/text/cWildCardPatternMatch.h"
#include "waveform/model/cClosingCurveIndex.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/curveNameForms.h"

namespace ox3 {

namespace {

using curveNameForms::stripped;

std::string loweredName(const std::string& text) { return curveNameForms::lowered(text); }

// Makes hierarchy separators equal, so that "a/b" and "a.b" compare as the same name.
std::string dotted(std::string text) {
  std::replace(text.begin(), text.end(), '/', '.');
  return text;
}

// The eight forms of a curve name, in the order of the passes.
void formsOfName(const std::string& name, std::string (&forms)[8]) {
  const std::string s = stripped(name);
  // The slot number is the pass number, and findVariableIndex compares slot f here with slot f of
  // the query. Both lists must therefore change together.
  forms[0] = name;
  forms[1] = loweredName(name);
  forms[2] = s;
  forms[3] = loweredName(s);
  forms[4] = dotted(name);
  forms[5] = loweredName(dotted(name));
  forms[6] = dotted(s);
  forms[7] = dotted(loweredName(s));
}

// The eight forms of a searched text, pass by pass.
void formsOfQuery(const std::string& name, std::string (&forms)[8]) {
  // The searched text itself is never stripped. Slots 2, 3, 6 and 7 let a bare text find a curve
  // whose stripped name equals it.
  forms[0] = name;
  forms[1] = loweredName(name);
  forms[2] = name;
  forms[3] = loweredName(name);
  forms[4] = dotted(name);
  forms[5] = loweredName(dotted(name));
  forms[6] = name;
  forms[7] = loweredName(dotted(name));
}

}  // namespace

// Looks the name up pass by pass, from the exact form to the loosest, and returns the first
// position not below start, or the curve count if there is none. The pass outranks the position:
// with "OUT" at 0 and "out" at 1, searching "out" gives 1.
unsigned cCurvePlotDataSection::findVariableIndex(unsigned start, const std::string& name) const {
  const unsigned count = static_cast<unsigned>(mVariables.size());
  // The index is built on first use and again when the number of curves changes. A rename leaves
  // that number equal and is noticed only below, when a hit no longer carries the searched form.
  if (mNameIndex.builtFor != mVariables.size()) {
    for (auto& form : mNameIndex.forms) form.clear();
    std::string forms[8];
    for (unsigned i = 0; i < count; ++i) {
      formsOfName(mVariables[i].name, forms);
      // Curves are entered in ascending order, which keeps each position list sorted for the
      // binary search below.
      for (int f = 0; f < 8; ++f) mNameIndex.forms[f][forms[f]].push_back(i);
    }
    mNameIndex.builtFor = mVariables.size();
  }
  std::string queries[8];
  formsOfQuery(name, queries);
  for (int f = 0; f < 8; ++f) {
    const auto found = mNameIndex.forms[f].find(queries[f]);
    if (found == mNameIndex.forms[f].end()) continue;
    const std::vector<unsigned>& positions = found->second;
    const auto at = std::lower_bound(positions.begin(), positions.end(), start);
    // Matches that all lie before start do not end the search; a looser pass may still have one
    // behind it.
    if (at == positions.end()) continue;
    // A curve renamed behind the index's back: build it again and retry.
    std::string forms[8];
    formsOfName(mVariables[*at].name, forms);
    if (forms[f] != queries[f]) {
      invalidateCurveNameIndex();
      // The retry ends because the rebuilt index holds the current names. That requires
      // invalidateCurveNameIndex to make builtFor differ from the curve count.
      return findVariableIndex(start, name);
    }
    return *at;
  }
  // The last resort reads the name as a cut through a sweep matrix. It ignores start, so callers
  // that loop must expect a result below it.
  return sweepMatrixPass(name);
}

// Compares the names directly, without the name index, the looser forms or the sweep matrix
// reading.
unsigned cCurvePlotDataSection::findVariableIndexCaseSensitive(unsigned start, const std::string& name) const {
  for (unsigned i = start; i < mVariables.size(); ++i) {
    if (mVariables[i].name == name) return i;
  }
  return static_cast<unsigned>(mVariables.size());
}

unsigned cCurvePlotDataSection::findVariableIndex(unsigned start, const cCurvePlotDataType* type,
                                                  const std::string& name) const {
  for (unsigned i = start; i < mVariables.size(); ++i) {
    if (mVariables[i].isIdentical(type, name)) return i;
  }
  return static_cast<unsigned>(mVariables.size());
}

namespace {

// Repeats the name search behind each hit that does not qualify. Since start grows with every
// round, the loop ends, and the curve count means that nothing was found.
template <class Qualifies>
unsigned typedSearch(const cCurvePlotDataSection& section, const std::string& name, Qualifies qualifies) {
  const unsigned count = static_cast<unsigned>(section.mVariables.size());
  unsigned start = 0;
  while (start < count) {
    const unsigned found = section.findVariableIndex(start, name);
    if (found >= count) return count;
    if (qualifies(section.mVariables[found])) return found;
    if (found < start) return count;  // a match before start would repeat
    start = found + 1;
  }
  return count;
}

// A curve without a type counts as neither voltage nor current.
bool isVoltage(const cCurvePlotVariable& curve) { return curve.type != nullptr && curve.type->checkIsVoltagePlot(); }
bool isCurrent(const cCurvePlotVariable& curve) { return curve.type != nullptr && curve.type->checkIsCurrentPlot(); }

}  // namespace

unsigned cCurvePlotDataSection::findCurrentVariableIndex(const std::string& name) const {
  return typedSearch(*this, name, isCurrent);
}

unsigned cCurvePlotDataSection::findVoltageVariableIndex(const std::string& name) const {
  return typedSearch(*this, name, isVoltage);
}

// Discrete curves qualify by their data kind, even if they have no type.
unsigned cCurvePlotDataSection::findVoltageOrLogicVariableIndex(const std::string& name) const {
  return typedSearch(*this, name,
                     [](const cCurvePlotVariable& curve) { return isVoltage(curve) || curve.checkIsDiscreteCurve(); });
}

// Replaces out with the matches. A direct hit wins over the wildcard reading and yields exactly
// one index, even if the name contains pattern characters.
void cCurvePlotDataSection::findAllVariableIndices(const std::string& name, bool wildcards,
                                                   std::vector<unsigned>& out) const {
  out.clear();
  const unsigned found = findVariableIndex(0, name);
  if (found < mVariables.size()) {
    out.push_back(found);
    return;
  }
  if (!wildcards) return;
  const cWildCardPatternMatch matcher;
  // The forms are tried as a whole, one after the other, and the first with any match ends the
  // search. Thus out is ascending and holds no index twice. Only the curve names are transformed;
  // the pattern is used as given.
  for (auto form : {0, 1, 2}) {
    for (unsigned i = 0; i < mVariables.size(); ++i) {
      const std::string& curveName = mVariables[i].name;
      const std::string text =
          form == 0 ? curveName : (form == 1 ? stripped(curveName) : loweredName(stripped(curveName)));
      if (matcher.checkMatches(text, name)) out.push_back(i);
    }
    if (!out.empty()) return;
  }
}

void cCurvePlotDataSection::findAllVariableIndicesVoltageOrLogic(const std::string& name, bool wildcards,
                                                                 std::vector<unsigned>& out) const {
  findAllVariableIndices(name, wildcards, out);
  // The filter works on the finished list, so out can end up empty although names matched.
  out.erase(std::remove_if(out.begin(), out.end(),
                           [this](unsigned i) {
                             return !isVoltage(mVariables[i]) && !mVariables[i].checkIsDiscreteCurve();
                           }),
            out.end());
}

// Three passes compare the name as given with the sweep name, its stripped form and its lowered
// stripped form, so "temp" also finds a sweep whose stripped name is "TEMP". An empty name finds
// nothing, and the sweep count stands for not found.
unsigned cCurvePlotDataSection::findSweepVariableIndex(unsigned start, const std::string& name) const {
  const unsigned count = static_cast<unsigned>(mSweepVariables.size());
  if (name.empty()) return count;
  for (int pass = 0; pass < 3; ++pass) {
    for (unsigned i = start; i < count; ++i) {
      const std::string& sweepName = mSweepVariables[i].name;
      const std::string text =
          pass == 0 ? sweepName : (pass == 1 ? stripped(sweepName) : loweredName(stripped(sweepName)));
      if (text == name) return i;
    }
  }
  return count;
}

// Searches only marked curves and moves start to the first marked one at or behind it, not to the
// hit. With marks at 3 and 7 and the name at 7, a call with start 0 returns 7 and leaves start at
// 3.
unsigned cCurvePlotDataSection::findClosingVariableIndexUpdateStart(unsigned& start, const std::string& name) const {
  const unsigned count = static_cast<unsigned>(mVariables.size());
  // The closing index has to be brought in line with the curves before it is asked for anything.
  mClosingIndex.follow(mVariables);
  const unsigned first = mClosingIndex.firstMarked(mVariables, start);
  start = first;
  if (first >= count) return count;
  using form = cClosingCurveIndex::name_form;
  const std::string lowered = loweredName(name);
  const std::pair<form, const std::string*> passes[] = {{cClosingCurveIndex::form_name, &name},
                                                        {cClosingCurveIndex::form_lowered, &lowered},
                                                        {cClosingCurveIndex::form_stripped, &name},
                                                        {cClosingCurveIndex::form_lowered_stripped, &lowered}};
  for (const auto& [nameForm, key] : passes) {
    const unsigned found = mClosingIndex.firstMarked(mVariables, nameForm, *key, first);
    if (found >= count) continue;
    // A curve renamed behind the index's back: take the index again.
    if (cClosingCurveIndex::formOf(mVariables[found].name, nameForm) != *key) {
      invalidateCurveNameIndex();
      // The retry runs on a copy, as the caller's start already has its final value.
      unsigned again = first;
      return findClosingVariableIndexUpdateStart(again, name);
    }
    return found;
  }
  // This fallback regards neither the marks nor start.
  return sweepMatrixPass(name);
}

unsigned cCurvePlotDataSection::findClosingVariableIndex(const std::string& name) const {
  unsigned start = 0;
  return findClosingVariableIndexUpdateStart(start, name);
}

unsigned cCurvePlotDataSection::findVariableCheckType(const cCurvePlotDataType* type, const std::string& name) {
  return findNextVariableCheckType(0, type, name);
}

unsigned cCurvePlotDataSection::findNextVariableCheckType(unsigned start, const cCurvePlotDataType* type,
                                                          const std::string& name) {
  const unsigned found = findVariableIndex(start, type, name);
  // A missing curve is added and its new index returned, but only with a type. With a null type
  // the curve count comes back and the section stays unchanged.
  if (found < mVariables.size() || type == nullptr) return found;
  return addVariable(type, name);
}

unsigned cCurvePlotDataSection::findVariableDontCheckType(const cCurvePlotDataType* type, const std::string& name) {
  return findNextVariableDontCheckType(0, type, name);
}

unsigned cCurvePlotDataSection::findNextVariableDontCheckType(unsigned start, const cCurvePlotDataType* type,
                                                              const std::string& name) {
  const unsigned found = findVariableIndex(start, name);
  // Here the type serves only for a newly added curve; an existing one is returned whatever its
  // type.
  return found < mVariables.size() ? found : addVariable(type, name);
}

unsigned cCurvePlotDataSection::findClosingVariableDontCheckType(const cCurvePlotDataType* type,
                                                                 const std::string& name) {
  const unsigned found = findClosingVariableIndex(name);
  return found < mVariables.size() ? found : addVariable(type, name);
}

// The caller's start is moved on even when no curve matches and a new one is added.
unsigned cCurvePlotDataSection::findClosingNextVariableUpdateStart(unsigned& start, const cCurvePlotDataType* type,
                                                                   const std::string& name) {
  const unsigned found = findClosingVariableIndexUpdateStart(start, name);
  return found < mVariables.size() ? found : addVariable(type, name);
}

unsigned cCurvePlotDataSection::findClosingNextVariableDontCheckType(unsigned start, const cCurvePlotDataType* type,
                                                                     const std::string& name) {
  unsigned copy = start;
  return findClosingNextVariableUpdateStart(copy, type, name);
}

// Answers with the curve count unless the section defines a sweep matrix. The parse looks up its
// curve part through findVariableIndex, which may lead back here, but with a shorter text each
// time, so the recursion ends.
unsigned cCurvePlotDataSection::sweepMatrixPass(const std::string& name) const {
  if (!checkDefinesSweepMatrix()) return static_cast<unsigned>(mVariables.size());
  std::vector<unsigned> permutation, cut;
  return findVariableIndexForSweepMatrix(name, permutation, cut);
}

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string trimmedName(const std::string& text) {
  size_t from = 0, to = text.size();
  while (from < to && blank(text[from])) ++from;
  while (to > from && blank(text[to - 1])) --to;
  return text.substr(from, to - from);
}

// One string token from pos: a double-quoted text, else a word up to the
// next blank. pos moves behind it.
std::string token(const std::string& text, size_t& pos) {
  if (pos < text.size() && text[pos] == '"') {
    const size_t close = text.find('"', pos + 1);
    // Without a closing quote the word extends to the end of the text.
    const size_t end = close == std::string::npos ? text.size() : close;
    std::string word = text.substr(pos + 1, end - pos - 1);
    pos = close == std::string::npos ? text.size() : close + 1;
    return word;
  }
  const size_t from = pos;
  while (pos < text.size() && !blank(text[pos])) ++pos;
  return text.substr(from, pos - from);
}

// The text up to the next " - ", else one token; pos moves behind it.
std::string item(const std::string& text, size_t& pos) {
  const size_t dash = text.find(" - ", pos);
  if (dash == std::string::npos) return token(text, pos);
  std::string part = text.substr(pos, dash - pos);
  // The position stays on the blank before the dash, so that the caller's loop sees and skips the
  // separator itself.
  pos = dash;
  return part;
}

// A whole text that reads as a plain number.
bool plainNumber(const std::string& text, double& value) {
  return cFormWholeReal(text, value);
}

}  // namespace

// Reads "curve vs sweep - name=value ..." or "curve - name=value ...", fixing all sweeps but one.
// With sweeps time, temp {27, 85} and vdd {1.0, 1.2}, "out vs time - vdd=1.2 - temp=27" returns
// the index of out, permutation {2, 1, 0} and cut {0, 0, 1}. The curve count signals failure, and
// then permutation and cut may be partly filled.
unsigned cCurvePlotDataSection::findVariableIndexForSweepMatrix(const std::string& reference,
                                                                std::vector<unsigned>& permutation,
                                                                std::vector<unsigned>& cut) const {
  const unsigned count = static_cast<unsigned>(mVariables.size());
  const unsigned n = static_cast<unsigned>(mSweepVariables.size());
  const std::string& text = reference;
  size_t pos = 0;
  auto skipBlanks = [&]() {
    while (pos < text.size() && blank(text[pos])) ++pos;
  };
  skipBlanks();
  unsigned curve = count, xAxis = n;
  const size_t vs = text.find(" vs ", pos);
  if (vs != std::string::npos && vs > pos) {
    const std::string curvePart = trimmedName(text.substr(pos, vs - pos));
    if (curvePart.empty() || (curve = findVariableIndex(0, curvePart)) >= count) return count;
    pos = vs + 4;
    skipBlanks();
    xAxis = findSweepVariableIndex(0, trimmedName(item(text, pos)));
    if (xAxis >= n) return count;
  } else {
    const size_t dash = text.find(" - ", pos);
    // A text with neither separator is an ordinary name, which the caller has already failed to
    // find.
    if (dash == std::string::npos) return count;
    const std::string curvePart = trimmedName(text.substr(pos, dash - pos));
    if (curvePart.empty() || (curve = findVariableIndex(0, curvePart)) >= count) return count;
    pos = dash;
  }
  permutation.clear();
  cut.assign(n, 0);
  std::vector<bool> used(n, false);
  for (;;) {
    skipBlanks();
    if (pos >= text.size()) break;
    // The dash between items is optional and may also trail: "temp=27 vdd=1.2" reads as two items.
    if (text[pos] == '-') {
      ++pos;
      skipBlanks();
      if (pos >= text.size()) break;
    }
    const size_t equals = text.find('=', pos);
    const size_t nameEnd = equals == std::string::npos ? text.size() : equals;
    const std::string sweepName = trimmedName(text.substr(pos, nameEnd - pos));
    // An item without a name cannot be told apart from garbage.
    if (sweepName.empty()) return count;
    const unsigned s = findSweepVariableIndex(0, sweepName);
    // Naming a sweep twice is refused; the count check after the loop relies on the entries being
    // distinct.
    if (s >= n || used[s]) return count;
    used[s] = true;
    permutation.push_back(s);
    pos = nameEnd;
    skipBlanks();
    // A last item without a value is accepted and leaves its cut at 0, the sweep's first value.
    if (pos >= text.size()) break;
    if (text[pos] != '=') return count;
    ++pos;
    skipBlanks();
    const std::string value = trimmedName(item(text, pos));
    if (value.empty()) return count;
    const cCurvePlotSweepVariable& sweep = mSweepVariables[s];
    const unsigned values = sweep.size();
    // The value count serves as "not found yet", so a sweep without values is refused below.
    unsigned index = values;
    double number = 0;
    if (plainNumber(value, number)) {
      for (unsigned j = 0; j < values && index == values; ++j) {
        // Numbers are compared exactly, so "27.0" finds 27. A sweep with neither double nor float
        // values yields NaN, which equals nothing.
        const double stored = sweep.doubleValues() != nullptr  ? sweep.doubleValues()[j]
                              : sweep.floatValues() != nullptr ? double(sweep.floatValues()[j])
                                                               : std::nan("");
        if (stored == number) index = j;
      }
    }
    // The text comparison catches what the number misses: 0.1 stored as a float widens to a
    // slightly different double, yet its printed form can still match.
    for (unsigned j = 0; j < values && index == values; ++j) {
      if (sweep.getValueAsString(*this, j) == value) index = j;
    }
    if (index >= values) return count;
    cut[s] = index;
  }
  // Exactly one sweep must remain free as the x axis. Testing n first keeps n - 1 from wrapping
  // around at zero.
  if (n == 0 || permutation.size() != n - 1) return count;
  unsigned free = 0;
  while (free < n && used[free]) ++free;
  // The sweep named after "vs" has to be the free one, so a text that also fixes it to a value is
  // refused.
  if (xAxis < n && xAxis != free) return count;
  // The free sweep always comes last, behind the fixed ones in the order they were named; its cut
  // entry stays 0.
  permutation.push_back(free);
  return curve;
}

}  // namespace ox3
