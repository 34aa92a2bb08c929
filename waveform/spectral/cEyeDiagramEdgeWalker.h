#ifndef OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMEDGEWALKER_H
#define OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMEDGEWALKER_H

namespace ox3::eyeDiagram {

// The edge state machine of the rise and fall times and of the bit-interval
// measurement: a rise is measured when the signal goes from at or below
// the lower threshold to at or above the upper one, a fall the other way;
// the threshold crossings are interpolated between a point and its
// predecessor (their middle time when the two values are equal).
class cEdgeWalker {
 public:
  enum edge_type { no_edge, rise, fall };

  cEdgeWalker(double lower, double upper) : lower(lower), upper(upper) {}

  // The next point (x, v) after (previousX, previousV).
  edge_type step(double previousX, double previousV, double x, double v) {
    auto crossing = [&](double level) {
      if (v == previousV) return (previousX + x) / 2;
      return previousX + (level - previousV) * (x - previousX) / (v - previousV);
    };
    switch (state) {
      case unclassified:
        if (v < lower) {
          state = low;
        } else if (v > upper) {
          state = high;
        }
        return no_edge;
      case low:
        if (v >= lower) {
          lowTime = crossing(lower);
          state = rising;
          if (v >= upper) {
            highTime = crossing(upper);
            state = high;
            return rise;
          }
        }
        return no_edge;
      case rising:
        if (v <= lower) {
          state = low;
        } else if (v >= upper) {
          highTime = crossing(upper);
          state = high;
          return rise;
        }
        return no_edge;
      case falling:
        if (v >= upper) {
          state = high;
        } else if (v <= lower) {
          lowTime = crossing(lower);
          state = low;
          return fall;
        }
        return no_edge;
      case high:
        if (v <= upper) {
          highTime = crossing(upper);
          state = falling;
          if (v <= lower) {
            lowTime = crossing(lower);
            state = low;
            return fall;
          }
        }
        return no_edge;
    }
    return no_edge;
  }

  const double lower;
  const double upper;
  // Crossing times of the lower and upper threshold of the last edge.
  double lowTime = 0.0;
  double highTime = 0.0;

 private:
  enum state_type { unclassified, low, rising, falling, high };
  state_type state = unclassified;
};

}  // namespace ox3::eyeDiagram

#endif  // OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMEDGEWALKER_H
