// "Tlač..." and "Exportuj...": printing goes to a PDF file through QPrinter, no printer needed.
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <sstream>

#include "shell_fixture.h"
#include "support/pdf_text.h"

namespace {

// What pdfinfo tells of the file.
QString PdfInfo(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& pdf) {
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(PdfInfo(pdf)).captured(1).toInt();
}

// "W x H pts": the first page's size.
QString PdfPageSize(const QString& pdf) {
    const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+ x [0-9.]+)"));
    return size.match(PdfInfo(pdf)).captured(1);
}

std::string Saved(const krizovka& crossword) {
    std::ostringstream out;
    crossword.SaveTo(out);
    return out.str();
}

class PrintTest : public ShellTest {
protected:
    // The printer the dialog would offer, turned into a PDF file.
    void PrintTo(const QString& pdf) {
        printerAnswer = [pdf](QPrinter& printer, bool) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
    }
};

}  // namespace

TEST_F(PrintTest, PrintingBothSheetsWithAHeadingOnTwoPages) {
    StartProgram();
    EXPECT_FALSE(Action("print1")->isEnabled());
    EXPECT_FALSE(Action("export1")->isEnabled());
    Read(SampleCrossword());
    const QString pdf = Path(QStringLiteral("tlac.pdf"));
    PrintTo(pdf);
    printAnswers.push_back(PrintAnswer{{true, true, QStringLiteral("Pokus"), true, false}, false});
    Action("print1")->trigger();
    ASSERT_EQ(printPresets.size(), 1u);
    EXPECT_TRUE(printPresets[0].second);
    // The heading offered is the file's name without its extension.
    EXPECT_EQ(printPresets[0].first.title, QStringLiteral("sample"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(PdfPages(pdf), 2);
    const QString text = PdfText(pdf);
    for (const char* piece : {"Pokus", "Čas lúštenia", "Pokus – riešenie", "K", "S", "N"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
    }
    // The solver's entries are not printed: the puzzle sheet has empty cells and the solution
    // sheet the solution, so the entered K appears once per sheet at most as a legend letter.
    EXPECT_TRUE(text.contains(QStringLiteral("Á")));

    // Cancelled at the dialog or at the printer: nothing is printed, nothing is said.
    QFile::remove(pdf);
    Action("print1")->trigger();
    printAnswers.push_back(PrintAnswer{});
    printerAnswer = [](QPrinter&, bool) { return false; };
    Action("print1")->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(messages.isEmpty());
}

// Print and export turn the page the same way, the way that prints the grid larger.
TEST_F(PrintTest, PrintAndExportChooseTheSameOrientation) {
    StartProgram();
    struct Case {
        int rows, cols;
        bool landscape;
    };
    for (const Case& c : {Case{12, 12, true}, Case{20, 8, false}}) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols));
        std::string bytes = std::to_string(c.rows) + " " + std::to_string(c.cols) + "\r\n";
        for (int r = 0; r < c.rows; ++r) bytes += "*" + std::string(c.cols - 1, 'A') + "\r\n";
        bytes += "\r\n";
        for (int r = 0; r < c.rows; ++r) bytes += "*" + std::string(c.cols - 1, '_') + "\r\n";
        Read(WriteBytes(QStringLiteral("grid.tpy"), bytes));
        ASSERT_NE(openCrossword(), nullptr);
        const QString printed = Path(QStringLiteral("tlac.pdf"));
        PrintTo(printed);
        printAnswers.push_back(PrintAnswer{{true, false, QString(), false, false}, false});
        Action("print1")->trigger();
        const QString exported = Crosswords() + QStringLiteral("/export.pdf");
        printAnswers.push_back(PrintAnswer{{true, false, QString(), false, false}, false});
        answers.push_back(exported);
        Action("export1")->trigger();
        ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        const QString size = PdfPageSize(printed);
        EXPECT_EQ(size, PdfPageSize(exported));
        const QStringList sides = size.split(QStringLiteral(" x "));
        ASSERT_EQ(sides.size(), 2) << size.toStdString();
        EXPECT_EQ(sides[0].toDouble() > sides[1].toDouble(), c.landscape) << size.toStdString();
        QFile::remove(printed);
        QFile::remove(exported);
    }
}

TEST_F(PrintTest, DesignModePrintsDerivedLegendsAndStaysADesign) {
    StartProgram();
    Read(SampleCrossword());
    form->Guarded([this] { form->Edits().editClick(); });
    ASSERT_FALSE(solvingMode());
    // A new word down in the design: its legend exists only once derived. Row 1 and column 1
    // stay the secret phrase.
    openCrossword()->At(2, 3).solution = 'M';
    const std::string before = Saved(*openCrossword());
    const QString pdf = Path(QStringLiteral("navrh.pdf"));
    PrintTo(pdf);
    printAnswers.push_back(PrintAnswer{{true, false, QString(), false, true}, false});
    Action("print1")->trigger();
    const QString text = PdfText(pdf).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QStringLiteral("MS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("***"))) << text.toStdString();
    EXPECT_FALSE(solvingMode());
    EXPECT_FALSE(shellSolving());
    EXPECT_EQ(Saved(*openCrossword()), before);
    EXPECT_EQ(Usable(), Expected("design"));
}

TEST_F(PrintTest, ExportWritesByExtensionAndReportsFailures) {
    StartProgram();
    Read(SampleCrossword());
    struct Case {
        QString answer;   // the chooser's answer
        QString written;  // the file expected, or empty when nothing may be written
        bool told;        // a message box
    };
    const Case cases[] = {
        {Crosswords() + QStringLiteral("/a.ipuz"), Crosswords() + QStringLiteral("/a.ipuz"), false},
        {Crosswords() + QStringLiteral("/a.html"), Crosswords() + QStringLiteral("/a.html"), false},
        {Crosswords() + QStringLiteral("/bez"), Crosswords() + QStringLiteral("/bez.pdf"), false},
        {Crosswords() + QStringLiteral("/a.doc"), QString(), true},
        {Path(QStringLiteral("nie/je/a.png")), QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        messages.clear();
        printAnswers.push_back(
            PrintAnswer{{true, false, QStringLiteral("x"), false, false}, false});
        answers.push_back(c.answer);
        Action("export1")->trigger();
        EXPECT_EQ(messages.size(), c.told ? 1 : 0);
        if (!c.written.isEmpty()) {
            EXPECT_TRUE(QFile::exists(c.written));
        }
    }
    EXPECT_FALSE(QFile::exists(Crosswords() + QStringLiteral("/a.doc")));
    EXPECT_FALSE(printPresets.back().second);
    EXPECT_TRUE(requests.back().save);
    EXPECT_TRUE(requests.back().filter.contains(QStringLiteral("webová stránka (HTML)|*.html")));
    // "*" as in the other choosers: Qt takes "*.*" literally, missing files with no extension.
    EXPECT_TRUE(requests.back().filter.endsWith(QStringLiteral("|všetky súbory|*")))
        << requests.back().filter.toStdString();

    QFile ipuz(Crosswords() + QStringLiteral("/a.ipuz"));
    ASSERT_TRUE(ipuz.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(ipuz.readAll()).object();
    EXPECT_EQ(json[QStringLiteral("title")].toString(), QStringLiteral("x"));
    QFile html(Crosswords() + QStringLiteral("/a.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().contains("<title>x</title>"));
    // The crossword itself is untouched by exporting: the solver's K is still there.
    EXPECT_EQ(LetterAt(1, 1), 'K');
}

namespace {

// Qt's own printer dialog: "Tlač do súboru" proposes NAME.pdf beside the crossword, or in the
// documents folder when the crossword's folder is read-only.
TEST_F(PrintTest, PrintingToAFileProposesTheCrosswordsOwnFolder) {
    const QString documents = Path(QStringLiteral("user/Dokumenty"));
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(Path(QStringLiteral("user"))));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("user/config"))));
    QFile dirs(Path(QStringLiteral("user/config/user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
    dirs.close();
    SetPrinterHook(nullptr);
    StartProgram();
    const QString sample = SampleCrossword();
    Read(sample);
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable folder" : "read-only folder");
        QFile::setPermissions(Crosswords(),
                              writable ? QFile::Permissions(0x7755) : QFile::Permissions(0x5555));
        QString proposed = QStringLiteral("<no dialog>");
        QTimer::singleShot(0, [&proposed] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            if (const auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
                proposed = field->text();
            }
            dialog->reject();
        });
        printAnswers.push_back(PrintAnswer{{true, false, QString(), false, false}, false});
        Action("print1")->trigger();
        const QString folder = writable ? Crosswords() : documents + QStringLiteral("/Tichopisy");
        const std::string expected =
            QDir::toNativeSeparators(folder + QStringLiteral("/sample.pdf")).toStdString();
        EXPECT_EQ(proposed.toStdString(), expected);

        // Printed from the preview, through the preview's own printer dialog.
        proposed = QStringLiteral("<no dialog>");
        QTimer::singleShot(0, [&proposed] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (preview == nullptr) return;
            QTimer::singleShot(0, [&proposed] {
                auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) return;
                if (const auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
                    proposed = field->text();
                }
                dialog->reject();
            });
            for (QAction* action : preview->findChildren<QAction*>()) {
                if (action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Print"))) {
                    action->trigger();
                    break;
                }
            }
            preview->reject();
        });
        printAnswers.push_back(PrintAnswer{{true, false, QString(), false, false}, true});
        Action("print1")->trigger();
        EXPECT_EQ(proposed.toStdString(), expected);
    }
    QFile::setPermissions(Crosswords(), QFile::Permissions(0x7755));
    qputenv("HOME", savedHome);
}

}  // namespace
