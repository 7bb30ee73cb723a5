// Word filtering and Slovak ordering with ICU.
#include "wordlist.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace wordlists {
namespace {

using ConverterPtr = std::unique_ptr<UConverter, decltype(&ucnv_close)>;

// The converter belongs to the returned pointer, which closes it. ICU would by default substitute
// unmappable characters; the stop callback turns them into an error that ListWord can see.
ConverterPtr OpenCp1250() {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr conv(ucnv_open("windows-1250", &status), &ucnv_close);
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no windows-1250 converter");
    // A word with a character outside the code page is dropped, never written with "?".
    ucnv_setFromUCallBack(conv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    return conv;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Cuts the word out of a source line without judging it; ListWord does that. For the hunspell
// kinds "dom/U po:noun" gives "dom". An untagged line read as HunspellTagged gives an empty
// string, which ListWord refuses.
std::string SourceWord(std::string_view line, SourceKind kind) {
    while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
    if (kind == SourceKind::HunspellTagged && line.find(" po:") == std::string_view::npos) {
        return {};
    }
    if (kind != SourceKind::Plain) {
        const auto end = line.find_first_of("/ \t");
        if (end != std::string_view::npos) line = line.substr(0, end);
    }
    return std::string(line);
}

std::optional<std::string> ListWord(std::string_view utf8) {
    if (utf8.empty()) return std::nullopt;
    icu::UnicodeString word = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no NFC normalizer");
    // Composing first matters twice: a separate combining accent would fail the letter test below,
    // and each letter must become a single Windows-1250 byte.
    word = nfc->normalize(word, status);
    if (U_FAILURE(status)) return std::nullopt;

    for (int32_t i = 0; i < word.length();) {
        const UChar32 c = word.char32At(i);
        // Invalid UTF-8 turns into U+FFFD, which is no letter.
        if (!u_isalpha(c) || !u_islower(c)) return std::nullopt;
        // A character outside the basic plane takes two UTF-16 units, so the step depends on the
        // character.
        i += U16_LENGTH(c);
    }

    // Opened once per thread and kept, since a converter carries state and this function runs for
    // every source line.
    static thread_local ConverterPtr conv = OpenCp1250();
    std::string out(static_cast<size_t>(word.length()) * 2 + 1, '\0');
    status = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(conv.get(), out.data(), static_cast<int32_t>(out.size()),
                                      word.getBuffer(), word.length(), &status);
    ucnv_reset(conv.get());
    // One byte per UTF-16 unit is required; the letter count in ScoreOf relies on it.
    if (U_FAILURE(status) || n != word.length()) return std::nullopt;
    out.resize(static_cast<size_t>(n));
    return out;
}

// Sorts by Slovak rules and removes duplicates in place. Windows-1250 byte order would not do: it
// puts accented letters after "z", and Slovak sorts "ch" after "h".
void SortWords(std::vector<std::string>& words) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale("sk", "SK"), status));
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no Slovak collation");
    const auto conv = OpenCp1250();

    // Sort keys once per word; comparing strings through the collator would redo the work.
    std::vector<std::pair<std::string, std::string>> keyed;  // (sort key, word)
    keyed.reserve(words.size());
    for (std::string& word : words) {
        status = U_ZERO_ERROR;
        const icu::UnicodeString text(word.data(), static_cast<int32_t>(word.size()), conv.get(),
                                      status);
        // The first call, without a buffer, only returns the key's length; the second fills it.
        std::string key(static_cast<size_t>(collator->getSortKey(text, nullptr, 0)), '\0');
        collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()),
                             static_cast<int32_t>(key.size()));
        keyed.emplace_back(std::move(key), std::move(word));
    }
    // Pairs compare by key, then by the word's bytes, so equal words end up adjacent and the loop
    // below need only look at the last one kept. Different words with equal keys both stay.
    std::sort(keyed.begin(), keyed.end());
    words.clear();
    for (auto& [key, word] : keyed) {
        if (words.empty() || words.back() != word) words.push_back(std::move(word));
    }
}

// Lines that yield no list word are skipped silently; callers judge the result by its size.
std::vector<std::string> CollectWords(std::istream& source, SourceKind kind) {
    std::vector<std::string> words;
    std::string line;
    while (std::getline(source, line)) {
        if (auto word = ListWord(SourceWord(line, kind))) words.push_back(std::move(*word));
    }
    // Without this check a read that broke off midway would pass for a shorter source.
    if (source.bad()) throw std::runtime_error("read error");
    SortWords(words);
    return words;
}

void WriteWordList(std::ostream& out, const std::vector<std::string>& words) {
    // The CR LF is written out literally, so the stream has to be opened in binary mode, as
    // WriteFile does.
    for (const std::string& word : words) out << word << "\r\n";
}

}  // namespace wordlists
