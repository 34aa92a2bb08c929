#ifndef OX_APP_CORE_ZELBACKGROUNDDISPLAY_H
#define OX_APP_CORE_ZELBACKGROUNDDISPLAY_H

class gtkOxWidget;

// The painting of a widget whose children draw everything it shows: its
// buffered picture while no redraw is required, else a fresh buffer filled
// with the widget's background style and colour. GUI thread only, from the
// widget's on_display.
void zelDisplayBackground(gtkOxWidget& widget);

#endif  // OX_APP_CORE_ZELBACKGROUNDDISPLAY_H
