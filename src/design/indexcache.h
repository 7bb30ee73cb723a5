// Word indexes shared by every window: a list is read once, and again only when it changes.
#pragma once

#include <memory>
#include <string>

#include "design/fill.h"
#include "design/wordindex.h"

namespace design {

// The index of the list at path, read now if the file is new or changed since the last
// call. Throws WordListError when it cannot be read. Safe to call from any thread.
std::shared_ptr<const WordIndex> SharedIndex(const std::string& path);

// The filler's words of that index with the list's own preferences and words of minScore
// or more, made once per index and lowest score.
std::shared_ptr<const FillWords> SharedFillWords(const std::string& path,
                                                 const std::shared_ptr<const WordIndex>& index,
                                                 int minScore);

}  // namespace design
