// The options kept between runs beside the recent list: going on to the next word and the look.
#pragma once

#include <QString>
#include <optional>
#include <string>

class KeptOptions {
public:
    explicit KeptOptions(QString settingsFile) : file_(std::move(settingsFile)) {}

    // Whether typing the last empty cell of a word goes on to the next word; on at first.
    bool NextWord() const;
    void SetNextWord(bool on);
    // The look last chosen, as the lines of a settings file; none before the first choice.
    std::optional<std::string> Look() const;
    void SetLook(const std::string& settingsFileText);

private:
    std::optional<QString> Value(const QString& key) const;
    void Keep(const QString& key, const QString& value);

    QString file_;
};

// "moznosti.ini" in the user's settings folder.
QString DefaultKeptOptions();
