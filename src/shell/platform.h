// What the windows share of the platform: the program folder, message boxes, file choosers.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The folder that holds the program, with its trailing separator. The data folders
// lie beside it ("../aplikacia/...").
QString ProgramFolder();
// Tests point the program at a data tree of their own.
void SetProgramFolderForTesting(const QString& folder);

// A modal message box with the text and an OK button, titled with the application title.
void ShowMessageBox(QWidget* parent, const QString& text);

struct FileDialogRequest {
    bool save = false;
    // Entries in the form "description|pattern|description|pattern".
    QString filter;
    QString initialFolder;
    QString presetName;
};

// Runs an open or save chooser; the chosen path, or nothing when cancelled.
std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request);

// Tests answer the modal questions instead of a user; an empty hook restores the real ones.
using MessageBoxHook = std::function<void(const QString& text)>;
using FileDialogHook = std::function<std::optional<QString>(const FileDialogRequest& request)>;
void SetMessageBoxHook(MessageBoxHook hook);
void SetFileDialogHook(FileDialogHook hook);
