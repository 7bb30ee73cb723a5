// The main window's menus: each menu its own step, its items in the order they show.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/dialogs/collection_dialog.h"
#include "app/main.h"
#include "app/menu_icons.h"

void TForm1::AddMenu(QMenu*& menu, const char* name, const QString& caption) {
    menu = menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
}

void TForm1::AddItem(QMenu* menu, QAction*& item, const char* name, const QString& caption,
                     const QKeySequence& shortcut, MenuHandler handler) {
    item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setIcon(MenuIcon(item->objectName()));
    item->setIconVisibleInMenu(true);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    if (handler == nullptr) return;
    connect(item, &QAction::triggered, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::AddSeparator(QMenu* menu, QAction*& item, const char* name) {
    item = menu->addSeparator();
    item->setObjectName(QString::fromLatin1(name));
}

void TForm1::BuildMenus() {
    BuildCrossMenu();
    BuildSolvingMenu();
    BuildOptionsMenu();
    BuildEditMenu();
    BuildDesignMenu();
    BuildViewMenu();
    BuildHelpMenu();

    // Closed with Esc, a menu leaves the menu bar holding the keyboard, and every letter
    // that is an access letter (K, L, P, N) would open a menu instead of typing. The
    // menu bar takes that mode only after the menu is hidden, hence queued.
    for (QMenu* menu : {cross, solving, options, Editovanie, design, help}) {
        connect(menu, &QMenu::aboutToHide, this, &TForm1::ReturnKeyboardToPicture,
                Qt::QueuedConnection);
    }

    // A checkable action flips its own mark before it reports the click; dodiffClick sets
    // the mark itself, after the differences are shown or hidden, so the flip is undone.
    connect(dodiff, &QAction::triggered, this, [this] {
        dodiff->setChecked(!dodiff->isChecked());
        Guarded([this] { dodiffClick(); });
    });
}

// "Krížovka": documents, printing, settings, the end.
void TForm1::BuildCrossMenu() {
    const QKeySequence none;
    AddMenu(cross, "cross", QStringLiteral("&Krížovka"));
    AddItem(cross, read, "read", QStringLiteral("Čítaj..."), Qt::Key_F3, &TForm1::readClick);
    AddItem(cross, save, "save", QStringLiteral("Ulož"), Qt::Key_F2, &TForm1::saveClick);
    // Ctrl+S saves in every other desktop program; here it must not type an S instead.
    save->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_S)});
    AddItem(cross, saveas, "saveas", QStringLiteral("Ulož ako..."), none, &TForm1::saveasClick);
    AddItem(cross, print1, "print1", QStringLiteral("Tlač..."), Qt::CTRL | Qt::Key_P,
            &TForm1::printClick);
    AddItem(cross, export1, "export1", QStringLiteral("Exportuj..."), none, &TForm1::exportClick);
    AddSeparator(cross, N2, "N2");
    AddItem(cross, Nastavenie1, "Nastavenie1", QStringLiteral("Nastavenia..."),
            Qt::CTRL | Qt::Key_N, &TForm1::Nastavenie1Click);
    AddItem(cross, taj1, "taj1", QStringLiteral("Ulož nast..."), none, &TForm1::taj1Click);
    AddItem(cross, Ulodosboru1, "Ulodosboru1", QStringLiteral("Čítaj nast..."), none,
            &TForm1::Ulodosboru1Click);
    AddSeparator(cross, N4, "N4");
    AddItem(cross, close1, "close1", QStringLiteral("Zavri"), Qt::Key_F9, &TForm1::close1Click);
    AddItem(cross, exit1, "exit1", QStringLiteral("&Koniec"), Qt::Key_F10, &TForm1::exit1Click);
}

// "Lúštenie": the word, the direction, erasing, the check.
void TForm1::BuildSolvingMenu() {
    const QKeySequence none;
    AddMenu(solving, "solving", QStringLiteral("&Lúštenie"));
    AddItem(solving, select, "select", QStringLiteral("Vyznačovanie slova"), none,
            &TForm1::selectClick);
    AddItem(solving, way, "way", QStringLiteral("Zmeň smer"), none, &TForm1::wayClick);
    AddItem(solving, Diakritika1, "Diakritika1", QStringLiteral("Diakritika"), none,
            &TForm1::Diakritika1Click);
    AddSeparator(solving, N5, "N5");
    AddItem(solving, erase, "erase", QStringLiteral("Zmaž písmeno"), Qt::Key_Delete,
            &TForm1::eraseClick);
    AddItem(solving, eraseall, "eraseall", QStringLiteral("Zmaž všetko"), Qt::CTRL | Qt::Key_Delete,
            &TForm1::eraseallClick);
    AddSeparator(solving, N6, "N6");
    AddItem(solving, checkall, "checkall", QStringLiteral("&Skontrolovať"), Qt::CTRL | Qt::Key_X,
            &TForm1::checkallClick);
}

// "Pomôcky": the solving aids.
void TForm1::BuildOptionsMenu() {
    const QKeySequence none;
    AddMenu(options, "options", QStringLiteral("&Pomôcky"));
    AddItem(options, dodiff, "dodiff", QStringLiteral("&Rozdiely"), Qt::CTRL | Qt::Key_D, nullptr);
    dodiff->setCheckable(true);
    AddItem(options, hint, "hint", QStringLiteral("&Doplň písmeno"), Qt::SHIFT | Qt::Key_Insert,
            &TForm1::hintClick);
    AddItem(options, solve, "solve", QStringLiteral("Vyrieš"), Qt::CTRL | Qt::Key_A,
            &TForm1::solveClick);
    AddItem(options, Vynulstopky1, "Vynulstopky1", QStringLiteral("Vynuluj stopky"),
            Qt::CTRL | Qt::Key_O, &TForm1::Vynulstopky1Click);
    AddItem(options, unique2, "unique2", QStringLiteral("Over jednoznačnosť"), none,
            &TForm1::uniqueClick);
    AddItem(options, legendwords, "legendwords", QStringLiteral("Slová pre legendu"), Qt::Key_F5,
            &TForm1::legendwordsClick);
}

// "Editovanie": undo, the designs and the dictionary.
void TForm1::BuildEditMenu() {
    const QKeySequence none;
    AddMenu(Editovanie, "Editovanie", QStringLiteral("&Editovanie"));
    AddItem(Editovanie, undo, "undo", QStringLiteral("Späť"), Qt::CTRL | Qt::Key_Z,
            &TForm1::undoClick);
    AddItem(Editovanie, redo, "redo", QStringLiteral("Znova"), Qt::CTRL | Qt::Key_Y,
            &TForm1::redoClick);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    AddSeparator(Editovanie, N7, "N7");
    AddItem(Editovanie, create, "create", QStringLiteral("Vytvor novú"), Qt::Key_F6,
            &TForm1::createClick);
    QAction* collection = Editovanie->addAction(QStringLiteral("Vytvor zbierku..."));
    collection->setObjectName(QStringLiteral("collection"));
    collection->setIcon(MenuIcon(collection->objectName()));
    collection->setIconVisibleInMenu(true);
    connect(collection, &QAction::triggered, this, [this] { RunCollectionDialog(this); });
    AddItem(Editovanie, edit, "edit", QStringLiteral("Zmeň túto"), Qt::Key_F4, &TForm1::editClick);
    AddItem(Editovanie, enddesign, "enddesign", QStringLiteral("Koniec zmien"), none,
            &TForm1::enddesignClick);
    AddSeparator(Editovanie, N1, "N1");
    AddItem(Editovanie, dictionary, "dictionary", QStringLiteral("Slovník..."), Qt::Key_F8,
            &TForm1::dictionaryClick);
    AddItem(Editovanie, searchdict, "searchdict", QStringLiteral("Doplň slovo..."), Qt::Key_F7,
            &TForm1::searchdictClick);
}

// "Návrh": the design commands.
void TForm1::BuildDesignMenu() {
    const QKeySequence none;
    AddMenu(design, "design", QStringLiteral("Ná&vrh"));
    AddItem(design, Vyznaovanieslova1, "Vyznaovanieslova1", QStringLiteral("Vyznačovanie slova"),
            none, &TForm1::selectClick);
    AddItem(design, size, "size", QStringLiteral("Zmeň rozmery..."), Qt::CTRL | Qt::Key_R,
            &TForm1::sizeClick);
    AddItem(design, legenda, "legenda", QStringLiteral("Legenda/Krížovka"), Qt::CTRL | Qt::Key_L,
            &TForm1::legendaClick);
    AddItem(design, legendaAll, "legendaAll", QStringLiteral("Všetko legenda"), none,
            &TForm1::legendaAllClick);
    AddItem(design, crossAll, "crossAll", QStringLiteral("Všetko krížovka"), none,
            &TForm1::crossAllClick);
    AddItem(design, erasechar, "erasechar", QStringLiteral("Vymaž znak"),
            Qt::SHIFT | Qt::Key_Delete, &TForm1::erasecharClick);
    AddItem(design, eraseall2, "eraseall2", QStringLiteral("Vymaž všetko"), none,
            &TForm1::eraseall2Click);
    AddItem(design, doplnlegendu, "doplnlegendu", QStringLiteral("Doplň legendu"), none,
            &TForm1::doplnlegenduClick);
    AddItem(design, secret, "secret", QStringLiteral("Tajnička"), Qt::CTRL | Qt::Key_T,
            &TForm1::secretClick);
    AddSeparator(design, N9, "N9");
    AddItem(design, autofill, "autofill", QStringLiteral("Vyplň automaticky..."), none,
            &TForm1::autofillClick);
    AddItem(design, unique, "unique", QStringLiteral("Over jednoznačnosť"), none,
            &TForm1::uniqueClick);
}

// "Zobrazenie": the zoom.
void TForm1::BuildViewMenu() {
    AddMenu(view, "view", QStringLiteral("&Zobrazenie"));
    AddItem(view, zoomin, "zoomin", QStringLiteral("Zväčši"), Qt::CTRL | Qt::Key_Plus,
            &TForm1::zoominClick);
    // Ctrl+= too: on many keyboards "+" needs Shift, "=" lies on the same key without it.
    zoomin->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    AddItem(view, zoomout, "zoomout", QStringLiteral("Zmenši"), Qt::CTRL | Qt::Key_Minus,
            &TForm1::zoomoutClick);
    AddItem(view, actualsize, "actualsize", QStringLiteral("Skutočná veľkosť"),
            Qt::CTRL | Qt::Key_0, &TForm1::actualsizeClick);
}

// "Nápoveda": the help pages.
void TForm1::BuildHelpMenu() {
    const QKeySequence none;
    AddMenu(help, "help", QStringLiteral("&Nápoveda"));
    AddItem(help, helpindex, "helpindex", QStringLiteral("Nápoveda k programu..."), Qt::Key_F1,
            &TForm1::helpindexClick);
    AddItem(help, whatis, "whatis", QStringLiteral("Čo sú &tichopisy?"), none,
            &TForm1::whatisClick);
    AddItem(help, howto, "howto", QStringLiteral("&Ako lúštiť tichopisy?"), none,
            &TForm1::howtoClick);
    AddItem(help, tips, "tips", QStringLiteral("&Ovládanie programu..."), none, &TForm1::tipsClick);
    AddItem(help, Rieenie1, "Rieenie1", QStringLiteral("&Lúštenie..."), none,
            &TForm1::Rieenie1Click);
    AddItem(help, Navrhovanie1, "Navrhovanie1", QStringLiteral("&Navrhovanie..."), none,
            &TForm1::Navrhovanie1Click);
    AddSeparator(help, N3, "N3");
    AddItem(help, about, "about", QStringLiteral("O &programe..."), Qt::Key_F12,
            &TForm1::aboutClick);
}
