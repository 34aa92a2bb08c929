#ifndef OX_WAVEFORM_READERS_CCURVEPARSERINTERMEDIATE_H
#define OX_WAVEFORM_READERS_CCURVEPARSERINTERMEDIATE_H

#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "waveform/access/cCurvePlotParserOptions.h"
#include "waveform/access/fileDbSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataType;
class cCurvePlotVariable;
class cFileDbSupport;

// One set of step parameters of a parametric run: (name, value) pairs in
// order. Sets correspond only on exact names and equal doubles, so a NaN
// never matches.
class cStepParameters {
 public:
  using pairList = std::list<std::pair<std::string, double>>;

  std::vector<std::pair<std::string, double>> mParameters;

  explicit cStepParameters(const pairList& parameters) : mParameters(parameters.begin(), parameters.end()) {}
  cStepParameters(const std::string& name, double value) : mParameters{{name, value}} {}

  bool corresponds(const pairList& parameters) const;
  bool corresponds(const std::string& name, double value) const;
};

// The layer through which every reader fills the data model. On a first
// read it creates sections and curves; on a reload it hands back the
// sections the previous read produced, in their order, and re-finds curves
// by name, so that whatever points at them stays valid. The reload fill
// order lists, for each value of a point in file order, the index of the
// variable that receives it; the fill order is the same list resolved to
// pointers, whose buffers it empties and sizes. Sections, curves and types
// belong to the data model; the layer owns only its vectors. One thread at
// a time: the one that parses or reloads the file.
class cCurveParserIntermediate {
 public:
  std::string mFileName;  // set by the reader before it creates sections
  cCurvePlotDataFile& mDataFile;
  cCurvePlotParserOptions& mOptions;
  cFileDbSupport* mDbSupport = nullptr;          // cached by dbSupport()
  cCurvePlotDataSection* mDataSection = nullptr;  // the section being filled
  std::vector<cCurvePlotDataSection*> mSectionsToReload;  // old sections not yet reused, in order
  std::vector<cStepParameters> mStepParameterSets;       // position = step index
  bool mFlagReload = false;
  bool mFlagInterrupted = false;  // the drivers then answer 26 in place of 3
  uint32_t mClosingVariableStart = 0;
  std::vector<uint32_t> mReloadFillOrder;
  std::vector<cCurvePlotVariable*> mFillOrder;

  cCurveParserIntermediate(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
      : mDataFile(dataFile), mOptions(options) {}
  cCurveParserIntermediate(const cCurveParserIntermediate&) = delete;
  cCurveParserIntermediate& operator=(const cCurveParserIntermediate&) = delete;

  // ---- sections; every form makes its section current
  cCurvePlotDataSection* createNewDataSection(const std::string& name, const std::string& fileName);
  // Kind 50 goes ahead of the first section that is not a tool-box one.
  cCurvePlotDataSection* createNewDataSection(const std::string& name, const std::string& fileName,
                                              fileDbSupport::db_type kind);
  cCurvePlotDataSection* createNewDataSection(cFileDbSupport& file);
  // Reuses the first old section (properties emptied for rewriting), else
  // creates one with the new-section mark. True when created.
  bool findExistingDataSectionOrCreateNewOne(const std::string& name, const std::string& fileName);
  // The first old section of that analysis kind, else as above.
  bool findExistingDataSectionOrCreateNewOne(const std::string& name, const std::string& fileName,
                                             curvePlotDataSection::analysisType kind);
  // The first old section of that kind, else the first one; a created
  // section has no new-section mark.
  bool findExistingDataSectionOrCreateNewOne(cFileDbSupport& file, curvePlotDataSection::analysisType kind);
  // Old section n, left in the list with its properties, else a new one.
  bool findExistingDataSectionOrCreateNewOne(unsigned n, const std::string& name, const std::string& fileName);
  // Past the list no section is current: the caller checks mDataSection.
  void findExistingDataSection(unsigned n);
  void createNewDataSectionIfItDoesNotExist(const std::string& name, const std::string& fileName,
                                            fileDbSupport::db_type kind);
  cFileDbSupport& dbSupport();
  bool checkReloadSectionsHaveDoublePrecision() const;

  // ---- curves and fill orders
  // A reload claims the next old curve of that name, starting at
  // mClosingVariableStart, or appends one.
  unsigned findOrCreateClosingNextVariable(const cCurvePlotDataType* type, const std::string& name);
  unsigned pushVariableToFillOrder(const cCurvePlotDataType* type, const std::string& name);
  void appendToReloadFillOrder(uint32_t index) { mReloadFillOrder.push_back(index); }
  // The first entry is never compared.
  bool pushBackToReloadFillOrder(uint32_t index);
  bool checkIsInReloadFillOrder(uint32_t index) const;
  // Entries behind the position move up by one.
  void insertToReloadFillOrder(uint32_t index, uint32_t position);
  void clearReloadFillOrder();
  // Plain form: the first k entries name sweep variables. Throws
  // cLoggedException ("waveform data parser : incoherent nb of sweep
  // variables") when a non-empty order meets another sweep count. With n
  // not 0 every buffer is allocated for exactly n values.
  void createFillOrderFromReloadFillOrder(bool mayGrow, unsigned n, unsigned k);
  void createFillOrderFromReloadFillOrder(bool mayGrow, unsigned n) {
    createFillOrderFromReloadFillOrder(mayGrow, n, 1);
  }
  // Matrix form: entries below the sweep count name sweep variables. Throws
  // ("waveform data parser : no sweep variables") when a sweep is required
  // and missing.
  void createFillOrderFromReloadFillOrderMatrix(bool mayGrow, unsigned n, bool sweepRequired);

  // ---- step parameters
  unsigned getOrCreateStepIndex(const cStepParameters::pairList& parameters);
  unsigned getOrCreateStepIndex(const std::string& name, double value);
  void clear() { mStepParameterSets.clear(); }

  // ---- keywords and names, exact and case-sensitive
  bool checkStringDefinesLineSymbol(const std::string& text) const;
  bool checkStringDefinesLineStyle(const std::string& text) const;
  // "red", "green", "blue" or any 7 characters starting with '#'.
  bool checkStringDefinesColour(const std::string& text) const;
  // "re(x)" and "im(x)" (markers in any case, x exact), or two names of at
  // most 4 characters equal but for case; the curve name goes to the third
  // argument only on true.
  bool checkNamesDefineRealAndImagPartOfSameCurve(const std::string& realName, const std::string& imagName,
                                                  std::string& curveName) const;

  // ---- messages to the options' logger
  void noclMsg(const std::string& text) { mOptions.noclMsg(text); }
  void debugMsg(const std::string& text) { mOptions.debugMsg(text); }
  void warnMsg(const std::string& text) { mOptions.warnMsg(text); }
  void highWarnMsg(const std::string& text) { mOptions.highWarnMsg(text); }
  void fatalErrorMsg(const std::string& text) { mOptions.fatalErrorMsg(text); }
  void infoMsg(const std::string& text) { mOptions.infoMsg(text); }
  void errorMsg(const std::string& text) { mOptions.errorMsg(text); }

 private:
  void reuseSection(size_t position);
  void prepareForFill(cCurvePlotVariable& variable, bool mayGrow, unsigned n);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CCURVEPARSERINTERMEDIATE_H
