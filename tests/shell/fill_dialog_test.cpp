// The fill dialog: fair by default, and a file of words to avoid that cannot be read keeps
// the dialog open with one message.
#include "app/dialogs/fill_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "shell_fixture.h"

namespace {

class FillDialogTest : public ShellTest {};

TEST_F(FillDialogTest, FairByDefaultAndAvoidedWordsComeFromTheFile) {
    FillDialog dialog(nullptr);
    design::FillOptions options = dialog.Options();
    ASSERT_TRUE(options.grade.has_value());
    EXPECT_EQ(*options.grade, design::Grade::Medium);
    EXPECT_EQ(dialog.MinScore(), design::kDefaultFillMinScore);
    EXPECT_TRUE(options.avoided.empty());

    auto* avoid = dialog.findChild<QLineEdit*>(QStringLiteral("avoidFile"));
    ASSERT_NE(avoid, nullptr);
    avoid->setText(Path(QStringLiteral("missing")));
    dialog.accept();
    // A dialog's result starts out as Rejected, so this shows that accept() returned without
    // accepting.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("sa nedá otvoriť")))
        << messages[0].toStdString();

    QFile file(Path(QStringLiteral("minule")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Mixed case, CRLF line ends, a byte above ASCII and a blank line: "Pes" must come back as
    // "pes", \xe8 unchanged, and the blank line must add no word.
    file.write("Pes\r\nma\xe8ka\r\n\r\n");
    file.close();
    avoid->setText(file.fileName());
    // The same dialog is tried again, as a user would after correcting the path.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Fetched again because options is a copy taken before any file was named.
    options = dialog.Options();
    EXPECT_EQ(options.avoided, (std::unordered_set<std::string>{"pes", "ma\xe8ka"}));
}

// What the designer chose comes back the next time, and a new start reads the same file.
TEST_F(FillDialogTest, RemembersItsAnswers) {
    {
        FillDialog first(nullptr);
        // The legend share is the filler's to choose until the designer sets one.
        EXPECT_FALSE(first.Options().maxLegendPercent.has_value());
        first.findChildren<QRadioButton*>().at(1)->setChecked(true);
        first.findChild<QSpinBox*>()->setValue(35);
        first.findChild<QCheckBox*>()->setChecked(true);
        first.findChildren<QComboBox*>().at(1)->setCurrentIndex(2);
        first.accept();
    }
    FillDialog again(nullptr);
    const design::FillOptions options = again.Options();
    EXPECT_TRUE(options.freeLayout);
    EXPECT_EQ(options.maxLegendPercent, 35);
    EXPECT_TRUE(options.unique);
    EXPECT_EQ(options.grade, design::Grade::Hard);
    EXPECT_EQ(options.timeoutSeconds, design::kDefaultFillSeconds);
}

}  // namespace
