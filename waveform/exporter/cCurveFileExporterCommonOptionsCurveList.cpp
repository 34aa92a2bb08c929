// The XML curve list and the curve-definition texts of the export options.

#include <algorithm>
#include <cctype>

#include "base/files/cOxFilePath.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

// Works through the input once, character by character, so the ampersand of an entity just written
// is not escaped again. Text that already holds entities is escaped a second time, so callers pass
// it raw.
std::string cCurveFileExporterCommonOptions::escapeXmlAttribute(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c; break;
    }
  }
  return out;
}

void cCurveFileExporterCommonOptions::printXmlHeader(std::ostream& out) {
  out << "<?xml version=\"1.0\" ?>\n" << std::flush;
  out << "<ox_didivov_curve_list instance_id=\"" << instanceId << "\" >\n" << std::flush;
  // The set outlives a single list; without clearing it, a second list would lack the elements of
  // sections already written to the first.
  xmlSections.clear();
}

void cCurveFileExporterCommonOptions::printXmlVarFooter(std::ostream& out) const { out << "</curve>\n" << std::flush; }

void cCurveFileExporterCommonOptions::printXmlFooter(std::ostream& out) const {
  out << "</ox_didivov_curve_list>\n" << std::flush;
}

void cCurveFileExporterCommonOptions::printXmlVar(std::ostream& out, const cPostProcessCurveDescription* curve) {
  if (curve == nullptr) {
    out << "<curve>\n" << std::flush;
    return;
  }
  // With an empty map, a sweep-matrix handle without its own cut gets an empty name and no sweep
  // attributes.
  printXmlVar(out, *curve, sweepPermutationMap());
}

void cCurveFileExporterCommonOptions::printXmlVar(std::ostream& out, const cPostProcessCurveDescription& handle,
                                                  const sweepPermutationMap& permutations) {
  const cCurvePlotDataSection* section = handle.section;
  const cCurvePlotVariable* curve = handle.getCurvePtr();
  // Leaves before the section is entered in xmlSections, so a handle without a curve does not mark
  // its section as written.
  if (section == nullptr || curve == nullptr) return;
  // insert reports true only for a section not yet in the set, which puts its element ahead of its
  // first curve and nowhere else.
  if (xmlSections.insert(section).second) {
    std::string element;
    createDndSectionString(section, element);
    out << element << "\n" << std::flush;
  }
  std::string name, sweepAttributes;
  if (!handle.checkIsSweepMatrixVariable()) {
    // A handle has its own cut when its permutation and index lists are equally long, and that cut
    // wins over the map. Otherwise the section's entry in the map is used; if there is none, the
    // name stays empty but the tag is still written.
    name = curve->name;
  } else if (handle.sweepPermutation.size() == handle.sweepIndices.size()) {
    name = curve->getCompleteName(*section, handle.sweepPermutation, handle.sweepIndices);
    createSweepPermString(handle.sweepPermutation, handle.sweepIndices, sweepAttributes);
  } else {
    const auto chosen = permutations.find(section);
    if (chosen != permutations.end()) {
      name = curve->getCompleteName(*section, chosen->second, handle.sweepIndices);
      createSweepPermString(chosen->second, handle.sweepIndices, sweepAttributes);
    }
  }
  // The section_id repeats the id of the section element, which ties the two together. The index
  // counts the sweep variables first: curveIndex 3 in a section with 2 sweep variables is written
  // as 5.
  out << "<curve section_id=\"" << section->mIdentifier << "\" section=\""
      << escapeXmlAttribute(section->completeName(false)) << "\" name=\"" << escapeXmlAttribute(name)
      << "\" index=\"" << handle.curveIndex + section->mSweepVariables.size() << "\" unit=\""
      << escapeXmlAttribute(curve->getUnitStr());
  // Each piece begins with the quote that closes the value before it, so this optional attribute
  // can be left out and the next line still closes the last value.
  if (curve->getVectorSize() > 1) out << "\" bus_width=\"" << curve->getVectorSize();
  out << "\" " << sweepAttributes << " >\n" << std::flush;
}

void cCurveFileExporterCommonOptions::createDndSectionString(const cCurvePlotDataSection* section,
                                                             std::string& out) {
  if (section == nullptr) return;
  // As in the curve tag, the last value stays open until the next piece closes it. Optional
  // attributes appear only when they differ from zero or unknown, and the closing
  // nb_sweep_variables piece must come last.
  std::string text = "<section id=\"" + std::to_string(section->mIdentifier) + "\" name=\"" +
                     escapeXmlAttribute(section->completeName(false));
  const std::string file = section->fileName();
  // Looked up on disk at the time of the call, so a section whose file does not exist carries no
  // file attribute.
  if (cOxFilePath(file).exists()) text += "\" file=\"" + escapeXmlAttribute(file);
  if (section->mStepIndex != 0) text += "\" run_index=\"" + std::to_string(section->mStepIndex);
  if (section->mAlterIndex != 0) text += "\" alter_index=\"" + std::to_string(section->mAlterIndex);
  if (section->mAnalysisType != curvePlotDataSection::unknown_analysis) {
    text += "\" analysis=\"" + escapeXmlAttribute(section->analysisTypeString());
  }
  if (section->mAdditionalDifferentiatorIndex != 0) {
    text += "\" additional_index=\"" + std::to_string(section->mAdditionalDifferentiatorIndex);
  }
  text += "\" nb_sweep_variables=\"" + std::to_string(section->mSweepVariables.size()) + "\" />";
  out = text;
}

// Permutation 1,0 with indices 2,3 gives sweep_var_perm="[1,0]" sweep_var_indices="[2,3]". If just
// one list is empty, it is still written, as "[]".
void cCurveFileExporterCommonOptions::createSweepPermString(const std::vector<unsigned int>& permutation,
                                                            const std::vector<unsigned int>& sweepIndices,
                                                            std::string& out) {
  if (permutation.empty() && sweepIndices.empty()) {
    out.clear();
    return;
  }
  std::string perm, indices;
  createVectorString(permutation, perm);
  createVectorString(sweepIndices, indices);
  out = "sweep_var_perm=" + perm + " sweep_var_indices=" + indices;
}

void cCurveFileExporterCommonOptions::createVectorString(const std::vector<unsigned int>& values, std::string& out) {
  std::string text = "\"[";
  for (size_t k = 0; k < values.size(); ++k) {
    if (k != 0) text += ",";
    text += std::to_string(values[k]);
  }
  // Replaces whatever out held; the quotes are part of the text, so callers add none.
  out = text + "]\"";
}

std::string cCurveFileExporterCommonOptions::vectorToString(const std::vector<unsigned int>& values, int offset) {
  std::string text = "[";
  for (size_t k = 0; k < values.size(); ++k) {
    if (k != 0) text += ",";
    // The sum is unsigned: 0 and 2 with offset 1 give [1,3], but a negative offset larger than a
    // value wraps to a huge number.
    text += std::to_string(static_cast<unsigned>(values[k] + offset));
  }
  return text + "]";
}

// For "waveform(f(a,b),c,d)" the name is "f(a,b)" and the argument text "c,d": only the first
// comma at depth 1 splits, so commas inside inner parentheses stay in the name.
void cCurveFileExporterCommonOptions::splitCurveDefinitionString(const std::string& text,
                                                                 std::list<std::string>& names,
                                                                 std::list<std::string>& arguments) {
  static const std::string call = "waveform(";
  // Lower-casing byte by byte keeps the length, so positions found in the copy also hold in the
  // original, from which the pieces are cut with their case kept.
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  size_t from = 0;
  for (size_t match; (match = lower.find(call, from)) != std::string::npos;) {
    const size_t start = match + call.size();
    size_t comma = std::string::npos, i = start;
    int depth = 1;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '(') {
        ++depth;
      } else if (c == ')') {
        if (--depth == 0) break;
      } else if (c == ',' && depth == 1 && comma == std::string::npos) {
        comma = i;
        names.push_back(text.substr(start, i - start));
      }
    }
    if (i < text.size()) {
      if (comma != std::string::npos) arguments.push_back(text.substr(comma + 1, i - comma - 1));
      // The search resumes behind the closing parenthesis, so a waveform( call nested in this one
      // stays part of its text and gets no entry of its own.
      from = i + 1;
    } else {
      // Without a closing parenthesis the search goes on after the first comma, or after the
      // opening parenthesis, so later calls are still found. The name already stored then has no
      // partner in arguments. Either way from moves past the match, which ends the loop.
      from = comma != std::string::npos ? comma + 1 : start;
    }
  }
}

}  // namespace ox3
