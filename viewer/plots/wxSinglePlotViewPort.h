#ifndef OX_VIEWER_PLOTS_WXSINGLEPLOTVIEWPORT_H
#define OX_VIEWER_PLOTS_WXSINGLEPLOTVIEWPORT_H

#include <cstdint>
#include <vector>

// One view of a plot: x start, x end, first y start, first y end, second y
// start, second y end; a value not given is NaN. Equal only when all six
// values compare equal, so a view holding NaN equals nothing, not even
// itself.
class wxSinglePlotViewPort {
 public:
  std::vector<double> values;

  wxSinglePlotViewPort();
  // The second y axis NaN.
  wxSinglePlotViewPort(double xStart, double xEnd, double y0Start, double y0End);
  wxSinglePlotViewPort(double xStart, double xEnd, double y0Start, double y0End, double y1Start, double y1End);

  bool operator==(const wxSinglePlotViewPort& other) const;
};

// A plot's zoom history, oldest first, with the view shown. Appending cuts
// the forward tail, skips a duplicate of the last view and drops the
// oldest views beyond maxNbViewPorts (0: no limit); afterwards the last
// view is current. currentIndex is 0 for an empty list.
class wxSinglePlotViewPortList {
 public:
  uint32_t maxNbViewPorts = 50;
  std::vector<wxSinglePlotViewPort> viewPorts;
  uint32_t currentIndex = 0;

  void clear();
  void addViewPort(const wxSinglePlotViewPort& view);
  void addViewPort(double xStart, double xEnd, double y0Start, double y0End, double y1Start, double y1End);
  void addViewPort(double xStart, double xEnd, double y0Start, double y0End);
  // Appends the x range of other's last view with this list's last y
  // values, unless other is empty or the x range is the same; keeps the
  // forward tail and applies no limit (the next addViewPort does).
  void addZoomBoxesXCoordinates(const std::vector<wxSinglePlotViewPort>& other);

  bool moveToPreviousViewPort();
  bool moveToNextViewPort();
  bool checkPreviousViewPortExists() const;
  bool checkNextViewPortExists() const;
  bool checkCurrentViewPortExists() const;
  // Takes index when it is below the size; answers the size.
  unsigned setCurrentViewPortIndex(unsigned index);
  // Throws ox3::cLoggedException when no view is current.
  const wxSinglePlotViewPort& currentViewPort() const;
  // Three lines on standard output.
  void p() const;
};

#endif  // OX_VIEWER_PLOTS_WXSINGLEPLOTVIEWPORT_H
