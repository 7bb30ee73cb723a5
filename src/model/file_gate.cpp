// The bounded reader and the own-file writer, on the system's calls: the descriptor that was
// looked at is the one read, so nothing can be swapped in between the look and the read.
#include "model/file_gate.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <random>
#include <utility>

namespace {

// An open descriptor, closed when this goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

FileRefusal RefusalOfErrno(int error) {
    return error == ENOENT || error == ENOTDIR ? FileRefusal::Missing : FileRefusal::Unreadable;
}

struct Opened {
    FileRefusal refusal = FileRefusal::None;
    int errorNumber = 0;
    int fd = -1;
    std::uint64_t size = 0;
};

// Opens without blocking, so that a fifo with no writer answers at once, and refuses what the
// descriptor shows is no regular file or is over the limit.
Opened OpenGated(const std::string& path, std::uint64_t limit) {
    Opened opened;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        opened.errorNumber = errno;
        opened.refusal = RefusalOfErrno(opened.errorNumber);
        return opened;
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) {
        opened.errorNumber = errno;
        opened.refusal = FileRefusal::Unreadable;
        return opened;
    }
    if (!S_ISREG(status.st_mode)) {
        opened.refusal = FileRefusal::NotAFile;
        return opened;
    }
    opened.size = static_cast<std::uint64_t>(status.st_size);
    if (opened.size > limit) {
        opened.refusal = FileRefusal::TooLarge;
        return opened;
    }
    opened.fd = fd.Release();
    return opened;
}

// Reads into buffer up to capacity bytes; the count read, or -1 with errno set.
long long ReadUpTo(int fd, char* buffer, std::size_t capacity) {
    std::size_t total = 0;
    while (total < capacity) {
        const ssize_t count = ::read(fd, buffer + total, capacity - total);
        if (count < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (count == 0) break;
        total += static_cast<std::size_t>(count);
    }
    return static_cast<long long>(total);
}

// Reads the whole opened file into the buffer resize makes, one byte more than the limit so
// that a file that grew after the look is caught. Returns the refusal and sets the count.
template <typename Resize>
FileRefusal ReadOpened(const Opened& opened, std::uint64_t limit, int& errorNumber,
                       std::size_t& count, Resize resize) {
    Descriptor fd(opened.fd);
    // The size the look gave, and a little more for a file that grows a little: never the
    // whole limit up front, which would cost the limit's memory for a small file.
    std::size_t capacity = static_cast<std::size_t>(opened.size) + 1;
    count = 0;
    for (;;) {
        char* buffer = resize(capacity);
        const long long got = ReadUpTo(fd.Get(), buffer + count, capacity - count);
        if (got < 0) {
            errorNumber = errno;
            return FileRefusal::Unreadable;
        }
        count += static_cast<std::size_t>(got);
        if (count > limit) return FileRefusal::TooLarge;
        if (count < capacity) return FileRefusal::None;
        capacity = static_cast<std::size_t>(
            std::min<std::uint64_t>(limit + 1, std::uint64_t{capacity} * 2));
    }
}

// A new file "<path>.XXXXXX" made here (O_EXCL: a link planted under its name fails it), with
// the permissions any new file of the user gets; the descriptor, or -1 with errno set.
int CreateTemporary(const std::string& path, std::string& temp) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path + '.';
        for (int i = 0; i < 6; ++i) temp += kLetters[random() % (sizeof(kLetters) - 1)];
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Opens path through the gate and reads it whole into what resize gives, setting the refusal
// and error of read; the count of bytes read, 0 for a refused file.
template <typename Read, typename Resize>
std::size_t ReadThroughGate(const std::string& path, std::uint64_t limit, Read& read,
                            Resize resize) {
    const Opened opened = OpenGated(path, limit);
    read.refusal = opened.refusal;
    read.errorNumber = opened.errorNumber;
    if (!read.Ok()) return 0;
    std::size_t count = 0;
    read.refusal = ReadOpened(opened, limit, read.errorNumber, count, resize);
    return read.Ok() ? count : 0;
}

}  // namespace

GatedRead ReadGatedFile(const std::string& path, std::uint64_t limit) {
    GatedRead read;
    const std::size_t count = ReadThroughGate(path, limit, read, [&](std::size_t size) {
        read.bytes.resize(size);
        return read.bytes.data();
    });
    read.bytes.resize(count);
    return read;
}

FileBuffer::FileBuffer(std::size_t capacity) {
    // Large pages are 2 MB: the mapping is made that much larger to start on a boundary.
    constexpr std::size_t kLarge = std::size_t{2} << 20;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t wanted = (std::max<std::size_t>(capacity, 1) + page - 1) / page * page;
    const std::size_t extra = wanted >= kLarge ? kLarge : 0;
    void* mapping =
        ::mmap(nullptr, wanted + extra, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    mapping_ = mapping;
    mappingBytes_ = wanted + extra;
    const auto start = reinterpret_cast<std::uintptr_t>(mapping);
    const std::uintptr_t skip = extra == 0 ? 0 : (kLarge - start % kLarge) % kLarge;
    data_ = static_cast<std::byte*>(mapping) + skip;
    capacity_ = capacity;
    if (extra != 0) ::madvise(data_, wanted, MADV_HUGEPAGE);
}

FileBuffer::FileBuffer(FileBuffer&& other) noexcept { *this = std::move(other); }

FileBuffer& FileBuffer::operator=(FileBuffer&& other) noexcept {
    if (this != &other) {
        if (mapping_ != nullptr) ::munmap(mapping_, mappingBytes_);
        mapping_ = std::exchange(other.mapping_, nullptr);
        mappingBytes_ = std::exchange(other.mappingBytes_, 0);
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

FileBuffer::~FileBuffer() {
    if (mapping_ != nullptr) ::munmap(mapping_, mappingBytes_);
}

GatedBuffer ReadGatedBuffer(const std::string& path, std::uint64_t limit) {
    GatedBuffer read;
    read.bytes = ReadThroughGate(path, limit, read, [&](std::size_t size) {
        // Grown only for a file that grew while it was read: what was read moves along.
        FileBuffer larger(size);
        if (read.buffer.Data() != nullptr) {
            std::memcpy(larger.Data(), read.buffer.Data(), read.buffer.Capacity());
        }
        read.buffer = std::move(larger);
        return reinterpret_cast<char*>(read.buffer.Data());
    });
    return read;
}

FileRefusal GatedFileProblem(const std::string& path, std::uint64_t limit, int* errorNumber) {
    const Opened opened = OpenGated(path, limit);
    if (opened.fd >= 0) ::close(opened.fd);
    if (errorNumber != nullptr) *errorNumber = opened.errorNumber;
    return opened.refusal;
}

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

// Writes bytes to a new file beside path, syncs it and renames it over path; mode, when not
// negative, is given to the new file before it takes the name.
int ReplaceByRename(const std::string& path, const std::string& bytes, int mode) {
    std::string temp;
    Descriptor fd(CreateTemporary(path, temp));
    if (fd.Get() < 0) return errno;
    const auto fail = [&temp](int error) {
        ::unlink(temp.c_str());
        return error;
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return fail(count < 0 ? errno : EIO);
        written += static_cast<std::size_t>(count);
    }
    if (mode >= 0 && ::fchmod(fd.Get(), static_cast<mode_t>(mode)) != 0) return fail(errno);
    if (::fsync(fd.Get()) != 0) return fail(errno);
    if (::close(fd.Release()) != 0) return fail(errno);
    // rename replaces the name at path, whatever it names, and never what a link points to.
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
    return SyncFolderOf(path);
}

// The file a chain of links ends at (path itself when it is no link); a link that leads
// nowhere ends at the name it gives, which the save then creates.
std::string EndOfLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        std::string target(4096, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0) return path;
        target.resize(static_cast<std::size_t>(length));
        if (target.front() != '/') target.insert(0, FolderOf(path) + '/');
        path = std::move(target);
    }
    return path;
}

}  // namespace

int SyncFolderOf(const std::string& path) {
    Descriptor fd(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) return errno;
    // Some file systems cannot sync a folder; their renames are as safe as they get.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) return errno;
    return 0;
}

int WriteOwnFile(const std::string& path, const std::string& bytes) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return EISDIR;
    return ReplaceByRename(path, bytes, -1);
}

PathKind KindOfPath(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return PathKind::Absent;
    if (S_ISREG(status.st_mode)) return PathKind::Regular;
    return S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::Special;
}

int WriteDocumentFile(const std::string& path, const std::string& bytes) {
    const std::string target = EndOfLinks(path);
    struct stat status {};
    int mode = -1;
    if (::stat(target.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return EISDIR;
        if (!S_ISREG(status.st_mode)) return ENODEV;
        // A file the user made read-only stays as it is, though its folder would allow a rename.
        if (::access(target.c_str(), W_OK) != 0) return errno;
        mode = static_cast<int>(status.st_mode & 07777);
    }
    return ReplaceByRename(target, bytes, mode);
}

int ClearOwnFileName(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISREG(status.st_mode)) return 0;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}
