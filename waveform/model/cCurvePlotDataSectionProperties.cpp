// A section's and its curves' metadata as enumerable property lists for
// parser plug-ins, exporters and embedding programs.

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"

namespace ox3 {

using namespace curvePlotProperties;

namespace {

using common = cCurvePlotInterfaceCommon;

// Interface codes of the entries written here.
enum : int {
  idFileName = 5,
  idSectionName = 21,
  idAnalysisType = 22,
  idRunIndex = 23,
  idSectionXAxisUnit = 31,
  idSweepCount = 32,
  idTotalCount = 33,
  idSectionChanged = 34,
  idAlterIndex = 35,
  idInstances = 37,
  idVariableName = 40,
  idXAxisUnit = 41,
  idYAxisUnit = 42,
  idSweepFlag = 43,
  idDataType = 44,
  idValueCount = 45,
  idVariableChanged = 46,
  idStringSize = 47,
  idXTypeIndex = 58,
  idYTypeIndex = 59,
};
constexpr int textValue = 2, integerValue = 12;

void setTextProperty(_ox_wp_prop_type& record, int id, const std::string& value,
                     std::list<std::string>& strings) {
  strings.push_back(value);
  record.prop_type = _ox_wp_prop_enum_type(id);
  record.data_type = ox_wp_data_type(textValue);
  record.string_value = strings.back().c_str();
}

void integer(_ox_wp_prop_type& record, int id, long long value) {
  record.prop_type = _ox_wp_prop_enum_type(id);
  record.data_type = ox_wp_data_type(integerValue);
  record.int_value = value;
}

// The unit twice: as text and as interface code; a code of 1 (a unit the
// interface lacks) makes the text the value.
void unitEntry(_ox_wp_prop_type& record, int id, const std::string& unitText, curvePlotDataType::dataUnit unit,
               std::list<std::string>& strings) {
  const int code = int(common::convertUnit(unit));
  setTextProperty(record, id, unitText, strings);
  record.int_value = code;
  record.data_type = ox_wp_data_type(code == 1 ? textValue : integerValue);
}

bool isXYVariable(const cCurvePlotVariable& item) { return item.checkIsParameterizedCurve(); }

}  // namespace

void cCurvePlotDataSection::getSectionProperty(int k, _ox_wp_prop_type* record, std::list<std::string>& strings) {
  if (record == nullptr || k < 0) return;
  const unsigned n = unsigned(mSweepVariables.size()), m = unsigned(mVariables.size());
  switch (k) {
    case 0: return setTextProperty(*record, idSectionName, completeName(false), strings);
    case 1:
      return setTextProperty(*record, idAnalysisType, curvePlotDataSection::typeToString(mAnalysisType),
                             strings);
    case 2: return integer(*record, idRunIndex, mStepIndex);
    case 3: return integer(*record, idAlterIndex, mAlterIndex);
    case 4: return integer(*record, idSweepCount, n);
    case 5: return integer(*record, idTotalCount, m + n);
    case 6: {
      const bool changed = getFlagReloaded();
      setFlagReloaded(false);
      return integer(*record, idSectionChanged, changed ? 1 : 0);
    }
    case 7: return integer(*record, idInstances, mCurveHierarchyCreated ? mCurveHierarchy.countInstances() : 0);
    case 8:
      return setTextProperty(*record, idFileName,
                             mFileDbSupport ? mFileDbSupport->fullFileName : std::string(), strings);
    default: break;
  }
  unsigned at = unsigned(k) - 9;
  if (n >= 1) {
    const cCurvePlotSweepVariable& x = mSweepVariables.back();
    if (at == 0) return unitEntry(*record, idSectionXAxisUnit, x.getUnitStr(), x.getUnitIdentifier(), strings);
    --at;
  }
  if (at < mStepParameters.size()) {
    if (mStepParameters[at] < entries.size()) common::convertSectionProperty(entries[mStepParameters[at]], *record, strings);
    return;
  }
  at -= unsigned(mStepParameters.size());
  for (const cProperty& entry : entries) {
    if (entry.kind == property_type(2)) continue;
    if (at-- == 0) return common::convertSectionProperty(entry, *record, strings);
  }
}

void cCurvePlotDataSection::getCurveProperty(int item, int k, _ox_wp_prop_type* record,
                                             std::list<std::string>& strings) {
  const unsigned n = unsigned(mSweepVariables.size()), m = unsigned(mVariables.size());
  if (record == nullptr || item < 0 || k < 0 || unsigned(item) >= n + m) return;
  const bool isSweep = unsigned(item) < n;
  cCurvePlotVariable& variable = isSweep ? static_cast<cCurvePlotVariable&>(mSweepVariables[item])
                                         : mVariables[unsigned(item) - n];
  unsigned c = unsigned(k);
  if (isSweep) {
    switch (c) {
      case 0: return integer(*record, idSweepFlag, 1);
      case 1: return unitEntry(*record, idXAxisUnit, variable.getUnitStr(), variable.getUnitIdentifier(), strings);
      case 2: return integer(*record, idXTypeIndex, variable.getTypeIndex());
      case 3: return unitEntry(*record, idYAxisUnit, variable.getUnitStr(), variable.getUnitIdentifier(), strings);
      case 4: return integer(*record, idYTypeIndex, variable.getTypeIndex());
      default: c -= 5;
    }
  } else {
    const cCurvePlotDataType* xType = nullptr;
    if (variable.derivationConversion != derivedCurveFunction::conversion_undefined &&
        variable.derivationSource < m && isXYVariable(mVariables[variable.derivationSource])) {
      xType = mVariables[variable.derivationSource].xType;
    } else if (isXYVariable(variable)) {
      xType = variable.xType;
    }
    const std::string unitText = variable.getUnitStr();
    switch (c) {
      case 0: return setTextProperty(*record, idVariableName, variable.name, strings);
      case 1: return integer(*record, idSweepFlag, 0);
      case 2:
        return unitEntry(*record, idYAxisUnit, unitText.empty() ? variable.getUnitName() : unitText,
                         variable.getUnitIdentifier(), strings);
      case 3: return integer(*record, idYTypeIndex, variable.getTypeIndex());
      default: break;
    }
    c -= 4;
    if (xType != nullptr) {
      if (c == 0) return unitEntry(*record, idXAxisUnit, xType->unitStr(), xType->unit, strings);
      if (c == 1) return integer(*record, idXTypeIndex, xType->typeIndex);
      c -= 2;
    }
  }
  // The common tail.
  const int kind = variable.getDataType();
  switch (c) {
    case 0: return integer(*record, idDataType, common::convertToOxDataType(variable.getDataType()));
    case 1: {
      const cCurvePlotVariable* counted = &variable;
      if (kind == 65) {
        counted = n > 0 ? &mSweepVariables[0] : nullptr;
      } else if (variable.derivationConversion != derivedCurveFunction::conversion_undefined &&
                 variable.derivationSource < m) {
        counted = &mVariables[variable.derivationSource];
      }
      unsigned long long count = 0;
      if (counted != nullptr) count = counted->size() != 0 ? counted->size() : counted->dbSize;
      return integer(*record, idValueCount, static_cast<long long>(count));
    }
    case 2: {
      const bool changed = variable.checkWasReloaded();
      if (changed) variable.setFlagReloaded(false);
      return integer(*record, idVariableChanged, changed ? 1 : 0);
    }
    default: break;
  }
  c -= 3;
  if (kind >= 61 && kind <= 63) {
    if (c == 0) return integer(*record, idStringSize, kind == 61 ? 1 : variable.getVectorSize());
    --c;
  }
  if (variable.properties == nullptr) return;
  if (!isXYVariable(variable)) {
    std::string xName, xUnit;
    variable.properties->getXNameAndUnit(xName, xUnit);
    if (!xName.empty() || !xUnit.empty()) {
      if (c == 0) {
        std::string shown = xUnit.empty() ? xName : xUnit;
        std::string guess = shown;
        return unitEntry(*record, idXAxisUnit, shown, curvePlotDataType::guessUnitFromVariableName(guess), strings);
      }
      --c;
    }
  }
  for (const cProperty& entry : variable.properties->entries) {
    if (entry.kind == property_type(2)) continue;
    if (c-- == 0) return common::convertCurveProperty(entry, *record, strings);
  }
}

bool cCurvePlotDataSection::getSectionProperty(int& k, cProperty& out) const {
  auto offer = [&k, &out](const cProperty& entry) {
    if (k == 0) {
      out = entry;
      return true;
    }
    --k;
    return false;
  };
  const std::string fileName = mFileDbSupport ? mFileDbSupport->fullFileName : std::string();
  const int fileKind = mFileDbSupport ? int(mFileDbSupport->dbType) : 0;
  if (fileKind != 49 && fileKind != 50 && offer(cProperty(property_type(6), fileName))) return true;
  const std::string analysis = curvePlotDataSection::typeToString(mAnalysisType);
  if (int(mAnalysisType) != 32 && !analysis.empty() && offer(cProperty(property_type(7), analysis))) return true;
  if (!mName.empty() && mName != fileName && offer(cProperty(property_type(8), mName))) return true;
  if (mAlterIndex != 0 && offer(cProperty(property_type(4), (long long)mAlterIndex))) return true;
  if (mStepIndex != 0 && offer(cProperty(property_type(3), (long long)mStepIndex))) return true;
  for (unsigned position : mStepParameters) {
    if (position >= entries.size() || entries[position].kind != property_type(2)) return false;
    if (offer(entries[position])) return true;
  }
  for (const cProperty& entry : entries) {
    if (entry.kind == property_type(2)) continue;
    if (offer(entry)) return true;
  }
  return false;
}

bool cCurvePlotDataSection::getCurveProperty(int curve, int& k, data_type& type, std::string& name,
                                             std::string& value, double& real) const {
  if (curve < 0 || unsigned(curve) >= mVariables.size() || mVariables[curve].type == nullptr) return false;
  const cCurvePlotVariable& variable = mVariables[curve];
  if (variable.getDataType() == data_type(64)) {
    const std::vector<std::string>& texts = variable.type->enumStrings;
    if (k >= 0 && unsigned(k) < texts.size()) {
      type = data_type(2), name = "Enum Value", value = texts[k];
      return true;
    }
    k -= int(texts.size());
  }
  if (!variable.type->name.empty()) {
    if (k == 0) {
      type = data_type(2), name = "Type Name", value = variable.type->name;
      return true;
    }
    --k;
  }
  return variable.properties != nullptr && variable.properties->getProperty(k, type, name, value, real);
}

}  // namespace ox3
