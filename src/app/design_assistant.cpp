// The design assistant's commands: fill the grid on a worker thread, check uniqueness.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "app/design_commands.h"
#include "app/dialogs/fill_dialog.h"
#include "app/dialogs/slovnik.h"
#include "app/document.h"
#include "app/platform.h"
#include "design/check_grade.h"
#include "design/grid.h"
#include "design/indexcache.h"
#include "design/unique.h"
#include "io/fill_fair_options.h"
#include "io/qtext.h"
#include "io/verb_input.h"
#include "io/word_list.h"

namespace {

// The uniqueness check uses this for loading the list and again for the error text, so the message
// names the file that was tried.
QString SlovakListPath(const QString& programFolder) {
    return DataFile(QStringLiteral("dictionary/slovak"), programFolder);
}

}  // namespace

// Works on a copy of the grid in a worker thread while a progress dialog runs, then applies the
// result on the calling thread. Refusals, a cancelled run and a failed word list all leave the
// crossword's letters as they were.
void DesignCommands::autofillClick() {
    if (!document_.openCrossword() || document_.shellSolving()) return;
    FillDialog dialog(window_);
    if (dialog.exec() != QDialog::Accepted) return;
    // A long command: the work so far is safe before it starts.
    hooks_.beforeLongCommand();
    // Everything the worker needs is read from the dialog and the document beforehand, so the
    // thread itself touches neither.
    const QString listPath = dialog.ListPath();
    const design::FillOptions options = dialog.Options();
    const int minScore = dialog.MinScore();
    const design::Grid start = design::GridOf(*document_.openCrossword());

    // These two are used by both threads while the work runs, hence atomic. The result and the
    // error text are plain, so they may be read only once the worker has finished. The worker
    // captures all of them by reference, and this function must not return before it ends.
    std::atomic<bool> cancel{false};
    std::atomic<int> attempts{0};
    design::FillResult result;
    QString listError;
    // The grid stays untouched until the worker has finished and a fill was found.
    QThread* worker = QThread::create([&] {
        try {
            const auto index = LoadWordList(listPath);
            // Words up to the longest run only, as the command line makes them.
            const auto words = design::SharedFillWords(WordListFile(listPath), index, minScore,
                                                       design::LongestRun(start), &cancel);
            // No words means the making of them was called off through the cancel flag, so it is
            // reported like a cancelled fill.
            if (!words) {
                result.outcome = design::FillResult::Outcome::Cancelled;
                return;
            }
            result = design::Fill(start, *words, *index, options, &cancel,
                                  [&](const design::FillProgress& p) { attempts = p.attempts; });
        } catch (const design::WordListError& error) {
            // An exception cannot leave the thread's function for the caller to catch, so its text
            // is kept and shown after the worker has ended.
            listError = WordListErrorText(error, listPath);
        }
    });
    // Equal minimum and maximum make a busy bar, as the number of attempts needed is not known in
    // advance.
    QProgressDialog progress(QStringLiteral("Hľadám slová..."), QStringLiteral("Zrušiť"), 0, 0,
                             window_);
    progress.setWindowTitle(QStringLiteral("Vyplň automaticky"));
    FitTitle(progress);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // Cancelling only raises the flag; the worker stops when it next looks at it.
    connect(&progress, &QProgressDialog::canceled, &progress, [&cancel] { cancel = true; });
    QTimer tick;
    QElapsedTimer elapsed;
    elapsed.start();
    connect(&tick, &QTimer::timeout, &progress, [&] {
        // Whole seconds, cut rather than rounded: 2999 ms shows as 2 s, and a limit of 30.5 s as
        // 30 s.
        progress.setLabelText(QStringLiteral("Hľadám slová... (pokus %1, %2 s z %3 s)")
                                  .arg(attempts.load())
                                  .arg(elapsed.elapsed() / 1000)
                                  .arg(static_cast<int>(options.timeoutSeconds)));
    });
    RunUntilFinished(worker, tick, 200);
    progress.reset();

    // Looked at before the outcome, because after a list error no fill has set the result.
    if (!listError.isEmpty()) {
        ShowMessageBox(window_, listError);
        return;
    }
    const double seconds = static_cast<double>(elapsed.elapsed()) / 1000.0;
    if (result.outcome == design::FillResult::Outcome::Cancelled) return;
    if (result.outcome == design::FillResult::Outcome::Filled) {
        // One undo step takes the whole fill back.
        edit_(QStringLiteral("automatické vyplnenie"),
              [this, &result] { design::ApplyFill(*document_.openCrossword(), result.grid); });
        ShowMessageBox(window_, FillSummary(result, options.seed, seconds));
        return;
    }
    const QString why = FillNotFoundText(result, seconds, options.seed);
    // Zero means the filler has no change to suggest, so its explanation stands alone.
    if (result.tryLegendPercent == 0) {
        ShowMessageBox(window_, why);
        return;
    }
    // The change the filler suggests, one button away: the dialog opens again with it.
    const QString retry = QStringLiteral("Skúsiť %1 %").arg(result.tryLegendPercent);
    if (AskQuestion(window_, why, {retry, QStringLiteral("Zavrieť")}, 0, 1) == 0) {
        dialog.SetLegendPercent(result.tryLegendPercent);
        autofillClick();
    }
}

// Checks a puzzle built from the grid in a worker thread, then marks the doubtful cells and
// reports. Marking does not go through edit_, so no undo step is made for it here.
void DesignCommands::uniqueClick() {
    if (!document_.openCrossword()) return;
    design::Puzzle puzzle;
    if (!design::PuzzleOf(design::GridOf(*document_.openCrossword()), puzzle)) {
        ShowMessageBox(window_,
                       QStringLiteral("Krížovka má prázdne políčko, nie je to hotová krížovka."));
        return;
    }
    design::Uniqueness result;
    design::Grading grading;
    QString listError;
    std::atomic<bool> cancel{false};
    // A grid with few legends takes seconds: the window stays alive and can call it off.
    QThread* worker = QThread::create([&] {
        try {
            const auto index = LoadWordList(SlovakListPath(programFolder_));
            result = design::CheckUniqueness(puzzle, *index, &cancel);
            // A cancelled check has no verdict to grade, and grading would only delay the end.
            if (result.verdict != design::Uniqueness::Verdict::Cancelled) {
                grading = GradeForCheck(puzzle, *index);
            }
        } catch (const design::WordListError& error) {
            listError = WordListErrorText(error, SlovakListPath(programFolder_));
        }
    });
    QProgressDialog progress(QStringLiteral("Overujem jednoznačnosť..."), QStringLiteral("Zrušiť"),
                             0, 0, window_);
    progress.setWindowTitle(QStringLiteral("Over jednoznačnosť"));
    FitTitle(progress);
    progress.setWindowModality(Qt::WindowModal);
    // The dialog is due after half a second, so a quick check need not flash it.
    progress.setMinimumDuration(500);
    connect(&progress, &QProgressDialog::canceled, &progress, [&cancel] { cancel = true; });
    QEventLoop loop;
    // Connected before the start, or a quick worker could finish unheard and the loop would never
    // quit. The loop keeps handling events, so the cancel button works. finished is emitted just
    // before the thread ends, so wait comes before delete: destroying a running QThread aborts the
    // program.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    progress.reset();
    if (!listError.isEmpty()) {
        ShowMessageBox(window_, listError);
        return;
    }
    if (result.verdict == design::Uniqueness::Verdict::Cancelled) return;
    // Where two solutions differ and where a solver gets stuck are marked alike.
    std::vector<int> marked = result.cells;
    // Joined without removing duplicates: a cell in both lists is passed twice.
    marked.insert(marked.end(), grading.open.begin(), grading.open.end());
    document_.openCrossword()->MarkCells(marked);
    // The verdict and the grade come as differently encoded text, so each is converted by its own
    // function before they are joined.
    QString report = ToQString(CheckVerdictText(puzzle, result, grading)) +
                     FromCp1250(design::GradeReportText(puzzle, grading));
    // Takes off one closing line break, which would leave an empty line in the message box.
    if (report.endsWith(QLatin1Char('\n'))) report.chop(1);
    ShowMessageBox(window_, report);
}
