#ifndef OX_BASE_PARSERS_OXCOMPLEX_H
#define OX_BASE_PARSERS_OXCOMPLEX_H

namespace ox3 {

// A complex value as a plain pair, real part first; no operations.
struct double_complex {
  double re = 0.0;
  double im = 0.0;
};

// The single-precision twin, laid out the same way; curve values of this
// type are read straight from packed arrays.
struct float_complex {
  float re = 0.0f;
  float im = 0.0f;
};

}  // namespace ox3

#endif  // OX_BASE_PARSERS_OXCOMPLEX_H
