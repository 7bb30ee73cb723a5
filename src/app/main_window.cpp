// The main window itself: its parts and menus, start-up, the intro screen and the window size.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStringDecoder>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>

#include "app/main.h"
#include "app/menu_icons.h"
#include "app/platform.h"
#include "app/recent_files.h"
#include "app/recovery.h"
#include "app/solving_times.h"
#include "app/view/picture.h"
#include "render/qtext.h"

std::unique_ptr<krizovka> openCrossword;
bool shellSolving = true;
QImage introPicture;
QString programFolder;
QString helpFolder;
Stopwatch startTime;
TForm1* Form1 = nullptr;

namespace {
constexpr int MIN_WINDOW_WIDTH = 350;
constexpr int PICTURE_SIZE = 800;
// Where the intro picture is drawn on the picture.
constexpr int INTRO_LEFT = 30;
constexpr int INTRO_TOP = 5;
}  // namespace

// The model's errors speak Windows-1250, ours UTF-8; whichever decodes cleanly is right.
QString ErrorText(const std::exception& error) {
    const QByteArray bytes(error.what());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return FromCp1250(bytes.toStdString());
}

void SwitchMode(bool solving) {
    shellSolving = solving;
    if (openCrossword) openCrossword->SetMode(solving ? 0 : 1);
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    Form1 = this;
    BuildWindow();
    BuildMenus();
    BuildHistory();
    BuildSafekeeping();
    FormCreate();
}

TForm1::~TForm1() {
    ShutDownSafekeeping();
    // The history tells the window of its last changes as it goes; the window is going first.
    History->disconnect();
    delete History;
    History = nullptr;
    openCrossword.reset();
    // The model must not report to a view that is gone.
    if (targetView == Image1) targetView = nullptr;
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildWindow() {
    setWindowTitle(QStringLiteral("Tichopisy"));
    setObjectName(QStringLiteral("Form1"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setWindowIcon(MenuIcon(QStringLiteral("Form1")));

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setWidgetResizable(false);
    auto* client = new QWidget;
    Image1 = new PictureBox(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(11, 8);
    Image1->SetBaseSize(QSize(PICTURE_SIZE, PICTURE_SIZE));
    Image1->SetSource([] { return openCrossword.get(); }, &introPicture);
    targetView = Image1;
    ScrollBox1->setWidget(client);
    setCentralWidget(ScrollBox1);
    setFocusProxy(Image1);

    Image1->onMouseDown = [this](ShiftState shift, int x, int y) {
        Guarded([&] { Image1MouseDown(shift, x, y); });
    };
    Image1->onMouseMove = [this](ShiftState shift, int x, int y) {
        Guarded([&] { Image1MouseMove(shift, x, y); });
    };
    Image1->onKeyPress = [this](const QKeyEvent& event) { Guarded([&] { RouteKey(event); }); };
    Image1->onCommitText = [this](const QString& text) { Guarded([&] { TypeText(text); }); };
    Image1->onZoomWheel = [this](int steps, QPoint at) {
        Guarded([&] { ZoomSteps(steps, Image1->mapTo(ScrollBox1->viewport(), at)); });
    };

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
}

void TForm1::BuildMenus() {
    using Handler = void (TForm1::*)();
    const auto addMenu = [this](QMenu*& menu, const char* name, const QString& caption) {
        menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
    };
    const auto addItem = [this](QMenu* menu, QAction*& item, const char* name,
                                const QString& caption, const QKeySequence& shortcut,
                                Handler handler) {
        item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setIcon(MenuIcon(item->objectName()));
        item->setIconVisibleInMenu(true);
        if (!shortcut.isEmpty()) item->setShortcut(shortcut);
        if (handler == nullptr) return;
        connect(item, &QAction::triggered, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    const auto addSeparator = [](QMenu* menu, QAction*& item, const char* name) {
        item = menu->addSeparator();
        item->setObjectName(QString::fromLatin1(name));
    };
    const QKeySequence none;

    addMenu(cross, "cross", QStringLiteral("&Krížovka"));
    addItem(cross, read, "read", QStringLiteral("Čítaj..."), Qt::Key_F3, &TForm1::readClick);
    addItem(cross, save, "save", QStringLiteral("Ulož"), Qt::Key_F2, &TForm1::saveClick);
    // Ctrl+S saves in every other desktop program; here it must not type an S instead.
    save->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_S)});
    addItem(cross, saveas, "saveas", QStringLiteral("Ulož ako..."), none, &TForm1::saveasClick);
    addItem(cross, print1, "print1", QStringLiteral("Tlač..."), Qt::CTRL | Qt::Key_P,
            &TForm1::printClick);
    addItem(cross, export1, "export1", QStringLiteral("Exportuj..."), none, &TForm1::exportClick);
    addSeparator(cross, N2, "N2");
    addItem(cross, Nastavenie1, "Nastavenie1", QStringLiteral("Nastavenia..."),
            Qt::CTRL | Qt::Key_N, &TForm1::Nastavenie1Click);
    addItem(cross, taj1, "taj1", QStringLiteral("Ulož nast..."), none, &TForm1::taj1Click);
    addItem(cross, Ulodosboru1, "Ulodosboru1", QStringLiteral("Čítaj nast..."), none,
            &TForm1::Ulodosboru1Click);
    addSeparator(cross, N4, "N4");
    addItem(cross, close1, "close1", QStringLiteral("Zavri"), Qt::Key_F9, &TForm1::close1Click);
    addItem(cross, exit1, "exit1", QStringLiteral("&Koniec"), Qt::Key_F10, &TForm1::exit1Click);

    addMenu(solving, "solving", QStringLiteral("&Lúštenie"));
    addItem(solving, select, "select", QStringLiteral("Vyznačovanie slova"), none,
            &TForm1::selectClick);
    addItem(solving, way, "way", QStringLiteral("Zmeň smer"), none, &TForm1::wayClick);
    addItem(solving, Diakritika1, "Diakritika1", QStringLiteral("Diakritika"), none,
            &TForm1::Diakritika1Click);
    addSeparator(solving, N5, "N5");
    addItem(solving, erase, "erase", QStringLiteral("Zmaž písmeno"), Qt::Key_Delete,
            &TForm1::eraseClick);
    addItem(solving, eraseall, "eraseall", QStringLiteral("Zmaž všetko"), Qt::CTRL | Qt::Key_Delete,
            &TForm1::eraseallClick);
    addSeparator(solving, N6, "N6");
    addItem(solving, checkall, "checkall", QStringLiteral("&Skontrolovať"), Qt::CTRL | Qt::Key_X,
            &TForm1::checkallClick);

    addMenu(options, "options", QStringLiteral("&Pomôcky"));
    addItem(options, dodiff, "dodiff", QStringLiteral("&Rozdiely"), Qt::CTRL | Qt::Key_D, nullptr);
    dodiff->setCheckable(true);
    addItem(options, hint, "hint", QStringLiteral("&Doplň písmeno"), Qt::SHIFT | Qt::Key_Insert,
            &TForm1::hintClick);
    addItem(options, solve, "solve", QStringLiteral("Vyrieš"), Qt::CTRL | Qt::Key_A,
            &TForm1::solveClick);
    addItem(options, Vynulstopky1, "Vynulstopky1", QStringLiteral("Vynuluj stopky"),
            Qt::CTRL | Qt::Key_O, &TForm1::Vynulstopky1Click);
    addItem(options, unique2, "unique2", QStringLiteral("Over jednoznačnosť"), none,
            &TForm1::uniqueClick);
    addItem(options, legendwords, "legendwords", QStringLiteral("Slová pre legendu"), Qt::Key_F5,
            &TForm1::legendwordsClick);

    addMenu(Editovanie, "Editovanie", QStringLiteral("&Editovanie"));
    addItem(Editovanie, undo, "undo", QStringLiteral("Späť"), Qt::CTRL | Qt::Key_Z,
            &TForm1::undoClick);
    addItem(Editovanie, redo, "redo", QStringLiteral("Znova"), Qt::CTRL | Qt::Key_Y,
            &TForm1::redoClick);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addSeparator(Editovanie, N7, "N7");
    addItem(Editovanie, create, "create", QStringLiteral("Vytvor novú"), Qt::Key_F6,
            &TForm1::createClick);
    addItem(Editovanie, edit, "edit", QStringLiteral("Zmeň túto"), Qt::Key_F4, &TForm1::editClick);
    addItem(Editovanie, enddesign, "enddesign", QStringLiteral("Koniec zmien"), none,
            &TForm1::enddesignClick);
    addSeparator(Editovanie, N1, "N1");
    addItem(Editovanie, dictionary, "dictionary", QStringLiteral("Slovník..."), Qt::Key_F8,
            &TForm1::dictionaryClick);
    addItem(Editovanie, searchdict, "searchdict", QStringLiteral("Doplň slovo..."), Qt::Key_F7,
            &TForm1::searchdictClick);

    addMenu(design, "design", QStringLiteral("Ná&vrh"));
    addItem(design, Vyznaovanieslova1, "Vyznaovanieslova1", QStringLiteral("Vyznačovanie slova"),
            none, &TForm1::selectClick);
    addItem(design, size, "size", QStringLiteral("Zmeň rozmery..."), Qt::CTRL | Qt::Key_R,
            &TForm1::sizeClick);
    addItem(design, legenda, "legenda", QStringLiteral("Legenda/Krížovka"), Qt::CTRL | Qt::Key_L,
            &TForm1::legendaClick);
    addItem(design, legendaAll, "legendaAll", QStringLiteral("Všetko legenda"), none,
            &TForm1::legendaAllClick);
    addItem(design, crossAll, "crossAll", QStringLiteral("Všetko krížovka"), none,
            &TForm1::crossAllClick);
    addItem(design, erasechar, "erasechar", QStringLiteral("Vymaž znak"),
            Qt::SHIFT | Qt::Key_Delete, &TForm1::erasecharClick);
    addItem(design, eraseall2, "eraseall2", QStringLiteral("Vymaž všetko"), none,
            &TForm1::eraseall2Click);
    addItem(design, doplnlegendu, "doplnlegendu", QStringLiteral("Doplň legendu"), none,
            &TForm1::doplnlegenduClick);
    addItem(design, secret, "secret", QStringLiteral("Tajnička"), Qt::CTRL | Qt::Key_T,
            &TForm1::secretClick);
    addSeparator(design, N9, "N9");
    addItem(design, autofill, "autofill", QStringLiteral("Vyplň automaticky..."), none,
            &TForm1::autofillClick);
    addItem(design, unique, "unique", QStringLiteral("Over jednoznačnosť"), none,
            &TForm1::uniqueClick);

    addMenu(view, "view", QStringLiteral("&Zobrazenie"));
    addItem(view, zoomin, "zoomin", QStringLiteral("Zväčši"), Qt::CTRL | Qt::Key_Plus,
            &TForm1::zoominClick);
    // Ctrl+= too: on many keyboards "+" needs Shift, "=" lies on the same key without it.
    zoomin->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    addItem(view, zoomout, "zoomout", QStringLiteral("Zmenši"), Qt::CTRL | Qt::Key_Minus,
            &TForm1::zoomoutClick);
    addItem(view, actualsize, "actualsize", QStringLiteral("Skutočná veľkosť"),
            Qt::CTRL | Qt::Key_0, &TForm1::actualsizeClick);

    addMenu(help, "help", QStringLiteral("&Nápoveda"));
    addItem(help, helpindex, "helpindex", QStringLiteral("Nápoveda k programu..."), Qt::Key_F1,
            &TForm1::helpindexClick);
    addItem(help, whatis, "whatis", QStringLiteral("Čo sú &tichopisy?"), none,
            &TForm1::whatisClick);
    addItem(help, howto, "howto", QStringLiteral("&Ako lúštiť tichopisy?"), none,
            &TForm1::howtoClick);
    addItem(help, tips, "tips", QStringLiteral("&Ovládanie programu..."), none, &TForm1::tipsClick);
    addItem(help, Rieenie1, "Rieenie1", QStringLiteral("&Lúštenie..."), none,
            &TForm1::Rieenie1Click);
    addItem(help, Navrhovanie1, "Navrhovanie1", QStringLiteral("&Navrhovanie..."), none,
            &TForm1::Navrhovanie1Click);
    addSeparator(help, N3, "N3");
    addItem(help, about, "about", QStringLiteral("O &programe..."), Qt::Key_F12,
            &TForm1::aboutClick);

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

void TForm1::FormCreate() {
    SwitchMode(true);
    programFolder = ProgramFolder();
    helpFolder = HelpFolder(programFolder);
    introPicture = QImage();
    if (!ImagesPresent()) {
        ShowMessageBox(this, QStringLiteral("Súbor nenájdený: Chýbajú obrázky."));
        return;
    }
    introPicture.load(DataFile(QStringLiteral("images/intro.bmp"), programFolder));
    // A sharp screen gets the picture drawn at twice the size, where it is shipped.
    QImage sharp(DataFile(QStringLiteral("images/intro@2x.bmp"), programFolder));
    if (devicePixelRatioF() > 1.0 && !sharp.isNull() && sharp.size() == introPicture.size() * 2) {
        sharp.setDevicePixelRatio(2.0);
        introPicture = sharp;
    }
    openCrossword.reset();
    ZavriKrizovku();
    startedUp_ = true;
}

bool TForm1::ImagesPresent() const {
    QStringList names;
    for (int n = 1; n <= 7; ++n) names << QStringLiteral("tile%1.bmp").arg(n);
    names << QStringLiteral("tile.bmp") << QStringLiteral("intro.bmp");
    bool present = true;
    for (const QString& name : names) {
        const QString path = DataFile(QStringLiteral("images/") + name, programFolder);
        // A file that cannot be decoded is as useless as a missing one: the textures and
        // the intro picture would silently come out blank.
        if (!QFileInfo(path).isFile() || QImage(path).isNull()) present = false;
    }
    return present;
}

void TForm1::SetMenuEnabled(QMenu* menu, bool enabled) {
    menu->menuAction()->setEnabled(enabled);
    // Qt would still fire the shortcuts of enabled items inside a disabled menu.
    for (QAction* item : menu->actions()) {
        if (!item->isSeparator()) item->setEnabled(enabled);
    }
}

void TForm1::ZavriKrizovku() {
    DocumentClosing();
    StopHistory();
    if (openCrossword) {
        openCrossword->FreeCells();
        openCrossword.reset();
    }
    VypniStopky();
    SetMenuEnabled(options, false);
    SetMenuEnabled(solving, false);
    SetMenuEnabled(design, false);
    for (QAction* item :
         {save, saveas, print1, export1, close1, edit, enddesign, searchdict, dictionary}) {
        item->setEnabled(false);
    }
    // A crossword read or created next starts with its differences hidden; the mark says so.
    dodiff->setChecked(false);
    ShowIntroScreen();
}

void TForm1::ShowIntroScreen() {
    Image1->SetBaseSize(QSize(PICTURE_SIZE, PICTURE_SIZE));
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QSize intro = introPicture.deviceIndependentSize().toSize();
    SetOuterSize(std::max(intro.width() + 35, MIN_WINDOW_WIDTH), intro.height() + 75);
}

void TForm1::NovaKrizovka() {
    FitPictureToGrid();
    StartSolvingTime();
    SetMenuEnabled(options, true);
    SetMenuEnabled(solving, true);
    for (QAction* item : {save, saveas, print1, export1, close1, edit}) item->setEnabled(true);
    // The window asks for the grid at 100 %; at another zoom the scroll bars show the rest.
    const QSize wanted = WantedOuterSize(1.0);
    SetOuterSize(std::max(wanted.width(), MIN_WINDOW_WIDTH), wanted.height());
    CentreOnScreen();
    UpdateScrollBars(outerSize_);
    ReturnKeyboardToPicture();
}

void TForm1::ReturnKeyboardToPicture() {
    // A menu still open (the next one, reached with the arrow keys) keeps the keyboard.
    if (QApplication::activePopupWidget() != nullptr) return;
    Image1->setFocus(Qt::OtherFocusReason);
}

void TForm1::FitPictureToGrid() {
    Image1->SetBaseSize(QSize(std::max(PICTURE_SIZE, openCrossword->PixelWidth()),
                              std::max(PICTURE_SIZE, openCrossword->PixelHeight())));
}

int TForm1::NeededInnerWidth() const {
    // Narrower, the menu bar hides its last menus behind "»" and the intro picture is cut
    // off; the picture keeps the same margin on its right as on its left.
    const int intro = Image1->x() + INTRO_LEFT +
                      static_cast<int>(introPicture.deviceIndependentSize().width()) + Image1->x();
    return std::max(menuBar()->sizeHint().width(), intro);
}

void TForm1::SetOuterSize(int width, int height) {
    requestedOuter_ = QSize(width, height);
    const QSize frame = frameGeometry().size() - geometry().size();
    const int needed = NeededInnerWidth();
    QSize outer(std::max(width, needed + frame.width()), height);
    if (QScreen* display = screen()) {
        const QSize available = display->availableGeometry().size();
        outer = outer.boundedTo(available);
        setMinimumWidth(std::min(needed, available.width() - frame.width()));
    }
    outerSize_ = outer;
    resize(outer - frame);
}

void TForm1::CentreOnScreen() {
    QScreen* display = screen();
    if (display == nullptr) return;
    QRect frame = frameGeometry();
    frame.setSize(outerSize_);
    frame.moveCenter(display->availableGeometry().center());
    move(frame.topLeft());
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return;
    // The frame exists only now: take the asked size again with it, and centre.
    SetOuterSize(requestedOuter_.width(), requestedOuter_.height());
    CentreOnScreen();
    Image1->setFocus();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    Guarded([&] { RouteKey(*event); });
    event->accept();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Back from a dialog, typing goes on into the grid, whoever held the keyboard before.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ReturnKeyboardToPicture();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!MayDiscard()) {
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}

void TForm1::Guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        FollowCursor();
        ShowMessageBox(this, ErrorText(error));
    }
    FollowCursor();
}
