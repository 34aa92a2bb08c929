/*
 * Keeps a plot's views as a linear history, like the back and forward of a browser. addViewPort
 * cuts the list behind the current view and appends there, while the move and set methods only
 * shift currentIndex. An empty list has no current view, so currentViewPort must not be called on
 * it.
 */
#include "viewer/plots/wxSinglePlotViewPort.h"

#include <iostream>
#include <limits>

#include "base/cExceptions.h"

namespace {
constexpr double viewPortUnset = std::numeric_limits<double>::quiet_NaN();
}

wxSinglePlotViewPort::wxSinglePlotViewPort() : values(6, viewPortUnset) {}

wxSinglePlotViewPort::wxSinglePlotViewPort(double xStart, double xEnd, double y0Start, double y0End)
    : values{xStart, xEnd, y0Start, y0End, viewPortUnset, viewPortUnset} {}

wxSinglePlotViewPort::wxSinglePlotViewPort(double xStart, double xEnd, double y0Start, double y0End, double y1Start,
                                           double y1End)
    : values{xStart, xEnd, y0Start, y0End, y1Start, y1End} {}

bool wxSinglePlotViewPort::operator==(const wxSinglePlotViewPort& other) const {
  if (values.size() != 6 || other.values.size() != 6) return false;
  for (size_t i = 0; i < 6; ++i) {
    if (!(values[i] == other.values[i])) return false;
  }
  return true;
}

void wxSinglePlotViewPortList::clear() {
  viewPorts.clear();
  currentIndex = 0;
}

void wxSinglePlotViewPortList::addViewPort(const wxSinglePlotViewPort& view) {
  // The tail goes first, so back() is then the current view and the duplicate test compares with
  // what is shown. With five views and index 2, three remain; adding the current view again still
  // cuts the tail.
  if (currentIndex + 1 < viewPorts.size()) viewPorts.resize(currentIndex + 1);
  if (!viewPorts.empty() && viewPorts.back() == view) {
    currentIndex = static_cast<uint32_t>(viewPorts.size() - 1);
    return;
  }
  viewPorts.push_back(view);
  if (maxNbViewPorts != 0 && viewPorts.size() > maxNbViewPorts) {
    // The oldest views go from the front: 51 views at a limit of 50 lose one, and the index
    // becomes 49.
    viewPorts.erase(viewPorts.begin(), viewPorts.begin() + static_cast<long>(viewPorts.size() - maxNbViewPorts));
  }
  currentIndex = static_cast<uint32_t>(viewPorts.size() - 1);
}

void wxSinglePlotViewPortList::addViewPort(double xStart, double xEnd, double y0Start, double y0End, double y1Start,
                                           double y1End) {
  addViewPort(wxSinglePlotViewPort(xStart, xEnd, y0Start, y0End, y1Start, y1End));
}

void wxSinglePlotViewPortList::addViewPort(double xStart, double xEnd, double y0Start, double y0End) {
  addViewPort(wxSinglePlotViewPort(xStart, xEnd, y0Start, y0End));
}

void wxSinglePlotViewPortList::addZoomBoxesXCoordinates(const std::vector<wxSinglePlotViewPort>& other) {
  if (other.empty() || other.back().values.size() < 2) return;
  const double xs = other.back().values[0], xe = other.back().values[1];
  wxSinglePlotViewPort view;
  if (!viewPorts.empty()) {
    // The y values come from the last view, not the current one; in an empty list they stay NaN.
    const std::vector<double>& last = viewPorts.back().values;
    if (last.size() >= 2 && last[0] == xs && last[1] == xe) return;
    for (size_t i = 2; i < 6 && i < last.size(); ++i) view.values[i] = last[i];
  }
  view.values[0] = xs;
  view.values[1] = xe;
  viewPorts.push_back(view);
  currentIndex = static_cast<uint32_t>(viewPorts.size() - 1);
}

bool wxSinglePlotViewPortList::moveToPreviousViewPort() {
  if (!checkPreviousViewPortExists()) return false;
  --currentIndex;
  return true;
}

bool wxSinglePlotViewPortList::moveToNextViewPort() {
  if (!checkNextViewPortExists()) return false;
  ++currentIndex;
  return true;
}

bool wxSinglePlotViewPortList::checkPreviousViewPortExists() const {
  // Both members are public, so the index may lie past the list; then there is no previous view
  // either.
  return currentIndex < viewPorts.size() && currentIndex > 0;
}

bool wxSinglePlotViewPortList::checkNextViewPortExists() const {
  // Widened before the addition, as 32 bits would wrap at the largest index.
  return static_cast<size_t>(currentIndex) + 1 < viewPorts.size();
}

bool wxSinglePlotViewPortList::checkCurrentViewPortExists() const { return currentIndex < viewPorts.size(); }

// An index past the end changes nothing, so a large one just asks for the size.
unsigned wxSinglePlotViewPortList::setCurrentViewPortIndex(unsigned index) {
  if (index < viewPorts.size()) currentIndex = index;
  return static_cast<unsigned>(viewPorts.size());
}

// The reference points into the list, so adding or clearing views can make it invalid.
const wxSinglePlotViewPort& wxSinglePlotViewPortList::currentViewPort() const {
  if (!checkCurrentViewPortExists()) throw ox3::cLoggedException("wxSinglePlotViewPortList::currentViewPort");
  return viewPorts[currentIndex];
}

void wxSinglePlotViewPortList::p() const {
  std::cout << "max nb = " << maxNbViewPorts << "\n"
            << "nb zoom boxes : " << viewPorts.size() << "\n"
            << "current index : " << currentIndex << "\n";
}
