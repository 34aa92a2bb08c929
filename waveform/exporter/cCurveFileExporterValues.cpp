#include "waveform/exporter/cCurveFileExporterValues.h"

#include "base/cExceptions.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

cCurveFileExporterValues::cCurveFileExporterValues(const cCurvePlotVariable& variable) : mVariable(variable) {
  if (variable.derivationConversion != derivedCurveFunction::conversion_undefined) return;
  switch (variable.getDataType()) {
    case curvePlotProperties::int_8: mStorage = storage::int8; break;
    case curvePlotProperties::uint_8: mStorage = storage::uint8; break;
    case curvePlotProperties::int_16: mStorage = storage::int16; break;
    case curvePlotProperties::uint_16: mStorage = storage::uint16; break;
    case curvePlotProperties::int_32: mStorage = storage::int32; break;
    case curvePlotProperties::uint_32: mStorage = storage::uint32; break;
    case curvePlotProperties::int_64: mStorage = storage::int64; break;
    case curvePlotProperties::uint_64: mStorage = storage::uint64; break;
    case curvePlotProperties::data_float:
    case curvePlotProperties::data_float_sweep_matrix: mStorage = storage::float32; break;
    case curvePlotProperties::data_double:
    case curvePlotProperties::data_double_sweep_matrix: mStorage = storage::float64; break;
    case curvePlotProperties::data_float_complex:
    case curvePlotProperties::data_float_complex_sweep_matrix: mStorage = storage::complex32; break;
    case curvePlotProperties::data_double_complex:
    case curvePlotProperties::data_double_complex_sweep_matrix: mStorage = storage::complex64; break;
    default: break;
  }
}

unsigned cCurveFileExporterValues::count() const {
  return supported() && mVariable.data != nullptr ? mVariable.size() : 0u;
}

double cCurveFileExporterValues::real(unsigned i) const {
  const cCurvePlotVariable& v = mVariable;
  switch (mStorage) {
    case storage::int8: return v.values<signed char>()[i];
    case storage::uint8: return v.values<unsigned char>()[i];
    case storage::int16: return v.values<short>()[i];
    case storage::uint16: return v.values<unsigned short>()[i];
    case storage::int32: return v.values<int>()[i];
    case storage::uint32: return v.values<unsigned>()[i];
    case storage::int64: return static_cast<double>(v.values<long long>()[i]);
    case storage::uint64: return static_cast<double>(v.values<unsigned long long>()[i]);
    case storage::float32: return v.values<float>()[i];
    case storage::float64: return v.values<double>()[i];
    case storage::complex32: return v.values<float_complex>()[i].re;
    case storage::complex64: return v.values<double_complex>()[i].re;
    case storage::none: break;
  }
  return 0.0;
}

double cCurveFileExporterValues::imag(unsigned i) const {
  if (mStorage == storage::complex32) return mVariable.values<float_complex>()[i].im;
  if (mStorage == storage::complex64) return mVariable.values<double_complex>()[i].im;
  return 0.0;
}

unsigned cCurveFileExporterValues::batchCount(const cCurvePlotDataSection& section) {
  if (section.mSweepVariables.empty()) return 0;
  unsigned n = cCurveFileExporterValues(section.mSweepVariables.front()).count();
  for (const cCurvePlotVariable& curve : section.mVariables) {
    const unsigned k = cCurveFileExporterValues(curve).count();
    if (k < n) n = k;
  }
  return n;
}

void cCurveFileExporterValues::checkSection(const cCurvePlotDataSection& section, bool complexAllowed) {
  if (section.mSweepVariables.empty()) return;
  const cCurveFileExporterValues sweep(section.mSweepVariables.front());
  bool readable = sweep.supported() && !sweep.complex();
  for (const cCurvePlotVariable& curve : section.mVariables) {
    const cCurveFileExporterValues values(curve);
    readable = readable && values.supported() && (complexAllowed || !values.complex());
  }
  if (!readable) throw cCurveFileExporterException("unsupported variable type");
}

}  // namespace ox3
