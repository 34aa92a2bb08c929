#ifndef OX_WAVEFORM_MODEL_CCURVEPLOTDATATYPE_H
#define OX_WAVEFORM_MODEL_CCURVEPLOTDATATYPE_H

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "waveform/model/curvePlotDataType.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace ox3 {

// The shared data type of curves and sweep variables: storage kind, unit,
// and for enumerated, struct and fixed-length kinds the value texts, member
// types or element count. Built by the data model root's registry, which
// keeps one instance per distinct type and hands out const pointers; the
// member types belong to the registry too. Kind, unit, name and vector size
// never change after construction; enumeration strings only grow, so stored
// positions stay valid.
class cCurvePlotDataType {
 public:
  using data_type = curvePlotProperties::data_type;
  using dataUnit = curvePlotDataType::dataUnit;
  using enum_keyword_type = curvePlotDataType::enum_keyword_type;
  using complex_data_conversion_type = derivedCurveFunction::complex_data_conversion_type;

  unsigned typeIndex = 0;  // position in the registry; set by the registry
  std::string name;        // stands for the unit when that is 0 or 1
  dataUnit unit = curvePlotDataType::undefined_unit;
  data_type kind = curvePlotProperties::unclear;
  std::vector<std::string> enumStrings;
  std::vector<const cCurvePlotDataType*> subTypes;  // not owned
  unsigned vectorSize = 0;
  std::string fieldName;    // set by the registry for struct members
  std::string description;  // set by the registry for struct members

  cCurvePlotDataType() = default;
  // A unit 0 is guessed from the name; the name is kept only when the unit
  // stays undefined.
  cCurvePlotDataType(const std::string& name, data_type kind, dataUnit unit);
  // As above; a hierarchical or numeric name is not kept.
  cCurvePlotDataType(const std::string& name, data_type kind, dataUnit unit, unsigned vectorSize);
  cCurvePlotDataType(const std::string& name, bool complex, bool singlePrecision, dataUnit unit);
  // Enumerated types keep name and unit as given.
  cCurvePlotDataType(const std::string& name, data_type kind, dataUnit unit, const std::set<std::string>& values);
  cCurvePlotDataType(const std::string& name, data_type kind, dataUnit unit, const std::vector<std::string>& strings);
  virtual ~cCurvePlotDataType() = default;
  cCurvePlotDataType(const cCurvePlotDataType&) = default;
  cCurvePlotDataType& operator=(const cCurvePlotDataType&) = default;

  // Scalar components of one value (2 for complex and x/y, 3 for x/complex y).
  virtual unsigned size() const;

  // ---- kind classes
  bool flagComplex() const;
  bool flagSinglePrecision() const;
  bool checkIsSweepMatrixType() const;
  bool checkIsParameterizedCurve() const;
  bool checkIsAlgebraicCurve() const;
  bool checkIsSparseCurve() const;
  bool checkIsStruct() const;
  bool checkIsScalarStruct() const;
  bool checkIsDiscreteCurve() const;
  bool checkCurveIsDigital() const;
  static bool checkIsIntegerDataType(data_type kind);
  static bool checkIsScalarType(data_type kind);
  static bool checkHasConstantDataSize(data_type kind);
  data_type getXAxisDataType() const;
  data_type getCorrespondingRealDataType() const;
  data_type getCorrespondingComplexDataType() const;
  data_type getCorrespondingParameterizedDataType() const { return getCorrespondingParameterizedDataType(kind); }
  static data_type getCorrespondingParameterizedDataType(data_type kind);

  // ---- unit classes
  bool checkIsRealPart() const;
  bool checkIsImagPart() const;
  bool checkIsVoltagePlot() const;
  bool checkIsCurrentPlot() const;
  bool checkIsImagPartOfReal(const cCurvePlotDataType& other) const;

  // ---- sizes: bytes per value, pair or record
  unsigned getDataSize() const { return getDataSize(kind, vectorSize, subTypes); }
  static unsigned getDataSize(data_type kind, unsigned vectorSize,
                              const std::vector<const cCurvePlotDataType*>& subTypes);
  static unsigned getDataSize(data_type kind, unsigned vectorSize);

  // ---- struct members
  void pushBackSubType(const cCurvePlotDataType* type) { subTypes.push_back(type); }
  // First member whose unit text or name is the text; 0xFFFFFFFF when none.
  unsigned findSubTypePosition(const std::string& text) const;

  // ---- enumeration strings
  // A stored value is one byte whose 255 holds no text, so a type never
  // holds more texts than the positions 0 to 254 name.
  static constexpr size_t kMaxEnumTexts = 255;
  // Text to position; the empty text maps to 255 unless it is a string.
  void createEnumStringMap(std::map<std::string, unsigned>& map) const;
  // Empty text past the end and for 255, the value that holds no text.
  void getEnumStringValue(unsigned position, std::string& text) const;
  // Keyword pairs first ("closed"/"open", "off"/"on"), then the texts.
  void addDiscreteValues(const std::set<std::string>& values);
  // Whether the strings are a prefix of the list or the list of them.
  bool checkTypeEnumCanBeExtended(std::vector<std::string>& strings) const;
  // Appends new texts when the set mostly agrees with the strings; false,
  // the type unchanged, when the strings would pass kMaxEnumTexts.
  bool extendIfPossibleAndNecessary(const std::set<std::string>& values);

  // ---- keywords
  enum_keyword_type checkIsKeyword(const std::string& text) const;
  void checkForKeywords(bool& onOff, bool& openClosed) const;
  void checkForKeywords(std::set<std::string>& texts, std::set<enum_keyword_type>& styles, bool& onOff,
                        bool& openClosed) const;
  void appendKeywords(const std::set<enum_keyword_type>& styles);

  // Same unit, kind, vector size and member count; names count only for
  // the undefined units.
  bool checkTypesAreIdentical(const cCurvePlotDataType& other) const;

  // ---- texts
  std::string getDataTypeAsString() const { return curvePlotDataType::dataTypeToString(kind); }
  std::string getUnitTypeOrName() const;
  std::string getFieldNameOrUnit() const;
  std::string unitStr() const;
  std::string unitStr(complex_data_conversion_type conversion) const;
  std::string unitFullStr(complex_data_conversion_type conversion) const;
  std::string unitFullStr(int exponent) const;
  dataUnit guessUnitFromVariableName(std::string& text) const {
    return curvePlotDataType::guessUnitFromVariableName(text);
  }
  void getLabelAndScaleFactor(double min, double max, std::string& label, double& factor,
                              complex_data_conversion_type conversion) const;
  void getLabelAndScaleFactor(double min, double max, std::string& label, double& factor,
                              complex_data_conversion_type conversion, std::vector<std::string>& strings) const;

  // Property n of the type as an interface record; texts are stored in
  // `texts`, which owns them. Unknown n leave the record untouched.
  void getTypeProperty(int n, _ox_wp_prop_type& record, std::list<std::string>& texts) const;

  // Writes the type to standard output.
  void pType() const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCURVEPLOTDATATYPE_H
