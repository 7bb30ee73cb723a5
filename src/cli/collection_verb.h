// tichopisy --collection: a series of fair puzzles with no longer word twice, and its booklet.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "design/collection.h"

struct CommandLineVerb;

// What the command asks for, checked: nothing is written before all of it is known good.
struct CollectionJob {
    int count = 0;
    QString folder;
    int rows = 0;
    int cols = 0;
    std::vector<design::Grade> grades;  // cycled over the puzzles
    QString title;
    std::unordered_set<std::string> avoided;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    // Per puzzle, in order, its phrase as lines of upper-case words (Windows-1250); puzzles
    // past the last line have none.
    std::vector<std::vector<std::vector<std::string>>> phrases;
    QString wordsPath;
    bool blackAndWhite = false;
};

// The recipe's fingerprint: a finished puzzle of a folder is kept only under the same one.
// It ends in the seed, so that a run without --seed can go on with the seed of the last.
std::string RecipeWithoutSeed(const CollectionJob& job, const design::ShortWordBound& bound);
std::string RecipeKey(const CollectionJob& job, const design::ShortWordBound& bound);

// Makes the collection in the job's folder, or continues it; the exit status.
int RunCollection(CollectionJob job);

CommandLineVerb CollectionVerb();
