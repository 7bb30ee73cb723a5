// The document on its own: what it gives every crossword it takes, and what it tells observers.
#include "app/document.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/look.h"

namespace {

// Counts redraw requests and ignores which area they name, so a test can tell that a crossword
// draws on this view.
class CountingView : public PictureView {
public:
    void Changed(int, int, int, int) override { ++changes; }
    int changes = 0;
};

// A crossword of 2 rows and 3 columns: first the grid with its solution "KO", then after a blank
// line the same grid with the solver's entries, where only the K is filled in.
std::unique_ptr<krizovka> Sample() {
    std::istringstream file("2 3\r\n*|*\r\n-KO\r\n\r\n*|*\r\n-K_\r\n");
    return krizovka::Read(file);
}

// View, look, message sink and mode are all set before any crossword exists, so what the taken one
// has can only have come from the document during Take().
TEST(DocumentTest, ACrosswordTakenDrawsWhereTheDocumentDrawsInItsModeAndTellsItsSink) {
    Document document;
    CountingView view;
    AppearanceSettings look;
    std::vector<std::string> told;
    document.DrawOn(&view, &look);
    document.SetMessageSink([&told](const std::string& text) { told.push_back(text); });
    document.SwitchMode(false);

    QSignalSpy taken(&document, &Document::CrosswordChanged);
    // Ownership moves into the document; k below is a borrowed pointer.
    document.Take(Sample());
    ASSERT_EQ(taken.count(), 1);
    krizovka* k = document.openCrossword();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->targetView, &view);
    EXPECT_EQ(&k->Look(), &look);
    EXPECT_FALSE(k->solvingMode) << "a crossword taken in design is in design";

    // Rows and columns count from 0, so this is the K. The move has to reach the view through the
    // crossword's own targetView.
    k->MoveCursor(&k->At(1, 1));
    EXPECT_GT(view.changes, 0);
    k->ShowMessage("x");
    EXPECT_EQ(told, std::vector<std::string>{"x"});

    // The mode goes to the open crossword with the document's, and is told once.
    QSignalSpy mode(&document, &Document::ModeChanged);
    // The second call asks for the mode already set and must send no signal, hence the count of 1.
    document.SwitchMode(true);
    document.SwitchMode(true);
    EXPECT_TRUE(k->solvingMode);
    EXPECT_EQ(mode.count(), 1);
}

TEST(DocumentTest, DiscardingKeepsThePathForTheNextChooserAndEndsModified) {
    Document document;
    QSignalSpy path(&document, &Document::PathChanged);
    document.SetPath(QStringLiteral("/tmp/a.tpy"));
    document.SetPath(QStringLiteral("/tmp/a.tpy"));
    EXPECT_EQ(path.count(), 1);

    document.Take(Sample());
    document.StartHistory();
    // Created after Take() and StartHistory(), so that signals from those two calls are not
    // counted.
    QSignalSpy modified(&document, &Document::ModifiedChanged);
    document.MarkUnsaved();
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(modified.count(), 1);
    EXPECT_TRUE(modified.at(0).at(0).toBool());

    // Drops the crossword and its modified state but leaves the path, which the next chooser
    // offers.
    document.Discard();
    EXPECT_EQ(document.openCrossword(), nullptr);
    EXPECT_FALSE(document.IsModified()) << "nothing open is nothing modified";
    EXPECT_EQ(document.Path(), QStringLiteral("/tmp/a.tpy"));
}

TEST(DocumentTest, TheFileStampNoticesAnotherWriter) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("k.tpy"));
    // Opening with WriteOnly empties the file first, and the local QFile closes it on return, so
    // the bytes are on disk before a stamp is taken.
    const auto write = [&path](const char* bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    Document document;
    EXPECT_FALSE(document.Stamp().Known()) << "no file, nothing to compare";
    write("one");
    document.SetStamp(StampOfFile(path));
    EXPECT_FALSE(ChangedOnDisk(document.Stamp(), path));
    // The file grows from 3 bytes to 6, so it differs in size even if both writes get the same
    // modification time.
    write("longer");
    EXPECT_TRUE(ChangedOnDisk(document.Stamp(), path));
}

}  // namespace
