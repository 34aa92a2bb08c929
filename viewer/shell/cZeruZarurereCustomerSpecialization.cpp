/*
 * Keeps the set of sections linked to the schematic and converts between object strings and dotted
 * curve names. Adding and removing share one helper that sets the section's mark, so mark and set
 * change in the same step; enabling and ensuring build on those two methods. A list is cut into
 * objects by brace depth, and each object goes to the single-object conversion, which checks and
 * swaps the prefixes. Writing goes the other way with the same prefixes and flagTop, so a path
 * maps back only while these stay the same.
 */
#include "viewer/shell/cZeruZarurereCustomerSpecialization.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/curvePlotProperties.h"

namespace {

constexpr const char* customerSpecializationBlanks = " \t\r\n\f\v";

std::string customerSpecializationTrim(const std::string& text) {
  const size_t first = text.find_first_not_of(customerSpecializationBlanks);
  if (first == std::string::npos) return std::string();
  // Past the test above at least one character is not blank, so this search cannot fail.
  const size_t last = text.find_last_not_of(customerSpecializationBlanks);
  return text.substr(first, last - first + 1);
}

std::string customerSpecializationLower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, and a plain char may be negative.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Every separator starts a new part, so two in a row give an empty one.
std::vector<std::string> customerSpecializationSplit(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    // For the last part end is npos; the length is then huge and substr stops at the end of the
    // text. Empty text still gives one empty part, so the result always has a back().
    parts.push_back(customerSpecializationTrim(text.substr(start, end - start)));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// An existing property is changed in place, so marking twice adds no second one. A section without
// the property gets none for the value 0.
void customerSpecializationMark(ox3::cCurvePlotDataSection& section, long long value) {
  if (auto* mark = section.findProperty(ox3::curvePlotProperties::property_used_by_link_to_schematic))
    mark->integerValue = value;
  else if (value != 0)
    section.addProperty(ox3::curvePlotProperties::property_used_by_link_to_schematic, value);
}

}  // namespace

namespace ox3 {

void cZeruZarurereCustomerSpecialization::addCustomerSpecializationSection(cCurvePlotDataSection* section) {
  if (section == nullptr) return;
  customerSpecializationMark(*section, 1);
  customerSpecializationSections.insert(section);
}

unsigned cZeruZarurereCustomerSpecialization::removeCustomerSpecializationSection(cCurvePlotDataSection* section) {
  if (section == nullptr) return 0;
  // The mark is reset even when the section is not in the set and the answer is 0.
  customerSpecializationMark(*section, 0);
  return unsigned(customerSpecializationSections.erase(section));
}

void cZeruZarurereCustomerSpecialization::closeMarkedCustomerSpecializationSection() {
  // The test reads through each pointer, so the sections must still exist when this runs.
  std::erase_if(customerSpecializationSections,
                [](const cCurvePlotDataSection* section) { return section->checkMustClose(); });
}

bool cZeruZarurereCustomerSpecialization::enableForCustomerSpecializationSection(cCurvePlotDataSection* section,
                                                                                 bool enable) {
  if (enable) {
    addCustomerSpecializationSection(section);
    return true;
  }
  // The size is tested before the pointer: disabling null answers false with one section in the
  // set, but true, changing nothing, with two.
  if (customerSpecializationSections.size() < 2) return false;
  if (section == nullptr) return true;
  removeCustomerSpecializationSection(section);
  return true;
}

cCurvePlotDataSection* cZeruZarurereCustomerSpecialization::ensureCustomerSpecializationSection(
    cCurvePlotDataFile& dataFile) {
  if (!customerSpecializationSections.empty()) return nullptr;
  for (cCurvePlotDataSection& section : dataFile.sections) {
    if (section.checkMustClose()) continue;
    if (section.mFileDbSupport == nullptr || !section.mFileDbSupport->flagFileExists) continue;
    addCustomerSpecializationSection(&section);
    return &section;
  }
  return nullptr;
}

bool cZeruZarurereCustomerSpecialization::convertBrevikString(const std::string& text, std::string& kind,
                                                              std::string& name) const {
  const std::string object = customerSpecializationTrim(text);
  if (object.size() < 2 || object.front() != '{' || object.back() != '}') return false;
  const std::vector<std::string> words =
      customerSpecializationSplit(customerSpecializationTrim(object.substr(1, object.size() - 2)), ' ');
  // With flagTop the word after the kind is stepped over without a look at its text, so the path
  // of "{net TOP x1 clk}" starts at index 2.
  const size_t lead = flagTop ? 2 : 1;
  if (words.size() < lead + 1) return false;
  size_t next = lead;
  for (size_t k = 0; k < schematicPrefix.size() && next < words.size(); ++k, ++next)
    if (words[next] != schematicPrefix[k]) return false;
  std::string joined;
  bool first = true;
  // The flag, not an empty joined, decides about the dot, so an empty first component still gets
  // its separator.
  auto append = [&](const std::string& part) {
    if (!first) joined += '.';
    joined += part;
    first = false;
  };
  // With schematicPrefix "lib" and waveformPrefix "top", "{net lib x1 clk}" becomes "top.x1.clk".
  for (const std::string& part : waveformPrefix) append(part);
  for (; next < words.size(); ++next) append(words[next]);
  // The outputs are written only here, so a refused string leaves them as they were.
  kind = customerSpecializationLower(words.front());
  name = joined;
  return true;
}

bool cZeruZarurereCustomerSpecialization::convertBrevikStringList(const std::string& text,
                                                                  std::vector<std::string>& out) const {
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}') {
      // Every closing brace lowers the depth, but only the step from 1 to 0 ends an object.
      if (depth-- != 1) continue;
      std::string kind, name;
      if (convertBrevikString(text.substr(start, i + 1 - start), kind, name)) {
        out.push_back(kind);
        out.push_back(name);
      }
      // This moves on after a refused object too, so its text does not run into the next one.
      start = i + 1;
    }
  }
  return !out.empty();
}

std::string cZeruZarurereCustomerSpecialization::convertToBrevikString(const std::string& curveName, bool current,
                                                                       bool instance, bool bus) const {
  std::string name = customerSpecializationTrim(curveName);
  std::string function;
  if (name.size() > 2 && name.back() == ')') {
    const size_t open = name.find('(');
    // "v(x1.clk)" splits into "v" and "x1.clk". A missing bracket gives npos and fails the test,
    // as does "v()", where open is 1 and the limit is also 1.
    if (open < name.size() - 2) {
      function = customerSpecializationLower(name.substr(0, open));
      name = name.substr(open + 1, name.size() - open - 2);
    }
  }
  std::vector<std::string> components = customerSpecializationSplit(name, '.');
  // This refers into the vector, so the edits below reach the result; the vector must not be
  // resized meanwhile.
  std::string& last = components.back();
  std::string kind;
  if (instance) {
    kind = "inst";
  } else if (bus) {
    kind = "netBus";
    // The index is cut off, so "x1.d[3]" gives "{netBus x1 d}" when the prefixes are empty.
    const size_t open = last.rfind('[');
    if (!last.empty() && last.back() == ']' && open != std::string::npos) last.erase(open);
  } else if (!current) {
    kind = "net";
  } else if (function == "isub") {
    // Here the last component stays as written, while a one-letter terminal below is lower-cased:
    // "i(x1.M1.D)" gives "{pin x1 M1 d}".
    kind = "pin";
  } else if (const std::string terminal = customerSpecializationLower(last);
             terminal == "d" || terminal == "g" || terminal == "s" || terminal == "b") {
    kind = "pin";
    last = terminal;
  } else {
    kind = "inst";
  }
  std::string result = "{" + kind;
  if (flagTop) result += " TOP";
  for (const std::string& word : schematicPrefix) result += " " + word;
  if (components.size() < waveformPrefix.size()) return std::string();
  // Only the curve's component is lower-cased, so a prefix entry with a capital letter would never
  // match.
  for (size_t k = 0; k < waveformPrefix.size(); ++k)
    if (customerSpecializationLower(components[k]) != waveformPrefix[k]) return std::string();
  for (size_t k = waveformPrefix.size(); k < components.size(); ++k) result += " " + components[k];
  return result + "}";
}

}  // namespace ox3
