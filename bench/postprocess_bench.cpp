// Whole-curve operations on curves of 2^24 points against hand-written
// loops over the same arrays:
// - cOpMinus on a shared grid (the shared-x kernel; the four-argument form
//   with its grid test, on x/y curves and on curves over one sweep
//   variable) against r[i] = a[i] - b[i] with the same NaN tests: the
//   kernel at least 70 % of the loop's speed;
// - cOpMinus on two interleaved axes (the merge kernel) against a
//   two-pointer loop interpolating both: within 3x;
// - buildX of two interleaved axes against a two-pointer merge: within 3x.
// The shared-x kernel's share of the bare loop is also printed from one
// run that times both alternately.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "bench/benchRatio.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/operators/baseExpressionArithmeticOperators.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace {

namespace op = baseExpressionOperator;
using ox3::cCurvePlotVariable;
using ox3::cPostProcessCurveDescription;

// At this size one array of doubles takes 128 MiB and an x/y curve 256 MiB, so the figures depend
// on memory traffic as much as on arithmetic.
constexpr unsigned kCount = 1u << 24;
// Handed to the kernels as the monotony of both operands. It holds because each axis here is step
// * k + shift with a positive step; an axis filled in another way needs its own value.
constexpr auto kUp = ox3::derivedCurveFunction::monotony_strictly_increasing;

// Sine and cosine of finite arguments are finite, so the NaN tests in the loops are paid for at
// each point but their undefined branch is not taken.
double valueA(unsigned i) { return std::sin(i * 1e-3); }
double valueB(unsigned i) { return std::cos(i * 1e-3); }

// x/y curves of kCount points in one section: a at x = step * i, b at
// step * i + shift.
struct cCurves {
  cCurves(double step, double shift) : section(file.addDataSection("data", "")) {
    a = add("a", step, 0, valueA);
    b = add("b", step, shift, valueB);
  }
  // Returns an index, not a pointer: x() and y() look the curve up again on each call, so nothing
  // is held across a further add. The shift moves only x; value gets the bare point number.
  unsigned add(const char* name, double step, double shift, double (*value)(unsigned)) {
    const unsigned i = section->addVariable(
        file.addType(name, ox3::curvePlotProperties::data_type(30), ox3::curvePlotDataType::volt), name);
    cCurvePlotVariable& curve = section->mVariables[i];
    curve.xType = file.addType("t", ox3::curvePlotProperties::data_type(18), ox3::curvePlotDataType::second);
    curve.setSize(kCount);
    // One block holds both halves: x in [0, kCount), y in [kCount, 2 * kCount). y() relies on this
    // layout.
    double* values = curve.values<double>();
    for (unsigned k = 0; k < kCount; ++k) {
      values[k] = step * k + shift;
      values[kCount + k] = value(k);
    }
    // Has to follow the loop above, since monotony can only be derived from x values already
    // written.
    curve.computeMonotonyType();
    return i;
  }
  const double* x(unsigned i) const { return section->mVariables[i].values<double>(); }
  const double* y(unsigned i) const { return x(i) + kCount; }

  // Must stay declared before section: members are initialised in declaration order, and section's
  // initialiser calls addDataSection on this object.
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotDataSection* section;
  unsigned a = 0, b = 0;
};

void BM_BareLoopMinus(benchmark::State& state) {
  std::vector<double> a(kCount), b(kCount), r(kCount);
  for (unsigned i = 0; i < kCount; ++i) a[i] = valueA(i), b[i] = valueB(i);
  const double undefined = std::nan("");
  for (auto _ : state) {
    // A plain subtraction would pass a NaN on by itself; the explicit tests keep the work equal to
    // that of the kernel this loop is compared with.
    for (unsigned i = 0; i < kCount; ++i) r[i] = std::isnan(a[i]) || std::isnan(b[i]) ? undefined : a[i] - b[i];
    // Together with ClobberMemory this makes the stored results count as observed. Without the
    // pair the compiler could drop the loop.
    benchmark::DoNotOptimize(r.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

void BM_SharedXKernelMinusShare(benchmark::State& state) {
  // With a shift of 0 both axes are computed by the same expression and agree bit for bit. The
  // kernel call below relies on that: it is given a's x array and none for b.
  cCurves curves(1e-6, 0);
  // The result is a curve of the section, stored as the program stores it.
  const unsigned result = curves.add("r", 1e-6, 0, valueA);
  // Taken after the last add, so that the pointer refers to the curve's final storage.
  double* rx = curves.section->mVariables[result].values<double>();
  double* ry = rx + kCount;
  std::vector<double> a(kCount), b(kCount), r(kCount);
  for (unsigned i = 0; i < kCount; ++i) a[i] = valueA(i), b[i] = valueB(i);
  ox3::cPostProcessCurveDescriptionUser user;
  op::cOpMinus minus;
  auto ours = [&] {
    user.applyOperatorToTwoCurvesImpl<op::cOpMinus, double, double, double, double, double>(
        rx, ry, kCount, curves.x(curves.a), curves.y(curves.a), 1, curves.y(curves.b), 1, minus, kUp,
        kUp);
    benchmark::DoNotOptimize(ry);
    benchmark::ClobberMemory();
  };
  const double undefined = std::nan("");
  auto bare = [&] {
    for (unsigned i = 0; i < kCount; ++i) r[i] = std::isnan(a[i]) || std::isnan(b[i]) ? undefined : a[i] - b[i];
    benchmark::DoNotOptimize(r.data());
    benchmark::ClobberMemory();
  };
  // One untimed run of each side keeps first-run costs out of the comparison.
  ours();
  bare();
  ox3::bench::cRatioTimes t;
  // Each pass overwrites t, so only the last would be reported. The registration below therefore
  // fixes the count at one and leaves the repetition to timeAlternately.
  for (auto _ : state) t = ox3::bench::timeAlternately(ours, bare, 15);
  ox3::bench::reportSpeedShare(state, t, 0.7);
}
BENCHMARK(BM_SharedXKernelMinusShare)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SharedXKernelMinus(benchmark::State& state) {
  cCurves curves(1e-6, 0);
  // The vectors are zero-filled here, which touches their pages before the timed loop starts.
  std::vector<double> rx(kCount), ry(kCount);
  ox3::cPostProcessCurveDescriptionUser user;
  op::cOpMinus minus;
  for (auto _ : state) {
    user.applyOperatorToTwoCurvesImpl<op::cOpMinus, double, double, double, double, double>(
        rx.data(), ry.data(), kCount, curves.x(curves.a), curves.y(curves.a), 1, curves.y(curves.b), 1, minus, kUp,
        kUp);
    benchmark::DoNotOptimize(ry.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

// The four-argument form: the grid test on both axes, then the kernel.
void BM_SharedXFormMinus(benchmark::State& state) {
  cCurves curves(1e-6, 0);
  // Filled like an operand, so the target already has kCount points and touched storage when
  // timing starts.
  const unsigned result = curves.add("r", 1e-6, 0, valueA);
  ox3::cPostProcessCurveDescriptionUser user;
  op::cOpMinus minus;
  cPostProcessCurveDescription target(curves.section, result);
  const cPostProcessCurveDescription a(curves.section, curves.a), b(curves.section, curves.b);
  for (auto _ : state) {
    if (!user.applyOperatorToTwoCurves(target, a, b, minus)) {
      // SkipWithError only marks the run as failed; the break is needed to leave the loop.
      state.SkipWithError("no shared grid");
      break;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

// The same on two curves over one sweep variable, as a simulator writes
// them: one x array, so the grid test is free.
void BM_SharedXFormMinusOneSweep(benchmark::State& state) {
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotDataSection* section = file.addDataSection("data", "");
  const unsigned t = section->addSweepVariable(
      file.addType("t", ox3::curvePlotProperties::data_type(18), ox3::curvePlotDataType::second), "t", 0);
  cCurvePlotVariable& sweep = section->mSweepVariables[t];
  sweep.setSize(kCount);
  for (unsigned k = 0; k < kCount; ++k) sweep.values<double>()[k] = 1e-6 * k;
  sweep.computeMonotonyType();
  // Unlike cCurves::add, this writes kCount values only, all of them y, and sets no xType: the x
  // values are those of the sweep variable filled above.
  auto dense = [&](const char* name, double (*value)(unsigned)) {
    const unsigned i = section->addVariable(
        file.addType(name, ox3::curvePlotProperties::data_type(18), ox3::curvePlotDataType::volt), name);
    cCurvePlotVariable& curve = section->mVariables[i];
    curve.setSize(kCount);
    for (unsigned k = 0; k < kCount; ++k) curve.values<double>()[k] = value(k);
    return i;
  };
  const unsigned a = dense("a", valueA), b = dense("b", valueB);
  const unsigned result = section->addVariable(
      file.addType("r", ox3::curvePlotProperties::data_type(30), ox3::curvePlotDataType::volt), "r");
  // The result, in contrast to its operands, has room for x and y, hence the 2 * kCount values
  // filled below.
  cCurvePlotVariable& out = section->mVariables[result];
  out.setSize(kCount);
  std::fill(out.values<double>(), out.values<double>() + 2 * size_t(kCount), 0.0);  // touched before timing
  ox3::cPostProcessCurveDescriptionUser user;
  op::cOpMinus minus;
  cPostProcessCurveDescription target(section, result);
  const cPostProcessCurveDescription first(section, a), second(section, b);
  for (auto _ : state) {
    if (!user.applyOperatorToTwoCurves(target, first, second, minus)) {
      state.SkipWithError("no shared grid");
      break;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

// a at even, b at odd x; the result on the 2 kCount - 2 values both cover.
std::vector<double> interleavedAxis() {
  // With 4 points instead of kCount, a lies at 0 2 4 6 and b at 1 3 5 7; both cover 1 to 6, which
  // is 2 * 4 - 2 values. No result point needs extrapolation.
  std::vector<double> x(2 * kCount - 2);
  for (size_t i = 0; i < x.size(); ++i) x[i] = double(i + 1);
  return x;
}

void BM_HandWrittenMergeMinus(benchmark::State& state) {
  cCurves curves(2, 1);
  const std::vector<double> x = interleavedAxis();
  std::vector<double> y(x.size());
  const double *xa = curves.x(curves.a), *ya = curves.y(curves.a);
  const double *xb = curves.x(curves.b), *yb = curves.y(curves.b);
  const double undefined = std::nan("");
  for (auto _ : state) {
    // Both pointers restart for each pass and then only move forward, so a pass is linear in the
    // number of points.
    size_t ia = 0, ib = 0;
    for (size_t i = 0; i < x.size(); ++i) {
      // The loops below move each pointer to the segment containing t. Their bound stops at kCount
      // - 2, keeping index + 1 valid; the last t, 2 * kCount - 2, is thus reached as the right end
      // of a's last segment.
      const double t = x[i];
      while (ia + 2 < kCount && t >= xa[ia + 1]) ++ia;
      while (ib + 2 < kCount && t >= xb[ib + 1]) ++ib;
      // All four segment ends are tested, so a NaN at the right end also makes the result
      // undefined where t falls exactly on the left one.
      if (std::isnan(ya[ia]) || std::isnan(ya[ia + 1]) || std::isnan(yb[ib]) || std::isnan(yb[ib + 1])) {
        y[i] = undefined;
        continue;
      }
      // At t = 5, a is halfway between its points at 4 and 6 (weight 0.5), while b has a point at
      // 5 (weight 0). At even t the roles swap.
      const double a = ya[ia] + (ya[ia + 1] - ya[ia]) * (t - xa[ia]) / (xa[ia + 1] - xa[ia]);
      const double b = yb[ib] + (yb[ib + 1] - yb[ib]) * (t - xb[ib]) / (xb[ib + 1] - xb[ib]);
      y[i] = a - b;
    }
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * x.size());
}

void BM_MergeKernelMinus(benchmark::State& state) {
  cCurves curves(2, 1);
  const std::vector<double> x = interleavedAxis();
  std::vector<double> y(x.size());
  ox3::cPostProcessCurveDescriptionUser user;
  op::cOpMinus minus;
  for (auto _ : state) {
    // The form with six value types takes an x array and a point count for each operand. The
    // result axis is prepared beforehand, so building it is not part of this time.
    user.applyOperatorToTwoCurvesImpl<op::cOpMinus, double, double, double, double, double, double>(
        x.data(), y.data(), unsigned(x.size()), curves.x(curves.a), curves.y(curves.a), 1, kCount,
        curves.x(curves.b), curves.y(curves.b), 1, kCount, minus, kUp, kUp);
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * x.size());
}

void BM_HandWrittenMergeAxes(benchmark::State& state) {
  cCurves curves(2, 1);
  const double *xa = curves.x(curves.a), *xb = curves.x(curves.b);
  // Touched once before timing: the first touch of a page costs more than
  // the merge itself.
  std::vector<double> x(2 * size_t(kCount));
  for (auto _ : state) {
    // clear() keeps the capacity of 2 * kCount, so the push_backs below never reallocate.
    x.clear();
    size_t ia = 0, ib = 0;
    while (ia < kCount && ib < kCount) {
      if (xa[ia] < xb[ib]) {
        x.push_back(xa[ia++]);
      } else if (xb[ib] < xa[ia]) {
        x.push_back(xb[ib++]);
      } else {
        // Equal x values are stored once and both pointers advance, which keeps the result
        // strictly increasing. Even and odd axes never meet here, so this branch costs only its
        // comparisons.
        x.push_back(xa[ia++]);
        ++ib;
      }
    }
    benchmark::DoNotOptimize(x.data());
    benchmark::ClobberMemory();
  }
  // Items are the input points of both axes.
  state.SetItemsProcessed(int64_t(state.iterations()) * 2 * kCount);
}

void BM_BuildXInterleaved(benchmark::State& state) {
  cCurves curves(2, 1);
  ox3::cPostProcessCurveDescriptionUser user;
  const std::vector<cPostProcessCurveDescription> list = {cPostProcessCurveDescription(curves.section, curves.a),
                                                          cPostProcessCurveDescription(curves.section, curves.b)};
  cCurvePlotVariable axis;
  // This axis belongs to no section and is given no type, so its element size is set by hand
  // before buildX uses it.
  axis.elementSize = sizeof(double);
  user.buildX(list, axis, true, false);
  for (auto _ : state) {
    // The axes share no value, so their union has exactly 2 * kCount points. The size check stops
    // the run if any were lost or merged, as a shorter axis would make the timing meaningless. The
    // whole union is wanted here, not just the overlap as in interleavedAxis.
    if (!user.buildX(list, axis, true, false) || axis.size() != 2 * kCount) {
      state.SkipWithError("no merged axis");
      break;
    }
    benchmark::DoNotOptimize(axis.data);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 2 * kCount);
}

}  // namespace

// Benchmarks run in registration order by default, so each hand-written loop comes just ahead of
// the forms measured against it.
BENCHMARK(BM_BareLoopMinus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedXKernelMinus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedXFormMinus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedXFormMinusOneSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandWrittenMergeMinus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeKernelMinus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandWrittenMergeAxes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildXInterleaved)->Unit(benchmark::kMillisecond);
