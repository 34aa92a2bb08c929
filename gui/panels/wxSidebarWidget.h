#ifndef OX_GUI_PANELS_WXSIDEBARWIDGET_H
#define OX_GUI_PANELS_WXSIDEBARWIDGET_H

#include <string>

#include "gui/framework/cOxAutoHiddenWidget.h"
#include "gui/panels/wxSidebarBook.h"
#include "gui/panels/wxSidebarIndicatorWidget.h"
#include "gui/panels/wxSidebarWidgetConfiguration.h"

// The side bar of a host window: a page book that is permanent at an edge,
// temporary (sliding in and hiding itself, with an indicator strip at the
// edge standing for it) or off, by the style of the host's configuration.
// The user resizes it by its inner edge (or, floating, by a free corner);
// the size is remembered apart for the permanent and the temporary styles.
// Style buttons rewrite the host's configuration and tell the host.
//
// The strip is a sibling in the host window, owned by that window; the
// side bar only refers to it. The configuration and the host outlive the
// side bar. GUI thread only.
class wxSidebarWidget : public cOxAutoHiddenWidget<wxSidebarBook> {
 public:
  // Posted by a host: close a temporary side bar unless the mouse is on it.
  static constexpr long closeUnlessMouseOverCommand = 1028;
  // A side bar the user has not sized takes at most this share of its
  // host's width, whatever its pages would like (a measurements table of
  // many curves would take more and squeeze the plots).
  static constexpr int largestWidthShareDivisor = 3;

  // The name is not used.
  wxSidebarWidget(gtkOxWidget* parent, wxSidebarWidgetConfiguration& settings, wxSidebarWidgetVirtual& callback,
                  const std::string& name = std::string());
  ~wxSidebarWidget() override = default;

  // --- pages (the strip's buttons follow) ---
  void pushBackManagedWidget(cOxBoxSizerVirtual* widget, const std::string& label, unsigned bitmapId);
  // A widget that already is a page moves.
  void insertManagedWidget(unsigned index, cOxBoxSizerVirtual* widget, const std::string& label, unsigned bitmapId);
  bool detachManagedWidget(cOxBoxSizerVirtual* widget);
  unsigned enableManagedWidget(cOxBoxSizerVirtual* widget, bool enable);

  // --- style ---
  void setStyle();
  void setSidebarStyle(sidebarWidgetConfiguration::sidebar_style style);
  void configurationChanged();
  void temporaryButtonHit();
  void permanentButtonHit();
  void closeButtonHit();
  void indicatorMoved();

  // --- showing ---
  void closeSideBar(bool immediately, bool onlyIfMouseAway);
  void raiseSideBar();
  void setIndicatorPosition();
  void availableSpaceChanged(int x, int y, int w, int h, bool alsoIndicator);

  // --- strip ---
  void disableIndicator();
  void setFlagIndicatorCanBeDragged(bool can);
  // 0 x 0 without strip.
  void getSidebarIndicatorSize(int& width, int& height) const;
  wxSidebarIndicatorWidget* getIndicator() const { return indicator; }

  // --- sizes ---
  // Only a drag of the border that moved it makes the size the user's and
  // tells the host; a press and release in place leaves both as they are.
  void setFlagResizedByUser(bool resized, int width, int height);
  bool getFlagResizedByUser() const;
  bool getFlagResizedByUser(int& width, int& height);
  void getSidebarOptimumSize(int parentWidth, int parentHeight, int& width, int& height);
  void getSidebarOptimumSize(int& width, int& height);
  // Size and position just outside its edge, ready to slide in.
  void layoutSidebar(int parentWidth, int parentHeight, int& x, int& y, int& width, int& height);
  void checkWhatCanBeResized(bool& topLeft, bool& topRight, bool& bottomLeft, bool& bottomRight);

  bool autoHiddenWidgetVirtualCheckCanBeClosed() override;

  // --- events ---
  void on_show() override;
  void on_hide() override;
  void on_display() override;
  void on_leave() override;
  void on_motion(int x, int y) override;
  void on_leftDown(int x, int y) override;
  void on_leftUp(int x, int y) override;
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  void on_commandEvent(long id) override;
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned length) override;

 private:
  bool permanentStyle() const { return sidebarSettings.checkGuiUsePermanentSidebar(); }
  // The steps of setStyle. The edge the book slides in from, with the
  // strip moved to that side; true when the style shows the strip.
  bool placeForStyle();
  void updateCurrentPosition();
  void setMarginsAndButtons();
  void rebuildIndicator();
  void raiseStrip();
  void styleChanged();
  void chooseCornerHandle(int x, int y);

  wxSidebarWidgetConfiguration& sidebarSettings;
  wxSidebarWidgetVirtual& callback;
  wxSidebarIndicatorWidget* indicator = nullptr;
  bool resizedPermanent = false, resizedTemporary = false;
  bool movedSinceResizeStarted = false;
  int permanentWidth = 0, temporaryWidth = 0, temporaryHeight = 0;
  int resizeBarWidth = 4;
};

#endif  // OX_GUI_PANELS_WXSIDEBARWIDGET_H
