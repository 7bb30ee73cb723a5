// The shared indexes: keyed by path, checked against the file's time and size on every use.
#include "design/indexcache.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace design {

namespace {

struct Entry {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    std::shared_ptr<const WordIndex> index;
    std::shared_ptr<const FillWords> words;
};

std::mutex mutex;
std::map<std::string, Entry> entries;

}  // namespace

std::shared_ptr<const WordIndex> SharedIndex(const std::string& path) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    const auto size = error ? 0 : std::filesystem::file_size(path, error);
    // No time or size to key the cache on: the reader says why, or reads it anyway.
    if (error) return std::make_shared<const WordIndex>(WordIndex::FromFile(path));
    std::lock_guard<std::mutex> lock(mutex);
    Entry& entry = entries[path];
    if (!entry.index || entry.time != time || entry.size != size) {
        entry.index = std::make_shared<const WordIndex>(WordIndex::FromFile(path));
        entry.words.reset();
        entry.time = time;
        entry.size = size;
    }
    return entry.index;
}

std::shared_ptr<const FillWords> SharedFillWords(const std::string& path,
                                                 const std::shared_ptr<const WordIndex>& index) {
    std::lock_guard<std::mutex> lock(mutex);
    Entry& entry = entries[path];
    if (entry.index != index || !entry.words) {
        auto words = MakeFillWords(*index, LoadFillPreferences(path));
        if (entry.index == index) entry.words = words;
        return words;
    }
    return entry.words;
}

}  // namespace design
