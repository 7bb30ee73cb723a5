// Build step: writes the "slovak" and "english" word lists from the Debian word sources,
// and the scores of the Slovak words.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "scores.h"
#include "wordlist.h"

namespace {

// Fewer words than this means a source in an unexpected format, not a small language.
constexpr size_t kMinimumWords = 10000;

// One list to write. The name is both the file name in the output folder and the label in
// messages. The option says which argument supplies the source, and two jobs may share one option.
// The source stays empty until main has read the arguments.
struct ListJob {
    const char* name;
    const char* option;
    const char* package;
    wordlists::SourceKind kind;
    std::string source;
    size_t minimum = kMinimumWords;
};

// Written aside and renamed, so that a failed step never leaves half a file behind.
bool WriteFile(const std::filesystem::path& target,
               const std::function<void(std::ostream&)>& write) {
    // The partial file lies in the target's own folder, so the rename stays within one file system
    // and the target keeps its old content until then.
    const std::filesystem::path partial = target.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        write(out);
        // Closing flushes what is still buffered, so a full disk may show in the stream's state
        // only now. Testing before the close would miss it.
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
    return true;
}

// Returns the words as well as writing them, because main scores the Slovak ones. On failure it
// has already told the reason, so the caller only has to note the empty result.
std::optional<std::vector<std::string>> MakeList(const ListJob& job,
                                                 const std::filesystem::path& folder) {
    std::ifstream in(job.source, std::ios::binary);
    if (!in) {
        std::cerr << "make_wordlists: cannot read " << job.source << " for the " << job.name
                  << " word list; install the Debian package " << job.package
                  << " (tools/setup.sh does)\n";
        return std::nullopt;
    }
    std::vector<std::string> words;
    try {
        words = wordlists::CollectWords(in, job.kind);
    } catch (const std::exception& e) {
        std::cerr << "make_wordlists: " << job.source << ": " << e.what() << '\n';
        return std::nullopt;
    }
    // Tested before WriteFile, so a source in the wrong format leaves the list of an earlier run
    // in place.
    if (words.size() < job.minimum) {
        std::cerr << "make_wordlists: " << job.source << " gave only " << words.size()
                  << " words; is it a " << job.package << " word list in UTF-8?\n";
        return std::nullopt;
    }
    const std::filesystem::path target = folder / job.name;
    if (!WriteFile(target, [&](std::ostream& out) { wordlists::WriteWordList(out, words); })) {
        return std::nullopt;
    }
    std::cout << "make_wordlists: " << target.string() << ": " << words.size() << " words\n";
    return words;
}

// Paths of the score sources. The stems and the avoided words have no options of their own here:
// main copies them from the list jobs, so lists and scores come from the same files.
struct ScoreJob {
    std::string attested;   // tesseract-ocr-slk's word list, dumped
    std::string thesaurus;  // mythes-sk
    std::vector<std::string> reviewed;  // the committed review, file by file
    std::string stems;      // hunspell-sk
    std::string avoid;
};

// Reads one source through read; false with the reason told when it cannot.
template <typename Read>
bool ReadSource(const std::string& path, const char* package, Read read) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "make_wordlists: cannot read " << path << "; install the Debian package "
                  << package << " (tools/setup.sh does)\n";
        return false;
    }
    try {
        // The callback stores its result in the caller's variables, so this function needs to know
        // nothing of the different source types.
        read(in);
    } catch (const wordlists::ScoreLineError& e) {
        // The build stops here, naming the line to mend.
        std::cerr << path << ':' << e.Line() << ": error: " << e.what() << '\n';
        return false;
    }
    return true;
}

// Reads the sources in turn. Each step starts with "ok &&", so after the first failure no further
// file is opened and one reason is told.
bool MakeScores(const ScoreJob& job, const std::vector<std::string>& words,
                const std::filesystem::path& folder) {
    wordlists::ScoreSources sources;
    bool ok = true;
    for (const std::string& reviewed : job.reviewed) {
        // All review files fill the same map, so a word scored in one file and repeated in the
        // next is reported as a duplicate.
        ok = ok && ReadSource(reviewed, "tichopisy", [&](std::istream& in) {
                 wordlists::ReadReviewedScores(in, sources.reviewed);
             });
    }
    ok = ok && ReadSource(job.attested, "tesseract-ocr-slk", [&](std::istream& in) {
             sources.attested = wordlists::ReadAttestedWords(in);
         });
    ok = ok && ReadSource(job.thesaurus, "mythes-sk", [&](std::istream& in) {
             sources.thesaurus = wordlists::ReadThesaurusWords(in);
         });
    ok = ok && ReadSource(job.stems, "hunspell-sk", [&](std::istream& in) {
             sources.stems = wordlists::ReadStemFacts(in);
         });
    ok = ok && ReadSource(job.avoid, "tichopisy", [&](std::istream& in) {
             // Read as Plain, like the slovak.vynechat list made from the same file, so the scores
             // avoid the same words as that list. The returned list lives as long as the loop, so
             // its strings can be moved out.
             for (std::string& word : wordlists::CollectWords(in, wordlists::SourceKind::Plain)) {
                 sources.avoided.insert(std::move(word));
             }
         });
    if (!ok) return false;
    // An empty dump means the tesseract tools wrote nothing, not a language without words.
    if (sources.attested.size() < kMinimumWords || sources.thesaurus.size() < kMinimumWords) {
        std::cerr << "make_wordlists: " << job.attested << " or " << job.thesaurus
                  << " holds too few words\n";
        return false;
    }
    const std::filesystem::path target = folder / "slovak.skore";
    if (!WriteFile(target,
                   [&](std::ostream& out) { wordlists::WriteScores(out, words, sources); })) {
        return false;
    }
    std::cout << "make_wordlists: " << target.string() << ": " << words.size() << " scores\n";
    return true;
}

}  // namespace

// Arguments are taken in pairs of option and value. When an option is repeated the last value
// counts, except for --reviewed, which adds a file.
int main(int argc, char** argv) {
    // The order matters: below, jobs[0] supplies the words to score and the stems, and jobs[3] the
    // avoided words. An entry inserted before them would shift these indexes. The last job's
    // minimum of 1 lets a short list through, but not an empty one.
    std::vector<ListJob> jobs = {
        {"slovak", "--slovak", "hunspell-sk", wordlists::SourceKind::Hunspell, {}},
        {"english", "--english", "wamerican", wordlists::SourceKind::Plain, {}},
        // The filler's own choice: plain words first, never the words it must avoid.
        {"slovak.prednost", "--slovak", "hunspell-sk", wordlists::SourceKind::HunspellTagged, {}},
        {"slovak.vynechat", "--avoid", "tichopisy", wordlists::SourceKind::Plain, {}, 1},
    };
    ScoreJob scores;
    std::filesystem::path folder;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--out") folder = argv[i + 1];
        if (option == "--attested") scores.attested = argv[i + 1];
        if (option == "--thesaurus") scores.thesaurus = argv[i + 1];
        if (option == "--reviewed") scores.reviewed.emplace_back(argv[i + 1]);
        // The loop goes on after a match, because --slovak fills both the first and the third job.
        for (ListJob& job : jobs) {
            if (option == job.option) job.source = argv[i + 1];
        }
    }
    // The third job needs no test of its own, since it gets its source together with jobs[0].
    if (folder.empty() || jobs[0].source.empty() || jobs[1].source.empty() ||
        jobs[3].source.empty() || scores.attested.empty() || scores.thesaurus.empty() ||
        scores.reviewed.empty()) {
        std::cerr << "usage: make_wordlists --slovak sk_SK.dic --english american-english "
                     "--avoid avoid.txt --attested slk.words --thesaurus th_sk_SK_v2.dat "
                     "--reviewed posudene.txt [--reviewed FILE]... --out folder\n";
        return 2;
    }
    scores.stems = jobs[0].source;
    scores.avoid = jobs[3].source;
    std::error_code error;
    // The error code is not looked at here: if the folder cannot be made, WriteFile fails to open
    // its file and reports that.
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    std::optional<std::vector<std::string>> slovak;
    for (const ListJob& job : jobs) {
        // Runs even after an earlier job failed, so one run reports the trouble with all the
        // lists.
        auto words = MakeList(job, folder);
        ok = ok && words.has_value();
        // The address tells the first job from the others, so the loop must go by reference. The
        // move comes after has_value() has been read.
        if (&job == &jobs[0]) slovak = std::move(words);
    }
    // MakeScores stands before "&& ok" so that it still runs when some other list failed. Without
    // the Slovak words there is nothing to score.
    if (slovak) ok = MakeScores(scores, *slovak, folder) && ok;
    return ok ? 0 : 1;
}
