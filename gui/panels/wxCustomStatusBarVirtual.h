#ifndef OX_GUI_PANELS_WXCUSTOMSTATUSBARVIRTUAL_H
#define OX_GUI_PANELS_WXCUSTOMSTATUSBARVIRTUAL_H

// What a status bar asks of its host window. The host outlives the bar.
class wxCustomStatusBarVirtual {
 public:
  // The size of the window in which the bar floats.
  virtual void customStatusBarVirtualGetParentWindowDimension(int& width, int& height) = 0;
  // Never called by the bar.
  virtual void customStatusBarVirtualGetParentWindowPosition(int&, int&) {}
  // On the GUI thread, after the user pressed Interrupt.
  virtual void customStatusBarVirtualInterruptOccurred() {}

 protected:
  ~wxCustomStatusBarVirtual() = default;
};

#endif  // OX_GUI_PANELS_WXCUSTOMSTATUSBARVIRTUAL_H
