/*
 * Connects host calls that name curves by section id and variable number to a calculator object
 * that works on section pointers and curve indices. initCalculator picks the section that receives
 * results and must run before a reduction that stores a curve; the call that just returns reduced
 * data needs no such section. The calculator's section pointer, section id and data file are the
 * shared state, and calcReleaseCalculator resets the first two.
 */
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformCalculatorInterface.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"

namespace ox3 {

void cOxWaveformParserInterface::initCalculator(int section) {
  cCurvePlotDataSection* s = getSectionFromId(section, false);
  if (s != nullptr && s->getDbType() == fileDbSupport::db_viewer) {
    // The caller's own viewer section is used without storing its id, so a later release does not
    // remove it.
    calculator->calculatorSection = s;
  } else if (cCurvePlotDataSection* remembered = calculator->calculatorSectionIdentifier == 0
                                                     ? nullptr
                                                     : getSectionFromId(calculator->calculatorSectionIdentifier, false)) {
    // A section made by an earlier call is looked up again by id, which yields null if it is gone,
    // and then a new one is made.
    calculator->calculatorSection = remembered;
  } else {
    cFileDbSupport& record = dataFile->findDbSupport("Calculator", fileDbSupport::db_viewer);
    cCurvePlotDataSection* made = dataFile->addDataSection(record);
    made->setAnalysisType(curvePlotDataSection::post_process);
    made->setName("Calculator");
    calculator->calculatorSection = made;
    calculator->calculatorSectionIdentifier = static_cast<int>(made->mIdentifier);
  }
  calculator->dataFile = dataFile;
}

int cOxWaveformParserInterface::calcReduceCurve(int section, int variable, double tolerance, int* resultSection,
                                                int* resultVariable) {
  if (resultSection == nullptr || resultVariable == nullptr) return 1;
  initCalculator(*resultSection);
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return 1;
  // Variable numbers count the sweep variables first: with 1 sweep variable, number 3 is curve 2
  // and number 0 is the sweep itself, which is refused.
  const int curve = variable - static_cast<int>(s->mSweepVariables.size());
  if (curve < 0) return 1;
  const cPostProcessCurveDescription source(s, static_cast<unsigned>(curve));
  cCurvePlotDataSection* t = getSectionFromId(*resultSection, false);
  const int targetCurve = t == nullptr ? *resultVariable : *resultVariable - static_cast<int>(t->mSweepVariables.size());
  // A target number that falls below the curves becomes ~0u instead of a wrapped negative index.
  cPostProcessCurveDescription target(t, targetCurve < 0 ? ~0u : static_cast<unsigned>(targetCurve));
  // On failure the caller's two result numbers keep their input values.
  if (calculator->calcReduceCurve(source, tolerance, target) != 0) return 1;
  *resultSection = static_cast<int>(target.section->mIdentifier);
  *resultVariable = static_cast<int>(target.curveIndex + target.section->mSweepVariables.size());
  return 0;
}

int cOxWaveformParserInterface::calcGetReducedCurveData(int section, int variable, double tolerance,
                                                        ox_wp_data_type* xType, int* xBytes, const double** x,
                                                        ox_wp_data_type* yType, int* yBytes, const double** y) {
  calculator->dataFile = dataFile;
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return 1;
  const int curve = variable - static_cast<int>(s->mSweepVariables.size());
  if (curve < 0) return 1;
  return calculator->calcGetReducedCurveData(cPostProcessCurveDescription(s, static_cast<unsigned>(curve)), tolerance,
                                             xType, xBytes, x, yType, yBytes, y);
}

int cOxWaveformParserInterface::calcReleaseCalculator() {
  // The id is saved first because the fields are reset before releaseSection needs it. An id of 0
  // means that no section was made here.
  const int id = calculator->calculatorSectionIdentifier;
  calculator->calculatorSection = nullptr;
  calculator->calculatorSectionIdentifier = 0;
  calculator->releaseCalculator();
  if (id != 0) releaseSection(id, false);
  releaseTmpSpeedupData();
  return 0;
}

int cOxWaveformParserInterface::getCalculatorSectionId() const { return calculator->calculatorSectionIdentifier; }

}  // namespace ox3
