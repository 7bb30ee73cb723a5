// Build step: writes the "slovak" and "english" word lists from the Debian word sources.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "wordlist.h"

namespace {

// Fewer words than this means a source in an unexpected format, not a small language.
constexpr size_t kMinimumWords = 10000;

struct ListJob {
    const char* name;
    const char* option;
    const char* package;
    wordlists::SourceKind kind;
    std::string source;
    size_t minimum = kMinimumWords;
};

bool MakeList(const ListJob& job, const std::filesystem::path& folder) {
    std::ifstream in(job.source, std::ios::binary);
    if (!in) {
        std::cerr << "make_wordlists: cannot read " << job.source << " for the " << job.name
                  << " word list; install the Debian package " << job.package
                  << " (tools/setup.sh does)\n";
        return false;
    }
    std::vector<std::string> words;
    try {
        words = wordlists::CollectWords(in, job.kind);
    } catch (const std::exception& e) {
        std::cerr << "make_wordlists: " << job.source << ": " << e.what() << '\n';
        return false;
    }
    if (words.size() < job.minimum) {
        std::cerr << "make_wordlists: " << job.source << " gave only " << words.size()
                  << " words; is it a " << job.package << " word list in UTF-8?\n";
        return false;
    }
    // Written aside and renamed, so that a failed step never leaves half a list behind.
    const std::filesystem::path target = folder / job.name;
    const std::filesystem::path partial = folder / (std::string(job.name) + ".part");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        wordlists::WriteWordList(out, words);
        out.close();
        if (!out) {
            std::cerr << "make_wordlists: cannot write " << partial << '\n';
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::cerr << "make_wordlists: cannot write " << target << ": " << error.message() << '\n';
        return false;
    }
    std::cout << "make_wordlists: " << target.string() << ": " << words.size() << " words\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<ListJob> jobs = {
        {"slovak", "--slovak", "hunspell-sk", wordlists::SourceKind::Hunspell, {}},
        {"english", "--english", "wamerican", wordlists::SourceKind::Plain, {}},
        // The filler's own choice: plain words first, never the words it must avoid.
        {"slovak.prednost", "--slovak", "hunspell-sk", wordlists::SourceKind::HunspellTagged, {}},
        {"slovak.vynechat", "--avoid", "tichopisy", wordlists::SourceKind::Plain, {}, 1},
    };
    std::filesystem::path folder;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--out") folder = argv[i + 1];
        for (ListJob& job : jobs) {
            if (option == job.option) job.source = argv[i + 1];
        }
    }
    if (folder.empty() || jobs[0].source.empty() || jobs[1].source.empty() ||
        jobs[3].source.empty()) {
        std::cerr << "usage: make_wordlists --slovak sk_SK.dic --english american-english "
                     "--avoid avoid.txt --out folder\n";
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    for (const ListJob& job : jobs) ok = MakeList(job, folder) && ok;
    return ok ? 0 : 1;
}
