#ifndef OX_TESTS_VIEWER_MEASUREMENTS_MEASUREMENTSTESTSUPPORT_H
#define OX_TESTS_VIEWER_MEASUREMENTS_MEASUREMENTSTESTSUPPORT_H

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "viewer/measurements/wxEyePlot.h"
#include "viewer/measurements/wxMeasurementRuler.h"
#include "viewer/measurements/wxZeruZarurereMeasurementsVirtual.h"

namespace ox3::test {

// A 1 kHz sine through an RC low pass: time, then v(in), v(out), i(v1);
// both voltages have their extremes well inside the run.
inline const char* const measurementsSineCircuit =
    "rc sine\n"
    "v1 in 0 dc 0 sin(0 1 1k)\n"
    "r1 in out 1k\n"
    "c1 out 0 0.1u\n"
    ".tran 10u 2m\n"
    ".end\n";

// The host of the measurement tables: records every call as one line.
class measurementsRecordingHost : public wxZeruZarurereMeasurementsVirtual {
 public:
  struct cMarkerCall {
    std::string kind;
    const wxSinglePlotWidgetImpl* plot = nullptr;
    unsigned curveIndex = 0;
    bool imaginary = false;
    bool clearFirst = false;
    singlePlotWidgetAnnotations::wxAnnotation marker;
  };
  std::vector<std::string> calls;
  std::vector<wxZeruZarurereAction> actions;
  std::vector<cMarkerCall> markers;

  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    actions.push_back(action);
    calls.push_back("action " + std::to_string(action.actionNumber()));
  }
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualHighlightCurve(unsigned curve, bool imaginary, bool clearFirst) override {
    calls.push_back("highlight " + std::to_string(curve) + " " + std::to_string(imaginary) + " " +
                    std::to_string(clearFirst));
  }
  void zeruZarurereVirtualClearHighlighting() override { calls.push_back("clearAll"); }
  void zeruZarurereVirtualClearHighlighting(unsigned curve, bool imaginary) override {
    calls.push_back("clear " + std::to_string(curve) + " " + std::to_string(imaginary));
  }
  void zeruZarurereVirtualHighlightAnnotation(const wxSinglePlotWidgetImpl* plot, unsigned curve, bool imaginary,
                                              bool clearFirst,
                                              const singlePlotWidgetAnnotations::wxAnnotation& marker) override {
    markers.push_back({"highlightMarker", plot, curve, imaginary, clearFirst, marker});
    calls.push_back("highlightMarker " + std::to_string(curve) + " " + std::to_string(imaginary) + " " +
                    std::to_string(clearFirst) + " type " + std::to_string(unsigned(marker.type)));
  }
  void zeruZarurereVirtualClearAnnotation(const wxSinglePlotWidgetImpl* plot, unsigned curve, bool imaginary,
                                          bool clearFirst, const singlePlotWidgetAnnotations::wxAnnotation& marker,
                                          bool) override {
    markers.push_back({"clearMarker", plot, curve, imaginary, clearFirst, marker});
    calls.push_back("clearMarker " + std::to_string(curve) + " " + std::to_string(imaginary) + " " +
                    std::to_string(clearFirst) + " type " + std::to_string(unsigned(marker.type)));
  }
};

// A ruler standing on sample `index` of every legend entry of the plot,
// with the values ngspice wrote there.
inline wxMeasurementRuler measurementsRulerAt(const wxSinglePlotWidgetImpl& plot, unsigned index, bool active = true) {
  wxMeasurementRuler ruler;
  ruler.flagActive = active;
  for (unsigned e = 0; e < plot.legend.nbEntries; ++e) {
    const wxSinglePlotWidgetData* curve = plot.legend.getCurvePtr(e);
    const double* x = curve->curveDescription.doubleSweepVariable();
    const double* y = curve->curveDescription.doubleVariable();
    if (e == 0) ruler.xValue = x[index];
    ruler.yValues.push_back(y[index]);
    ruler.pointIndices.push_back(index);
    ruler.flagY2Axis.push_back(false);
  }
  return ruler;
}

// numpy on the raw file ngspice wrote: the program sees `t` (time) and
// `v` (the list of the other variables' real parts, in file order) as
// numpy arrays and prints numbers.
inline std::vector<double> measurementsNumpy(const std::string& rawPath, const std::string& body) {
  const std::string program =
      "import struct\n"
      "import numpy as np\n"
      "b = open('" +
      rawPath +
      "', 'rb').read()\n"
      "i = b.index(b'Binary:\\n')\n"
      "h = b[:i].decode('latin-1').splitlines()\n"
      "nv = int([l for l in h if l.startswith('No. Variables:')][0].split(':')[1])\n"
      "n = int([l for l in h if l.startswith('No. Points:')][0].split(':')[1])\n"
      "a = np.frombuffer(b[i + 8:i + 8 + n * nv * 8], dtype='<f8').reshape(n, nv)\n"
      "t = a[:, 0]\n"
      "v = [a[:, k] for k in range(1, nv)]\n"
      "names = [l.split()[1] for l in h[h.index('Variables:') + 1:h.index('Variables:') + 1 + nv]]\n" +
      body;
  return pythonNumbers(program);
}

// Python's '%.6g' of each value, one text per value.
inline std::vector<std::string> measurementsPythonTexts(const std::vector<double>& values, int precision = 6) {
  std::ostringstream program;
  program << "for x in " << pythonList(values) << ":\n    print(repr('%." << precision << "g' % x))\n";
  FILE* pipe = ::popen((std::string(kPython) + " -c \"" + program.str() + "\"").c_str(), "r");
  std::vector<std::string> texts;
  if (pipe == nullptr) return texts;
  char line[256];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string s(line);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\'')) s.pop_back();
    if (!s.empty() && s.front() == '\'') s.erase(0, 1);
    texts.push_back(s);
  }
  ::pclose(pipe);
  return texts;
}

// The grid's content as it exports it (separated by ";"): one map per
// exported line, keyed by the header line's labels (quotes kept); a
// leading row label under "".
inline std::vector<std::map<std::string, std::string>> measurementsExportedGrid(wxTreeGridImpl& grid) {
  std::ostringstream out;
  std::vector<std::map<std::string, std::string>> rows;
  if (!grid.exportColumns(out, false, false, export_separated_text, false, ";", "\"", -1e300, 1e300)) return rows;
  std::istringstream in(out.str());
  auto split = [](const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream s(line);
    while (std::getline(s, field, ';')) fields.push_back(field);
    if (!line.empty() && line.back() == ';') fields.emplace_back();
    return fields;
  };
  std::string line;
  std::vector<std::string> header;
  if (!std::getline(in, line)) return rows;
  header = split(line);
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = split(line);
    std::map<std::string, std::string> row;
    // A leading row label has no header field of its own.
    const size_t shift = fields.size() > header.size() ? 1 : 0;
    if (shift == 1) row[std::string()] = fields[0];
    for (size_t c = 0; c + shift < fields.size() && c < header.size(); ++c) row[header[c]] = fields[c + shift];
    rows.push_back(row);
  }
  return rows;
}

// A top window holding one plot of 500 x 300 pixels over the ngspice data
// model, and a second top window for a measurement table.
template <class Plot = wxSinglePlotWidgetImpl>
class measurementsPlotFixture : public plotDrawingFixture {
 protected:
  plotsRecordingPage page{&root};
  measurementsRecordingHost host;
  gtkOxTopWidget* top = nullptr;
  gtkOxTopWidget* tableTop = nullptr;
  Plot* plot = nullptr;

  void SetUp() override {
    plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    top = new gtkOxTopWidget(guiRoot(), nullptr, 500, 300);
    plot = new Plot(top, configuration, page, 0, 0, 500, 300);
    top->setContents("Plot", plot);
    plot->resizeWidget(0, 0, 500, 300);
    plot->setName("plot 1");
    tableTop = new gtkOxTopWidget(guiRoot(), nullptr, 600, 400);
  }
  void TearDown() override {
    delete tableTop;
    delete top;
    gtkTestDrain();
  }
  // The curves of the section with these names, added in this order; the
  // legend lists them.
  bool addCurves(cCurvePlotDataSection* section, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      bool found = false;
      for (unsigned c = 0; c < section->mVariables.size() && !found; ++c) {
        wxCurveDescription description(section, c, plainStyle(colourWords::black));
        if (description.getName() != name) continue;
        found = plot->addToPlot(description);
      }
      if (!found) return false;
    }
    plot->legend.update(400, 250);
    return plot->legend.nbEntries == names.size();
  }
};

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_MEASUREMENTS_MEASUREMENTSTESTSUPPORT_H
