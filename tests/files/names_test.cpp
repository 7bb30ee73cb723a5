// A file name is bytes: a Latin-2 name (no valid UTF-8) and a name with a line end in it reach
// the disk as given, through every verb that writes or reads a named file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the program with arguments that are bytes, which a QString could not carry; its exit
// status, or -1 when it did not exit by itself.
int RunWithBytes(const std::vector<std::string>& arguments, const fs::path& errors) {
    std::vector<char*> argv;
    std::string program = TICHOPISY_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (!freopen(errors.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(127);
        ::execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string Sample() { return fs::absolute("../aplikacia/crosswords/osem.tpy").string(); }

TEST(NamesAreBytes, EveryVerbWritesAndReadsTheNameItWasGiven) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const std::string folder = temporary.path().toStdString() + '/';
    // The shipped list under a folder whose name is Latin-2 "slovník": read by that name.
    const std::string words = folder + "slovn\xedk";
    fs::create_directory_symlink(fs::absolute("../aplikacia/dictionary"), words);
    for (const std::string stem : {"v\xfdstup", "riadok\nnov\xfd"}) {
        SCOPED_TRACE(stem);
        const std::string base = folder + stem;
        const fs::path errors = folder + "errors.txt";
        EXPECT_EQ(RunWithBytes({"--export", base + ".svg", Sample()}, errors), 0);
        EXPECT_TRUE(fs::is_regular_file(base + ".svg"));
        EXPECT_EQ(RunWithBytes({"--export=" + base + ".html", Sample()}, errors), 0);
        EXPECT_TRUE(fs::is_regular_file(base + ".html"));
        EXPECT_EQ(RunWithBytes({"--fill", base + ".tpy", "--size", "7x7", "--free-layout", "--seed",
                                "4", "--words", words + "/slovak", "--words-out", base + ".txt"},
                               errors),
                  0);
        EXPECT_TRUE(fs::is_regular_file(base + ".tpy"));
        EXPECT_TRUE(fs::is_regular_file(base + ".txt"));
        EXPECT_EQ(RunWithBytes({"--check", base + ".tpy", "--words", words + "/slovak"}, errors),
                  0);
    }
    // Nothing was written under a name the program made up: the two stems, four files each,
    // the folder of words and the errors.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 10);
    // The toolkit cannot name these files to remove them.
    fs::remove_all(folder);
}

}  // namespace
