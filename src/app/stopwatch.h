// The solving time: a start moment on the local clock and the elapsed time as "H:MM:SS".
#pragma once

#include <functional>
#include <string>

constexpr int MS_PER_DAY = 24 * 60 * 60 * 1000;

// Milliseconds since local midnight.
using TimeOfDayClock = std::function<int()>;
int LocalTimeOfDay();

// "H:MM:SS" for a number of seconds; hours counted modulo 24, without a leading zero.
std::string TimeText(int seconds);

class Stopwatch {
public:
    explicit Stopwatch(TimeOfDayClock clock = LocalTimeOfDay) : clock_(std::move(clock)) {}

    // Counting starts now.
    void Reset() {
        start_ = clock_();
        stopped_ = false;
    }
    int StartTime() const { return start_; }
    // Counting goes on from an earlier time (a crossword solved part way before).
    void SetElapsed(int milliseconds);
    // The time stays as it is now until the next Reset or SetElapsed (a solved crossword).
    void Stop();
    // Time since the start; a start before the last midnight counts across it.
    int ElapsedMilliseconds() const;
    std::string ElapsedText() const { return TimeText(ElapsedMilliseconds() / 1000); }

    // Tests drive the clock themselves.
    void SetClock(TimeOfDayClock clock) { clock_ = std::move(clock); }

private:
    TimeOfDayClock clock_;
    int start_ = 0;  // midnight until first set
    bool stopped_ = false;
    int stoppedAt_ = 0;
};
