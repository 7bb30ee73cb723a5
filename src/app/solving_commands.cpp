// The menu "Lúštenie".
#include "app/solving_commands.h"

#include <QAction>
#include <QMenu>

#include "app/document.h"
#include "app/menu_items.h"
#include "app/platform.h"
#include "io/qtext.h"
#include "model/text1250.h"

// Builds a menu whose items act on the crossword open in the document at the moment they are
// clicked. Marking and direction are toggled directly on the crossword, while the commands that
// change letters go through edit_, which makes each an undo step. The check changes nothing and
// only shows a report.
SolvingCommands::SolvingCommands(QWidget* window, QMenuBar* bar, Document& document, Edit edit,
                                 Guard guarded)
    : QObject(window),
      window_(window),
      document_(document),
      edit_(std::move(edit)),
      menu_(AddNamedMenu(bar, "solving", QStringLiteral("&Lúštenie"))) {
    const auto add = [&](const char* name, const QString& caption, const QKeySequence& key,
                         void (SolvingCommands::*handler)()) {
        // The handler is captured by value because the item's callback outlives this constructor
        // call.
        AddGuardedItem(this, menu_, name, caption, key, guarded,
                       [this, handler] { (this->*handler)(); });
    };
    add("select", QStringLiteral("Vyznačovanie slova"), {}, &SolvingCommands::selectClick);
    add("way", QStringLiteral("Zmeň smer"), {}, &SolvingCommands::wayClick);
    add("Diakritika1", QStringLiteral("Diakritika"), {}, &SolvingCommands::Diakritika1Click);
    AddNamedSeparator(menu_, "N5");
    add("erase", QStringLiteral("Zmaž písmeno"), Qt::Key_Delete, &SolvingCommands::eraseClick);
    add("eraseall", QStringLiteral("Zmaž všetko"), Qt::CTRL | Qt::Key_Delete,
        &SolvingCommands::eraseallClick);
    AddNamedSeparator(menu_, "N6");
    add("checkall", QStringLiteral("&Skontrolovať"), Qt::CTRL | Qt::Key_X,
        &SolvingCommands::checkallClick);
}

void SolvingCommands::selectClick() {
    if (krizovka* k = document_.openCrossword()) k->ToggleWordMarking();
}

void SolvingCommands::wayClick() {
    if (krizovka* k = document_.openCrossword()) k->ToggleDirection();
}

void SolvingCommands::Diakritika1Click() {
    krizovka* k = document_.openCrossword();
    // Checked before edit_ is called, so that no undo step is made when there is no cell to
    // change.
    if (k == nullptr || k->currentCell == nullptr) return;
    edit_(QStringLiteral("Diakritika"), [this] {
        // Fetched again when the edit runs instead of capturing k; the check above vouches for
        // both pointers.
        krizovka& open = *document_.openCrossword();
        open.CycleDiacriticAt(*open.currentCell);
    });
}

void SolvingCommands::eraseClick() {
    if (!document_.openCrossword()) return;
    // A space is the empty letter: the status line's count of filled cells skips it.
    edit_(QStringLiteral("Zmaž písmeno"), [this] { document_.openCrossword()->PutLetter(' '); });
}

void SolvingCommands::eraseallClick() {
    if (!document_.openCrossword()) return;
    edit_(QStringLiteral("Zmaž všetko"), [this] { document_.openCrossword()->EraseLetters(); });
}

void SolvingCommands::checkallClick() {
    const krizovka* k = document_.openCrossword();
    if (k == nullptr) return;
    const std::string time = document_.startTime().ElapsedText();
    // The report is put together in code page 1250, so the UTF-8 literals are converted first;
    // FromCp1250 then decodes the whole text once. With the solution shown, the time is worded as
    // where the stopwatch stopped.
    const std::string report =
        k->Check() + (k->solutionShown
                          ? Utf8ToCp1250(" Riešenie bolo zobrazené príkazom „Vyrieš“; stopky "
                                         "zastali na ") +
                                time + '.'
                          : Utf8ToCp1250(" Čas: ") + time);
    ShowMessageBox(window_, FromCp1250(report));
}
