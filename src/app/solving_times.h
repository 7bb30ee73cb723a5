// The solving time of each crossword, kept between runs in the user's data folder.
#pragma once

#include <QString>
#include <optional>

class krizovka;

class SolvingTimes {
public:
    explicit SolvingTimes(QString file) : file_(std::move(file)) {}

    // The file's path and its grid: another crossword saved under the same name starts afresh.
    static QString Key(const QString& path, const krizovka& crossword);
    std::optional<qint64> Find(const QString& key) const;
    // Keeps the time; the oldest entries give way beyond a few hundred.
    void Store(const QString& key, qint64 milliseconds);

private:
    QString file_;
};

// "casy.json" in the user's data folder.
QString DefaultSolvingTimesFile();
