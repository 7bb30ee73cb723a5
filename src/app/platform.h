// What the windows share of the platform: message boxes, file choosers, chooser folders.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "io/files.h"

class QDialog;
class QFormLayout;
class QThread;
class QTimer;
class QWidget;

// Where a save chooser starts instead of the given data folder: the folder itself while the
// user may write there (the build tree), else the user's documents folder "Tichopisy",
// made on first use (an installed program's data is read-only). Empty stays empty.
QString SaveChooserFolder(const QString& folder);
// Whether the user may write into the folder: a mode that lets nobody write counts as read-only
// even for root.
bool WritableFolder(const QString& folder);
// Widens a dialog (a message box too) so that its window title is shown whole.
void FitTitle(QDialog& dialog);
// Where an open chooser for files with the extension starts: the user's own folder, the one
// SaveChooserFolder gives for a read-only folder, once it holds such a file; else folder.
QString OpenChooserFolder(const QString& folder, const QString& extension);

// Lays the form out over an OK button named okText and "Zrušiť", which accept and reject the
// dialog.
void AddFormButtons(QDialog& dialog, QFormLayout* form, const QString& okText);
// Starts the worker and runs the window's events, with tick firing every intervalMs, until
// the worker has finished; then deletes it.
void RunUntilFinished(QThread* worker, QTimer& tick, int intervalMs);

// A modal message box with the text and an OK button, titled with the application title.
void ShowMessageBox(QWidget* parent, const QString& text);

// A modal question with buttons of the given captions, left to right; the index of the button
// pressed. Enter presses defaultButton; Esc and the window's close button press escapeButton.
int AskQuestion(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton,
                int escapeButton);

// A modal question with the buttons Yes and No; true for Yes.
bool AskYesNo(QWidget* parent, const QString& text);

struct FileDialogRequest {
    bool save = false;
    // Entries in the form "description|pattern|description|pattern".
    QString filter;
    QString initialFolder;
    QString presetName;
    // Folders offered beside the chooser's own places, one click away.
    QStringList places = {};
    // The chooser's own title; empty: the toolkit's.
    QString title = {};
};

// Runs an open or save chooser; the chosen path, or nothing when cancelled. A save chooser
// adds defaultExtension to a chosen name without one and asks before an existing file is
// replaced; "No" returns to the chooser.
std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     const QString& defaultExtension = QString());

// The question asked before a save replaces the file at path.
QString ReplaceQuestionText(const QString& path);

// Tests answer the modal questions instead of a user; an empty hook restores the real ones.
// The file dialog hook stands in for the chooser alone: extension and question still apply.
using MessageBoxHook = std::function<void(const QString& text)>;
using QuestionHook = std::function<bool(const QString& text)>;
using ChoiceHook = std::function<int(const QString& text, const QStringList& buttons)>;
using FileDialogHook = std::function<std::optional<QString>(const FileDialogRequest& request)>;
void SetMessageBoxHook(MessageBoxHook hook);
void SetQuestionHook(QuestionHook hook);
void SetFileDialogHook(FileDialogHook hook);
void SetChoiceHook(ChoiceHook hook);
