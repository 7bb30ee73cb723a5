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
#include <QTimer>
#include <QUndoStack>
#include <algorithm>

#include "app/aids_commands.h"
#include "app/design_commands.h"
#include "app/dialogs/config_form.h"
#include "app/dialogs/slovnik.h"
#include "app/document.h"
#include "app/document_edits.h"
#include "app/document_files.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/help_commands.h"
#include "app/kept_look.h"
#include "app/main.h"
#include "app/menu_icons.h"
#include "app/platform.h"
#include "app/safekeeping.h"
#include "app/settings_commands.h"
#include "app/solving_commands.h"
#include "app/solving_times.h"
#include "app/status_line.h"
#include "app/view/picture.h"

namespace {
constexpr int MIN_WINDOW_WIDTH = 350;
constexpr int PICTURE_SIZE = 800;
// Where the intro picture is drawn on the picture.
constexpr int INTRO_LEFT = 30;
}  // namespace

// Every error the program raises holds UTF-8: a TextError turns Windows-1250 into it when it
// is made, and the standard library's and ICU's own messages are ASCII.
QString ErrorText(const std::exception& error) { return QString::fromUtf8(error.what()); }

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), document_(new Document(this)), lookKeeper_(new LookKeeper(look_)) {
    BuildEdits();
    BuildWindow();
    BuildMenus();
    BuildHistory();
    statusLine_ = new StatusLine(this, *document_, *aidsCommands_);
    BuildSafekeeping();
    FormCreate();
}

TForm1::~TForm1() {
    safekeeping_->ShutDown();
    // The history tells the window of its last changes as it goes; the window is going first.
    History->disconnect();
    document_->disconnect();
    // The model must not report to a view that is gone.
    document_->Discard();
    delete document_;
    document_ = nullptr;
    History = nullptr;
}

void TForm1::BuildSafekeeping() {
    Safekeeping::Window hooks;
    hooks.guarded = [this](const std::function<void()>& command) { Guarded(command); };
    hooks.mayDiscard = [this] { return documentFiles_->MayDiscard(); };
    hooks.open = [this](const QString& path) { return documentFiles_->OpenCrosswordFile(path); };
    hooks.closeCrossword = [this] { ZavriKrizovku(); };
    hooks.showCrossword = [this] { NovaKrizovka(); };
    hooks.beginDesign = [this] { documentEdits_->editClick(); };
    hooks.startHistory = [this] { StartHistory(); };
    hooks.titleChanged = [this] { UpdateTitle(); };
    safekeeping_ = new Safekeeping(this, *document_, std::move(hooks));
    fileCommands_->AddRecentMenu();
    BuildFiles();
}

void TForm1::BuildFiles() {
    DocumentFiles::Window hooks;
    hooks.closeCrossword = [this] { ZavriKrizovku(); };
    hooks.showCrossword = [this] { NovaKrizovka(); };
    hooks.beginDesign = [this] { documentEdits_->editClick(); };
    hooks.showDesignMenus = [this] {
        SetMenuEnabled(designCommands_->Menu(), true);
        editCommands_->EnableDesignItems(true);
    };
    hooks.startHistory = [this] { StartHistory(); };
    hooks.titleChanged = [this] { UpdateTitle(); };
    documentFiles_ = new DocumentFiles(this, *document_, *safekeeping_, std::move(hooks));
}

void TForm1::BuildEdits() {
    DocumentEdits::Window hooks;
    hooks.stopwatchOff = [this] { VypniStopky(); };
    hooks.solvingStarted = [this] { StartSolvingTime(); };
    hooks.showSolvingMenus = [this] { ShowSolvingMenus(); };
    hooks.showDesignMenus = [this] { ShowDesignMenus(); };
    hooks.showCrossword = [this] { NovaKrizovka(); };
    documentEdits_ = new DocumentEdits(this, *document_, std::move(hooks));
}

void TForm1::UndoableEdit(const QString& text, const std::function<void()>& edit) {
    documentEdits_->UndoableEdit(text, edit);
}

void TForm1::OfferRecovery() { safekeeping_->OfferRecovery(); }

bool TForm1::MayDiscard() { return documentFiles_->MayDiscard(); }

bool TForm1::OpenCrosswordFile(const QString& path) {
    return documentFiles_->OpenCrosswordFile(path);
}

void TForm1::SetDictionaryWindow(TForm3* dictionary) {
    editCommands_->SetDictionaryWindow(dictionary);
    aidsCommands_->SetDictionaryWindow(dictionary);
}

void TForm1::SetDimensionsAsker(DimensionsAsker* asker) {
    designCommands_->SetDimensionsAsker(asker);
}

void TForm1::SetSettingsDialog(TForm4* settings) {
    settingsCommands_->SetDialog(settings);
    // The dialog has put the shipped look in place; the one chosen last run replaces it.
    if (settings != nullptr &&
        lookKeeper_->Restore(DataFile(QStringLiteral("config/tmavy.cfg"), programFolder_))) {
        settings->RefreshDialog();
        LookChanged(false);
    }
}

void TForm1::BuildWindow() {
    setWindowTitle(QStringLiteral("Tichopisy"));
    setObjectName(QStringLiteral("Form1"));
    // Menus and bars in the desktop's font; the grid draws in its own look.
    // The installed icon at every size a desktop asks for; the build tree has only the menu's.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.tichopisy.Tichopisy"),
                                   MenuIcon(QStringLiteral("Form1"))));

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setWidgetResizable(false);
    auto* client = new QWidget;
    Image1 = new PictureBox(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(PICTURE_MARGIN);
    Image1->SetBaseSize(QSize(PICTURE_SIZE, PICTURE_SIZE));
    Image1->SetSource([this] { return openCrossword(); }, &introPicture_);
    document_->DrawOn(Image1, &look_);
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
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
}

void TForm1::FormCreate() {
    SwitchMode(true);
    programFolder_ = ProgramFolder();
    helpCommands_->SetFolder(HelpFolder(programFolder_));
    designCommands_->SetProgramFolder(programFolder_);
    documentFiles_->SetProgramFolder(programFolder_);
    introPicture_ = QImage();
    if (!ImagesPresent()) {
        ShowMessageBox(this, QStringLiteral("Súbor nenájdený: Chýbajú obrázky."));
        return;
    }
    introPicture_.load(DataFile(QStringLiteral("images/intro.bmp"), programFolder_));
    // A sharp screen gets the picture drawn at twice the size, where it is shipped.
    QImage sharp(DataFile(QStringLiteral("images/intro@2x.bmp"), programFolder_));
    if (devicePixelRatioF() > 1.0 && !sharp.isNull() && sharp.size() == introPicture_.size() * 2) {
        sharp.setDevicePixelRatio(2.0);
        introPicture_ = sharp;
    }
    document_->Discard();
    ZavriKrizovku();
    startedUp_ = true;
}

bool TForm1::ImagesPresent() const {
    QStringList names;
    for (int n = 1; n <= 7; ++n) names << QStringLiteral("tile%1.bmp").arg(n);
    names << QStringLiteral("tile.bmp") << QStringLiteral("intro.bmp");
    bool present = true;
    for (const QString& name : names) {
        const QString path = DataFile(QStringLiteral("images/") + name, programFolder_);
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
    document_->SetUnnamed(false);
    safekeeping_->DocumentClosing();
    StopHistory();
    document_->Discard();
    VypniStopky();
    SetMenuEnabled(aidsCommands_->Menu(), false);
    SetMenuEnabled(solvingCommands_->Menu(), false);
    SetMenuEnabled(designCommands_->Menu(), false);
    fileCommands_->EnableDocumentItems(false);
    editCommands_->EnableChange(false);
    editCommands_->EnableDesignItems(false);
    // A crossword read or created next starts with its differences hidden; the mark says so.
    aidsCommands_->ForgetDifferences();
    ShowIntroScreen();
}

void TForm1::ShowIntroScreen() {
    Image1->SetBaseSize(QSize(PICTURE_SIZE, PICTURE_SIZE));
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CentreGrid();
    const QSize intro = introPicture_.deviceIndependentSize().toSize();
    SetOuterSize(std::max(intro.width() + 35, MIN_WINDOW_WIDTH), intro.height() + 75);
}

void TForm1::NovaKrizovka() {
    FitPictureToGrid();
    StartSolvingTime();
    SetMenuEnabled(aidsCommands_->Menu(), true);
    SetMenuEnabled(solvingCommands_->Menu(), true);
    fileCommands_->EnableDocumentItems(true);
    editCommands_->EnableChange(true);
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
    Image1->SetBaseSize(QSize(std::max(PICTURE_SIZE, openCrossword()->PixelWidth()),
                              std::max(PICTURE_SIZE, openCrossword()->PixelHeight())));
}

int TForm1::NeededInnerWidth() const {
    // Narrower, the menu bar hides its last menus behind "»" and the intro picture is cut
    // off; the picture keeps the same margin on its right as on its left.
    const int intro = Image1->x() + INTRO_LEFT +
                      static_cast<int>(introPicture_.deviceIndependentSize().width()) + Image1->x();
    return std::max(menuBar()->sizeHint().width(), intro);
}

void TForm1::SetOuterSize(int width, int height) {
    requestedOuter_ = QSize(width, height);
    const QSize frame = frameGeometry().size() - geometry().size();
    const int needed = NeededInnerWidth();
    // The status line under the grid: the grid stays where it was, the window grows.
    QSize outer(std::max(width, needed + frame.width()), height + statusLine_->Height());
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
    if (Image1 != nullptr) Image1->AnnounceLater();
}
