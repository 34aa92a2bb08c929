#ifndef OX_APP_CORE_GTKTUVOLOSTDISPLAY_H
#define OX_APP_CORE_GTKTUVOLOSTDISPLAY_H

#include <functional>
#include <string>

// The end of the program when its X server goes (killed, or the link to it
// lost). Xlib then calls its fatal-error handler, which must not return,
// and GDK's own ends the process at once, while the devices' reading
// threads still run on objects the exit takes down. The handler installed
// here names the display on standard error, runs the given call (which
// must not touch the display: widgets, dialogs, the clipboard) and ends
// the process with status 1, as GDK does.
// GUI thread only; one object of the kind at a time. The handler that was
// there before comes back when the object goes.
class gtkTuvoLostDisplay {
 public:
  // displayName: the X server's name, for the log.
  using cHandler = std::function<void(const std::string& displayName)>;

  explicit gtkTuvoLostDisplay(cHandler handler);
  ~gtkTuvoLostDisplay();
  gtkTuvoLostDisplay(const gtkTuvoLostDisplay&) = delete;
  gtkTuvoLostDisplay& operator=(const gtkTuvoLostDisplay&) = delete;

 private:
  using previousHandler = int (*)(struct _XDisplay*);

  cHandler mHandler;
  previousHandler mPrevious = nullptr;
};

#endif  // OX_APP_CORE_GTKTUVOLOSTDISPLAY_H
