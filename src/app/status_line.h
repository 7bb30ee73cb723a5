// The status line under the grid: the mode, the letters filled, the hints used, and in design
// the words and the share of legend cells.
#pragma once

#include <QObject>
#include <QString>

class AidsCommands;
class Document;
class QLabel;
class QMainWindow;
class krizovka;

// What the line says of a crossword in a mode; hints counts the letters given away.
QString StatusText(const krizovka& crossword, bool solving, int hints);

class StatusLine : public QObject {
    Q_OBJECT

public:
    // Puts the line into the window's status bar, hidden while no crossword is open.
    StatusLine(QMainWindow* window, Document& document, const AidsCommands& aids);

    QString Text() const;
    // The height the line adds to the window: none while it is hidden.
    int Height() const;

private:
    void Update();

    QMainWindow* window_;
    Document& document_;
    QLabel* label_;
    int hints_ = 0;
};
