// Time-of-day arithmetic of the stopwatch.
#include "app/stopwatch.h"

#include <QTime>
#include <cstdio>

// Keeps a start moment within the day, so differences wrap modulo MS_PER_DAY.
int LocalTimeOfDay() { return QTime::currentTime().msecsSinceStartOfDay(); }

std::string TimeText(int seconds) {
    const int hours = (seconds / 3600) % 24;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, (seconds / 60) % 60, seconds % 60);
    return text;
}

void Stopwatch::SetElapsed(int milliseconds) {
    // At 1000 ms past midnight with 5000 already elapsed, this gives 86396000, and
    // ElapsedMilliseconds wraps the negative difference back to 5000.
    start_ = (clock_() - milliseconds % MS_PER_DAY + MS_PER_DAY) % MS_PER_DAY;
    stopped_ = false;
}

void Stopwatch::Stop() {
    stoppedAt_ = ElapsedMilliseconds();
    stopped_ = true;
}

int Stopwatch::ElapsedMilliseconds() const {
    if (stopped_) return stoppedAt_;
    int elapsed = clock_() - start_;
    if (elapsed < 0) elapsed += MS_PER_DAY;
    return elapsed;
}
