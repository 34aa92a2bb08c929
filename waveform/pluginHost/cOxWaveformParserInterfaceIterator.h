#ifndef OX_WAVEFORM_PLUGINHOST_COXWAVEFORMPARSERINTERFACEITERATOR_H
#define OX_WAVEFORM_PLUGINHOST_COXWAVEFORMPARSERINTERFACEITERATOR_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace ox3 {

class cCurvePlotDataSection;
class cCurvePlotVariable;

namespace oxWaveformParserInterface {

// A reading and writing position in one sweep variable or curve of a
// section (variable index: sweep variables first). Reading stops at the
// position count; struct curves count their fields, sparse curves their
// sweep positions. Once released the section is null and every operation
// refuses. The texts a read hands out live in the iterator until its next
// read. The section is only referred to: the access object releases its
// iterators before the section goes.
class cCurveValueIterator {
 public:
  cCurvePlotDataSection* section;
  unsigned variable;
  unsigned position = 0;
  unsigned positionCount;
  unsigned sweepCount;
  std::string fieldText;
  std::string valueText;
  double xStart;
  double xStep;
  bool unbalanced = false;
  bool released = false;
  uint64_t searchCursor = 0;

  cCurveValueIterator(cCurvePlotDataSection* section, unsigned variable, unsigned count);

  // The curve, or null for a sweep variable or an index past the curves.
  cCurvePlotVariable* curve() const;
  cCurvePlotVariable* sweep() const;
  // x start and step from the section's properties, then the curve's.
  void initializeXAxisGeneration();

  // 0 delivered, 8 end (records cleared, position kept), 1 refused.
  int readNext(int* positionOut, _ox_wp_value_type* x, _ox_wp_value_type* y);
  // x/y curves of kinds 29 to 32 only; 0 written, 1 refused.
  int writeNext(int* positionOut, const _ox_wp_value_type* x, const _ox_wp_value_type* y);
  int goToBeginning();
  int goToEnd();
  int goToPosition(int p);
  // Puts a split pair buffer back into the compact form and forgets the
  // section.
  void release();

 private:
  int readSweep(_ox_wp_value_type* y);
  int readCurve(cCurvePlotVariable& curve, _ox_wp_value_type* x, _ox_wp_value_type* y);
  bool readStructField(const cCurvePlotVariable& curve, _ox_wp_value_type* x, _ox_wp_value_type* y);
  bool readDiscrete(const cCurvePlotVariable& curve, _ox_wp_value_type* x, _ox_wp_value_type* y);
  void refreshVectors(const cCurvePlotVariable& curve);
  // The common case of a long read: real x and y from the vectors kept for
  // an unchanged plain curve. False leaves the point to readCurve.
  bool readPlainReal(const cCurvePlotVariable& curve, _ox_wp_value_type* x, _ox_wp_value_type* y);
  // A number of a sweep-matrix curve: every cut, in the curve's order, as
  // many values as the definition counted; false for any other curve.
  bool readSweepMatrixNumber(const cCurvePlotVariable& curve, _ox_wp_value_type* y);

  // Value vectors of the curve as last asked, kept while its buffer stays
  // where it was.
  const char* vectorsFor = nullptr;
  const char* vectorsSweep = nullptr;
  size_t vectorsBytes = 0;
  const double* xd = nullptr;
  const float* xf = nullptr;
  const double* yd = nullptr;
  const float* yf = nullptr;
  const void* ydc = nullptr;
  const void* yfc = nullptr;
  unsigned stride = 1;
  unsigned vectorCount = 0;
  // The kept vectors give real x (or none asked) and real y of a curve
  // that is neither a struct, a discrete curve nor in a sweep matrix.
  bool vectorsPlainReal = false;
};

}  // namespace oxWaveformParserInterface

}  // namespace ox3

#endif  // OX_WAVEFORM_PLUGINHOST_COXWAVEFORMPARSERINTERFACEITERATOR_H
