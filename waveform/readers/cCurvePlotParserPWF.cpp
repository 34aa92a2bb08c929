/*
 * Reads a PWF database into sections, sweeps, curves and properties, recording for each stored
 * curve where its values lie instead of reading them. The open database stays in the file's
 * support record, with counts of the types, curves and properties already taken, so a later reload
 * reads only what was added. Types come first because curves refer to them by position, then
 * sections one by one. flagFullParse separates a read from the start from an incremental one, and
 * mFlagFileCut makes a shortened file yield whatever is still readable.
 */
#include "waveform/readers/cCurvePlotParserPWF.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {

using namespace curvePlotProperties;

namespace {

// Stands for "no number" in a property and is compared exactly, so a real zero still counts as a
// value.
constexpr double kPwfNoValue = 1e-125;

// Code 1 maps to undefined_unit yet is accepted, and code 3 gives herz. Codes at or below
// pwf_unit_none or above pwf_unit_logic are refused before the table is indexed, leaving the
// output untouched.
bool unitOf(int code, curvePlotDataType::dataUnit& unit) {
  using namespace curvePlotDataType;
  // Indexed by pwf_type_unit_type.
  static constexpr dataUnit units[] = {
      undefined_unit,   undefined_unit,   second,    herz,         volt,       volt_real,
      volt_imaginary,   volt_magnitude,   volt_db,   volt_phase,   ampere,     ampere_real,
      ampere_imaginary, ampere_magnitude, ampere_db, ampere_phase, logic_state};
  static_assert(std::size(units) == pwf_unit_logic + 1, "one unit per PWF unit code");
  if (code <= int(pwf_unit_none) || code > int(pwf_unit_logic)) return false;
  unit = units[code];
  return true;
}

// Codes map by position, so 2 gives data_float. The sparse logic format is tested first because it
// has no place in the table and the range check would refuse it.
bool kindOf(int code, data_type& kind) {
  // Indexed by pwf_data_format_type up to the parameterized formats.
  static constexpr data_type kinds[] = {unclear,
                                        data_string,
                                        data_float,
                                        data_double,
                                        data_float_complex,
                                        data_double_complex,
                                        parameterized_float,
                                        parameterized_double,
                                        parameterized_float_complex,
                                        parameterized_double_complex};
  static_assert(std::size(kinds) == pwf_format_double_parameterized_double_complex + 1,
                "one kind per PWF data format up to the parameterized ones");
  if (code == int(pwf_format_sparse_logic)) {
    kind = sparse_logic_vector;
    return true;
  }
  if (code <= int(pwf_format_none) || code > int(pwf_format_double_parameterized_double_complex))
    return false;
  kind = kinds[code];
  return true;
}

// On an unsupported expression the output keeps its former value, so callers must test the result
// before using it.
bool conversionOf(int expression, int& conversion) {
  using namespace derivedCurveFunction;
  switch (expression) {
    case pwf_expression_unchanged: conversion = conversion_unchanged; return true;
    case pwf_expression_real: conversion = conversion_real; return true;
    case pwf_expression_imaginary: conversion = conversion_imaginary; return true;
    case pwf_expression_magnitude: conversion = conversion_magnitude; return true;
    case pwf_expression_angle: conversion = conversion_angle; return true;
    case pwf_expression_magnitude_db: conversion = conversion_magnitude_db; return true;
    default: return false;
  }
}

// Building a std::string from a null pointer is undefined, so a null text becomes an empty string
// here.
std::string pwfText(const char* value) { return value != nullptr ? value : std::string(); }

}  // namespace

bool cCurvePlotParserPWF::openRecord(cFileDbSupport& record) {
  // An open database reads the file information again: what the file
  // gained, or a failure with the changed flag when it was replaced.
  if (record.pwfData != nullptr && record.pwfData->checkIfFileIsOpen())
    return record.pwfData->openFileRead(mFileName) == pwf_ok;
  // The record receives the new database only once it has opened. After a failure it still holds
  // the old object, whose changed flag reloadFile consults.
  auto db = std::make_shared<cCurvePlotParserPWFCurveData>();
  static_cast<cOxLogger&>(*db) = mOptions;  // its messages reach the options' call-back
  if (db->openFileRead(mFileName) != pwf_ok) return false;
  record.pwfData = std::move(db);
  return true;
}

// Stores what identifies this state of the file: its creation stamp and the bytes its listed
// records need. A file whose writer has not finished may also be written in place. Called after
// each successful open, before types and sections are read.
void cCurvePlotParserPWF::keepReadLayout(cFileDbSupport& record, cCurvePlotParserPWFCurveData& db) {
  // The identification record: 26 bytes of text, then the stamp, 8 bytes
  // little-endian.
  constexpr uint64_t kStampOffset = 26, kStampSize = 8;
  const uint64_t stamp = db.getCreationTimeStamp();
  char bytes[kStampSize];
  // Shifting puts the lowest byte first whatever the byte order of the machine: a stamp of 0x0102
  // gives 02, 01 and then six zero bytes.
  for (uint64_t i = 0; i < kStampSize; ++i) bytes[i] = static_cast<char>((stamp >> (8 * i)) & 0xff);
  cFileReadLayout& layout = record.readLayout;
  layout.clear();
  layout.keepLayoutBytes(kStampOffset, bytes, kStampSize, "creation stamp");
  layout.needBytes(db.listedRecordsEnd());
  if (!db.getFlagFileIsComplete()) layout.acceptWritesInPlace();
  // A mapping made before the file grew would hold too few bytes.
  record.memoryFile.reset();
}

// Warns only when the shortage means something. A finished file is measured against the end of its
// records; an unfinished one only against its identification and first page, and if it holds
// those, nothing is reported.
void cCurvePlotParserPWF::reportCutShort(cCurvePlotParserPWFCurveData& db) {
  if (db.checkFileIsWhole()) return;
  const uint64_t size = db.getFileSize();
  const std::string cut = "The pwf file \"" + mFileName + "\" is cut short: it holds " + std::to_string(size);
  if (db.getFlagFileIsComplete()) {
    highWarnMsg(cut + " of the " + std::to_string(db.contentsEnd()) + " bytes its records take.");
    return;
  }
  // Its writer writes the identification and the first contents block as
  // it opens the file; without them the file lists nothing.
  const uint64_t firstContentsEnd = db.identificationSize + db.getPageSize();
  if (size < firstContentsEnd)
    highWarnMsg(cut + " bytes, fewer than the " + std::to_string(firstContentsEnd) +
                " its identification and contents list begin with.");
}

// Gives rc_failed when the file cannot be opened, and rc_file_format_recognized when it opens but
// its types or all its sections are unusable, or when reading throws. The support record is closed
// only in the first case.
returnCode cCurvePlotParserPWF::parseFile(const std::string& fileName) {
  flagFullParse = false;
  mFileName = fileName;
  cFileDbSupport& record = mDataFile.findDbSupport(fileName);
  record.initDbSupport(fileDbSupport::db_pwf);
  if (!openRecord(record)) {
    record.closeFile();
    return rc_failed;
  }
  flagFullParse = true;
  cCurvePlotParserPWFCurveData& db = *record.pwfData;
  if (!db.checkIfFileIsOpen()) {
    record.closeFile();
    return rc_failed;
  }
  // Must be set before parseSections, which leaves out unreadable sections and curves only when
  // this flag is on.
  mFlagFileCut = !db.checkFileIsWhole();
  if (mFlagFileCut) reportCutShort(db);
  keepReadLayout(record, db);
  try {
    if (!parseDataTypes(db)) return rc_file_format_recognized;
    const returnCode result = parseSections(db);
    if (result == rc_failed) return rc_file_format_recognized;
    if (!mFlagFileCut) return result;
    // A cut file never counts as fully read: even if each listed section was accepted, the answer
    // is rc_partly_parsed, and with no section listed the format is merely recognized.
    return db.getNumberOfSections() == 0 ? rc_file_format_recognized : rc_partly_parsed;
  } catch (const std::exception&) {
    return rc_file_format_recognized;
  }
}

// Continues incrementally while the database is still open and unreplaced. Otherwise it starts
// over: the old sections are emptied but kept, and curves are matched to them again, so pointers
// to the sections stay valid. Unlike parseFile, it answers rc_failed for an unusable type or an
// exception.
returnCode cCurvePlotParserPWF::reloadFile(const std::string& fileName,
                                           const std::vector<cCurvePlotDataSection*>& sections) {
  mFlagReload = true;
  mSectionsToReload = sections;
  mFileName = fileName;
  cFileDbSupport& record = mDataFile.findDbSupport(fileName);
  record.flagFullReload = false;
  // Decided before openRecord, because afterwards the database is open in either case and the two
  // could not be told apart.
  flagFullParse = record.pwfData == nullptr || !record.pwfData->checkIfFileIsOpen();
  // Dereferences pwfData, so it may run only after openRecord has succeeded. Clearing the
  // intermediate structures drops the old counts, which would otherwise make the new read skip
  // records.
  const auto prepareFull = [&] {
    record.flagFullReload = true;
    for (cCurvePlotDataSection* section : sections) section->initForReload(true);
    record.pwfData->clearIntermediateStructures();
  };
  const bool opened = openRecord(record);
  if (opened && flagFullParse) prepareFull();
  // A finished document that lost records its contents list was cut: what
  // it still holds is read anew, as an open reads it.
  const bool cut = opened && !flagFullParse && record.pwfData->getFlagFileIsComplete() &&
                   !record.pwfData->checkFileIsWhole();
  if (cut) reportCutShort(*record.pwfData);
  if (!opened || cut) {
    // Read before closeFile, while the record still holds the database that carries the changed
    // flag. A failed open without that flag is not tried again.
    const bool replaced = cut || (record.pwfData != nullptr && record.pwfData->getFlagFileChanged());
    record.closeFile();
    if (!replaced || !openRecord(record)) {
      record.closeFile();
      return rc_failed;
    }
    flagFullParse = true;
    prepareFull();
  }
  cCurvePlotParserPWFCurveData& db = *record.pwfData;
  if (!db.checkIfFileIsOpen()) {
    record.closeFile();
    return rc_failed;
  }
  mFlagFileCut = flagFullParse && !db.checkFileIsWhole();
  // When cut is set the shortage was already reported above, so the same warning is not given
  // twice.
  if (mFlagFileCut && !cut) reportCutShort(db);
  keepReadLayout(record, db);
  try {
    if (!parseDataTypes(db)) return rc_failed;
    const returnCode result = parseSections(db);
    if (!mFlagFileCut || result == rc_failed) return result;
    return rc_partly_parsed;
  } catch (const std::exception&) {
    return rc_failed;
  }
}

// Fails on the first type it cannot read or map, since skipping one would shift the positions by
// which curves name their types.
bool cCurvePlotParserPWF::parseDataTypes(cCurvePlotParserPWFCurveData& db) {
  const uint64_t n = db.getNumberOfTypes();
  // An incremental reload keeps the known types and reads only those behind them: with 4 known and
  // 6 in the file, it reads types 4 and 5. A full read drops the list first.
  const size_t first = flagFullParse ? 0 : db.dataTypes.size();
  db.dataTypes.resize(first, nullptr);
  db.dataTypes.reserve(n);
  for (uint64_t i = first; i < n; ++i) {
    pwf_variable_type_type type;
    pwf_initialize_variable_type(&type);
    if (db.getType(i, type) != pwf_ok) return false;
    curvePlotDataType::dataUnit unit;
    data_type kind;
    if (!unitOf(static_cast<int>(type.mUnit), unit) || !kindOf(static_cast<int>(type.mDataFormat), kind))
      return false;
    // Only unit code 1, which has no unit of its own in the table, keeps the name given in the
    // file; for other units the name is left empty.
    const std::string name = type.mUnit == 1 ? pwfText(type.mName) : std::string();
    const unsigned extra = type.mVectorSize > 0 ? static_cast<unsigned>(type.mVectorSize) : 0;
    db.dataTypes.push_back(mDataFile.addType(name, kind, unit, extra));
  }
  return true;
}

// Runs in two passes: sections known from the previous read are refreshed, then further ones are
// read in full. Only the second pass decides the result: with 3 known of 5, rc_ok needs both new
// sections, one gives rc_partly_parsed and none gives rc_failed. Without further sections the
// answer is rc_ok.
returnCode cCurvePlotParserPWF::parseSections(cCurvePlotParserPWFCurveData& db) {
  const uint64_t n = db.getNumberOfSections();
  uint64_t known = 0;
  // Stays 0 in a full read, so that each section goes through the second pass, even when old
  // sections are there to be reused.
  if (!flagFullParse) known = std::min<uint64_t>(n, mSectionsToReload.size());
  db.resizeIntermediate(static_cast<unsigned>(n));
  for (uint64_t i = 0; i < known; ++i) {
    findExistingDataSection(static_cast<unsigned>(i));
    if (mDataSection == nullptr) {
      noclMsg("cCurvePlotParserPWF::parseSections data section should exist.");
      return rc_failed;
    }
    // Cleared before the completeness test, so that a section skipped as complete does not still
    // show the changes of an earlier reload.
    mDataSection->setReloadValueChanged(false);
    mDataSection->setReloadSweepValueChanged(false);
    if (db.sectionComplete[i]) continue;
    // A failure here is only logged, and the curves already present are still checked for new
    // values.
    if (!parseSingleSection(db, i)) noclMsg("cCurvePlotParserPWF::parseSections failed to re-parse section that changed.");
    reloadCurvesIfNecessary(db, i);
    db.releaseSection(i);
  }
  uint64_t good = 0;
  for (uint64_t i = known; i < n; ++i) {
    // The caller sees an ordinary failure code, and mFlagInterrupted is what tells an interruption
    // from a bad file.
    if (mOptions.checkActionIsInterrupted()) {
      mFlagInterrupted = true;
      return rc_failed;
    }
    if (!parseSingleSection(db, i)) continue;
    if (flagFullParse) reloadCurvesIfNecessary(db, i);
    ++good;
    db.releaseSection(i);
  }
  const uint64_t further = n - known;
  if (good == further) return rc_ok;
  return good != 0 ? rc_partly_parsed : rc_failed;
}

// Adds properties from the stored count onwards, so an incremental reload does not add the earlier
// ones twice.
void cCurvePlotParserPWF::addSectionProperties(cCurvePlotParserPWFCurveData& db, uint64_t i) {
  uint64_t k = db.sectionPropertyCounts[i];
  cCurvePlotDataSection& section = *mDataSection;
  if (!flagFullParse && !db.checkIfSectionPropertiesChanged(i, k)) return;
  pwf_property_type p;
  // No count is asked for: the first index the database refuses ends the loop, which leaves k
  // equal to the number of properties.
  for (;; ++k) {
    pwf_initialize_property(&p);
    if (db.getSectionProperty(i, k, p) != pwf_ok) break;
    const std::string name = pwf_1::pwf_get_porperty_code_as_string(p);
    const bool hasText = p.mStringValue != nullptr, hasValue = p.mDoubleValue != kPwfNoValue;
    const std::string value = pwfText(p.mStringValue);
    const int code = static_cast<int>(p.mPropertyCode);
    if (!hasText && !hasValue) continue;
    // Text alone and text with a number take different forms. An analysis type sets the section's
    // kind, and a parameter with a name and a number becomes a step parameter instead of a
    // property.
    if (hasText && !hasValue) {
      if (code == pwf_property_analysis_type)
        section.setAnalysisType(value);
      else
        section.addProperty(name, value);
    } else if (hasText && !value.empty()) {
      if (code == pwf_property_parameter || code == pwf_property_run_parameter)
        section.pushBackStepParameter(value, p.mDoubleValue);
      else
        section.addProperty(name, value, p.mDoubleValue);
    } else if (hasText && code == pwf_property_run_index && std::isfinite(p.mDoubleValue)) {
      // Reached only with an empty text: a run index of 2.0 sets step index 2. NaN and infinity
      // have no unsigned value, so they fall through and are stored as a plain property.
      section.mStepIndex = static_cast<unsigned>(p.mDoubleValue);
    } else {
      section.addProperty(name, p.mDoubleValue);
    }
  }
  db.sectionPropertyCounts[i] = static_cast<uint32_t>(k);
}

// Makes the section current, then adds its curves from the first one not yet taken. It stops at
// the first bad curve, keeping those already added, and returns false; curves a cut file no longer
// holds are passed over without failing.
bool cCurvePlotParserPWF::parseSingleSection(cCurvePlotParserPWFCurveData& db, uint64_t i) {
  if (!openSection(db, i)) return false;
  const uint64_t j0 = flagFullParse ? 0 : db.sectionCurveCounts[i];
  // Finding no new curves is a success: openSection has already refreshed the section's
  // properties, and grown values are handled by reloadCurvesIfNecessary.
  if (!flagFullParse && !db.checkIfSectionNumberOfCurvesChanged(i, j0)) return true;
  const uint64_t nCurves = db.getNumberOfCurves(i), nSweeps = db.getNumberOfSweepCurves(i);
  if (nSweeps > 1 && !mOptions.flagParseSweepMatrices) {
    noclMsg("cCurvePlotParserPWF::parseSingleSection multiple sweep variables are not activated");
    return false;
  }
  cCurvePlotDataSection& section = *mDataSection;
  bool reserved = false;
  // Of a file cut short (always read from its first curve): the model
  // index of each PWF curve, -1 for a sweep or a curve left out.
  std::vector<int64_t> modelIndices(mFlagFileCut ? nCurves : 0, -1);
  for (uint64_t j = j0; j < nCurves; ++j) {
    pwf_curve_type curve;
    pwf_initialize_curve(&curve);
    if (db.getCurve(i, j, curve) != pwf_ok) return false;
    if (mFlagFileCut && curveIsLeftOut(db, curve, i, j, nSweeps, modelIndices)) continue;
    section.mCurveHierarchy.clear();
    const cCurvePlotDataType* type = nullptr;
    const cCurvePlotDataType* xType = nullptr;
    if (!findCurveTypes(db, curve, nSweeps, type, xType)) return false;
    if (curve.mFlagSweepVariable != 0) {
      if (!addSweepCurve(db, curve, i, j, type, xType)) return false;
      continue;
    }
    if (!reserved) {
      // Room is made once, at the first ordinary curve, for the full number still to come, which
      // avoids repeated moves of the vector while curves are appended.
      section.mVariables.reserve(section.mVariables.size() + (nCurves - j0));
      reserved = true;
    }
    if (!addCurve(db, curve, i, j, type, xType, modelIndices)) return false;
  }
  // Counts PWF curves, sweeps and left-out ones included, because the next incremental reload
  // starts at this PWF index.
  db.sectionCurveCounts[i] = static_cast<uint32_t>(nCurves);
  return true;
}

// Finds or creates the model section and makes it current in mDataSection, on which the later
// steps work.
bool cCurvePlotParserPWF::openSection(cCurvePlotParserPWFCurveData& db, uint64_t i) {
  // parseSections consults this mark on the next incremental reload and skips the section when it
  // is set.
  db.sectionComplete[i] = db.getFlagSectionIsComplete(i);
  pwf_section_type record;
  pwf_initialize_section(&record);
  if (db.getSection(i, record) != pwf_ok) {
    noclMsg("cCurvePlotParserPWF::parseSingleSection failed to get section");
    return false;
  }
  // Tested before a section is created, so that a refused one leaves no empty section in the data
  // model.
  if (mFlagFileCut && !checkCutSectionIsReadable(db, i)) {
    noclMsg("cCurvePlotParserPWF::parseSingleSection the file misses records of the section.");
    return false;
  }
  const std::string sectionName = pwfText(record.mName);
  if (mFlagReload)
    findExistingDataSectionOrCreateNewOne(static_cast<unsigned>(i), sectionName, mFileName);
  else
    createNewDataSection(sectionName, mFileName, fileDbSupport::db_pwf);
  addSectionProperties(db, i);
  return true;
}

// A derived curve stores no values, so it is judged by its source: with one sweep, curve 3 derived
// from a left-out curve 2 is left out too. A source that is a sweep or comes later is not caught
// here; defineDerivation refuses it.
bool cCurvePlotParserPWF::curveIsLeftOut(cCurvePlotParserPWFCurveData& db, const pwf_curve_type& curve, uint64_t i,
                                         uint64_t j, uint64_t nSweeps, const std::vector<int64_t>& modelIndices) {
  const bool derived = curve.mExpression.mExpressionKind != pwf_expression_none;
  const int64_t from = curve.mExpression.mExpressionIndex;
  const bool sourceLeftOut =
      derived && from >= int64_t(nSweeps) && from < int64_t(j) && modelIndices[size_t(from)] < 0;
  return sourceLeftOut || (!derived && !db.checkCurveValuesInFile(i, j));
}

// Checks both type indices against the list from parseDataTypes before using them. An x type is
// optional, and a negative index gives null.
bool cCurvePlotParserPWF::findCurveTypes(cCurvePlotParserPWFCurveData& db, const pwf_curve_type& curve,
                                         uint64_t nSweeps, const cCurvePlotDataType*& type,
                                         const cCurvePlotDataType*& xType) {
  if (curve.mTypeIndex < 0 || static_cast<uint64_t>(curve.mTypeIndex) >= db.dataTypes.size()) {
    noclMsg("cCurvePlotParserPWF::parseSingleSection did not find type.");
    return false;
  }
  const bool sweep = curve.mFlagSweepVariable != 0;
  // With more than one sweep, an ordinary curve needs the sweep matrix variant of its type; the
  // sweeps themselves keep the plain one.
  type = db.getTypePtr(static_cast<unsigned>(curve.mTypeIndex), !sweep && nSweeps > 1, mDataFile);
  if (type == nullptr) {
    noclMsg("cCurvePlotParserPWF::parseSingleSection unsupported type.");
    return false;
  }
  xType = nullptr;
  if (curve.mXAxisTypeIndex >= 0) {
    if (static_cast<uint64_t>(curve.mXAxisTypeIndex) >= db.dataTypes.size()) {
      noclMsg("cCurvePlotParserPWF::parseSingleSection bad x-axis type index.");
      return false;
    }
    xType = db.dataTypes[static_cast<size_t>(curve.mXAxisTypeIndex)];
  }
  return true;
}

// Uses the PWF curve index directly as the position in mSweepVariables, so it relies on the sweeps
// standing ahead of the other curves.
bool cCurvePlotParserPWF::addSweepCurve(cCurvePlotParserPWFCurveData& db, const pwf_curve_type& curve, uint64_t i,
                                        uint64_t j, const cCurvePlotDataType* type,
                                        const cCurvePlotDataType* xType) {
  cCurvePlotDataSection& section = *mDataSection;
  const std::string name = pwfText(curve.mName);
  unsigned index;
  if (j >= section.mSweepVariables.size()) {
    index = section.addSweepVariable(type, name, 0);
  } else if (mFlagReload) {
    index = static_cast<unsigned>(j);
    // Only a full reload rewrites type and name and takes back the closing mark, as the section
    // was emptied beforehand; an incremental one leaves them as they are.
    if (flagFullParse) {
      section.mSweepVariables[index].setType(type);
      section.mSweepVariables[index].name = name;
      section.mSweepVariables[index].setFlagMustClose(false);
    }
  } else {
    noclMsg("cCurvePlotParserPWF::parseSingleSection sweep varialbels already exist.");
    return false;
  }
  cCurvePlotSweepVariable& variable = section.mSweepVariables[index];
  variable.xType = xType;
  variable.clearDbSupport(false);
  initDbVariable(variable, i, j, curve.mNbOfValues);
  addCurveProperties(db, index, i, j, true);
  return true;
}

// A full reload claims an old curve of the same name, so what refers to it keeps its place;
// otherwise the curve is appended. The curve then gets either a derivation from another curve or a
// position in the database.
bool cCurvePlotParserPWF::addCurve(cCurvePlotParserPWFCurveData& db, const pwf_curve_type& curve, uint64_t i,
                                   uint64_t j, const cCurvePlotDataType* type, const cCurvePlotDataType* xType,
                                   std::vector<int64_t>& modelIndices) {
  cCurvePlotDataSection& section = *mDataSection;
  const std::string name = pwfText(curve.mName);
  unsigned index;
  if (mFlagReload && flagFullParse) {
    index = section.findClosingVariableIndex(name);
    if (index < section.mVariables.size()) {
      section.mVariables[index].setType(type);
      section.mVariables[index].setFlagMustClose(false);
    } else {
      index = section.addVariable(type, name);
    }
  } else {
    index = section.addVariable(type, name);
  }
  cCurvePlotVariable& variable = section.mVariables[index];
  variable.xType = xType;
  variable.clearDbSupport(false);
  if (variable.checkCurveIsDigital() && mOptions.flagReplaceDigitalXRepresentation)
    variable.localDbType = fileDbSupport::db_pwf_digital;
  if (curve.mExpression.mExpressionKind != pwf_expression_none) {
    if (!defineDerivation(variable, curve, modelIndices)) return false;
  } else {
    initDbVariable(variable, i, j, curve.mNbOfValues);
  }
  // Recorded after the curve is in place, so that later derived curves can find their source
  // although left-out curves have shifted the positions.
  if (mFlagFileCut) modelIndices[j] = index;
  addCurveProperties(db, index, i, j, false);
  return true;
}

// Translates a PWF curve index into an index of mVariables. In a whole file that means taking off
// the sweeps: index 3 with one sweep gives 2. In a cut file modelIndices gives the answer, and -1
// marks a sweep, a left-out curve or one not yet read, none of which can be a source.
bool cCurvePlotParserPWF::defineDerivation(cCurvePlotVariable& variable, const pwf_curve_type& curve,
                                           const std::vector<int64_t>& modelIndices) {
  int conversion = 0;
  int64_t source = int64_t{curve.mExpression.mExpressionIndex} - int64_t(mDataSection->mSweepVariables.size());
  if (mFlagFileCut) {
    const int64_t from = curve.mExpression.mExpressionIndex;
    source = from >= 0 && from < int64_t(modelIndices.size()) ? modelIndices[size_t(from)] : -1;
  }
  if (!conversionOf(curve.mExpression.mExpressionKind, conversion) || source < 0) {
    noclMsg("cCurvePlotParserPWF::parseSingleSection unsupported expression.");
    return false;
  }
  variable.defineDerivation(conversion, static_cast<unsigned>(source));
  return true;
}

// A section needs the values of every sweep, since its curves are drawn over them, but only one
// other curve with its values in the file. One with sweeps alone is refused.
bool cCurvePlotParserPWF::checkCutSectionIsReadable(cCurvePlotParserPWFCurveData& db, uint64_t i) {
  const uint64_t nCurves = db.getNumberOfCurves(i), nSweeps = db.getNumberOfSweepCurves(i);
  for (uint64_t j = 0; j < nSweeps; ++j)
    if (!db.checkCurveValuesInFile(i, j)) return false;
  for (uint64_t j = nSweeps; j < nCurves; ++j)
    if (db.checkCurveValuesInFile(i, j)) return true;
  return false;
}

// Collects the properties first and hands them over together, reading until the database refuses
// an index. A curve without properties adds nothing to the section.
void cCurvePlotParserPWF::addCurveProperties(cCurvePlotParserPWFCurveData& db, uint64_t modelIndex,
                                             uint64_t section, uint64_t curve, bool sweep) {
  cCurvePlotProperties properties;
  pwf_property_type p;
  for (uint64_t k = 0;; ++k) {
    pwf_initialize_property(&p);
    if (db.getCurveProperty(section, curve, k, p) != pwf_ok) break;
    const std::string name = pwf_1::pwf_get_porperty_code_as_string(p);
    const std::string value = pwfText(p.mStringValue);
    if (!value.empty() && p.mDoubleValue != kPwfNoValue)
      properties.addProperty(name, value, p.mDoubleValue);
    else if (!value.empty())
      properties.addProperty(name, value);
    else
      properties.addProperty(name, p.mDoubleValue);
  }
  if (properties.getNbOfProperties() == 0) return;
  if (sweep)
    mDataSection->addSweepVariableProperties(static_cast<unsigned>(modelIndex), properties);
  else
    mDataSection->addCurveProperties(static_cast<unsigned>(modelIndex), properties);
}

// Compares the recorded size of each curve with the database, and reloads values only for curves
// in use. After a full read each curve is treated as changed, because its old values belong to the
// previous contents.
void cCurvePlotParserPWF::reloadCurvesIfNecessary(cCurvePlotParserPWFCurveData& db, uint64_t i) {
  cCurvePlotDataSection& section = *mDataSection;
  const size_t sweeps = section.mSweepVariables.size();
  const size_t total = sweeps + section.mVariables.size();
  for (size_t index = 0; index < total; ++index) {
    // One index covers both vectors, sweeps first: with 1 sweep and 3 curves, index 2 is
    // mVariables[1].
    const bool isSweep = index < sweeps;
    cCurvePlotVariable& v = isSweep ? static_cast<cCurvePlotVariable&>(section.mSweepVariables[index])
                                    : section.mVariables[index - sweeps];
    uint64_t count = v.dbSize;
    uint64_t ignored = 0;
    // Sweep matrices keep their own position between reloads, held in the database object; other
    // curves pass a throwaway zero because the call needs a reference.
    uint64_t& position = v.type != nullptr && v.type->checkIsSweepMatrixType() ? db.changeIndex(i, index) : ignored;
    const bool changed = db.checkIfCurveChanged(i, index, count, position);
    if (changed) v.setDbSize(count);
    if (!changed && !flagFullParse) continue;
    if (v.referenceCount > 0 && !v.checkMustClose()) {
      const int held = v.referenceCount;
      // The count is zero only during the load and is restored at once, so the holders' claims on
      // the curve survive. The limits are recomputed afterwards, as they depend on the new values.
      v.referenceCount = 0;
      v.loadDataFromDb(nullptr);
      v.referenceCount = held;
      v.computeMinMaxValues();
    }
    // A changed sweep sets both marks, since the curves over it change with it; a changed curve
    // sets only the general one.
    if (isSweep) section.setReloadSweepValueChanged(true);
    section.setReloadValueChanged(true);
  }
}

// Notes the number of values and the section and curve indices under which they are found; no
// values are read here.
bool cCurvePlotParserPWF::initDbVariable(cCurvePlotVariable& curve, uint64_t first, uint64_t second,
                                         uint64_t count) {
  curve.setDbSize(count);
  curve.addDbEntry(first, second);
  return true;
}

}  // namespace ox3
