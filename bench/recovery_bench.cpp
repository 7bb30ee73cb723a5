// The recovery copy of a 100 x 100 crossword: what the window's thread pays (the bytes made and
// handed to the worker) against the whole write the worker does (two files, synced, renamed),
// and the user's save of it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include <sstream>
#include <string>

#include "app/document_files.h"
#include "app/recovery.h"
#include "app/recovery_store.h"
#include "bench/large_crossword.h"
#include "model/cross.h"
#include "io/files.h"
#include "model/file_gate.h"

namespace {

std::unique_ptr<krizovka> Large() {
    std::istringstream file(LargeCrossword());
    return krizovka::Create(file, nullptr);
}

// As WriteRecoveryCopyNow: the bytes and the record on the window's thread, the write queued.
void BM_AutosaveOnTheWindowsThread(benchmark::State& state) {
    const auto crossword = Large();
    QTemporaryDir folder;
    RecoveryWriter writer(folder.path());
    RecoveryRecord record;
    record.originalPath = QStringLiteral("/tmp/velka.tpy");
    for (auto _ : state) {
        writer.Write(Serialized(*crossword), record);
        state.PauseTiming();
        writer.Wait();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutosaveOnTheWindowsThread)->Unit(benchmark::kMillisecond);

// What the worker does for each copy.
void BM_AutosaveOnTheWorker(benchmark::State& state) {
    const auto crossword = Large();
    const std::string bytes = Serialized(*crossword);
    QTemporaryDir folder;
    OwnRecoveryCopy copy(folder.path());
    RecoveryRecord record;
    for (auto _ : state) benchmark::DoNotOptimize(copy.Write(bytes, record));
}
BENCHMARK(BM_AutosaveOnTheWorker)->Unit(benchmark::kMillisecond);

// The user's save of the same crossword ("Ulož"), and the sync of its folder after the rename
// alone: what keeping the new name through a power cut costs.
void BM_SaveOfALargeCrossword(benchmark::State& state) {
    const std::string bytes = Serialized(*Large());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("velka.tpy"));
    for (auto _ : state) benchmark::DoNotOptimize(SaveWholeFile(path, bytes));
}
BENCHMARK(BM_SaveOfALargeCrossword)->Unit(benchmark::kMillisecond);

void BM_FolderSyncAfterTheRename(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("velka.tpy")).toStdString();
    SaveWholeFile(QString::fromStdString(path), Serialized(*Large()));
    for (auto _ : state) benchmark::DoNotOptimize(SyncFolderOf(path));
}
BENCHMARK(BM_FolderSyncAfterTheRename)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
