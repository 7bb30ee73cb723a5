// Message boxes and file choosers, replaceable by tests.
#include "app/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

namespace {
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

bool WritableFolder(const QString& folder) {
    const QFileInfo info(QDir::cleanPath(folder));
    // Root may write anywhere; a folder whose mode lets nobody write is read-only all the same.
    const auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.isDir() && info.isWritable() && (info.permissions() & anyWrite);
}

namespace {
// The user's own folder for crosswords and looks; empty without a documents folder.
QString OwnFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? documents : documents + QStringLiteral("/Tichopisy");
}
}  // namespace

QString SaveChooserFolder(const QString& folder) {
    if (folder.isEmpty() || WritableFolder(folder)) return folder;
    QString own = OwnFolder();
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
std::optional<QString> RunChooser(QWidget* parent, const FileDialogRequest& request) {
    if (fileHook()) return fileHook()(request);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The question comes after the default extension is added, so it names the file
    // that would really be replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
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

void AddFormButtons(QDialog& dialog, QFormLayout* form, const QString& okText) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(okText);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušiť"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* outer = new QVBoxLayout(&dialog);
    outer->addLayout(form);
    outer->addWidget(buttons);
}

void RunUntilFinished(QThread* worker, QTimer& tick, int intervalMs) {
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    tick.start(intervalMs);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    tick.stop();
}
