#include "viewer/curves/wxListOfCurveDescriptions.h"

#include <iostream>
#include <iterator>

#include "base/cOxLogger.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using curveListOptions = ox3::cCurveFileExporterCommonOptions;

std::string curveListEscape(const std::string& text) { return curveListOptions::escapeXmlAttribute(text); }

// The opening of a curve line up to its name attribute.
std::string curveListLineStart(const ox3::cCurvePlotDataSection& section) {
  return "<curve section_id=\"" + std::to_string(section.mIdentifier) + "\" section=\"" +
         curveListEscape(section.completeName(false)) + "\" name=\"";
}

// The rest of a curve line from its index attribute on, without the end;
// the caller closes it with " />" or with sweep attributes.
std::string curveListLineIndexAndUnit(const ox3::cCurvePlotDataSection& section, unsigned curveIndex) {
  const ox3::cCurvePlotVariable& curve = section.mVariables[curveIndex];
  std::string text = "\" index=\"" + std::to_string(section.mSweepVariables.size() + curveIndex) + "\" unit=\"" +
                     curveListEscape(curve.getUnitStr());
  if (curve.getVectorSize() > 1) text += "\" bus_width=\"" + std::to_string(curve.getVectorSize());
  return text + "\"";
}

std::string curveListSweepLine(const ox3::cCurvePlotDataSection& section, unsigned curveIndex,
                               const std::vector<unsigned>& permutation, const std::vector<unsigned>& sweepIndices) {
  const ox3::cCurvePlotVariable& curve = section.mVariables[curveIndex];
  std::string attributes;
  curveListOptions::createSweepPermString(permutation, sweepIndices, attributes);
  return curveListLineStart(section) + curveListEscape(curve.getCompleteName(section, permutation, sweepIndices)) +
         curveListLineIndexAndUnit(section, curveIndex) + " " + attributes + " />\n";
}

// Writes the section line the first time a section is met.
class cCurveListSectionLines {
 public:
  explicit cCurveListSectionLines(std::string& text) : text(text) {}
  void write(const ox3::cCurvePlotDataSection* section) {
    if (!written.insert(section).second) return;
    std::string line;
    curveListOptions::createDndSectionString(section, line);
    text += line + "\n";
  }

 private:
  std::string& text;
  std::set<const ox3::cCurvePlotDataSection*> written;
};

std::string curveListCall(const ox3::cCurvePlotDataSection& section, unsigned curveIndex) {
  return "waveform(\"" + section.completeName(false) + "\", " + std::to_string(curveIndex + 1);
}

}  // namespace

void wxListOfCurveDescriptions::addSection(ox3::cCurvePlotDataSection* section) {
  sections.insert(section);
  curveIndices.erase(section);
  sweepIndexCurves.erase(section);
  permutedCurves.erase(section);
}

void wxListOfCurveDescriptions::addCurve(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                         ox3::cOxLogger& logger) {
  if (section == nullptr) {
    logger.debugMsg("Can't add curve.");
    return;
  }
  curveIndices[section].push_back(curveIndex);
}

void wxListOfCurveDescriptions::addCurve(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                         const std::vector<unsigned>& sweepIndices, ox3::cOxLogger& logger) {
  if (section == nullptr) {
    logger.debugMsg("Can't add curve.");
    return;
  }
  sweepIndexCurves[section].push_back({curveIndex, sweepIndices});
}

void wxListOfCurveDescriptions::addCurve(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                         const std::vector<unsigned>& sweepPermutation,
                                         const std::vector<unsigned>& sweepIndices, ox3::cOxLogger& logger) {
  if (section == nullptr) {
    logger.debugMsg("Can't add curve.");
    return;
  }
  permutedCurves[section].push_back({curveIndex, sweepPermutation, sweepIndices});
}

void wxListOfCurveDescriptions::clear() {
  sections.clear();
  curveIndices.clear();
  sweepIndexCurves.clear();
  permutedCurves.clear();
  instanceNames.clear();
}

void wxListOfCurveDescriptions::closeAllThatIsMarked() {
  std::erase_if(sections, [](ox3::cCurvePlotDataSection* s) { return s->checkMustClose(); });
  std::erase_if(curveIndices, [](const auto& entry) { return entry.first->checkMustClose(); });
  std::erase_if(sweepIndexCurves, [](const auto& entry) { return entry.first->checkMustClose(); });
  std::erase_if(permutedCurves, [](const auto& entry) { return entry.first->checkMustClose(); });
}

bool wxListOfCurveDescriptions::keepFittingCurves(const curve_filter& fits) {
  bool removed = false;
  for (auto it = sections.begin(); it != sections.end();) {
    ox3::cCurvePlotDataSection* section = *it;
    std::list<unsigned> kept;
    const unsigned count = static_cast<unsigned>(section->mVariables.size());
    for (unsigned k = 0; k < count; ++k)
      if (fits(*section, k, false)) kept.push_back(k);
    if (kept.size() == count && count > 0) {
      ++it;
      continue;
    }
    removed = true;
    it = sections.erase(it);
    if (!kept.empty()) curveIndices[section] = std::move(kept);
  }
  for (auto it = curveIndices.begin(); it != curveIndices.end();) {
    const ox3::cCurvePlotDataSection& section = *it->first;
    std::list<unsigned>& indices = it->second;
    const size_t before = indices.size();
    indices.remove_if([&](unsigned k) { return !fits(section, k, true); });
    if (indices.size() != before || indices.empty()) removed = true;
    it = indices.empty() ? curveIndices.erase(it) : std::next(it);
  }
  return removed;
}

bool wxListOfCurveDescriptions::checkHoldsCurves() const {
  return !sections.empty() || !curveIndices.empty() || !sweepIndexCurves.empty() || !permutedCurves.empty();
}

bool wxListOfCurveDescriptions::checkJustOneCurveDefined(unsigned& count, const ox3::cCurvePlotDataSection*& section,
                                                         unsigned& curveIndex, std::vector<unsigned>& sweepPermutation,
                                                         std::vector<unsigned>& sweepIndices) const {
  count = 0;
  sweepPermutation.clear();
  sweepIndices.clear();
  for (ox3::cCurvePlotDataSection* whole : sections) {
    section = whole;
    curveIndex = 0;
    count += whole->getCompleteNumberOfVariables();
    if (count > 1) return false;
  }
  for (const auto& [key, indices] : curveIndices) {
    if (indices.size() == 1) section = key, curveIndex = indices.front();
    count += unsigned(indices.size());
    if (count > 1) return false;
  }
  for (const auto& [key, entries] : sweepIndexCurves) {
    if (entries.size() == 1) {
      section = key, curveIndex = entries.front().curveIndex;
      sweepIndices = entries.front().sweepIndices;
    }
    count += unsigned(entries.size());
    if (count > 1) return false;
  }
  for (const auto& [key, entries] : permutedCurves) {
    if (entries.size() == 1) {
      section = key, curveIndex = entries.front().curveIndex;
      sweepPermutation = entries.front().sweepPermutation;
      sweepIndices = entries.front().sweepIndices;
    }
    count += unsigned(entries.size());
    if (count > 1) return false;
  }
  count += unsigned(instanceNames.size());
  return count == 1;
}

bool wxListOfCurveDescriptions::checkJustOneCurveDefined(unsigned& count) const {
  const ox3::cCurvePlotDataSection* section = nullptr;
  unsigned curveIndex = 0;
  std::vector<unsigned> sweepPermutation, sweepIndices;
  return checkJustOneCurveDefined(count, section, curveIndex, sweepPermutation, sweepIndices);
}

void wxListOfCurveDescriptions::p() const {
  for (const ox3::cCurvePlotDataSection* whole : sections) std::cout << whole->completeName(false) << "\n";
  for (const auto& [key, indices] : curveIndices) {
    std::cout << key->completeName(false) << " [ ";
    for (unsigned index : indices) std::cout << index << " ";
    std::cout << "]\n";
  }
  std::cout << std::flush;
}

bool wxListOfCurveDescriptions::createDndCurveListString(unsigned, std::string& text, bool expressionForm,
                                                         bool oneBased, const wxZeruZarurereClipBoard* clipBoard,
                                                         unsigned instanceId) const {
  text = expressionForm ? createExpressionString(oneBased, clipBoard) : createXmlString(clipBoard, instanceId);
  return !text.empty();
}

std::string wxListOfCurveDescriptions::createExpressionString(bool oneBased,
                                                              const wxZeruZarurereClipBoard* clipBoard) const {
  const int offset = oneBased ? 1 : 0;
  for (const ox3::cCurvePlotDataSection* whole : sections) {
    if (whole->getCompleteNumberOfVariables() > 0) return curveListCall(*whole, 0) + ")";
  }
  for (const auto& [section, indices] : curveIndices) {
    for (unsigned index : indices) {
      if (index < section->getCompleteNumberOfVariables()) return curveListCall(*section, index) + ")";
    }
  }
  if (clipBoard != nullptr) {
    for (const auto& [section, entries] : sweepIndexCurves) {
      for (const auto& entry : entries) {
        if (entry.curveIndex >= section->getCompleteNumberOfVariables()) continue;
        const std::string indices = curveListOptions::vectorToString(entry.sweepIndices, offset);
        const auto permutation = clipBoard->sweepPermutations.find(section);
        if (permutation == clipBoard->sweepPermutations.end()) {
          return curveListCall(*section, entry.curveIndex) + ", " + indices + ")";
        }
        return curveListCall(*section, entry.curveIndex) + ", " +
               curveListOptions::vectorToString(permutation->second, offset) + "," + indices + ")";
      }
    }
  }
  for (const auto& [section, entries] : permutedCurves) {
    for (const auto& entry : entries) {
      if (entry.curveIndex >= section->getCompleteNumberOfVariables()) continue;
      return curveListCall(*section, entry.curveIndex) + ", " +
             curveListOptions::vectorToString(entry.sweepPermutation, offset) + "," +
             curveListOptions::vectorToString(entry.sweepIndices, offset) + ")";
    }
  }
  return std::string();
}

std::string wxListOfCurveDescriptions::createXmlString(const wxZeruZarurereClipBoard* clipBoard,
                                                       unsigned instanceId) const {
  std::string text =
      "<?xml version=\"1.0\" ?>\n<ox_didivov_curve_list instance_id=\"" + std::to_string(instanceId) + "\" >\n";
  cCurveListSectionLines sectionLines(text);
  for (const ox3::cCurvePlotDataSection* whole : sections) {
    sectionLines.write(whole);
    text += curveListLineStart(*whole) + "*\" />\n";
  }
  for (const auto& [section, indices] : curveIndices) {
    sectionLines.write(section);
    for (unsigned index : indices) {
      if (index >= section->getCompleteNumberOfVariables()) continue;
      text += curveListLineStart(*section) + curveListEscape(section->mVariables[index].name) +
              curveListLineIndexAndUnit(*section, index) + " />\n";
    }
  }
  if (clipBoard != nullptr) {
    for (const auto& [section, entries] : sweepIndexCurves) {
      sectionLines.write(section);
      const auto permutation = clipBoard->sweepPermutations.find(section);
      if (permutation == clipBoard->sweepPermutations.end()) continue;
      for (const auto& entry : entries) {
        if (entry.curveIndex >= section->getCompleteNumberOfVariables()) continue;
        text += curveListSweepLine(*section, entry.curveIndex, permutation->second, entry.sweepIndices);
      }
    }
  }
  for (const auto& [section, entries] : permutedCurves) {
    sectionLines.write(section);
    for (const auto& entry : entries) {
      if (entry.curveIndex >= section->getCompleteNumberOfVariables()) continue;
      text += curveListSweepLine(*section, entry.curveIndex, entry.sweepPermutation, entry.sweepIndices);
    }
  }
  for (const std::string& name : instanceNames) text += "<instance name=\"" + curveListEscape(name) + "\" />\n";
  return text + "</ox_didivov_curve_list>\n";
}
