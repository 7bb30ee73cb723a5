// The main window TForm1 assembles the window: the picture, the menus and the classes that hold
// the commands; it shows the document's state (menus, title, stopwatch) and routes keys.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/document.h"
#include "app/error_text.h"
#include "model/cross.h"
#include "model/grid_history.h"
#include "model/look.h"
#include "render/export_render.h"

class QUndoStack;
class QKeyEvent;
class QMenu;
class QScrollArea;
class QTimer;
class PictureBox;
class AidsCommands;
class DesignCommands;
class EditCommands;
class FileCommands;
class HelpCommands;
class NewPuzzle;
class SettingsCommands;
class SolvingCommands;
class StatusLine;
class ViewCommands;
class Safekeeping;
class DocumentFiles;
class DocumentEdits;
class LookKeeper;
class TForm3;
class TForm4;

// Where the picture starts in the window while the grid does not fit into it.
inline constexpr QPoint PICTURE_MARGIN(11, 8);

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // False when the image check failed: the program must end without taking a command.
    bool StartedUp() const { return startedUp_; }

    // The open crossword with its path, mode, history and solving time.
    Document& Doc() const { return *document_; }
    // The look the window draws in; the settings dialog edits it.
    AppearanceSettings& Look() { return look_; }
    // The windows the commands open (none owned); a command whose window is missing does
    // nothing.
    void SetDimensionsAsker(DimensionsAsker* asker);
    void SetDictionaryWindow(TForm3* dictionary);
    void SetSettingsDialog(TForm4* settings);

    // The menus "Krížovka", "Lúštenie", "Pomôcky", "Editovanie", "Návrh", "Zobrazenie" and
    // "Nápoveda".
    FileCommands& FileMenu() const { return *fileCommands_; }
    SolvingCommands& SolvingMenu() const { return *solvingCommands_; }
    AidsCommands& AidsMenu() const { return *aidsCommands_; }
    EditCommands& EditMenu() const { return *editCommands_; }
    DesignCommands& DesignMenu() const { return *designCommands_; }
    ViewCommands& ViewMenu() const { return *viewCommands_; }
    HelpCommands& HelpMenu() const { return *helpCommands_; }
    void SlovnikSelectWord(const std::string& word);

    // What the items of "Krížovka" and "Vytvor novú" do to the document's files.
    DocumentFiles& Files() const { return *documentFiles_; }
    // For the program's entry: opens the file as "Čítaj..." does once it is chosen.
    bool OpenCrosswordFile(const QString& path);
    // Opens the bytes of a crossword file for solving as a crossword no file holds yet, named
    // name: unsaved, and "Ulož" asks for a file as "Ulož ako..." does. False, changing
    // nothing, when unsaved work is kept.
    bool OpenUnsavedPuzzle(const std::string& bytes, const QString& name);

    // Undo steps, undo and redo, and the switches between solving and design.
    DocumentEdits& Edits() const { return *documentEdits_; }

    // At start: offers the copies that a program which ended unexpectedly left behind.
    void OfferRecovery();
    // Recovery copies, the recent list, the lock and solving times of the open crossword.
    Safekeeping& Safe() const { return *safekeeping_; }

    // Zooms to a zoom, keeping the picture's point under at, a point of the scroll area's
    // viewport, where it is.
    void ZoomAround(double zoom, QPoint at);
    // "Podľa okna": the largest zoom at which the whole grid fits into the window.
    void ZoomToWindow();

    // Runs a command; an exception escaping it ends the command with a message box.
    void Guarded(const std::function<void()>& command);
    // When the cursor has moved since the last time, scrolls just enough to show its cell
    // and, where it fits, its whole word.
    void FollowCursor();

    // The size the window asked for last, frame included (before the screen's limit); while
    // the status line shows, the window is taller by the line's height.
    QSize RequestedOuterSize() const { return requestedOuter_; }

signals:
    // The window was closed: the program ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Keys that reach the window while no control holds the focus go the same way.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The window's part of the document's steps, which the command classes call through their
    // hooks: a crossword taken is shown, one put away leaves the intro screen; the stopwatch.
    void NovaKrizovka();
    void ZavriKrizovku();
    void ZapniStopky();
    void VypniStopky();
    void Timer1Timer();
    // The zoom.
    // Zooms by steps (negative: out) or to a zoom, keeping the picture's point under at, a
    // point of the scroll area's viewport, where it is.
    void ZoomSteps(int steps, QPoint at);
    // Zooms by steps from the keyboard or the menu (0: back to 100 %), keeping the cursor
    // cell in view.
    void ZoomKeepingCursor(int steps);

    // Keys and mouse, already translated from Qt's events.
    void FormKeyDown(std::uint16_t key);
    void Image1MouseDown(ShiftState shift, int x, int y);
    void Image1MouseMove(ShiftState shift, int x, int y);
    // A key press on the window: menu shortcuts stop here, the rest go to the crossword.
    void RouteKey(const QKeyEvent& event);
    // True when the key with its Shift and Ctrl state is the shortcut of any menu item.
    bool IsMenuShortcut(const QKeyEvent& event) const;
    // Text typed into the grid as a whole (composed letters): each letter as if its key was hit.
    void TypeText(const QString& text);
    // A letter typed at the cursor, one undo step; on to the next word when the option says.
    void TypeLetter(char letter);
    // Backspace, Tab, Shift+Tab, Home and End, which work by words; true when it was one.
    bool WordKey(const QKeyEvent& event);

    // The keyboard goes to the picture, so that letters reach the crossword.
    void ReturnKeyboardToPicture();

    void FormCreate();
    void BuildWindow();
    void BuildMenus();
    // "Krížovka", with the settings items inside it.
    void BuildCrossMenu();
    void BuildHistory();
    // The settings may have changed the look: every cell is drawn again, and the stopwatch
    // follows its option when asked.
    void LookChanged(bool withStopwatch);
    bool ImagesPresent() const;
    void ShowIntroScreen();
    // Enables or disables a menu together with its items, which follow their menu.
    void SetMenuEnabled(QMenu* menu, bool enabled);
    // The width inside the frame that shows the whole menu bar and the intro picture.
    int NeededInnerWidth() const;
    // Outer size: frame, caption and menu bar included; never narrower than
    // NeededInnerWidth allows; kept within the screen.
    void SetOuterSize(int width, int height);
    void CentreOnScreen();
    // Fits the picture to the open grid, at least 800 x 800.
    void FitPictureToGrid();
    // The outer size the picture asks for at a zoom: grid or intro picture and the margins.
    QSize WantedOuterSize(double zoom) const;
    // Scroll bars where a window of this outer size shows less than the picture asks for.
    void UpdateScrollBars(QSize outer);
    // The grid in the middle of a window larger than it, else at the picture's margin.
    void CentreGrid();
    // Solving begins: the start moment is taken whatever the stopwatch option says.
    void StartSolvingTime();
    // The menus of each mode; the items inside follow their menus.
    void ShowSolvingMenus();
    void ShowDesignMenus();
    // The history begins afresh with the crossword as it is now.
    void StartHistory();
    void StopHistory();
    // "Tichopisy", the document's file name, "*" while modified, and the running time.
    void UpdateTitle();
    // Recovery copies, the recent list, solving times and the file's stamp.
    void BuildSafekeeping();
    // Reading, saving, printing and closing the document's files.
    void BuildFiles();
    // Undo steps and the mode switches.
    void BuildEdits();
    // An edit of the open crossword as one undo step named text.
    void UndoableEdit(const QString& text, const std::function<void()>& edit);
    // True while the open crossword differs from what was last read or saved.
    bool IsModified() const { return document_->IsModified(); }
    // Asks whether to save a modified crossword; false when nothing may be discarded.
    bool MayDiscard();
    // Shown the solution: the clock stops and no message tells the grid solved.
    void SolutionShown();

    // The open crossword, of the document, for the commands.
    krizovka* openCrossword() const { return document_->openCrossword(); }
    // The document's mode, for the commands.
    bool shellSolving() const { return document_->shellSolving(); }
    Stopwatch& startTime() const { return document_->startTime(); }
    // Sets the mode of the document and of its crossword.
    void SwitchMode(bool solving) { document_->SwitchMode(solving); }

    bool startedUp_ = false;
    // The picture the crossword draws on (its object name "Image1"), the scroll area it lies in
    // ("ScrollBox1") and the stopwatch's tick ("Timer1").
    PictureBox* Image1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    // The open crossword's changes since it was read or created: the document's undo stack.
    QUndoStack* History = nullptr;
    SolvingCommands* solvingCommands_ = nullptr;
    AidsCommands* aidsCommands_ = nullptr;
    DesignCommands* designCommands_ = nullptr;
    EditCommands* editCommands_ = nullptr;
    FileCommands* fileCommands_ = nullptr;
    ViewCommands* viewCommands_ = nullptr;
    HelpCommands* helpCommands_ = nullptr;
    Document* document_ = nullptr;
    AppearanceSettings look_;
    // Keeps the look chosen for the next run.
    std::unique_ptr<LookKeeper> lookKeeper_;
    SettingsCommands* settingsCommands_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    // The picture of the intro screen, loaded at start-up.
    QImage introPicture_;
    // The folder of the program with its trailing separator; the data folders lie beside it.
    QString programFolder_;
    // The elapsed time the title shows; empty until the stopwatch's first tick.
    QString shownTime_;
    Safekeeping* safekeeping_ = nullptr;
    DocumentFiles* documentFiles_ = nullptr;
    DocumentEdits* documentEdits_ = nullptr;
    NewPuzzle* newPuzzle_ = nullptr;

    // Where FollowCursor last found the cursor.
    struct {
        const krizovka* crossword = nullptr;
        const policko* cell = nullptr;
        int direction = -1;
    } followed_;
    QSize requestedOuter_;
    QSize outerSize_;
};
