// The index image: a header, then aligned tables, each named by an offset and a count.
#include "design/indexfile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include "design/wordindex.h"

namespace design {

namespace {

// The format's version: any change of layout or meaning gets a new one, so that an older
// file is rebuilt, never misread.
constexpr std::uint32_t kImageVersion = 2;
// Written in the writer's own byte order; read back swapped, it tells the reader to convert.
constexpr std::uint32_t kByteOrderMark = 0x01020304;
// Compared as single bytes, so ToNativeOrder leaves it alone when it turns the rest of the header;
// only ReadIndexImage checks it.
constexpr std::array<char, 8> kMagic = {'T', 'I', 'C', 'H', 'I', 'D', 'X', '\x1a'};

// The values are positions in Header::sections and in kElementBytes, so their order is part of the
// file format. A new table needs its element size at the same position there, and a new
// kImageVersion.
enum Section : std::size_t {
    kText,
    kOffsets,
    kScores,
    kLonger,
    kBuckets,
    kBucketIds,
    kTables,
    kSets,
    kKeyText,
    kKeyEnds,
    kKeyIdEnds,
    kKeyIds,
    kSectionCount
};

struct SectionEntry {
    std::uint64_t offset;  // bytes from the image's start, a multiple of 8
    std::uint64_t count;   // elements
};

// Copied to and from the image as raw bytes, so the order and width of the fields are the format
// itself. ToNativeOrder turns them in runs of equal width, from byteOrder, imageBytes,
// sourcesPresent and sections on; a field moved into a run of the other width would be turned
// wrongly.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t byteOrder;
    std::uint32_t version;
    std::uint32_t headerBytes;
    std::uint32_t indexedLength;
    std::uint64_t imageBytes;
    std::uint64_t checksum;  // of the whole image, with this field taken as 0
    std::array<std::uint64_t, 3> sourceSizes;
    std::array<std::uint64_t, 3> sourceHashes;
    std::uint32_t sourcesPresent;  // bit i: source i exists
    // Fills the gap before the 8-byte fields of sections. It is written as 0, so that the checksum
    // covers no stray bytes.
    std::uint32_t unused;
    std::array<SectionEntry, kSectionCount> sections;
};

// One per word length, the length being its position in the table. The starts count elements of
// the shared tables, not bytes: tableStart counts 32-bit slots and setsStart 64-bit words. The
// four narrow fields stand before the two wide ones because SwapSections turns each half with its
// own width.
struct BucketEntry {
    std::uint32_t idsStart;
    std::uint32_t idsCount;
    std::uint32_t setCount;
    std::uint32_t unused;
    std::uint64_t tableStart;
    std::uint64_t setsStart;
};

// The element size of each table, for turning an image of the other byte order around.
constexpr std::array<std::size_t, kSectionCount> kElementBytes = {1, 4, 1, 4, 0, 4,
                                                                  4, 8, 1, 4, 4, 4};
// A header that fills whole 8-byte words lets the first table follow it directly. The 32 bytes of
// a bucket entry are its fields alone, four of 4 bytes and two of 8, with no hidden padding to be
// written or hashed.
static_assert(sizeof(Header) % 8 == 0 && sizeof(BucketEntry) == 32);

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;

// Each step can be undone (a shift folded in by xor, a product with an odd number), so two
// different values never mix to the same one.
std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime1;
    h ^= h >> 32;
    return h;
}

template <typename T>
T Swapped(T value) {
    T out = 0;
    // Each pass moves the lowest byte of value to the low end of out, so the first byte taken ends
    // up highest: 0x01020304 gives 04, 0403, 040302 and then 0x04030201.
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out = static_cast<T>(out << 8 | (value & 0xff));
        value = static_cast<T>(value >> 8);
    }
    return out;
}

// Turns each element of size bytes in [at, at + length) around.
void SwapRun(std::byte* at, std::size_t length, std::size_t size) {
    // A rest shorter than size stays as it is, and a size of 1 changes nothing, which is what the
    // text and score tables need.
    for (std::size_t i = 0; i + size <= length; i += size) std::reverse(at + i, at + i + size);
}

// The checksum field is skipped, not read as zero, so the result is the same before and after the
// field is filled. The image must hold at least a whole Header; the callers see to that. HashBytes
// reads little end first, so the same bytes give the same number on a machine of either byte
// order.
std::uint64_t ChecksumOf(std::span<const std::byte> image) {
    const std::size_t at = offsetof(Header, checksum);
    const std::uint64_t before = HashBytes(image.first(at));
    const std::uint64_t after = HashBytes(image.subspan(at + sizeof(std::uint64_t)));
    return Mix(before * kPrime1 + after);
}

// Appends tables to an image, each at a multiple of 8 bytes.
class ImageWriter {
public:
    // Room for the header is taken first, as zeros, so the offsets Put hands out already count
    // from the image's start.
    ImageWriter() : words_((sizeof(Header) + 7) / 8, 0) {}

    template <typename T>
    SectionEntry Put(std::span<const T> items) {
        const std::size_t bytes = items.size_bytes();
        // Taken before the resize, while the size still marks where this table will begin.
        const SectionEntry entry{words_.size() * 8, items.size()};
        // Rounded up to whole 64-bit words, with the rest left zero: 13 bytes of text take two
        // words and 3 zero bytes, while the entry's count stays 13. The fixed filling matters
        // because the checksum covers it.
        words_.resize(words_.size() + (bytes + 7) / 8, 0);
        // An empty table may have a null data pointer, which memcpy must not be given; its entry
        // still holds a valid offset and a count of 0.
        if (bytes != 0) std::memcpy(words_.data() + entry.offset / 8, items.data(), bytes);
        return entry;
    }
    std::vector<std::uint64_t> Finish(Header header) {
        // The size has to be final before the checksum is taken, since the checksum covers it. The
        // header is therefore copied in twice, the second time with the sum. The words are moved
        // out, so the writer is done after this.
        header.imageBytes = words_.size() * 8;
        header.checksum = 0;
        std::memcpy(words_.data(), &header, sizeof(Header));
        const auto image = std::as_writable_bytes(std::span(words_));
        header.checksum = ChecksumOf(image);
        std::memcpy(words_.data(), &header, sizeof(Header));
        return std::move(words_);
    }

private:
    std::vector<std::uint64_t> words_;
};

std::string_view WordOf(const IndexWords& words, std::uint32_t id) {
    // ends[id] is where word id stops, and a word starts where the one before it stopped: with the
    // text "catdog" and ends {3, 6}, word 1 starts at 3 and is 3 bytes long. The id must be below
    // ends.size().
    const std::uint32_t start = id == 0 ? 0 : words.ends[id - 1];
    return words.text.substr(start, words.ends[id] - start);
}

// The per-length tables: word ids, for each position and byte the number of a bit set, and
// the sets, bit i for the bucket's word i.
void PutBuckets(const IndexWords& words, ImageWriter& writer, Header& header) {
    const std::size_t count = words.ends.size();
    std::vector<std::vector<std::uint32_t>> ids(WordIndex::kIndexedLength + 1);
    std::vector<std::uint32_t> longer;
    // Ids are handed out in rising order, so each bucket keeps list order; a word's place in its
    // bucket later becomes its bit number in the sets.
    for (std::uint32_t id = 0; id < count; ++id) {
        const std::size_t length = WordOf(words, id).size();
        (length <= WordIndex::kIndexedLength ? ids[length] : longer).push_back(id);
    }
    std::vector<BucketEntry> entries(WordIndex::kIndexedLength + 1, BucketEntry{});
    std::vector<std::uint32_t> allIds;
    std::vector<std::int32_t> tables;
    std::vector<std::uint64_t> sets;
    for (std::size_t length = 0; length <= WordIndex::kIndexedLength; ++length) {
        const std::vector<std::uint32_t>& bucket = ids[length];
        // A length without words keeps its zeroed entry, which ReadBuckets accepts without looking
        // for a table or sets.
        if (bucket.empty()) continue;
        BucketEntry& entry = entries[length];
        entry.idsStart = static_cast<std::uint32_t>(allIds.size());
        entry.idsCount = static_cast<std::uint32_t>(bucket.size());
        allIds.insert(allIds.end(), bucket.begin(), bucket.end());
        entry.tableStart = tables.size();
        // Each position has 256 slots, one per byte value, so words of 3 bytes take 768. A slot of
        // -1 means that no word of the bucket has that byte there.
        tables.resize(tables.size() + length * 256, -1);
        // Fetched after the resize, which may move the storage; the pointer holds only until the
        // next length grows the vector.
        std::int32_t* table = tables.data() + entry.tableStart;
        std::int32_t setCount = 0;
        for (std::uint32_t id : bucket) {
            const std::string_view word = WordOf(words, id);
            for (std::size_t p = 0; p < length; ++p) {
                std::int32_t& slot = table[p * 256 + static_cast<unsigned char>(word[p])];
                // Sets are numbered as their position and byte first turn up. For "cat" and "car"
                // the first word gives c, a and t the numbers 0, 1 and 2, the second finds c and a
                // again and gives r number 3, so setCount becomes 4.
                if (slot < 0) slot = setCount++;
            }
        }
        entry.setCount = static_cast<std::uint32_t>(setCount);
        entry.setsStart = sets.size();
        // The 64-bit words one set takes, with a bit for each word of the bucket: 64 words need 1,
        // 70 need 2.
        const std::size_t words64 = (bucket.size() + 63) / 64;
        sets.resize(sets.size() + static_cast<std::size_t>(setCount) * words64, 0);
        std::uint64_t* bits = sets.data() + entry.setsStart;
        // A second pass, since the sets can only be sized once all of them are numbered. It looks
        // up the same bytes as the first, so no slot is still -1 here.
        for (std::size_t i = 0; i < bucket.size(); ++i) {
            const std::string_view word = WordOf(words, bucket[i]);
            for (std::size_t p = 0; p < length; ++p) {
                const auto slot =
                    static_cast<std::size_t>(table[p * 256 + static_cast<unsigned char>(word[p])]);
                // Set number slot starts slot * words64 words in; the bucket's word 69 is bit 5 of
                // that set's second word.
                bits[slot * words64 + i / 64] |= std::uint64_t{1} << (i % 64);
            }
        }
    }
    header.sections[kLonger] = writer.Put(std::span<const std::uint32_t>(longer));
    header.sections[kBuckets] = writer.Put(std::span<const BucketEntry>(entries));
    header.sections[kBucketIds] = writer.Put(std::span<const std::uint32_t>(allIds));
    header.sections[kTables] = writer.Put(std::span<const std::int32_t>(tables));
    header.sections[kSets] = writer.Put(std::span<const std::uint64_t>(sets));
}

// The consonant keys, sorted, each with its words in list order.
void PutKeys(const IndexWords& words, ImageWriter& writer, Header& header) {
    std::vector<std::pair<std::string, std::uint32_t>> pairs;
    pairs.reserve(words.ends.size());
    for (std::uint32_t id = 0; id < words.ends.size(); ++id) {
        const std::string_view word = WordOf(words, id);
        // Empty words and those beyond the indexed length get no key, so a lookup by key cannot
        // find them.
        if (word.empty() || word.size() > WordIndex::kIndexedLength) continue;
        // The length leads the key, so words of different lengths never share one, and sorting
        // puts all keys of one length side by side.
        std::string key(1, static_cast<char>(static_cast<unsigned char>(word.size())));
        key += ConsonantKey(word);
        pairs.emplace_back(std::move(key), id);
    }
    // Stable, so that words with equal keys stay in the rising id order in which they were added.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string keyText;
    std::vector<std::uint32_t> keyEnds{0};
    std::vector<std::uint32_t> idEnds{0};
    std::vector<std::uint32_t> ids;
    ids.reserve(pairs.size());
    // Equal keys now stand together, so a key is stored once, where it first differs from its
    // neighbour, and that is also where the ids of the key before it end. Pairs (A, 4), (A, 9),
    // (B, 2) give the ids {4, 9, 2} and idEnds {0, 2, 3}: key k owns the ids from idEnds[k] up to
    // idEnds[k + 1].
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i == 0 || pairs[i].first != pairs[i - 1].first) {
            if (i != 0) idEnds.push_back(static_cast<std::uint32_t>(ids.size()));
            keyText += pairs[i].first;
            keyEnds.push_back(static_cast<std::uint32_t>(keyText.size()));
        }
        ids.push_back(pairs[i].second);
    }
    // Closes the last key, which no later one does. Without any pairs both end lists stay {0}, so
    // they keep the equal lengths ReadKeys asks for.
    if (!pairs.empty()) idEnds.push_back(static_cast<std::uint32_t>(ids.size()));
    header.sections[kKeyText] = writer.Put(std::span<const char>(keyText));
    header.sections[kKeyEnds] = writer.Put(std::span<const std::uint32_t>(keyEnds));
    header.sections[kKeyIdEnds] = writer.Put(std::span<const std::uint32_t>(idEnds));
    header.sections[kKeyIds] = writer.Put(std::span<const std::uint32_t>(ids));
}

// A table of the image, or nothing when it would reach past the image's end.
template <typename T>
std::optional<std::span<const T>> SectionOf(std::span<const std::byte> image, const Header& header,
                                            Section which) {
    const SectionEntry& entry = header.sections[which];
    // The offset is checked before it is subtracted below, where a larger one would wrap around.
    // Being a multiple of 8, it leaves the table as well aligned for T as the image's start is.
    if (entry.offset % 8 != 0 || entry.offset > image.size()) return std::nullopt;
    // Divides the room left instead of multiplying the count, as a huge count times sizeof(T)
    // could wrap and seem to fit.
    if (entry.count > (image.size() - entry.offset) / sizeof(T)) return std::nullopt;
    // The span points into the image and copies nothing, so the image must outlive the tables made
    // of it.
    const auto* start = reinterpret_cast<const T*>(image.data() + entry.offset);
    return std::span<const T>(start, static_cast<std::size_t>(entry.count));
}

bool Ascending(std::span<const std::uint32_t> ends, std::size_t limit) {
    // The first start must be 0, and equal neighbours are allowed, which is an empty item. Since
    // the values never fall, testing the last against the limit covers them all.
    if (ends.empty() || ends.front() != 0) return false;
    for (std::size_t i = 1; i < ends.size(); ++i) {
        if (ends[i] < ends[i - 1]) return false;
    }
    return ends.back() <= limit;
}

bool IdsBelow(std::span<const std::uint32_t> ids, std::size_t count) {
    return std::all_of(ids.begin(), ids.end(), [count](std::uint32_t id) { return id < count; });
}

std::size_t LengthOf(const IndexTables& tables, std::uint32_t id) {
    // Reads one offset past id, so id must be below the number of words, and offsets must already
    // be known to hold one more entry than there are words.
    return tables.offsets[id + 1] - tables.offsets[id];
}

bool ReadBuckets(const std::vector<BucketEntry>& entries, std::span<const std::uint32_t> ids,
                 std::span<const std::int32_t> slots, std::span<const std::uint64_t> sets,
                 IndexTables& tables) {
    // The scores and offsets must be set and checked by the caller before this, because the word
    // count and LengthOf rest on them.
    const std::size_t count = tables.scores.size();
    tables.buckets.assign(entries.size(), {});
    for (std::size_t length = 0; length < entries.size(); ++length) {
        const BucketEntry& entry = entries[length];
        if (entry.idsStart > ids.size() || entry.idsCount > ids.size() - entry.idsStart) {
            return false;
        }
        IndexTables::Bucket& bucket = tables.buckets[length];
        bucket.ids = ids.subspan(entry.idsStart, entry.idsCount);
        for (std::uint32_t id : bucket.ids) {
            // The id is tested first, as LengthOf would read outside the offsets for a larger one.
            // A word of another length in the bucket would not match a table of length * 256
            // slots.
            if (id >= count || LengthOf(tables, id) != length) return false;
        }
        if (bucket.ids.empty()) continue;
        const std::size_t tableSize = length * 256;
        if (entry.tableStart > slots.size() || tableSize > slots.size() - entry.tableStart) {
            return false;
        }
        bucket.table = slots.subspan(static_cast<std::size_t>(entry.tableStart), tableSize);
        for (std::int32_t slot : bucket.table) {
            // Compared in 64 bits, so a setCount above the range of a signed 32-bit number does
            // not turn negative. With this check, each slot is either -1 or names a set inside the
            // span taken below.
            if (slot < -1 || slot >= static_cast<std::int64_t>(entry.setCount)) return false;
        }
        // Words64 is asked only now, after the bucket has its ids. The product is taken in 64
        // bits, as two 32-bit counts could wrap to a small number.
        const std::uint64_t setWords = std::uint64_t{entry.setCount} * bucket.Words64();
        if (entry.setsStart > sets.size() || setWords > sets.size() - entry.setsStart) return false;
        bucket.sets = sets.subspan(static_cast<std::size_t>(entry.setsStart),
                                   static_cast<std::size_t>(setWords));
    }
    return true;
}

bool ReadKeys(IndexTables& tables) {
    const std::size_t keys = tables.keyEnds.size();
    // Both lists have one entry more than there are keys, so an index without keys has one entry
    // in each, and none at all is an error.
    if (keys == 0 || tables.keyIdEnds.size() != keys) return false;
    if (!Ascending(tables.keyEnds, tables.keyText.size()) ||
        !Ascending(tables.keyIdEnds, tables.keyIds.size()) ||
        !IdsBelow(tables.keyIds, tables.scores.size())) {
        return false;
    }
    std::string_view previous;
    for (std::size_t k = 0; k + 1 < keys; ++k) {
        const std::string_view key =
            tables.keyText.substr(tables.keyEnds[k], tables.keyEnds[k + 1] - tables.keyEnds[k]);
        // A lookup halves the range by order and trusts the length byte of what it finds.
        if (key.empty() || (k != 0 && !(previous < key))) return false;
        previous = key;
        const auto length = static_cast<unsigned char>(key.front());
        for (std::uint32_t i = tables.keyIdEnds[k]; i < tables.keyIdEnds[k + 1]; ++i) {
            // The words of a key must have the length its first byte names, as PutKeys wrote them.
            if (LengthOf(tables, tables.keyIds[i]) != length) return false;
        }
    }
    return true;
}

}  // namespace

// Whole 64-byte stripes go through eight lanes, which are then folded into one value; the rest is
// added byte by byte. Of 130 bytes, two stripes take 128 and the tail loop 2. These numbers are
// stored as checksums and source hashes and name the cache files, so after any change to the
// arithmetic existing index files no longer match.
std::uint64_t HashBytes(std::span<const std::byte> bytes) {
    // Eight lanes of 32 x 32-bit products, which the compiler turns into vector multiplies:
    // the files are hashed at every start, so the hash runs at the speed of memory.
    constexpr std::array<std::uint64_t, 8> kKeys = {
        0xbe4ba423396cfeb8ULL, 0x1cad21f72c81017cULL, 0xdb979083e96dd4deULL, 0x1f67b3b7a4a44072ULL,
        0x78e5c0cc4ee679cbULL, 0x2172ffcc7dd05a82ULL, 0x8e2443f7744608b8ULL, 0x4c263a81e69035e0ULL};
    std::array<std::uint64_t, 8> lanes = {kPrime1,           kPrime2,     ~kPrime1,    ~kPrime2,
                                          kPrime1 ^ kPrime2, kPrime2 * 3, kPrime1 * 5, 1};
    std::size_t at = 0;
    std::size_t stripes = 0;
    for (; at + 64 <= bytes.size(); at += 64) {
        std::array<std::uint64_t, 8> words;
        std::memcpy(words.data(), bytes.data() + at, 64);
        // Words are taken little end first on every machine, so a hash names the same bytes.
        if constexpr (std::endian::native == std::endian::big) {
            for (std::uint64_t& word : words) word = Swapped(word);
        }
        for (std::size_t lane = 0; lane < 8; ++lane) {
            const std::uint64_t keyed = words[lane] ^ kKeys[lane];
            // The plain word goes to the neighbouring lane (0 to 1, 1 to 0), so it still counts
            // when one half of keyed is 0 and the product below loses the other half.
            lanes[lane ^ 1] += words[lane];
            lanes[lane] += (keyed & 0xffffffffULL) * (keyed >> 32);
        }
        // Stirred now and then, so that no lane's high bits stay out of the sum.
        if (++stripes % 16 == 0) {
            for (std::size_t lane = 0; lane < 8; ++lane) {
                lanes[lane] = (lanes[lane] ^ (lanes[lane] >> 47) ^ kKeys[lane]) * 0x9E3779B1ULL;
            }
        }
    }
    // Starting from the length keeps inputs apart that differ only in how many zero bytes they end
    // with.
    std::uint64_t h = bytes.size() * kPrime1;
    // Each lane is mixed into the result of those before it, so the order of the lanes counts,
    // which a plain sum would lose.
    for (std::uint64_t lane : lanes) h = Mix(h ^ lane) + kPrime2;
    for (; at < bytes.size(); ++at) {
        h = (h ^ static_cast<std::uint64_t>(bytes[at])) * kPrime1;
        h = std::rotl(h, 23);
    }
    return Mix(h);
}

std::uint64_t HashText(std::string_view text) {
    return HashBytes(std::as_bytes(std::span(text.data(), text.size())));
}

IndexSources::Source SourceOf(std::string_view bytes) {
    // An empty file counts as existing, with size 0, so it stays distinct from one that is not
    // there.
    return {bytes.size(), HashText(bytes), true};
}

std::vector<std::uint64_t> MakeIndexImage(const IndexWords& words, const IndexSources& sources) {
    // Zeroed throughout, so the unused field and the source bits start at 0 and the same words and
    // sources give the same image.
    Header header{};
    header.magic = kMagic;
    header.byteOrder = kByteOrderMark;
    header.version = kImageVersion;
    header.headerBytes = sizeof(Header);
    header.indexedLength = WordIndex::kIndexedLength;
    const std::array<const IndexSources::Source*, 3> parts = {&sources.list, &sources.scores,
                                                              &sources.avoided};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        header.sourceSizes[i] = parts[i]->size;
        header.sourceHashes[i] = parts[i]->hash;
        // With the list and the avoided words there but no scores, bits 0 and 2 are set, which
        // makes 5.
        header.sourcesPresent |= parts[i]->exists ? 1U << i : 0U;
    }
    ImageWriter writer;
    // A leading 0 turns the ends into starts and ends at once: ends {3, 6} become offsets {0, 3,
    // 6}, and word id lies between entries id and id + 1.
    std::vector<std::uint32_t> offsets{0};
    offsets.insert(offsets.end(), words.ends.begin(), words.ends.end());
    header.sections[kText] = writer.Put(std::span<const char>(words.text));
    header.sections[kOffsets] = writer.Put(std::span<const std::uint32_t>(offsets));
    header.sections[kScores] = writer.Put(words.scores);
    PutBuckets(words, writer, header);
    PutKeys(words, writer, header);
    return writer.Finish(header);
}

std::optional<IndexTables> ReadIndexImage(std::span<const std::byte> image) {
    Header header;
    if (image.size() < sizeof(Header)) return std::nullopt;
    std::memcpy(&header, image.data(), sizeof(Header));
    // The cheap tests come first, and the checksum, which reads the whole image, last. The size
    // must match exactly, so a file cut short or with bytes added is refused. An image in the
    // other byte order fails here too, so ToNativeOrder has to run before.
    if (header.magic != kMagic || header.byteOrder != kByteOrderMark ||
        header.version != kImageVersion || header.headerBytes != sizeof(Header) ||
        header.imageBytes != image.size() || header.indexedLength != WordIndex::kIndexedLength ||
        header.checksum != ChecksumOf(image)) {
        return std::nullopt;
    }
    IndexTables tables;
    const std::array<IndexSources::Source*, 3> parts = {
        &tables.sources.list, &tables.sources.scores, &tables.sources.avoided};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        *parts[i] = {header.sourceSizes[i], header.sourceHashes[i],
                     (header.sourcesPresent >> i & 1U) != 0};
    }
    const auto text = SectionOf<char>(image, header, kText);
    const auto offsets = SectionOf<std::uint32_t>(image, header, kOffsets);
    const auto scores = SectionOf<std::uint8_t>(image, header, kScores);
    const auto longer = SectionOf<std::uint32_t>(image, header, kLonger);
    const auto buckets = SectionOf<BucketEntry>(image, header, kBuckets);
    const auto bucketIds = SectionOf<std::uint32_t>(image, header, kBucketIds);
    const auto slots = SectionOf<std::int32_t>(image, header, kTables);
    const auto sets = SectionOf<std::uint64_t>(image, header, kSets);
    const auto keyText = SectionOf<char>(image, header, kKeyText);
    const auto keyEnds = SectionOf<std::uint32_t>(image, header, kKeyEnds);
    const auto keyIdEnds = SectionOf<std::uint32_t>(image, header, kKeyIdEnds);
    const auto keyIds = SectionOf<std::uint32_t>(image, header, kKeyIds);
    if (!text || !offsets || !scores || !longer || !buckets || !bucketIds || !slots || !sets ||
        !keyText || !keyEnds || !keyIdEnds || !keyIds) {
        return std::nullopt;
    }
    tables.text = std::string_view(text->data(), text->size());
    tables.offsets = *offsets;
    tables.scores = *scores;
    // Checked before the buckets and keys are read, since both measure words through these
    // offsets.
    if (offsets->size() != scores->size() + 1 || !Ascending(*offsets, text->size())) {
        return std::nullopt;
    }
    if (std::any_of(scores->begin(), scores->end(), [](std::uint8_t s) { return s > 100; })) {
        return std::nullopt;
    }
    tables.longer = *longer;
    // There is one bucket for each length from 0 to kIndexedLength, so the length can be used
    // directly as an index.
    if (!IdsBelow(*longer, scores->size()) || buckets->size() != WordIndex::kIndexedLength + 1) {
        return std::nullopt;
    }
    // The entries are copied: the image's bytes hold them at no particular alignment of C++.
    std::vector<BucketEntry> entries(buckets->begin(), buckets->end());
    if (!ReadBuckets(entries, *bucketIds, *slots, *sets, tables)) return std::nullopt;
    tables.keyText = std::string_view(keyText->data(), keyText->size());
    tables.keyEnds = *keyEnds;
    tables.keyIdEnds = *keyIdEnds;
    tables.keyIds = *keyIds;
    if (!ReadKeys(tables)) return std::nullopt;
    return tables;
}

namespace {

// Turns the tables of a checked header around in place; false when one reaches outside.
bool SwapSections(std::span<std::byte> image, const Header& header) {
    for (std::size_t which = 0; which < kSectionCount; ++which) {
        const SectionEntry& entry = header.sections[which];
        // kElementBytes holds 0 for the buckets, whose fields differ in width, so the size of the
        // whole entry stands in; the division below would otherwise be by zero.
        const std::size_t size = which == kBuckets ? sizeof(BucketEntry) : kElementBytes[which];
        if (entry.offset % 8 != 0 || entry.offset > image.size() ||
            entry.count > (image.size() - entry.offset) / size) {
            return false;
        }
        std::byte* start = image.data() + entry.offset;
        const auto length = static_cast<std::size_t>(entry.count) * size;
        if (which != kBuckets) {
            SwapRun(start, length, size);
            continue;
        }
        for (std::size_t at = 0; at < length; at += sizeof(BucketEntry)) {
            SwapRun(start + at, offsetof(BucketEntry, tableStart), sizeof(std::uint32_t));
            SwapRun(start + at + offsetof(BucketEntry, tableStart),
                    sizeof(BucketEntry) - offsetof(BucketEntry, tableStart), sizeof(std::uint64_t));
        }
    }
    return true;
}

}  // namespace

// An image already in this machine's order is passed on with nothing else checked, as
// ReadIndexImage does that. When the result is false the bytes may be partly turned, so the caller
// has to drop them, as ReadIndexFile does.
bool ToNativeOrder(std::span<std::byte> image) {
    if (image.size() < sizeof(Header)) return false;
    std::uint32_t mark = 0;
    std::memcpy(&mark, image.data() + offsetof(Header, byteOrder), sizeof(mark));
    if (mark == kByteOrderMark) return true;
    if (mark != Swapped(kByteOrderMark)) return false;
    // The checksum is of the bytes as they were written, so it is checked before they move.
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, image.data() + offsetof(Header, checksum), sizeof(checksum));
    if (Swapped(checksum) != ChecksumOf(image)) return false;
    std::byte* const start = image.data();
    const std::size_t wide = offsetof(Header, imageBytes);
    const std::size_t narrow = offsetof(Header, sourcesPresent);
    const std::size_t tables = offsetof(Header, sections);
    // The header is turned in four runs, of 4, 8, 4 and 8 bytes an element, and the magic before
    // them stays as it is.
    SwapRun(start + offsetof(Header, byteOrder), wide - offsetof(Header, byteOrder), 4);
    SwapRun(start + wide, narrow - wide, 8);
    SwapRun(start + narrow, tables - narrow, 4);
    SwapRun(start + tables, sizeof(Header) - tables, 8);
    // Copied only after the runs are turned, so that the sizes and offsets SwapSections relies on
    // are in native order.
    Header header;
    std::memcpy(&header, start, sizeof(Header));
    if (header.headerBytes != sizeof(Header) || header.imageBytes != image.size() ||
        !SwapSections(image, header)) {
        return false;
    }
    // The bytes have moved, so the writer's checksum no longer fits them and ReadIndexImage would
    // refuse the image without a new one.
    SealIndexImage(image);
    return true;
}

void SealIndexImage(std::span<std::byte> image) {
    // An image too short for a header has no checksum field and is left unchanged.
    if (image.size() < sizeof(Header)) return;
    const std::uint64_t checksum = ChecksumOf(image);
    std::memcpy(image.data() + offsetof(Header, checksum), &checksum, sizeof(checksum));
}

}  // namespace design
