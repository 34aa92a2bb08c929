/*
 * Forwards each operation on a spectral run's curves to one of five curve handles and keeps no
 * state beyond them. The set functions record which section and index a handle stands for, and the
 * accessors, checks and create functions then work on that same handle. The order of calls follows
 * from this: name an argument before loading or checking it, and name or create an output curve
 * before asking for a reference to it.
 */
#include "waveform/spectral/cFFTAnalysisArguments.h"

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

void cFFTAnalysisArguments::clear() {
  firstArgumentHandle.clear();
  firstResampledHandle.clear();
  secondArgumentHandle.clear();
  secondResampledHandle.clear();
  resultHandle.clear();
}

void cFFTAnalysisArguments::setFirstArgumentCurve(cCurvePlotDataSection* section, unsigned curve) {
  firstArgumentHandle.setCurve(section, curve);
}

// In a sweep matrix the section and index alone do not say which sub-curve is meant, so the
// permutation and cut go into the handle with them.
void cFFTAnalysisArguments::setFirstArgumentCurve(cCurvePlotDataSection* section, unsigned curve,
                                                  const std::vector<unsigned>& permutation,
                                                  const std::vector<unsigned>& cut) {
  firstArgumentHandle.setCurve(section, curve, permutation, cut);
}

void cFFTAnalysisArguments::setSecondArgumentCurve(cCurvePlotDataSection* section, unsigned curve) {
  secondArgumentHandle.setCurve(section, curve);
}

void cFFTAnalysisArguments::setSecondArgumentCurve(cCurvePlotDataSection* section, unsigned curve,
                                                   const std::vector<unsigned>& permutation,
                                                   const std::vector<unsigned>& cut) {
  secondArgumentHandle.setCurve(section, curve, permutation, cut);
}

void cFFTAnalysisArguments::setFirstResampledCurve(cCurvePlotDataSection* section, unsigned curve) {
  firstResampledHandle.setCurve(section, curve);
}

void cFFTAnalysisArguments::setSecondResampledCurve(cCurvePlotDataSection* section, unsigned curve) {
  secondResampledHandle.setCurve(section, curve);
}

void cFFTAnalysisArguments::setResultCurve(cCurvePlotDataSection* section, unsigned curve) {
  resultHandle.setCurve(section, curve);
}

// The accessors ask the handle at each call and cache nothing, so after a set or a clear the next
// call follows the new naming. They return references, not copies: writing through one changes the
// curve itself.
cCurvePlotVariable& cFFTAnalysisArguments::firstArgument() { return firstArgumentHandle.curve(); }
const cCurvePlotVariable& cFFTAnalysisArguments::firstArgument() const { return firstArgumentHandle.curve(); }
cCurvePlotVariable& cFFTAnalysisArguments::secondArgument() { return secondArgumentHandle.curve(); }
const cCurvePlotVariable& cFFTAnalysisArguments::secondArgument() const { return secondArgumentHandle.curve(); }
cCurvePlotVariable& cFFTAnalysisArguments::resultCurve() { return resultHandle.curve(); }
const cCurvePlotVariable& cFFTAnalysisArguments::resultCurve() const { return resultHandle.curve(); }
cCurvePlotVariable& cFFTAnalysisArguments::firstResampledCurve() { return firstResampledHandle.curve(); }
cCurvePlotVariable& cFFTAnalysisArguments::secondResampledCurve() { return secondResampledHandle.curve(); }

const cCurvePlotDataType* cFFTAnalysisArguments::getFirstArgumentXAxisTypePtr() const {
  return firstArgumentHandle.getXAxisTypePtr();
}

// Not const, unlike the checks, because it brings data in rather than just looking at the handle.
bool cFFTAnalysisArguments::loadFirstArgument(std::string& message) { return firstArgumentHandle.load(true, message); }

bool cFFTAnalysisArguments::checkFirstArgument(std::string& message) const {
  return firstArgumentHandle.checkCurve(message);
}

bool cFFTAnalysisArguments::checkSecondArgument(std::string& message) const {
  return secondArgumentHandle.checkCurve(message);
}

// Uses the handle's plain check, not checkCurve as the arguments do, so the result is not held to
// a numeric kind here. Its type is given by createResultVariableIfNecessary.
bool cFFTAnalysisArguments::checkResult(std::string& message) const { return resultHandle.check(message); }

// Call this before firstResampledCurve(), which throws while the handle names no curve. A curve
// created here is entered in the handle, so no separate setFirstResampledCurve is needed.
bool cFFTAnalysisArguments::createFirstResampledVariableIfNecessary(const cCurvePlotDataType* type,
                                                                    cCurvePlotDataSection* section,
                                                                    std::string& message) {
  return firstResampledHandle.createVariableIfNecessary(type, section, message);
}

bool cFFTAnalysisArguments::createSecondResampledVariableIfNecessary(const cCurvePlotDataType* type,
                                                                     cCurvePlotDataSection* section,
                                                                     std::string& message) {
  return secondResampledHandle.createVariableIfNecessary(type, section, message);
}

bool cFFTAnalysisArguments::createResultVariableIfNecessary(const cCurvePlotDataType* type,
                                                            cCurvePlotDataSection* section, std::string& message) {
  return resultHandle.createVariableIfNecessary(type, section, message);
}

std::string cFFTAnalysisArguments::getCompleteFirstArgumentName() const { return firstArgumentHandle.getCompleteName(); }

std::string cFFTAnalysisArguments::getCompleteSecondArgumentName() const {
  return secondArgumentHandle.getCompleteName();
}

// Takes the pointer instead of calling resultCurve(), which would throw for a handle that names
// nothing. A curve that exists but is unnamed also gives an empty string, so an empty answer does
// not prove that the result is missing.
std::string cFFTAnalysisArguments::getResultCurveName() const {
  const cCurvePlotVariable* curve = resultHandle.getCurvePtr();
  return curve ? curve->name : std::string();
}

}  // namespace ox3
