// "Nová krížovka na lúštenie..." and "Otvor podľa kódu..." through the window: the puzzle opens
// for solving with none of its solution drawn, unsaved and named by its code, "Ulož" asks for
// a file, and the code re-creates the same crossword.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "shell_fixture.h"

namespace {

class NewPuzzleTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The shipped list with its index and preferences, as the build made them.
        QDir(Path(QString())).mkpath(QStringLiteral("aplikacia/dictionary"));
        for (const char* suffix : {"", ".index", ".skore", ".vynechat", ".prednost"}) {
            const QString name = QStringLiteral("slovak") + QLatin1String(suffix);
            ASSERT_TRUE(QFile::copy(QStringLiteral("../aplikacia/dictionary/") + name,
                                    Path(QStringLiteral("aplikacia/dictionary/") + name)))
                << name.toStdString();
        }
    }

    // Answers the next modal dialog: the new puzzle's with a small size, or the code's.
    void AnswerTheNextDialog(const QString& code = QString()) {
        auto* poll = new QTimer(form.get());
        QObject::connect(poll, &QTimer::timeout, poll, [poll, code] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                poll->deleteLater();
                input->setTextValue(code);
                input->accept();
                return;
            }
            auto* buttons = modal ? modal->findChild<QDialogButtonBox*>() : nullptr;
            auto* rows = modal ? modal->findChild<QSpinBox*>(QStringLiteral("rows")) : nullptr;
            if (!buttons || !rows) return;
            poll->deleteLater();
            // Small, so that the sanitizers' build fills it at once.
            rows->setValue(5);
            modal->findChild<QSpinBox*>(QStringLiteral("cols"))->setValue(8);
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        poll->start(10);
    }

    QImage Shown() const {
        return Picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Every letter cell empty, and the solution there to check against.
    void ExpectNothingTyped() const {
        for (int r = 0; r < openCrossword()->rows; ++r) {
            for (int c = 0; c < openCrossword()->cols; ++c) {
                const policko& cell = openCrossword()->At(r, c);
                if (!cell.IsLetter()) continue;
                EXPECT_TRUE(cell.letter == '_' || cell.letter == ' ') << r << "," << c;
                EXPECT_NE(cell.solution, ' ') << r << "," << c;
            }
        }
    }
};

TEST_F(NewPuzzleTest, OpensForSolvingUnsavedAndItsCodeMakesItAgain) {
    StartProgram();
    ShowProgram();
    clock += 5000;
    AnswerTheNextDialog();
    Action("newpuzzle")->trigger();
    ASSERT_NE(openCrossword(), nullptr) << messages.join(' ').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
    EXPECT_TRUE(shellSolving());
    EXPECT_TRUE(solvingMode());
    EXPECT_EQ(openCrossword()->rows, 5);
    EXPECT_EQ(openCrossword()->cols, 8);
    EXPECT_EQ(startTime().ElapsedMilliseconds(), 0);
    // Unsaved work, kept safe as any.
    EXPECT_TRUE(form->Safe().CopyTimer().isActive());
    ExpectNothingTyped();
    Action("copycode")->trigger();
    const QString code = QApplication::clipboard()->text();
    ASSERT_TRUE(
        QRegularExpression(QStringLiteral("^5x8-S-\\d+-[0-9a-f]{6}$")).match(code).hasMatch())
        << code.toStdString();
    EXPECT_TRUE(form->windowTitle().contains(code + QStringLiteral(".tpy*")))
        << form->windowTitle().toStdString();
    std::map<std::string, bool> usable = Expected("solving");
    usable["copycode"] = true;
    EXPECT_EQ(Usable(), usable);
    const QImage opened = Shown();

    // "Ulož" asks for a file, proposing the code as its name.
    const QString saved = Path(QStringLiteral("moja.tpy"));
    answers.push_back(saved);
    // The offscreen platform gives no window back its activation when a dialog closes.
    ShowProgram();
    Key(Qt::Key_F2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_TRUE(requests[0].presetName.endsWith(code + QStringLiteral(".tpy")))
        << requests[0].presetName.toStdString();
    const std::string bytes = ReadBytes(saved);
    EXPECT_EQ(bytes, Serialized(*openCrossword()));
    EXPECT_FALSE(form->windowTitle().contains(QLatin1Char('*')));
    // Saved, the next F2 writes the file without asking.
    Key(Qt::Key_F2);
    EXPECT_EQ(requests.size(), 1u);

    // The file read as any other shows what the puzzle showed: no letter but the legends'.
    Read(saved);
    EXPECT_EQ(Shown(), opened);
    // A file holds no code: the window knows none for it.
    EXPECT_FALSE(Action("copycode")->isEnabled());
    // And the solution, drawn, would have shown.
    Action("solve")->trigger();
    EXPECT_NE(Shown(), opened);
    Action("close1")->trigger();
    ASSERT_EQ(openCrossword(), nullptr);

    AnswerTheNextDialog(code);
    Action("openbycode")->trigger();
    ASSERT_NE(openCrossword(), nullptr) << messages.join(' ').toStdString();
    EXPECT_EQ(Serialized(*openCrossword()), bytes);
    ExpectNothingTyped();
    EXPECT_EQ(Shown(), opened);
}

TEST_F(NewPuzzleTest, ABadCodeOrOneOfOtherWordsOpensNothing) {
    StartProgram();
    ShowProgram();
    struct Case {
        const char* code;
        const char* reason;
    };
    for (const Case& bad :
         {Case{"15x15-S-48213", "nemá tvar"}, Case{"31x31-S-1-abcdef", "mimo rozsahu"},
          Case{"15x15-X-1-abcdef", "Obťažnosť X"},
          Case{"5x8-S-1-abcdef", "inej verzie zoznamu slov"}}) {
        messages.clear();
        AnswerTheNextDialog(QString::fromLatin1(bad.code));
        Action("openbycode")->trigger();
        EXPECT_EQ(openCrossword(), nullptr) << bad.code;
        ASSERT_EQ(messages.size(), 1) << bad.code;
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(bad.reason)))
            << bad.code << ": " << messages[0].toStdString();
    }
}

}  // namespace
