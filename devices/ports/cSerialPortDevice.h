#ifndef OX_DEVICES_CSERIALPORTDEVICE_H
#define OX_DEVICES_CSERIALPORTDEVICE_H

#include <termios.h>

#include <optional>
#include <string>
#include <vector>

#include "base/text/cOxString.h"

namespace ox3 {

// A serial port: opens a device file non-blocking, sets the line up raw with
// termios, writes texts and reads what has arrived. Used by the
// serial-to-CAN adapter port (which derives from it) and the SCPI transport
// over a serial line (which holds one).
//
// A descriptor of 0 or more is open. The destructor does not close the
// port: the owner closes it first. No lock: one owner thread at a time.
class cSerialPortDevice {
 public:
  static constexpr unsigned readBufferSize = 1024;

  cSerialPortDevice();
  virtual ~cSerialPortDevice() = default;
  // Copies carry the settings, never the open line: a copy starts closed
  // and an assigned-to port keeps its own descriptor.
  cSerialPortDevice(const cSerialPortDevice& other);
  cSerialPortDevice& operator=(const cSerialPortDevice& other);

  // O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, for this program alone
  // (see openForExclusiveUse): a program it starts gets no copy. False
  // when already open (the open descriptor is kept) or when the device
  // cannot be opened; getOpenError then tells why (EBUSY when another
  // program holds it).
  bool openSerial(const std::string& name);
  // The error of the last openSerial that did not open, 0 after one that did.
  int getOpenError() const { return openError; }

  // --- use of a port by one program at a time ---
  // Bytes written into a port another program reads would reach its module
  // as garbage and take its answers, so a port is opened as the common
  // serial libraries' exclusive open does: it is taken only when no other
  // program holds its flock and no other open holds it exclusively
  // (TIOCEXCL, which only root's open passes to ask); then it is locked by
  // flock until closeSerial. The system lets a lock go when its holder ends,
  // however it ends; no exclusive mark is set, for a pseudo-terminal's would
  // outlive a killed program while the line's far end keeps it open. A mark
  // that no live process has the port open behind (a killed program's) is
  // taken back and cleared where the system lets the open pass (root). The
  // descriptor, or -1 with errno set (EBUSY: held by another program, or by
  // a mark a user who is not root cannot pass). The caller closes it
  // through closeSerial or releaseExclusiveUse.
  static int openForExclusiveUse(const std::string& name);
  // Closes the descriptor, and with it the lock.
  static void releaseExclusiveUse(int fd);
  // Opens and closes the port at once: 0 when it can be opened, else the
  // open's error (EBUSY: held by another program). Nothing is written to it.
  static int checkOpenError(const std::string& name);
  // Whether another program holds the port; nothing is written to it.
  static bool checkHeldByAnotherProgram(const std::string& name);
  // Whether this program itself holds the port's lock (one of its
  // connections, or a search's probe); looks at the system's list of
  // locks, opens nothing.
  static bool checkHeldByThisProgram(const std::string& name);

  // --- the words for a port that does not open, from the open's own error ---
  // "/dev/ttyUSB97 is in use by this program's own connection to it" when
  // this program holds its lock, else "/dev/ttyUSB97 is in use by another
  // program". When no program this
  // process may look at has the port open and no program holds its flock
  // (root's included), the refusal may be a mark that a program which ended
  // left, and the words say so: "/dev/pts/7 is in use by another program,
  // or marked for exclusive use by one that has ended (only root can take
  // it back)". Looks at the processes and their locks, opens nothing.
  static std::string inUseText(const std::string& name);
  // "Failed to open serial port /dev/ttyUSB97."
  static std::string openFailedText(const std::string& name);
  // The in-use text for EBUSY, else "2 - No such file or directory".
  static std::string openFailureReason(const std::string& name, int error);
  // The failure in one line, as a connection says it: "Failed to open serial
  // port <port>: <in-use text>." or "Failed to open serial port <port>
  // (2 - No such file or directory)."
  static std::string openFailureLine(const std::string& name, int error);

  // Raw 8N1 at the termios speed code (B9600, B1152000, ...), VMIN 1,
  // VTIME 1; the settings found are saved for closeSerial. False when the
  // settings cannot be applied; the line then keeps its earlier settings.
  bool initSerial(unsigned speed);
  bool initSerial(int fd, unsigned speed);
  // Restores the settings saved by the last initSerial (if any), discards
  // untransferred data and closes, which gives the exclusive use up. A closed
  // port is left alone.
  void closeSerial();
  bool checkSerialPortIsOpen() const { return descriptor >= 0; }
  int getDescriptor() const { return descriptor; }

  // One write of the whole text: bytes written, or -1 (also when closed).
  int writeToFd(const std::string& text);
  // True when one write took every byte.
  bool writeCmd(const std::string& text);

  // One non-blocking read of at most min(1024, maximum) bytes. Leading NUL
  // bytes are dropped. Returns the bytes kept in text, or the read's own
  // result (0 or -1) with text empty; -1 on a closed port.
  int readFromFd(cOxString& text, unsigned maximum);
  int readFromFd(cOxString& text);

  // Collects text until `lines` line ends have arrived (true) or the line
  // time-out has passed (false, text holds what came). In each chunk every
  // LF counts, and every CR behind the chunk's last LF.
  bool readSerialImpl(cOxString& text, unsigned lines);

  unsigned getLineTimeOut() const { return lineTimeOutMs; }

 protected:
  int descriptor = -1;

 private:
  std::optional<termios> savedSettings;
  std::vector<char> readBuffer;
  unsigned lineTimeOutMs = 1000;
  int openError = 0;
};

}  // namespace ox3

#endif
