// Every reader of a file from outside meets a fifo, a folder, the zero device and a huge sparse
// file under its file's name: each answers at once, refuses in one Slovak line where it tells
// the user, and neither waits, reads the file whole nor applies anything.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/recent_files.h"
#include "app/recovery_store.h"
#include "app/solving_times.h"
#include "cli/cli_fixture.h"
#include "design/fill.h"
#include "design/indexcache.h"
#include "design/wordindex.h"
#include "io/outside_file.h"
#include "io/word_list.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Trap {
    const char* what;
    std::function<void(const fs::path&)> plant;
    const char* told;  // the reason a reader that tells the user gives
};

const Trap kTraps[] = {
    {"a fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
     "nie je to súbor"},
    {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "nie je to súbor"},
    {"the zero device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
     "nie je to súbor"},
    // Larger than any kind's limit, and no disk space taken.
    {"a 3 GB sparse file",
     [](const fs::path& at) {
         WriteFile(at, "");
         fs::resize_file(at, std::uintmax_t{3} << 30);
     },
     "väčší ako"},
};

const char* const kList = "dom\r\nvoda\r\nmesto\r\n";

// One reader: the name of its file in the folder, and what it does there. It returns the line
// the user is told, or "" for a reader that tells nothing and must simply go on.
struct Reader {
    const char* what;
    const char* file;
    std::function<std::string(const fs::path& folder)> read;
};

std::string ListText(const fs::path& folder, const std::function<void()>& read) {
    try {
        read();
    } catch (const design::WordListError& error) {
        return WordListErrorText(error, QString::fromStdString((folder / "slova").string()))
            .toStdString();
    }
    return "read";
}

const Reader kReaders[] = {
    {"a crossword", "k.tpy",
     [](const fs::path& folder) {
         return ReadCrossword(QString::fromStdString((folder / "k.tpy").string())).reason;
     }},
    {"a word list", "slova",
     [](const fs::path& folder) {
         return ListText(folder, [&] { design::ReadWordListFiles((folder / "slova").string()); });
     }},
    {"scores beside a list", "slova.skore",
     [](const fs::path& folder) {
         return ListText(folder, [&] { design::LoadIndex((folder / "slova").string(), {}); });
     }},
    {"avoided words beside a list", "slova.vynechat",
     [](const fs::path& folder) {
         return ListText(folder, [&] { design::LoadIndex((folder / "slova").string(), {}); });
     }},
    {"preferred words beside a list", "slova.prednost",
     [](const fs::path& folder) {
         return ListText(folder, [&] { design::LoadFillPreferences((folder / "slova").string()); });
     }},
    {"a look", "vzhlad.cfg",
     [](const fs::path& folder) {
         try {
             ReadOutsideFile(QString::fromStdString((folder / "vzhlad.cfg").string()),
                             kLookFileLimit);
         } catch (const OutsideFileError& error) {
             return std::string(error.what());
         }
         return std::string("read");
     }},
    // The readers below tell nothing: an index is made again from the list, a record or a
    // list the program keeps is as good as none.
    {"the index beside a list", "slova.index",
     [](const fs::path& folder) {
         const auto loaded = design::LoadIndex((folder / "slova").string(), {});
         EXPECT_EQ(loaded.index->Size(), 3U);
         EXPECT_EQ(loaded.origin, design::IndexOrigin::InMemory);
         return std::string();
     }},
    {"a recovery record", "1-abc.json",
     [](const fs::path& folder) {
         WriteFile(folder / "1-abc-1.tpy", "2 2\r\n**\r\n**\r\n");
         const OrphanScan scan = FindOrphanCopies(QString::fromStdString(folder.string()));
         EXPECT_TRUE(scan.copies.empty());
         return std::string();
     }},
    {"the solving times", "casy.json",
     [](const fs::path& folder) {
         EXPECT_FALSE(SolvingTimes(QString::fromStdString((folder / "casy.json").string()))
                          .Find(QStringLiteral("k")));
         return std::string();
     }},
    {"the recent list", "naposledy.ini",
     [](const fs::path& folder) {
         EXPECT_TRUE(RecentFiles(QString::fromStdString((folder / "naposledy.ini").string()))
                         .Paths()
                         .isEmpty());
         return std::string();
     }},
};

TEST(FileGate, EveryReaderRefusesWhatIsNoFileOfItsKind) {
    for (const Reader& reader : kReaders) {
        for (const Trap& trap : kTraps) {
            QTemporaryDir temporary;
            ASSERT_TRUE(temporary.isValid());
            const fs::path folder = temporary.path().toStdString();
            if (std::string(reader.file) != "slova") WriteFile(folder / "slova", kList);
            trap.plant(folder / reader.file);
            const std::string told = reader.read(folder);
            if (!told.empty()) {
                EXPECT_NE(told.find(trap.told), std::string::npos)
                    << reader.what << " under " << trap.what << ": " << told;
                EXPECT_EQ(told.find('\n'), std::string::npos) << reader.what;
            }
        }
    }
}

// On the command line the refusal is one line and status 2, and nothing is written.
TEST(FileGate, TheCommandLineRefusesASideFileInOneLine) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path folder = temporary.path().toStdString();
    WriteFile(folder / "slova", kList);
    ASSERT_EQ(::mkfifo((folder / "slova.skore").c_str(), 0600), 0);
    const QString out = QString::fromStdString((folder / "vyplnena.tpy").string());
    const ProgramRun run = RunProgram({QStringLiteral("--fill"), out, QStringLiteral("--size"),
                                       QStringLiteral("5x5"), QStringLiteral("--words"),
                                       QString::fromStdString((folder / "slova").string())});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("slova.skore (nie je to súbor)")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
