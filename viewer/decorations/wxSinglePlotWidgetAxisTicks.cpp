/*
 * Chooses the step between axis ticks, fills tickLabels with positions and texts, and then thins
 * out what repeats or collides. A range first gets a distance, linear or by time unit, and a
 * number of ticks per label. The first visible tick is found from these, and a walk adds ticks up
 * to the visible end. Steps that vanish in rounding or fall on one pixel are reported, and the
 * list can then be refilled with offsets from the origin. The later passes edit tickLabels in
 * place and rely on its order.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/decorations/plotPixel.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"

using namespace singlePlotWidgetAxis;

namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86400;
constexpr double kSecondsPerWeek = 604800;
constexpr double kSecondsPerMonth = 2592000;  // 30 days
constexpr double kSecondsPerYear = 31536000;  // 365 days

// A count of ticks or steps taken from a double; far beyond any layout
// but still safe to double and multiply in 64 bits.
long long axisTicksCount(double value) {
  constexpr double bound = 1LL << 40;
  // The negated test is also true for a NaN, which becomes 0. Without it a NaN would reach the
  // cast below, where the result is undefined.
  if (!(value > -bound)) return value != value ? 0 : -(1LL << 40);
  return static_cast<long long>(std::min(value, bound));
}

// count modulo ticksPerLabel with the sign of count; 0 for what is not a
// number.
long long axisTicksRemainder(long double count, int ticksPerLabel) {
  if (!std::isfinite(count)) return 0;
  // Only the distance to a multiple matters to the walk: -7 with 5 ticks per label gives -2, and
  // two steps later both -5 and 0 are multiples of 5.
  return static_cast<long long>(ticksPerLabel != 0 ? std::fmod(count, static_cast<long double>(ticksPerLabel)) : 0);
}

int axisTicksTextWidth(gtkOxMemoryDrawContextInverted& dc, const std::string& text) {
  if (text.empty()) return 0;
  int width = 0, height = 0;
  dc.getDcTextExtent(ox3::cOxString(text), width, height);
  return width;
}

// Base distance and labels per tick of a time-unit class.
struct cAxisTicksTimeUnit {
  double base;
  int ticksPerLabel;
};

// Seconds have no entry, so they must be handled before the call. From time_years on, each class
// is ten times the one before: time_years + 2 gives a base of 100 years.
cAxisTicksTimeUnit axisTicksTimeUnit(int timeClass) {
  switch (timeClass) {
    case time_minutes: return {kSecondsPerMinute, 5};
    case time_hours: return {kSecondsPerHour, 6};
    case time_days: return {kSecondsPerDay, 7};
    case time_weeks: return {kSecondsPerWeek, 4};
    case time_months: return {kSecondsPerMonth, 6};
    default: return {std::pow(10.0, timeClass - time_years) * kSecondsPerYear, 5};
  }
}

}  // namespace

// ---- writing a value

std::string wxSinglePlotWidgetAxis::doubleToStr(int precision, double value, double& roundingError) const {
  // The digits are held as a whole number o in units of 1/t. For 12345 at precision 2 the mantissa
  // is 1.2345, t is 100 and o is 123, so the text is "1.23e4" and roundingError is 45.
  roundingError = 0;
  if (value == 0) return "0.0";
  std::string text;
  double v = value;
  if (v < 0) text = "-", v = -v;
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : text + "inf";
  int exponent = static_cast<int>(std::log10(v));
  // The cast cuts towards zero, which is one too high for most values below 1: 0.05 has a
  // logarithm of about -1.3, gets -1, and is lowered to -2 because 0.1 exceeds it.
  if (v < 1 && std::pow(10.0, exponent) > v) --exponent;
  const bool exponentForm = exponent < -3 || exponent > 3;
  double scale = 1, mantissa = v;
  if (exponentForm) {
    scale = std::pow(10.0, -exponent);
    // For the tiniest values 10 to the power of -exponent overflows to infinity, so the mantissa
    // is found by dividing instead.
    mantissa = std::isfinite(scale) ? v * scale : v / std::pow(10.0, exponent);
  }
  // The fixed form keeps values below 10000; so many decimals would not
  // fit 64 bits, and no caller asks for them.
  precision = std::clamp(precision, 0, 14);
  std::uint64_t t = 1;
  for (int i = 0; i < precision; ++i) t *= 10;
  std::uint64_t o = static_cast<std::uint64_t>(std::round(mantissa * static_cast<double>(t)));
  // A value too small for the precision loses its sign as well, and the whole of it counts as
  // error: -0.002 at precision 2 gives "0.0" with an error of 0.002.
  if (o == 0) {
    roundingError = v;
    return "0.0";
  }
  // Rounding can carry the mantissa up to 10. For 999600 at precision 2, o is 1000 and t is 100;
  // raising the exponent to 6 and t to 1000 gives "1.e6" instead of "10.e5".
  if (exponentForm && o / t >= 10) {
    ++exponent;
    t *= 10;
    scale = std::pow(10.0, -exponent);
  }
  roundingError = std::abs(v - (static_cast<double>(o) / static_cast<double>(t)) / scale);
  text += std::to_string(o / t);
  text += '.';
  std::uint64_t rest = o - (o / t) * t, unit = t;
  // Stopping at a rest of 0 drops trailing zeros, so 2.5 at precision 3 stays "2.5" and 2 becomes
  // "2.". Zeros before a later digit are kept, as in "1.05".
  for (int i = 0; i < precision && rest != 0; ++i) {
    unit /= 10;
    const std::uint64_t digit = rest / unit;
    text += static_cast<char>('0' + digit);
    rest -= digit * unit;
  }
  if (exponentForm) text += "e" + std::to_string(exponent);
  return text;
}

std::string wxSinglePlotWidgetAxis::doubleToStr(int precision, double value) const {
  double error = 0;
  return doubleToStr(precision, value, error);
}

// ---- distances

void wxSinglePlotWidgetAxis::computeTickDistance(double a, double b, double& distance) {
  const double span = std::abs(b - a);
  // A distance of 0 tells computeTicksLinearAll that there is no usable step.
  if (!std::isfinite(span)) {
    distance = 0;
    return;
  }
  // Starts from the power of ten at or below the span and goes down until three steps fit: 70
  // gives 10, while 25 starts at 10, fails because 30 exceeds 25, and ends at about 1.
  distance = span == 0 ? 10 : std::pow(10.0, std::floor(std::log10(span)));
  while (3 * distance > span) distance *= 0.1;
}

int wxSinglePlotWidgetAxis::computeTicksLinearAll(double labelPitch, double endPixel, double a, double b,
                                                  double& distance, int& ticksPerLabel) {
  const double span = b - a;
  if (distance > 0) {
    // With fewer than ten steps the distance is split so that labels still land on the old steps.
    // A span of 40 with distance 10 gets ticks every 2 and 5 per label; a span of 70 gets ticks
    // every 5 and 2 per label.
    ticksPerLabel = 2;
    if (10 * distance > span) {
      if (span < 5 * distance)
        distance *= 0.2, ticksPerLabel = 5;
      else
        distance *= 0.5, ticksPerLabel = 2;
    }
  }
  // Number of labels that fit between the origin and endPixel, at least 1 so that the doubling
  // below ends.
  long long room = labelPitch > 0 ? axisTicksCount((endPixel - originPixel) / labelPitch) : 1;
  if (room <= 0) room = 1;
  long long perLabel = std::max(ticksPerLabel, 1);
  // Doubling goes on until the labels fit. With room for 3 labels, a span of 70 and a distance of
  // 5 there are 14 steps, so 2 ticks per label grow to 4 (12 steps covered) and then to 8 (24).
  const long long count = distance > 0 ? std::max(axisTicksCount(span / distance), 1LL) : 1;
  while (perLabel * room < count) perLabel *= 2;
  ticksPerLabel = static_cast<int>(std::min<long long>(perLabel, 1 << 30));
  if (ticksPerLabel == 0) ticksPerLabel = 1;
  return ticksPerLabel;
}

void wxSinglePlotWidgetAxis::computeFirstTick(double visibleMin, double distance, double& anchor,
                                              long long& tickIndex, long double& tickValue, int ticksPerLabel,
                                              bool& precisionLost) const {
  // Counts of distances stay in extended precision: far from zero they
  // exceed 64 bits, and only their remainder is needed.
  anchor = distance * (std::trunc(minValue / distance) - 5);
  const long double d = distance;
  tickValue = anchor + std::trunc((visibleMin - anchor) / d) * d;
  // The nudge of a hundredth of a step away from zero keeps a quotient such as 1.9999 from being
  // cut to 1. The index counts from zero, not from the visible edge, so labels stay on the same
  // values when the view moves.
  const long double index = std::trunc((tickValue < 0 ? tickValue - 0.01L * d : tickValue + 0.01L * d) / d);
  tickIndex = axisTicksRemainder(index, ticksPerLabel);
  // Moves to the first tick not below visibleMin. With minValue and visibleMin at 23 and a
  // distance of 10, the anchor is -30, tickValue starts at 20 with index 2 and ends at 30 with
  // index 3.
  while (visibleMin > tickValue) {
    const long double next = tickValue + d;
    // Far from zero a step can be too small to change the value, and the loop would never end. The
    // flag is only ever set here, so the caller must clear it beforehand.
    if (next == tickValue) {
      precisionLost = true;
      break;
    }
    tickValue = next;
    ++tickIndex;
  }
}

int wxSinglePlotWidgetAxis::computeTimeStampPrecision(double a, double b) {
  // The class is judged by half the span, so a unit is used once more than two of it are visible:
  // three hours give 5400 seconds and time_hours, exactly two hours still give time_minutes.
  const double h = std::abs(b - a) / 2;
  if (!(h > kSecondsPerMinute)) return time_seconds;
  if (h <= kSecondsPerHour) return time_minutes;
  if (h <= kSecondsPerDay) return time_hours;
  if (h <= kSecondsPerWeek) return time_days;
  if (h <= kSecondsPerMonth) return time_weeks;
  if (h < kSecondsPerYear) return time_months;
  // A span that is not finite counts as the largest class.
  const double decades = std::floor(std::log10(h / kSecondsPerYear));
  // Each further factor of ten is one class more: a span of 400 years has a half of 200, so 2 is
  // added. The limit of 300 keeps the cast defined and the base of the class finite.
  return time_years + static_cast<int>(std::min(decades, 300.0));
}

int wxSinglePlotWidgetAxis::computeTickDistanceTimeStamp(double a, double b, double& distance, int& ticksPerLabel) {
  const int timeClass = computeTimeStampPrecision(a, b);
  if (timeClass == time_seconds) {
    // For seconds the distance is left unset and 0 is returned, so the caller has to find the step
    // in another way.
    ticksPerLabel = 1;
    return 0;
  }
  const double s = std::abs(b - a);
  const auto [base, perLabel] = axisTicksTimeUnit(timeClass);
  double d = base;
  if (s > 10 * base) {
    double v = base;
    if (s > 200 * base) {
      v = 10 * base;
      while (s > 200 * v && std::isfinite(v)) v *= 10;
    }
    // Many units are visible, so the step is 1, 2 or 5 times v: 40 hours get a step of 2 hours,
    // and 100 minutes a step of 5 minutes.
    d = s <= 30 * v ? v : s <= 50 * v ? 2 * v : 5 * v;
  } else if (timeClass <= time_days) {
    // Splits the unit into 2, 4 or 6 parts. For hours these are steps of 30 minutes from 5 hours
    // on, 15 minutes from 3 hours on, and 10 minutes below that.
    d = s >= 5 * base ? base / 2 : s < 3 * base ? base / 6 : base / 4;
  } else if (timeClass <= time_years) {
    // Weeks step by days, months by weeks, years by months.
    static constexpr double finer[] = {kSecondsPerDay, kSecondsPerWeek, kSecondsPerMonth};
    // The subtraction needs weeks, months and years to be consecutive enumerators in this order.
    if (s < 5 * base) d = finer[timeClass - time_weeks];
  } else if (s < 10 * base) {
    if (s >= 5 * base) {
      d = base / 2;
    } else if (s >= 3 * base) {
      d = 0.2 * base;
    } else {
      double v = 0.1 * base;
      while (s < 3 * v && v > 0) v *= 0.1;
      d = s >= 10 * v ? v : s >= 5 * v ? v / 2 : 0.2 * v;
    }
  }
  ticksPerLabel = perLabel;
  // The ratio is cut to a whole number, so a month stepped by weeks gets 4 ticks per label and a
  // year stepped by months gets 12.
  if (d != base) ticksPerLabel = static_cast<int>(d > base ? d / base : base / d);
  distance = d;
  return timeClass;
}

// ---- precision and extents

void wxSinglePlotWidgetAxis::computeRequiredPrecision(double a, double b, double distance, int& precision) const {
  const double f = labelScaleFactor;
  const double largest = std::max(std::abs(f * a), std::abs(f * b));
  const int e = computeExponent(largest);
  const int g = e + 3;
  const int m = computeExponent(f * distance);
  // The range 0 to 6 for g means exponents -3 to 3, where doubleToStr writes the fixed form and
  // decimals count from the point. Otherwise they count from the leading digit: exponents 5 and 3
  // give 2 decimals, 1 and -1 give 1.
  precision = (g >= 0 && g <= 6) ? -m : e - m;
  if (precision < 0) precision = 0;
}

void wxSinglePlotWidgetAxis::computeLabelPrecision(double a, double b, double distance, int& precision) {
  computeRequiredPrecision(a, b, distance, precision);
  precision = std::min(precision, 10);
}

void wxSinglePlotWidgetAxis::getTextExtent(gtkOxMemoryDrawContextInverted& dc, int precision, const double& value,
                                           int& width, int& height) const {
  dc.getDcTextExtent(ox3::cOxString(doubleToStr(precision, value * labelScaleFactor)), width, height);
}

void wxSinglePlotWidgetAxis::computeLabelPrecision(gtkOxMemoryDrawContextInverted& dc, double a, double b,
                                                   double distance, int& precision, int& width, int& height) {
  computeLabelPrecision(a, b, distance, precision);
  width = 1, height = 1;
  // The step and both ends stand in for all labels, so the size is known before any tick exists.
  for (double v : {distance, a, b}) {
    int w = 0, h = 0;
    getTextExtent(dc, precision, v, w, h);
    width = std::max(width, w), height = std::max(height, h);
  }
}

void wxSinglePlotWidgetAxis::computeLabelPrecision(gtkOxMemoryDrawContextInverted& dc, double a, double b,
                                                   double distance, int& precision, int maxWidth, int& width,
                                                   int& height) {
  computeLabelPrecision(a, b, distance, precision);
  // Precision is only lowered, and each value starts with what the one before left. It stops at 2
  // even if the text is still wider than maxWidth.
  for (double v : {std::abs(distance), std::abs(a), std::abs(b)}) {
    getTextExtent(dc, precision, v, width, height);
    while (width > maxWidth && precision > 2) {
      --precision;
      getTextExtent(dc, precision, v, width, height);
    }
  }
}

void wxSinglePlotWidgetAxis::computeTicksLabeTextExtent(gtkOxMemoryDrawContextInverted& dc, int& width,
                                                        int& height) {
  width = 0, height = 0;
  for (const auto& tick : tickLabels) {
    if (tick.text.empty()) continue;
    int w = 0, h = 0;
    dc.getDcTextExtent(ox3::cOxString(tick.text), w, h);
    width = std::max(width, w), height = std::max(height, h);
  }
}

double wxSinglePlotWidgetAxis::computeLabelTextWidth(double a, double b, double c, int precision,
                                                     double characterWidth) const {
  if (characterWidth <= 0) return 0;
  size_t characters = 0;
  // Estimates the width without a draw context, from the longest text: 7 characters of width 6
  // give 42.
  for (double v : {c, a, b}) characters = std::max(characters, doubleToStr(precision, labelScaleFactor * v).size());
  return static_cast<double>(characters) * characterWidth;
}

// ---- duplicates and relative labels

void wxSinglePlotWidgetAxis::computeDeltaLabels(gtkOxMemoryDrawContextInverted& dc, int referenceIndex,
                                                double labelStep) {
  int labelPrecision = 0, width = 0, height = 0;
  // The range from 0 to the number of ticks times the step covers the largest difference that
  // evenly spaced labels can show.
  computeLabelPrecision(dc, 0, static_cast<double>(tickLabels.size()) * labelStep, labelStep, labelPrecision, width,
                        height);
  computeDeltaLabels(dc, labelPrecision, referenceIndex, labelStep);
}

void wxSinglePlotWidgetAxis::computeDeltaLabels(gtkOxMemoryDrawContextInverted&, int labelPrecision,
                                                int referenceIndex, double) {
  if (referenceIndex < 0 || static_cast<size_t>(referenceIndex) >= tickLabels.size()) return;
  const double reference = tickLabels[referenceIndex].value;
  for (size_t i = 0; i < tickLabels.size(); ++i) {
    auto& tick = tickLabels[i];
    // The reference keeps its absolute text, and ticks without a label stay without one. With a
    // reference of 100, the label at 105 becomes "5.".
    if (static_cast<int>(i) == referenceIndex || tick.text.empty()) continue;
    tick.text = doubleToStr(labelPrecision, (tick.value - reference) * labelScaleFactor);
  }
}

void wxSinglePlotWidgetAxis::computeDeltaLabelsLog(gtkOxMemoryDrawContextInverted& dc, int labelPrecision) {
  // The step is passed as 0 because the overload called does not read it.
  computeDeltaLabels(dc, labelPrecision, referenceLabelIndex, 0);
}

bool wxSinglePlotWidgetAxis::checkLabelsContainZero() const {
  return std::any_of(tickLabels.begin(), tickLabels.end(), [](const auto& tick) { return tick.value == 0; });
}

// Within a run of equal texts the label with the smallest rounding error survives, and the earlier
// one on a tie. At precision 1 the values 1.06, 1.1 and 1.14 all read "1.1", and only the one at
// 1.1 keeps its text. Unlabelled ticks do not end a run.
void wxSinglePlotWidgetAxis::removeDuplicatedLabels() {
  singlePlotWidgetAxis::cTickLabel* representative = nullptr;
  for (auto& tick : tickLabels) {
    if (tick.text.empty()) continue;
    if (representative == nullptr || tick.text != representative->text) {
      representative = &tick;
    } else if (tick.roundingError < representative->roundingError) {
      representative->text.clear();
      representative = &tick;
    } else {
      tick.text.clear();
    }
  }
}

// ---- shared layout steps

wxSinglePlotWidgetAxis::cLinearWalk wxSinglePlotWidgetAxis::walkLinearTicks(
    long double tickValue, long long tickIndex, double distance, int ticksPerLabel, double visibleMax,
    const std::function<bool(int pixel)>& labelled,
    const std::function<std::string(double value, bool zero, double& error)>& labelText) {
  cLinearWalk walk;
  int lastPixel = -100000;
  double bestError = 1e300;
  std::string previousText;
  bool labelBefore = false;
  while (tickValue < visibleMax) {
    const double value = static_cast<double>(tickValue);
    const double p = valueToPixel(value);
    const int pixel = plotPixel::saturate(p);
    // Two ticks on one pixel mean the step is too fine to show. The ticks added so far stay in the
    // list; computeFallbackTicks clears them if it finds a usable step.
    if (pixel == lastPixel) {
      walk.fallback = true;
      break;
    }
    if (ticksPerLabel == 0 || tickIndex % ticksPerLabel != 0) {
      tickLabels.emplace_back(tick_fine, p, value);
    } else {
      // Repeated adding can leave a tiny residue where zero is meant, so anything within a
      // hundredth of a step counts as zero.
      const bool zero = std::abs(value) < 0.01 * distance;
      tickLabels.emplace_back(zero ? tick_zero : tick_coarse, p, value);
      if (labelled(pixel)) {
        auto& tick = tickLabels.back();
        tick.text = labelText(value, zero, tick.roundingError);
        // The candidate is the index of the label closest to its true value, the first one on a
        // tie.
        if (tick.roundingError < bestError) {
          bestError = tick.roundingError;
          walk.candidate = static_cast<int>(tickLabels.size() - 1);
        }
        if (labelBefore && previousText == tick.text) walk.duplicates = true;
        previousText = tick.text;
        labelBefore = true;
      }
    }
    const long double next = tickValue + distance;
    if (next == tickValue) {
      walk.fallback = true;
      break;
    }
    lastPixel = pixel;
    ++tickIndex;
    tickValue = next;
  }
  return walk;
}

void wxSinglePlotWidgetAxis::computeFallbackTicks(
    double distance, int endPixel, const std::function<std::string(double value, double& roundingError)>& labelText) {
  const double step = std::abs(pixelPerValue * distance);
  // Also catches a NaN. Returning before the clear keeps the ticks already in the list.
  if (!(step > 0)) return;
  tickLabels.clear();
  int x = plotPixel::saturate(originPixel);
  // Values count from 0 at the origin pixel, so the labels show offsets rather than axis values
  // and need no digits for a large base.
  long double value = 0;
  while (x <= endPixel) {
    double error = 0;
    std::string text = labelText(static_cast<double>(value), error);
    tickLabels.emplace_back(tick_coarse, x, static_cast<double>(value), text);
    tickLabels.back().roundingError = error;
    const int next = plotPixel::saturate(x + step);
    if (next == x || next > endPixel) break;
    x = next;
    value += distance;
  }
  // One past the last entry means no reference: computeDeltaLabels returns at once and
  // simplifyTickLabelsLog treats the list as a whole.
  referenceLabelIndex = static_cast<int>(tickLabels.size());
}

void wxSinglePlotWidgetAxis::simplifyTickLabelsLog(gtkOxMemoryDrawContextInverted& dc, int low, int high) {
  const unsigned n = static_cast<unsigned>(tickLabels.size());
  if (referenceLabelIndex >= 0 && static_cast<unsigned>(referenceLabelIndex) < n) {
    const unsigned r = static_cast<unsigned>(referenceLabelIndex);
    auto& reference = tickLabels[r];
    // The reference label takes its place first, centred on its tick. The labels on either side
    // must then fit between its edges and the outer limits.
    const int half = axisTicksTextWidth(dc, reference.text) / 2;
    reference.labelPosition = plotPixel::saturate(reference.pixel - half);
    simplifyTickLabelsLog(dc, low, reference.labelPosition, tick_zero, 0, r);
    simplifyTickLabelsLog(dc, plotPixel::saturate(reference.pixel + half), high, tick_zero, r + 1, n);
  } else {
    simplifyTickLabelsLog(dc, low, high, tick_zero, 0, n);
  }
}

void wxSinglePlotWidgetAxis::simplifyTickLabelsLog(gtkOxMemoryDrawContextInverted& dc, int low, int high,
                                                   unsigned kind, unsigned first, unsigned end) {
  if (kind > tick_fine || first >= end) return;
  unsigned previous = first;
  for (unsigned i = first; i < end; ++i) {
    auto& tick = tickLabels[i];
    if (tick.kind != kind) continue;
    const int half = axisTicksTextWidth(dc, tick.text) / 2;
    const int x0 = plotPixel::saturate(tick.pixel - half), x1 = plotPixel::saturate(tick.pixel + half);
    // Finer labels fill the gap before this tick while low still marks the end of the last label
    // placed. Each call goes one kind further, so tick_fine must be the last kind.
    simplifyTickLabelsLog(dc, low, x0, kind + 1, previous, i);
    // A gap of more than 20 pixels is required on both sides. A text 40 wide at pixel 100 spans 80
    // to 120 and fits if low is below 60 and high above 140. The reference label is exempt.
    const bool fits = x0 - 20 > low && x1 + 20 < high;
    if (!tick.text.empty() && (fits || static_cast<int>(i) == referenceLabelIndex)) {
      tick.labelPosition = x0;
      low = x1;
    }
    previous = i + 1;
  }
  simplifyTickLabelsLog(dc, low, high, kind + 1, previous, end);
}

void wxSinglePlotWidgetAxis::drawGridLines(gtkOxMemoryDrawContextInverted& dc, unsigned colour, bool zeroTicks,
                                           bool coarseTicks, bool fineTicks, int shift, int low, int high, int from,
                                           int to, bool vertical) const {
  dc.setDcPen(colour);
  for (const auto& tick : tickLabels) {
    const int p = plotPixel::saturate(shift + tick.pixel);
    // Ending the loop here relies on pixels that rise through the list, while ticks below low are
    // merely skipped.
    if (p > high) break;
    const bool wanted = (tick.kind == tick_zero && zeroTicks) || (tick.kind == tick_coarse && coarseTicks) ||
                        (tick.kind == tick_fine && fineTicks);
    if (!wanted || p < low) continue;
    if (vertical)
      dc.dLine(p, from, p, to);
    else
      dc.dLine(from, p, to, p);
  }
}
