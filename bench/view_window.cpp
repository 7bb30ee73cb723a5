// Peak memory of the program's window with a crossword open, against a minimal Qt window, and
// the time from the reading command to the first painted frame, measured in-process.
//
// Usage: view_window minimal
//        view_window program FILE.tpy
//        view_window shot FILE.tpy OUT.png [ZOOM]   (a picture of the window, to look at)
//        view_window dictionary   (the first and the second search of the dictionary window)
//        view_window newpuzzle [ROWS COLS]   ("Nová krížovka na lúštenie...", 15 x 15 stredná
//                                unless given: from its "Vytvor" to the grid painted, twice)
// Prints "peak_rss_kb N" (and "open_to_first_paint_ms T" for the program) after the window has
// been shown maximised for a second. bench/measure_view.sh runs both on a 1920 x 1080 screen.
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#include "app/aids_commands.h"
#include "app/dialogs/config_form.h"
#include "app/dialogs/rozmery.h"
#include "app/dialogs/slovnik.h"
#include "app/document_files.h"
#include "app/main.h"
#include "app/platform.h"
#include "app/translations.h"
#include "app/view/picture.h"

namespace {

// A figure of /proc/self/status in kB, such as "VmHWM" (the peak) or "RssAnon".
long StatusKb(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void PrintWindow(const QWidget& window) {
    std::printf("window %dx%d\n", window.frameGeometry().width(), window.frameGeometry().height());
}

void PrintMemory() {
    std::printf("peak_rss_kb %ld\n", StatusKb("VmHWM"));
    // What the memory is now: the heap and other private pages, mapped files (the libraries),
    // shared memory (the window's pixels shared with the X server).
    std::printf("rss_anon_kb %ld\nrss_file_kb %ld\nrss_shmem_kb %ld\n", StatusKb("RssAnon"),
                StatusKb("RssFile"), StatusKb("RssShmem"));
}

// Wall time and the CPU time of this thread alone: the program's own work, without the time
// spent waiting for the X server or for other programs on a busy machine.
class Stopwatch {
public:
    Stopwatch() {
        wall_.start();
        cpu_ = ThreadCpuNs();
    }
    double WallMs() const { return static_cast<double>(wall_.nsecsElapsed()) / 1e6; }
    double CpuMs() const { return static_cast<double>(ThreadCpuNs() - cpu_) / 1e6; }

private:
    static long long ThreadCpuNs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1000000000LL + now.tv_nsec;
    }
    QElapsedTimer wall_;
    long long cpu_ = 0;
};

// Notes when the picture has been painted.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
    bool painted = false;
};

void SettleFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

int Minimal() {
    QMainWindow window;
    for (const char* title : {"Krížovka", "Lúštenie", "Pomôcky", "Editovanie", "Návrh"}) {
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("-"));
    }
    window.setCentralWidget(new QLabel(QStringLiteral("Tichopisy")));
    window.showMaximized();
    SettleFor(1000);
    PrintWindow(window);
    PrintMemory();
    return 0;
}

int Program(const QString& file, const QString& shot = QString(), double zoom = 1.0) {
    SetProgramFolderForTesting(QStringLiteral(TICHOPISY_BIN_DIR "/"));
    // The windows and translations the program makes at its start.
    const SlovakQtTexts slovakDialogs;
    SetFileDialogHook([file](const FileDialogRequest&) -> std::optional<QString> { return file; });
    TForm1 form1;
    if (!form1.StartedUp()) return 1;
    TForm2 form2(&form1);
    form1.SetDimensionsAsker(&form2);
    TForm3 form3;
    form1.SetDictionaryWindow(&form3);
    TForm4 form4(form1.Look(), &form1);
    form1.SetSettingsDialog(&form4);
    form1.showMaximized();
    SettleFor(500);

    PaintWatch watch;
    form1.findChild<PictureBox*>(QStringLiteral("Image1"))->installEventFilter(&watch);
    const Stopwatch open;
    form1.Files().readClick();
    const double readWall = open.WallMs();
    const double readCpu = open.CpuMs();
    // The first frame: the picture painted after the crossword was read.
    const Stopwatch paint;
    form1.findChild<PictureBox*>(QStringLiteral("Image1"))->repaint();
    while (!watch.painted) QApplication::processEvents();
    const double paintWall = paint.WallMs();
    const double paintCpu = paint.CpuMs();
    const double ms = open.WallMs();
    const double cpuMs = open.CpuMs();
    if (!shot.isEmpty()) {
        form1.Guarded([&] { form1.AidsMenu().solveClick(); });
        form1.ZoomAround(zoom, QPoint());
        SettleFor(300);
        return form1.grab().save(shot) ? 0 : 1;
    }
    SettleFor(1000);
    std::printf("open_to_first_paint_ms %.2f\n", ms);
    std::printf("open_to_first_paint_cpu_ms %.2f\n", cpuMs);
    std::printf("open_command_ms %.2f cpu %.2f\n", readWall, readCpu);
    std::printf("first_paint_ms %.2f cpu %.2f\n", paintWall, paintCpu);
    PrintWindow(form1);
    PrintMemory();
    form1.Files().close1Click();
    return 0;
}

// The dictionary window's first search after the program's windows have opened: the index
// mapped from its file, the words found and listed, then the same search again.
int Dictionary() {
    SetProgramFolderForTesting(QStringLiteral(TICHOPISY_BIN_DIR "/"));
    const SlovakQtTexts slovakDialogs;
    TForm1 form1;
    if (!form1.StartedUp()) return 1;
    TForm3 form3;
    form1.SetDictionaryWindow(&form3);
    form1.showMaximized();
    SettleFor(500);
    for (const char* which : {"first", "second"}) {
        const Stopwatch search;
        form3.zistislovo("m*st*");
        QApplication::processEvents();
        std::printf("%s_search_ms %.2f cpu %.2f (%s)\n", which, search.WallMs(), search.CpuMs(),
                    form3.StatusText().toUtf8().constData());
    }
    return 0;
}

// The new puzzle's dialog answered as a user would, the time taken from its button: the first
// time with the list read and its words made, the second with both ready.
int NewPuzzleTimes(int rows, int cols) {
    SetProgramFolderForTesting(QStringLiteral(TICHOPISY_BIN_DIR "/"));
    const SlovakQtTexts slovakDialogs;
    // The puzzle before is left unsaved.
    SetChoiceHook([](const QString&, const QStringList&) { return 1; });
    TForm1 form1;
    if (!form1.StartedUp()) return 1;
    form1.showMaximized();
    SettleFor(500);
    PaintWatch watch;
    form1.findChild<PictureBox*>(QStringLiteral("Image1"))->installEventFilter(&watch);
    auto* item = form1.findChild<QAction*>(QStringLiteral("newpuzzle"));
    if (!item) return 1;
    for (const char* which : {"first", "second"}) {
        std::optional<Stopwatch> clicked;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* side = modal ? modal->findChild<QSpinBox*>(QStringLiteral("rows")) : nullptr;
            if (!side) return;
            poll.stop();
            side->setValue(rows);
            modal->findChild<QSpinBox*>(QStringLiteral("cols"))->setValue(cols);
            clicked.emplace();
            modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        poll.start(10);
        watch.painted = false;
        item->trigger();
        while (!watch.painted) QApplication::processEvents();
        if (!clicked) return 1;
        std::printf("%s_click_to_grid_ms %.2f cpu %.2f (%s)\n", which, clicked->WallMs(),
                    clicked->CpuMs(), form1.windowTitle().toUtf8().constData());
        SettleFor(200);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tichopisy"));
    if (argc >= 2 && std::strcmp(argv[1], "minimal") == 0) return Minimal();
    if (argc >= 2 && std::strcmp(argv[1], "dictionary") == 0) return Dictionary();
    if (argc >= 2 && std::strcmp(argv[1], "newpuzzle") == 0) {
        return NewPuzzleTimes(argc >= 4 ? std::atoi(argv[2]) : 15,
                              argc >= 4 ? std::atoi(argv[3]) : 15);
    }
    if (argc >= 3 && std::strcmp(argv[1], "program") == 0) {
        return Program(QString::fromLocal8Bit(argv[2]));
    }
    if (argc >= 4 && std::strcmp(argv[1], "shot") == 0) {
        return Program(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       argc >= 5 ? std::atof(argv[4]) : 1.0);
    }
    std::fprintf(stderr, "usage: view_window minimal | program FILE.tpy | shot FILE.tpy OUT.png | dictionary\n");
    return 2;
}
