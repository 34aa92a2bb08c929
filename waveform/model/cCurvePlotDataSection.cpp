/*
 * Keeps the state of one waveform data section and answers questions about it: its analysis kind,
 * its display name, whether it must close or has changed, and who still refers to its curves. A
 * reload starts with initForReload, which marks the section and its curves to close and raises
 * change bits; later checks read these marks together with a flag in the file record. The file
 * record is reached through a pointer that may be null, so its readers test it first and fall back
 * to an empty or false answer. Loading, releasing and range computation are passed on to the
 * curves and sweep variables.
 */
#include "waveform/model/cCurvePlotDataSection.h"

#include <iostream>
#include <sstream>

namespace ox3 {

using namespace curvePlotProperties;

namespace curvePlotDataSection {

namespace {

// Indexed directly by the enumeration value, so the order must follow analysisType: entry 4 is
// "sst" because sst is 4. A new kind needs its text at the same position and a higher bound in
// typeToString.
const char* const typeTexts[] = {"dc",         "op",          "tran",        "ac",
                                 "sst",        "sstnoise",    "fsst",        "tsst",
                                 "extract",    "modsst",      "tmodsst",     "fmodsst",
                                 "fourmodsst", "digital",     "noise",       "sstxf",
                                 "sstac",      "fft",         "post process", "sstjitter",
                                 "network",    "calculator",  "transfer function", "dc sweep",
                                 "ac sweep",   "violations",  "info",        "info.primitives",
                                 "info.subcircuits", "s-parameters", "transient s-parameters", "sweep"};

}  // namespace

// unknown_analysis is 32, one past the table, and gives an empty text, as does a negative value.
std::string typeToString(analysisType type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < 32 ? typeTexts[index] : std::string();
}

// The accepted spellings are not the same set as typeTexts, so a display text need not convert
// back: s_parameters is shown as "s-parameters" but read from "sp", and info_subcircuits is read
// from "info.subckts". "transient" and "ext" are second spellings of tran and extract.
analysisType stringToType(const std::string& text) {
  static const struct {
    const char* text;
    analysisType type;
  } accepted[] = {{"dc", dc},           {"op", op},
                  {"tran", tran},       {"transient", tran},
                  {"ac", ac},           {"sst", sst},
                  {"sstnoise", sstnoise}, {"fsst", fsst},
                  {"tsst", tsst},       {"extract", extract},
                  {"ext", extract},     {"modsst", modsst},
                  {"tmodsst", tmodsst}, {"fmodsst", fmodsst},
                  {"fourmodsst", fourmodsst}, {"digital", digital},
                  {"noise", noise},     {"sstxf", sstxf},
                  {"sstac", sstac},     {"fft", fft},
                  {"sstjitter", sstjitter}, {"network", network},
                  {"violations", violations}, {"info", info},
                  {"info.primitives", info_primitives}, {"info.subckts", info_subcircuits},
                  {"sp", s_parameters}, {"tran_sp", transient_s_parameters},
                  {"sweep", sweep}};
  // The table holds lower-case texts only, so "TRAN" matches after lowering. The comparison takes
  // the whole text; surrounding blanks prevent a match.
  const std::string lowered = oxString::to_lower_copy(text);
  for (const auto& entry : accepted) {
    if (lowered == entry.text) return entry.type;
  }
  return unknown_analysis;
}

}  // namespace curvePlotDataSection

// Only the address of the file record is kept, so the record must outlive the section or be
// replaced in mFileDbSupport first. The name stays empty.
cCurvePlotDataSection::cCurvePlotDataSection(cFileDbSupport& file, unsigned identifier)
    : mFileDbSupport(&file), mIdentifier(identifier) {}

cCurvePlotDataSection::cCurvePlotDataSection(const std::string& name, cFileDbSupport* file, unsigned identifier)
    : mFileDbSupport(file), mName(name), mIdentifier(identifier) {}

cCurvePlotDataSection::cCurvePlotDataSection(const std::string& name, cFileDbSupport& file, unsigned identifier)
    : mFileDbSupport(&file), mName(name), mIdentifier(identifier) {}

// Puts the scalar state back to the values the fields are declared with. The constructors do not
// call it, and the name, identifier, file pointer, curves and properties are left as they are.
void cCurvePlotDataSection::initAtConstruction() {
  mAnalysisType = curvePlotDataSection::unknown_analysis;
  mStepIndex = mAlterIndex = mAdditionalDifferentiatorIndex = 0;
  mShowSectionName = mShowAnalysisType = mCurveHierarchyCreated = mMustClose = false;
  mReloadFlags = 0;
  mReferenceCounter = 0;
  mNextUniqueCurveNameIndex = 1;
}

// The curves go before the property records they point at, so none is left holding a pointer to a
// destroyed record. Algebraic records, step parameters and the section's own properties stay.
void cCurvePlotDataSection::clear() {
  mSweepVariables.clear();
  mVariables.clear();
  mCurvePropertyLists.clear();
  mReloadFlags = 0;
  mNextUniqueCurveNameIndex = 1;
}

void cCurvePlotDataSection::initForReload(bool resetValues) {
  mMustClose = true;
  // Step parameters are positions in the section's property entries and would mean nothing once
  // those are cleared, so both go together.
  mStepParameters.clear();
  clearProperties();
  mCurveHierarchyCreated = false;
  mCurveHierarchy.clear();
  // Bit 3 (new section) is dropped because the section already existed; bits 0, 1, 2, 4 and 5 are
  // raised as if names, curves and values had all changed. Flags of 8 become 55; bits from 6 up
  // are kept.
  mReloadFlags = (mReloadFlags & ~8u) | 1u | 2u | 4u | 16u | 32u;
  // The items stay in their vectors, only marked, so that a reader can match re-read curves with
  // them by name. Block positions are dropped in either case, the values only when resetValues is
  // set.
  auto prepare = [resetValues](cCurvePlotVariable& curve) {
    curve.setFlagMustClose(true);
    curve.blockStarts.clear();
    curve.blockEnds.clear();
    if (resetValues) {
      curve.setDbSize(0);
      curve.resetMinMaxInitialized();
      curve.clearValues();
    }
  };
  for (cCurvePlotSweepVariable& sweep : mSweepVariables) prepare(sweep);
  for (cCurvePlotVariable& curve : mVariables) prepare(curve);
}

fileDbSupport::db_type cCurvePlotDataSection::getDbType() const {
  return mFileDbSupport ? mFileDbSupport->dbType : fileDbSupport::db_none;
}

std::string cCurvePlotDataSection::fileName() const {
  return mFileDbSupport ? mFileDbSupport->fullFileName : std::string();
}

std::string cCurvePlotDataSection::uniqueShortFileName() const {
  return mFileDbSupport ? mFileDbSupport->displayName : std::string();
}

// Returns a reference into the file record or into this section, so it is valid only as long as
// that owner lives and follows later changes of the text.
const std::string& cCurvePlotDataSection::uniqueShortFileNameOrSectionName() const {
  if (mFileDbSupport != nullptr && !mFileDbSupport->displayName.empty()) return mFileDbSupport->displayName;
  return mName;
}

bool cCurvePlotDataSection::checkDbSupportActive() const {
  return mFileDbSupport != nullptr && mFileDbSupport->checkDbSupportActive();
}

bool cCurvePlotDataSection::checkSectionNameIsUniqueByConstruction() const {
  return mFileDbSupport != nullptr && mFileDbSupport->checkSectionNamesAreUniqueByConstruction();
}

bool cCurvePlotDataSection::checkCanBeReloaded() const {
  return mFileDbSupport != nullptr && mFileDbSupport->checkCanBeReloaded();
}

bool cCurvePlotDataSection::getFlagReloaded() const { return mFileDbSupport != nullptr && mFileDbSupport->flagReloaded; }

// The flag lives in the file record, so other sections pointing at the same record see the change,
// whereas the reload bits cleared here are this section's own. They are cleared even without a
// file.
void cCurvePlotDataSection::setFlagReloaded(bool on) {
  if (mFileDbSupport != nullptr) mFileDbSupport->flagReloaded = on;
  if (!on) mReloadFlags = 0;
}

bool cCurvePlotDataSection::setAnalysisType(const std::string& text) {
  mAnalysisType = curvePlotDataSection::stringToType(text);
  return mAnalysisType != curvePlotDataSection::unknown_analysis;
}

// The earlier kind is lost in any case: with no sweep, several sweeps, or a unit other than second
// or herz, the result is unknown_analysis.
void cCurvePlotDataSection::setAnalysisTypeFromSweepVariable() {
  mAnalysisType = curvePlotDataSection::unknown_analysis;
  if (mSweepVariables.size() != 1) return;
  const curvePlotDataType::dataUnit unit = mSweepVariables[0].getUnitIdentifier();
  if (unit == curvePlotDataType::second) mAnalysisType = curvePlotDataSection::tran;
  if (unit == curvePlotDataType::herz) mAnalysisType = curvePlotDataSection::ac;
}

// Refines only the kinds sst, fsst and tsst by the x unit: seconds give tsst, herz gives fsst.
// Another unit or another kind changes nothing.
void cCurvePlotDataSection::updateAnlysisTypeFromSweepVariable(curvePlotDataType::dataUnit unit) {
  using namespace curvePlotDataSection;
  if (mAnalysisType != sst && mAnalysisType != fsst && mAnalysisType != tsst) return;
  if (unit == curvePlotDataType::second) mAnalysisType = tsst;
  if (unit == curvePlotDataType::herz) mAnalysisType = fsst;
}

namespace {

// The file's short name with the section name, or the section name.
void fileAndName(std::ostream& out, const std::string& shortName, const std::string& name, bool showName) {
  // Without a short file name the section name is written even when showName is false, since
  // nothing else would identify the section.
  if (!shortName.empty()) {
    out << shortName;
    if (showName && !name.empty()) out << " - " << name;
  } else {
    out << name;
  }
}

}  // namespace

// The parts follow in a fixed order, and indices of 0 are left out. Short name "a", alter 2, run 3
// and differentiator 1, without run parameters or analysis kind, give "a - alter 2 - run 3 - (1)".
std::string cCurvePlotDataSection::completeName(bool withRunParameters) const {
  std::ostringstream out;
  fileAndName(out, uniqueShortFileName(), mName, mShowSectionName);
  if (mShowAnalysisType) out << " - " << analysisTypeString();
  if (mAlterIndex != 0) out << " - alter " << mAlterIndex;
  if (mStepIndex != 0) {
    if (!out.str().empty()) out << " - ";
    // Either the run number or the parameter values are written, not both.
    addRunParametersToName(out, !withRunParameters, withRunParameters);
  }
  if (mAdditionalDifferentiatorIndex != 0) out << " - (" << mAdditionalDifferentiatorIndex << ")";
  return out.str();
}

std::string cCurvePlotDataSection::completeName(const std::vector<bool>& selection, bool withRunParameters) const {
  // A selection of the wrong length cannot be indexed; the full name with the run number is given
  // instead, whatever withRunParameters says.
  if (selection.size() != 5) return completeName(false);
  std::ostringstream out;
  // Writes the separator only after earlier text, so a name whose first parts are deselected does
  // not begin with a dash. It must run before the part itself is written.
  auto separate = [&out]() {
    if (!out.str().empty()) out << " - ";
  };
  if (selection[0]) fileAndName(out, uniqueShortFileName(), mName, mShowSectionName);
  if (selection[1] && mShowAnalysisType) separate(), out << analysisTypeString();
  if (selection[2] && mAlterIndex != 0) separate(), out << "alter " << mAlterIndex;
  if (selection[3] && mStepIndex != 0) separate(), addRunParametersToName(out, !withRunParameters, withRunParameters);
  if (selection[4] && mAdditionalDifferentiatorIndex != 0) {
    // A bare number would say nothing, so a name with no other part becomes, for example, "section
    // - (2)".
    if (out.str().empty()) out << "section";
    out << " - (" << mAdditionalDifferentiatorIndex << ")";
  }
  return out.str();
}

void cCurvePlotDataSection::addRunParametersToName(std::ostream& out, bool withRunIndex, bool withParameters) const {
  bool runWritten = false;
  // Guards against positions that no longer fit the property entries, either past the end or now
  // holding another kind of property.
  auto isRunParameter = [this](unsigned position) {
    return position < entries.size() && entries[position].kind == property_run_parameter;
  };
  // The first step parameter decides for all: when it is no valid run parameter, none is written
  // and only the run number can follow. With run 3 and values 1 and 2, both flags give "run 3,
  // 1,2".
  if (withParameters && !mStepParameters.empty() && isRunParameter(mStepParameters[0])) {
    if (withRunIndex) {
      out << "run " << mStepIndex << ", ";
      runWritten = true;
    }
    entries[mStepParameters[0]].dumpValue(out);
    for (size_t i = 1; i < mStepParameters.size(); ++i) {
      if (!isRunParameter(mStepParameters[i])) continue;
      out << ",";
      entries[mStepParameters[i]].dumpValue(out);
    }
  }
  // Reached with runWritten false when no parameters were written, so a requested run number still
  // appears, and appears once.
  if (withRunIndex && !runWritten) out << "run " << mStepIndex;
}

// Marking touches this section only, but unmarking also clears the mark in the file record.
// Otherwise checkMustClose would go on answering true because of it.
void cCurvePlotDataSection::setFlagMustClose(bool on) {
  mMustClose = on;
  if (!on && mFileDbSupport != nullptr) mFileDbSupport->flagMarked = false;
}

bool cCurvePlotDataSection::checkMustClose() const {
  return mMustClose || (mFileDbSupport != nullptr && mFileDbSupport->flagMarked);
}

// The mask 15 covers bits 0 to 3: name, curves added, curves removed, new section. Changed values
// alone (bits 4 and 5, together 48) do not count, as 48 & 15 is 0.
bool cCurvePlotDataSection::checkSomethingChanged() const { return checkMustClose() || (mReloadFlags & 15u) != 0; }

bool cCurvePlotDataSection::decrementReferenceCounter() {
  if (mReferenceCounter <= 0) {
    mReferenceCounter = 0;
    return false;
  }
  --mReferenceCounter;
  return true;
}

// Looks at the counts of the items, not at the section's own mReferenceCounter; checkIsReferedTo
// combines the two.
bool cCurvePlotDataSection::checkCurvesAreReferedTo() const {
  for (const cCurvePlotSweepVariable& sweep : mSweepVariables) {
    if (sweep.referenceCount > 0) return true;
  }
  for (const cCurvePlotVariable& curve : mVariables) {
    if (curve.referenceCount > 0) return true;
  }
  return false;
}

// Also true for a section without sweeps and curves.
bool cCurvePlotDataSection::checkAllVariablesMustClose() const {
  for (const cCurvePlotSweepVariable& sweep : mSweepVariables) {
    if (!sweep.checkMustClose()) return false;
  }
  for (const cCurvePlotVariable& curve : mVariables) {
    if (!curve.checkMustClose()) return false;
  }
  return true;
}

// Clearing destroys the curves, so it is refused while one of them or a sweep is referred to. A
// section holding sweeps but no curves is left alone and answers false.
bool cCurvePlotDataSection::clearCurvesInToolBoxSection() {
  if (getDbType() != fileDbSupport::db_tool_box || checkCurvesAreReferedTo() || mVariables.empty()) return false;
  clear();
  return true;
}

void cCurvePlotDataSection::setReloadFlag(unsigned n, bool on) {
  // The remainder keeps the shift within the 32 bits, since shifting by 32 or more is undefined; n
  // = 33 therefore addresses bit 1.
  const unsigned bit = 1u << (n % 32);
  mReloadFlags = on ? (mReloadFlags | bit) : (mReloadFlags & ~bit);
}

// The reference counts are not read here: each item is asked to release, provided the file
// supports reading on demand.
void cCurvePlotDataSection::collectGarbage() {
  if (!checkDbSupportActive()) return;
  for (cCurvePlotSweepVariable& sweep : mSweepVariables) sweep.releaseDb();
  for (cCurvePlotVariable& curve : mVariables) curve.releaseDb();
}

void cCurvePlotDataSection::reloadReferencedCurvesFromDb() {
  if (!checkDbSupportActive()) return;
  const bool plugin = getDbType() == fileDbSupport::db_plugin || getDbType() == fileDbSupport::db_plugin_database;
  auto reload = [&](cCurvePlotVariable& curve, unsigned index, bool isSweep) {
    // Items nobody holds need no values now, and closing ones are about to go.
    if (curve.referenceCount <= 0 || curve.checkMustClose()) return;
    // For plug-in sources, a curve is loaded only once it is marked as reloaded.
    if (plugin && !curve.checkWasReloaded()) return;
    const int held = curve.referenceCount;
    // The count is 0 during the load and then gets its old value back, so the load leaves the
    // number of holders unchanged.
    curve.referenceCount = 0;
    curve.loadDataFromDb(nullptr, *this, index, isSweep);
    curve.referenceCount = held;
  };
  for (unsigned i = 0; i < mSweepVariables.size(); ++i) reload(mSweepVariables[i], i, true);
  for (unsigned j = 0; j < mVariables.size(); ++j) reload(mVariables[j], j, false);
}

void cCurvePlotDataSection::computeMinMaxValuesOfLoadedCurves() {
  const bool onDemand = checkDbSupportActive();
  auto present = [onDemand](const cCurvePlotVariable& item) {
    // A count of 0 means released values only when the file is read on demand; otherwise the count
    // does not matter and the item is computed.
    return !item.checkMustClose() && !(onDemand && item.referenceCount == 0);
  };
  for (cCurvePlotSweepVariable& sweep : mSweepVariables) {
    if (!present(sweep)) continue;
    sweep.computeMinMaxValues(*this);
    sweep.computeMonotonyTypeIfNecessary();
  }
  for (cCurvePlotVariable& curve : mVariables) {
    if (!present(curve)) continue;
    curve.computeMinMaxValues(*this);
    if (curve.checkIsParameterizedCurve()) curve.computeMonotonyTypeIfNecessary();
  }
}

void cCurvePlotDataSection::resetMinMaxInitialized() {
  for (cCurvePlotSweepVariable& sweep : mSweepVariables) sweep.resetMinMaxInitialized();
  for (cCurvePlotVariable& curve : mVariables) curve.resetMinMaxInitialized();
}

void cCurvePlotDataSection::decolorizeAllCurves() {
  for (cCurvePlotVariable& curve : mVariables) curve.colorization.clear();
}

// An existing tree is not rebuilt, and then mergeLimit and groupComponents have no effect; at most
// its instance indices are numbered again when the root has -1. A rebuild needs
// mCurveHierarchyCreated to be false, as initForReload leaves it.
void cCurvePlotDataSection::createCurveHierarchy(unsigned mergeLimit, bool groupComponents) {
  if (!mCurveHierarchyCreated) {
    // Tabulated files are the one source whose curves are not sorted by name.
    const bool sortByName = getDbType() != fileDbSupport::db_tabulated;
    mCurveHierarchy.computeCurveHierarchy(mVariables, sortByName, mergeLimit, groupComponents);
    unsigned counter = 0;
    mCurveHierarchy.defineInstanceIndices(counter);
  } else if (mCurveHierarchy.instanceIndex == -1) {
    unsigned counter = 0;
    mCurveHierarchy.defineInstanceIndices(counter);
  }
  mCurveHierarchyCreated = true;
}

// The last sweep with a defined unit wins; the curves' own x axes are asked, in curve order, only
// when no sweep has one.
curvePlotDataType::dataUnit cCurvePlotDataSection::getXAxisUnitIdentifier() const {
  for (auto it = mSweepVariables.rbegin(); it != mSweepVariables.rend(); ++it) {
    if (it->getUnitIdentifier() != curvePlotDataType::undefined_unit) return it->getUnitIdentifier();
  }
  for (const cCurvePlotVariable& curve : mVariables) {
    if (curve.getXAxisUnitIdentifier() != curvePlotDataType::undefined_unit) return curve.getXAxisUnitIdentifier();
  }
  return curvePlotDataType::undefined_unit;
}

bool cCurvePlotDataSection::containsComplexCurves() const {
  for (const cCurvePlotVariable& curve : mVariables) {
    if (curve.flagComplex()) return true;
  }
  return false;
}

// A majority answer, not a statement about each curve. Ties count as double: 2 single-precision
// curves of 4 give true, 2 of 3 give false (2 > 1), and an empty section gives true.
bool cCurvePlotDataSection::checkVariablesHaveDoublePrecision() const {
  size_t single = 0;
  for (const cCurvePlotVariable& curve : mVariables) single += curve.flagSinglePrecision() ? 1 : 0;
  return single <= mVariables.size() / 2;
}

void cCurvePlotDataSection::pSectionInfo() const {
  std::cout << " ++++++++++ data section \"" << mName << "\" +++++++++++++++\n";
  std::cout << "  mName                          == " << mName << "\n";
  std::cout << "  mStepIndex                     == " << mStepIndex << "\n";
  std::cout << "  nb mStepParameters             == " << mStepParameters.size() << "\n";
  std::cout << "  mAlterIndex                    == " << mAlterIndex << "\n";
  std::cout << "  mAdditionalDifferentiatorIndex == " << mAdditionalDifferentiatorIndex << "\n";
  std::cout << "  mAnalysisType                  == " << static_cast<int>(mAnalysisType) << "\n";
  std::cout << "  nb sweep variables == " << mSweepVariables.size() << "\n";
  std::cout << "  nb variables == " << mVariables.size() << "\n";
  pProperties();
}

void cCurvePlotDataSection::pVariableInfo() const {
  for (const cCurvePlotSweepVariable& sweep : mSweepVariables) sweep.pInfo();
  for (const cCurvePlotVariable& curve : mVariables) curve.pInfo();
}

void cCurvePlotDataSection::pReferenceCounters() const {
  // Undoes a hexadecimal or base-prefix setting left on the shared stream, so the counts print as
  // plain decimals; the setting remains afterwards.
  std::cout << std::dec << std::noshowbase;
  for (size_t i = 0; i < mSweepVariables.size(); ++i) {
    std::cout << "reference counter for sweep var[" << i << "] == " << mSweepVariables[i].referenceCount << "\n";
  }
  for (size_t j = 0; j < mVariables.size(); ++j) {
    std::cout << "reference counter for var[" << j << "] == " << mVariables[j].referenceCount << "\n";
  }
}

}  // namespace ox3
