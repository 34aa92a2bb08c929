/*
 * Checks the name searches of a data section: tolerant, typed and wildcard lookup, the matching of
 * curves during a reload, and references to cuts of a sweep matrix. Two tests run a search next to
 * a plain scan that spells out its steps, on random names with fixed seeds, so a failure can be
 * repeated. A miss is reported as the number of curves. Searches that add a missing curve return
 * the same number, which is then the index of the new curve.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <random>
#include <utility>

#include "base/text/cOxString.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;
using namespace ox3::curvePlotDataType;

// A new fixture is made for each test, so the indices returned by add start at 0 every time.
struct cLookup : ::testing::Test {
  cCurvePlotDataSection section{"s", nullptr, 100};
  cCurvePlotDataType volts{"v", data_double, volt};
  cCurvePlotDataType amps{"i", data_double, ampere};
  unsigned add(const std::string& name, const cCurvePlotDataType* type = nullptr) {
    // Without a type the curve becomes a voltage, which matters only to the typed searches.
    return section.addVariable(type ? type : &volts, name);
  }
};

TEST_F(cLookup, TolerantSearchPasses) {
  add("V(Out)");
  add("v(out)");
  add("top.sub.out");
  add("v(top.net)");
  add("v(top/x)");
  // The exact name wins over an earlier curve that differs only in case. V(OUT) below has no exact
  // match and gets the first curve equal but for case, index 0.
  EXPECT_EQ(section.findVariableIndex("v(out)"), 1u);
  EXPECT_EQ(section.findVariableIndex("V(OUT)"), 0u);
  EXPECT_EQ(section.findVariableIndex("top/sub/out"), 2u);
  EXPECT_EQ(section.findVariableIndex("TOP/SUB/OUT"), 2u);
  EXPECT_EQ(section.findVariableIndex("top.net"), 3u);
  // Bracketed text and exchanged separators combine: v(top.net) is found through top/net, and
  // v(top/x) through top.x.
  EXPECT_EQ(section.findVariableIndex("top/net"), 3u);
  EXPECT_EQ(section.findVariableIndex("TOP/NET"), 3u);
  EXPECT_EQ(section.findVariableIndex("top.x"), 4u);
  EXPECT_EQ(section.findVariableIndex("nothing"), 5u);
  // The search starts at curve 3, so the two curves with out in brackets, 0 and 1, are not
  // considered and the result is the count, 5.
  EXPECT_EQ(section.findVariableIndex(3, "out"), 5u);
  add("out");  // the index follows new curves
  EXPECT_EQ(section.findVariableIndex(3, "out"), 5u);
  EXPECT_EQ(section.findVariableIndex("out"), 5u);  // exact before stripped
  // The name is written directly, with no call to invalidateCurveNameIndex, and the search must
  // still stop finding the old one. The 6 below is the new curve count.
  section.mVariables[5].name = "renamed";
  EXPECT_EQ(section.findVariableIndex(3, "out"), 6u);
}

// The index answers what a scan of the eight passes in curve order answers.
TEST_F(cLookup, IndexAgreesWithPlainScans) {
  std::mt19937 random(11);
  const char* parts[] = {"a", "B", "x1", "X1", "net", "Net"};
  auto randomName = [&]() {
    std::string name = random() % 2 ? "v(" : "";
    const int depth = 1 + int(random() % 3);
    for (int d = 0; d < depth; ++d) {
      if (d) name += random() % 2 ? '.' : '/';
      name.append(parts[random() % 6]);
    }
    // None of the parts begins with v, so a leading v shows that a bracket was opened.
    if (name[0] == 'v') name += ")";
    return name;
  };
  for (int i = 0; i < 300; ++i) add(randomName());
  auto lower = [](const std::string& t) { return oxString::to_lower_copy(t); };
  auto dots = [](std::string t) {
    for (char& c : t) c = c == '/' ? '.' : c;
    return t;
  };
  // Takes the text between the first opening and the last closing bracket: in v(x1.net) these are
  // at 1 and 8, which gives the six characters x1.net. A name with nothing between them is
  // returned whole.
  auto strip = [](const std::string& n) {
    const size_t o = n.find('('), c = n.rfind(')');
    return o == std::string::npos || c == std::string::npos || c <= o + 1 ? n : n.substr(o + 1, c - o - 1);
  };
  for (int trial = 0; trial < 400; ++trial) {
    const std::string query = randomName();
    const unsigned start = random() % 300;
    unsigned expected = 300;
    // The pass is the outer loop, so a stricter match on a late curve beats a looser match on an
    // early one.
    for (int pass = 0; pass < 8 && expected == 300; ++pass) {
      for (unsigned i = start; i < 300 && expected == 300; ++i) {
        const std::string& n = section.mVariables[i].name;
        bool match = false;
        switch (pass) {
          case 0: match = n == query; break;
          case 1: match = lower(n) == lower(query); break;
          case 2: match = strip(n) == query; break;
          case 3: match = lower(strip(n)) == lower(query); break;
          case 4: match = dots(n) == dots(query); break;
          case 5: match = lower(dots(n)) == lower(dots(query)); break;
          // Only the curve's separators are exchanged in this pass. A query written with slashes
          // has to wait for the last pass, which converts both sides.
          case 6: match = dots(strip(n)) == query; break;
          default: match = dots(lower(strip(n))) == lower(dots(query)); break;
        }
        if (match) expected = i;
      }
    }
    ASSERT_EQ(section.findVariableIndex(start, query), expected) << query << " from " << start;
  }
}

TEST_F(cLookup, TypedWildcardAndSweepSearches) {
  add("i(r1)", &volts);
  add("x");
  add("y");
  add("z");
  add("I(R1)", &amps);
  // The type takes part in the match: curve 0 has the exact name but is a voltage, so the current
  // at index 4 is found through its other case.
  EXPECT_EQ(section.findCurrentVariableIndex("i(r1)"), 4u);
  EXPECT_EQ(section.findVoltageVariableIndex("i(r1)"), 0u);
  // x exists only as a voltage, so the search for a current misses.
  EXPECT_EQ(section.findCurrentVariableIndex("x"), 5u);

  cCurvePlotDataSection other("o", nullptr, 101);
  other.addVariable(&volts, "v(a)");
  other.addVariable(&amps, "i(b)");
  other.addVariable(&volts, "v(c)");
  std::vector<unsigned> all;
  other.findAllVariableIndices("v*", true, all);
  EXPECT_EQ(all, (std::vector<unsigned>{0, 2}));
  // With wildcards off the star is taken literally, and the earlier results are cleared.
  other.findAllVariableIndices("v*", false, all);
  EXPECT_TRUE(all.empty());
  other.findAllVariableIndices("?", true, all);
  EXPECT_EQ(all, (std::vector<unsigned>{0, 1, 2}));  // stripped names a, b, c
  other.findAllVariableIndicesVoltageOrLogic("?", true, all);
  EXPECT_EQ(all, (std::vector<unsigned>{0, 2}));

  other.addSweepVariable(&volts, "t(Temp)", 0);
  // For sweeps a miss is the number of sweeps, here 1.
  EXPECT_EQ(other.findSweepVariableIndex(""), 1u);
  EXPECT_EQ(other.findSweepVariableIndex("Temp"), 0u);
  EXPECT_EQ(other.findSweepVariableIndex("temp"), 0u);
  // Capitals are forgiven in the stored name but not in the query: temp finds t(Temp), TEMP does
  // not.
  EXPECT_EQ(other.findSweepVariableIndex("TEMP"), 1u);
  // This search leaves the section alone on a miss, as the unchanged size shows, whereas
  // findVariableCheckType below appends.
  EXPECT_EQ(other.findNextVariableCheckType(0, nullptr, "missing"), 3u);
  EXPECT_EQ(other.mVariables.size(), 3u);
  EXPECT_EQ(other.findVariableDontCheckType(&volts, "V(A)"), 0u);
  EXPECT_EQ(other.findVariableCheckType(&amps, "v(a)"), 3u);  // another type: appended
}

TEST_F(cLookup, ReloadMatching) {
  add("a");
  add("b");
  add("c");
  // Marks the existing curves to close; the matching looks only at curves that carry this mark.
  section.initForReload(false);
  unsigned start = 0;
  EXPECT_EQ(section.findClosingVariableIndexUpdateStart(start, "b"), 1u);
  EXPECT_EQ(start, 0u);
  // Curve 0 no longer closes, so the next call moves start past it to 1 and later calls need not
  // visit it again.
  section.mVariables[0].setFlagMustClose(false);
  EXPECT_EQ(section.findClosingVariableIndexUpdateStart(start, "b"), 1u);
  EXPECT_EQ(start, 1u);
  // start remains at 1, because it follows the first curve marked to close and not the one found.
  EXPECT_EQ(section.findClosingVariableIndexUpdateStart(start, "C"), 2u);
  for (auto& curve : section.mVariables) curve.setFlagMustClose(false);
  EXPECT_EQ(section.findClosingVariableIndexUpdateStart(start, "b"), 3u);
  EXPECT_EQ(start, 3u);
}

// The reload matching's answer and start as its steps give them, read off
// the curves one by one: the first curve marked to close at or after start
// moves start there, the first such curve of the very name is the answer;
// none: start and answer are the curve count; else, from that start, the
// first marked curve whose lower-case name, bracketed text or lower-case
// bracketed text matches; else the sweep-matrix reference over all curves.
unsigned closingByTheSteps(const cCurvePlotDataSection& section, unsigned& start, const std::string& name) {
  const unsigned count = unsigned(section.mVariables.size());
  auto lower = [](std::string text) {
    // The cast is needed because std::tolower is undefined for negative char values.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  auto inBrackets = [](const std::string& text) {
    const size_t open = text.find('('), close = text.rfind(')');
    return open != std::string::npos && close != std::string::npos && close > open + 1
               ? text.substr(open + 1, close - open - 1)
               : text;
  };
  const std::function<bool(const std::string&)> passes[] = {
      [&](const std::string& curve) { return curve == name; },
      [&](const std::string& curve) { return lower(curve) == lower(name); },
      [&](const std::string& curve) { return inBrackets(curve) == name; },
      [&](const std::string& curve) { return lower(inBrackets(curve)) == lower(name); }};
  unsigned firstClosing = count;
  // A start beyond the last curve skips the loop and so ends as the curve count.
  for (unsigned i = start; i < count && firstClosing == count; ++i)
    if (section.mVariables[i].checkMustClose()) firstClosing = i;
  // start is written before the early return, so it also moves when no curve is left to close.
  start = firstClosing;
  if (firstClosing == count) return count;
  for (const auto& matches : passes) {
    for (unsigned i = firstClosing; i < count; ++i)
      if (section.mVariables[i].checkMustClose() && matches(section.mVariables[i].name)) return i;
  }
  // A cut needs an x axis and at least one more sweep held at a value.
  if (section.mSweepVariables.size() < 2) return count;
  std::vector<unsigned> permutation, cut;
  return section.findVariableIndexForSweepMatrix(name, permutation, cut);
}

// Random calls among random marks, names that repeat and differ in case or
// brackets only, curves added, dropped, moved and renamed in between, with
// and without a sweep matrix: the matching answers and moves start as its
// steps do on the marks as they stand at each call.
TEST_F(cLookup, ReloadMatchingFollowsTheStepsOnEveryMark) {
  const std::vector<std::string> names = {"a", "A", "v(a)", "V(A)", "v(b)", "b", "i(a)", "v()", "top.a", "x"};
  // The longer texts refer to cuts and can match only in rounds with a sweep matrix. The value 26
  // is not among the stored 25 and 50, so that reference has to miss even there.
  const std::vector<std::string> asked = {"a",      "A",        "v(a)", "V(a)", "b",           "B",
                                          "v(b)",   "i(a)",     "x",    "v()",  "nothing",     "",
                                          "a - temp=50", "V(A) - vdd=3.3", "b - temp=26", "a vs vdd - temp=25"};
  cCurvePlotDataType seconds{"t", data_double, second};
  for (unsigned round = 0; round < 12; ++round) {
    std::mt19937 random(round);
    cCurvePlotDataSection s{"s", nullptr, 100 + round};
    if (round % 2) {
      for (const auto& [sweepName, values] : {std::pair{"temp", std::vector<double>{25, 50}},
                                              std::pair{"vdd", std::vector<double>{1.8, 3.3}}}) {
        s.addSweepVariable(&seconds, sweepName, 0);
        s.mSweepVariables.back().mayGrow = true;
        s.mSweepVariables.back().pushBackValues(values);
      }
    }
    auto anyName = [&]() { return names[random() % names.size()]; };
    auto anyCurve = [&]() { return unsigned(random() % s.mVariables.size()); };
    // The sections grow from 20 curves in round 0 to 460 in round 11, so the ten names repeat many
    // times.
    for (unsigned i = 0, n = 20 + 40 * round; i < n; ++i) s.addVariable(&volts, anyName());
    if (round % 3 == 0) s.initForReload(false);
    // Both starts are carried from call to call, each moved by its own side, so a wrong move also
    // shows in later steps.
    unsigned start = 0, expectedStart = 0;
    for (int step = 0; step < 3000; ++step) {
      const std::string name = asked[random() % asked.size()];
      SCOPED_TRACE("round " + std::to_string(round) + " step " + std::to_string(step) + " name " + name);
      switch (random() % 12) {
        case 0:
        case 1:
        case 2: {
          const unsigned expected = closingByTheSteps(s, expectedStart, name);
          ASSERT_EQ(s.findClosingVariableIndexUpdateStart(start, name), expected);
          ASSERT_EQ(start, expectedStart);
          break;
        }
        case 3: {  // a reader taking the curve it finds, or adding one
          // This search takes no start, so the scan begins at 0. On a miss the expected value is
          // the old count, the index of the curve just added, which makes the access below valid
          // in both cases.
          unsigned from = 0;
          const unsigned expected = closingByTheSteps(s, from, name);
          const unsigned found = s.findClosingVariableDontCheckType(&volts, name);
          ASSERT_EQ(found, expected);
          // Clearing the mark takes the curve, so the next request for the same name has to find
          // another one.
          s.mVariables[found].setFlagMustClose(false);
          break;
        }
        case 4:
          // Values up to two past the end are drawn, to cover a start that lies behind the curves.
          start = expectedStart = unsigned(random() % (s.mVariables.size() + 3));
          break;
        case 5:
        case 6:
          if (!s.mVariables.empty()) s.mVariables[anyCurve()].setFlagMustClose(random() % 2 == 0);
          break;
        case 7:
          if (random() % 8 == 0) s.initForReload(false);
          else if (!s.mVariables.empty()) s.mVariables[anyCurve()].setFlagReloaded(true);
          break;
        case 8:
          if (!s.mVariables.empty()) {
            const unsigned from = anyCurve(), to = anyCurve();
            // The state is copied as a whole, past the flag setters, so the matching cannot rely
            // on being told of each change of a mark.
            s.mVariables[to].reloadState = s.mVariables[from].reloadState;
          }
          break;
        case 9:
          if (!s.mVariables.empty()) {
            s.mVariables[anyCurve()].name = anyName();
            s.invalidateCurveNameIndex();
          }
          break;
        case 10:
          // Erasing shifts the later curves down by one without any notice to the section, and
          // remembered positions must not survive that.
          if (s.mVariables.size() > 2) s.mVariables.erase(s.mVariables.begin() + anyCurve());
          break;
        case 11:
          s.addVariable(&volts, anyName());
          if (random() % 2) s.mVariables.back().setFlagMustClose(true);
          break;
      }
    }
  }
}

// References to one cut of a sweep matrix, as the curve names of cuts
// read them: every sweep but the x axis with a stored value.
TEST_F(cLookup, SweepMatrixReferences) {
  cCurvePlotDataType seconds{"t", data_double, second};
  auto sweep = [&](const std::string& name, const std::vector<double>& values) {
    section.addSweepVariable(&seconds, name, 0);
    section.mSweepVariables.back().mayGrow = true;
    section.mSweepVariables.back().pushBackValues(values);
  };
  sweep("temp", {25, 50});
  sweep("vdd", {1.8, 3.3});
  sweep("time", {0, 1, 2});
  add("v(in)");
  const unsigned out = add("v(out)");
  std::vector<unsigned> permutation, cut;
  // Spaces around the equals sign do not matter. The permutation lists the sweeps as the reference
  // names them, with the x axis last; 50 is the second value of temp, hence 1, and 1.8 the first
  // of vdd, hence 0.
  EXPECT_EQ(section.findVariableIndexForSweepMatrix("v(out) vs time - temp = 50 - vdd=1.8", permutation, cut), out);
  EXPECT_EQ(permutation, (std::vector<unsigned>{0, 1, 2}));
  EXPECT_EQ(cut, (std::vector<unsigned>{1, 0, 0}));
  // Without vs the one sweep not mentioned, time, is the x axis. The permutation follows the text,
  // vdd before temp, but cut is ordered by sweep number: temp=25 gives 0 at position 0, vdd=3.3
  // gives 1 at position 1.
  EXPECT_EQ(section.findVariableIndexForSweepMatrix("  out - vdd=3.3 - temp=25", permutation, cut), out);
  EXPECT_EQ(permutation, (std::vector<unsigned>{1, 0, 2}));
  EXPECT_EQ(cut, (std::vector<unsigned>{0, 1, 0}));
  // The tolerant search resolves such a reference in its last pass.
  EXPECT_EQ(section.findVariableIndex("v(out) - temp=50 - vdd=3.3"), out);

  const unsigned none = unsigned(section.mVariables.size());
  // Each reference breaks a rule: no sweep left for the x axis, one sweep given twice, a value not
  // stored, a value for the x axis itself, an unknown curve, a part without a value, a sweep
  // without a name, and no cut at all.
  for (const char* bad : {"v(out) - temp=50 - vdd=1.8 - time=1", "v(out) - temp=50 - temp=25",
                          "v(out) - temp=51 - vdd=1.8", "v(out) vs time - temp=50 - time=1", "v(nowhere) - temp=50",
                          "v(out) vs vdd - temp=50 - time=1 - x", "v(out) - =50 - vdd=1.8", "v(out)"}) {
    EXPECT_EQ(section.findVariableIndexForSweepMatrix(bad, permutation, cut), none) << bad;
  }
}

}  // namespace
