// Runs the program as a separate process, with no display unless a test gives one.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramRun {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// The program's environment as CI has it: no DISPLAY, no Wayland, no platform chosen.
inline QProcessEnvironment NoDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

inline ProgramRun RunProgram(const QStringList& arguments,
                             const QProcessEnvironment& environment = NoDisplay()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TICHOPISY_PROGRAM), arguments);
    ProgramRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.crashed = true;
    }
    run.crashed = run.crashed || process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A crossword file of rows x cols: a legend row and column, a legend every seventh cell,
// letters A to Z between them.
inline QByteArray LargeCrossword(int rows, int cols) {
    QByteArray solution = QByteArray::number(rows) + ' ' + QByteArray::number(cols) + "\r\n";
    QByteArray entries;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const bool legend = r == 0 || c == 0 || (r * cols + c) % 7 == 0;
            const char letter = static_cast<char>('A' + (r * 3 + c) % 26);
            solution += legend ? '*' : letter;
            entries += legend ? '*' : '_';
        }
        solution += "\r\n";
        entries += "\r\n";
    }
    return solution + "\r\n" + entries;
}
