// Message boxes and file choosers, replaceable by tests.
#include "platform/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <utility>

namespace {
QString& folderOverride() {
    static QString folder;
    return folder;
}
MessageBoxHook& messageHook() {
    static MessageBoxHook hook;
    return hook;
}
QuestionHook& questionHook() {
    static QuestionHook hook;
    return hook;
}
ChoiceHook& choiceHook() {
    static ChoiceHook hook;
    return hook;
}
FileDialogHook& fileHook() {
    static FileDialogHook hook;
    return hook;
}

QStringList QtFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QStringLiteral(")");
    }
    return filters;
}
}  // namespace

QString ProgramFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void SetProgramFolderForTesting(const QString& folder) { folderOverride() = folder; }

namespace {
bool WritableFolder(const QString& folder) {
    const QFileInfo info(QDir::cleanPath(folder));
    // Root may write anywhere; a folder whose mode lets nobody write is read-only all the same.
    const auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.isDir() && info.isWritable() && (info.permissions() & anyWrite);
}

// The user's own folder for crosswords and looks; empty without a documents folder.
QString OwnFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? documents : documents + QStringLiteral("/Tichopisy");
}
}  // namespace

QString SaveChooserFolder(const QString& folder) {
    if (folder.isEmpty() || WritableFolder(folder)) return folder;
    const QString own = OwnFolder();
    if (own.isEmpty()) return folder;
    QDir().mkpath(own);
    return own;
}

QString OpenChooserFolder(const QString& folder, const QString& extension) {
    if (folder.isEmpty() || WritableFolder(folder)) return folder;
    const QString own = OwnFolder();
    if (own.isEmpty()) return folder;
    const QStringList saved =
        QDir(own).entryList({QStringLiteral("*.") + extension}, QDir::Files | QDir::Readable);
    return saved.isEmpty() ? folder : own;
}

void FitTitle(QDialog& dialog) {
    // The title bar's decorations take about as much again as a short title: a dialog sized
    // to a short text alone shows its title as "T...".
    constexpr int DECORATIONS = 120;
    const int title = dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + DECORATIONS;
    if (dialog.minimumWidth() >= title) return;
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // A message box sizes itself from its layout, whatever minimum width it is given.
        grid->addItem(new QSpacerItem(title, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    } else {
        dialog.setMinimumWidth(title);
    }
}

void ShowMessageBox(QWidget* parent, const QString& text) {
    if (messageHook()) {
        messageHook()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    FitTitle(box);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text) {
    if (questionHook()) return questionHook()(text);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Replacing is the step that cannot be taken back; Enter alone must not take it.
    box.setDefaultButton(QMessageBox::No);
    FitTitle(box);
    return box.exec() == QMessageBox::Yes;
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
    if (QFileInfo(path).fileName().contains(QLatin1Char('.'))) return path;
    return path + QLatin1Char('.') + extension;
}

QString SlovakFileErrorReason(const QString& reason) {
    struct Known {
        int code;
        const char* text;
    };
    // Qt words these from errno (in English, or through its own catalogue); the same
    // function gives the wording to compare with, whichever it was.
    static const Known known[] = {
        {ENOSPC, "Na disku nie je voľné miesto"},
        {EDQUOT, "Prekročená kvóta disku"},
        {EFBIG, "Súbor je príliš veľký"},
        {EACCES, "Prístup zamietnutý"},
        {EPERM, "Operácia nie je povolená"},
        {EROFS, "Súborový systém je len na čítanie"},
        {ENOENT, "Súbor alebo priečinok neexistuje"},
        {ENOTDIR, "Časť cesty nie je priečinok"},
        {EISDIR, "Je to priečinok"},
        {ENAMETOOLONG, "Názov súboru je príliš dlhý"},
        {EMFILE, "Príliš veľa otvorených súborov"},
        {EIO, "Chyba pri čítaní alebo zápise na disk"},
    };
    for (const Known& entry : known) {
        if (reason == qt_error_string(entry.code)) return QString::fromUtf8(entry.text);
    }
    // Reasons Qt words itself when it saves a file whole, the file's name cut out.
    struct Worded {
        const char* pattern;
        const char* text;
    };
    static const Worded worded[] = {
        {"^Existing file .* is not writable$", "do súboru sa nedá zapisovať"},
        {"^Filename refers to a directory$", "je to priečinok"},
        {"^Writing canceled by application$", "zápis bol zrušený"},
        {"^Unknown error$", "neznáma chyba"},
        {"^Destination file is the same file\\.$", "cieľ je ten istý súbor"},
        {"^Cannot (open|create) .*", "súbor sa nedá vytvoriť"},
        {"^Failure to write block", "chyba pri zápise"},
        {"^Cannot remove source file$", "pôvodný súbor sa nedá odstrániť"},
    };
    for (const Worded& entry : worded) {
        if (QRegularExpression(QString::fromLatin1(entry.pattern)).match(reason).hasMatch()) {
            return QString::fromUtf8(entry.text);
        }
    }
    return reason;
}

int AskQuestion(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton,
                int escapeButton) {
    if (choiceHook()) return choiceHook()(text, buttons);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::NoButton, parent);
    QList<QAbstractButton*> added;
    for (const QString& caption : buttons) {
        added << box.addButton(caption, QMessageBox::ActionRole);
    }
    if (defaultButton >= 0 && defaultButton < added.size()) {
        box.setDefaultButton(static_cast<QPushButton*>(added[defaultButton]));
    }
    if (escapeButton >= 0 && escapeButton < added.size()) box.setEscapeButton(added[escapeButton]);
    FitTitle(box);
    box.exec();
    const auto pressed = added.indexOf(box.clickedButton());
    return pressed >= 0 ? static_cast<int>(pressed) : escapeButton;
}

namespace {
QString FileErrorText(const char* what, const QString& path, const QString& reason) {
    return QString::fromUtf8(what) + QDir::toNativeSeparators(path) + QStringLiteral(" (") +
           SlovakFileErrorReason(reason) + QStringLiteral(")");
}
}  // namespace

QString CannotOpenText(const QString& path, const QString& reason) {
    return FileErrorText("Súbor sa nedá otvoriť: ", path, reason);
}

QString CannotSaveText(const QString& path, const QString& reason) {
    return FileErrorText("Súbor sa nedá uložiť: ", path, reason);
}

std::optional<QString> SaveWholeFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write shows in write(): Qt 6.4 loses an error of the
    // final flush and would commit a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return CannotSaveText(path, file.errorString());
    }
    // A write that stops part way (the disk just filled) returns the bytes it wrote and
    // no error; the next write for the rest fails with the system's reason.
    const auto length = static_cast<qint64>(bytes.size());
    qint64 written = 0;
    while (written < length) {
        const qint64 count = file.write(bytes.data() + written, length - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return CannotSaveText(path, reason);
        }
        written += count;
    }
    if (!file.commit()) return CannotSaveText(path, file.errorString());
    return std::nullopt;
}

namespace {
std::optional<QString> RunChooser(QWidget* parent, const FileDialogRequest& request) {
    if (fileHook()) return fileHook()(request);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The question comes after the default extension is added, so it names the file
    // that would really be replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters(QtFilters(request.filter));
    // Data folders are reached through "..": hand out clean paths, so that no dot of a ".."
    // is ever taken for a file's extension.
    if (!request.initialFolder.isEmpty())
        dialog.setDirectory(QDir::cleanPath(request.initialFolder));
    if (!request.presetName.isEmpty()) dialog.selectFile(request.presetName);
    if (!request.places.isEmpty()) {
        QList<QUrl> urls = dialog.sidebarUrls();
        for (const QString& place : request.places) {
            urls << QUrl::fromLocalFile(QDir::cleanPath(place));
        }
        dialog.setSidebarUrls(urls);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::cleanPath(dialog.selectedFiles().first());
}
}  // namespace

QString ReplaceQuestionText(const QString& path) {
    return QStringLiteral("Súbor %1 už existuje. Chcete ho nahradiť?")
        .arg(QDir::toNativeSeparators(path));
}

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     const QString& defaultExtension) {
    FileDialogRequest asked = request;
    for (;;) {
        std::optional<QString> chosen = RunChooser(parent, asked);
        if (!chosen || !request.save) return chosen;
        if (!defaultExtension.isEmpty()) chosen = WithDefaultExtension(*chosen, defaultExtension);
        if (!QFileInfo::exists(*chosen) || AskYesNo(parent, ReplaceQuestionText(*chosen))) {
            return chosen;
        }
        // "No": back to the chooser on the same name, as Qt's own question does.
        asked.presetName = *chosen;
    }
}

void SetMessageBoxHook(MessageBoxHook hook) { messageHook() = std::move(hook); }

void SetQuestionHook(QuestionHook hook) { questionHook() = std::move(hook); }

void SetFileDialogHook(FileDialogHook hook) { fileHook() = std::move(hook); }

void SetChoiceHook(ChoiceHook hook) { choiceHook() = std::move(hook); }
