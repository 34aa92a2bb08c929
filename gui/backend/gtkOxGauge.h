#ifndef OX_GUI_BACKEND_GTKOXGAUGE_H
#define OX_GUI_BACKEND_GTKOXGAUGE_H

#include "gui/backend/gtkOxWidget.h"

// A progress bar showing value / maximum; with a maximum of 0 the value
// itself is the fraction. Callers keep the value at most the maximum.
class gtkOxGauge : public gtkOxWidget {
 public:
  explicit gtkOxGauge(gtkOxWidget* parent);
  // The flag has no effect.
  gtkOxGauge(gtkOxWidget* parent, double maximum, bool);
  ~gtkOxGauge() override = default;

  void createGauge(gtkOxWidget* parent);
  void setCurrentValue(unsigned value);
  double getFraction() const;
  void setMinMaxSize();

 private:
  double maximum_ = 100.0;
};

// A horizontal separator line.
class gtkOxSeparatorLine : public gtkOxWidget {
 public:
  explicit gtkOxSeparatorLine(gtkOxWidget* parent);
  ~gtkOxSeparatorLine() override = default;

  void setMinMaxSize();
};

#endif  // OX_GUI_BACKEND_GTKOXGAUGE_H
