// The main window TForm1: menus, the commands on the document, stopwatch, routing.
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
#include "model/cross.h"
#include "model/grid_history.h"
#include "model/look.h"
#include "render/document_guard.h"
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
class SettingsCommands;
class SolvingCommands;
class StatusLine;
class ViewCommands;
class HelpWindow;
class LookKeeper;
class RecoveryWriter;
class RecentFiles;
class SolvingTimes;
class TForm3;
class TForm4;
struct OrphanCopy;

// Where the picture starts in the window while the grid does not fit into it.
inline constexpr QPoint PICTURE_MARGIN(11, 8);

// What a VCL file dialog keeps between uses.
struct FileDialogState {
    QString FileName;
    QString InitialDir;
};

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

    // Published steps shared by the commands.
    void NovaKrizovka();
    void ZavriKrizovku();
    void ZapniStopky();
    void VypniStopky();
    void Timer1Timer();
    void Napoveda(const QString& name);
    // The help window, once a page was shown; null before.
    HelpWindow* Help() const;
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

    // What the items of "Krížovka" do to the document.
    void readClick();
    void saveClick();
    void saveasClick();
    void printClick();
    void exportClick();
    void close1Click();
    void exit1Click();
    // Opens the file as "Čítaj..." does once it is chosen; false, changing nothing, when
    // there is no such file. Unsaved work is asked about first; kept, nothing changes either.
    bool OpenCrosswordFile(const QString& path);

    // The items of "Editovanie" that change the document or the mode.
    void createClick();
    void editClick();
    void enddesignClick();

    // The zoom.
    // Zooms by steps (negative: out) or to a zoom, keeping the picture's point under at, a
    // point of the scroll area's viewport, where it is.
    void ZoomSteps(int steps, QPoint at);
    // Zooms by steps from the keyboard or the menu (0: back to 100 %), keeping the cursor
    // cell in view.
    void ZoomKeepingCursor(int steps);
    void ZoomAround(double zoom, QPoint at);
    // "Podľa okna": the largest zoom at which the whole grid fits into the window.
    void ZoomToWindow();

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

    // Runs an edit of the open crossword as one undo step named text ("Späť: text"). Anything
    // that changes cells, the size or the mode goes through here; an edit that changes none
    // of them (a cursor move) leaves no step. An edit inside another is part of the outer step.
    void UndoableEdit(const QString& text, const std::function<void()>& edit);
    // Undo and redo of the open crossword's changes.
    void undoClick();
    void redoClick();
    // True while the open crossword differs from what was last read or saved.
    bool IsModified() const;
    // Puts the open crossword into the state before (forward false) or after a recorded change.
    // A mode change keeps or gives back the solving time in solvingTime.
    void ApplyChange(const std::string& change, bool forward, std::optional<int>& solvingTime);

    // Unsaved work kept safe (main_recovery.cpp). At start: offers the copies that a program
    // which ended unexpectedly left behind.
    void OfferRecovery();
    // Writes the recovery copy of a modified crossword now (before a long command).
    void WriteRecoveryCopyNow();
    // Opens a file of "Naposledy otvorené"; a file gone is dropped from the list.
    void OpenRecentFile(const QString& path);
    void clearrecentClick();

    // Runs a command; an exception escaping it ends the command with a message box.
    void Guarded(const std::function<void()>& command);
    // The keyboard goes to the picture, so that letters reach the crossword.
    void ReturnKeyboardToPicture();
    // When the cursor has moved since the last time, scrolls just enough to show its cell
    // and, where it fits, its whole word.
    void FollowCursor();

    // The size the window asked for last, frame included (before the screen's limit); while
    // the status line shows, the window is taller by the line's height.
    QSize RequestedOuterSize() const { return requestedOuter_; }

    // The picture the crossword draws on.
    PictureBox* Image1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    FileDialogState SaveDialog1;

    // What keeps work, the files opened last and solving times between runs.
    RecoveryWriter* Recovery = nullptr;
    // Runs from the first unsaved change to the next recovery copy.
    QTimer* RecoveryTimer = nullptr;
    std::unique_ptr<RecentFiles> Recent;
    std::unique_ptr<SolvingTimes> Times;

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
    // Reads the crossword file at path; throws on failure.
    std::unique_ptr<krizovka> ReadCrosswordFile(const QString& path, FileDamage* damage = nullptr);
    // The menus of each mode; the items inside follow their menus.
    void ShowSolvingMenus();
    void ShowDesignMenus();
    // The history begins afresh with the crossword as it is now.
    void StartHistory();
    void StopHistory();
    // Before the open crossword is discarded: asks whether to save a modified one. False
    // when the user cancels or the save fails; nothing may be discarded then.
    bool MayDiscard();
    // "Tichopisy", the document's file name, "*" while modified, and the running time.
    void UpdateTitle();
    // Recovery copies, the recent list, solving times and the file's stamp (main_recovery.cpp).
    void BuildSafekeeping();
    void ShutDownSafekeeping();
    void ScheduleRecoveryCopy();
    bool RestoreRecoveryCopy(const OrphanCopy& copy);
    // A crossword was read, created or saved at path; one is about to be closed.
    void DocumentOpened(const QString& path);
    void DocumentSaved(const QString& path);
    void DocumentClosing();
    // False when the file changed on disk since it was read or saved and the user keeps it.
    bool MayOverwrite(const QString& path);
    // Before a crossword at path is opened: false when another running program has it open
    // and the user leaves it; else lock holds it for this program (or is empty) and readOnly
    // says the user chose to only read it. KeepDocumentLock takes it over once it is open.
    bool MayOpenDespiteLock(const QString& path, std::unique_ptr<DocumentLock>& lock,
                            bool& readOnly);
    void KeepDocumentLock(const QString& path, std::unique_ptr<DocumentLock> lock, bool readOnly);
    // Whether every letter is right: the edit that made it so tells the solver, once.
    bool IsSolvedNow() const;
    void TellSolved();

    // The open crossword, of the document, for the commands.
    krizovka* openCrossword() const { return document_->openCrossword(); }
    // The document's mode, for the commands.
    bool shellSolving() const { return document_->shellSolving(); }
    Stopwatch& startTime() const { return document_->startTime(); }
    // Sets the mode of the document and of its crossword.
    void SwitchMode(bool solving) { document_->SwitchMode(solving); }

    bool startedUp_ = false;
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
    // The choices of the last print or export in this run.
    PrintChoice lastPrintChoice_{true, false, QString(), false, false};
    // The elapsed time the title shows; empty until the stopwatch's first tick.
    QString shownTime_;
    // Why the last recovery copy could not be written; empty once one was.
    QString recoveryNotice_;
    // The lock that tells other running programs the open crossword is open here; opened
    // only to read, "Ulož" asks for another name.
    std::unique_ptr<DocumentLock> documentLock_;
    bool readOnly_ = false;
    // "Krížovka je vylúštená." was said, or "Vyrieš" showed the solution: no more saying.
    bool solvedTold_ = false;

    // Where FollowCursor last found the cursor.
    struct {
        const krizovka* crossword = nullptr;
        const policko* cell = nullptr;
        int direction = -1;
    } followed_;
    QSize requestedOuter_;
    QSize outerSize_;
};

// The text of an error for a message box, whichever of our encodings it came in.
QString ErrorText(const std::exception& error);

// Writes the bytes to path through a temporary file that replaces it only when all was
// written; throws std::runtime_error with the reason otherwise, leaving the old file.
void WriteFileSafely(const QString& path, const std::string& bytes);
// The ".tpy" rule: a path without any "." gets the extension.
QString WithCrosswordExtension(const QString& path);
// The bytes that "Ulož" writes for the crossword.
std::string Serialized(const krizovka& crossword);
// The bytes of a new crossword: a 10 x 10 grid with a legend row and column.
std::string StarterFile();
