// The new puzzle's commands: the worker, its progress, and the code of the open puzzle.
#include "app/new_puzzle.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "app/dialogs/new_puzzle_dialog.h"
#include "app/document.h"
#include "app/platform.h"
#include "design/grid.h"
#include "io/qtext.h"
#include "io/word_list.h"

namespace {

// A fill of 15×15 takes a fraction of a second: no dialog flashes up for it.
constexpr int kProgressAfterMs = 400;

// Runs job on a worker thread while a progress dialog shows the searches made and can set
// cancel; returns once the worker has finished.
void RunWithProgress(QWidget* window, const std::function<void()>& job, std::atomic<bool>& cancel,
                     const std::atomic<int>& attempts) {
    QThread* worker = QThread::create(job);
    QProgressDialog progress(QStringLiteral("Hľadám slová..."), QStringLiteral("Zrušiť"), 0, 0,
                             window);
    progress.setWindowTitle(QStringLiteral("Nová krížovka na lúštenie"));
    FitTitle(progress);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress,
                     [&cancel] { cancel = true; });
    QTimer tick;
    QElapsedTimer elapsed;
    elapsed.start();
    QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
        progress.setLabelText(QStringLiteral("Hľadám slová... (pokus %1, %2 s)")
                                  .arg(attempts.load())
                                  .arg(elapsed.elapsed() / 1000));
        // A busy dialog shows itself once its minimum time has passed and it is told so.
        progress.setValue(0);
    });
    RunUntilFinished(worker, tick, 100);
    progress.reset();
}

}  // namespace

NewPuzzle::NewPuzzle(QWidget* window, Document& document, Open open)
    : QObject(window), window_(window), open_(std::move(open)) {
    // Another crossword, or this one read again from a file: no code is known for it.
    connect(&document, &Document::CrosswordChanged, this, [this] {
        if (!opening_) SetCode(QString());
    });
}

void NewPuzzle::NewClick() {
    NewPuzzleDialog dialog(window_);
    if (dialog.exec() != QDialog::Accepted) return;
    design::PuzzleCode code;
    code.rows = dialog.Rows();
    code.cols = dialog.Cols();
    code.grade = dialog.ChosenGrade();
    code.seed =
        QRandomGenerator::global()->bounded(static_cast<quint64>(design::kMaxPuzzleSeed)) + 1;
    Opened(Make(code, false, {dialog.ListPath()}));
}

void NewPuzzle::OpenByCodeClick() {
    if (const std::optional<QString> text = AskPuzzleCode(window_)) {
        OpenCode(*text, NewPuzzleDialog::ListsForCodes());
    }
}

void NewPuzzle::OpenCode(const QString& text, const QStringList& lists) {
    const design::PuzzleCodeRead read = design::ParsePuzzleCode(ToCp1250(text));
    if (!read.code) {
        ShowMessageBox(window_, FromCp1250(read.error));
        return;
    }
    Opened(Make(*read.code, true, lists));
}

void NewPuzzle::CopyCodeClick() {
    if (code_.isEmpty()) {
        ShowMessageBox(window_, QStringLiteral("Otvorená krížovka nemá kód: kód má krížovka "
                                               "vytvorená ako nová krížovka na lúštenie."));
        return;
    }
    QApplication::clipboard()->setText(code_);
}

// Makes the puzzle from one list; false when the list is not the one (it cannot be read, or
// a code names other words), so that the next is tried.
bool NewPuzzle::MakeFromList(const QString& list, const design::PuzzleCode& code, bool fromCode,
                             const Work& work, Made& made) {
    design::PuzzleWords words;
    try {
        words = design::LoadPuzzleWords(WordListFile(list), &work.cancel);
    } catch (const design::WordListError& error) {
        // A list the code may not come from is passed by; the one asked for is told.
        if (!fromCode) made.error = WordListErrorText(error, list);
        return false;
    }
    if (!words.words) {
        made.cancelled = true;
        return true;
    }
    if (!fromCode) {
        design::PuzzleCode asked = code;
        asked.version = words.version;
        made.puzzle =
            design::MakeNewPuzzle(asked, *words.words, *words.index, &work.cancel, work.progress);
    } else if (const std::string mismatch = design::VersionMismatchText(code, words.version);
               !mismatch.empty()) {
        if (made.error.isEmpty()) made.error = FromCp1250(mismatch);
        return false;
    } else {
        made.error.clear();
        made.puzzle.code = code;
        made.puzzle.result =
            design::FillPuzzle(code, *words.words, *words.index, &work.cancel, work.progress);
    }
    made.cancelled = made.puzzle.result.outcome == design::FillResult::Outcome::Cancelled;
    return true;
}

NewPuzzle::Made NewPuzzle::Make(const design::PuzzleCode& code, bool fromCode,
                                const QStringList& lists) {
    Made made;
    std::atomic<bool> cancel{false};
    std::atomic<int> attempts{0};
    const Work work{cancel, [&attempts](const design::FillProgress& p) { attempts = p.attempts; }};
    const auto job = [&] {
        for (const QString& list : lists) {
            if (MakeFromList(list, code, fromCode, work, made)) return;
        }
    };
    RunWithProgress(window_, job, cancel, attempts);
    return made;
}

void NewPuzzle::Opened(const Made& made) {
    if (made.cancelled) return;
    const QString code = QString::fromStdString(design::FormatPuzzleCode(made.puzzle.code));
    if (made.puzzle.result.outcome != design::FillResult::Outcome::Filled) {
        ShowMessageBox(window_, made.error.isEmpty()
                                    ? QStringLiteral("Krížovku %1 sa nepodarilo vyplniť.").arg(code)
                                    : made.error);
        return;
    }
    opening_ = true;
    const bool opened = open_(design::PuzzleFileText(made.puzzle.result.grid), code);
    opening_ = false;
    if (opened) SetCode(code);
}

void NewPuzzle::SetCode(const QString& code) {
    if (code == code_) return;
    code_ = code;
    emit CodeChanged(!code_.isEmpty());
}
