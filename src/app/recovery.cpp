// The recovery copy's worker thread.
#include "app/recovery.h"

#include <QThread>

// Runs disk work for the recovery copy on one low-priority thread, in the order it was asked for.
// Calls reach that thread as events queued to worker_, and results return the same way before a
// signal is emitted. Wait blocks behind the queued work, so calling it on the worker would
// deadlock.
RecoveryWriter::RecoveryWriter(QString folder, QObject* parent)
    : QObject(parent),
      folder_(std::move(folder)),
      own_(std::make_unique<OwnRecoveryCopy>(folder_)),
      thread_(new QThread(this)),
      worker_(new QObject) {
    thread_->setObjectName(QStringLiteral("obnova"));
    worker_->moveToThread(thread_);
    thread_->start(QThread::LowPriority);
}

RecoveryWriter::~RecoveryWriter() {
    Wait();
    thread_->quit();
    thread_->wait();
    // Deleted only once its thread has ended, when no queued work can still be using it.
    delete worker_;
}

void RecoveryWriter::OnWorker(std::function<void()> work) {
    QMetaObject::invokeMethod(worker_, std::move(work), Qt::QueuedConnection);
}

void RecoveryWriter::Write(std::string bytes, const RecoveryRecord& record) {
    // Shared, so copying the queued function does not copy the bytes.
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    OnWorker([this, shared, record] {
        const auto failure = own_->Write(*shared, record);
        // Told on the window's thread; a writer destroyed meanwhile takes its events along.
        QMetaObject::invokeMethod(
            this,
            [this, failure] {
                if (failure) {
                    emit Failed(*failure);
                } else {
                    emit Written();
                }
            },
            Qt::QueuedConnection);
    });
}

void RecoveryWriter::Remove() {
    OnWorker([this] { own_->Remove(); });
}

void RecoveryWriter::Wait() {
    QMetaObject::invokeMethod(
        worker_, [] {}, Qt::BlockingQueuedConnection);
}
