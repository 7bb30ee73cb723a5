// The line --fill keeps up to date on a terminal while it searches.
#include "cli/fill_progress.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
// A line four times a second at most: a search reports far more often than anyone reads.
constexpr double kLineInterval = 0.25;

QString Tenths(double seconds) {
    return QString::number(seconds, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}
}  // namespace

FillProgressLine::FillProgressLine(double limitSeconds)
    : limit_(limitSeconds), terminal_(isatty(fileno(stderr)) != 0) {}

FillProgressLine::~FillProgressLine() {
    if (width_ == 0) return;
    std::fprintf(stderr, "\r%*s\r", width_, "");
    std::fflush(stderr);
}

std::function<void(const design::FillProgress&)> FillProgressLine::Callback() {
    if (!terminal_) return {};
    return [this](const design::FillProgress& progress) { Show(progress); };
}

void FillProgressLine::Show(const design::FillProgress& progress) {
    if (shownAt_ >= 0 && progress.seconds - shownAt_ < kLineInterval) return;
    shownAt_ = progress.seconds;
    const QString line = QStringLiteral("tichopisy: hľadám, pokus %1, %2 s z %3 s")
                             .arg(progress.attempts)
                             .arg(Tenths(progress.seconds), Tenths(limit_));
    const QByteArray bytes = line.toLocal8Bit();
    const int width = static_cast<int>(line.size());
    // A shorter line than the last leaves none of the last one's end behind.
    std::fprintf(stderr, "\r%s%*s", bytes.constData(), std::max(0, width_ - width), "");
    std::fflush(stderr);
    width_ = std::max(width_, width);
}
