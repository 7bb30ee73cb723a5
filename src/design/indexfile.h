// The word index as one flat image of bytes: what is written to disk, read back and checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace design {

// The files an index is made of, each by size and content hash: the list, its scores and its
// avoided words. A missing file has its own mark, so that adding one makes the index stale.
struct IndexSources {
    struct Source {
        std::uint64_t size = 0;
        std::uint64_t hash = 0;
        bool exists = false;
        bool operator==(const Source&) const = default;
    };
    Source list, scores, avoided;
    bool operator==(const IndexSources&) const = default;
};

// A fast 64-bit hash of bytes (not cryptographic): damage and edits, not attacks, change it.
std::uint64_t HashBytes(std::span<const std::byte> bytes);
std::uint64_t HashText(std::string_view text);
// The source of those bytes.
IndexSources::Source SourceOf(std::string_view bytes);

// The words and scores an image is made from; the word ids are the line numbers from 0.
struct IndexWords {
    std::string_view text;                // the words one after another
    std::span<const std::uint32_t> ends;  // ends[id] is where word id ends; it starts at ends[id-1]
    std::span<const std::uint8_t> scores;
};

// The image of the index of those words, aligned for the tables it holds.
std::vector<std::uint64_t> MakeIndexImage(const IndexWords& words, const IndexSources& sources);

// The tables of an image, read in place. Every offset and word id in them was checked against
// the image, so reading through them never leaves it.
struct IndexTables {
    struct Bucket {
        std::span<const std::uint32_t> ids;
        std::span<const std::int32_t> table;  // length * 256 slots, -1 or a set's number
        std::span<const std::uint64_t> sets;  // Words64() words per set
        std::size_t Words64() const { return (ids.size() + 63) / 64; }
    };
    IndexSources sources;
    std::string_view text;
    std::span<const std::uint32_t> offsets;  // word count + 1, from 0
    std::span<const std::uint8_t> scores;
    std::span<const std::uint32_t> longer;
    std::vector<Bucket> buckets;               // by length, 0 to the indexed length
    std::string_view keyText;                  // each key: its length byte, then the consonant key
    std::span<const std::uint32_t> keyEnds;    // key count + 1, into keyText
    std::span<const std::uint32_t> keyIdEnds;  // key count + 1, into keyIds
    std::span<const std::uint32_t> keyIds;
};

// The tables of an image, or nothing when it is not a whole, undamaged image of this
// version: wrong magic or version, a size that differs, a checksum that does not match, or a
// table that points outside the image or holds an id out of range. The image must stay alive
// while the tables are used; its start is 8-byte aligned.
std::optional<IndexTables> ReadIndexImage(std::span<const std::byte> image);

// Turns an image written on a machine of the other byte order into this machine's, in place.
// True when the image is now in this machine's order (it may have been already); false when
// it is no image or its checksum does not match the bytes as written.
bool ToNativeOrder(std::span<std::byte> image);

// Sets the checksum of an image that was changed in place, so that a test or a fuzzer reaches
// the checks behind it. Does nothing to a buffer too short for a header.
void SealIndexImage(std::span<std::byte> image);

}  // namespace design
