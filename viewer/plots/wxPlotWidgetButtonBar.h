#ifndef OX_VIEWER_PLOTS_WXPLOTWIDGETBUTTONBAR_H
#define OX_VIEWER_PLOTS_WXPLOTWIDGETBUTTONBAR_H

#include "viewer/plots/singlePlotWidgetImplTypes.h"

class gtkOxMemoryDrawContextInverted;
class wxZeruZarurereConfiguration;

namespace plotWidgetButtonBar {

enum plot_widget_button_type : unsigned {
  button_none = 0,
  button_close = 1,
  button_trash = 2,
  button_maximize = 3,
  button_minimize = 4,
  button_legend = 5,
  button_fit = 6,
  button_rulers = 7,
  button_no_rulers = 8,
};

}  // namespace plotWidgetButtonBar

// The icon buttons in a plot's top right corner: which are shown, how they
// are drawn and which one lies under a point. Coordinates are the plot's:
// x from the left, y upward, w and h the canvas size. From the right edge
// leftwards: close (16 columns), else a 2-column margin, then 14 columns
// for each other shown button in the order trash, maximize, minimize, fit,
// rulers, no rulers, legend. Only the top band h - 14 <= y <= h is hit.
// What a button does is the plot's business.
class wxPlotWidgetButtonBar {
 public:
  bool flagBottomLeft = false;  // unused placement
  bool flagCloseButton = false;
  bool flagTrashButton = false;
  bool flagMaximizeButton = false;
  bool flagMinimizeButton = false;
  bool flagLegendButton = false;
  bool flagFitButton = true;
  bool flagRulersButton = true;
  bool flagNoRulersButton = false;
  // A picture of the plot (an exported image) leaves the bar out: nothing
  // is drawn, and the plot's own pixels stay under its place.
  bool flagLeftOutOfPicture = false;

  int getButtonBarHeight() const { return 18; }
  // Height 18; width 18 with a close button, else 4, plus 14 per other
  // shown button.
  void getButtonBarDimensions(int& width, int& height) const;

  // The axis colour when active, else the disabled axis colour, on the
  // background colour, in the axis font.
  void drawButtonBar(gtkOxMemoryDrawContextInverted& dc, const wxZeruZarurereConfiguration& configuration, bool active,
                     int width, int height) const;
  // The bar's rectangle with the context's pen and brush, then each shown
  // button's bitmap recoloured; disabledColour is not drawn. Neither draws
  // anything while flagLeftOutOfPicture is set.
  void drawButtonBar(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned disabledColour, unsigned background,
                     int width, int height) const;
  // Each draws its button, if shown, at x - 15 and then moves x 14 left.
  void drawCloseButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned disabledColour,
                       unsigned background, int& x, int height) const;
  void drawTrashButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned disabledColour,
                       unsigned background, int& x, int height) const;
  void drawMaximizeButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned disabledColour,
                          unsigned background, int& x, int height) const;
  void drawMinimizeButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned disabledColour,
                          unsigned background, int& x, int height) const;
  void drawFitButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned disabledColour, unsigned background,
                     int& x, int height) const;
  void drawRulersButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned disabledColour,
                        unsigned background, int& x, int height) const;
  void drawNoRulersButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned disabledColour,
                          unsigned background, int& x, int height) const;
  void drawLegendButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned disabledColour,
                        unsigned background, int& x, int height) const;

  // The button under (x, y), or button_none; true when it is a button.
  bool checkIsOverButtonBar(int x, int y, int width, int height,
                            plotWidgetButtonBar::plot_widget_button_type& button) const;
  // The same as a mouse position; mouse_position_plot off the buttons.
  bool adaptMousePositionFromButtonBar(int x, int y, int width, int height,
                                       singlePlotWidgetImpl::mouse_position_type& position) const;

 private:
  void drawOneButton(gtkOxMemoryDrawContextInverted& dc, bool shown, unsigned bitmap, unsigned colour,
                     unsigned background, int& x) const;
};

#endif  // OX_VIEWER_PLOTS_WXPLOTWIDGETBUTTONBAR_H
