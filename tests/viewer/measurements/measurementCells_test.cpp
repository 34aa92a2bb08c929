/*
 * Checks the text formatValue produces against two independent writers, Python's '%.6g' and a C++
 * stream, and then the two helpers that fill an annotation's label, type and points.
 */
#include "viewer/measurements/measurementCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/viewer/measurements/measurementsTestSupport.h"

namespace {

TEST(measurementCellsTest, NumbersAreWrittenAsPythonAndAStreamWriteThem) {
  const std::vector<double> values = {std::sqrt(2.0 / 3.0), 1e300, -1e-300, 1.23456789e-10, 0.5, 2, 123456789.0,
                                      -0.000123456,         1e-5,  0};
  const std::vector<std::string> python = ox3::test::measurementsPythonTexts(values);
  // An assertion, because the Python helper returns an empty list when its pipe cannot be opened
  // and python[i] would then read past the end.
  ASSERT_EQ(python.size(), values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(measurementCells::formatValue(values[i], 6), python[i]);
    std::ostringstream stream;
    stream.precision(3);
    stream << values[i];
    EXPECT_EQ(measurementCells::formatValue(values[i], 3), stream.str());
  }
  EXPECT_EQ(measurementCells::formatValue(std::sqrt(2.0 / 3.0), 6), "0.816497");
  EXPECT_EQ(measurementCells::formatValue(1e300, 6), "1e+300");
  // The spelling of NaN is left to the stream library, so the expected text is taken from a stream
  // instead of a literal.
  std::ostringstream nan;
  nan << std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(measurementCells::formatValue(std::numeric_limits<double>::quiet_NaN(), 6), nan.str());

  // Both extents start at 12, so the -1 read below must have been written by setMarkerLabel.
  singlePlotWidgetAnnotations::wxAnnotation marker;
  marker.textWidth = marker.textHeight = 12;
  measurementCells::setMarkerLabel(marker, "eye width: ", 5.2e-11, 6);
  EXPECT_EQ(std::string(marker.text.c_str()), "eye width: 5.2e-11");
  EXPECT_EQ(marker.textWidth, -1);
  measurementCells::setMarker(marker, singlePlotWidgetAnnotations::annotation_delta, {1, 2, 3, 4});
  EXPECT_EQ(marker.type, singlePlotWidgetAnnotations::annotation_delta);
  EXPECT_EQ(marker.dataPoints, (std::vector<double>{1, 2, 3, 4}));
}

}  // namespace
