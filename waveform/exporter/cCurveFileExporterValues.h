#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERVALUES_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERVALUES_H

namespace ox3 {

class cCurvePlotDataSection;
class cCurvePlotVariable;

// One sweep variable or curve as the streaming writers read it: value i as
// a double, floats and integers converted, complex values as real and
// imaginary part. Only values stored one per point are readable: texts,
// logic and enumerated values, x/y, sparse and struct curves and curves
// derived from another curve are not. The variable must outlive the
// reader and keep its values while it is read.
class cCurveFileExporterValues {
 public:
  explicit cCurveFileExporterValues(const cCurvePlotVariable& variable);

  bool supported() const { return mStorage != storage::none; }
  bool complex() const { return mStorage == storage::complex32 || mStorage == storage::complex64; }
  // Values held now; 0 for a variable that is not readable.
  unsigned count() const;
  // i must be below count(); 0 for an unreadable variable.
  double real(unsigned i) const;
  // 0 for real values.
  double imag(unsigned i) const;

  // The points a writer hands over for the section: the smallest count of
  // its first sweep variable and its curves; 0 without sweep variable.
  static unsigned batchCount(const cCurvePlotDataSection& section);
  // Throws cCurveFileExporterException "unsupported variable type" unless
  // the first sweep variable is real and readable and every curve is
  // readable, and real where complex values are not allowed. Nothing to
  // check without sweep variable.
  static void checkSection(const cCurvePlotDataSection& section, bool complexAllowed);

 private:
  enum class storage { none, int8, uint8, int16, uint16, int32, uint32, int64, uint64, float32, float64,
                       complex32, complex64 };

  const cCurvePlotVariable& mVariable;
  storage mStorage = storage::none;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERVALUES_H
