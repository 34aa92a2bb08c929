/*
 * Replays short request and answer sequences on a fresh cQuarnDudiMeasurementRounds and checks the
 * two questions it answers: did a reading of a channel come in the last round, and did it come
 * since the last row. The first test runs a table of step lists through one loop. The second is a
 * single script in which every check depends on the calls before it. Requests move the rounds on,
 * answers mark a channel, and rowTaken() resets the row question while leaving the rounds alone.
 */
#include "devices/dudi/cQuarnDudiMeasurementRounds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A module's requests and answers, and which readings came in its last
// measurement round after them.

namespace ox3 {
namespace {

using reading = cQuarnDudiMeasurementRounds::reading;

// One step of a module's traffic: a request awaiting an object, or a
// channel's answer of a measured reading.
struct cStep {
  enum { request, answer } kind;
  // Stays 0 in an answer step, where the replay loop does not look at it.
  unsigned object = 0;  // the request's awaited object
  reading measured = reading::voltage;
  unsigned channel = 0;
};

cStep request(unsigned object) { return {cStep::request, object}; }
cStep answer(reading measured, unsigned channel) { return {cStep::answer, 0, measured, channel}; }

TEST(cQuarnDudiMeasurementRoundsTest, AReadingCameInTheLastRoundThatEndedOrInTheOneUnderWay) {
  // The status object belongs to neither reading, yet a request for it ends a round. In "the last
  // round that ended brought no answer" the closing status request makes the second, unanswered
  // voltage round the last one ended, so the answer on channel 3 in the first no longer counts.
  constexpr unsigned kVoltages = 0x6102, kCurrents = 0x6103, kStatus = 0x1000;
  const struct {
    const char* name;
    std::vector<cStep> steps;
    reading asked;
    unsigned channel;
    bool came;
  } cases[] = {
      {"never asked", {}, reading::voltage, 0, false},
      {"asked, not answered", {request(kVoltages)}, reading::voltage, 0, false},
      {"answered in the round under way", {request(kVoltages), answer(reading::voltage, 3)}, reading::voltage, 3,
       true},
      {"another channel answered", {request(kVoltages), answer(reading::voltage, 3)}, reading::voltage, 2, false},
      {"answered in the round that ended",
       {request(kVoltages), answer(reading::voltage, 3), request(kCurrents)}, reading::voltage, 3, true},
      {"answered in the last round that ended while the next is under way",
       {request(kVoltages), answer(reading::voltage, 3), request(kStatus), request(kVoltages)}, reading::voltage, 3,
       true},
      {"the last round that ended brought no answer",
       {request(kVoltages), answer(reading::voltage, 3), request(kStatus), request(kVoltages), request(kStatus)},
       reading::voltage, 3, false},
      {"two rounds ago",
       {request(kVoltages), answer(reading::voltage, 3), request(kVoltages), request(kVoltages)}, reading::voltage, 3,
       false},
      {"the currents keep their own rounds",
       {request(kCurrents), answer(reading::current, 1), request(kVoltages), request(kStatus)}, reading::current, 1,
       true},
      {"a voltage answer is none of the currents",
       {request(kCurrents), answer(reading::voltage, 1)}, reading::current, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cQuarnDudiMeasurementRounds rounds;
    for (const cStep& step : c.steps) {
      // A request names an object, so it is mapped to a reading first; an answer step already
      // carries its reading and channel.
      if (step.kind == cStep::request)
        rounds.requestSent(cQuarnDudiMeasurementRounds::readingAwaiting(step.object));
      else
        rounds.answered(step.measured, step.channel);
    }
    EXPECT_EQ(rounds.cameInLastRound(c.asked, c.channel), c.came);
  }
}

// A row takes each reading once: the next row gives it only when another
// answer of it came in between, of that channel and that reading.
TEST(cQuarnDudiMeasurementRoundsTest, ARowGivesAReadingOnlyWhenItsAnswerCameSinceTheRowBefore) {
  cQuarnDudiMeasurementRounds rounds;
  EXPECT_FALSE(rounds.cameSinceLastRow(reading::voltage, 3)) << "never answered";
  rounds.requestSent(reading::voltage);
  rounds.answered(reading::voltage, 3);
  EXPECT_TRUE(rounds.cameSinceLastRow(reading::voltage, 3)) << "answered before the first row";
  // From here the two questions part: the same answer is used up for rows but still counts for the
  // round.
  rounds.rowTaken();
  EXPECT_FALSE(rounds.cameSinceLastRow(reading::voltage, 3)) << "taken by the row before";
  EXPECT_TRUE(rounds.cameInLastRound(reading::voltage, 3)) << "still of the last round";
  // No current was requested before this answer, and it still counts for the row.
  rounds.answered(reading::current, 3);
  rounds.answered(reading::voltage, 4);
  EXPECT_FALSE(rounds.cameSinceLastRow(reading::voltage, 3)) << "another reading or channel answered";
  EXPECT_TRUE(rounds.cameSinceLastRow(reading::current, 3));
  EXPECT_TRUE(rounds.cameSinceLastRow(reading::voltage, 4));
  rounds.answered(reading::voltage, 3);
  EXPECT_TRUE(rounds.cameSinceLastRow(reading::voltage, 3)) << "answered again";
}

}  // namespace
}  // namespace ox3
