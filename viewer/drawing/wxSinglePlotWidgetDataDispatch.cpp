/*
 * Chooses the drawing routine for a curve and hands it raw x and y arrays. The ranged drawCurve
 * tries parametrized curves first, as they carry their own x, then curves derived from another
 * variable of the same section, and finally dispatches on the sweep's scalar type. drawOnSweep
 * makes the second choice, on the type of y. Complex data becomes either one drawComplex call or a
 * real and an imaginary drawDerived pass. Types with no case draw nothing.
 */
#include <algorithm>

#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/model/curvePlotProperties.h"

namespace {

using ox3::cCurvePlotVariable;
namespace dft = ox3::derivedCurveFunction;

// Real values, or the components of complex values (real part of value i
// at 2i), as scalars of type T; null when the curve stores no such values.
template <class T>
const T* valuesOf(const cCurvePlotVariable& curve, bool complex);
template <>
const float* valuesOf<float>(const cCurvePlotVariable& curve, bool complex) {
  // The complex array is viewed as a flat run of scalars, so callers double their strides and
  // offsets; value 3 has its parts at indexes 6 and 7.
  return complex ? reinterpret_cast<const float*>(curve.floatComplexValues()) : curve.floatValues();
}
template <>
const double* valuesOf<double>(const cCurvePlotVariable& curve, bool complex) {
  return complex ? reinterpret_cast<const double*>(curve.doubleComplexValues()) : curve.doubleValues();
}

// Bytes of sparse records, only when the buffer holds `count` records of
// at least `recordSize` bytes.
const char* recordsOf(const cCurvePlotVariable& curve, unsigned recordSize, unsigned count) {
  if (curve.data == nullptr || curve.elementSize < recordSize) return nullptr;
  // Widening count first keeps the product from wrapping. For example, 1000 records of 12 bytes
  // need usedBytes of at least 12000.
  if (static_cast<size_t>(count) * curve.elementSize > curve.usedBytes) return nullptr;
  return curve.data;
}

// The dispatch on the y kind for x values of type X (the sweep's).
template <class X>
void drawOnSweep(wxSinglePlotWidgetData& plot, gtkOxMemoryDrawContextInverted& dc, const cCurvePlotVariable& curve,
                 const X* x, dft::value_monotony_type monotony, unsigned from, unsigned to,
                 wxPlotDrawerColBuffer& colBuffer) {
  // Draws the real part and then the imaginary part from the same scalars; the bool tells
  // drawDerived which one it is. The stride counts scalars, so adjacent complex values are 2
  // apart.
  auto conversionPair = [&](const auto* y, unsigned stride, unsigned first, unsigned end) {
    plot.drawDerived(dc, x, y, monotony, plot.realConversion, stride, first, end, false, colBuffer);
    plot.drawDerived(dc, x, y, monotony, plot.imagConversion, stride, first, end, true, colBuffer);
  };
  // Generic so that float and double components share one body. A curve that stores no such values
  // arrives here as null and is skipped.
  auto complexCurve = [&](const auto* y) {
    if (y == nullptr) return;
    if (plot.curveNeedsConversion())
      conversionPair(y, 2, from, to);
    else
      plot.drawComplex(dc, x, y, monotony, from, to, colBuffer);
  };
  // A cut of a sweep matrix: from and to count along the free sweep.
  auto cut = [&](auto tag, bool complex) {
    using Y = decltype(tag);
    // The tag argument only carries the scalar type; its value is not used.
    const Y* y = valuesOf<Y>(curve, complex);
    // computeSweepMatrixCoordinates fills in the first element of the cut, the distance between
    // its elements and their number. The cut is dropped if that fails.
    unsigned start = 0, step = 1, count = 0;
    if (y == nullptr || !plot.curveDescription.postProcessDescription.computeSweepMatrixCoordinates(start, step, count))
      return;
    // The cut may hold fewer points than the requested range, so the range is limited to count
    // before anything is indexed.
    const unsigned end = std::min(count, to);
    if (from >= end) return;
    // With start 3, step 10 and from 2 the first element is 23, and the following ones are 33 and
    // 43.
    const size_t first = start + size_t(from) * step;
    if (complex)
      conversionPair(y + 2 * first, 2 * step, 0, end - from);
    else
      plot.drawRealMatrix(dc, x + from, y + first, monotony, step, 0, end - from, colBuffer);
  };
  switch (curve.getDataType()) {
    case ox3::curvePlotProperties::data_float:
      plot.drawReal(dc, x, curve.floatValues(), monotony, from, to, colBuffer);
      break;
    case ox3::curvePlotProperties::data_double:
      plot.drawReal(dc, x, curve.doubleValues(), monotony, from, to, colBuffer);
      break;
    case ox3::curvePlotProperties::data_float_complex:
      complexCurve(valuesOf<float>(curve, true));
      break;
    case ox3::curvePlotProperties::data_double_complex:
      complexCurve(valuesOf<double>(curve, true));
      break;
    case ox3::curvePlotProperties::data_float_sweep_matrix: cut(float(), false); break;
    case ox3::curvePlotProperties::data_double_sweep_matrix: cut(double(), false); break;
    case ox3::curvePlotProperties::data_float_complex_sweep_matrix: cut(float(), true); break;
    case ox3::curvePlotProperties::data_double_complex_sweep_matrix: cut(double(), true); break;
    case ox3::curvePlotProperties::sparse_logic:
    case ox3::curvePlotProperties::sparse_logic_vector:
    case ox3::curvePlotProperties::sparse_logic_with_strength: {
      const unsigned vectorSize = curve.getVectorSize();
      // A vector size of 0 or 1 is drawn as a single trace, read as one value byte after the first
      // 8.
      if (vectorSize < 2) {
        if (const char* records = recordsOf(curve, 9, to))
          plot.drawLogicValue(dc, x, records, monotony, from, to, colBuffer, 1, 0);
      } else if (const char* records = recordsOf(curve, 8 + vectorSize, to)) {
        // elementSize is passed as the stride, so padding is stepped over. A vector of 4 needs at
        // least 12 bytes per record, and with an elementSize of 16 the walk steps by 16.
        plot.drawLogicVector(dc, x, records, monotony, vectorSize, curve.elementSize, from, to, colBuffer);
      }
      break;
    }
    case ox3::curvePlotProperties::sparse_discrete:
      if (const char* records = recordsOf(curve, 9, to))
        plot.drawSparseEnum(dc, x, reinterpret_cast<const unsigned char*>(records), monotony, from, to, colBuffer);
      break;
    // Dense enumerations store one byte per sample, with no x reference in the data.
    case ox3::curvePlotProperties::discrete:
      if (const char* values = recordsOf(curve, 1, to))
        plot.drawDenseEnum(dc, x, reinterpret_cast<const unsigned char*>(values), monotony, from, to, colBuffer);
      break;
    default: break;
  }
}

}  // namespace

void wxSinglePlotWidgetData::drawCurve(gtkOxMemoryDrawContextInverted& dc, wxPlotDrawerColBuffer& colBuffer) {
  unsigned to = 0;
  if (curveDescription.checkIsVariable()) {
    // When the algebraic data was recomputed, the cached extremes no longer fit it. They are
    // rebuilt before drawing because start search and visibility tests depend on them.
    if (updateAlgebraicCurve()) {
      resetMinMaxInitialized();
      computeDerivedMinMaxValuesIfNecessary(false);
    }
    // The size is read after the update, since the update may change it. For anything that is not
    // a variable, to stays 0 and the ranged overload returns at once.
    to = curveDescription.size();
  }
  drawCurve(dc, 0, to, colBuffer);
}

void wxSinglePlotWidgetData::drawCurve(gtkOxMemoryDrawContextInverted& dc, unsigned from, unsigned to,
                                       wxPlotDrawerColBuffer& colBuffer) {
  if (!curveDescription.checkIsVariable()) return;
  // Limits the caller's range to the samples present, so an oversized to is harmless and an empty
  // range ends here.
  to = std::min(to, curveDescription.size());
  if (from >= to) return;
  cCurvePlotVariable& curve = curveDescription.curvePlotVariableOrIdentical();
  // True means the curve was of the parametrized kind, even if nothing could be drawn, so it must
  // not fall through to the sweep path.
  if (drawParametrizedCurve(dc, curve, from, to, colBuffer)) return;
  const ox3::cCurvePlotSweepVariable* sweep = curveDescription.postProcessDescription.getCurvePlotSweepVariablePtr();
  if (sweep == nullptr) return;
  const dft::value_monotony_type monotony = sweep->monotony;
  const ox3::cCurvePlotDataSection& section = *curveDescription.postProcessDescription.section;

  // A derived curve is drawn from the values of its source, found by index in the same section.
  // This path needs a sweep stored as double.
  if (curve.derivationConversion != dft::conversion_undefined) {
    const double* x = sweep->doubleValues();
    if (x == nullptr || curve.derivationSource >= section.mVariables.size()) return;
    const cCurvePlotVariable& source = section.mVariables[curve.derivationSource];
    if (curve.derivationConversion == dft::conversion_vector_element) {
      if (const double* y = source.doubleValues()) {
        // The elements of one sample lie side by side, so the number of subtypes is the stride.
        // Without a type the stride is 0, the element test fails and nothing is drawn.
        const unsigned stride = source.type ? static_cast<unsigned>(source.type->subTypes.size()) : 0;
        // With stride 3 and element 1 the walk reads y[1], y[4], y[7]. For to = 100 the source
        // must hold 300 doubles, which is 2400 bytes.
        if (curve.derivationElement < stride && static_cast<size_t>(to) * stride <= source.usedBytes / sizeof(double))
          drawDerived(dc, x, y + curve.derivationElement, monotony, dft::conversion_real, stride, from, to, false,
                      colBuffer);
      } else if (source.getDataType() >= ox3::curvePlotProperties::sparse_logic &&
                 source.getDataType() <= ox3::curvePlotProperties::sparse_logic_with_strength) {
        // The test above relies on the sparse logic types being consecutive in their enumeration.
        // One element of the bus is drawn as a trace of its own, stepping over whole records.
        const unsigned vectorSize = source.getVectorSize();
        const char* records = recordsOf(source, 8 + vectorSize, to);
        if (records != nullptr && curve.derivationElement < std::max(vectorSize, 1u))
          drawLogicValue(dc, x, records, monotony, from, to, colBuffer, vectorSize, curve.derivationElement);
      }
      return;
    }
    // Other conversions take complex input, hence the stride of 2. The source may be shorter than
    // this curve, so its own size is checked too.
    const auto* y = reinterpret_cast<const double*>(source.doubleComplexValues());
    if (y != nullptr && to <= source.size())
      drawDerived(dc, x, y, monotony, curve.derivationConversion, 2, from, to, false, colBuffer);
    return;
  }

  // Picks the x scalar type, which becomes the template parameter of drawOnSweep. A sweep of
  // another type, or one without values, draws nothing.
  switch (sweep->getDataType()) {
    case ox3::curvePlotProperties::data_double:
      if (const double* x = sweep->doubleValues()) drawOnSweep(*this, dc, curve, x, monotony, from, to, colBuffer);
      break;
    case ox3::curvePlotProperties::data_float:
      if (const float* x = sweep->floatValues()) drawOnSweep(*this, dc, curve, x, monotony, from, to, colBuffer);
      break;
    default: break;
  }
}

// Draws a curve that stores its own x ahead of y in one buffer, and returns false only if the
// curve is not of that kind. Unusable data still yields true, so the caller does not retry with
// the sweep.
bool wxSinglePlotWidgetData::drawParametrizedCurve(gtkOxMemoryDrawContextInverted& dc, cCurvePlotVariable& curve,
                                                   unsigned from, unsigned to, wxPlotDrawerColBuffer& colBuffer) {
  if (!curve.checkIsParameterizedCurve()) return false;
  const dft::value_monotony_type monotony = curve.monotony;
  const ox3::cCurvePlotDataSection* section = curveDescription.postProcessDescription.section;
  if (curve.derivationConversion != dft::conversion_undefined) {
    if (section == nullptr || curve.derivationSource >= section->mVariables.size()) return true;
    const cCurvePlotVariable& source = section->mVariables[curve.derivationSource];
    if (source.getDataType() != ox3::curvePlotProperties::parameterized_double_complex) return true;
    const unsigned n = source.size();
    // The buffer holds n x values followed by n complex pairs. With n = 100, point 5 has its x at
    // index 5 and its parts at 110 and 111.
    if (const double* x = source.doubleValues())
      drawDerived(dc, x, x + n, monotony, curve.derivationConversion, 2, from, std::min(to, n), false, colBuffer);
    return true;
  }
  // Here n is also the offset from x to y, so it must stay the full size even when to is reduced.
  const unsigned n = curve.size();
  to = std::min(to, n);
  auto complexCurve = [&](const auto* x) {
    if (x == nullptr) return;
    if (curveNeedsConversion()) {
      drawDerived(dc, x, x + n, monotony, realConversion, 2, from, to, false, colBuffer);
      drawDerived(dc, x, x + n, monotony, imagConversion, 2, from, to, true, colBuffer);
    } else {
      drawComplex(dc, x, x + n, monotony, from, to, colBuffer);
    }
  };
  // Algebraic results use the same layout, x block first and y block after it, and so share the
  // cases of the parametrized types.
  switch (curve.getDataType()) {
    case ox3::curvePlotProperties::parameterized_float:
      if (const float* x = curve.floatValues()) drawReal(dc, x, x + n, monotony, from, to, colBuffer);
      break;
    case ox3::curvePlotProperties::parameterized_double:
    case ox3::curvePlotProperties::double_algebraic:
      if (const double* x = curve.doubleValues()) drawReal(dc, x, x + n, monotony, from, to, colBuffer);
      break;
    case ox3::curvePlotProperties::parameterized_float_complex:
      complexCurve(curve.floatValues());
      break;
    case ox3::curvePlotProperties::parameterized_double_complex:
    case ox3::curvePlotProperties::double_complex_algebraic:
      complexCurve(curve.doubleValues());
      break;
    default: break;
  }
  return true;
}
