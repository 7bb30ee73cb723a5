// Word indexes shared by every window: a list is read once, and again only when it changes.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "design/fill.h"
#include "design/wordindex.h"

namespace design {

// Where an index came from: a file beside the list (made with the program), the user's cache,
// or made from the list now and then written to the cache, or kept in memory alone because
// the cache could not be written.
enum class IndexOrigin { Beside, Cache, Built, InMemory };

struct LoadedIndex {
    std::shared_ptr<const WordIndex> index;
    IndexOrigin origin = IndexOrigin::InMemory;
};

// The index file that comes with a list: "<list>.index".
std::string IndexFileBeside(const std::string& listPath);
// The file in cacheFolder that holds the index of the list at that path.
std::string CachedIndexFile(const std::string& listPath, const std::string& cacheFolder);
// The folder of the user's cache for index files.
std::string DefaultIndexCacheFolder();

// Writes the index's image to path as a whole or not at all, never through a link or onto
// a special file that stands there; false when it cannot.
bool WriteIndexFile(const WordIndex& index, const std::string& path);
// The index in the file at path, read into memory and turned to this machine's byte order,
// or nothing when it cannot be read or is not a whole index file of this version.
std::shared_ptr<const WordIndex> ReadIndexFile(const std::string& path);

// The index of the list at path: an index file beside the list or in cacheFolder made of the
// same files as the list now has, or else one made now (and written to cacheFolder, when it
// can be; an empty cacheFolder is not written to). Throws WordListError when the list cannot
// be read.
LoadedIndex LoadIndex(const std::string& path, const std::string& cacheFolder);

// The index of the list at path, read now if the file is new or changed since the last
// call, from the user's cache folder. Throws WordListError when it cannot be read. Safe to
// call from any thread.
std::shared_ptr<const WordIndex> SharedIndex(const std::string& path);

// The filler's words of that index with the list's own preferences and words of minScore
// or more, made once per index and lowest score for the words up to maxLength letters (0: of
// every length the filler takes); a longer maxLength makes them again. Null once cancel is
// set while they are being made.
std::shared_ptr<const FillWords> SharedFillWords(const std::string& path,
                                                 const std::shared_ptr<const WordIndex>& index,
                                                 int minScore, int maxLength = 0,
                                                 const std::atomic<bool>* cancel = nullptr);

}  // namespace design
