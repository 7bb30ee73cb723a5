// Thousands of random user actions on the real main window, its invariants checked after each.
//
// The run is reproducible: TICHOPISY_STRESS_SEED and TICHOPISY_STRESS_STEPS choose the seed and
// the length. A failure names the seed, the step and the actions that led to it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QUndoStack>
#include <QUrl>
#include <QWheelEvent>
#include <cstdint>
#include <functional>
#include <sstream>
#include <vector>

#include "app/dialogs/config_form.h"
#include "app/dialogs/fill_dialog.h"
#include "app/dialogs/new_puzzle_dialog.h"
#include "app/dialogs/rozmery.h"
#include "app/dialogs/slovnik.h"
#include "io/qtext.h"
#include "model/messages.h"
#include "shell/shell_fixture.h"

namespace {

// splitmix64: the same seed gives the same run with every compiler and library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    // The state moves on by a fixed odd step and wraps at 64 bits, which unsigned arithmetic
    // defines; the shifts and multiplications then spread each bit over the whole result. No
    // library distribution is involved, since those may differ between standard libraries.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing, which avoids a division
    // by zero and also means that the number of draws in a run depends on the sizes met on the
    // way.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<unsigned>(n)); }
    // Both ends are included: Between(1, 6) is 1 + Below(6), so 1 to 6. When high is not above low
    // the result is low.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // Below(100) gives 0 to 99, so Chance(12) holds for the twelve values 0 to 11, Chance(0) never
    // holds and Chance(100) always does.
    bool Chance(int percent) { return Below(100) < percent; }
    // The list must not be empty, because Below(0) is 0 and the first item would still be read.
    // The result refers into the list, so with a temporary list it has to be copied within the
    // same expression.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    }

private:
    std::uint64_t state_;
};

// An unset variable reads as an empty value, which does not convert, so it gives the fallback just
// as text that is not a number does.
std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const qulonglong number = value.toULongLong(&ok);
    return ok ? number : fallback;
}

// Takes the help pages instead of the system's viewer.
class HelpCatcher : public QObject {
    Q_OBJECT

public:
    int opened = 0;

public slots:
    // SetUp registers this slot by its name as a string, so it is found through Qt's meta-object
    // at run time. Renaming it without changing that string still compiles, but the pages would no
    // longer arrive here.
    void open(const QUrl&) { ++opened; }
};

struct Shortcut {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Every menu shortcut except F10, which would end the program.
const std::vector<Shortcut> SHORTCUTS = {
    {Qt::Key_F1, Qt::NoModifier},        {Qt::Key_F2, Qt::NoModifier},
    {Qt::Key_F3, Qt::NoModifier},        {Qt::Key_F4, Qt::NoModifier},
    {Qt::Key_F6, Qt::NoModifier},        {Qt::Key_F7, Qt::NoModifier},
    {Qt::Key_F8, Qt::NoModifier},        {Qt::Key_F9, Qt::NoModifier},
    {Qt::Key_F12, Qt::NoModifier},       {Qt::Key_N, Qt::ControlModifier},
    {Qt::Key_Delete, Qt::NoModifier},    {Qt::Key_Delete, Qt::ControlModifier},
    {Qt::Key_Delete, Qt::ShiftModifier}, {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_D, Qt::ControlModifier},    {Qt::Key_Insert, Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_O, Qt::ControlModifier},
    {Qt::Key_R, Qt::ControlModifier},    {Qt::Key_L, Qt::ControlModifier},
    {Qt::Key_T, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_F5, Qt::NoModifier},        {Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_F11, Qt::NoModifier},
};

// Repeated entries are weights: each arrow stands twice among the 20, so a pick is an arrow in 8
// cases of 20 and each other key comes up once in 20.
const std::vector<Qt::Key> MOVES = {
    Qt::Key_Left,      Qt::Key_Right, Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Left,
    Qt::Key_Right,     Qt::Key_Up,    Qt::Key_Down,     Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_Space,     Qt::Key_Tab,   Qt::Key_Escape,   Qt::Key_PageUp, Qt::Key_Insert,
    Qt::Key_Backspace, Qt::Key_Home,  Qt::Key_PageDown, Qt::Key_End,    Qt::Key_Backtab};

// Keys of a Slovak keyboard that type an accented letter.
const std::vector<const char*> ACCENTED = {"á", "č", "ď", "é", "í", "ľ", "ň", "ó",
                                           "ô", "ŕ", "š", "ť", "ú", "ý", "ž", "Ä"};

// What a crossword file keeps of a cell: solution or marker, and the solver's entry.
struct StoredCell {
    // Kept beside the solution because neither tells the other: in design a legend cell can hold a
    // typed character instead of a marker, and SaveAndReread treats the two cases differently.
    bool legend;
    char solution;
    char letter;
};

bool IsMarker(char c) { return c == '*' || c == '-' || c == '+' || c == '|'; }

// Random use of the main window with its dialogs, dictionary and hooks attached. SetUp fills a
// folder with files and wires the hooks; Run then draws one action at a time through RandomAction
// and calls CheckInvariants after it. An action returns a line of text for the report and puts a
// failure it finds itself into its problem argument. The hooks and the dialog timer draw from the
// same dice as the actions, so one seed settles both what is done and how the questions are
// answered.
class StressTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A fatal failure in the base class's SetUp leaves just that function, so it has to be
        // asked for here; otherwise the lines below would go on with a fixture that is half built.
        if (HasFatalFailure()) return;
        QDir(Path(QString())).mkpath(QStringLiteral("aplikacia/config"));
        QDir(Path(QString())).mkpath(QStringLiteral("aplikacia/dictionary"));
        const QDir samples(QStringLiteral(TICHOPISY_SOURCE_DIR "/data/aplikacia/crosswords"));
        for (const QString& name : samples.entryList({QStringLiteral("*.tpy")}, QDir::Files)) {
            QFile::copy(samples.filePath(name), Crosswords() + QLatin1Char('/') + name);
        }
        SampleCrossword();
        // Odd but readable files: no cells, no letter cells, one cell, cut short, NUL cells.
        WriteBytes(QStringLiteral("prazdna.tpy"), "");
        WriteBytes(QStringLiteral("riadky.tpy"), "0 5\r\n");
        WriteBytes(QStringLiteral("legenda.tpy"), "2 3\r\n***\r\n*-*\r\n\r\n***\r\n*-*\r\n");
        WriteBytes(QStringLiteral("jedno.tpy"), "1 1\r\nA\r\n\r\n_\r\n");
        WriteBytes(QStringLiteral("useknuta.tpy"), "3 4\r\n*|**\r\n-K");
        // The length is given because the text holds NUL characters, at the first of which a plain
        // C string would end. It counts 5 for the first line, 4 for each of the two grid lines
        // with their line ends, and 2 for the empty line: 15.
        WriteBytes(QStringLiteral("nuly.tpy"), std::string("2 2\r\n\0\0\r\n*\0\r\n\r\n", 15));
        WriteWordList(QStringLiteral("slovak"), {"kos", "oko", "osa", "lano", "pes", "mak", "sova",
                                                 "ruka", "noha", "strom", "kameň", "ab", "x"});
        WriteWordList(QStringLiteral("english"), {"cat", "dog", "tree", "a", "ox", "bird"});

        StartProgram();
        if (HasFatalFailure()) return;
        dimensionsDialog_ = std::make_unique<TForm2>(form.get());
        form->SetDimensionsAsker(dimensionsDialog_.get());
        dictionaryWindow_ = std::make_unique<TForm3>();
        form->SetDictionaryWindow(dictionaryWindow_.get());
        dictionaryWindow_->slovakListPath = Path(QStringLiteral("aplikacia/dictionary/slovak"));
        dictionaryWindow_->englishListPath = Path(QStringLiteral("aplikacia/dictionary/english"));
        dictionaryWindow_->onSelectWord = [this](const std::string& word) {
            form->Guarded([this, &word] { form->SlovnikSelectWord(word); });
        };
        settingsDialog_ = std::make_unique<TForm4>(form->Look(), form.get());
        form->SetSettingsDialog(settingsDialog_.get());

        form->Doc().SetMessageSink(
            [this](const std::string& text) { ShowMessageBox(form.get(), FromCp1250(text)); });
        SetFileDialogHook(
            [this](const FileDialogRequest& request) { return AnswerFileDialog(request); });
        // Of ten rolls, 0 to 2 save, 3 to 7 discard and 8 and 9 cancel. The answer also serves as
        // an index into the button texts for the report; value() gives an empty text when there is
        // no such button. The hook needs dice_, so a question can be answered only while Run is at
        // work.
        SetChoiceHook([this](const QString& text, const QStringList& buttons) {
            const int roll = dice_->Below(10);
            const int answer = roll < 3 ? SAVE : roll < 8 ? DISCARD : CANCEL;
            lastDialog_ = text + QLatin1Char(' ') + buttons.value(answer);
            return answer;
        });
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &help_, "open");
        // A modal dialog blocks the action that opened it, so its answer must come from inside the
        // dialog's own event loop. A single shot with no delay does that: armed before the action,
        // it fires once that loop handles events.
        dialogAnswer_.setSingleShot(true);
        dialogAnswer_.setInterval(0);
        QObject::connect(&dialogAnswer_, &QTimer::timeout, [this] { AnswerModalDialog(); });
        ShowProgram();
    }

    void TearDown() override {
        // Stopped first, so that no pending shot can reach the dialogs released below.
        dialogAnswer_.stop();
        // The handler is registered for the whole process and refers to help_, a member of this
        // fixture, so it must be gone before the fixture is.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // These windows were built with the main window or its settings in hand, so they are
        // released before the base class takes down what it set up.
        settingsDialog_.reset();
        dictionaryWindow_.reset();
        dimensionsDialog_.reset();
        ShellTest::TearDown();
    }

    // The words are UTF-8 in the source and are written in code page 1250, one to a line with CR
    // LF, so an accented letter such as the last one of "kameň" takes a single byte in the file.
    void WriteWordList(const QString& name, std::initializer_list<const char*> words) {
        std::string bytes;
        for (const char* word : words) bytes += Utf8ToCp1250(word) + "\r\n";
        QFile file(Path(QStringLiteral("aplikacia/dictionary/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // --- Answers to the modal questions -----------------------------------------------

    std::optional<QString> AnswerFileDialog(const FileDialogRequest& request) {
        // An answer forced by SaveAndReread serves one question and is then cleared. It goes
        // before the first roll, so it uses up no random number.
        if (forcedAnswer_) {
            const std::optional<QString> answer = forcedAnswer_;
            forcedAnswer_.reset();
            return answer;
        }
        // No value stands for a dialog that was cancelled.
        if (dice_->Chance(12)) return std::nullopt;
        // The filter is what tells a settings dialog from a crossword dialog; the two are answered
        // from different folders.
        const bool settings = request.filter.contains(QStringLiteral("*.cfg"));
        if (settings) {
            const QString folder = Path(QStringLiteral("aplikacia/config/"));
            if (request.save) {
                return folder + QStringLiteral("look%1").arg(dice_->Below(3));
            }
            const QStringList saved = QDir(folder).entryList(QDir::Files);
            // The empty check comes first, so with nothing saved yet there is no roll and the
            // index below is never taken from an empty list. The saves above use the names look0
            // to look2, so none.cfg stands for a file that is not there.
            if (saved.isEmpty() || dice_->Chance(10)) return folder + QStringLiteral("none.cfg");
            return folder + saved[dice_->Below(static_cast<int>(saved.size()))];
        }
        if (request.save) {
            // Some names get ".tpy" added, some keep an extension of their own.
            const QStringList names = {QStringLiteral("navrh"), QStringLiteral("kopia.tpy"),
                                       QStringLiteral("iny.txt"), QStringLiteral("nova")};
            const QString path = Crosswords() + QLatin1Char('/') +
                                 names[dice_->Below(static_cast<int>(names.size()))];
            // With no preset name the path is returned without a roll. With one, the preset is
            // taken in about 30 cases of 100.
            if (request.presetName.isEmpty() || dice_->Chance(70)) return path;
            return request.presetName;
        }
        if (dice_->Chance(8)) return Crosswords() + QStringLiteral("/chyba.tpy");
        // The folder itself is the answer here, which tries the refusal of something that is not a
        // file; AllowedMessage accepts the message for it.
        if (dice_->Chance(4)) return Crosswords();
        // SetUp has put files here, so the list has something to pick from. QDir lists by name
        // unless told otherwise, so the same index means the same file when a run is repeated.
        const QStringList files = QDir(Crosswords()).entryList(QDir::Files);
        return Crosswords() + QLatin1Char('/') +
               files[dice_->Below(static_cast<int>(files.size()))];
    }

    // The dimensions dialog and the settings dialog are answered as a user would: by their
    // controls, then OK or Cancel.
    void AnswerModalDialog() {
        // Runs from the timer, inside the event loop of the open dialog. It finds out which window
        // is modal, works its controls and closes it, so that the action waiting on the dialog can
        // go on.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            // The shot may come before a dialog is up, or the action may show none. It is armed
            // again for ticks 1 to 49 and given up at the 50th, so an action without a dialog does
            // not keep the timer going for good.
            if (++dialogRetries_ < 50) dialogAnswer_.start();
            return;
        }
        // From here on the timer is not started again, so one arming answers one window.
        ++dialogsAnswered_;
        if (modal == dimensionsDialog_.get()) {
            // Width and height roll separately. About two in a hundred may reach 60, the rest stay
            // within 14, which keeps the steps on most grids quick while large ones still occur.
            const int width = dice_->Chance(2) ? dice_->Between(1, 60) : dice_->Between(1, 14);
            const int height = dice_->Chance(2) ? dice_->Between(1, 60) : dice_->Between(1, 14);
            dimensionsDialog_->SpinEdit1->setValue(width);
            dimensionsDialog_->SpinEdit2->setValue(height);
            const bool ok = dice_->Chance(80);
            lastDialog_ = QStringLiteral("dimensions %1 x %2 %3")
                              .arg(width)
                              .arg(height)
                              .arg(ok ? QStringLiteral("OK") : QStringLiteral("Cancel"));
            QTest::mouseClick(ok ? dimensionsDialog_->Button1 : dimensionsDialog_->Button2,
                              Qt::LeftButton);
        } else if (modal == settingsDialog_.get()) {
            if (dice_->Chance(30)) settingsDialog_->CheckBox1->click();
            const QList<QAbstractButton*> radios = settingsDialog_->RadioGroup1Buttons->buttons();
            // The empty check guards the pick below and, coming first, also saves the roll when
            // there are no buttons.
            if (!radios.isEmpty() && dice_->Chance(30)) {
                radios[dice_->Below(static_cast<int>(radios.size()))]->click();
            }
            lastDialog_ = QStringLiteral("settings OK");
            QTest::mouseClick(settingsDialog_->Button1, Qt::LeftButton);
        } else if (auto* fill = qobject_cast<FillDialog*>(modal)) {
            // A fill would outlast many steps; the dialog itself is what is tried here.
            lastDialog_ = QStringLiteral("fill Cancel");
            fill->reject();
        } else if (qobject_cast<NewPuzzleDialog*>(modal) != nullptr ||
                   modal->objectName() == QStringLiteral("puzzlecode")) {
            // A new puzzle would outlast many steps as a fill does.
            lastDialog_ = QStringLiteral("new puzzle Cancel");
            modal->close();
        } else if (modal->objectName() == QStringLiteral("collectionDialog")) {
            // So would a collection.
            lastDialog_ = QStringLiteral("collection Cancel");
            modal->close();
        } else {
            // Every question of the program goes through a hook; this one slipped past.
            unexpectedDialog_ = modal->windowTitle() + QLatin1Char(' ') + modal->objectName();
            // Closing it lets the blocked action return, so the run reaches CheckInvariants, which
            // reports the stored title and name as a failure instead of hanging here.
            modal->close();
        }
    }

    // --- Actions ---------------------------------------------------------------------

    void EnsureActive() {
        // Brings the main window to the front and the focus to the picture, which the key actions
        // rely on. The dictionary window, if it is showing, is hidden in half of the cases and
        // otherwise left open behind, so both situations go on being tried. The roll is made only
        // when that window is visible.
        if (QApplication::activeWindow() != form.get()) {
            if (dictionaryWindow_->isVisible() && dice_->Chance(50)) dictionaryWindow_->hide();
            QApplication::setActiveWindow(form.get());
        }
        if (QApplication::focusWidget() != Picture()) Picture()->setFocus();
    }

    // Of 100 rolls, 55 type a plain letter, 5 an accented one and 40 press a key from MOVES. This
    // action arms no dialog answer, so it must not press a key that opens a modal dialog.
    std::string KeyAction() {
        EnsureActive();
        // Now and then the key reaches the window itself, as when no control holds the focus.
        QWidget* target = dice_->Chance(10) ? static_cast<QWidget*>(form.get()) : Picture();
        const std::string to = target == Picture() ? "" : " to the window";
        const int roll = dice_->Below(100);
        if (roll < 55) {
            const auto key = static_cast<Qt::Key>(Qt::Key_A + dice_->Below(26));
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            // Ctrl with one of these letters is left to ShortcutAction, which arms an answer
            // before the key. Here a dialog would open with nothing to close it. Ctrl with Z or Y
            // stays possible.
            const bool shortcutLetter = key == Qt::Key_A || key == Qt::Key_D || key == Qt::Key_L ||
                                        key == Qt::Key_N || key == Qt::Key_O || key == Qt::Key_R ||
                                        key == Qt::Key_S || key == Qt::Key_T || key == Qt::Key_X;
            if (dice_->Chance(10)) modifiers = Qt::ShiftModifier;
            // This replaces a Shift chosen just above rather than adding to it, so a letter goes
            // out with one modifier at most.
            if (!shortcutLetter && dice_->Chance(5)) modifiers = Qt::ControlModifier;
            QTest::keyClick(target, key, modifiers);
            return "key " + QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString() +
                   to;
        }
        if (roll < 60) {
            const QString text = QString::fromUtf8(dice_->Pick(ACCENTED));
            // The letter travels as the event's text under an unknown key code, so it gets through
            // only where the text of the key event is read and not just its code.
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text, Qt::NoModifier);
            return "accented key " + text.toStdString() + to;
        }
        const Qt::Key key = dice_->Pick(MOVES);
        // Cells are compared by address, so before is never read through after the key, whatever
        // the key did to the grid.
        const policko* before = openCrossword() ? openCrossword()->currentCell : nullptr;
        QTest::keyClick(target, key);
        const std::string what = "key " + QKeySequence(key).toString().toStdString() + to;
        // Checked only when this key moved the cursor. ViewAction may scroll the cursor out of
        // sight, and that is no error until a key moves it.
        if (openCrossword() && openCrossword()->currentCell != before && !CursorInView()) {
            followProblem_ = "the cursor moved out of sight by " + what;
        }
        return what;
    }

    // The cursor cell lies inside the viewport, where the viewport can hold a cell at all.
    bool CursorInView() const {
        // With no cursor cell or a hidden window there is nothing to judge, so the answer is true.
        // The caller has to make sure that a crossword is open.
        const policko* cell = openCrossword()->currentCell;
        if (cell == nullptr || !form->isVisible()) return true;
        const QRect inPicture =
            Picture()->ToView(cell->Left(), cell->Top(), cell->Right(), cell->Bottom());
        const QRect view = Scroll()->viewport()->rect();
        // A viewport narrower or lower than one cell can never hold it whole, so it passes.
        if (view.width() < inPicture.width() || view.height() < inPicture.height()) return true;
        // The cell's rectangle is in the picture's coordinates. Mapped to the viewport it takes
        // the scroll position into account, and the whole rectangle must lie inside, not just a
        // corner.
        const QPoint topLeft = Picture()->mapTo(Scroll()->viewport(), inPicture.topLeft());
        return view.contains(QRect(topLeft, inPicture.size()));
    }

    // Zoom by keys and by the wheel, the scroll bars and the window's size.
    std::string ViewAction() {
        EnsureActive();
        const int roll = dice_->Below(100);
        if (roll < 40) {
            static const std::vector<Shortcut> zooms = {{Qt::Key_Plus, Qt::ControlModifier},
                                                        {Qt::Key_Equal, Qt::ControlModifier},
                                                        {Qt::Key_Minus, Qt::ControlModifier},
                                                        {Qt::Key_0, Qt::ControlModifier}};
            const Shortcut& zoom = dice_->Pick(zooms);
            QTest::keyClick(Picture(), zoom.key, zoom.modifiers);
            return "zoom " +
                   QKeySequence(QKeyCombination(zoom.modifiers, zoom.key)).toString().toStdString();
        }
        if (roll < 60) {
            const QPointF at(dice_->Below(Picture()->width()), dice_->Below(Picture()->height()));
            // One notch of a common wheel is 120, so these are one and two notches either way, and
            // 60 is half a notch, as a finer wheel sends it.
            const int angle = dice_->Pick(std::vector<int>{120, -120, 240, -240, 60});
            QWheelEvent wheel(at, Picture()->mapToGlobal(at), QPoint(), QPoint(0, angle),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Picture(), &wheel);
            return "ctrl+wheel " + std::to_string(angle) + " at " + std::to_string(int(at.x())) +
                   "," + std::to_string(int(at.y()));
        }
        if (roll < 85) {
            QScrollBar* bar =
                dice_->Chance(50) ? Scroll()->horizontalScrollBar() : Scroll()->verticalScrollBar();
            // A bar with nothing to scroll has equal ends, and Between then returns that one
            // value.
            const int value = dice_->Between(bar->minimum(), bar->maximum());
            bar->setValue(value);
            return "scroll to " + std::to_string(value);
        }
        const QSize size(dice_->Between(400, 1000), dice_->Between(300, 800));
        form->resize(size);
        return "window " + std::to_string(size.width()) + "x" + std::to_string(size.height());
    }

    // The actions that may show a modal dialog get their answer armed first.
    void ArmDialogAnswer() {
        // The retries and the remembered answer belong to one action; left over from the one
        // before, they would shorten the wait or put a wrong answer into the report.
        dialogRetries_ = 0;
        lastDialog_.clear();
        dialogAnswer_.start();
    }

    // Called after the action has returned. It stops an answer that was not needed, which could
    // otherwise close a window opened by a later action, and adds the answer that was given to the
    // text of the report.
    std::string Described(std::string what) {
        dialogAnswer_.stop();
        if (!lastDialog_.isEmpty()) what += " (" + lastDialog_.toStdString() + ")";
        lastDialog_.clear();
        return what;
    }

    std::string ShortcutAction() {
        EnsureActive();
        const Shortcut& shortcut = dice_->Pick(SHORTCUTS);
        ArmDialogAnswer();
        QTest::keyClick(Picture(), shortcut.key, shortcut.modifiers);
        return Described("shortcut " +
                         QKeySequence(QKeyCombination(shortcut.modifiers, shortcut.key))
                             .toString()
                             .toStdString());
    }

    std::vector<QAction*> AllItems() const {
        std::vector<QAction*> items;
        for (QMenu* menu :
             {form->FileMenu().Menu(), form->SolvingMenu().Menu(), form->AidsMenu().Menu(),
              form->EditMenu().Menu(), form->DesignMenu().Menu(), form->ViewMenu().Menu(),
              form->HelpMenu().Menu()}) {
            for (QAction* item : menu->actions()) {
                // The item that ends the program is left out, for the reason F10 is missing from
                // SHORTCUTS. Separators do nothing when triggered.
                if (!item->isSeparator() && item != Action("exit1")) items.push_back(item);
            }
        }
        return items;
    }

    // An item can be enabled while its menu is not, and a trigger from code would still get
    // through to it. Such an item counts as unusable, so TriggerAction expects that nothing
    // happens. For an item whose parent is not a menu its own state decides.
    static bool IsUsable(QAction* item) {
        const auto* menu = qobject_cast<QMenu*>(item->parent());
        return item->isEnabled() && (menu == nullptr || menu->menuAction()->isEnabled());
    }

    // A menu item triggered directly; an item that cannot be used must change nothing.
    std::string TriggerAction(QAction* item, std::string& problem) {
        // Judged before the trigger, since the command may change the mode and the items with it.
        // The snapshot goes through the whole grid, so it is made only for an item that must do
        // nothing.
        const bool usable = IsUsable(item);
        const std::string before = usable ? std::string() : Snapshot();
        ArmDialogAnswer();
        item->trigger();
        std::string what = Described("trigger " + item->objectName().toStdString() +
                                     (usable ? "" : " (disabled)"));
        // Snapshot includes the number of messages, so even a message shown by an unusable item
        // counts as a change.
        if (!usable && Snapshot() != before) problem = "a disabled item changed the program";
        return what;
    }

    std::string MouseAction() {
        EnsureActive();
        // With no crossword open, 200 by 200 stands in for the grid, so the mouse is tried there
        // too.
        const int gridWidth = openCrossword() ? openCrossword()->PixelWidth() : 200;
        const int gridHeight = openCrossword() ? openCrossword()->PixelHeight() : 200;
        const double zoom = Picture()->Zoom();
        // Points reach from 3 before the grid to 30 beyond it, so clicks beside the cells happen
        // as well. The range is in unzoomed units and is scaled afterwards: a grid 200 wide at
        // zoom 2 gives -6 to 460. Sizes over 900 are cut to 900.
        const auto point = [&] {
            return QPoint(qRound(dice_->Between(-3, std::min(gridWidth, 900) + 30) * zoom),
                          qRound(dice_->Between(-3, std::min(gridHeight, 900) + 30) * zoom));
        };
        // Shift, Ctrl and Alt get one roll in ten each, and seven in ten go without a modifier.
        const auto modifiers = [&] {
            const int roll = dice_->Below(10);
            return roll == 0   ? Qt::ShiftModifier
                   : roll == 1 ? Qt::ControlModifier
                   : roll == 2 ? Qt::AltModifier
                               : Qt::NoModifier;
        };
        const QPoint at = point();
        const std::string where = " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
        const int roll = dice_->Below(100);
        if (roll < 45) {
            QTest::mouseClick(Picture(), Qt::LeftButton, modifiers(), at);
            return "left click" + where;
        }
        if (roll < 60) {
            QTest::mouseClick(Picture(), Qt::RightButton, modifiers(), at);
            return "right click" + where;
        }
        if (roll < 63) {
            QTest::mouseClick(Picture(), Qt::MiddleButton, modifiers(), at);
            return "middle click" + where;
        }
        if (roll < 73) {
            QTest::mouseDClick(Picture(), Qt::LeftButton, modifiers(), at);
            return "left double click" + where;
        }
        if (roll < 81) {
            QTest::mouseDClick(Picture(), Qt::RightButton, modifiers(), at);
            return "right double click" + where;
        }
        if (roll < 85) {
            QTest::mouseMove(Picture(), at);
            return "move" + where;
        }
        // What is left, 15 rolls in 100, is a drag: a press, one to six moves to unrelated points
        // and a release at the last of them. Three in four use the left button.
        const Qt::MouseButton button = dice_->Chance(75) ? Qt::LeftButton : Qt::RightButton;
        QTest::mousePress(Picture(), button, modifiers(), at);
        std::string what =
            std::string(button == Qt::LeftButton ? "left" : "right") + " drag" + where;
        QPoint last = at;
        for (int i = dice_->Between(1, 6); i > 0; --i) {
            last = point();
            QTest::mouseMove(Picture(), last);
            what += " " + std::to_string(last.x()) + "," + std::to_string(last.y());
        }
        // Released with no modifier whatever the press had, as when the user lets go of Shift
        // first.
        QTest::mouseRelease(Picture(), button, Qt::NoModifier, last);
        return what;
    }

    // The commands of the modes, more often than a pick among all items would give them.
    std::string ModeCommand(std::string& problem) {
        // Repeats are weights: "legenda" and "secret" stand three times among the 38 entries. The
        // pick does not look at the mode, so a command often meets a state in which it cannot be
        // used, and TriggerAction then checks that it did nothing.
        const std::vector<QAction*> commands = {
            Action("create"),      Action("edit"),         Action("edit"),
            Action("enddesign"),   Action("enddesign"),    Action("legenda"),
            Action("legenda"),     Action("legenda"),      Action("secret"),
            Action("secret"),      Action("secret"),       Action("legendaAll"),
            Action("crossAll"),    Action("doplnlegendu"), Action("eraseall2"),
            Action("size"),        Action("size"),         Action("select"),
            Action("way"),         Action("Diakritika1"),  Action("solve"),
            Action("hint"),        Action("dodiff"),       Action("checkall"),
            Action("searchdict"),  Action("dictionary"),   Action("taj1"),
            Action("Ulodosboru1"), Action("Nastavenie1"),  Action("close1"),
            Action("read"),        Action("save"),         Action("Vyznaovanieslova1"),
            Action("erasechar"),   Action("eraseall"),     Action("Vynulstopky1"),
            Action("legendwords"), Action("legendwords")};
        return TriggerAction(dice_->Pick(commands), problem);
    }

    std::string DictionaryChoice() {
        // Below(0) would give row 0 of an empty list, whose item does not exist, so this has to
        // come first.
        if (!dictionaryWindow_->isVisible() || dictionaryWindow_->ListBox1->count() == 0) {
            return "dictionary: nothing to choose";
        }
        const int row = dice_->Below(dictionaryWindow_->ListBox1->count());
        dictionaryWindow_->ListBox1->setCurrentRow(row);
        dictionaryWindow_->ListBox1->item(row)->setSelected(true);
        dictionaryWindow_->chooseClick();
        // The text is read from the list after the choice was made, so choosing must leave the row
        // in place.
        return "dictionary: choose " + dictionaryWindow_->ListBox1->item(row)->text().toStdString();
    }

    // Saves the open crossword under a new name and reads it back.
    std::string SaveAndReread(std::string& problem) {
        if (!openCrossword()) return "save and reread: nothing open";
        const bool wasSolving = solvingMode();
        const int rows = openCrossword()->rows;
        const int cols = openCrossword()->cols;
        // Cells are copied by value, row after row, because reading the file back replaces the
        // crossword they come from. Cell (r, c) is found later at r * cols + c.
        std::vector<StoredCell> before;
        for (const auto& line : openCrossword()->grid) {
            for (const auto& cell : line) {
                before.push_back({cell->IsLegend(), cell->solution, cell->letter});
            }
        }
        const QString path = Crosswords() + QStringLiteral("/opakovane.tpy");
        // Set again before the second command because AnswerFileDialog clears it once used.
        forcedAnswer_ = path;
        Action("saveas")->trigger();
        forcedAnswer_ = path;
        Action("read")->trigger();
        // If a command asked for no file, the answer would still be waiting and would go to the
        // next random file dialog.
        forcedAnswer_.reset();
        const std::string what =
            std::string("save and reread in ") + (wasSolving ? "solving" : "design") + " mode";
        if (!openCrossword()) {
            problem = "the saved crossword did not open again";
            return what;
        }
        // The dimensions are settled before any cell is compared, since the index into the copy
        // and the loops below rely on them.
        if (openCrossword()->rows != rows || openCrossword()->cols != cols) {
            problem = "the saved crossword came back with other dimensions";
            return what;
        }
        for (int r = 0; r < rows && problem.empty(); ++r) {
            for (int c = 0; c < cols && problem.empty(); ++c) {
                const StoredCell& old = before[static_cast<size_t>(r * cols + c)];
                const policko& cell = openCrossword()->At(r, c);
                const std::string at =
                    " at row " + std::to_string(r) + ", column " + std::to_string(c);
                // A legend with a true marker must come back as a legend with the same marker; its
                // entry is not compared.
                if (old.legend && IsMarker(old.solution)) {
                    if (!cell.IsLegend() || cell.solution != old.solution) {
                        problem = "a legend marker was not kept" + at;
                    }
                    continue;
                }
                // A legend cell that took a typed character in design comes back as a
                // letter cell with that solution.
                if (!cell.IsLetter() || cell.solution != old.solution) {
                    problem = "a solution was not kept" + at;
                } else if (wasSolving && !old.legend && cell.letter != old.letter) {
                    problem = "an entry was not kept" + at;
                }
            }
        }
        return what;
    }

    // What undo and redo must bring back exactly: the file's bytes, the size, the mode. (The
    // cursor may move between steps without a step of its own.)
    std::string Content() const {
        if (!openCrossword()) return "none";
        // Binary, like the file itself, so that the text is exactly what saving would write.
        std::ostringstream out(std::ios::binary);
        openCrossword()->SaveTo(out);
        out << '|' << openCrossword()->rows << ' ' << openCrossword()->cols << ' ' << solvingMode()
            << ' ' << shellSolving();
        return out.str();
    }

    // A few steps undone and redone again: the crossword is back where it was, and so is
    // each state in between on the way back.
    std::string UndoRedoRun(std::string& problem) {
        if (!form->Doc().History()->canUndo()) return "undo and redo: nothing to undo";
        EnsureActive();
        const int count = dice_->Between(1, 6);
        // states[0] is the present and states[n] is what n undos lead to. With 3 undone there are
        // four entries; the first redo must give states[2] and the last one states[0].
        std::vector<std::string> states{Content()};
        int undone = 0;
        // Stops early when the history runs out, so undone may be less than count and the redo
        // loop goes by undone.
        for (; undone < count && form->Doc().History()->canUndo(); ++undone) {
            QTest::keyClick(Picture(), Qt::Key_Z, Qt::ControlModifier);
            states.push_back(Content());
        }
        for (int i = undone; i > 0; --i) {
            // Both shortcuts for redo get their turn, picked anew for each step.
            const bool shifted = dice_->Chance(50);
            QTest::keyClick(
                Picture(), shifted ? Qt::Key_Z : Qt::Key_Y,
                shifted ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            if (Content() != states[static_cast<size_t>(i - 1)]) {
                problem = "redo after " + std::to_string(undone) + " undos did not bring back " +
                          "the state of " + std::to_string(i - 1) + " undos";
                break;
            }
        }
        return "undo " + std::to_string(undone) + " and redo as many";
    }

    // Carries out one action and returns its description. An action that checks its own outcome
    // reports through problem, which stays empty when nothing went wrong.
    std::string RandomAction(std::string& problem) {
        // Most of a user's time goes to an open crossword; with none, one is soon opened.
        if (!openCrossword() && dice_->Chance(30)) {
            // With nothing open, three steps in ten come here, four of five of them to read a
            // file. The others go on to the table below, so an empty window is tried with the
            // ordinary actions too.
            return TriggerAction(dice_->Chance(80) ? Action("read") : Action("create"), problem);
        }
        // Creating, reading and whole-grid commands cost the most; typing and the mouse,
        // what a user does most, are the bulk.
        const int roll = dice_->Below(1000);
        // The bounds are running totals out of 1000, so an action's share is the distance to the
        // bound before it: 420 keys, 220 mouse, 110 shortcuts, 40 view, 70 menu items, 110 mode
        // commands, 10 dictionary, 15 undo and 5 save. A new action has to shift the bounds after
        // it.
        if (roll < 420) return KeyAction();
        if (roll < 640) return MouseAction();
        if (roll < 750) return ShortcutAction();
        if (roll < 790) return ViewAction();
        if (roll < 860) return TriggerAction(dice_->Pick(AllItems()), problem);
        if (roll < 970) return ModeCommand(problem);
        if (roll < 980) return DictionaryChoice();
        if (roll < 995) return UndoRedoRun(problem);
        return SaveAndReread(problem);
    }

    // --- Invariants ------------------------------------------------------------------

    // Everything a command could change, as text.
    std::string Snapshot() const {
        std::ostringstream out;
        // The crossword goes in as an address, so one replaced by an equal one still counts as a
        // change. solvingMode() is asked only when a crossword is open. The fields run together
        // without separators, which is enough for comparing two snapshots but not for reading
        // them.
        out << openCrossword() << shellSolving() << (openCrossword() && solvingMode())
            << form->windowTitle().toStdString() << Action("dodiff")->isChecked()
            << form->Doc().Path().toStdString() << messages.size();
        for (const auto& [name, usable] : Usable()) out << name << usable;
        if (openCrossword()) {
            const krizovka& k = *openCrossword();
            out << k.rows << k.cols << k.currentCell << int(k.direction) << k.wordMarking
                << k.differencesShown;
            for (const auto& line : k.grid) {
                for (const auto& cell : line) {
                    out << cell->solution << cell->letter << int(cell->kind)
                        << int(cell->secretMark) << cell->cursor << cell->highlighted << cell->wrong
                        << cell->clueAcross << cell->clueDown;
                }
            }
        }
        return out.str();
    }

    static bool AllowedMessage(const QString& text) {
        static const QStringList known = {
            QStringLiteral("Nie je vyznačené žiadne slovo."),
            QStringLiteral("Chýba políčko s legendou."),
            QStringLiteral("Nie je označené žiadne slovo."),
            QStringLiteral("Dĺžka slova je rôzna."),
            QStringLiteral("Nezadali ste žiadne slovo."),
            QStringLiteral("V zozname nie sú žiadne slová."),
            QStringLiteral("Žiadne slovo nie je označené!"),
            QStringLiteral("Slovo tajničky nemá legendu."),
            QStringLiteral("Krížovka nemá žiadne políčko s písmenom."),
            // "Prečo?" with nothing to name.
            QStringLiteral("V mriežke je chyba: najprv ju nájdite"),
            QStringLiteral("Všetky políčka sú vyplnené."),
            QStringLiteral("Z legiend a napísaných písmen sa ďalší krok odvodiť nedá."),
            QStringLiteral("Krížovka nemá celé riešenie: niet z čoho vychádzať."),
        };
        // "Prečo?" naming a step.
        for (const char* reason : {" sa hodí iba ", ": jediné slovo je ", " môže byť iba ",
                                   " tu iba v písmene ", "šetky slová "}) {
            // A phrase from the middle is enough because the words around it depend on the
            // crossword; the closing full stop must be there too. "šetky slová" lacks its first
            // letter so that it matches at the start of a sentence and inside one.
            if (text.contains(QString::fromUtf8(reason)) && text.endsWith(QLatin1Char('.'))) {
                return true;
            }
        }
        // The uniqueness check reports its finding, or why it could not check; a damaged file
        // warns once as it opens.
        static const QStringList checkReports = {
            QStringLiteral("Riešenie "), QStringLiteral("Krížovka nemá riešenie"),
            QStringLiteral("Krížovka má prázdne políčko"), QStringLiteral("Zoznam slov "),
            // A damaged file the random reads pick is opened with one warning; a folder is
            // refused with its reason.
            QStringLiteral("Súbor je poškodený: "), QStringLiteral("Súbor sa nedá otvoriť: ")};
        for (const QString& start : checkReports) {
            if (text.startsWith(start)) return true;
        }
        // The check: with the time, or the time the clock stopped at when the solution was shown.
        return known.contains(text) || text.contains(QStringLiteral(" Čas: ")) ||
               text.contains(QStringLiteral(" stopky zastali na "));
    }

    // Returns the first rule found broken, or an empty text. Later checks build on earlier ones:
    // the grid's size is settled before cells are looked up, and each cell exists before it is
    // read.
    std::string CheckInvariants() {
        if (!followProblem_.empty()) return followProblem_;
        if (!unexpectedDialog_.isEmpty()) {
            return "an unexpected modal window: " + unexpectedDialog_.toStdString();
        }
        for (const QString& text : messages) {
            if (!AllowedMessage(text)) return "unexpected message: " + text.toStdString();
        }
        // Messages are judged once, after the action that caused them. Cleared here, they cannot
        // be blamed on a later step.
        messages.clear();

        const bool open = openCrossword() != nullptr;
        // The three states name the keys of the table below. Whether a crossword is open is asked
        // first; only then does the mode matter.
        const std::string state = !open ? "none" : shellSolving() ? "solving" : "design";
        static const std::map<std::string, std::map<std::string, bool>> expected = {
            {"none", Expected("none")},
            {"solving", Expected("solving")},
            {"design", Expected("design")},
        };
        if (Usable() != expected.at(state)) {
            return "the menu items do not match the state " + state;
        }
        // A menu's own state is checked apart from its items. Solving and aids are open only while
        // solving and design only in design; the other four stay open in each state.
        const std::pair<QMenu*, bool> menus[] = {
            {form->FileMenu().Menu(), true},
            {form->SolvingMenu().Menu(), state == "solving"},
            {form->AidsMenu().Menu(), state == "solving"},
            {form->EditMenu().Menu(), true},
            {form->DesignMenu().Menu(), state == "design"},
            {form->ViewMenu().Menu(), true},
            {form->HelpMenu().Menu(), true},
        };
        for (const auto& [menu, enabled] : menus) {
            if (menu->menuAction()->isEnabled() != enabled) {
                return "menu " + menu->objectName().toStdString() + " is in the wrong state for " +
                       state;
            }
        }
        if (TitleTimer()->isActive() && state != "solving") {
            return "the stopwatch runs in state " + state;
        }
        // "Tichopisy – name.tpy*": the document's name and its modified mark, then the time.
        QString plainTitle = QStringLiteral("Tichopisy");
        if (open) {
            plainTitle += QStringLiteral(" – ") + QFileInfo(form->Doc().Path()).fileName();
            if (!form->Doc().History()->isClean()) plainTitle += QLatin1Char('*');
        }
        // With the stopwatch off the title must match to the letter, such as "Tichopisy –
        // lak.tpy*" for a changed document. While it runs, the same text may also be followed by "
        // [" and the time.
        if (!TitleTimer()->isActive() && form->windowTitle() != plainTitle) {
            return "the title is not " + plainTitle.toStdString() + " while the stopwatch is off";
        }
        if (TitleTimer()->isActive() && form->windowTitle() != plainTitle &&
            !form->windowTitle().startsWith(plainTitle + QStringLiteral(" ["))) {
            return "the title does not begin with " + plainTitle.toStdString();
        }
        if (Action("undo")->isEnabled() != form->Doc().History()->canUndo() ||
            Action("redo")->isEnabled() != form->Doc().History()->canRedo()) {
            return "undo or redo is enabled when there is nothing to undo or redo";
        }
        // Once the crossword is closed, its undo steps would act on something that is gone, so the
        // history has to be emptied with it.
        if (!open && (form->Doc().History()->count() != 0 || Action("undo")->isEnabled())) {
            return "a history is kept with no crossword open";
        }
        // The window asks for the size of what it shows: the grid, or the intro picture.
        const QSize wanted = open ? QSize(std::max(openCrossword()->PixelWidth() + 50, 350),
                                          openCrossword()->PixelHeight() + 70)
                                  : QSize(std::max(INTRO_WIDTH + 35, 350), INTRO_HEIGHT + 75);
        // The width has a floor of 350: a grid 200 wide asks for 250 and gets 350, one 400 wide
        // gets 450. The height is the grid's plus 70, with no floor.
        if (form->RequestedOuterSize() != wanted) return "the window is not sized to what it shows";
        // The checks below all read the crossword.
        if (!open) return {};

        const krizovka& k = *openCrossword();
        if (shellSolving() != solvingMode()) return "shellSolving and solvingMode disagree";
        if (Action("dodiff")->isChecked() != k.differencesShown) {
            return "the mark of \"Rozdiely\" does not tell whether differences are shown";
        }
        // Checked first, because the loops below index the grid by rows and cols.
        if (k.rows < 0 || k.cols < 0 || static_cast<int>(k.grid.size()) != k.rows) {
            return "the grid does not have rows lines";
        }
        int cursors = 0;
        for (int r = 0; r < k.rows; ++r) {
            if (static_cast<int>(k.grid[r].size()) != k.cols) return "a grid line is not cols long";
            for (int c = 0; c < k.cols; ++c) {
                const policko* cell = k.grid[r][c].get();
                if (cell == nullptr) return "a cell is missing";
                if (cell->row != r || cell->col != c) return "a cell does not know its place";
                if (cell->cursor) {
                    ++cursors;
                    if (cell != k.currentCell)
                        return "a cell other than currentCell has the cursor";
                }
            }
        }
        // At most one flag is set and, by the check above, only on currentCell. With the later
        // check that a currentCell has its flag, the two always name the same cell.
        if (cursors > 1) return "more than one cell has the cursor";
        {
            // The highlight is exactly the word through the cursor while marking is on.
            std::vector<std::vector<bool>> word(k.rows, std::vector<bool>(k.cols, false));
            // With marking off or no cursor the table stays false throughout, so any highlighted
            // cell is then an error.
            if (k.wordMarking && k.currentCell != nullptr) {
                const int dr = k.direction == DIRECTION_ACROSS ? 0 : 1;
                const int dc = 1 - dr;
                // Walks both ways from the cursor until the grid's edge or a cell that is no
                // letter. It starts one step away, so the cursor's own cell is not part of the
                // highlight: with letters in columns 1 to 3 and the cursor in 2, going across, 1
                // and 3 are marked.
                for (int sign : {1, -1}) {
                    int r = k.currentCell->row + sign * dr;
                    int c = k.currentCell->col + sign * dc;
                    while (r >= 0 && c >= 0 && r < k.rows && c < k.cols && k.At(r, c).IsLetter()) {
                        word[r][c] = true;
                        r += sign * dr;
                        c += sign * dc;
                    }
                }
            }
            for (int r = 0; r < k.rows; ++r) {
                for (int c = 0; c < k.cols; ++c) {
                    if (k.At(r, c).highlighted != word[r][c]) {
                        return "the highlight is not the marked word at row " + std::to_string(r) +
                               ", column " + std::to_string(c);
                    }
                }
            }
        }
        if (k.currentCell != nullptr && cursors == 0) return "currentCell lacks the cursor";
        // The base size may exceed the grid but not fall short of it, or the last rows or columns
        // would be cut off.
        const QSize base = Picture()->BaseSize();
        if (base.width() < k.PixelWidth() || base.height() < k.PixelHeight()) {
            return "the picture is smaller than the grid";
        }
        const double zoom = Picture()->Zoom();
        // Each side is scaled and rounded on its own from the base size, not from an earlier
        // zoomed size, so rounding cannot add up over many zooms.
        if (Picture()->size() != QSize(qRound(base.width() * zoom), qRound(base.height() * zoom))) {
            return "the picture's size is not the grid's at the zoom";
        }
        if (zoom < 0.5 || zoom > 4) return "the zoom left its steps";
        return {};
    }

    // Steps count from 0, so a rerun that should reach the failing one needs one more: a failure
    // in step 41 is repeated with 42 steps.
    std::string Report(std::uint64_t seed, int step, const std::string& problem,
                       const std::deque<std::string>& recent) const {
        std::ostringstream out;
        out << problem << "\n  seed " << seed << ", step " << step
            << " (rerun with TICHOPISY_STRESS_SEED=" << seed
            << " TICHOPISY_STRESS_STEPS=" << step + 1 << ")\n  last actions:";
        for (const std::string& action : recent) out << "\n    " << action;
        return out.str();
    }

    void Run(std::uint64_t seed, int steps) {
        Dice dice(seed);
        // The hooks and the dialog timer reach the dice through this pointer, which refers to a
        // local variable. Both ways out of Run therefore set it back to null.
        dice_ = &dice;
        std::deque<std::string> recent;
        QElapsedTimer clockOfRun;
        clockOfRun.start();
        for (int step = 0; step < steps; ++step) {
            std::string problem;
            std::string action = RandomAction(problem);
            if (openCrossword()) {
                action += "  [" + std::to_string(openCrossword()->rows) + "x" +
                          std::to_string(openCrossword()->cols) +
                          (shellSolving() ? " solving]" : " design]");
            }
            recent.push_back(std::to_string(step) + ": " + action);
            // The last 12 actions are kept, the failing one among them, since it is added before
            // the checks.
            if (recent.size() > 12) recent.pop_front();
            // Counts the state the action led to: 0 for no crossword, 1 for solving, 2 for design.
            ++statesSeen_[!openCrossword() ? 0 : shellSolving() ? 1 : 2];
            // A problem the action reported itself comes first; the general checks would only hide
            // it behind a consequence.
            if (problem.empty()) problem = CheckInvariants();
            if (!problem.empty()) {
                dice_ = nullptr;
                // FAIL() returns from the function at once, so the pointer has to be cleared on
                // the line before, and Run has to return void.
                FAIL() << Report(seed, step, problem, recent);
            }
            // Now and then the window paints what the crossword drew, as between a user's keys.
            if (step % 64 == 0) QCoreApplication::processEvents();
        }
        dice_ = nullptr;
        std::printf(
            "%d random actions in %lld ms: %d with no crossword, %d solving, %d in design; "
            "%d dialogs answered, %d help pages\n",
            steps, static_cast<long long>(clockOfRun.elapsed()), statesSeen_[0], statesSeen_[1],
            statesSeen_[2], dialogsAnswered_, help_.opened);
    }

    std::unique_ptr<TForm2> dimensionsDialog_;
    std::unique_ptr<TForm3> dictionaryWindow_;
    std::unique_ptr<TForm4> settingsDialog_;
    HelpCatcher help_;
    QTimer dialogAnswer_;
    // Ticks of the dialog timer that found no window during the present action.
    int dialogRetries_ = 0;
    int dialogsAnswered_ = 0;
    int statesSeen_[3] = {0, 0, 0};
    // What the last dialog or question was told, for the report. Described adds it to the action's
    // text and empties it.
    QString lastDialog_;
    QString unexpectedDialog_;
    // Set by KeyAction and read by CheckInvariants, which fails the run when it is not empty.
    std::string followProblem_;
    // The path the next file dialog gets instead of a random one; empty at other times.
    std::optional<QString> forcedAnswer_;
    Dice* dice_ = nullptr;
};

TEST_F(StressTest, RandomUseKeepsTheWindowConsistent) {
    // The default seed is fixed, so a plain run repeats the same actions each time; other ones are
    // tried by setting the variable.
    const std::uint64_t seed = EnvNumber("TICHOPISY_STRESS_SEED", 20261215);
    const int steps = static_cast<int>(EnvNumber("TICHOPISY_STRESS_STEPS", 20000));
    Run(seed, steps);
}
}  // namespace

#include "stress_test.moc"
