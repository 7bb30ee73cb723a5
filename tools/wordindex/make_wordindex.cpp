// Build step: writes the index file of each word list beside it, so that the program reads it
// instead of indexing the list at every start.
#include <iostream>
#include <string>

#include "design/indexcache.h"
#include "design/wordindex.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: make_wordindex LIST...\n";
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string list = argv[i];
        try {
            const design::WordIndex index = design::WordIndex::FromFile(list);
            if (!design::WriteIndexFile(index, design::IndexFileBeside(list))) {
                std::cerr << "make_wordindex: cannot write " << design::IndexFileBeside(list)
                          << '\n';
                return 1;
            }
        } catch (const design::WordListError& error) {
            std::cerr << "make_wordindex: " << error.what() << '\n';
            return 1;
        }
    }
    return 0;
}
