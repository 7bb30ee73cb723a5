// The dictionary window driven by keys and mouse over small word lists of its own.
#include "app/dialogs/slovnik.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/platform.h"
#include "io/qtext.h"
#include "model/text1250.h"

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Each test starts with a temporary folder of its own and no word list in it: a search before
// WriteList finds the list missing.
class DictionaryWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("aplikacia/dictionary")));
        SetProgramFolderForTesting(root_.path() + QStringLiteral("/bin/"));
        // Message texts are collected here in the order they appear, so a test can check both the
        // wording and that there was no second message.
        SetMessageBoxHook([this](const QString& text) { messages_.push_back(text); });
        form_ = std::make_unique<TForm3>();
        form_->onSelectWord = [this](const std::string& word) { chosen_.push_back(word); };
    }

    void TearDown() override {
        // The window is destroyed while the hook and the folder still apply. The hook must then be
        // cleared, because it holds a pointer to this fixture, which is about to go.
        form_.reset();
        SetMessageBoxHook({});
        SetProgramFolderForTesting({});
    }

    // Writes a list of UTF-8 lines as Windows-1250 with CR LF.
    void WriteList(const char* name, const std::vector<const char*>& lines) {
        std::string bytes;
        for (const char* line : lines) bytes += Utf8ToCp1250(line) + "\r\n";
        QFile file(ListPath(name));
        // WriteOnly empties an existing file, so a second call replaces the list instead of adding
        // to it. Without the Text flag the CR LF pairs are written as they are.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // Also gives the paths of the files beside a list, such as "slovak.vynechat".
    QString ListPath(const char* name) const {
        return root_.path() + QStringLiteral("/aplikacia/dictionary/") + QString::fromUtf8(name);
    }

    void ShowAndFocus() {
        form_->show();
        form_->activateWindow();
        // Keyboard focus and menu shortcuts work only in the active window, so the keys of a test
        // must wait for this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        form_->Edit1->setFocus();
    }

    // Types the pattern into the field and presses Enter.
    void Search(const char* utf8) {
        // Patterns given here must be plain ASCII, as key clicks cannot type other letters.
        // Accented words are reached through a star: "ma*ka" finds mačka.
        form_->Edit1->clear();
        QTest::keyClicks(form_->Edit1, Text(utf8));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
    }

    // The key goes to the pattern field and reaches the menu only if the field has no use for it.
    // That holds for Ctrl+S, Esc and F1, but not for Ctrl+A, which selects the field's text.
    void PressMenuKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form_->Edit1, static_cast<Qt::Key>(key), modifiers);
    }

    // Ctrl+A, "Anglický", where no text field takes it for its own: the list holds the keyboard.
    void ChooseEnglishByKey() {
        form_->ListBox1->setFocus();
        QTest::keyClick(form_->ListBox1, Qt::Key_A, Qt::ControlModifier);
        // The focus returns to the field, so the caller can go on typing.
        form_->Edit1->setFocus();
    }

    QStringList Items() const {
        QStringList items;
        for (int row = 0; row < form_->ListBox1->count(); ++row) {
            items << form_->ListBox1->item(row)->text();
        }
        return items;
    }

    void DoubleClickRow(int row) {
        QListWidget* list = form_->ListBox1;
        // visualItemRect gives viewport coordinates, which is why the clicks below go to the
        // viewport and not to the list itself. The row must exist, since item() returns null for
        // one that does not.
        const QRect rect = list->visualItemRect(list->item(row));
        // What a double click delivers: press, release, double click, release.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    QTemporaryDir root_;
    std::unique_ptr<TForm3> form_;
    std::vector<QString> messages_;
    // The words as onSelectWord delivers them: Windows-1250 bytes, not UTF-8.
    std::vector<std::string> chosen_;
};

TEST_F(DictionaryWindow, LooksUpTypedPatterns) {
    // For "m*s*a", miesta is a letter too long and the capital in Masla keeps it out, even when
    // the pattern is typed in upper case. The empty line neither matches nor ends the reading.
    WriteList("slovak", {"masla", "mesta", "miesta", "Masla", "", "mesto", "mačka", "mesto", "pivo",
                         "mesto"});
    ShowAndFocus();
    struct Case {
        const char* pattern;
        QStringList items;
        const char* status;
    };
    const Case cases[] = {
        {"m*s*a", {Text("masla"), Text("mesta")}, "Počet slov: 2"},
        // Exactly three matches, the last on the last line: the whole file is read.
        {"mesto", {Text("mesto"), Text("mesto"), Text("mesto")}, "Počet slov: 3"},
        {"ma*ka", {Text("mačka")}, "Počet slov: 1"},
        {"m*s", {}, "Nebolo nájdené žiadne slovo."},
        // Upper case, as the grid shows words, finds the lower-case list words.
        {"M*S*A", {Text("masla"), Text("mesta")}, "Počet slov: 2"},
        {"MA*KA", {Text("mačka")}, "Počet slov: 1"},
    };
    for (const Case& c : cases) {
        // A star stands for exactly one character and the pattern must cover the whole word, so
        // "m*s" finds nothing although longer words begin that way.
        Search(c.pattern);
        EXPECT_EQ(Items(), c.items) << c.pattern;
        EXPECT_EQ(form_->StatusText(), Text(c.status)) << c.pattern;
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(DictionaryWindow, EnterSearchesWhereverTheKeyboardIs) {
    WriteList("slovak", {"masla", "mesta"});
    ShowAndFocus();
    Search("m*s*a");
    ASSERT_EQ(Items().size(), 2);
    // The file changes between searches, so a new search shows one word where the old result had
    // two. This relies on each search reading the list afresh.
    WriteList("slovak", {"mesta"});
    for (QWidget* where : std::initializer_list<QWidget*>{form_->ListBox1, form_->Button1}) {
        where->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // Emptied before each key, so that the word found can only come from that key press.
            form_->ListBox1->clear();
            QTest::keyClick(where, key);
            EXPECT_EQ(Items(), QStringList{Text("mesta")}) << where->objectName().toStdString();
        }
    }
    // Enter in the list must search and not hand over a word.
    EXPECT_TRUE(chosen_.empty());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(DictionaryWindow, EveryStatusTextFitsAndTheMenuMarksTheList) {
    ShowAndFocus();
    QLabel* status = form_->StatusBar1->findChild<QLabel*>();
    ASSERT_NE(status, nullptr);
    // Two checks, because either can fail alone: the text may be wider than its label, or the
    // label may reach past the end of the status bar.
    const auto fits = [&] {
        const QString text = form_->StatusText();
        EXPECT_LE(status->fontMetrics().horizontalAdvance(text), status->contentsRect().width())
            << text.toStdString();
        EXPECT_LE(status->geometry().right(), form_->StatusBar1->contentsRect().right())
            << text.toStdString();
    };
    ChooseEnglishByKey();  // empty: refused, but the language switches
    EXPECT_TRUE(form_->ang->isChecked());
    EXPECT_FALSE(form_->slo->isChecked());
    // The field now has a pattern, so the next Ctrl+A really searches and gets as far as the
    // missing list.
    QTest::keyClicks(form_->Edit1, QStringLiteral("mesta"));
    ChooseEnglishByKey();
    EXPECT_EQ(form_->StatusText(), Text("Anglický slovník nenájdený."));
    fits();
    PressMenuKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(form_->slo->isChecked());
    EXPECT_FALSE(form_->ang->isChecked());
    EXPECT_EQ(form_->StatusText(), Text("Slovenský slovník nenájdený."));
    fits();
    WriteList("slovak", {"masla"});
    Search("mesta");
    EXPECT_EQ(form_->StatusText(), Text("Nebolo nájdené žiadne slovo."));
    fits();
    // Exactly ten matches already give the "at least 10" text; a plain count is shown only up to
    // nine.
    WriteList("slovak", {"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee", "fffff", "ggggg", "hhhhh",
                         "iiiii", "jjjjj"});
    Search("*****");
    EXPECT_EQ(form_->StatusText(), Text("Našlo sa aspoň 10 slov."));
    fits();
    // Choosing from the menu marks the list even when the search finds nothing.
    form_->ang->trigger();
    EXPECT_TRUE(form_->ang->isChecked());
    form_->slo->trigger();
    form_->slo->trigger();  // a second choice of the same list keeps its mark
    EXPECT_TRUE(form_->slo->isChecked());
    EXPECT_FALSE(form_->ang->isChecked());
}

// In a text field the editing keys edit it; the same Ctrl+A still switches the list from
// anywhere else in the window.
TEST_F(DictionaryWindow, EditingKeysInATextFieldActOnTheField) {
    WriteList("slovak", {"mesta"});
    WriteList("english", {"word"});
    ShowAndFocus();
    for (QLineEdit* field : {form_->Edit1, form_->legendEdit}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // The legend field is disabled until the search by legend is chosen, and a disabled field
        // takes neither focus nor keys.
        if (field == form_->legendEdit) form_->byLegend->setChecked(true);
        field->setFocus();
        field->setText(QStringLiteral("MST"));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(field->selectedText(), QStringLiteral("MST"));
        // Ctrl+A is also the shortcut of the English list; here the field must get it first.
        EXPECT_TRUE(form_->slo->isChecked()) << "the list stays Slovak";
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("MST"));
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QString());
        // Pasting twice lets the undo show its step: MSTMST goes back to MST, so only the last
        // paste is taken away.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QStringLiteral("MSTMST"));
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QStringLiteral("MST"));
    }
    EXPECT_TRUE(form_->slo->isChecked());
    EXPECT_TRUE(messages_.empty());
    // The loop ends with the search by legend chosen, so the pattern search has to be set again
    // before "w**d" can be looked up.
    form_->byPattern->setChecked(true);
    form_->Edit1->setText(QStringLiteral("w**d"));
    ChooseEnglishByKey();
    EXPECT_TRUE(form_->ang->isChecked());
    EXPECT_EQ(Items(), QStringList{QStringLiteral("word")});
}

TEST_F(DictionaryWindow, FirstShownWithinTheScreenWhereverTheCallerStands) {
    QWidget caller;
    caller.show();
    // The available area leaves out task bars and docks, so the window must stay clear of them
    // too.
    const QRect area = caller.screen()->availableGeometry();
    struct Case {
        const char* name;
        QRect callerGeometry;
    } const cases[] = {
        {"maximised", area},
        {"near the bottom right", QRect(area.right() - 100, area.bottom() - 40, 80, 30)},
        {"off the left edge", QRect(area.left() - 500, area.top() + 10, 300, 200)},
        {"above the top", QRect(area.left() + 10, area.top() - 300, 300, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first showing is tested, so each case needs a window that has never been shown.
        form_ = std::make_unique<TForm3>();
        caller.setGeometry(c.callerGeometry);
        caller.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&caller));
        // The dictionary must be shown while the caller is the active window, or the case would
        // not test the caller's position at all.
        ASSERT_EQ(QApplication::activeWindow(), &caller);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        // The frame with its title bar and borders must fit, not just the contents.
        EXPECT_TRUE(area.contains(form_->frameGeometry()))
            << form_->frameGeometry().x() << "," << form_->frameGeometry().y();
        form_->hide();
    }
}

TEST_F(DictionaryWindow, ListsNoMoreThanTenWords) {
    WriteList("slovak", {"mesto", "abeceda", "dom", "kniha", "lampa", "mačka", "nebo", "okno",
                         "pivo", "rieka", "sova", "tanec", "ulica", "vlasy"});
    ShowAndFocus();
    Search("*****");
    // Eight of the fourteen words have five letters. They have no scores, so they come in the
    // list's order, not in that of the alphabet.
    EXPECT_EQ(Items(), (QStringList{Text("mesto"), Text("kniha"), Text("lampa"), Text("mačka"),
                                    Text("rieka"), Text("tanec"), Text("ulica"), Text("vlasy")}));
    EXPECT_EQ(form_->StatusText(), Text("Počet slov: 8"));

    // Eleven of these words have five letters; ab and žltý do not. The first ten run from kniha to
    // sklad, and vrana is cut off.
    WriteList("slovak", {"ab", "kniha", "lampa", "mačka", "rieka", "tanec", "ulica", "vlasy",
                         "zimné", "motýľ", "sklad", "vrana", "žltý"});
    Search("*****");
    EXPECT_EQ(form_->ListBox1->count(), 10);
    EXPECT_EQ(form_->ListBox1->item(0)->text(), Text("kniha"));
    EXPECT_EQ(form_->ListBox1->item(9)->text(), Text("sklad"));
    EXPECT_EQ(form_->StatusText(), Text("Našlo sa aspoň 10 slov."));
}

// A designer's list may score its words ("slovo;skóre"); the window lists the best-known
// first, equal scores in the list's order, and only the word of each line.
TEST_F(DictionaryWindow, ListsTheBestScoredWordsFirst) {
    WriteList("slovak",
              {"arg;5", "mesto;70", "kniha", "crčí;0", "lampa;90", "mačka;70", "nebo;40", "rieka",
               "tanec;60", "ulica;55", "vlasy;50", "sklad;80", "brňo;10", "zimné;30"});
    ShowAndFocus();
    // Eleven words match: the ten best, never the worst (crčí), and the limit's status.
    Search("*****");
    // The scores shown fall as 90, 80, 70, 70, 60, 55, 50, 50, 50, 30. kniha, rieka and vlasy tie
    // at 50, two of them by default, and keep their order in the list.
    EXPECT_EQ(Items(), (QStringList{Text("lampa"), Text("sklad"), Text("mesto"), Text("mačka"),
                                    Text("tanec"), Text("ulica"), Text("kniha"), Text("rieka"),
                                    Text("vlasy"), Text("zimné")}));
    EXPECT_EQ(form_->StatusText(), Text("Našlo sa aspoň 10 slov."));
    // The row keeps the word's own bytes for handing over, without the score.
    EXPECT_EQ(form_->ItemWord(0), Utf8ToCp1250("lampa"));
    Search("m****");
    EXPECT_EQ(Items(), (QStringList{Text("mesto"), Text("mačka")}));
    EXPECT_EQ(form_->StatusText(), Text("Počet slov: 2"));
    Search("****");
    // A score of 0 puts a word last but does not hide it: the order is 40, 10, 0.
    EXPECT_EQ(Items(), (QStringList{Text("nebo"), Text("brňo"), Text("crčí")}));

    // The avoid list beside the list wins over any score: its words come last.
    QFile avoided(ListPath("slovak.vynechat"));
    ASSERT_TRUE(avoided.open(QIODevice::WriteOnly));
    avoided.write("nebo\r\n");
    avoided.close();
    WriteList("slovak", {"arg;5", "nebo;99", "brňo;10"});
    Search("****");
    // nebo has 99 on its own line, yet it falls behind brňo with 10 because the avoid list brings
    // it to 0. arg has three letters and does not match.
    EXPECT_EQ(Items(), (QStringList{Text("brňo"), Text("nebo")}));
}

TEST_F(DictionaryWindow, ABadScoreNamesItsLineAndFile) {
    // 101 is just past the upper limit. One bad line refuses the whole list, so mesto and lampa
    // are not offered either.
    WriteList("slovak", {"mesto;70", "kniha;101", "lampa"});
    ShowAndFocus();
    Search("*****");
    EXPECT_EQ(form_->StatusText(), Text("Chyba pri čítaní slovníka."));
    EXPECT_EQ(form_->ListBox1->count(), 0);
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_[0], Text("Zoznam slov %1 má na riadku 2 chybné skóre: riadok má byť "
                                 "slovo;skóre s celým číslom od 0 do 100.")
                                .arg(form_->slovakListPath));
}

TEST_F(DictionaryWindow, AMissingEnglishListKeepsTheResultsAndTheLanguage) {
    WriteList("slovak", {"masla", "mesta"});
    ShowAndFocus();
    Search("m*s*a");
    ASSERT_EQ(Items().size(), 2);

    ChooseEnglishByKey();
    // listLanguage is 0 for English and 1 for Slovak. It changes although the English list is
    // missing; only the results stay.
    EXPECT_EQ(form_->listLanguage, 0);
    EXPECT_EQ(form_->StatusText(), Text("Anglický slovník nenájdený."));
    EXPECT_EQ(Items(), (QStringList{Text("masla"), Text("mesta")}));

    // The pattern now fits one Slovak word, but the search goes to the missing English list, so
    // both old results remain.
    Search("mesta");
    EXPECT_EQ(form_->StatusText(), Text("Anglický slovník nenájdený."));
    EXPECT_EQ(Items().size(), 2);

    // Choosing a language searches at once with what the field holds, here "mesta", without Enter.
    PressMenuKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(form_->listLanguage, 1);
    EXPECT_EQ(Items(), QStringList{Text("mesta")});
    EXPECT_EQ(form_->StatusText(), Text("Počet slov: 1"));
}

TEST_F(DictionaryWindow, EachLanguageSearchesItsOwnList) {
    WriteList("slovak", {"voda"});
    WriteList("english", {"word", "wood"});
    ShowAndFocus();
    // Typed without Enter: the language key alone starts the search. voda also has four letters
    // but does not fit "wo*d", so the last check can tell the two lists apart.
    QTest::keyClicks(form_->Edit1, QStringLiteral("wo*d"));
    ChooseEnglishByKey();
    EXPECT_EQ(Items(), (QStringList{Text("word"), Text("wood")}));
    PressMenuKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(form_->StatusText(), Text("Nebolo nájdené žiadne slovo."));
}

TEST_F(DictionaryWindow, AnEmptyPatternIsRefusedButTheLanguageSwitches) {
    WriteList("slovak", {"masla"});
    ShowAndFocus();
    Search("masla");
    // With the field empty no search runs, so the earlier word and its count must outlast the
    // switch to English.
    form_->Edit1->clear();
    ChooseEnglishByKey();
    EXPECT_EQ(messages_, std::vector<QString>{Text("Nezadali ste žiadne slovo.")});
    EXPECT_EQ(form_->listLanguage, 0);
    EXPECT_EQ(Items(), QStringList{Text("masla")});
    EXPECT_EQ(form_->StatusText(), Text("Počet slov: 1"));
}

TEST_F(DictionaryWindow, AnUnreadableListSaysSoInsteadOfAnAnswer) {
    // A folder with the list's name: the path exists but cannot be read as a file, so the status
    // must report a read error and not a missing list or no match.
    ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("aplikacia/dictionary/slovak")));
    ShowAndFocus();
    Search("m*s*a");
    EXPECT_EQ(form_->StatusText(), Text("Chyba pri čítaní slovníka."));
    EXPECT_EQ(form_->ListBox1->count(), 0);
}

// A fifo in place of the list or of its scores: the window answers at once instead of
// waiting for a writer, and names a refused file beside the list.
TEST_F(DictionaryWindow, AFifoInPlaceOfTheListOrItsScoresIsRefusedAtOnce) {
    // In the first round the fifo replaces the list itself; in the second a good list stands
    // beside a fifo named as its score file.
    for (const char* name : {"slovak", "slovak.skore"}) {
        SCOPED_TRACE(name);
        WriteList("slovak", {"masla"});
        const QString fifo = ListPath(name);
        // mkfifo fails if the name is taken, so the list just written has to go first. In the
        // second round there is usually nothing to remove, and remove then just returns false.
        QFile::remove(fifo);
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The fixture's messages are kept across rounds, so they are emptied for the count of one
        // below.
        messages_.clear();
        ShowAndFocus();
        Search("masla");
        EXPECT_EQ(form_->StatusText(), Text("Chyba pri čítaní slovníka."));
        EXPECT_EQ(form_->ListBox1->count(), 0);
        if (QString::fromLatin1(name) == QStringLiteral("slovak.skore")) {
            ASSERT_EQ(messages_.size(), 1U);
            EXPECT_TRUE(messages_[0].endsWith(QStringLiteral("slovak.skore (nie je to súbor)")))
                << messages_[0].toStdString();
        }
        // Needed before the next round: WriteList would otherwise open the fifo for writing and
        // wait for a reader.
        QFile::remove(fifo);
    }
}

// Two refusals with texts of their own: first the list is empty, then it has words but none is
// selected. A search therefore must not select a row by itself.
TEST_F(DictionaryWindow, ChoosingNeedsASelectedWord) {
    ShowAndFocus();
    form_->choose->trigger();
    EXPECT_EQ(messages_, std::vector<QString>{Text("V zozname nie sú žiadne slová.")});

    WriteList("slovak", {"masla", "mesta"});
    Search("m*s*a");
    messages_.clear();
    form_->choose->trigger();
    EXPECT_EQ(messages_, std::vector<QString>{Text("Žiadne slovo nie je označené!")});
    EXPECT_TRUE(chosen_.empty());
}

TEST_F(DictionaryWindow, ADoubleClickHandsOverTheExactBytesOfTheLine) {
    // "ť" and "ľ" are bytes 0x9D and 0xBE; a trailing space belongs to the word.
    WriteList("slovak", {"ťava", "ľad ", "ťava"});
    ShowAndFocus();
    // All three lines are four bytes long, "ľad " only with its trailing space, so "****" finds
    // all of them. A trimmed word would be missing here.
    QTest::keyClicks(form_->Edit1, QStringLiteral("****"));
    form_->Button1->click();
    ASSERT_EQ(form_->ListBox1->count(), 3);

    DoubleClickRow(1);
    ASSERT_EQ(chosen_.size(), 1u);
    // The literal is split after \xBE because a and d are hex digits, and the escape would
    // otherwise take them in.
    EXPECT_EQ(chosen_[0], std::string("\xBE"
                                      "ad "));

    // The double click also selects row 0, so the menu's choice hands over the same word again:
    // three words in all, "ľad " and twice "ťava".
    DoubleClickRow(0);
    form_->choose->trigger();
    EXPECT_EQ(chosen_, (std::vector<std::string>{"\xBE"
                                                 "ad ",
                                                 "\x9D"
                                                 "ava",
                                                 "\x9D"
                                                 "ava"}));
    EXPECT_TRUE(messages_.empty());
    // Choosing does not close the window or empty the list, and the row stays selected, so further
    // words can be picked.
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(form_->ListBox1->count(), 3);
    EXPECT_TRUE(form_->ListBox1->item(0)->isSelected());
}

TEST_F(DictionaryWindow, ZistislovoShowsTheHiddenWindowWithTheResults) {
    WriteList("slovak", {"masla", "mačka", "mesta"});
    ASSERT_FALSE(form_->isVisible());
    // Takes Windows-1250 bytes, as the grid gives them. The one call fills the field, searches and
    // shows the window.
    form_->zistislovo(Utf8ToCp1250("ma*ka"));
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(form_->Edit1->text(), Text("ma*ka"));
    EXPECT_EQ(Items(), QStringList{Text("mačka")});
    EXPECT_EQ(form_->StatusText(), Text("Počet slov: 1"));
}

TEST_F(DictionaryWindow, ClosingOnlyHidesAndEverythingIsKept) {
    WriteList("slovak", {"masla"});
    WriteList("english", {"mask"});
    ShowAndFocus();
    QTest::keyClicks(form_->Edit1, QStringLiteral("mas*"));
    ChooseEnglishByKey();
    // Esc is the shortcut of "Koniec", which hides the window without destroying it.
    PressMenuKey(Qt::Key_Escape);
    EXPECT_FALSE(form_->isVisible());

    // The same window again, with no new search in between: the pattern, the English result, its
    // count and the language must all be what they were.
    ShowAndFocus();
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("mas*"));
    EXPECT_EQ(Items(), QStringList{Text("mask")});
    EXPECT_EQ(form_->StatusText(), Text("Počet slov: 1"));
    EXPECT_EQ(form_->listLanguage, 0);
}

TEST_F(DictionaryWindow, F1ExplainsThePattern) {
    ShowAndFocus();
    PressMenuKey(Qt::Key_F1);
    EXPECT_EQ(messages_, std::vector<QString>{
                             Text("Do poľa treba zadať slovo, * znamená, že na tom mieste sa môže "
                                  "vyskytovať práve jeden ľubovoľný znak.")});
}

// Searches by legend as a user would: the legend typed, the length chosen, the known letters
// (if any) typed into the field, then Enter.
class LegendSearch : public DictionaryWindow {
protected:
    // QTest types ASCII keys only; a Slovak keyboard gives the accented letters as text.
    static void Type(QWidget* target, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(target, c.toLatin1());
            } else {
                // The event carries the letter as its text with no real key code, which is enough
                // for a line edit to insert it. Each Slovak letter is a single QChar, so none is
                // split.
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
    }

    void SearchLegend(const char* legend, int length, const char* known = "") {
        // Clicked only when another search is chosen, so repeated searches do not switch modes in
        // between.
        if (!form_->byLegend->isChecked()) QTest::mouseClick(form_->byLegend, Qt::LeftButton);
        form_->legendEdit->clear();
        Type(form_->legendEdit, Text(legend));
        // The length must be set before the field is emptied, because setting it fills the field
        // with stars. Typing known letters then sets the length again, so they must be written in
        // full, as "š***a" for 5.
        form_->lengthSpin->setValue(length);
        form_->Edit1->clear();  // an empty field stands for unknown letters only
        Type(form_->Edit1, Text(known));
        QTest::keyClick(form_->legendEdit, Qt::Key_Return);
    }
};

TEST_F(LegendSearch, FindsEveryWordWithExactlyTheLegendsConsonants) {
    // The consonants must agree in number as well as in kind: kolík has K, L, K and so fails KLŠ,
    // while šelak has Š, L, K and passes whatever their order. The chosen length then parts škôl,
    // with four letters, from škola with five.
    WriteList("slovak", {"škola", "kolík", "šelak", "oko", "au",  "kôň", "eva",  "škôl",
                         "ea",    "osa",   "esa",   "ase", "iso", "usa", "ose",  "sea",
                         "sia",   "aso",   "eso",   "ysa", "uso", "kôl", "školy"});
    ShowAndFocus();
    struct Case {
        const char* legend;
        int length;
        const char* known;
        QStringList items;
        const char* status;
    };
    // Y is a vowel: školy has the legend of škola.
    const QStringList skola = {Text("škola"), Text("šelak"), Text("školy")};
    const Case cases[] = {
        {"KLŠ", 5, "", skola, "Počet slov: 3"},
        // Any order and case; the spaces of a legend as the grid shows it are left out.
        {"šlk", 5, "", skola, "Počet slov: 3"},
        {"K L Š", 5, "", skola, "Počet slov: 3"},
        {" Š K L ", 5, "", skola, "Počet slov: 3"},
        // Known letters must stand in their places, typed in either case.
        {"KLŠ", 5, "š***a", {Text("škola")}, "Počet slov: 1"},
        {"KLŠ", 5, "**L*K", {Text("šelak")}, "Počet slov: 1"},
        {"KLŠ", 5, "*a***", {}, "Nebolo nájdené žiadne slovo."},
        {"KLŠ", 4, "", {Text("škôl")}, "Počet slov: 1"},
        {"KLŠ", 6, "", {}, "Nebolo nájdené žiadne slovo."},
        // A legend of a word of vowels only is empty.
        {"", 2, "", {Text("au"), Text("ea")}, "Počet slov: 2"},
        {"Ň K", 3, "", {Text("kôň")}, "Počet slov: 1"},
        // All of them, not the first ten.
        {"S",
         3,
         "",
         {Text("osa"), Text("esa"), Text("ase"), Text("iso"), Text("usa"), Text("ose"), Text("sea"),
          Text("sia"), Text("aso"), Text("eso"), Text("ysa"), Text("uso")},
         "Počet slov: 12"},
    };
    for (const Case& c : cases) {
        // Names the legend, length and known letters of a failing case, since several cases share
        // the same legend.
        SCOPED_TRACE(std::string(c.legend) + " " + std::to_string(c.length) + " " + c.known);
        SearchLegend(c.legend, c.length, c.known);
        EXPECT_EQ(Items(), c.items);
        EXPECT_EQ(form_->StatusText(), Text(c.status));
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(LegendSearch, ListsTheBestScoredWordsFirst) {
    // háj has the consonant J besides H, so it is never a candidate. ohó has no score and ranks by
    // the default 50, between aha with 60 and ihá with 20.
    WriteList("slovak", {"háá;0", "hóó;5", "aha;60", "háj", "ohó", "ahá;70", "ihá;20"});
    ShowAndFocus();
    // Without a limit: every candidate, the odd ones last.
    SearchLegend("H", 3);
    EXPECT_EQ(Items(), (QStringList{Text("ahá"), Text("aha"), Text("ohó"), Text("ihá"), Text("hóó"),
                                    Text("háá")}));
    SearchLegend("H", 3, "*á*");
    // Only háá has á in the middle and no consonant but H; in ahá and ihá the á is the last
    // letter.
    EXPECT_EQ(Items(), (QStringList{Text("háá")}));
}

TEST_F(LegendSearch, AVowelOrTheSecretMarkIsNoLegend) {
    WriteList("slovak", {"škola"});
    ShowAndFocus();
    SearchLegend("KLŠ", 5);
    ASSERT_EQ(Items(), QStringList{Text("škola")});
    // O is a vowel, so KOL is refused as a whole instead of being searched as K and L. A legend of
    // stars gets a message of its own.
    SearchLegend("KOL", 3);
    SearchLegend("* * *", 5);
    EXPECT_EQ(messages_, (std::vector<QString>{Text("V legende môžu byť len spoluhlásky."),
                                               Text("Slovo tajničky nemá legendu.")}));
    // Refused searches leave the list and the status as they were.
    EXPECT_EQ(Items(), QStringList{Text("škola")});
    EXPECT_EQ(form_->StatusText(), Text("Počet slov: 1"));

    // Enter in the field of either search searches once: one refusal, not two.
    QTest::mouseClick(form_->byPattern, Qt::LeftButton);
    // Emptied so that Enter is refused: each run of the search leaves one message, which makes the
    // runs countable.
    form_->Edit1->clear();
    QTest::keyClick(form_->Edit1, Qt::Key_Return);
    EXPECT_EQ(messages_.size(), 3u);
    EXPECT_EQ(messages_.back(), Text("Nezadali ste žiadne slovo."));
}

TEST_F(LegendSearch, TheFieldAndTheLengthFollowEachOther) {
    // Eleven words of five letters, one more than the pattern search lists.
    WriteList("slovak", {"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee", "fffff", "ggggg", "hhhhh",
                         "iiiii", "jjjjj", "kkkkk"});
    ShowAndFocus();
    ASSERT_FALSE(form_->legendEdit->isEnabled());
    QTest::mouseClick(form_->byLegend, Qt::LeftButton);
    EXPECT_TRUE(form_->legendEdit->isEnabled());
    EXPECT_TRUE(form_->lengthSpin->isEnabled());
    // An empty field takes the length; a longer or shorter length cuts or pads the field.
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("*****"));
    // Going from 5 to 7 adds two stars at the end; below, going from 7 to 3 cuts "ab*d***" from
    // the end, so known letters beyond the third are lost.
    form_->lengthSpin->setValue(7);
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("*******"));
    form_->Edit1->setText(QStringLiteral("ab*d***"));
    form_->lengthSpin->setValue(3);
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("ab*"));
    form_->Edit1->clear();
    // The other direction: four characters typed in the field set the length to 4.
    QTest::keyClicks(form_->Edit1, QStringLiteral("ab*d"));
    EXPECT_EQ(form_->lengthSpin->value(), 4);

    // Back to the pattern: its limit and statuses are as before, and F1 explains each search.
    QTest::mouseClick(form_->byPattern, Qt::LeftButton);
    EXPECT_FALSE(form_->legendEdit->isEnabled());
    // The limit of ten belongs to the pattern search alone and must be back after the legend
    // search was in use.
    Search("*****");
    EXPECT_EQ(form_->ListBox1->count(), 10);
    EXPECT_EQ(form_->StatusText(), Text("Našlo sa aspoň 10 slov."));
    PressMenuKey(Qt::Key_F1);
    QTest::mouseClick(form_->byLegend, Qt::LeftButton);
    // Switching again keeps the pattern, and the length follows its five characters instead of the
    // 4 from before.
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("*****"));
    EXPECT_EQ(form_->lengthSpin->value(), 5);
    PressMenuKey(Qt::Key_F1);
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_TRUE(messages_[0].startsWith(Text("Do poľa treba zadať slovo")));
    EXPECT_TRUE(messages_[1].startsWith(Text("Do poľa Legenda treba zadať spoluhlásky")));
    // Alt with the access letters reaches the search's controls from the keyboard. A button
    // shows itself pressed for a moment before it takes the click.
    const auto waitUntil = [](QRadioButton* button) {
        // Looks up to 100 times, 20 ms apart, so about two seconds at most, and returns as soon as
        // the button is checked.
        for (int i = 0; i < 100 && !button->isChecked(); ++i) QTest::qWait(20);
        return button->isChecked();
    };
    // V and L are the letters marked with & in "podľa &vzoru" and "podľa &legendy"; G leads to the
    // legend's field.
    PressMenuKey(Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(waitUntil(form_->byPattern));
    PressMenuKey(Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(waitUntil(form_->byLegend));
    PressMenuKey(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(form_->legendEdit->hasFocus());
    // The window's menu keys work in the legend's field too, but for the field's own.
    form_->legendEdit->setFocus();
    // English comes first, so that the 1 expected below can only come from Ctrl+S pressed in the
    // legend's field.
    ChooseEnglishByKey();
    form_->legendEdit->setFocus();
    QTest::keyClick(form_->legendEdit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(form_->listLanguage, 1);
}

TEST_F(LegendSearch, ZistilegenduSearchesAndTheGridsPatternSwitchesBack) {
    WriteList("slovak", {"škola", "šelak", "mačka"});
    ASSERT_FALSE(form_->isVisible());
    // The length is not passed: it follows from the pattern, five characters here.
    form_->zistilegendu(Utf8ToCp1250("KLŠ"), Utf8ToCp1250("***l*"));
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(form_->byLegend->isChecked());
    EXPECT_EQ(form_->legendEdit->text(), Text("KLŠ"));
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("***l*"));
    EXPECT_EQ(form_->lengthSpin->value(), 5);
    // škola and šelak both have the legend KLŠ, but only škola has l in the fourth place; in šelak
    // it is the third.
    EXPECT_EQ(Items(), QStringList{Text("škola")});
    EXPECT_EQ(form_->StatusText(), Text("Počet slov: 1"));

    // A pattern from the grid must leave the legend search by itself, or ma*ka would be looked up
    // together with the legend KLŠ.
    form_->zistislovo(Utf8ToCp1250("ma*ka"));
    EXPECT_TRUE(form_->byPattern->isChecked());
    EXPECT_FALSE(form_->legendEdit->isEnabled());
    EXPECT_EQ(Items(), QStringList{Text("mačka")});
}

TEST_F(DictionaryWindow, HasItsLayoutAndMenu) {
    EXPECT_EQ(form_->windowTitle(), Text("Slovník"));
    // At least 167 wide; wider only as the status texts need, the field and list along.
    const int extra = form_->centralWidget()->width() - 167;
    EXPECT_GE(extra, 0);
    // The two rows of the search by legend add 48 between the field and the list.
    EXPECT_EQ(form_->centralWidget()->height() + form_->statusBar()->sizeHint().height(), 204 + 48);
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    EXPECT_EQ(form_->Edit1->geometry(), QRect(8, 8, 121 + extra, 21));
    // The right edges line up: the button ends at 136 + 25 = 161 plus extra, and so does the list
    // at 8 + 153.
    EXPECT_EQ(form_->Button1->geometry(), QRect(136 + extra, 8, 25, 21));
    EXPECT_EQ(form_->Button1->text(), QStringLiteral("!"));
    EXPECT_EQ(form_->ListBox1->geometry(), QRect(8, 88, 153 + extra, 137));
    // The rows between lie inside the window, each control whole and apart from the others.
    const std::vector<QWidget*> between = {form_->byPattern, form_->byLegend, form_->legendEdit,
                                           form_->lengthSpin};
    for (size_t i = 0; i < between.size(); ++i) {
        const QRect rect = between[i]->geometry();
        const std::string name = between[i]->objectName().toStdString();
        // QRect::bottom() is the last row inside the rectangle, 28 for a field at 8 with height
        // 21, so a control may start at 29.
        EXPECT_GE(rect.top(), form_->Edit1->geometry().bottom() + 1) << name;
        EXPECT_LT(rect.bottom(), form_->ListBox1->y()) << name;
        EXPECT_GE(rect.left(), 8) << name;
        EXPECT_LE(rect.right(), form_->ListBox1->geometry().right()) << name;
        // Below its minimum hint a control would cut off its own text.
        EXPECT_GE(rect.width(), between[i]->minimumSizeHint().width()) << name;
        // Starts at i + 1, so each pair is compared once and no control with itself.
        for (size_t j = i + 1; j < between.size(); ++j) {
            EXPECT_FALSE(rect.intersects(between[j]->geometry()))
                << name << " " << between[j]->objectName().toStdString();
        }
    }
    EXPECT_EQ(form_->byPattern->text(), Text("podľa &vzoru"));
    EXPECT_EQ(form_->byLegend->text(), Text("podľa &legendy"));
    EXPECT_TRUE(form_->byPattern->isChecked());
    EXPECT_FALSE(form_->legendEdit->isEnabled());
    EXPECT_FALSE(form_->lengthSpin->isEnabled());
    EXPECT_EQ(form_->ListBox1->selectionMode(), QAbstractItemView::SingleSelection);

    QStringList menu;
    for (const QAction* action : form_->slovnik1->actions()) {
        // Each entry becomes "text|shortcut", so one comparison covers the order, the separators
        // and the keys. A separator gives "-|", and an action without a shortcut ends with the
        // bar.
        menu << (action->isSeparator() ? QStringLiteral("-") : action->text()) + QLatin1Char('|') +
                    action->shortcut().toString();
    }
    EXPECT_EQ(menu, (QStringList{Text("Vyber slovo|"), Text("-|"), Text("Anglický|Ctrl+A"),
                                 Text("Slovenský|Ctrl+S"), Text("-|"), Text("Koniec|Esc")}));
    EXPECT_EQ(form_->slovnik1->title(), Text("Slovník"));
    EXPECT_EQ(form_->napoveda->text(), Text("Nápoveda"));
    EXPECT_EQ(form_->napoveda->shortcut(), QKeySequence(Qt::Key_F1));
}

}  // namespace
