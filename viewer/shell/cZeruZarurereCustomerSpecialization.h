#ifndef OX_VIEWER_SHELL_CZERUZARURERECUSTOMERSPECIALIZATION_H
#define OX_VIEWER_SHELL_CZERUZARURERECUSTOMERSPECIALIZATION_H

#include <set>
#include <string>
#include <vector>

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;

// The viewer's side of the link with the Brevik schematic tool: the data
// sections whose curves the tool's objects name, and the conversion
// between the tool's object strings and the viewer's hierarchical curve
// names.
//
// An object string is "{<kind> [TOP] <word> <word> ...}": the kind
// ("net", "netBus", "port", "pin", "inst", "equiv_net",
// "connected_net"), the fixed word TOP when flagTop is set, then the
// hierarchy path outermost first. With empty prefixes a path maps to its
// words joined with dots, and back.
//
// Every section in the set carries section property 29 ("Used By Link To
// Schematic") with the integer 1; a section taken out by remove or by
// disabling keeps it with 0. The set does not own its sections: the data
// model's close paths must take closed sections out (clear, or
// closeMarked before the marked sections go). GUI thread only.
class cZeruZarurereCustomerSpecialization {
 public:
  // Visited in the set's own order.
  std::set<cCurvePlotDataSection*> customerSpecializationSections;
  // Words the tool writes before the path; dropped when reading.
  std::vector<std::string> schematicPrefix;
  // Lower-case name components the viewer has before the path.
  std::vector<std::string> waveformPrefix;
  // Every object string carries one extra word after its kind.
  bool flagTop = false;

  // ---- the link sections
  // Null: nothing. Marks the section (property 29 = 1) and adds it.
  void addCustomerSpecializationSection(cCurvePlotDataSection* section);
  // 0 or 1 sections removed; an existing mark becomes 0.
  unsigned removeCustomerSpecializationSection(cCurvePlotDataSection* section);
  // Forgets every section; their marks stay as they are.
  void clearCustomerSpecializationSections() { customerSpecializationSections.clear(); }
  // Forgets the sections marked to close.
  void closeMarkedCustomerSpecializationSection();
  // Enabling always answers true. Disabling is refused (false) while the
  // set holds fewer than two sections, so the last link section stays.
  bool enableForCustomerSpecializationSection(cCurvePlotDataSection* section, bool enable);
  // With an empty set, adds the first section of the model, in its order,
  // that is not marked to close and whose file exists, and returns it;
  // null when the set was not empty or no section qualifies.
  cCurvePlotDataSection* ensureCustomerSpecializationSection(cCurvePlotDataFile& dataFile);

  // ---- conversions
  // One object string to its kind (lower case) and curve name; false when
  // it is no object string, is too short or does not carry the
  // schematic-side prefix.
  bool convertBrevikString(const std::string& text, std::string& kind, std::string& name) const;
  // Each object of a list appended as kind, name, kind, name ...; objects
  // that do not convert are skipped. True when `out` is not empty after.
  // Anything but white space between objects spoils the next object; a
  // stray "}" spoils every later one.
  bool convertBrevikStringList(const std::string& text, std::vector<std::string>& out) const;
  // A curve name such as v(x1.clk) or i(x1.m1.d) to an object string; empty
  // when the name does not begin with the waveform-side prefix.
  std::string convertToBrevikString(const std::string& name, bool current, bool instance, bool bus) const;
};

}  // namespace ox3

#endif  // OX_VIEWER_SHELL_CZERUZARURERECUSTOMERSPECIALIZATION_H
