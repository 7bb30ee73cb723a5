// Message boxes and file choosers, replaceable by tests.
#include "platform/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>

namespace {
QString& folderOverride() {
    static QString folder;
    return folder;
}
MessageBoxHook& messageHook() {
    static MessageBoxHook hook;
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

void ShowMessageBox(QWidget* parent, const QString& text) {
    if (messageHook()) {
        messageHook()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

namespace {
QString FileErrorText(const char* what, const QString& path, const QString& reason) {
    return QString::fromUtf8(what) + QDir::toNativeSeparators(path) + QStringLiteral(" (") +
           reason + QStringLiteral(")");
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
    const auto length = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), length) != length) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return CannotSaveText(path, reason);
    }
    if (!file.commit()) return CannotSaveText(path, file.errorString());
    return std::nullopt;
}

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request) {
    if (fileHook()) return fileHook()(request);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program itself says when a file would be replaced: never.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters(QtFilters(request.filter));
    // Data folders are reached through "..": hand out clean paths, so that no dot of a ".."
    // is ever taken for a file's extension.
    if (!request.initialFolder.isEmpty())
        dialog.setDirectory(QDir::cleanPath(request.initialFolder));
    if (!request.presetName.isEmpty()) dialog.selectFile(request.presetName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::cleanPath(dialog.selectedFiles().first());
}

void SetMessageBoxHook(MessageBoxHook hook) { messageHook() = std::move(hook); }

void SetFileDialogHook(FileDialogHook hook) { fileHook() = std::move(hook); }
