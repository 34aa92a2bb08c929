#ifndef OX_GUI_BACKEND_GTKOXWIDGET_H
#define OX_GUI_BACKEND_GTKOXWIDGET_H

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/cOxString.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/framework/cOxBoxSizerVirtual.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/framework/oxDialogBoxes.h"
#include "gui/templates/cOxSimpleAlienWidget.h"
#include "gui/templates/cOxWidget.h"

class gtkOxDrawableBitmap;

// The base of every widget on the GTK backend. It binds one framework
// widget to one native GTK widget: either a GtkFixed with a window of its
// own that the widget makes and in which its children are placed, or a
// native control a subclass makes and hands over with setGtkWidget. It
// turns the GDK signals it connected into the framework's event
// operations, turns command event 12 into thread and timer events, lays
// its children out through its box sizer, and destroys its children, its
// native widget and its queued events when it goes.
//
// The native widget is null before it exists and after it was destroyed,
// by destroyWidget or by GTK itself (a window whose close was accepted):
// every operation that needs it then does nothing and answers false or 0.
// The widget owns its framework children; a child's GTK widget lives in
// the parent's GTK widget.
//
// GUI thread only, except insertThreadEvent and the two wake-up hooks,
// which post to the root's locked queue from any thread.
class gtkOxWidget : public cOxWidget<gtkOxWidget>, public cOxBoxSizerVirtual {
 public:
  // Applies the widget's tool tip text; never reaches on_commandEvent.
  static constexpr long toolTipCommandEvent = 20;

  // No parent and no native widget yet: the subclass hands its control over.
  explicit gtkOxWidget(gtkApplicationRoot& root);
  // The constructors that make their own GtkFixed leave it hidden: whoever
  // lays the widget out shows it (a box sizer shows every child it
  // places), so a widget never stands unplaced on screen over others.
  //
  // No framework parent: an own GtkFixed inside container (when it is a GTK
  // container), sized 1 x 1 at (0, 0).
  gtkOxWidget(gtkApplicationRoot& root, GtkWidget* container);
  gtkOxWidget(gtkApplicationRoot& root, GtkWidget* container, int x, int y, int width, int height);
  // A child with its own GtkFixed inside the parent's; position, size,
  // style and id are not used: the parent's layout places the child.
  gtkOxWidget(gtkOxWidget* parent, int x, int y, unsigned width, unsigned height, unsigned style,
              oxSystemSettings::border_style border, long id);
  ~gtkOxWidget() override;

  // --- native widget and root ---
  gtkApplicationRoot& getRoot() const { return *root_; }
  GtkWidget* getGtkWidget() const { return widget_; }
  // Adds the widget to the parent's native widget when both exist.
  void setGtkWidget(GtkWidget* widget);
  // The native widget's GDK window, or null.
  GdkWindow* getDrawableWindow() const;
  void setBoolProperty(const char* name, bool value);

  // --- signal groups (each connected at most once) ---
  // The fifth flag has no effect.
  void registerEventHandlers(bool expose, bool mouse, bool enterLeave, bool keys, bool, bool focus);
  void registerPermamentEventHandlers();
  void registerRealizeAndDestroyEvent();
  void registerKeyEventHandlers();
  void registerFocusEventHandlers();
  void registerSizeRequestEvent();
  // For widgets whose native widget GTK sizes (dialog contents, views).
  void registerSizeAllocationEvent();
  void unregisterSizeAllocationEvent();
  // "delete-event" asks on_close; a refusal keeps the window.
  void registerCloseEventHandler();
  void registerSizeEvent() { sizeEventWished_ = true; }
  // Disconnects every handler of this widget and clears its thread events
  // and timers; once.
  void removeEventHandlers();
  void removeEventHandlersRecursive();
  void incrementRefCountIfNecessary();
  void decrementRefCountIfPossible();

  // --- command, thread and timer events ---
  // Dropped without a native widget.
  void insertCommandEvent(long id);
  // 12 and 13 run thread events and due timers, then on_commandEvent; 20
  // applies the tool tip; others go to on_commandEvent.
  void processCommandEvent(unsigned long id);
  void on_threadEventInserted() override;
  void on_timerOccurredInThread() override;

  // --- destruction ---
  // Unregisters from the timer, deletes the children, destroys the native
  // widget and drops the queued command events. Idempotent.
  void destroyWidget(bool = true);
  void closeWidget(bool = true) { destroyWidget(); }

  // --- label and colours ---
  std::string getWidgetLabel() const override { return label_; }
  void setWidgetLabel(const std::string& label) { label_ = label; }
  void setWidgetForegroundColour(unsigned colour);
  void setWidgetForegroundColourType(oxSystemSettings::color_type type);
  // 0 while none is set.
  unsigned getWidgetForegroundColour() const { return foregroundSet_ ? foreground_ : 0; }
  void setWidgetColours(unsigned background, unsigned foreground);
  void setWidgetBackgroundColourType(oxSystemSettings::color_type type);

  // --- input (bodies of the signal handlers) ---
  // Subclasses override it to intercept keys; the result stops GTK.
  virtual bool handleKeyPress(GdkEventKey* event);
  // Control+PageUp and Control+PageDown, whichever widget holds the focus:
  // the nearest notebook around the widget, in the widget's own window,
  // shows its previous or next page, as GTK's notebooks do. True when a
  // notebook took the key; it comes before the widget's own keys.
  bool handleNotebookPageKey(const GdkEventKey* event);
  // The widget around this one on the way to those notebooks: the parent,
  // or for the top of a tree built inside another tree's native widget (an
  // editor or a viewer embedded in a page) the framework widget whose native
  // widget holds it. Null past the outermost.
  gtkOxWidget* getWidgetAroundForPageKeys() const;
  // The framework widget that made or adopted native, null for a native
  // widget none did.
  static gtkOxWidget* frameworkWidgetOf(GtkWidget* native);
  // A notebook's side of those keys (step -1 or 1); no other widget has
  // pages to change.
  virtual bool switchPageFromKeyboard(int step) {
    (void)step;
    return false;
  }
  void handleKeyRelease(GdkEventKey* event);
  void handleButtonPressed(GdkEventButton* event);
  void handleButtonReleased(GdkEventButton* event);
  void handleMotion(GdkEventMotion* event);
  bool handleMouseWheel(GdkEventScroll* event);
  void handleEnterWindow(GdkEventCrossing* event);
  void handleLeaveWindow(GdkEventCrossing* event);
  void handleSizeAllocation(GtkAllocation* allocation);
  void handleSizeRequest(GtkRequisition* requisition);
  void handleExpose();
  void handleRealize();
  void handleMap();
  void handleNativeDestroy();
  // True keeps the window: GTK destroys it otherwise. The default keeps it
  // only when on_close refuses.
  virtual bool handleDelete();

  // --- painting ---
  // Sets the flag (and the descendants'), then eventuallyRedraw.
  void redrawRequired(bool redraw, bool children) override;
  void eventuallyRedraw(bool, bool children) override;
  // The off-screen buffer at the widget's size, re-created when it differs.
  gtkOxDrawableBitmap* getBitmapBuffer();
  gtkOxDrawableBitmap* bitmapBuffer(int width, int height);
  // Copies the buffer to the window at (0, 0).
  void drawBufferedBitmap();
  // Window to virtual coordinates.
  void getUpdateRegion(int& x, int& y, int& width, int& height) const;

  // --- mouse capture and pointer ---
  void getMouseCapture();
  void releaseMouseCapture();
  bool checkWidgetHasMouseCapture(bool children) const;
  void handleMouseCapureLost();
  // The buttons and modifiers held; inside on_motion (and a crossing) those
  // the motion was made with, not those of a press queued behind it.
  void getMouseStatus(bool& left, bool& right, bool& ctrl, bool& shift, bool& alt) const;
  void getMouseStatus(bool& left, bool& right, bool& ctrl, bool& shift) const;
  bool checkShiftIsDown() const;
  bool checkCtrlIsDown() const;
  bool checkAltIsDown() const;
  void getMousePositionOnScreen(int& x, int& y) const;
  // Relative to the window origin, without the view start.
  void getMousePositionOnWidget(int& x, int& y) const;
  // Both edges included.
  bool checkMouseIsOverWidget() const;
  bool checkMouseIsOverWidget(int& x, int& y) const;
  // True only where the pointer meets this widget itself: inside its
  // rectangle, shown, and under no other window, its own child windows
  // included.
  bool checkPointerIsOnWidgetWindow() const;

  // --- geometry ---
  void getWidgetSize(int& width, int& height) const { getSizeWH(width, height); }
  void getWidgetPosition(int& x, int& y) const { getPosXY(x, y); }
  void getWidgetPositionAndSize(int& x, int& y, int& width, int& height) const {
    getPosXY(x, y);
    getSizeWH(width, height);
  }
  bool getParentWidgetSize(int& width, int& height) const;
  // Sizes below 1 become 1, above a positive maximum the maximum. True when
  // position or size changed.
  bool resizeWidget(int x, int y, int width, int height);
  bool resizeWidget(int width, int height);
  bool checkIsInWidgetBBox(int x, int y) const { return checkIsInBBox(x, y); }
  bool checkIsInWidgetBBoxInParentCoordinates(int x, int y) const;
  bool checkIfAllocationMatchesSize() const;
  void getWidgetScreenPosition(int& x, int& y) const;
  void showWidget();
  void hideWidget();
  // Mapped and visible up to a top-level window (which itself answers
  // false).
  bool checkWidgetIsShown() const;
  void raiseWidget();
  void lowerWidget();
  void enableWidget(bool enable);
  // Disabling shows the given cursor; enabling shows the enabled cursor
  // again and runs pending thread events and due timers.
  void enableWidget(bool enable, oxSystemSettings::cursor_type disabledCursor);
  bool checkWidgetIsEnabled() const;
  void setFocusToWidget();
  void grabFocus() { setFocusToWidget(); }
  void releaseFocus();
  void unsetFocus() { releaseFocus(); }
  void setFlagCanFocus(bool canFocus);
  bool checkWidgetHasFocus() const;
  bool checkWidgetOrChildHasFocus() const;
  // Owns the sizer from then on.
  void setBoxSizer(cOxBoxSizer* sizer);
  // Now when realised, else at realisation.
  void generateLayout();
  // Moves the native widget into the new parent's; nothing for the same
  // parent or without a native widget.
  void reparentWidget(gtkOxWidget* parent);
  // Into a bare GTK container; the widget then has no framework parent.
  void reparentWidget(GtkWidget* container);
  bool checkParentWidgetCorresponds() const;
  bool getFlagLayoutPending() const { return layoutPending_; }
  // Scroll bars that scroll this widget, made as children of the parent
  // (of the widget itself when it has none); a bar not asked for goes.
  // Native: GTK bars, else drawn ones. They stay hidden until the next
  // layout shows what the contents need.
  void activateScrollBars(bool vertical, bool horizontal, bool native);
  // Bars beside the widget stop scrolling it and stay with their parent,
  // which deletes them; bars without a parent go at once.
  void releaseScrollBars();

  // --- fonts, text metrics, cursors ---
  void setWidgetFont(const std::string& description);
  void setWidgetFont(oxSystemSettings::font_type type);
  // 0 x 0 for an empty text or without a native widget.
  void getWidgetTextExtent(const std::string& text, int& width, int& height) const;
  void getWidgetTextHeight(int& height);
  void getWidgetTextAscentHeight(int& ascent);
  void getWidgetTextAverageWidth(int& width);
  // Of the default font, cached in the root.
  void getAverageTextSize(int& width, int& height);
  // The text turned a quarter (reading upwards when counterClockwise) into
  // target, which becomes height x width of the text.
  void createRotatedTextBitmap(const std::string& text, gtkOxDrawableBitmap& target, bool counterClockwise,
                               unsigned textColour, unsigned background);
  // In system colours 20 on 8.
  void createRotatedTextBitmap(const std::string& text, gtkOxDrawableBitmap& target, bool counterClockwise);
  void setWidgetCursor(oxSystemSettings::cursor_type type) { setWidgetCursorImpl(type, false); }
  void setEnabledWidgetCursor(oxSystemSettings::cursor_type type);
  void forceEnabledWidgetCursor(oxSystemSettings::cursor_type type);
  void on_enteredAdjustCursor() override { setWidgetCursorImpl(getCursor(), true); }
  oxSystemSettings::cursor_type getCurrentCursorType() const;
  void setCurrentCursorType(oxSystemSettings::cursor_type type);
  // The GDK cursor shown for a framework cursor type.
  static GdkCursorType gdkCursorFor(oxSystemSettings::cursor_type type);

  // --- tool tips ---
  // The same text twice does nothing; a shown widget gets it at once, a
  // hidden one when it is mapped. A press hides the tip, and it stays off
  // until the text changes or the pointer enters the widget again.
  void setToolTipText(const ox3::cOxString& text);
  void setToolTipTextAndStart(const ox3::cOxString& text, int, int) { setToolTipText(text); }
  const ox3::cOxString& getToolTipText() const { return toolTip_; }
  // Hides a shown tool tip; the text stays.
  void stopToolTip();
  void createToolTip() {}

  // --- drag and drop ---
  // From a press or motion handler only: starts a drag of the payload,
  // which the widget owns from now on in every case (a drag that cannot
  // start releases it), with the icon of the XPM data or bitmap id.
  bool executeDragAndDrop(oxClipboard::gtkOxDataObject* payload, const char* const* xpm, unsigned bitmapId);
  void connectDragCallBacks();
  void disconnectDragCallBacks();
  void removeDragObject() { dragPayload_.reset(); }
  oxClipboard::gtkOxDataObject* getDragObject() const { return dragPayload_.get(); }
  void setAcceptDrops(bool accept);
  bool getFlagAcceptsDrops() const { return acceptsDrops_; }
  void setWidgetAcceptsFileNameDrops(oxSystemSettings::dnd_type kind);
  void setWidgetAcceptsStringDrops(oxSystemSettings::dnd_type kind);
  void setWidgetAcceptsHtmlDrops(oxSystemSettings::dnd_type kind);
  bool setWidgetAcceptsDrops(const std::string& format, oxSystemSettings::dnd_type kind, bool atFront);
  void clearWidgetDropFormats();
  const oxClipboard::gtkOxDataObject& getDropFormats() const { return *dropFormats_; }
  void setDropArea(int, int, int, int) {}
  void enteringWidgetDropAsTarget();
  void leavingWidgetDropAsTarget();
  // Bodies of the drag signals.
  void handleDragDataGet(GtkSelectionData* data, unsigned info);
  void handleDragEnd();
  bool handleDragMotion(GdkDragContext* context, unsigned time);
  void handleDragLeave();
  bool handleDragDrop(GdkDragContext* context, unsigned time);
  void handleDragDataReceived(GdkDragContext* context, int x, int y, GtkSelectionData* data, unsigned time);

  // --- pop-up menus and standard dialogs ---
  // Returns after the menu closed; chosen is 0 when it was dismissed. A
  // chosen check entry is toggled in the caller's tree.
  bool showPopupMenuDialog(ox3::cOxMenuEntry& entry, int x, int y, int& chosen);
  bool showPopupMenuDialog(ox3::cOxMenuEntry& entry, int& chosen);
  bool showPopupMenuDialogImpl(ox3::cOxMenuEntry& entry, int x, int y, int& chosen, bool positioned);
  void getPopupMenuDialogPosition(int& x, int& y) const {
    x = popupX_;
    y = popupY_;
  }
  bool checkPopupMenuIsShown(bool) const { return false; }
  // Modal and transient for this widget's window; answer true for OK/Yes.
  bool showModalMessageBoxDialog(oxDialogBoxes::cMessageBoxDialogData& data);
  bool openColourDialog(unsigned initial, unsigned& colour);
  bool openFontDialog(const std::string& initial, std::string& font);
  bool openFileDialog(const std::string& start, std::string& name);
  bool openMultipleExistingFilesDialog(oxDialogBoxes::cOpenMultipleFilesDialog& request);

  // --- the child interface of the parent's box sizer ---
  void boxSizerVirtualGetWidgetPositionAndSize(int& x, int& y, int& w, int& h) const override {
    getWidgetPositionAndSize(x, y, w, h);
  }
  void boxSizerVirtualResizeWidget(int x, int y, int w, int h) override { resizeWidget(x, y, w, h); }
  bool boxSizerVirtualCheckIsInWidgetBBoxInParentCoordinates(int x, int y) const override {
    return checkIsInWidgetBBoxInParentCoordinates(x, y);
  }
  bool boxSizerVirtualCheckWidgetIsShown() override { return checkWidgetIsShown(); }
  bool boxSizerVirtualCheckWidgetIsVisibleToSizer() const override { return getFlagShown(); }
  void boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(bool visible) override { setFlagShown(visible); }
  void boxSizerVirtualGetWidgetMinimumSize(int& w, int& h) const override { getWidgetMinimumSize(w, h); }
  void boxSizerVirtualGetWidgetMaximumSize(int& w, int& h) const override { getWidgetMaximumSize(w, h); }
  bool boxSizerVirtualCheckIsScrollableHor() const override { return checkIsScrollableHor(); }
  bool boxSizerVirtualCheckIsScrollableVer() const override { return checkIsScrollableVer(); }
  void boxSizerVirtualShowWidget() override { showWidget(); }
  void boxSizerVirtualHideWidget() override { hideWidget(); }
  void boxSizerVirtualRaiseWidget() override { raiseWidget(); }
  void boxSizerVirtualLowerWidget() override { lowerWidget(); }
  void boxSizerVirtualGetWidgetOptimumSize(int& w, int& h, int a, int b) override { getWidgetOptimumSize(w, h, a, b); }
  bool boxSizerVirtualSetFocusToWidget() override {
    setFocusToWidget();
    return true;
  }
  void boxSizerVirtualClearFocusFromWidget() override { releaseFocus(); }
  bool boxSizerVirtualCheckWidgetHasFocus() override { return checkWidgetHasFocus(); }
  bool boxSizerVirtualCheckWidgetOrChildHasFocus() const override { return checkWidgetOrChildHasFocus(); }
  std::string boxSizerVirtualGetLabel() const override { return getWidgetLabel(); }
  void boxSizerVirtualRedrawRequired(bool redraw, bool children) override { redrawRequired(redraw, children); }
  bool boxSizerVirtualCheckMouseIsOverWidget() const override { return checkMouseIsOverWidget(); }
  void boxSizerVirtualSetWidgetColours(unsigned background, unsigned foreground) override {
    setWidgetColours(background, foreground);
  }
  void boxSizerVirtualEnableWidget(bool enable, oxSystemSettings::cursor_type cursor) override {
    enableWidget(enable, cursor);
  }
  bool boxSizerVirtualGetFlagEnabled() const override { return checkWidgetIsEnabled(); }
  bool boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool consider) override;
  bool boxSizerVirtualCheckParentWidgetCorresponds() const override { return checkParentWidgetCorresponds(); }

 protected:
  // GTK destroyed the native widget on its own (an accepted window close, a
  // destroyed ancestor); the widget no longer has one.
  virtual void on_nativeWidgetDestroyed() {}
  // Shows the cursor unless the window shows it already or the pointer is
  // outside the widget; forced shows it in any case.
  void setWidgetCursorImpl(oxSystemSettings::cursor_type type, bool force);

 private:
  void createForConstructor(GtkWidget* container);
  // Holds one reference of its own and watches for GTK's destruction.
  void adoptNative(GtkWidget* widget);
  void computeTextMetrics();
  // The native scroll bars beside this widget and their corner, which
  // follow it to a new parent.
  std::vector<gtkOxWidget*> siblingScrollPieces() const;
  // Window coordinates of an event plus the view start, truncated to zero.
  void virtualPosition(double wx, double wy, int& x, int& y) const;
  bool sensitiveWithParents() const;
  // Ties native to this object for frameworkWidgetOf, or unties it.
  void tieNative(GtkWidget* native, bool tie);

  gtkApplicationRoot* root_;
  GtkWidget* widget_ = nullptr;
  GtkWidget* ownedReference_ = nullptr;
  // Read and written under the root's queue lock.
  bool acceptsCommandEvents_ = false;
  bool handlersRemoved_ = false;
  bool exposeConnected_ = false;
  bool mouseConnected_ = false;
  bool enterLeaveConnected_ = false;
  bool keysConnected_ = false;
  bool sizeEventWished_ = false;
  bool sizeAllocateConnected_ = false;
  bool sizeRequestConnected_ = false;
  bool permanentDone_ = false;
  bool focusConnected_ = false;
  bool realizeConnected_ = false;
  bool grabBrokenConnected_ = false;
  bool destroyConnected_ = false;
  bool destroyEventConnected_ = false;
  bool closeConnected_ = false;
  oxSystemSettings::cursor_type enabledCursor_ = oxSystemSettings::cursor_arrow;
  bool enabledCursorSet_ = false;
  ox3::cOxString toolTip_;
  // A press hid the tip: a text applied later must not bring it back.
  bool toolTipHeld_ = false;
  bool foregroundSet_ = false;
  unsigned foreground_ = 0;
  bool layoutPending_ = false;
  int textHeight_ = -1, textAscent_ = -1, textAverageWidth_ = -1;
  std::string label_;
  std::unique_ptr<gtkOxDrawableBitmap> bitmapBuffer_;
  int extraReferences_ = 0;
  std::unique_ptr<oxClipboard::gtkOxDataObject> dragPayload_;
  std::unique_ptr<oxClipboard::gtkOxDataObject> dropFormats_ = std::make_unique<oxClipboard::gtkOxDataObject>();
  bool dragSourceConnected_ = false;
  bool acceptsDrops_ = false;
  int popupX_ = 0, popupY_ = 0;
};

namespace oxWidget {
template <>
struct cOxCornerPainter<gtkOxWidget> {
  static void paint(gtkOxWidget& corner);
};
}  // namespace oxWidget

#endif  // OX_GUI_BACKEND_GTKOXWIDGET_H
