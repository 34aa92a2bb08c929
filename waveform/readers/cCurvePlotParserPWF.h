#ifndef OX_WAVEFORM_READERS_CCURVEPLOTPARSERPWF_H
#define OX_WAVEFORM_READERS_CCURVEPLOTPARSERPWF_H

#include <cstdint>
#include <string>
#include <vector>

#include "waveform/readers/cCurveParserIntermediate.h"
#include "waveform/readers/cCurvePlotParserPWFCurveData.h"

namespace ox3 {

// Reader of PWF waveform database files: maps the database's types,
// sections, curves and properties onto the data model and records for
// each curve its (section, curve) pair, so that values are fetched on
// first use (storage kind 43; digital curves 44 when the options replace
// unknown logic digits). The database lives in the file record. A reload
// of a file still being written reads only new types, properties and
// curves and re-reads loaded curves the database reports changed; a file
// replaced under the record (written over, or another renamed over its
// name) or cut short of its records is read again in full into the same
// sections, as far as it reads.
class cCurvePlotParserPWF : public cCurveParserIntermediate {
 public:
  bool flagFullParse = false;

  cCurvePlotParserPWF(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
      : cCurveParserIntermediate(dataFile, options) {}

  void clear() { flagFullParse = false; }

  // 0 ok, 15 some sections failed or the file is cut short (or left by a
  // writer that stopped early; what it still holds is read), 16 opened but
  // nothing read, 3 not a readable PWF file.
  returnCode parseFile(const std::string& fileName);
  returnCode reloadFile(const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections);

  bool parseDataTypes(cCurvePlotParserPWFCurveData& db);
  returnCode parseSections(cCurvePlotParserPWFCurveData& db);
  bool parseSingleSection(cCurvePlotParserPWFCurveData& db, uint64_t section);
  void addCurveProperties(cCurvePlotParserPWFCurveData& db, uint64_t modelIndex, uint64_t section,
                          uint64_t curve, bool sweep);
  void reloadCurvesIfNecessary(cCurvePlotParserPWFCurveData& db, uint64_t section);
  bool initDbVariable(cCurvePlotVariable& curve, uint64_t first, uint64_t second, uint64_t count);

 private:
  // Opens the record's database for reading; false leaves it closed.
  bool openRecord(cFileDbSupport& record);
  // The database's values are read on demand from the document this read
  // opened: its creation stamp, and the records its contents list, must
  // still be there (cFileReadLayout). A file its writer has not closed
  // rewrites its last contents block in place as it grows.
  void keepReadLayout(cFileDbSupport& record, cCurvePlotParserPWFCurveData& db);
  void addSectionProperties(cCurvePlotParserPWFCurveData& db, uint64_t section);
  // Says in one line that the file is cut short, when it is: a document its
  // writer closed that lacks records its contents list ("The pwf file …
  // is cut short: it holds N of the M bytes its records take."), or one
  // that ends before its contents list could begin to say where they lie.
  void reportCutShort(cCurvePlotParserPWFCurveData& db);

  // ---- the steps of parseSingleSection; false after logging a failure
  // Finds or creates the model section and adds the section's properties.
  bool openSection(cCurvePlotParserPWFCurveData& db, uint64_t section);
  // Of a file cut short: the curve's values, or the curve it derives from,
  // are missing.
  bool curveIsLeftOut(cCurvePlotParserPWFCurveData& db, const pwf_curve_type& curve, uint64_t section,
                      uint64_t index, uint64_t nSweeps, const std::vector<int64_t>& modelIndices);
  bool findCurveTypes(cCurvePlotParserPWFCurveData& db, const pwf_curve_type& curve, uint64_t nSweeps,
                      const cCurvePlotDataType*& type, const cCurvePlotDataType*& xType);
  bool addSweepCurve(cCurvePlotParserPWFCurveData& db, const pwf_curve_type& curve, uint64_t section,
                     uint64_t index, const cCurvePlotDataType* type, const cCurvePlotDataType* xType);
  // modelIndices as in parseSingleSection: the curve's entry is set.
  bool addCurve(cCurvePlotParserPWFCurveData& db, const pwf_curve_type& curve, uint64_t section, uint64_t index,
                const cCurvePlotDataType* type, const cCurvePlotDataType* xType,
                std::vector<int64_t>& modelIndices);
  bool defineDerivation(cCurvePlotVariable& variable, const pwf_curve_type& curve,
                        const std::vector<int64_t>& modelIndices);
  // Of a file cut short: the section loads, its sweep curves hold all their
  // values and at least one other curve does.
  bool checkCutSectionIsReadable(cCurvePlotParserPWFCurveData& db, uint64_t section);

  // The file lacks records its contents list: sections and curves whose
  // records are missing are left out.
  bool mFlagFileCut = false;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CCURVEPLOTPARSERPWF_H
