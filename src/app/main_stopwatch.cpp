// The stopwatch in the window title.
#include <QAction>
#include <QTimer>

#include "app/main.h"
#include "model/look.h"

void TForm1::ZapniStopky() {
    if (!shellSolving()) return;
    if (Timer1->isActive()) {
        if (look_.showStopwatch) return;
        VypniStopky();
    }
    if (look_.showStopwatch) {
        startTime().Reset();
        Timer1->start();
    }
}

void TForm1::StartSolvingTime() {
    // The check report adds the solving time even when the title shows none, so the
    // start moment is taken whatever the option says.
    if (shellSolving()) startTime().Reset();
    ZapniStopky();
}

void TForm1::VypniStopky() {
    Timer1->stop();
    shownTime_.clear();
    UpdateTitle();
}

void TForm1::Timer1Timer() {
    shownTime_ = QString::fromStdString(startTime().ElapsedText());
    UpdateTitle();
}
