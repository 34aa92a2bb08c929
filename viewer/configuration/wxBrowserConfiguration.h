#ifndef OX_VIEWER_CONFIGURATION_WXBROWSERCONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXBROWSERCONFIGURATION_H

#include <string>
#include <utility>
#include <vector>

#include "viewer/configuration/browserFilterRules.h"

namespace ox3 {
class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cCurvePlotSweepVariable;
class cDataBaseSerializer;
namespace curvePlotProperties {
class cProperty;
}
}  // namespace ox3

namespace browserConfiguration {

// The eight kinds of browser levels; the labels name them in an order
// given as a list of labels.
enum browser_priority_type : unsigned {
  priority_file_name = 0,
  priority_section_name = 1,
  priority_analysis_type = 2,
  priority_alter_index = 3,
  priority_run_index_or_parameter = 4,
  priority_additional_index = 5,
  priority_sweep_variable_value = 6,
  priority_curve_name = 7,
};
constexpr unsigned nbPriorities = 8;

}  // namespace browserConfiguration

// The waveform browser's share of the viewer configuration: the order in
// which the tree nests its eight level kinds, the nesting order of run
// parameters and sweep variables (their rule lists, first = outermost),
// and one filter rule per run parameter and sweep variable.
//
// Only the level order and a reserved word are stored (entry 37); the rule
// lists live while the program runs and are merged from the loaded data.
// Within each rule list a name occurs once (exact comparison). The level
// order is a permutation of 0 to 7 after every operation of this record,
// a read included: a stored order that is not one is refused as a failed
// read. A value type; the browser's grids edit copies.
class wxBrowserConfiguration {
 public:
  using wxFilterRules = browserConfiguration::wxFilterRules;

  std::vector<unsigned> mGroupPriorities;
  std::vector<wxFilterRules> mRunParameters;
  std::vector<wxFilterRules> mSweepVariables;
  unsigned mReserved = 0;
  // The viewer configuration writes entry 37 at its next save; not stored.
  bool mFlagToBeSaved = false;

  wxBrowserConfiguration() { setDefaults(); }

  // The level order 0 to 7; rule lists, reserved word and flag stay.
  void setDefaults();

  // --- level order ---
  // 7 (curve name) for a level out of range.
  unsigned getGroupPriority(unsigned level) const;
  // "" for a level out of range.
  std::string getGroupPriorityAsString(unsigned level) const;
  // The label of a level kind, "" for any other value.
  std::string browserPriorityToString(browserConfiguration::browser_priority_type kind) const;
  std::string browserPriorityToString(unsigned kind) const;
  // The kind whose label equals `label` without regard to case, else
  // 0xFFFFFFFF.
  unsigned findGroupPriority(const std::string& label) const;
  // Swap with the neighbour; false, nothing changed, at the ends.
  bool moveGroupPriorityUp(unsigned level);
  bool moveGroupPriorityDown(unsigned level);
  bool checkFileNameIsTopPriority() const;
  bool checkCurveNameIsBottomPriority() const;
  bool checkPrioritiesAreStandard() const { return checkFileNameIsTopPriority() && checkCurveNameIsBottomPriority(); }
  // Whether the order holds each of the eight kinds once.
  static bool checkIsPermutation(const std::vector<unsigned>& order);

  // --- item orders ---
  // The named rules first, in the order given (new names get new rules,
  // repeats are skipped), the others after them in their old order; false
  // for an empty list.
  bool setRunParameterOrder(const std::vector<std::string>& names);
  bool setSweepVariableOrder(const std::vector<std::string>& names);
  bool moveRunParameterUp(unsigned index) { return moveUp(mRunParameters, index); }
  bool moveRunParameterDown(unsigned index) { return moveDown(mRunParameters, index); }
  bool moveSweepVariableUp(unsigned index) { return moveUp(mSweepVariables, index); }
  bool moveSweepVariableDown(unsigned index) { return moveDown(mSweepVariables, index); }

  // --- merging the loaded data ---
  // Afterwards each list holds exactly the names of the loaded data: known
  // names keep place and settings, new names follow in the order met.
  void insertSweepVariables(const ox3::cCurvePlotDataFile& root);
  // One section; nothing is removed.
  void insertSweepVariables(const ox3::cCurvePlotDataSection& section);
  void insertSweepVariables(const ox3::cCurvePlotDataSection& section, std::vector<bool>& sweepSeen,
                            std::vector<bool>& runSeen);
  void insertSweepVariable(const ox3::cCurvePlotDataSection& section, const ox3::cCurvePlotSweepVariable& variable,
                           std::vector<bool>& sweepSeen);
  void insertRunParameters(const std::vector<std::pair<std::string, double>>& parameters,
                           std::vector<bool>& runSeen);
  // Every rule loses its value texts and accepts all; names, bounds stay.
  void clearRules();
  void removeAllRules();

  // --- filter rules by name (a missing rule is created; true) ---
  bool setParameterFilter(const std::string& name, const std::string& value, bool accepted) {
    return setFilter(name, value, accepted, mRunParameters);
  }
  bool setSweepVariableFilter(const std::string& name, const std::string& value, bool accepted) {
    return setFilter(name, value, accepted, mSweepVariables);
  }
  bool setParameterFilter(const std::string& name, const std::vector<double>& bounds) {
    return setFilter(name, bounds, mRunParameters);
  }
  bool setSweepVariableFilter(const std::string& name, const std::vector<double>& bounds) {
    return setFilter(name, bounds, mSweepVariables);
  }

  // --- filter tests; `rules` maps a position to a rule index, and an
  // index or position that reaches no rule passes ---
  bool checkVerifiesParameterFilterRules(const ox3::curvePlotProperties::cProperty& parameter, unsigned rule) const;
  bool checkVerifiesParameterFilterRules(const ox3::cCurvePlotDataSection& section,
                                         const std::vector<unsigned>& stepPositions,
                                         const std::vector<unsigned>& rules) const;
  bool checkVerifiesParameterFilterRules(const std::vector<std::pair<std::string, double>>& parameters,
                                         const std::vector<unsigned>& rules, unsigned position) const;
  bool checkVerifiesParameterFilterRules(const std::vector<std::pair<std::string, double>>& parameters,
                                         const std::vector<unsigned>& rules) const;
  bool checkVerifiesSweepFilterRules(const std::string& value, double real, double imaginary,
                                     const std::vector<unsigned>& rules, unsigned position) const;
  bool checkVerifiesSweepFilterRules(const std::string& value, const std::vector<unsigned>& rules,
                                     unsigned position) const;

  // --- persistence (entry 37) ---
  unsigned getDbType() const { return 37; }
  // The level order (vector of unsigned), then the reserved word.
  void serializedeserialize(ox3::cDataBaseSerializer& serializer);
  void serialize(ox3::cDataBaseSerializer& serializer);
  // Clears mFlagToBeSaved. A wrong tag, or a level order that is not a
  // permutation of 0 to 7, throws cSerializerException with the defaults
  // restored and mFlagToBeSaved set.
  void deserialize(ox3::cDataBaseSerializer& serializer);
  void copyToConfigToBeSaved() { mFlagToBeSaved = true; }
  void copyFromToBeSaved() { mFlagToBeSaved = false; }

  // " mSweepVariables = [ a b ]" on standard output.
  void p() const;

 private:
  static bool moveUp(std::vector<wxFilterRules>& list, unsigned index);
  static bool moveDown(std::vector<wxFilterRules>& list, unsigned index);
  static bool setOrder(const std::vector<std::string>& names, std::vector<wxFilterRules>& list);
  static bool setFilter(const std::string& name, const std::string& value, bool accepted,
                        std::vector<wxFilterRules>& list);
  static bool setFilter(const std::string& name, const std::vector<double>& bounds, std::vector<wxFilterRules>& list);
  // The rule of that name (exact), else a new one appended with true in
  // `seen`; the rule's seen flag is set either way.
  static wxFilterRules& seenRule(const std::string& name, std::vector<wxFilterRules>& list, std::vector<bool>& seen);
  // Drops the rules whose flag is false.
  static void removeUnseen(std::vector<wxFilterRules>& list, const std::vector<bool>& seen);
};

#endif  // OX_VIEWER_CONFIGURATION_WXBROWSERCONFIGURATION_H
