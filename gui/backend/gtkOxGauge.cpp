/*
 * Wraps a GTK progress bar and a horizontal separator as widgets that create their native control,
 * hand it to the base class and show it before their size limits are set from it.
 */
#include "gui/backend/gtkOxGauge.h"

#include "gui/backend/gtkOxButton.h"

gtkOxGauge::gtkOxGauge(gtkOxWidget* parent) : gtkOxWidget(parent->getRoot()) { createGauge(parent); }

gtkOxGauge::gtkOxGauge(gtkOxWidget* parent, double maximum, bool) : gtkOxWidget(parent->getRoot()), maximum_(maximum) {
  createGauge(parent);
}

void gtkOxGauge::createGauge(gtkOxWidget* parent) {
  GtkWidget* bar = gtk_progress_bar_new();
  setParentWidgetPtr(parent, this);
  setGtkWidget(bar);
  gtk_widget_show(bar);
  setMinMaxSize();
}

void gtkOxGauge::setCurrentValue(unsigned value) {
  GtkWidget* bar = getGtkWidget();
  if (bar == nullptr || !GTK_IS_PROGRESS_BAR(bar)) return;
  // The value is unsigned and maximum_ a double, so the division keeps its fraction: 25 with the
  // default maximum of 100 gives 0.25, while a maximum of 0 must not be divided by.
  const double fraction = maximum_ != 0.0 ? value / maximum_ : value;
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(bar), fraction);
}

double gtkOxGauge::getFraction() const {
  GtkWidget* bar = getGtkWidget();
  return bar != nullptr && GTK_IS_PROGRESS_BAR(bar) ? gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(bar)) : 0.0;
}

void gtkOxGauge::setMinMaxSize() { oxNativeControl::setSizeLimitsFromRequest(*this, false); }

gtkOxSeparatorLine::gtkOxSeparatorLine(gtkOxWidget* parent) : gtkOxWidget(parent->getRoot()) {
  GtkWidget* line = gtk_hseparator_new();
  setParentWidgetPtr(parent, this);
  setGtkWidget(line);
  gtk_widget_show(line);
  setMinMaxSize();
}

void gtkOxSeparatorLine::setMinMaxSize() { oxNativeControl::setSizeLimitsFromRequest(*this, false); }
