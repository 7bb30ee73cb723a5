// The text of a PDF file as poppler's pdftotext reads it back, for tests of printed pages.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

inline QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
