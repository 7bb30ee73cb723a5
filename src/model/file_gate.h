// Every file the program reads or writes itself passes here: a bounded read of a regular file
// only, and a write of its own files that never goes through a link or onto a special file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How large each kind of file may be. Real files of each kind stay far below; anything larger
// is a mistake or a trap, refused before a byte of it is read.
// 100 rows of 100 cells twice over with their line ends take about 20 kB.
inline constexpr std::uint64_t kCrosswordFileLimit = std::uint64_t{64} * 1024;
// A word list larger than any real one, and the files beside it (scores, avoided and preferred
// words) held to the same bounds.
inline constexpr std::uint64_t kWordListByteLimit = std::uint64_t{64} * 1024 * 1024;
inline constexpr std::size_t kWordListLineLimit = 2'000'000;
// The index of the largest list the program reads is a few times the list's size.
inline constexpr std::uint64_t kIndexFileLimit = std::uint64_t{512} * 1024 * 1024;
// Ten short lines of a look; a recovery record; the times of 500 crosswords with their paths.
inline constexpr std::uint64_t kLookFileLimit = std::uint64_t{64} * 1024;
inline constexpr std::uint64_t kRecordFileLimit = std::uint64_t{64} * 1024;
inline constexpr std::uint64_t kTimesFileLimit = std::uint64_t{8} * 1024 * 1024;

// Why a file was not read, or not written.
enum class FileRefusal {
    None,
    Missing,     // no such file
    NotAFile,    // a folder, a fifo, a device, a socket
    TooLarge,    // larger than the limit of its kind, or grew past it while read
    Unreadable,  // the system refused; errorNumber says why
};

struct GatedRead {
    FileRefusal refusal = FileRefusal::None;
    int errorNumber = 0;  // errno of a refusal by the system
    std::string bytes;
    bool Ok() const { return refusal == FileRefusal::None; }
};

// The whole file at path (links followed), at most limit bytes. A fifo or a device is refused
// without waiting for it: the file is opened without blocking and looked at before it is read.
GatedRead ReadGatedFile(const std::string& path, std::uint64_t limit);

// Memory of its own for a large file read whole: page-aligned (so 8-byte aligned for an image
// read in place), not cleared before the read, and in large pages where the system has them,
// so that reading an index costs few faults.
class FileBuffer {
public:
    FileBuffer() = default;
    explicit FileBuffer(std::size_t capacity);
    FileBuffer(FileBuffer&& other) noexcept;
    FileBuffer& operator=(FileBuffer&& other) noexcept;
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;
    ~FileBuffer();
    std::byte* Data() const { return data_; }
    std::size_t Capacity() const { return capacity_; }

private:
    void* mapping_ = nullptr;
    std::size_t mappingBytes_ = 0;
    std::byte* data_ = nullptr;
    std::size_t capacity_ = 0;
};

// The same as ReadGatedFile into a buffer of its own; bytes holds the file's size.
struct GatedBuffer {
    FileRefusal refusal = FileRefusal::None;
    int errorNumber = 0;
    FileBuffer buffer;
    std::size_t bytes = 0;
    bool Ok() const { return refusal == FileRefusal::None; }
    std::string_view View() const { return {reinterpret_cast<const char*>(buffer.Data()), bytes}; }
};
GatedBuffer ReadGatedBuffer(const std::string& path, std::uint64_t limit);

// What the gate says of path without reading it.
FileRefusal GatedFileProblem(const std::string& path, std::uint64_t limit, int* errorNumber);

// Writes a file the program names itself (a cache, a record, a list it keeps) as a whole or not
// at all: a new file beside it, synced, renamed over it, and the folder synced. Whatever stood
// at path — a link, a fifo, a device node — is replaced as a name, never written through; a
// folder there refuses the write. Returns 0, or the errno of the failure.
int WriteOwnFile(const std::string& path, const std::string& bytes);

// What stands at a path, links followed: where a document the user chose may be saved.
enum class PathKind { Absent, Regular, Folder, Special };
PathKind KindOfPath(const std::string& path);

// Saves a document the user chose as a whole or not at all, like WriteOwnFile, but through a
// link (the file it names is replaced, the link stays) and keeping the permissions of the file
// it replaces; a file the user may not write is refused. Returns 0, EISDIR for a folder, ENODEV
// for a fifo, device or socket, EACCES for a file not to be written, or the errno of the failure.
int WriteDocumentFile(const std::string& path, const std::string& bytes);

// Syncs the folder that holds path, so that a rename into it survives a power cut. Returns 0,
// or the errno of the failure.
int SyncFolderOf(const std::string& path);

// Makes room for a file the program keeps through a library that writes it itself: a link or
// a special file standing at path is removed, so that the library's write makes a file of
// its own. Returns 0, EISDIR for a folder there, or the errno of the failure.
int ClearOwnFileName(const std::string& path);
