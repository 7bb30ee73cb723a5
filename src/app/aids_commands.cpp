// The menu "Pomôcky".
#include "app/aids_commands.h"

#include <QAction>
#include <QMenu>

#include "app/dialogs/slovnik.h"
#include "app/document.h"
#include "app/kept_options.h"
#include "app/menu_items.h"
#include "app/platform.h"
#include "design/grid.h"
#include "design/why.h"
#include "design/wordindex.h"
#include "io/files.h"
#include "io/qtext.h"
#include "io/word_list.h"

// Builds the menu item by item in the order shown. Handlers given to add go through guarded, so an
// escaping exception ends in a message box; the two checkable items are made with AddNamedItem and
// connected by hand. The edit and window callbacks are moved into members, and the click handlers
// reach them through this object.
AidsCommands::AidsCommands(QWidget* window, QMenuBar* bar, Document& document, Edit edit,
                           Guard guarded, Window hooks)
    : QObject(window),
      window_(window),
      document_(document),
      edit_(std::move(edit)),
      hooks_(std::move(hooks)),
      menu_(AddNamedMenu(bar, "options", QStringLiteral("&Pomôcky"))) {
    const auto add = [&](const char* name, const QString& caption, const QKeySequence& key,
                         const std::function<void()>& handler) {
        return AddGuardedItem(this, menu_, name, caption, key, guarded, handler);
    };
    dodiff_ = AddNamedItem(menu_, "dodiff", QStringLiteral("&Rozdiely"), Qt::CTRL | Qt::Key_D);
    dodiff_->setCheckable(true);
    // A checkable action flips its own mark before it reports the click; dodiffClick sets
    // the mark itself, after the differences are shown or hidden, so the flip is undone.
    connect(dodiff_, &QAction::triggered, this, [this, guarded] {
        // With the mark off, a click turns it on, this line turns it off again, and dodiffClick
        // then reads "off" and shows the differences. Without an open crossword the mark thus
        // stays as it was. setChecked emits toggled, not triggered, so this handler does not run
        // again.
        dodiff_->setChecked(!dodiff_->isChecked());
        guarded([this] { dodiffClick(); });
    });
    add("hint", QStringLiteral("&Doplň písmeno"), Qt::SHIFT | Qt::Key_Insert,
        [this] { hintClick(); });
    add("hintword", QStringLiteral("&Slovo"), Qt::CTRL | Qt::SHIFT | Qt::Key_Insert,
        [this] { wordClick(); });
    add("why", QStringLiteral("&Prečo?"), Qt::Key_F11, [this] { whyClick(); });
    add("solve", QStringLiteral("Vyrieš"), Qt::CTRL | Qt::Key_A, [this] { solveClick(); });
    add("Vynulstopky1", QStringLiteral("Vynuluj stopky"), Qt::CTRL | Qt::Key_O,
        [this] { Vynulstopky1Click(); });
    add("unique2", QStringLiteral("Over jednoznačnosť"), {}, [this] { hooks_.checkUniqueness(); });
    add("legendwords", QStringLiteral("Slová pre legendu"), Qt::Key_F5,
        [this] { legendwordsClick(); });
    nextword_ = AddNamedItem(menu_, "nextword", QStringLiteral("Po vyplnení na ďalšie slovo"));
    nextword_->setCheckable(true);
    // The kept value is set before toggled is connected; the other way round, loading it could
    // write it straight back.
    nextword_->setChecked(KeptOptions(DefaultKeptOptions()).NextWord());
    connect(nextword_, &QAction::toggled, this,
            [](bool on) { KeptOptions(DefaultKeptOptions()).SetNextWord(on); });
}

bool AidsCommands::NextWordOn() const { return nextword_->isChecked(); }

// The window is not owned here: the QPointer turns null when it is destroyed, and legendwordsClick
// checks for that.
void AidsCommands::SetDictionaryWindow(TForm3* dictionary) { dictionary_ = dictionary; }

// Changes the mark alone: setChecked does not emit triggered, so dodiffClick does not run and no
// crossword is touched.
void AidsCommands::ForgetDifferences() { dodiff_->setChecked(false); }

void AidsCommands::dodiffClick() {
    krizovka* k = document_.openCrossword();
    if (k == nullptr) return;
    if (!dodiff_->isChecked()) {
        k->ShowDifferences();
        dodiff_->setChecked(true);
    } else {
        k->HideDifferences();
        dodiff_->setChecked(false);
    }
}

void AidsCommands::hintClick() {
    if (!document_.openCrossword()) return;
    // The crossword is looked up again when the edit runs, so the closure holds no pointer to it.
    // The signal goes out after edit_ has returned.
    edit_(QStringLiteral("Doplň písmeno"), [this] { document_.openCrossword()->HintLetter(); });
    emit HintGiven();
}

void AidsCommands::wordClick() {
    if (!document_.openCrossword()) return;
    edit_(QStringLiteral("Slovo"), [this] { document_.openCrossword()->HintWord(); });
    emit HintGiven();
}

namespace {

// The letters the solver has typed, one byte a cell row by row; a space where none is.
std::string TypedLetters(const krizovka& crossword) {
    // The cell at row r and column c lands at index r * cols + c: with 5 columns, row 1 and column
    // 2 give 7. NextStep numbers the cursor's cell the same way, so the two must change together.
    std::string typed;
    for (int r = 0; r < crossword.rows; ++r) {
        for (int c = 0; c < crossword.cols; ++c) {
            const policko& cell = crossword.At(r, c);
            typed.push_back(cell.IsLetter() ? cell.letter : ' ');
        }
    }
    return typed;
}

// The step for the crossword as it is typed, or why there is none to look for.
design::WhyStep NextStep(const krizovka& crossword, const design::Puzzle& puzzle) {
    // Declared before the finder, which is built on the index and its scores, so it is destroyed
    // after it. A WordListError from here passes through to whyClick, which turns it into a
    // message.
    const auto index = LoadWordList(DataFile(QStringLiteral("dictionary/slovak")));
    const design::WhyFinder finder(puzzle, *index,
                                   design::Vocabulary{&index->Scores(), design::kCommonWordScore});
    // Without a cursor the number is -1, because 0 is a real cell, the top left one.
    const int near = crossword.currentCell == nullptr
                         ? -1
                         : crossword.currentCell->row * crossword.cols + crossword.currentCell->col;
    return finder.Next(TypedLetters(crossword), near);
}

}  // namespace

void AidsCommands::whyClick() {
    krizovka* k = document_.openCrossword();
    if (k == nullptr) return;
    design::Puzzle puzzle;
    if (!design::PuzzleOf(design::GridOf(*k), puzzle)) {
        Tell(QStringLiteral("Krížovka nemá celé riešenie: niet z čoho vychádzať."));
        return;
    }
    design::WhyStep step;
    try {
        step = NextStep(*k, puzzle);
    } catch (const design::WordListError& error) {
        Tell(WordListErrorText(error, DataFile(QStringLiteral("dictionary/slovak"))));
        return;
    }
    // A step without cells has only its sentence to show, and the cursor stays. A step with cells
    // must name a run too, since its first run is read here.
    if (!step.cells.empty()) {
        const design::Run& run = puzzle.runs[step.runs.front()];
        // Cell numbers run row by row: with 5 columns, cell 17 is row 17 / 5 = 3 and column 17 % 5
        // = 2.
        policko& cell = k->At(step.cells.front() / k->cols, step.cells.front() % k->cols);
        k->MoveCursor(&cell);
        // The direction is toggled only when it disagrees with the run: a down run while the
        // cursor goes across toggles once. A run of one cell leaves the direction alone.
        if (run.cells.size() > 1 && run.across != (k->direction == DIRECTION_ACROSS)) {
            k->ToggleDirection();
        }
    }
    Tell(FromCp1250(step.text));
}

void AidsCommands::Tell(const QString& text) { ShowMessageBox(window_, text); }

void AidsCommands::solveClick() {
    if (!document_.openCrossword()) return;
    // Shown the solution, the solver has not solved it.
    hooks_.solutionShown();
    edit_(QStringLiteral("Vyrieš"), [this] { document_.openCrossword()->Solve(); });
}

void AidsCommands::Vynulstopky1Click() { document_.startTime().Reset(); }

void AidsCommands::legendwordsClick() {
    krizovka* k = document_.openCrossword();
    if (k == nullptr) return;
    using Refusal = krizovka::LegendQuery::Refusal;
    const krizovka::LegendQuery query = k->LegendWordQuery();
    // Each refusal ends the command here, NoWord without a message; None alone goes on to the
    // dictionary window.
    switch (query.refusal) {
        case Refusal::NoWord:
            return;
        case Refusal::NotMarked:
            ShowMessageBox(window_, QStringLiteral("Nie je vyznačené žiadne slovo."));
            return;
        case Refusal::NoLegend:
            ShowMessageBox(window_, QStringLiteral("Chýba políčko s legendou."));
            return;
        case Refusal::SecretWord:
            ShowMessageBox(window_, QStringLiteral("Slovo tajničky nemá legendu."));
            return;
        case Refusal::None:
            break;
    }
    if (dictionary_) dictionary_->zistilegendu(query.legend, query.pattern);
}
