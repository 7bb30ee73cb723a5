// The status line, brought up to date whenever the document or its history changes.
#include "app/status_line.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QUndoStack>
#include <algorithm>
#include <cmath>

#include "app/aids_commands.h"
#include "app/document.h"
#include "design/grid.h"
#include "model/cross.h"

namespace {
// Keeps one label in the window's status bar in step with the document. Signals for a new
// crossword, a mode change, a move in the undo history and a given hint all end in Update, which
// builds the whole text again from the grid. Only the hint count is state of its own, since the
// grid cannot tell it.
struct Counts {
    int letterCells = 0;
    int filled = 0;
    int cells = 0;
};

Counts CountCells(const krizovka& crossword) {
    Counts counts;
    for (const auto& line : crossword.grid) {
        for (const auto& cell : line) {
            ++counts.cells;
            // Cells that hold no letter still count in cells; StatusText takes the difference as
            // the legends.
            if (!cell->IsLetter()) continue;
            ++counts.letterCells;
            if (cell->letter != ' ') ++counts.filled;
        }
    }
    return counts;
}

// A word has two letters at least: a letter alone between legend cells belongs to the word
// that crosses it.
int WordCount(const krizovka& crossword) {
    const std::vector<design::Run> runs = design::RunsOf(design::GridOf(crossword));
    return static_cast<int>(std::count_if(
        runs.begin(), runs.end(), [](const design::Run& run) { return run.cells.size() >= 2; }));
}
}  // namespace

QString StatusText(const krizovka& crossword, bool solving, int hints) {
    const Counts counts = CountCells(crossword);
    const QString separator = QStringLiteral("  ·  ");
    QString text = (solving ? QStringLiteral("Lúštenie") : QStringLiteral("Návrh")) + separator +
                   QStringLiteral("vyplnené %1/%2").arg(counts.filled).arg(counts.letterCells);
    // Solving ends here, so words and legends are worked out only in design.
    if (solving) return text + separator + QStringLiteral("nápovedy: %1").arg(hints);
    const int legends = counts.cells - counts.letterCells;
    // Without cells the share is 0, which avoids dividing by zero. For example, 40 legends in 225
    // cells give 17.8, rounded to 18.
    const long share =
        counts.cells == 0 ? 0 : std::lround(100.0 * legends / static_cast<double>(counts.cells));
    return text + separator + QStringLiteral("slová: %1").arg(WordCount(crossword)) + separator +
           QStringLiteral("legendy %1\u00a0%").arg(share);
}

StatusLine::StatusLine(QMainWindow* window, Document& document, const AidsCommands& aids)
    : QObject(window), window_(window), document_(document), label_(new QLabel) {
    label_->setObjectName(QStringLiteral("statusLine"));
    label_->setContentsMargins(4, 0, 4, 0);
    QStatusBar* bar = window->statusBar();
    bar->setSizeGripEnabled(false);
    bar->setContentsMargins(0, 0, 0, 0);
    // The label was made without a parent; addWidget hands it to the bar, and the stretch of 1
    // lets it fill the width.
    bar->addWidget(label_, 1);
    bar->hide();
    connect(&document, &Document::CrosswordChanged, this, [this] {
        // Hints are counted for each crossword anew.
        hints_ = 0;
        // The bar starts hidden and is shown only while a crossword is open.
        window_->statusBar()->setVisible(document_.openCrossword() != nullptr);
        Update();
    });
    connect(&document, &Document::ModeChanged, this, &StatusLine::Update);
    connect(document.History(), &QUndoStack::indexChanged, this, &StatusLine::Update);
    connect(&aids, &AidsCommands::HintGiven, this, [this] {
        // Counted by signal, so undoing an edit does not lower it.
        ++hints_;
        Update();
    });
}

QString StatusLine::Text() const { return label_->text(); }

int StatusLine::Height() const {
    const QStatusBar* bar = window_->statusBar();
    // isHidden() tells whether the bar itself was hidden, so the height is right even before the
    // window is shown; the size hint needs no finished layout.
    return bar->isHidden() ? 0 : bar->sizeHint().height();
}

void StatusLine::Update() {
    const krizovka* crossword = document_.openCrossword();
    label_->setText(crossword ? StatusText(*crossword, document_.shellSolving(), hints_)
                              : QString());
}
