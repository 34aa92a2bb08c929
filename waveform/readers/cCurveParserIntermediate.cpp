/*
 * Shared groundwork for readers that fill a data file's sections, on a first load or a reload. A
 * section is created or taken from mSectionsToReload and becomes mDataSection, on which the curve
 * methods then work. Curves are found or added, and their indices gathered in mReloadFillOrder;
 * one of the createFillOrder methods finally turns these into mFillOrder, the pointers to fill. A
 * section must therefore be current before curves are requested, and the fill order is built last.
 * Step parameter sets and keyword checks stand apart from this path.
 */
#include "waveform/readers/cCurveParserIntermediate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "base/cExceptions.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {

namespace {

// Values are compared exactly, with no tolerance: 0.1 + 0.2 does not match 0.3, and a NaN matches
// nothing, itself included.
bool pairsEqual(const std::pair<std::string, double>& a, const std::string& name, double value) {
  return a.first == name && a.second == value;
}

// The part inside "prefix(...)" for a name longer than 4 characters, the
// whole name lower-cased for a shorter one; false when the markers miss.
bool partName(const std::string& name, std::string_view prefix, std::string& out) {
  // The lower-cased copy serves to test the markers. tolower is undefined for negative values,
  // hence the unsigned char parameter.
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // This branch also takes the empty name, which keeps back() below away from an empty string.
  if (lower.size() <= 4) {
    out = lower;
    return true;
  }
  if (lower.compare(0, prefix.size(), prefix) != 0 || lower.back() != ')') return false;
  // Cut from the original name, so the case inside survives: "Re(Vout)" has 8 characters, and 8 -
  // 3 - 1 = 4 taken from position 3 give "Vout".
  out = name.substr(prefix.size(), name.size() - prefix.size() - 1);
  return true;
}

}  // namespace

bool cStepParameters::corresponds(const pairList& parameters) const {
  // Equal sizes are what keeps the second iterator from running past its end. Pairs are compared
  // position by position, so the same pairs held in another order do not correspond.
  if (parameters.size() != mParameters.size()) return false;
  auto it = parameters.begin();
  for (const auto& own : mParameters) {
    if (!pairsEqual(own, it->first, it->second)) return false;
    ++it;
  }
  return true;
}

bool cStepParameters::corresponds(const std::string& name, double value) const {
  return mParameters.size() == 1 && pairsEqual(mParameters.front(), name, value);
}

// ---- sections

cCurvePlotDataSection* cCurveParserIntermediate::createNewDataSection(const std::string& name,
                                                                      const std::string& fileName) {
  mDataSection = mDataFile.addDataSection(name, fileName);
  return mDataSection;
}

cCurvePlotDataSection* cCurveParserIntermediate::createNewDataSection(const std::string& name,
                                                                      const std::string& fileName,
                                                                      fileDbSupport::db_type kind) {
  // Tool box sections enter the data file through their own insertion call; every other kind is
  // added the ordinary way.
  mDataSection = kind == fileDbSupport::db_tool_box ? mDataFile.insertNewToolBoxSection(name, fileName, kind)
                                                    : mDataFile.addDataSection(name, fileName, kind);
  return mDataSection;
}

cCurvePlotDataSection* cCurveParserIntermediate::createNewDataSection(cFileDbSupport& file) {
  mDataSection = mDataFile.addDataSection(file);
  return mDataSection;
}

void cCurveParserIntermediate::reuseSection(size_t position) {
  // The position must be valid, as it is not tested here. Removing the section from the list makes
  // the next request take a different one, and moves those behind it down by one. Curve values are
  // emptied later, when a curve is reused or prepared for filling.
  mDataSection = mSectionsToReload[position];
  mSectionsToReload.erase(mSectionsToReload.begin() + static_cast<std::ptrdiff_t>(position));
  mDataSection->setFlagMustClose(false);
  mDataSection->clearProperties();
  mDataSection->clearCurveProperties();
}

bool cCurveParserIntermediate::findExistingDataSectionOrCreateNewOne(const std::string& name,
                                                                     const std::string& fileName) {
  // The result tells whether a section is new: false means an old one was taken over. Without
  // further criteria the waiting sections are used up in their order.
  if (!mSectionsToReload.empty()) {
    reuseSection(0);
    return false;
  }
  createNewDataSection(name, fileName)->setReloadNewSection(true);
  return true;
}

bool cCurveParserIntermediate::findExistingDataSectionOrCreateNewOne(const std::string& name,
                                                                     const std::string& fileName,
                                                                     curvePlotDataSection::analysisType kind) {
  for (size_t i = 0; i < mSectionsToReload.size(); ++i) {
    if (mSectionsToReload[i]->mAnalysisType == kind) {
      reuseSection(i);
      return false;
    }
  }
  // With no section of the wanted kind, the first waiting one is taken whatever its kind; a new
  // one is created only when none waits. For kinds A and B waiting, a request for B takes position
  // 1, and a request for C takes position 0.
  return findExistingDataSectionOrCreateNewOne(name, fileName);
}

bool cCurveParserIntermediate::findExistingDataSectionOrCreateNewOne(cFileDbSupport& file,
                                                                     curvePlotDataSection::analysisType kind) {
  if (mSectionsToReload.empty()) {
    createNewDataSection(file);
    return true;
  }
  // Position 0 stays in force when no kind matches, giving the same fallback as the overload
  // above.
  size_t position = 0;
  for (size_t i = 0; i < mSectionsToReload.size(); ++i) {
    if (mSectionsToReload[i]->mAnalysisType == kind) {
      position = i;
      break;
    }
  }
  reuseSection(position);
  return false;
}

bool cCurveParserIntermediate::findExistingDataSectionOrCreateNewOne(unsigned n, const std::string& name,
                                                                     const std::string& fileName) {
  // Selection by number leaves the list intact, so n keeps its meaning from call to call. Do not
  // mix it with the overloads that go through reuseSection, which erase entries and shift the
  // numbers.
  if (n < mSectionsToReload.size()) {
    findExistingDataSection(n);
    return false;
  }
  createNewDataSection(name, fileName)->setReloadNewSection(true);
  return true;
}

void cCurveParserIntermediate::findExistingDataSection(unsigned n) {
  if (n >= mSectionsToReload.size()) {
    // An unknown number leaves no current section, so callers must test mDataSection before using
    // it.
    mDataSection = nullptr;
    return;
  }
  mDataSection = mSectionsToReload[n];
  mDataSection->setFlagMustClose(false);
}

void cCurveParserIntermediate::createNewDataSectionIfItDoesNotExist(const std::string& name,
                                                                    const std::string& fileName,
                                                                    fileDbSupport::db_type kind) {
  // Makes repeated calls harmless: only the first one without a current section does any work.
  if (mDataSection != nullptr) return;
  if (mFlagReload) {
    findExistingDataSectionOrCreateNewOne(name, fileName);
    // The lookup used for reloading takes no kind, so the kind is passed to the file's support
    // object separately.
    mDataFile.findDbSupport(fileName).initDbSupport(kind);
    return;
  }
  createNewDataSection(name, fileName, kind)->setReloadNewSection(true);
}

cFileDbSupport& cCurveParserIntermediate::dbSupport() {
  // The lookup happens once and the pointer is kept, so a later change of mFileName does not
  // affect the result.
  if (mDbSupport == nullptr) mDbSupport = &mDataFile.findDbSupport(mFileName);
  return *mDbSupport;
}

bool cCurveParserIntermediate::checkReloadSectionsHaveDoublePrecision() const {
  for (const cCurvePlotDataSection* section : mSectionsToReload) {
    // The first section that has variables decides for the whole list. With no variables anywhere
    // the answer is true.
    if (!section->mVariables.empty()) return section->checkVariablesHaveDoublePrecision();
  }
  return true;
}

// ---- curves and fill orders

unsigned cCurveParserIntermediate::findOrCreateClosingNextVariable(const cCurvePlotDataType* type,
                                                                   const std::string& name) {
  if (!mFlagReload) return mDataSection->addVariable(type, name);
  unsigned start = mClosingVariableStart;
  const unsigned index = mDataSection->findClosingNextVariableUpdateStart(start, type, name);
  mClosingVariableStart = start;
  // If the curve found is the one at the search start, that place is used up and the next search
  // begins behind it. With start still 4 after the call, index 4 moves it to 5, while index 7
  // leaves it at 4 so the curves between can still be found.
  if (index == start) mClosingVariableStart = index + 1;
  cCurvePlotVariable& curve = mDataSection->mVariables[index];
  // A reused curve takes its type from this read and loses its old properties and values, so
  // nothing from the previous load mixes with the new data.
  curve.setType(type);
  curve.setFlagMustClose(false);
  curve.clearProperties();
  curve.clearValues();
  return index;
}

unsigned cCurveParserIntermediate::pushVariableToFillOrder(const cCurvePlotDataType* type, const std::string& name) {
  const unsigned index = findOrCreateClosingNextVariable(type, name);
  appendToReloadFillOrder(index);
  return index;
}

bool cCurveParserIntermediate::checkIsInReloadFillOrder(uint32_t index) const {
  // The first entry is left out of the search: in createFillOrderFromReloadFillOrder with one
  // sweep variable it counts in mSweepVariables, so an equal number there is a different curve.
  // For [0, 3, 5], 3 is found and 0 is not. The size test keeps begin() + 1 valid for an empty
  // order.
  return mReloadFillOrder.size() > 1 && std::find(mReloadFillOrder.begin() + 1, mReloadFillOrder.end(), index) !=
                                            mReloadFillOrder.end();
}

bool cCurveParserIntermediate::pushBackToReloadFillOrder(uint32_t index) {
  if (checkIsInReloadFillOrder(index)) return false;
  mReloadFillOrder.push_back(index);
  return true;
}

void cCurveParserIntermediate::insertToReloadFillOrder(uint32_t index, uint32_t position) {
  if (position >= mReloadFillOrder.size()) {
    mReloadFillOrder.push_back(index);
    return;
  }
  // A curve inserted at this place pushes the following ones up by one, so their indices are
  // raised before the new one goes in: [0, 1, 2] with index 1 at position 1 becomes [0, 2, 3] and
  // then [0, 1, 2, 3]. Entries in front of the position are taken to be unaffected.
  for (size_t i = position; i < mReloadFillOrder.size(); ++i) ++mReloadFillOrder[i];
  mReloadFillOrder.insert(mReloadFillOrder.begin() + position, index);
}

void cCurveParserIntermediate::clearReloadFillOrder() {
  // The three belong together: the pointers derive from the indices, and the search start refers
  // to the same pass over the curves.
  mReloadFillOrder.clear();
  mFillOrder.clear();
  mClosingVariableStart = 0;
}

void cCurveParserIntermediate::prepareForFill(cCurvePlotVariable& variable, bool mayGrow, unsigned n) {
  variable.setFlagMustClose(false);
  // Zero means the present size is kept.
  if (n != 0) variable.resize(n);
  variable.mayGrow = mayGrow;
  variable.clearValues();
  // Stores a pointer into the section's own containers. Adding curves afterwards can move the
  // elements, so the fill order has to be rebuilt then.
  mFillOrder.push_back(&variable);
}

void cCurveParserIntermediate::createFillOrderFromReloadFillOrder(bool mayGrow, unsigned n, unsigned k) {
  // k is the number of leading entries that index sweep variables, and it has to agree with the
  // section. An empty order passes, as there is nothing to assign.
  if (!mReloadFillOrder.empty() && mDataSection->mSweepVariables.size() != k)
    throw cLoggedException("waveform data parser : incoherent nb of sweep variables");
  mFillOrder.clear();
  mFillOrder.reserve(mReloadFillOrder.size());
  for (size_t i = 0; i < mReloadFillOrder.size(); ++i) {
    const uint32_t e = mReloadFillOrder[i];
    // The place in the order, not the number, selects the container. With k = 1, the order [0, 0,
    // 2] means sweep variable 0, then curves 0 and 2.
    if (i < k)
      prepareForFill(mDataSection->mSweepVariables[e], mayGrow, n);
    else
      prepareForFill(mDataSection->mVariables[e], mayGrow, n);
  }
}

void cCurveParserIntermediate::createFillOrderFromReloadFillOrderMatrix(bool mayGrow, unsigned n,
                                                                       bool sweepRequired) {
  if (sweepRequired && !mReloadFillOrder.empty() && mDataSection->mSweepVariables.empty())
    throw cLoggedException("waveform data parser : no sweep variables");
  mFillOrder.clear();
  mFillOrder.reserve(mReloadFillOrder.size());
  const size_t sweeps = mDataSection->mSweepVariables.size();
  for (const uint32_t e : mReloadFillOrder) {
    // Here the number itself selects the container, sweep variables being counted first. With 2 of
    // them, entry 1 is sweep variable 1, entry 2 is curve 0 and entry 5 is curve 3.
    if (e < sweeps)
      prepareForFill(mDataSection->mSweepVariables[e], mayGrow, n);
    else
      prepareForFill(mDataSection->mVariables[e - sweeps], mayGrow, n);
  }
}

// ---- step parameters

unsigned cCurveParserIntermediate::getOrCreateStepIndex(const cStepParameters::pairList& parameters) {
  for (size_t i = 0; i < mStepParameterSets.size(); ++i)
    if (mStepParameterSets[i].corresponds(parameters)) return static_cast<unsigned>(i);
  // Sets are added at the end, so indices handed out earlier stay valid. A first set gets 0, a
  // different one 1, and the first again 0.
  mStepParameterSets.emplace_back(parameters);
  return static_cast<unsigned>(mStepParameterSets.size() - 1);
}

unsigned cCurveParserIntermediate::getOrCreateStepIndex(const std::string& name, double value) {
  for (size_t i = 0; i < mStepParameterSets.size(); ++i)
    if (mStepParameterSets[i].corresponds(name, value)) return static_cast<unsigned>(i);
  mStepParameterSets.emplace_back(name, value);
  return static_cast<unsigned>(mStepParameterSets.size() - 1);
}

// ---- keywords and names

bool cCurveParserIntermediate::checkStringDefinesLineSymbol(const std::string& text) const {
  static constexpr std::array<std::string_view, 11> symbols = {
      "no_symbol", "crosses", "circles", "rectangles", "diamonds", "up_triangles", "down_triangles",
      "left_triangles", "right_triangles", "histogram", "automatic"};
  // The whole text must match, in lower case. "histogram" and "automatic" are line styles as well,
  // so for these two the caller's order of tests decides.
  return std::find(symbols.begin(), symbols.end(), text) != symbols.end();
}

bool cCurveParserIntermediate::checkStringDefinesLineStyle(const std::string& text) const {
  static constexpr std::array<std::string_view, 8> styles = {"solid_line",  "no_line",           "data_points",
                                                             "dotted_line", "dashed_line",       "short_dashed_line",
                                                             "histogram",   "automatic"};
  return std::find(styles.begin(), styles.end(), text) != styles.end();
}

bool cCurveParserIntermediate::checkStringDefinesColour(const std::string& text) const {
  // Anything but the three names is judged by its length of 7 and the leading '#'.
  return text == "red" || text == "green" || text == "blue" || (text.size() == 7 && text[0] == '#');
}

bool cCurveParserIntermediate::checkNamesDefineRealAndImagPartOfSameCurve(const std::string& realName,
                                                                          const std::string& imagName,
                                                                          std::string& curveName) const {
  std::string real, imag;
  // "Re(Vout)" and "Im(Vout)" give the curve name "Vout". Inside the brackets case counts, so
  // "Im(vout)" would not pair with the former. Names of up to 4 characters match only if they are
  // equal when lower-cased. curveName is left untouched on false.
  if (!partName(realName, "re(", real) || !partName(imagName, "im(", imag) || real != imag) return false;
  curveName = imag;
  return true;
}

}  // namespace ox3
