/*
 * Counts the read requests and answers of a module so that a caller can tell whether a channel's
 * value belongs to the last round or is newer than the last logged row. requestSent numbers the
 * rounds, answered stamps the channel with the current number, and the two queries only compare
 * these stamps and counts.
 */
#include "devices/dudi/cQuarnDudiMeasurementRounds.h"

namespace ox3 {

namespace {

// The read forms of the measured voltage and current objects.
constexpr unsigned kVoltagesRead = 0x6102;
constexpr unsigned kCurrentsRead = 0x6103;

}  // namespace

std::optional<cQuarnDudiMeasurementRounds::reading> cQuarnDudiMeasurementRounds::readingAwaiting(unsigned object) {
  if (object == kVoltagesRead) return reading::voltage;
  if (object == kCurrentsRead) return reading::current;
  return std::nullopt;
}

void cQuarnDudiMeasurementRounds::requestSent(std::optional<reading> of) {
  // The flag falls for both readings first, so at most one round is under way.
  for (cRound& round : rounds_) round.underWay = false;
  if (!of) return;
  cRound& round = rounds_[slot(*of)];
  ++round.number;
  round.underWay = true;
}

void cQuarnDudiMeasurementRounds::answered(reading kind, unsigned channel) {
  cRound& round = rounds_[slot(kind)];
  if (round.answers.size() <= channel) round.answers.resize(channel + 1, 0);
  ++round.answers[channel];
  // An answer before the first round still counts for the row check but gets no stamp.
  if (round.number == 0) return;
  if (round.answeredIn.size() <= channel) round.answeredIn.resize(channel + 1, 0);
  round.answeredIn[channel] = round.number;
}

bool cQuarnDudiMeasurementRounds::cameInLastRound(reading kind, unsigned channel) const {
  const cRound& round = rounds_[slot(kind)];
  if (channel >= round.answeredIn.size() || round.answeredIn[channel] == 0) return false;
  // With round 5 under way the last ended is 4: a channel stamped 4 or 5 passes, one stamped 3
  // does not.
  const uint64_t lastEnded = round.underWay ? round.number - 1 : round.number;
  return round.answeredIn[channel] >= lastEnded;
}

bool cQuarnDudiMeasurementRounds::cameSinceLastRow(reading kind, unsigned channel) const {
  const cRound& round = rounds_[slot(kind)];
  const uint64_t answers = channel < round.answers.size() ? round.answers[channel] : 0;
  const uint64_t before = channel < round.answersAtRow.size() ? round.answersAtRow[channel] : 0;
  return answers > before;
}

void cQuarnDudiMeasurementRounds::rowTaken() {
  for (cRound& round : rounds_) round.answersAtRow = round.answers;
}

}  // namespace ox3
