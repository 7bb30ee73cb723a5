// The line --fill keeps up to date on a terminal while it searches.
#pragma once

#include <functional>

#include "design/fill.h"

// On a terminal the search of up to its whole time limit would show nothing at all: there the
// line says the attempt and the time spent of the limit. Written elsewhere (a file, a pipe, a
// script reading stderr) it shows nothing.
class FillProgressLine {
public:
    explicit FillProgressLine(double limitSeconds);
    FillProgressLine(const FillProgressLine&) = delete;
    FillProgressLine& operator=(const FillProgressLine&) = delete;
    // Clears the line, so that what the fill prints next stands alone.
    ~FillProgressLine();

    // For Fill's progress; empty when stderr is no terminal.
    std::function<void(const design::FillProgress&)> Callback();

private:
    void Show(const design::FillProgress& progress);

    double limit_;
    bool terminal_;
    double shownAt_ = -1;  // the search's time at the last line, -1 before the first
    int width_ = 0;        // of the last line, to clear it
};
