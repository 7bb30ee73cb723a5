// A collection's folder: its puzzles made one by one and kept whole, continued after a stop,
// then the words used, the summary, the booklet and the web page.
#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "design/collection.h"

// What an author asks for, checked before anything is written.
struct CollectionJob {
    int count = 0;
    QString folder;
    int rows = 0;
    int cols = 0;
    std::vector<design::Grade> grades;  // cycled over the puzzles
    QString title;
    std::unordered_set<std::string> avoided;
    std::uint64_t seed = 0;
    bool seedGiven = false;  // else a folder begun with the same options goes on with its seed
    // Per puzzle, in order, its phrase as lines of upper-case words (Windows-1250); puzzles
    // past the last line have none.
    std::vector<std::vector<std::vector<std::string>>> phrases;
    QString wordsPath;
    bool blackAndWhite = false;
};

// The most puzzles one collection holds.
inline constexpr int kMostCollectionPuzzles = 999;

// Reads the proverbs, one a line ("/" ends a proverb's first row), into the job's phrases;
// the line to show for the first that does not fit the job's size. Throws OutsideFileError.
std::optional<QString> ReadCollectionProverbs(const QString& path, CollectionJob& job);
// The line to show when the folder cannot take the files: a file, or a place not writable.
std::optional<QString> CheckCollectionFolder(const QString& path);

// The recipe's fingerprint: a finished puzzle of a folder is kept only under the same one.
// It ends in the seed, so that a run without a seed can go on with the seed of the last.
std::string RecipeWithoutSeed(const CollectionJob& job, const design::ShortWordBound& bound);
std::string RecipeKey(const CollectionJob& job, const design::ShortWordBound& bound);

struct CollectionReport {
    // BadInput: nothing of the collection could be written (the folder, the list).
    enum class Outcome { Done, BadInput, NotFilled, Cancelled };
    Outcome outcome = Outcome::Done;
    QString text;  // the one line to show
};

// A line to show and how many puzzles are done, after each puzzle.
using CollectionProgress = std::function<void(const QString& line, int done)>;

// Makes the collection in the job's folder, or goes on with one begun with the same recipe.
// Cancel is polled during the fills; what is done stays done.
CollectionReport MakeCollection(CollectionJob job, const std::atomic<bool>* cancel = nullptr,
                                const CollectionProgress& progress = {});
