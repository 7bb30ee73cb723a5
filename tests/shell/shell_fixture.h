// A main window on a data tree of its own, with the modal questions answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/aids_commands.h"
#include "app/design_commands.h"
#include "app/dialogs/print_dialog.h"
#include "app/document_edits.h"
#include "app/document_files.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/help_commands.h"
#include "app/main.h"
#include "app/platform.h"
#include "app/safekeeping.h"
#include "app/solving_commands.h"
#include "app/view/picture.h"
#include "app/view_commands.h"
#include "model/look.h"
#include "model/text1250.h"
#include "render/qtcanvas.h"

// The shipped legend textures instead of the tests' plain ones, so that a picture shows what a
// user sees (a plain texture would also look the same however it was enlarged).
inline void UseShippedTextures(AppearanceSettings& look) {
    const QString images = QStringLiteral(TICHOPISY_SOURCE_DIR "/data/aplikacia/images/");
    for (int i = 0; i < TEXTURE_COUNT; ++i) {
        QImage tile(images + QStringLiteral("tile%1.bmp").arg(i + 1));
        ASSERT_FALSE(tile.isNull());
        look.textureTiles[i] = std::make_shared<QtImage>(tile);
    }
    look.textureIndex = 0;
    look.appliedTextureNumber = 0;
    look.ApplyTexture();
}

// Answers the dimensions dialog instead of a user.
class FakeDimensions : public DimensionsAsker {
public:
    void SetWidth(int width) override { width_ = width; }
    void SetHeight(int height) override { height_ = height; }
    bool ShowModalOk() override {
        ++shown;
        if (!answer) return false;
        width_ = answer->first;
        height_ = answer->second;
        return true;
    }
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    // Width and height chosen with OK; nothing means Cancel.
    std::optional<std::pair<int, int>> answer;
    int shown = 0;

private:
    int width_ = 0;
    int height_ = 0;
};

class ShellTest : public ::testing::Test {
protected:
    // Images of the program: seven textures, tile.bmp and an intro picture of 200 x 100.
    static constexpr int INTRO_WIDTH = 200;
    static constexpr int INTRO_HEIGHT = 100;

    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QDir(root_.path()).mkpath(QStringLiteral("bin"));
        QDir(root_.path()).mkpath(QStringLiteral("aplikacia/images"));
        QDir(root_.path()).mkpath(QStringLiteral("aplikacia/crosswords"));
        for (int n = 1; n <= 7; ++n) WriteImage(QStringLiteral("tile%1.bmp").arg(n), 40, 32);
        WriteImage(QStringLiteral("tile.bmp"), 40, 32);
        WriteImage(QStringLiteral("intro.bmp"), INTRO_WIDTH, INTRO_HEIGHT);
        SetProgramFolderForTesting(root_.path() + QStringLiteral("/bin/"));
        // Recovery copies, the recent list and solving times of this test alone.
        savedDataHome_ = qgetenv("XDG_DATA_HOME");
        savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(Path(QStringLiteral("user/data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path(QStringLiteral("user/config"))));
        SetMessageBoxHook([this](const QString& text) { messages << text; });
        SetQuestionHook([this](const QString& text) {
            questions << text;
            if (replies.empty()) return true;
            const bool reply = replies.front();
            replies.pop_front();
            return reply;
        });
        SetFileDialogHook([this](const FileDialogRequest& request) -> std::optional<QString> {
            requests.push_back(request);
            if (answers.empty()) return std::nullopt;
            const std::optional<QString> answer = answers.front();
            answers.pop_front();
            return answer;
        });
        SetChoiceHook([this](const QString& text, const QStringList&) {
            questions << text;
            if (questionAnswers.empty()) return int(DISCARD);
            const int answer = questionAnswers.front();
            questionAnswers.pop_front();
            return answer;
        });
        SetPrintChoiceHook([this](const PrintChoice& preset, bool printing) {
            printPresets.push_back({preset, printing});
            if (printAnswers.empty()) return std::optional<PrintAnswer>();
            const std::optional<PrintAnswer> answer = printAnswers.front();
            printAnswers.pop_front();
            return answer;
        });
        SetPrinterHook([this](QPrinter& printer, bool preview) {
            return printerAnswer ? printerAnswer(printer, preview) : false;
        });
    }

    void TearDown() override {
        form.reset();
        SetMessageBoxHook(nullptr);
        SetQuestionHook(nullptr);
        SetFileDialogHook(nullptr);
        SetChoiceHook(nullptr);
        SetPrintChoiceHook(nullptr);
        SetPrinterHook(nullptr);
        SetProgramFolderForTesting(QString());
        qputenv("XDG_DATA_HOME", savedDataHome_);
        qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    }

    QString Path(const QString& relative) const {
        return root_.path() + QLatin1Char('/') + relative;
    }
    QString Crosswords() const { return Path(QStringLiteral("aplikacia/crosswords")); }

    void WriteImage(const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(200, 170, 120));
        ASSERT_TRUE(image.save(Path(QStringLiteral("aplikacia/images/") + name), "BMP"));
    }

    // A crossword file from rows written in UTF-8, stored as Windows-1250 with CR LF.
    QString WriteCrossword(const QString& name, std::initializer_list<const char*> lines) {
        std::string bytes;
        for (const char* line : lines) bytes += Utf8ToCp1250(line) + "\r\n";
        return WriteBytes(name, bytes);
    }

    QString WriteBytes(const QString& name, const std::string& bytes) {
        const QString path = Crosswords() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    static std::string ReadBytes(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return "<missing>";
        return file.readAll().toStdString();
    }

    // A new window on the fixture's dimensions answers and clock, whether it started up or not.
    void NewWindow() {
        form = std::make_unique<TForm1>();
        form->Look() = look;
        form->SetDimensionsAsker(&dimensions);
        form->Doc().startTime().SetClock([this] { return clock; });
    }

    void StartProgram() {
        NewWindow();
        ASSERT_TRUE(form->StartedUp());
    }

    // The window's document and what it holds.
    krizovka* openCrossword() const { return form->Doc().openCrossword(); }
    bool shellSolving() const { return form->Doc().shellSolving(); }
    Stopwatch& startTime() const { return form->Doc().startTime(); }
    // The mode of the open crossword itself, which follows the window's.
    bool solvingMode() const { return openCrossword()->solvingMode; }

    // The program shown and active, so that its menu shortcuts work.
    void ShowProgram() {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Picture()->setFocus();
    }

    // The 3 x 4 grid with a secret word across and one down; K and O entered.
    QString SampleCrossword() {
        return WriteCrossword(QStringLiteral("sample.tpy"),
                              {"3 4", "*|**", "-KOS", "*ÁNO", "", "*|**", "-K__", "*__O"});
    }

    // "Čítaj..." and "Vytvor novú" with the chooser answered by path.
    void Read(const QString& path) {
        answers.push_back(path);
        Action("read")->trigger();
    }

    void Create(const QString& path) {
        answers.push_back(path);
        Action("create")->trigger();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Picture(), key, modifiers);
    }

    // The window's picture, its scroll area and its stopwatch's tick, by their names.
    PictureBox* Picture() const { return form->findChild<PictureBox*>(QStringLiteral("Image1")); }
    QScrollArea* Scroll() const {
        return form->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    }
    QTimer* TitleTimer() const { return form->findChild<QTimer*>(QStringLiteral("Timer1")); }
    // One tick of the stopwatch in the title, as its timer gives it.
    void Tick() const { QMetaObject::invokeMethod(TitleTimer(), "timeout"); }

    // A menu item of the window, by its name.
    QAction* Action(const char* name) const {
        return form->findChild<QAction*>(QString::fromLatin1(name));
    }

    char LetterAt(int row, int col) const { return openCrossword()->At(row, col).letter; }
    char SolutionAt(int row, int col) const { return openCrossword()->At(row, col).solution; }

    // Whether each named item can be used: itself and its menu enabled.
    std::map<std::string, bool> Usable() const {
        std::map<std::string, bool> usable;
        for (QMenu* menu :
             {form->FileMenu().Menu(), form->SolvingMenu().Menu(), form->AidsMenu().Menu(),
              form->EditMenu().Menu(), form->DesignMenu().Menu(), form->HelpMenu().Menu()}) {
            for (QAction* item : menu->actions()) {
                // Undo and redo follow the history, not the mode.
                if (item->isSeparator() || item == Action("undo") || item == Action("redo"))
                    continue;
                usable[item->objectName().toStdString()] =
                    item->isEnabled() && menu->menuAction()->isEnabled();
            }
        }
        return usable;
    }

    // The usable items in a state, by the menu table of the modes.
    static std::map<std::string, bool> Expected(const std::string& state) {
        const bool none = state == "none";
        const bool solvingState = state == "solving";
        const bool designState = state == "design";
        std::map<std::string, bool> expected;
        for (const char* name : {"read", "recent", "Nastavenie1", "taj1", "Ulodosboru1", "exit1",
                                 "create", "collection", "helpindex", "whatis", "howto", "tips",
                                 "Rieenie1", "Navrhovanie1", "about", "newpuzzle", "openbycode"}) {
            expected[name] = true;
        }
        // Only a new puzzle has a code to copy.
        expected["copycode"] = false;
        for (const char* name : {"save", "saveas", "print1", "export1", "close1", "edit"}) {
            expected[name] = !none;
        }
        for (const char* name :
             {"select", "way", "Diakritika1", "erase", "eraseall", "checkall", "dodiff", "hint",
              "hintword", "why", "solve", "Vynulstopky1", "unique2", "legendwords", "nextword"}) {
            expected[name] = solvingState;
        }
        for (const char* name : {"enddesign", "dictionary", "searchdict", "Vyznaovanieslova1",
                                 "size", "legenda", "legendaAll", "crossAll", "erasechar",
                                 "eraseall2", "doplnlegendu", "secret", "autofill", "unique"}) {
            expected[name] = designState;
        }
        return expected;
    }

    // The buttons of the question before unsaved work is discarded, left to right.
    enum SaveAnswer { SAVE = 0, DISCARD = 1, CANCEL = 2 };

    QTemporaryDir root_;
    QByteArray savedDataHome_;
    QByteArray savedConfigHome_;
    std::unique_ptr<TForm1> form;
    QStringList messages;
    // Questions asked, and the replies to give in turn: Yes/No (Yes once they run out), and
    // the buttons of the question before unsaved work is discarded ("Neuložiť" once they run out).
    QStringList questions;
    std::deque<bool> replies;
    std::deque<int> questionAnswers;
    std::deque<std::optional<QString>> answers;
    std::vector<FileDialogRequest> requests;
    // The print and export dialog: what it was preset with, and the answers (none: cancel).
    std::vector<std::pair<PrintChoice, bool>> printPresets;
    std::deque<std::optional<PrintAnswer>> printAnswers;
    std::function<bool(QPrinter& printer, bool preview)> printerAnswer;
    FakeDimensions dimensions;
    // The look each new window starts with.
    AppearanceSettings look;
    int clock = 10 * 3600 * 1000;  // the injected time of day, in milliseconds
};
