#ifndef OX_DEVICES_DUDI_CQUARNDUDIMEASUREMENTROUNDS_H
#define OX_DEVICES_DUDI_CQUARNDUDIMEASUREMENTROUNDS_H

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ox3 {

// Which channels of one DUDI module answered its last measurement round, so
// that a reading the bus lost is not taken for one of that round. A round of
// a measured reading (the voltages or the currents) is the module's read of
// it for every channel: it begins when that read goes out and is under way
// until the module's next request of another kind goes out (the read asked
// once more stays in its round). A channel's reading came in the last round
// when its answer came in the last round that ended or in the one under way;
// one never answered came in none.
//
// A plain value, guarded by its owner (the device mutex).
class cQuarnDudiMeasurementRounds {
 public:
  enum class reading { voltage, current };

  // The measured reading whose every-channel read awaits the object
  // (0x6102 the voltages, 0x6103 the currents); none for another object.
  static std::optional<reading> readingAwaiting(unsigned object);

  // A request of the module went out: a read of a measured reading (`of`)
  // begins its next round; every other round under way ends.
  void requestSent(std::optional<reading> of);
  // The channel's answer of the reading came.
  void answered(reading kind, unsigned channel);
  bool cameInLastRound(reading kind, unsigned channel) const;
  // Whether the channel's answer of the reading came since the module's
  // last logged row (since it was first asked, before any row): a row
  // never gives the reading of the row before as new.
  bool cameSinceLastRow(reading kind, unsigned channel) const;
  // The logger wrote a row of the module's readings.
  void rowTaken();

 private:
  struct cRound {
    uint64_t number = 0;  // rounds begun; 0: none yet
    bool underWay = false;
    std::vector<uint64_t> answeredIn;  // by channel, the round of its last answer; 0: none
    std::vector<uint64_t> answers;     // by channel, the answers that came
    std::vector<uint64_t> answersAtRow;  // by channel, those that came before the last row
  };
  static constexpr size_t kReadings = 2;
  static size_t slot(reading kind) { return kind == reading::voltage ? 0 : 1; }

  std::array<cRound, kReadings> rounds_;
};

}  // namespace ox3

#endif  // OX_DEVICES_DUDI_CQUARNDUDIMEASUREMENTROUNDS_H
