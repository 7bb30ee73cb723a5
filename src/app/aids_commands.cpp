// The menu "Pomôcky".
#include "app/aids_commands.h"

#include <QAction>
#include <QMenu>

#include "app/dialogs/slovnik.h"
#include "app/document.h"
#include "app/kept_options.h"
#include "app/menu_items.h"
#include "app/platform.h"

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
        dodiff_->setChecked(!dodiff_->isChecked());
        guarded([this] { dodiffClick(); });
    });
    add("hint", QStringLiteral("&Doplň písmeno"), Qt::SHIFT | Qt::Key_Insert,
        [this] { hintClick(); });
    add("solve", QStringLiteral("Vyrieš"), Qt::CTRL | Qt::Key_A, [this] { solveClick(); });
    add("Vynulstopky1", QStringLiteral("Vynuluj stopky"), Qt::CTRL | Qt::Key_O,
        [this] { Vynulstopky1Click(); });
    add("unique2", QStringLiteral("Over jednoznačnosť"), {}, [this] { hooks_.checkUniqueness(); });
    add("legendwords", QStringLiteral("Slová pre legendu"), Qt::Key_F5,
        [this] { legendwordsClick(); });
    nextword_ = AddNamedItem(menu_, "nextword", QStringLiteral("Po vyplnení na ďalšie slovo"));
    nextword_->setCheckable(true);
    nextword_->setChecked(KeptOptions(DefaultKeptOptions()).NextWord());
    connect(nextword_, &QAction::toggled, this,
            [](bool on) { KeptOptions(DefaultKeptOptions()).SetNextWord(on); });
}

bool AidsCommands::NextWordOn() const { return nextword_->isChecked(); }

void AidsCommands::SetDictionaryWindow(TForm3* dictionary) { dictionary_ = dictionary; }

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
    edit_(QStringLiteral("Doplň písmeno"), [this] { document_.openCrossword()->HintLetter(); });
    emit HintGiven();
}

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
