// The shared indexes: keyed by path, checked against the file's time and size on every use;
// their tables read from an index file made of the same list, or made and written once.
#include "design/indexcache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>

namespace design {

namespace {

// The time and size of a file; a missing file has its own stamp.
struct Stamp {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    bool exists = false;
    bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const std::string& path) {
    std::error_code error;
    Stamp stamp;
    stamp.time = std::filesystem::last_write_time(path, error);
    if (!error) stamp.size = std::filesystem::file_size(path, error);
    stamp.exists = !error;
    return stamp;
}

struct Entry {
    // The list, and the scores and avoided words beside it, which the index reads too.
    std::array<Stamp, 3> stamps;
    std::shared_ptr<const WordIndex> index;
    std::shared_ptr<const FillWords> words;
    int wordsMinScore = 0;
    int wordsMaxLength = 0;
};

std::mutex mutex;
std::map<std::string, Entry> entries;

QString FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The index in a file, when it is one made of the files the list has now.
std::shared_ptr<const WordIndex> MatchingIndex(const std::string& file,
                                               const IndexSources& sources) {
    std::shared_ptr<const WordIndex> index = ReadIndexFile(file);
    if (index && index->Sources() == sources) return index;
    return nullptr;
}

}  // namespace

std::string IndexFileBeside(const std::string& listPath) { return listPath + ".index"; }

std::string CachedIndexFile(const std::string& listPath, const std::string& cacheFolder) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(listPath, error);
    if (error) absolute = listPath;
    // One file per list path: the name is the path's hash, the content says what it was made of.
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.index",
                  static_cast<unsigned long long>(HashText(absolute.lexically_normal().string())));
    return (std::filesystem::path(cacheFolder) / name).string();
}

std::string DefaultIndexCacheFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty()) return {};
    return QFile::encodeName(folder + QStringLiteral("/indexy")).toStdString();
}

bool WriteIndexFile(const WordIndex& index, const std::string& path) {
    if (!QDir().mkpath(QFileInfo(FromPath(path)).absolutePath())) return false;
    const std::span<const std::byte> image = index.Image();
    return WriteOwnFile(
               path, std::string(reinterpret_cast<const char*>(image.data()), image.size())) == 0;
}

std::shared_ptr<const WordIndex> ReadIndexFile(const std::string& path) {
    // Read, not mapped: a mapped file that another program cuts short kills the reader with a
    // signal at the first page past the new end, while a copy stays whole.
    auto read = std::make_shared<GatedBuffer>(ReadGatedBuffer(path, kIndexFileLimit));
    if (!read->Ok() || read->bytes == 0) return nullptr;
    const std::span<std::byte> image(read->buffer.Data(), read->bytes);
    if (!ToNativeOrder(image)) return nullptr;
    std::optional<WordIndex> index = WordIndex::FromImage(read, image);
    if (!index) return nullptr;
    return std::make_shared<const WordIndex>(std::move(*index));
}

LoadedIndex LoadIndex(const std::string& path, const std::string& cacheFolder) {
    // The list and the files beside it are read once, through the gate: what they hash to
    // picks the index, and the same bytes make it when none fits.
    const WordListBuffers files = ReadWordListBuffers(path);
    const IndexSources sources = files.Sources();
    if (auto index = MatchingIndex(IndexFileBeside(path), sources)) {
        return {std::move(index), IndexOrigin::Beside};
    }
    const std::string cached =
        cacheFolder.empty() ? std::string() : CachedIndexFile(path, cacheFolder);
    if (!cached.empty()) {
        if (auto index = MatchingIndex(cached, sources))
            return {std::move(index), IndexOrigin::Cache};
    }
    auto index = std::make_shared<const WordIndex>(WordIndex::FromFiles(files.Files()));
    const bool written = !cached.empty() && WriteIndexFile(*index, cached);
    return {std::move(index), written ? IndexOrigin::Built : IndexOrigin::InMemory};
}

std::shared_ptr<const WordIndex> SharedIndex(const std::string& path) {
    const std::array<Stamp, 3> stamps = {StampOf(path), StampOf(path + ".skore"),
                                         StampOf(path + ".vynechat")};
    // No time or size to key the cache on: the reader says why, or reads it anyway.
    if (!stamps[0].exists) return std::make_shared<const WordIndex>(WordIndex::FromFile(path));
    std::lock_guard<std::mutex> lock(mutex);
    Entry& entry = entries[path];
    if (!entry.index || entry.stamps != stamps) {
        entry.index = LoadIndex(path, DefaultIndexCacheFolder()).index;
        entry.words.reset();
        entry.stamps = stamps;
    }
    return entry.index;
}

std::shared_ptr<const FillWords> SharedFillWords(const std::string& path,
                                                 const std::shared_ptr<const WordIndex>& index,
                                                 int minScore, int maxLength,
                                                 const std::atomic<bool>* cancel) {
    std::lock_guard<std::mutex> lock(mutex);
    Entry& entry = entries[path];
    // Made for exactly the grid's longest run, the words are those the command line takes,
    // so a fill of the same grid and seed comes out the same.
    if (entry.index != index || !entry.words || entry.wordsMinScore != minScore ||
        entry.wordsMaxLength != maxLength) {
        FillPreferences preferences = LoadFillPreferences(path);
        preferences.minScore = minScore;
        auto words = MakeFillWords(*index, preferences, maxLength, cancel);
        if (words && entry.index == index) {
            entry.words = words;
            entry.wordsMinScore = minScore;
            entry.wordsMaxLength = maxLength;
        }
        return words;
    }
    return entry.words;
}

}  // namespace design
