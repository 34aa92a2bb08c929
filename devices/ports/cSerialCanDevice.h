#ifndef OX_DEVICES_CSERIALCANDEVICE_H
#define OX_DEVICES_CSERIALCANDEVICE_H

#include <functional>
#include <string>
#include <vector>

#include "base/text/cOxString.h"
#include "devices/ports/cCanFrame.h"
#include "devices/ports/cSerialPortDevice.h"

namespace ox3 {

// A serial-to-CAN adapter speaking the LAWICEL ASCII protocol at 1152000
// baud. Commands end with CR; the adapter answers CR when it accepts a
// command and BEL when it refuses one. Only standard frames ("t" records)
// are sent and received; other records are skipped.
//
// Closed or open; openCan goes to open or, on failure, back to closed. The
// owner calls closeCan before destroying the port. No lock.
class cSerialCanDevice : public cSerialPortDevice {
 public:
  // Asked between the polls of a reply's wait; true ends the wait, as a
  // stop of the owning device (a scan's end stopping its probe) asks. An
  // empty check never ends one.
  using cStopCheck = std::function<bool()>;

  cSerialCanDevice() = default;

  // Opens the serial port and the adapter's channel at bitRate (bit/s:
  // 125000, 250000 or 500000; any other rate sends the 125000 command and
  // counts as an error). Up to two errors in the replies are tolerated.
  // A stop during the set-up closes the adapter again: false.
  bool openCan(const std::string& serialPort, unsigned bitRate, const cStopCheck& stopped = {});
  // Sends "C\r", ignores the reply (not waited for once stopped), closes
  // the line. A closed port is left alone.
  void closeCan(const cStopCheck& stopped = {});

  // One burst of adapter text; every "t" record in it becomes a frame, in
  // order. True when at least one frame was decoded.
  bool readCanRaw(std::vector<cCanFrame>& frames);
  // Not offered by this port: false, frame untouched.
  bool readCanRaw(cCanFrame& frame);
  // One "t" record in one write. False (nothing sent) for an identifier
  // above 0x7FF or a length above 8.
  bool writeCanRaw(const cCanFrame& frame);
  // Every frame in order, also after a failure; true when all were sent.
  bool writeCanRaw(const std::vector<cCanFrame>& frames);

  // Reads until a read ends with CR (true) or BEL (false), or until about
  // 150 ms pass without data (false). The single form reads one byte per poll.
  bool readSerial(cOxString& text);
  bool readSingleSerial(cOxString& text);

  // The frames of one burst: every "t" record between CRs, in order, other
  // records skipped. True when at least one frame was decoded.
  bool decodeBurst(const cOxString& burst, std::vector<cCanFrame>& frames);
  // Decodes one "t" record (either case, characters after the data ignored).
  // A character that is no hexadecimal digit in the identifier, length or
  // data, a length digit above 8 or data cut short refuse the record.
  bool stringToCanFrame(const cOxString& record, cCanFrame& frame);
  // 1-9, A-F, a-f give their value; anything else (also "0") gives 0.
  unsigned charToHex(char c) const;

 private:
  // Command text for the frame, CR included; empty when it cannot be sent.
  static std::string canFrameToString(const cCanFrame& frame);
  bool readReply(cOxString& text, unsigned maximumPerPoll, const cStopCheck& stopped = {});
  // Sends a command and reads its reply; true when the reply ended with CR.
  bool sendCommand(const std::string& command, cOxString& reply, const cStopCheck& stopped = {});
};

}  // namespace ox3

#endif
