// The shared indexes: keyed by path, checked against the file's time and size on every use.
#include "design/indexcache.h"

#include <array>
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
};

std::mutex mutex;
std::map<std::string, Entry> entries;

}  // namespace

std::shared_ptr<const WordIndex> SharedIndex(const std::string& path) {
    const std::array<Stamp, 3> stamps = {StampOf(path), StampOf(path + ".skore"),
                                         StampOf(path + ".vynechat")};
    // No time or size to key the cache on: the reader says why, or reads it anyway.
    if (!stamps[0].exists) return std::make_shared<const WordIndex>(WordIndex::FromFile(path));
    std::lock_guard<std::mutex> lock(mutex);
    Entry& entry = entries[path];
    if (!entry.index || entry.stamps != stamps) {
        entry.index = std::make_shared<const WordIndex>(WordIndex::FromFile(path));
        entry.words.reset();
        entry.stamps = stamps;
    }
    return entry.index;
}

std::shared_ptr<const FillWords> SharedFillWords(const std::string& path,
                                                 const std::shared_ptr<const WordIndex>& index,
                                                 int minScore) {
    std::lock_guard<std::mutex> lock(mutex);
    Entry& entry = entries[path];
    if (entry.index != index || !entry.words || entry.wordsMinScore != minScore) {
        FillPreferences preferences = LoadFillPreferences(path);
        preferences.minScore = minScore;
        auto words = MakeFillWords(*index, preferences);
        if (entry.index == index) {
            entry.words = words;
            entry.wordsMinScore = minScore;
        }
        return words;
    }
    return entry.words;
}

}  // namespace design
