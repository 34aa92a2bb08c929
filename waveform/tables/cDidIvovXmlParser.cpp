/*
 * Reads an XML document with a list of curves, or with commands, into records for sections,
 * curves, instances and command lines. tinyxml2 walks the parsed document and a small visitor
 * passes each element and text on to the parser, which tracks its place by mDepth and mState.
 * Entering a known element appends a record and fills it from the attributes; text that follows
 * goes to the command lines or to the last curve. Curves name their section by id or name, and
 * findSectionIndexForCurve resolves this later, on request, once the sections are there.
 */
#include "waveform/tables/cDidIvovXmlParser.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/text/cFormNumberText.h"

namespace ox3 {

namespace {

// A text that does not start with a number gives 0, which cannot be told from a written 0.
int32_t toInteger(const char* text) {
  return static_cast<int32_t>(std::strtoll(text, nullptr, 10));
}

// One reading of a data text; false at the first thing that is no number.
bool readReals(const std::string& text, std::vector<double>& values) {
  // An empty text succeeds with no values. On false, values keeps the numbers read so far, so the
  // caller must clear it or try again.
  values.clear();
  const char* p = text.c_str();
  while (*p != '\0') {
    char* after = nullptr;
    const double value = cFormStrtod(p, &after);
    if (after == p) return false;
    values.push_back(value);
    p = after;
    // A point or comma right behind a number means that the reader stopped at a decimal mark it
    // does not take. If it takes points, "1,5" stops after 1 and must not pass as the number 1.
    if (*p == '.' || *p == ',') return false;
    while (*p == ' ') ++p;
  }
  return true;
}

// Forwards the walk of tinyxml2 to the parser. Its methods return true so that the walk goes on
// through all children and siblings; enter and exit thus come in pairs, which mDepth relies on.
class cDidIvovXmlParserVisitor : public tinyxml2::XMLVisitor {
 public:
  explicit cDidIvovXmlParserVisitor(cDidIvovXmlParser* parser) : mParser(parser) {}

  bool VisitEnter(const tinyxml2::XMLElement& element,
                  const tinyxml2::XMLAttribute* first) override {
    mParser->visitEnter(element.Name(), first);
    return true;
  }
  bool VisitExit(const tinyxml2::XMLElement&) override {
    mParser->visitExit();
    return true;
  }
  bool Visit(const tinyxml2::XMLText& text) override {
    mParser->visit(text.Value());
    return true;
  }

 private:
  // Not owned; the parser has to outlive the walk.
  cDidIvovXmlParser* mParser;
};

}  // namespace

using namespace didIvovXmlParser;

// ---- records ----

void cAnnotation::parseAttribute(const char* name, const char* value) {
  if (name == nullptr || value == nullptr) return;
  if (std::strcmp(name, "type") == 0)
    mType = value;
  else if (std::strcmp(name, "text") == 0)
    mText = value;
  else if (std::strcmp(name, "data") == 0)
    parseData(value);
}

void cAnnotation::parseAttributes(const tinyxml2::XMLAttribute* first) {
  for (const tinyxml2::XMLAttribute* a = first; a != nullptr; a = a->Next())
    parseAttribute(a->Name(), a->Value());
}

// Reads the numbers as written, then with commas as decimal marks, then with points, so that
// either mark works whichever one the number reader takes.
void cAnnotation::parseData(const char* text) {
  mData.clear();
  if (text == nullptr) return;
  std::string attempt = text;
  if (readReals(attempt, mData)) return;
  std::replace(attempt.begin(), attempt.end(), '.', ',');
  if (readReals(attempt, mData)) return;
  std::replace(attempt.begin(), attempt.end(), ',', '.');
  if (readReals(attempt, mData)) return;
  // The last failed attempt may have left its first numbers behind; a text that cannot be read
  // gives no data at all.
  mData.clear();
}

void cSection::parseAttribute(const char* name, const char* value) {
  // Attributes with other names are not lost: they are added to mProperties as pairs in document
  // order. cCurve and cInstance do the same.
  if (name == nullptr || value == nullptr) return;
  if (std::strcmp(name, "file") == 0)
    mFile = value;
  else if (std::strcmp(name, "id") == 0)
    mId = toInteger(value);
  else if (std::strcmp(name, "nb_sweep_variables") == 0)
    mNbSweepVariables = toInteger(value);
  else if (std::strcmp(name, "name") == 0)
    mName = value;
  else
    mProperties.push_back({name, value});
}

void cSection::parseAttributes(const tinyxml2::XMLAttribute* first) {
  for (const tinyxml2::XMLAttribute* a = first; a != nullptr; a = a->Next())
    parseAttribute(a->Name(), a->Value());
}

void cCurve::parseAttribute(const char* name, const char* value) {
  if (name == nullptr || value == nullptr) return;
  if (std::strcmp(name, "section_id") == 0)
    mSectionId = toInteger(value);
  else if (std::strcmp(name, "section") == 0)
    mSectionName = value;
  else if (std::strcmp(name, "name") == 0)
    mName = value;
  else if (std::strcmp(name, "unit") == 0)
    mUnit = value;
  else if (std::strcmp(name, "index") == 0)
    mIndex = toInteger(value);
  else if (std::strcmp(name, "bus_width") == 0)
    mBusWidth = toInteger(value);
  else if (std::strcmp(name, "sweep_var_perm") == 0)
    parseVector(value, mSweepVarPerm);
  else if (std::strcmp(name, "sweep_var_indices") == 0)
    parseVector(value, mSweepVarIndices);
  else
    mProperties.push_back({name, value});
}

void cCurve::parseAttributes(const tinyxml2::XMLAttribute* first) {
  for (const tinyxml2::XMLAttribute* a = first; a != nullptr; a = a->Next())
    parseAttribute(a->Name(), a->Value());
}

// Reads a list such as "[0,2,1]". A text without both brackets gives an empty list, and reading
// stops at the first entry that is no number, keeping those before it: "[1,x]" gives 1.
void cCurve::parseVector(const std::string& text, std::vector<unsigned>& values) {
  values.clear();
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return;
  const char* close = text.c_str() + text.size() - 1;
  const char* p = text.c_str() + 1;
  while (p < close) {
    char* after = nullptr;
    const long long value = std::strtoll(p, &after, 10);
    if (after == p) return;
    values.push_back(static_cast<unsigned>(value));
    // Steps over the one character behind the number. At the closing bracket this moves p past
    // close and ends the loop.
    p = after + 1;
  }
}

bool cCurve::checkUnitIsCurrent() const {
  // The unit or the name is enough: a curve called "I(R1)" counts as a current whatever its unit
  // says.
  if (mUnit == "a" || mUnit == "A") return true;
  return mName.size() >= 2 && (mName[0] == 'i' || mName[0] == 'I') && mName[1] == '(';
}

void cInstance::parseAttribute(const char* name, const char* value) {
  if (name == nullptr || value == nullptr) return;
  if (std::strcmp(name, "name") == 0)
    mName = value;
  else
    mProperties.push_back({name, value});
}

void cInstance::parseAttributes(const tinyxml2::XMLAttribute* first) {
  for (const tinyxml2::XMLAttribute* a = first; a != nullptr; a = a->Next())
    parseAttribute(a->Name(), a->Value());
}

// ---- the document ----

bool cDidIvovXmlParser::parseXmlString(const std::string& document) {
  // Whitespace is preserved in texts, so visit trims those it stores as a single value.
  tinyxml2::XMLDocument xml(true, tinyxml2::PRESERVE_WHITESPACE);
  // A document that cannot be parsed is refused before the walk, so the records stay untouched.
  // Otherwise the new records are added to those already present.
  if (xml.Parse(document.c_str()) != tinyxml2::XML_SUCCESS) return false;
  cDidIvovXmlParserVisitor visitor(this);
  xml.Accept(&visitor);
  return true;
}

void cDidIvovXmlParser::visitEnter(const char* name, const tinyxml2::XMLAttribute* first) {
  ++mDepth;
  const std::string element = name != nullptr ? name : "";
  // Names count only on their own level: a "curve" is recognised directly below the list, not
  // deeper.
  if (mDepth == 1) {
    if (element == "ox_didivov_curve_list")
      mState = in_curve_list;
    else if (element == "ox_didivov_command")
      mState = in_command;
    else
      return;
    for (const tinyxml2::XMLAttribute* a = first; a != nullptr; a = a->Next())
      if (std::strcmp(a->Name(), "instance_id") == 0) mInstanceId = toInteger(a->Value());
  } else if (mDepth == 2 && mState == in_curve_list) {
    if (element == "section") {
      mState = in_section;
      mSections.emplace_back();
      mSections.back().parseAttributes(first);
    } else if (element == "curve") {
      mState = in_curve;
      mCurves.emplace_back();
      mCurves.back().parseAttributes(first);
    } else if (element == "instance") {
      mState = in_instance;
      mInstances.emplace_back();
      mInstances.back().parseAttributes(first);
    }
  } else if (mDepth == 3 && mState == in_curve) {
    if (element == "annotation") {
      mState = in_annotation;
      // The state in_curve is reached only after a curve has been appended, so there is a last
      // curve to add to.
      mCurves.back().mAnnotations.emplace_back();
      mCurves.back().mAnnotations.back().parseAttributes(first);
    } else if (element == "spice_pwl_src") {
      // No attributes are read here; the content arrives as text through visit.
      mState = in_pwl_source;
    } else if (element == "spice_nodeset") {
      mState = in_node_set;
    }
  }
}

void cDidIvovXmlParser::visitExit() {
  // Undoes the step of visitEnter, which counts unknown elements as well.
  --mDepth;
  switch (mState) {
    case in_section:
    case in_curve:
    case in_instance:
      mState = in_curve_list;
      break;
    case in_annotation:
    case in_pwl_source:
    case in_node_set:
      // These three states are entered only below a curve, so the way back leads there.
      mState = in_curve;
      break;
    default:
      mState = in_nothing;
      break;
  }
}

void cDidIvovXmlParser::visit(const char* text) {
  if (text == nullptr) return;
  // Texts in other states are dropped. Command texts add up, whereas a source or node set text
  // replaces the one stored before.
  if (mState == in_command) {
    parseCommands(text);
  } else if ((mState == in_pwl_source || mState == in_node_set) && !mCurves.empty()) {
    std::string value = text;
    trimString(value);
    (mState == in_pwl_source ? mCurves.back().mPwlSource : mCurves.back().mNodeSet) = value;
  }
}

void cDidIvovXmlParser::splitString(const std::string& text, char separator,
                                    std::vector<std::string>& pieces) const {
  pieces.clear();
  size_t start = 0;
  while (start < text.size()) {
    const size_t stop = text.find(separator, start);
    const size_t length = (stop == std::string::npos ? text.size() : stop) - start;
    // Empty pieces are left out, so "a..b" split at points gives "a" and "b".
    if (length > 0) pieces.push_back(text.substr(start, length));
    if (stop == std::string::npos) break;
    start = stop + 1;
  }
}

void cDidIvovXmlParser::trimString(std::string& text) {
  const char* white = " \t\r\n";
  const size_t first = text.find_first_not_of(white);
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text = text.substr(first, text.find_last_not_of(white) - first + 1);
}

void cDidIvovXmlParser::parseCommands(const char* text) {
  std::string copy = text;
  // A line end of "\r\n" becomes two newlines, and splitString drops the empty piece between them:
  // "run\r\nstop" gives two commands.
  std::replace(copy.begin(), copy.end(), '\r', '\n');
  std::vector<std::string> pieces;
  splitString(copy, '\n', pieces);
  mCommandLines.insert(mCommandLines.end(), pieces.begin(), pieces.end());
}

int cDidIvovXmlParser::findSectionIndexForCurve(unsigned curveIndex) {
  if (curveIndex >= mCurves.size()) return -1;
  cCurve& curve = mCurves[curveIndex];
  // Reuses the index found by an earlier call. The cast turns a negative index into a huge number,
  // so one comparison rejects both an unset and an outdated index.
  if (static_cast<uint32_t>(curve.mSectionIndex) < mSections.size()) return curve.mSectionIndex;
  for (size_t i = 0; i < mSections.size(); ++i) {
    if (mSections[i].mId == curve.mSectionId) return curve.mSectionIndex = static_cast<int32_t>(i);
  }
  // The name counts only when no section has the wanted id. If this fails too, nothing is stored
  // and the next call searches again.
  for (size_t i = 0; i < mSections.size(); ++i) {
    if (mSections[i].mName == curve.mSectionName)
      return curve.mSectionIndex = static_cast<int32_t>(i);
  }
  return -1;
}

// Finds the instance whose name, split at points, is the beginning of all the others. For "x1.x2",
// "x1" and "x1.x3.x4" this is index 1. The number of instances is returned when there is none,
// which for an empty list is 0, so callers test the result against the size.
size_t cDidIvovXmlParser::findHighestLevelInstanceIndex() const {
  const size_t n = mInstances.size();
  if (n == 0) return 0;
  std::vector<std::vector<std::string>> parts(n);
  for (size_t i = 0; i < n; ++i) splitString(mInstances[i].mName, '.', parts[i]);
  size_t candidate = 0;
  for (size_t i = 1; i < n; ++i) {
    // Two different names with equally many parts cannot contain one another.
    if (parts[i].size() == parts[candidate].size() && parts[i] != parts[candidate]) return n;
    if (parts[i].size() < parts[candidate].size()) candidate = i;
  }
  // Compares whole parts rather than characters, so "x1" is no beginning of "x10.r".
  for (size_t i = 0; i < n; ++i) {
    const std::vector<std::string>& prefix = parts[candidate];
    for (size_t k = 0; k < prefix.size(); ++k)
      if (k >= parts[i].size() || parts[i][k] != prefix[k]) return n;
  }
  return candidate;
}

bool cDidIvovXmlParser::findHighestLevelInstanceName(std::string& name) const {
  const size_t index = findHighestLevelInstanceIndex();
  // Covers both the empty list and the case without a common top instance; name is left unchanged
  // then.
  if (index >= mInstances.size()) return false;
  name = mInstances[index].mName;
  return true;
}

}  // namespace ox3
