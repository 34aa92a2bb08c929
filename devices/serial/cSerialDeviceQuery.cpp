// The three dialogues of a serial device: plain (whole command, echo line,
// answer line), mirrored (one character at a time, each echoed) and the
// DO51R "$" frame (no echo, status digit in the reply).

#include <algorithm>
#include <cmath>

#include "devices/serial/cSerialDevice.h"

namespace ox3 {

namespace {

using zel::serial_read_type;

unsigned countLineFeeds(const std::string& text) {
  return static_cast<unsigned>(std::count(text.begin(), text.end(), '\n'));
}

// Polls without a byte that end a resynchronisation: a line paced at
// 1,200 baud brings a byte every 8 ms while it still sends.
constexpr unsigned kQuietPolls = 10;

std::string trimmedLine(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string withLineEnd(const std::string& command) {
  if (command.find("\r\n") != std::string::npos) return command;
  return command + "\r\n";
}

bool isZozAnswerKind(unsigned kind) {
  const auto in = [kind](uint32_t first, uint32_t last) { return kind >= first && kind <= last; };
  return in(zel::interface_zuz, zel::interface_zoz_2) ||
         in(zel::interface_zoz_variant_first, zel::interface_zuz_variant) ||
         in(zel::interface_zuz_mirrored, zel::interface_mirrored_2) ||
         kind == zel::interface_integer_set_voltage;
}

}  // namespace

// --- number queries ---

serial_read_type cSerialDevice::query(const std::string& command, cOxString& answer) {
  if (checkRequiresMirroredCommunication()) return queryWaitForMirroredByte(command, answer);
  return queryImpl(command, answer);
}

serial_read_type cSerialDevice::query(const std::string& command, cOxString& answer,
                                      unsigned long long& value) {
  const serial_read_type result = query(command, answer);
  if (result == zel::serial_read_ok) answer.toUint64(value);
  return result;
}

serial_read_type cSerialDevice::query(const std::string& command, cOxString& answer,
                                      unsigned char& value) {
  unsigned long long number = value;
  const serial_read_type result = query(command, answer, number);
  if (result == zel::serial_read_ok) value = static_cast<unsigned char>(number & 0xFFu);
  return result;
}

serial_read_type cSerialDevice::query(const std::string& command, cOxString& answer,
                                      std::string& text) {
  const serial_read_type result = query(command, answer);
  if (result == zel::serial_read_ok) text = answer;
  return result;
}

serial_read_type cSerialDevice::query(const std::string& command, cOxString& answer,
                                      double& value) {
  const serial_read_type result = query(command, answer);
  if (result != zel::serial_read_ok) return result;
  cOxString number = answer;
  double converted = 0.0;
  if (!convertStringToDouble(number, converted)) return zel::serial_read_not_a_number;
  value = converted;
  return result;
}

serial_read_type cSerialDevice::query(const std::string& command, unsigned long long& value) {
  cOxString answer;
  return query(command, answer, value);
}

serial_read_type cSerialDevice::query(const std::string& command, unsigned char& value) {
  cOxString answer;
  return query(command, answer, value);
}

serial_read_type cSerialDevice::query(const std::string& command, double& value) {
  cOxString answer;
  return query(command, answer, value);
}

// --- receiving ---

bool cSerialDevice::readSerialImpl(cOxString& answer, unsigned lineFeeds) {
  answer.clear();
  return readTheRestSerialImpl(answer, lineFeeds);
}

bool cSerialDevice::readTheRestSerialImpl(cOxString& answer, unsigned lineFeeds) {
  unsigned counted = countLineFeeds(answer);
  bool complete = counted >= lineFeeds;
  // Counted from the write, not from the last byte: a line that chatters
  // without line ends must not hold the thread for ever.
  for (unsigned polls = 0; !complete && polls < maxPolls && answer.size() <= maxAnswerBytes;
       ++polls) {
    if (pollWait()) break;
    cOxString chunk;
    if (readFromFd(chunk) > 0) {
      answer += chunk;
      counted += countLineFeeds(chunk);
      complete = counted >= lineFeeds;
    }
  }
  writeMessageToCommunicationLog(answer, false);
  return complete;
}

// --- answers in step with their questions ---

void cSerialDevice::discardLeftOverInput() {
  cOxString late;
  for (unsigned reads = 0; reads < maxPolls && late.size() <= maxAnswerBytes; ++reads) {
    cOxString chunk;
    if (readFromFd(chunk) <= 0) break;
    late += chunk;
  }
  if (!late.empty()) writeMessageToCommunicationLog(late, false);
}

void cSerialDevice::resynchronise() {
  cOxString dropped;
  unsigned quiet = 0;
  for (unsigned polls = 0; quiet < kQuietPolls && polls < maxPolls; ++polls) {
    if (pollWait()) break;
    cOxString chunk;
    if (readFromFd(chunk) > 0) {
      // Only the log's copy is bounded: the line is read until it is quiet.
      if (dropped.size() <= maxAnswerBytes) dropped += chunk;
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  if (!dropped.empty()) writeMessageToCommunicationLog(dropped, false);
}

void cSerialDevice::noteUnanswered() {
  if (checkStopRequested()) {
    breakAnswersInStep();
    return;
  }
  ++errorCount;
  mIdentityInDoubt = true;
}

void cSerialDevice::noteAnsweredInStep() {
  // Every failure raises errorCount or, where it is not counted, ends the
  // run itself, so one standing at 0 means the query before this one was
  // answered too.
  answeredInARow = errorCount == 0 ? answeredInARow + 1 : 1;
  errorCount = 0;
}

void cSerialDevice::breakAnswersInStep() { answeredInARow = 0; }

// --- plain dialogue ---

serial_read_type cSerialDevice::classifyZozAnswer(const cOxString& answer) const {
  if (answer == "?WCN") return zel::serial_read_wrong_channel;
  if (answer == "????") return zel::serial_read_rejected;
  if (answer.startsWith("? UMAX")) return zel::serial_read_umax;
  return zel::serial_read_ok;
}

bool cSerialDevice::holdsItsEcho(const std::string& sent, const std::string& answer, unsigned lines,
                                 size_t& afterEcho) {
  const size_t echoEnd = answer.find('\n');
  if (echoEnd == std::string::npos || countLineFeeds(answer) > lines) return false;
  if (trimmedLine(answer.substr(0, echoEnd)) != trimmedLine(sent)) return false;
  afterEcho = echoEnd + 1;
  return true;
}

bool cSerialDevice::stripEcho(const std::string& sent, cOxString& answer) {
  size_t afterEcho = 0;
  if (!holdsItsEcho(sent, answer, 2, afterEcho)) {
    ++errorCount;
    resynchronise();
    return false;
  }
  answer.erase(0, afterEcho);
  answer.trim();
  noteAnsweredInStep();
  noteReading();
  noteLineAnswered();
  return true;
}

serial_read_type cSerialDevice::queryImpl(const std::string& command, cOxString& answer) {
  const std::string sent = withLineEnd(command);
  answer.clear();
  discardLeftOverInput();
  if (!beginLine()) return zel::serial_read_write_failed;
  const int written = writeToFd(sent);
  if (written < static_cast<int>(sent.size())) {
    if (written <= 0) lineNotSent();
    ++errorCount;
    mIdentityInDoubt = true;
    return zel::serial_read_write_failed;
  }
  if (!readSerialImpl(answer, 2)) {
    noteUnanswered();
    return zel::serial_read_no_answer;
  }
  if (!stripEcho(sent, answer)) return zel::serial_read_not_its_answer;
  const unsigned kind = mInterfaceType;
  if (isZozAnswerKind(kind)) return classifyZozAnswer(answer);
  if (kind == zel::interface_diz || kind == zel::interface_diz_avoiding_timeout)
    return answer.empty() ? zel::serial_read_rejected : zel::serial_read_ok;
  return zel::serial_read_ok;
}

serial_read_type cSerialDevice::sendEchoedLine(const std::string& line) {
  discardLeftOverInput();
  if (!beginLine()) return zel::serial_read_write_failed;
  if (!writeCmd(line)) {
    lineNotSent();
    breakAnswersInStep();
    return zel::serial_read_write_failed;
  }
  writeMessageToCommunicationLog(line, true);
  cOxString answer;
  if (!readSerialImpl(answer, 1)) {
    breakAnswersInStep();
    if (!checkStopRequested()) mIdentityInDoubt = true;
    return zel::serial_read_no_answer;
  }
  size_t afterEcho = 0;
  if (!holdsItsEcho(line, answer, 1, afterEcho)) {
    breakAnswersInStep();
    resynchronise();
    return zel::serial_read_not_its_answer;
  }
  noteLineAnswered();
  return zel::serial_read_ok;
}

// --- mirrored dialogue ---

serial_read_type cSerialDevice::queryWaitForMirroredByte(const std::string& command,
                                                         cOxString& answer) {
  const std::string sent = withLineEnd(command);
  answer.clear();
  discardLeftOverInput();
  if (!beginLine()) return zel::serial_read_write_failed;
  size_t sentCount = 0;
  bool rejected = false;
  bool failed = false;
  while (sentCount < sent.size() && !failed) {
    if (mLine.writeToFd(sent.substr(sentCount, 1)) != 1) {
      if (sentCount == 0) lineNotSent();
      failed = true;
      break;
    }
    bool echoed = false;
    for (unsigned polls = 0; polls < maxPolls && !echoed; ++polls) {
      if (pollWait()) break;
      cOxString chunk;
      if (readFromFd(chunk) > 0) {
        answer += chunk;
        echoed = true;
      }
    }
    if (!echoed || answer.size() > maxAnswerBytes) {
      failed = true;
      ++sentCount;
      break;
    }
    ++sentCount;
    if (answer.contains("????\r\n")) {
      rejected = true;
      break;
    }
  }
  if (sentCount > 0) writeMessageToCommunicationLog(sent.substr(0, sentCount), true);
  // Neither way out is counted as a failed query, and neither shows the
  // answer in step with its question.
  if (failed || rejected) breakAnswersInStep();
  if (failed) {
    writeMessageToCommunicationLog(answer, false);
    if (!checkStopRequested()) mIdentityInDoubt = true;
    return zel::serial_read_no_answer;
  }
  if (rejected) {
    writeMessageToCommunicationLog(answer, false);
    return zel::serial_read_rejected;
  }
  if (!readTheRestSerialImpl(answer, 2)) {
    noteUnanswered();
    return zel::serial_read_no_answer;
  }
  if (!stripEcho(sent, answer)) return zel::serial_read_not_its_answer;
  if (answer.contains("?WCN")) return zel::serial_read_wrong_channel;
  if (answer.contains("????")) return zel::serial_read_rejected;
  if (answer.contains("? UMAX")) return zel::serial_read_umax;
  return zel::serial_read_ok;
}

// --- DO51R frame ---

serial_read_type cSerialDevice::queryVorlek(const std::string& command, cOxString& answer) {
  if (command.size() <= 1) return zel::serial_read_write_failed;
  std::string frame = command[0] == '$' ? command : "$Y" + command;
  if (frame.find('\r') == std::string::npos) frame += "\r\n";
  discardLeftOverInput();
  if (!beginLine()) return zel::serial_read_write_failed;
  const int written = writeToFd(frame);
  if (written < static_cast<int>(frame.size())) {
    if (written <= 0) lineNotSent();
    ++errorCount;
    mIdentityInDoubt = true;
    return zel::serial_read_write_failed;
  }
  if (!readSerialImpl(answer, 1)) {
    noteUnanswered();
    return zel::serial_read_no_answer;
  }
  // An amplifier never echoes: the frame coming back as it went is a line
  // that echoes and answers nothing, so that an echoing line reaches the
  // lost state as a quiet one does and its far end is asked who it is
  // before any action goes to it.
  if (trimmedLine(answer) == trimmedLine(frame)) {
    noteUnanswered();
    return zel::serial_read_no_answer;
  }
  // Without an echo, an answer followed by more is one of a line out of step.
  if (countLineFeeds(answer) > 1) {
    ++errorCount;
    resynchronise();
    return zel::serial_read_not_its_answer;
  }
  answer.trim();
  noteAnsweredInStep();
  noteReading();
  noteLineAnswered();
  if (answer.size() < 3 || answer[0] != '$') return zel::serial_read_rejected;
  switch (answer[1]) {
    case '0':
      break;
    case '8':
      return zel::serial_read_not_a_number;
    case '7':
      return zel::serial_read_status_7;
    case '6':
      return zel::serial_read_status_6;
    default:
      return zel::serial_read_rejected;
  }
  if (answer[2] != frame[1]) return zel::serial_read_rejected;
  answer.erase(0, 3);
  return zel::serial_read_ok;
}

// --- number form ---

bool cSerialDevice::convertStringToDouble(cOxString& text, double& value) {
  return convertStringToDouble(text, value, 0);
}

bool cSerialDevice::convertStringToDouble(cOxString& text, double& value, int power) {
  if (text.empty()) return false;
  bool negative = false;
  if (text[0] == '-') {
    negative = true;
    text.erase(0, 1);
  } else if (text[0] == '+') {
    text.erase(0, 1);
  }
  double factor = std::pow(10.0, power);
  cOxString mantissa = text;
  size_t sign = text.find('-');
  const bool exponentNegative = sign != std::string::npos;
  if (!exponentNegative) sign = text.find('+');
  if (sign != std::string::npos) {
    const cOxString digits = text.substr(sign + 1);
    unsigned exponent = 0;
    // Digits only: toUnsignedInt also takes a '#' hexadecimal form.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                       [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    if (!digits.toUnsignedInt(exponent)) return false;
    factor = std::pow(10.0, exponentNegative ? -static_cast<double>(exponent)
                                             : static_cast<double>(exponent));
    mantissa = text.substr(0, sign);
  }
  // A plain decimal mantissa: strtod alone would also take "nan", "inf"
  // and hexadecimal forms.
  const bool decimal = !mantissa.empty() && std::all_of(mantissa.begin(), mantissa.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
  });
  double number = 0.0;
  if (!decimal || !mantissa.toDouble(number)) return false;
  value = factor * number;
  if (negative) value = -value;
  return true;
}

}  // namespace ox3
