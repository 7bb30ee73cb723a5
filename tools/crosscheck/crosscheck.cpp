// Checks crossword files: the format, and that every word of the grid is a Slovak word.
//
// Usage: crosscheck [--dic sk_SK.dic] [--hunspell] FILE.tpy...
// Lists every word of two or more letters with the legend text it gets and whether the
// hunspell-sk stems hold it. With --hunspell a word that is no stem may still pass as an
// inflected form, asked of the hunspell command. Exit status 0 when every file is sound.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/text1250.h"
#include "stems.h"
#include "tpy_grid.h"

namespace {

using crosscheck::TpyGrid;
using crosscheck::Word;

// The words that hunspell's checker rejects; the rest of the asked words it knows.
std::set<std::string> RejectedByHunspell(const std::vector<std::string>& utf8Words) {
    std::set<std::string> rejected(utf8Words.begin(), utf8Words.end());
    // The words go through a private temporary file, never through the command line.
    char input[] = "/tmp/crosscheck-XXXXXX";
    const int fd = mkstemp(input);
    if (fd < 0) return rejected;
    std::string text;
    for (const std::string& w : utf8Words) text += w + "\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    FILE* pipe = written
                     ? popen((std::string("hunspell -d sk_SK -i UTF-8 -l < ") + input).c_str(), "r")
                     : nullptr;
    if (pipe != nullptr) {
        std::set<std::string> listed;
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
            std::string line(buffer);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            listed.insert(line);
        }
        // A checker that failed to run says nothing about the words.
        if (pclose(pipe) == 0) rejected = listed;
    }
    unlink(input);
    return rejected;
}

std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Checks one file and prints its report; returns whether it is sound.
bool CheckFile(const std::string& path, const crosscheck::StemList& stems, bool useHunspell) {
    bool readable = false;
    const std::string bytes = ReadFile(path, readable);
    std::cout << "== " << path << "\n";
    if (!readable) {
        std::cout << "  cannot read the file\n";
        return false;
    }
    std::vector<std::string> problems;
    const TpyGrid grid = crosscheck::ParseTpy(bytes, problems);
    const std::vector<Word> words = crosscheck::WordsOf(grid);

    std::vector<std::string> notStems;
    for (const Word& w : words) {
        const std::string lower = LowerText(w.text);
        if (!stems.all.count(lower)) notStems.push_back(Cp1250ToUtf8(lower));
    }
    std::set<std::string> unknown(notStems.begin(), notStems.end());
    if (useHunspell && !notStems.empty()) unknown = RejectedByHunspell(notStems);

    std::map<std::string, int> seen;
    int legends = 0;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) legends += grid.IsLegend(r, c) ? 1 : 0;
    }
    std::cout << "  " << grid.rows << " x " << grid.cols << ", " << legends << " legend cells, "
              << words.size() << " words\n";
    for (const Word& w : words) {
        const std::string lower = Cp1250ToUtf8(LowerText(w.text));
        const bool stem = stems.all.count(LowerText(w.text)) > 0;
        std::string verdict = stem ? "stem" : unknown.count(lower) ? "UNKNOWN" : "inflected";
        std::cout << "  " << (w.across ? "across" : "down  ") << " " << w.row << "," << w.col
                  << "  " << lower << "  [" << Cp1250ToUtf8(crosscheck::ClueOf(w)) << "]  "
                  << verdict << "\n";
        if (verdict == "UNKNOWN") problems.push_back("not a Slovak word: " + lower);
        if (!w.hasLegend) {
            problems.push_back("word at row " + std::to_string(w.row) + ", column " +
                               std::to_string(w.col) + " has no legend cell before it");
        }
        if (++seen[lower] == 2) problems.push_back("word used twice: " + lower);
    }
    for (auto [r, c] : crosscheck::LoneLetters(grid)) {
        std::cout << "  note: the letter at row " << r << ", column " << c
                  << " belongs to no word of two letters\n";
    }
    for (const std::string& p : problems) std::cout << "  PROBLEM: " << p << "\n";
    std::cout << "  " << (problems.empty() ? "sound" : "NOT SOUND") << "\n";
    return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::string dic = "/usr/share/hunspell/sk_SK.dic";
    bool useHunspell = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dic" && i + 1 < argc) {
            dic = argv[++i];
        } else if (arg == "--hunspell") {
            useHunspell = true;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << "usage: crosscheck [--dic sk_SK.dic] [--hunspell] FILE.tpy...\n";
        return 2;
    }
    crosscheck::StemList stems;
    try {
        stems = crosscheck::LoadStems(dic);
    } catch (const std::exception& e) {
        std::cerr << e.what() << " (package hunspell-sk)\n";
        return 2;
    }
    bool allSound = true;
    for (const std::string& f : files) allSound = CheckFile(f, stems, useHunspell) && allSound;
    return allSound ? 0 : 1;
}
