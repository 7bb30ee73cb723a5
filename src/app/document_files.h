// The open crossword's files: reading, saving, a new design, printing, exporting, closing it and
// the question before unsaved work is discarded.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "render/export_render.h"

class Document;
class QWidget;
class Safekeeping;
class krizovka;
struct FileDamage;

// What a VCL file dialog keeps between uses.
struct FileDialogState {
    QString FileName;
    QString InitialDir;
};

class DocumentFiles : public QObject {
    Q_OBJECT

public:
    // What the window does around a file: its picture, menus and title.
    struct Window {
        // The open crossword is put away; a crossword just taken is shown.
        std::function<void()> closeCrossword;
        std::function<void()> showCrossword;
        // "Zmeň túto", and the design menus for a new design.
        std::function<void()> beginDesign;
        std::function<void()> showDesignMenus;
        // The history begins afresh; the title shows the document's name.
        std::function<void()> startHistory;
        std::function<void()> titleChanged;
    };

    // Dialogs and message boxes belong to window, which owns the files and closes at the end.
    DocumentFiles(QWidget* window, Document& document, Safekeeping& safekeeping, Window hooks);

    // The folder of the program; the samples and the new designs' folder lie beside it.
    void SetProgramFolder(const QString& folder) { programFolder_ = folder; }

    // What the items of "Krížovka" do to the document.
    void readClick();
    void saveClick();
    void saveasClick();
    void printClick();
    void exportClick();
    void close1Click();
    void exit1Click();
    // "Vytvor novú" of "Editovanie".
    void createClick();
    // Opens the file as "Čítaj..." does once it is chosen; false, changing nothing, when
    // there is no such file. Unsaved work is asked about first; kept, nothing changes either.
    bool OpenCrosswordFile(const QString& path);
    // Before the open crossword is discarded: asks whether to save a modified one. False
    // when the user cancels or the save fails; nothing may be discarded then.
    bool MayDiscard();
    // The save chooser as it was left.
    const FileDialogState& SaveDialog() const { return SaveDialog1; }

private:
    // Reads the crossword file at path; throws on failure.
    std::unique_ptr<krizovka> ReadCrosswordFile(const QString& path, FileDamage* damage = nullptr);
    bool IsModified() const;
    krizovka* openCrossword() const;
    void SwitchMode(bool solving);
    void ZavriKrizovku() { hooks_.closeCrossword(); }
    void NovaKrizovka() { hooks_.showCrossword(); }
    void editClick() { hooks_.beginDesign(); }
    void StartHistory() { hooks_.startHistory(); }
    void UpdateTitle() { hooks_.titleChanged(); }

    QWidget* window_;
    Document* document_;
    Safekeeping* safekeeping_;
    Window hooks_;
    QString programFolder_;
    FileDialogState SaveDialog1;
    // The choices of the last print or export in this run.
    PrintChoice lastPrintChoice_{true, false, QString(), false, false};
};

// Writes the bytes to path through a temporary file that replaces it only when all was
// written; throws std::runtime_error with the reason otherwise, leaving the old file.
void WriteFileSafely(const QString& path, const std::string& bytes);
// The ".tpy" rule: a path without any "." gets the extension.
QString WithCrosswordExtension(const QString& path);
// The bytes that "Ulož" writes for the crossword.
std::string Serialized(const krizovka& crossword);
// The bytes of a new crossword: a 10 x 10 grid with a legend row and column.
std::string StarterFile();
