// The dictionary window with a crossword in design: a looked-up word goes into the grid,
// a word of another length does not.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <memory>

#include "app/dialogs/slovnik.h"
#include "app/platform.h"
#include "io/qtext.h"
#include "model/grid_fixture.h"

namespace {

using grid_fixture::Solutions;

// The fixture joins a real dictionary window to a real grid through onSelectWord, as a pattern
// goes from the grid to the window and a word comes back.
class DictionaryBridge : public grid_fixture::GridTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("aplikacia/dictionary")));
        QFile list(root_.path() + QStringLiteral("/aplikacia/dictionary/slovak"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(Utf8ToCp1250("kasa\r\nklasa\r\nkusy\r\nkresy\r\nkôň\r\n").c_str());
        list.close();
        // The program folder is bin, and the window finds its lists in aplikacia/dictionary next
        // to it.
        SetProgramFolderForTesting(root_.path() + QStringLiteral("/bin/"));
        form_ = std::make_unique<TForm3>();
        grid_ = ReadForDesign({"*K..S.*", "*ČAS*A*"});
        // The cursor stands inside K..S. in the first row, so DictionaryPattern gives "k**s*",
        // with a star for each unknown letter.
        grid_->MoveCursor(&grid_->At(0, 3));
        form_->onSelectWord = [this](const std::string& word) { grid_->InsertWord(word); };
    }

    void TearDown() override {
        // The window goes first, while the grid its callback uses still exists; by member order
        // alone the grid would be destroyed before it.
        form_.reset();
        SetProgramFolderForTesting({});
    }

    void Choose(int row) {
        form_->ListBox1->setCurrentRow(row);
        form_->chooseClick();
    }

    QTemporaryDir root_;
    std::unique_ptr<TForm3> form_;
    std::unique_ptr<krizovka> grid_;
};

TEST_F(DictionaryBridge, TheChosenWordFillsTheLookedUpWord) {
    form_->zistislovo(grid_->DictionaryPattern());
    ASSERT_EQ(form_->Edit1->text(), QStringLiteral("k**s*"));
    ASSERT_EQ(form_->ListBox1->count(), 2);  // klasa, kresy
    Choose(1);
    // Row 1 is kresy. It agrees with the K and S already in the grid, fills the three open cells
    // and is shown in upper case.
    EXPECT_EQ(Solutions(*grid_), "*KRESY*/*ČAS*A*");
    EXPECT_TRUE(messages.empty());
}

TEST_F(DictionaryBridge, AWordOfAnotherLengthIsRefused) {
    form_->zistislovo(grid_->DictionaryPattern());
    // The designer searches on by hand and picks a word that no longer fits.
    form_->Edit1->setText(QStringLiteral("k*s*"));
    form_->Button1Click();
    ASSERT_EQ(form_->ListBox1->count(), 2);  // kasa, kusy
    Choose(0);
    // kasa has four letters and the word in the grid five cells, so InsertWord reports the
    // difference and leaves the grid unchanged.
    EXPECT_EQ(messages, std::vector<std::string>{"Dĺžka slova je rôzna."});
    EXPECT_EQ(Solutions(*grid_), "*K..S.*/*ČAS*A*");
}

}  // namespace
