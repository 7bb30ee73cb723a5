// The writer of the program's own recovery copy: a worker thread, so that a copy of a large
// crossword never holds up typing.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "app/recovery_store.h"

class QThread;

class RecoveryWriter : public QObject {
    Q_OBJECT

public:
    explicit RecoveryWriter(QString folder, QObject* parent = nullptr);
    // Finishes what was asked before.
    ~RecoveryWriter() override;

    // Replaces the copy with these bytes; returns at once.
    void Write(std::string bytes, const RecoveryRecord& record);
    // Removes the copy; returns at once.
    void Remove();
    // Returns once everything asked before is done.
    void Wait();
    QString Folder() const { return folder_; }
    // This program's session: the name its copy and lock files begin with.
    QString Session() const { return own_->Session(); }

signals:
    // A copy could not be written, with the reason; Written comes after the next success.
    void Failed(const QString& text);
    void Written();

private:
    void OnWorker(std::function<void()> work);

    QString folder_;
    // Touched only on the worker.
    std::unique_ptr<OwnRecoveryCopy> own_;
    QThread* thread_ = nullptr;
    QObject* worker_ = nullptr;
};
