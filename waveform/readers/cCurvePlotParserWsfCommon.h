#ifndef OX_WAVEFORM_READERS_CCURVEPLOTPARSERWSFCOMMON_H
#define OX_WAVEFORM_READERS_CCURVEPLOTPARSERWSFCOMMON_H

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "waveform/model/curvePlotDataType.h"
#include "waveform/model/curvePlotProperties.h"
#include "waveform/readers/cCurveParserIntermediate.h"
#include "waveform/values/derivedCurveFunction.h"

namespace ox3 {

namespace curvePlotParserWsfCommon {

using textProperties = std::vector<std::pair<std::string, std::string>>;
using realProperties = std::vector<std::pair<std::string, double>>;
using integerProperties = std::vector<std::pair<std::string, long long>>;

// One declared type. The unit comes from the unit text, else from the
// name; a type without a recognised unit is registered under the unit
// text (or its name). A unit of 2 means the name is a storage word, to be
// replaced by a guess from the first curve that needs the type.
class cType {
 public:
  std::string mTypeName;
  std::string mModelTypeName;  // empty when a unit was recognised
  curvePlotDataType::dataUnit mTypeUnit = curvePlotDataType::undefined_unit;
  curvePlotProperties::data_type mTypeKind = curvePlotProperties::unclear;
  std::vector<int> mArraySizes;  // -1: a dimension of unknown length
  std::vector<int> mDataSizes;   // bit width, or mantissa bits and exponent range
  uint32_t mMemberCount = 0;     // a struct's members stand right before it
  const cCurvePlotDataType* mDataType = nullptr;  // registered type; the data file owns it
  bool mFlagIsStructMember = false;
  std::string mDescription;

  cType(const std::string& name, curvePlotProperties::data_type kind, const std::string& unitText);
  cType(const std::string& name, curvePlotProperties::data_type kind, const std::string& unitText,
        const std::vector<int>& arraySizes);
  cType(const std::string& name, curvePlotProperties::data_type kind, const std::string& unitText,
        const std::vector<int>& arraySizes, const std::vector<int>& dataSizes);

  // Unit, kind, member count, data type and member flag back to nothing.
  void clear();
  void setName(const std::string& name, const std::string& unitText);
  // A member's unit: none for an empty text; "s" on a name starting with
  // 'g' is siemens; another text its unit, or none.
  void setFlagIsStructMember(bool flag, const std::string& name, const std::string& unitText);
  // A struct of members all of one single-value kind takes the homogeneous
  // struct kind; `index` is this type's own position in `types`.
  void simplifyStructTypeIfPossible(const std::vector<cType>& types, unsigned index);
};

struct cSweep {
  std::string mSweepName;
  std::string mSweepUnitText;
  int32_t mSweepTypeIndex = 0;
  derivedCurveFunction::value_monotony_type mMonotony = derivedCurveFunction::monotony_none;
  double mFirstValue = 0;
  double mSecondValue = 0;
};

struct cVar {
  std::string mVariableName;
  int32_t mVariableTypeIndex = -1;  // -1: no type
  uint32_t mGroupSize = 0;          // n > 0: the next n declarations' values come in one record
};

}  // namespace curvePlotParserWsfCommon

// The declaration model of the WSF readers and the PSF ASCII reader:
// types, one sweep and the variables in file order, turned into data
// types and curves of the current section. Every declaration is a slot
// (0 the sweep, k the k-th variable); after initializeVariables the three
// slot tables say where in the fill order a value record of each slot
// goes, how many values it carries and how long its vectors are. Every
// operation answers false rather than throwing; what was appended before
// a failure stays, and the driver removes the sections. One thread.
class cCurvePlotParserWsfCommon : public cCurveParserIntermediate {
 public:
  using cType = curvePlotParserWsfCommon::cType;
  using cSweep = curvePlotParserWsfCommon::cSweep;
  using cVar = curvePlotParserWsfCommon::cVar;
  using textProperties = curvePlotParserWsfCommon::textProperties;
  using realProperties = curvePlotParserWsfCommon::realProperties;
  using integerProperties = curvePlotParserWsfCommon::integerProperties;
  using data_type = curvePlotProperties::data_type;
  using dataUnit = curvePlotDataType::dataUnit;

  // The parts of a file in their order, by the number that opens each: a
  // byte in the binary form, a keyword in the text form (which has no
  // trailer). 0 is no part.
  enum section_identifier : int {
    section_none = 0,
    section_header = 1,
    section_type = 2,
    section_sweep = 3,
    section_trace = 4,
    section_value = 5,
    section_trailer = 6,
    section_end = 7,
  };

  std::vector<cType> mDeclaredTypes;
  std::vector<cSweep> mDeclaredSweeps;
  std::vector<cVar> mDeclaredVariables;
  std::vector<uint32_t> mSlotFillPosition;
  std::vector<uint32_t> mSlotValueCount;
  std::vector<int32_t> mSlotVectorLength;  // -1 unknown, 0 not a vector
  const cCurvePlotDataType* mEmptyType = nullptr;
  bool mFlagUseTypeMap = false;  // also look names up in mTypeMap first
  std::map<std::string, int32_t> mTypeMap;

  cCurvePlotParserWsfCommon(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options);

  // Forgets declarations, slots and the empty type; keeps the map.
  void clear();

  // ---- types
  // The WSF form: the kind narrowed to what the data sizes allow.
  void pushBackType(const std::string& name, data_type kind, const std::vector<int>& arraySizes,
                    const std::vector<int>& dataSizes);
  void pushBackType(const std::string& name, data_type kind, const textProperties& texts, const realProperties& reals);
  void pushBackType(const std::string& name, data_type kind, unsigned size, const textProperties& texts,
                    const realProperties& reals);
  void pushBackStructType(const std::string& name, data_type kind, unsigned memberCount, const textProperties& texts,
                          const realProperties& reals);
  void pushBackStructMemberType(const std::string& name, data_type kind, unsigned size, const textProperties& texts,
                                const realProperties& reals);
  void insertToTypeMap(const std::string& name);
  static data_type reduceStrorageSize(data_type kind, const std::vector<int>& dataSizes);
  void adjustAllStructTypes(data_type kind);
  // Exact name first (a copy for another unit is appended), then the
  // data-model name without regard to case; -1 when unknown. Unit 0 fits any.
  int32_t findTypeIndex(const std::string& name, dataUnit unit);
  // Registers the type once; null when a struct's members cannot be made.
  const cCurvePlotDataType* createSingleType(cType& type, unsigned index);
  bool createTypes(unsigned first, unsigned end);
  bool createTypesAll() { return createTypes(0, static_cast<unsigned>(mDeclaredTypes.size())); }
  bool createAllStructTypes();
  dataUnit adaptTypeUnitFromVariableName(const cType& type, const std::string& variableName) const;

  // ---- sweeps and variables
  bool pushBackSweep(const std::string& name, int32_t typeIndex, derivedCurveFunction::value_monotony_type monotony,
                     double first, double second);
  bool pushBackSweep(const std::string& name, int32_t typeIndex, const std::string& unitText);
  bool pushBackSweep(const std::string& name, const std::string& typeName, const std::string& unitText);
  bool pushBackVariable(const std::string& name, int32_t typeIndex, uint32_t groupSize);
  bool pushBackVariable(const std::string& name, const std::string& typeName, uint32_t groupSize, dataUnit unit);
  // Sweeps 0 to S-1, then variable k as S + k; searched after `index`
  // first, then from the start. `index` is written only on true.
  bool getVariableIndex(const std::string& name, uint32_t& index) const;

  // ---- the section
  // One sweep variable and a curve per typed or untyped declaration, the
  // slot tables and the fill order; false without exactly one sweep or for
  // a vector type without exactly one array size.
  bool initializeVariables(bool mayGrow, unsigned n);
  // One curve outside the fill order for a single value.
  bool createScalarVariable(const std::string& name, int32_t typeIndex, unsigned& curve);
  bool createScalarVariable(const std::string& name, const std::string& typeName, unsigned& curve);

  // ---- values
  // Curves lacking values at some of the first n points become sparse;
  // kinds that cannot are aligned instead. True when one became sparse.
  bool checkIfValuesInFillOrderHaveBeenCompressed(unsigned n);
  void makeSureVariablesHaveSameNbOfValues();
  void removeLastTimeStep();

  // ---- properties
  // Names with '.' or starting with "psf" are not stored; "analysis type"
  // sets the section's analysis kind when its text names one.
  void addSectionProperty(const std::string& name, const std::string& text);
  void addSectionProperty(const std::string& name, double value);
  void addSectionProperty(const std::string& name, long long value);
  void addSectionProperties(const textProperties& texts);
  void addSectionProperties(const realProperties& reals);
  void addSectionProperties(const integerProperties& integers);
  // Replaces the curve's property list; three empty lists remove it.
  void addVariableProperties(unsigned curve, const textProperties& texts, const realProperties& reals,
                             const integerProperties& integers);
  static std::string getUnitName(const textProperties& texts);
  static std::string getDescription(const textProperties& texts);
  // Exact key first, then a key whose lower case equals `key`.
  static std::string findPropertyValue(const std::string& key, const textProperties& texts);

 private:
  // The data type a curve of type `type` named `name` gets.
  const cCurvePlotDataType* dataTypeForCurve(cType& type, const std::string& name);
  void createMemberCurves(unsigned curve);
  static unsigned valueCount(const cCurvePlotVariable& curve);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CCURVEPLOTPARSERWSFCOMMON_H
