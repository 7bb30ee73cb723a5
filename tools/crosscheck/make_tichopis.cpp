// Fills a tichopis grid with Slovak words and writes it as a crossword file.
//
// Usage: make_tichopis --rows R --cols C --out FILE.tpy [--seed N] [--max-len 6]
//                      [--legend 0.25] [--avoid WORDS_FILE] [--dic sk_SK.dic]
//                      [--fix ROW,COL,a|d,WORD]... [--secret ROW,COL,a|d,WORD]...
// The first row and column are legend cells, so every word has a legend cell before it.
// The rest is filled cell by cell, left to right and top down: each cell becomes a letter
// that keeps the words across and down it on the way to a real word, or a legend cell that
// closes them. --fix places a word (UTF-8) with legend cells around it; --secret does the
// same and marks it as part of the secret phrase. Words listed in the --avoid file (UTF-8,
// one a line) are never used.
//
// The shipped crosswords are made with the program's own unique fill now: see
// tools/make_samples.sh.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/text1250.h"
#include "stems.h"
#include "tpy_grid.h"

namespace {

// Letter codes start at 0, so both special values are negative and a test for `>= 0` means that
// the cell holds a letter.
constexpr int kLegend = -1;
constexpr int kEmpty = -2;

// Words by their letters, with what the search needs to know at every prefix.
class Trie {
public:
    explicit Trie(int alphabet) : alphabet_(alphabet) { nodes_.emplace_back(alphabet); }

    // Every code must lie below the alphabet size, because it indexes the child table directly.
    // Adding the same word again only replaces its id.
    void Add(const std::vector<int>& word, int id) {
        int node = 0;
        for (int letter : word) {
            int next = nodes_[node].child[letter];
            if (next < 0) {
                next = static_cast<int>(nodes_.size());
                // The link is stored before the vector grows, and nodes are named by index,
                // because `emplace_back` may move all nodes and break any pointer or reference to
                // them.
                nodes_[node].child[letter] = next;
                nodes_.emplace_back(alphabet_);
            }
            node = next;
        }
        nodes_[node].word = id;
    }

    // Counts and shortest completions, once all words are in.
    void Finish() { Visit(0); }

    // Returns -1 when no word continues that way. Callers must test for it before passing the
    // result on as a node.
    int Child(int node, int letter) const { return nodes_[node].child[letter]; }
    int WordAt(int node) const { return nodes_[node].word; }
    int Count(int node) const { return nodes_[node].count; }
    int MinToEnd(int node) const { return nodes_[node].minToEnd; }

private:
    struct Node {
        explicit Node(int alphabet) : child(alphabet, -1) {}
        std::vector<int> child;
        int word = -1;
        int count = 0;
        // Stands for "no word reachable": longer than any run in a practical grid, yet small
        // enough that adding 1 cannot overflow.
        int minToEnd = 1 << 20;
    };

    // Works from the leaves up, since a node's figures come from its finished children. With the
    // words "ab" and "abc", the node for "a" gets count 2 and minToEnd 1, and the node for "ab"
    // gets count 2 and minToEnd 0.
    void Visit(int node) {
        int count = nodes_[node].word >= 0 ? 1 : 0;
        int minToEnd = nodes_[node].word >= 0 ? 0 : 1 << 20;
        for (int letter = 0; letter < alphabet_; ++letter) {
            const int next = nodes_[node].child[letter];
            if (next < 0) continue;
            Visit(next);
            count += nodes_[next].count;
            minToEnd = std::min(minToEnd, nodes_[next].minToEnd + 1);
        }
        nodes_[node].count = count;
        nodes_[node].minToEnd = minToEnd;
    }

    int alphabet_;
    std::vector<Node> nodes_;
};

// Row and column are those of the first letter, counted from 0. The word's legend cell lies one
// step before it, so both must be at least 1.
struct Fixed {
    int row = 0, col = 0;
    bool across = true;
    bool secret = false;
    std::string word;  // Windows-1250, lower case
};

// `maxLen` limits only the words taken from the dictionary, not the placed ones. `legendFirst` is
// the chance that a free cell tries a legend before any letter, and `budget` caps the search steps
// of a single run.
struct Options {
    int rows = 6, cols = 6;
    unsigned seed = 1;
    int maxLen = 6;
    double legendFirst = 0.25;
    long budget = 3'000'000;
    std::string dic = "/usr/share/hunspell/sk_SK.dic";
    std::string out;
    std::string avoidFile;
    std::vector<Fixed> fixed;
};

// Backtracking search over the grid. The constructor builds the trie and pins the border and the
// placed words, `Run` searches with one seed, and `Solution` reads the result. The object can be
// run again with another seed, because a failed search empties its cells on the way back.
class Filler {
public:
    Filler(const Options& options, std::vector<std::string> words, std::vector<int> letterOf)
        : o_(options), words_(std::move(words)), letterOf_(std::move(letterOf)) {
        // `byteOf_` becomes the inverse of `letterOf_`: this pass finds its size, the highest code
        // plus one, and the next fills it. The members are used because the parameters have been
        // moved from.
        for (int b = 0; b < 256; ++b) {
            if (letterOf_[b] >= 0) byteOf_.resize(std::max<int>(byteOf_.size(), letterOf_[b] + 1));
        }
        for (int b = 0; b < 256; ++b) {
            if (letterOf_[b] >= 0) byteOf_[letterOf_[b]] = static_cast<char>(b);
        }
        trie_ = std::make_unique<Trie>(static_cast<int>(byteOf_.size()));
        // The id is the index into `words_`, so `CloseRun` can get from a trie node back to the
        // spelling. Each byte of each word needs a code in `letterOf_`.
        for (size_t id = 0; id < words_.size(); ++id) trie_->Add(Codes(words_[id]), id);
        trie_->Finish();
        Reset();
        // Must follow `Reset`, which clears the fixed cells and pins the border. Throws when a
        // word does not fit or clashes with a cell pinned earlier.
        for (const Fixed& f : o_.fixed) Place(f);
    }

    // Seeding here makes an attempt depend on its own seed and not on earlier attempts. Node and
    // length tables need no reset, as they are read only beside cells that already hold a letter.
    bool Run(unsigned seed) {
        rng_.seed(seed);
        nodes_ = 0;
        used_.clear();
        return Fill(0);
    }

    // Valid only after `Run` has returned true: an empty cell would give a negative index into
    // `byteOf_`. Letters come out in upper case and legend cells as their marker.
    std::vector<std::string> Solution() const {
        std::vector<std::string> lines;
        for (int r = 0; r < o_.rows; ++r) {
            std::string line;
            for (int c = 0; c < o_.cols; ++c) {
                const int v = cell_[r][c];
                line += v == kLegend ? marker_[r][c] : UpperChar(byteOf_[v]);
            }
            lines.push_back(line);
        }
        return lines;
    }

    long Nodes() const { return nodes_; }

private:
    std::vector<int> Codes(const std::string& word) const {
        std::vector<int> codes;
        for (char c : word) codes.push_back(letterOf_[static_cast<unsigned char>(c)]);
        return codes;
    }

    void Reset() {
        const auto grid = [&](int v) {
            return std::vector<std::vector<int>>(o_.rows, std::vector<int>(o_.cols, v));
        };
        // `fixedCell_` holds what a cell must be, with `kEmpty` for a free choice, while `cell_`
        // holds what the search has put there so far.
        fixedCell_ = grid(kEmpty);
        cell_ = grid(kEmpty);
        nodeA_ = grid(0);
        nodeD_ = grid(0);
        lenA_ = grid(0);
        lenD_ = grid(0);
        marker_.assign(o_.rows, std::string(o_.cols, '*'));
        for (int r = 0; r < o_.rows; ++r) fixedCell_[r][0] = kLegend;
        for (int c = 0; c < o_.cols; ++c) fixedCell_[0][c] = kLegend;
    }

    void Place(const Fixed& f) {
        const int dr = f.across ? 0 : 1, dc = f.across ? 1 : 0;
        const std::vector<int> codes = Codes(f.word);
        auto set = [&](int r, int c, int v) {
            // Cells outside the grid are ignored, so a word that ends at the right or bottom edge
            // needs no closing legend cell.
            if (r < 0 || c < 0 || r >= o_.rows || c >= o_.cols) return;
            // Setting the same value twice is fine, which lets two placed words cross at a shared
            // letter or share a legend cell.
            if (fixedCell_[r][c] != kEmpty && fixedCell_[r][c] != v) {
                throw std::runtime_error("fixed words clash at " + std::to_string(r) + "," +
                                         std::to_string(c));
            }
            fixedCell_[r][c] = v;
        };
        // A word of 4 letters across from column 1 ends at column 1 + 3 = 4, so the grid needs at
        // least 5 columns.
        const int lastRow = f.row + dr * (static_cast<int>(codes.size()) - 1);
        const int lastCol = f.col + dc * (static_cast<int>(codes.size()) - 1);
        if (f.row < 1 || f.col < 1 || lastRow >= o_.rows || lastCol >= o_.cols) {
            throw std::runtime_error("the word " + Cp1250ToUtf8(f.word) +
                                     " does not fit inside the grid after its legend cell");
        }
        set(f.row - dr, f.col - dc, kLegend);
        // The cells before and after the word are pinned as legends too, so the run through it
        // holds exactly this word and no longer one.
        for (size_t k = 0; k < codes.size(); ++k) set(f.row + dr * k, f.col + dc * k, codes[k]);
        set(f.row + dr * codes.size(), f.col + dc * codes.size(), kLegend);
        if (f.secret) {
            char& m = marker_[f.row - dr][f.col - dc];
            const char mine = f.across ? '-' : '|';
            // One legend cell can open two secret words: one across from 2,3 and one down from 3,2
            // both have theirs at 2,2. The second turns the marker into '+'.
            m = (m == '*' || m == mine) ? mine : '+';
        }
    }

    bool IsFixedWord(const std::string& word) const {
        for (const Fixed& f : o_.fixed) {
            if (f.word == word) return true;
        }
        return false;
    }

    // A run that ends here must be a word not used yet (runs of one letter are no words).
    bool CloseRun(int node, int len, std::vector<std::string>& closed) {
        // `len` is the run's length and `node` the trie node it has reached. Words accepted here
        // are only collected in `closed`; `Fill` moves them to `used_` once the cell is really
        // placed.
        if (len < 2) return true;
        const int id = trie_->WordAt(node);
        // The letters may be the start of longer words and still be no word themselves.
        if (id < 0) return false;
        const std::string& w = words_[id];
        // A placed word is closed by the legend cells put around it, wherever it stands.
        if (IsFixedWord(w)) return true;
        // `closed` is searched as well because one cell can end an across and a down run at once,
        // and the two must not be the same word.
        if (used_.count(w) || std::find(closed.begin(), closed.end(), w) != closed.end()) {
            return false;
        }
        closed.push_back(w);
        return true;
    }

    // The across run through (r, c) in a completed row.
    int AcrossRunLength(int r, int c) const {
        // Empty cells would count as part of the run, since only legend cells stop it. That is why
        // the row must be complete.
        int a = c, b = c;
        while (a - 1 >= 0 && cell_[r][a - 1] != kLegend) --a;
        while (b + 1 < o_.cols && cell_[r][b + 1] != kLegend) ++b;
        return b - a + 1;
    }

    bool TryLegend(int r, int c, std::vector<std::string>& closed) {
        const bool interior = r > 0 && c > 0;
        // These layout rules bind only free cells. The border and the cells pinned around placed
        // words may break them.
        if (interior && fixedCell_[r][c] == kEmpty) {
            // Two free legend cells side by side waste a clue; one in the last corner has none.
            if (c > 1 && cell_[r][c - 1] == kLegend) return false;
            if (r > 1 && cell_[r - 1][c] == kLegend) return false;
            if (r == o_.rows - 1 && c == o_.cols - 1) return false;
            // After the checks above this can hold only at 1,1, whose left and upper neighbours
            // are both border cells. So that cell becomes a letter unless a placed word pins it.
            if (cell_[r][c - 1] == kLegend && cell_[r - 1][c] == kLegend) return false;
        }
        // A legend cell ends the run on its left and the run above it, and both must be acceptable
        // before the cell is written. A refused try therefore leaves the grid as it was.
        if (c > 0 && cell_[r][c - 1] != kLegend &&
            !CloseRun(nodeA_[r][c - 1], lenA_[r][c - 1], closed)) {
            return false;
        }
        if (r > 0 && cell_[r - 1][c] != kLegend) {
            if (!CloseRun(nodeD_[r - 1][c], lenD_[r - 1][c], closed)) return false;
            // A letter with no word either way would be a riddle without a clue.
            if (lenD_[r - 1][c] == 1 && AcrossRunLength(r - 1, c) < 2) return false;
        }
        cell_[r][c] = kLegend;
        return true;
    }

    bool TryLetter(int r, int c, int letter, std::vector<std::string>& closed) {
        // A previous length of 0 means that the letter opens a new run, which then starts from the
        // trie's root, node 0.
        const int prevA = (c > 0 && cell_[r][c - 1] >= 0) ? lenA_[r][c - 1] : 0;
        const int prevD = (r > 0 && cell_[r - 1][c] >= 0) ? lenD_[r - 1][c] : 0;
        const int nodeA = trie_->Child(prevA ? nodeA_[r][c - 1] : 0, letter);
        const int nodeD = trie_->Child(prevD ? nodeD_[r - 1][c] : 0, letter);
        // Even a letter that stands alone in one direction must begin some word in that direction.
        if (nodeA < 0 || nodeD < 0) return false;
        const int lenA = prevA + 1, lenD = prevD + 1;
        // Prunes runs that cannot become a word before the edge: with 6 columns, a letter in
        // column 4 leaves room for one more. A run of one letter is exempt because it may stay
        // without a word. Pinned legend cells nearer than the edge are not counted; `CloseRun`
        // rejects the run when one is reached.
        if (lenA > 1 && trie_->MinToEnd(nodeA) > o_.cols - 1 - c) return false;
        if (lenD > 1 && trie_->MinToEnd(nodeD) > o_.rows - 1 - r) return false;
        // No legend cell follows at the right or bottom edge, so the letter itself has to close
        // its run there.
        if (c == o_.cols - 1 && !CloseRun(nodeA, lenA, closed)) return false;
        if (r == o_.rows - 1 && !CloseRun(nodeD, lenD, closed)) return false;
        cell_[r][c] = letter;
        nodeA_[r][c] = nodeA;
        nodeD_[r][c] = nodeD;
        lenA_[r][c] = lenA;
        lenD_[r][c] = lenD;
        return true;
    }

    // The last row closes every down run: none may leave a letter without a word.
    bool LastRowSound() const {
        const int r = o_.rows - 1;
        for (int c = 0; c < o_.cols; ++c) {
            // In the rows above, `TryLegend` makes this check when it closes a down run, but
            // nothing lies below the last row to trigger it.
            if (cell_[r][c] >= 0 && lenD_[r][c] == 1 && AcrossRunLength(r, c) < 2) return false;
        }
        return true;
    }

    bool Fill(int index) {
        if (index == o_.rows * o_.cols) return true;
        // Counts every call, including those later undone. Once the budget is exceeded, each level
        // returns false and the whole run unwinds.
        if (++nodes_ > o_.budget) return false;
        const int r = index / o_.cols, c = index % o_.cols;

        std::vector<int> options;
        const int fixed = fixedCell_[r][c];
        if (fixed != kEmpty) {
            // A pinned cell has one option, which still goes through the same checks as a free
            // one.
            options.push_back(fixed);
        } else {
            std::vector<std::pair<double, int>> keyed;
            const int fromA = (c > 0 && cell_[r][c - 1] >= 0) ? nodeA_[r][c - 1] : 0;
            const int fromD = (r > 0 && cell_[r - 1][c] >= 0) ? nodeD_[r - 1][c] : 0;
            // The lower bound stays above zero so that the logarithm below is finite.
            std::uniform_real_distribution<double> unit(1e-12, 1.0);
            for (int letter = 0; letter < static_cast<int>(byteOf_.size()); ++letter) {
                const int a = trie_->Child(fromA, letter), d = trie_->Child(fromD, letter);
                if (a < 0 || d < 0) continue;
                // Letters that leave many words open either way are tried first, by chance.
                const double weight = std::sqrt(double(trie_->Count(a)) * trie_->Count(d));
                // Sorting by -log(u) / weight gives a random order in which heavier letters tend
                // to come first. With u = 0.5, a weight of 10 gives about 0.07 and a weight of 1
                // about 0.69. The weight is not zero, since each child node leads to at least one
                // word.
                keyed.emplace_back(-std::log(unit(rng_)) / weight, letter);
            }
            std::sort(keyed.begin(), keyed.end());
            for (auto& k : keyed) options.push_back(k.second);
            std::bernoulli_distribution legendFirst(o_.legendFirst);
            // The draw decides only whether the legend is tried first or last; it remains an
            // option in both cases.
            if (legendFirst(rng_)) {
                options.insert(options.begin(), kLegend);
            } else {
                options.push_back(kLegend);
            }
        }

        for (int option : options) {
            std::vector<std::string> closed;
            const bool placed =
                option == kLegend ? TryLegend(r, c, closed) : TryLetter(r, c, option, closed);
            if (!placed) continue;
            // The last cell completes the bottom row, so only now can its runs be measured.
            if (r == o_.rows - 1 && c == o_.cols - 1 && !LastRowSound()) {
                cell_[r][c] = kEmpty;
                continue;
            }
            for (const std::string& w : closed) {
                if (!IsFixedWord(w)) used_.insert(w);
            }
            if (Fill(index + 1)) return true;
            // `closed` holds only words that were not in use before this cell, so erasing them
            // cannot free a word that stands elsewhere in the grid.
            for (const std::string& w : closed) {
                if (!IsFixedWord(w)) used_.erase(w);
            }
            cell_[r][c] = kEmpty;
            // Without this test the loop would go on placing the remaining options at every level,
            // though each deeper call would fail at once.
            if (nodes_ > o_.budget) return false;
        }
        return false;
    }

    Options o_;
    std::vector<std::string> words_;
    std::vector<int> letterOf_;
    std::vector<char> byteOf_;
    std::unique_ptr<Trie> trie_;
    // For the letter in a cell, `nodeA_` and `lenA_` hold the trie node and length of the across
    // run up to and including it; `nodeD_` and `lenD_` do the same for the down run.
    std::vector<std::vector<int>> fixedCell_, cell_, nodeA_, nodeD_, lenA_, lenD_;
    std::vector<std::string> marker_;
    std::unordered_set<std::string> used_;
    std::mt19937 rng_;
    long nodes_ = 0;
};

// A word the grid must hold, given on the command line as "row,col,a|d,word" (a = across).
Fixed ParseFixed(const std::string& placement, bool secret) {
    std::stringstream in(placement);
    std::string row, col, dir, word;
    std::getline(in, row, ',');
    std::getline(in, col, ',');
    std::getline(in, dir, ',');
    // Takes the rest of the text, with no comma as its end.
    std::getline(in, word);
    Fixed f;
    f.row = std::stoi(row);
    f.col = std::stoi(col);
    // Any direction other than "a" is read as down.
    f.across = dir == "a";
    f.secret = secret;
    // Windows-1250 has one byte per letter, so the word's size is its number of cells. Lower case
    // matches the form in which the words are compared.
    f.word = LowerText(Utf8ToCp1250(word));
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    try {
        // Options are read in pairs of key and value. A bad number makes the conversion throw,
        // which ends in the same message and exit status 2 as an unknown option.
        for (int i = 1; i + 1 < argc; i += 2) {
            const std::string key = argv[i], value = argv[i + 1];
            if (key == "--rows")
                o.rows = std::stoi(value);
            else if (key == "--cols")
                o.cols = std::stoi(value);
            else if (key == "--seed")
                o.seed = std::stoul(value);
            else if (key == "--max-len")
                o.maxLen = std::stoi(value);
            else if (key == "--legend")
                o.legendFirst = std::stod(value);
            else if (key == "--budget")
                o.budget = std::stol(value);
            else if (key == "--dic")
                o.dic = value;
            else if (key == "--out")
                o.out = value;
            else if (key == "--avoid")
                o.avoidFile = value;
            else if (key == "--fix")
                o.fixed.push_back(ParseFixed(value, false));
            else if (key == "--secret")
                o.fixed.push_back(ParseFixed(value, true));
            else
                throw std::runtime_error("unknown option " + key);
        }
        // The first row and column hold legends, so a smaller grid would have no cell left for a
        // letter.
        if (o.out.empty() || o.rows < 2 || o.cols < 2) throw std::runtime_error("usage");
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\nsee the head of make_tichopis.cpp for the options\n";
        return 2;
    }

    crosscheck::StemList stems = crosscheck::LoadStems(o.dic);
    std::unordered_set<std::string> avoid;
    if (!o.avoidFile.empty()) {
        std::ifstream in(o.avoidFile);
        std::string line;
        while (std::getline(in, line)) {
            // Lines that begin with '#' are skipped as comments. The rest take the same encoding
            // and case as the stems, or the lookup would miss them.
            if (!line.empty() && line[0] != '#') avoid.insert(LowerText(Utf8ToCp1250(line)));
        }
    }
    // A sorted set drops duplicates and fixes the order of the words, so ids and letter codes come
    // out the same for the same input and a seed can be repeated.
    std::set<std::string> chosen;
    for (const std::string& w : stems.lexical) {
        if (w.size() >= 2 && static_cast<int>(w.size()) <= o.maxLen && !avoid.count(w)) {
            chosen.insert(w);
        }
    }
    // Maps a byte to a small code in order of first appearance, with -1 for bytes that occur in no
    // word. This keeps the child table of each trie node as short as the alphabet in use.
    std::vector<int> letterOf(256, -1);
    int letters = 0;
    for (const std::string& w : chosen) {
        for (char c : w) {
            if (letterOf[static_cast<unsigned char>(c)] < 0) {
                letterOf[static_cast<unsigned char>(c)] = letters++;
            }
        }
    }
    // Placed words join after the filter, so neither `--max-len` nor the avoid list keeps them
    // out. Their letters may be new and need codes before the trie is built.
    for (const Fixed& f : o.fixed) {
        chosen.insert(f.word);
        for (char c : f.word) {
            if (letterOf[static_cast<unsigned char>(c)] < 0) {
                letterOf[static_cast<unsigned char>(c)] = letters++;
            }
        }
    }
    std::cerr << chosen.size() << " words of 2 to " << o.maxLen << " letters\n";

    try {
        Filler filler(o, std::vector<std::string>(chosen.begin(), chosen.end()), letterOf);
        // Each attempt has its own seed and a full step budget: starting from seed 5, the attempts
        // use 5, 6, 7 and so on, up to 204.
        for (unsigned attempt = 0; attempt < 200; ++attempt) {
            if (filler.Run(o.seed + attempt)) {
                crosscheck::TpyGrid grid;
                grid.rows = o.rows;
                grid.cols = o.cols;
                grid.solution = filler.Solution();
                std::ofstream out(o.out, std::ios::binary);
                out << crosscheck::FormatTpy(grid);
                // Flushing forces the buffered text out, so a failed write shows here and is not
                // reported as success.
                if (!out.flush()) {
                    std::cerr << "cannot write " << o.out << "\n";
                    return 1;
                }
                std::cerr << "filled with seed " << o.seed + attempt << "\n";
                return 0;
            }
            std::cerr << "seed " << o.seed + attempt << ": no fill in " << filler.Nodes()
                      << " steps\n";
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    // Reached when none of the 200 seeds gave a fill; no output file has been opened in that case.
    return 1;
}
