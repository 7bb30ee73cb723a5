// The fill dialog: fair by default, and a file of words to avoid that cannot be read keeps
// the dialog open with one message.
#include "app/dialogs/fill_dialog.h"

#include <QFile>
#include <QLineEdit>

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
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("sa nedá otvoriť")))
        << messages[0].toStdString();

    QFile file(Path(QStringLiteral("minule")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Pes\r\nma\xe8ka\r\n\r\n");
    file.close();
    avoid->setText(file.fileName());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    options = dialog.Options();
    EXPECT_EQ(options.avoided, (std::unordered_set<std::string>{"pes", "ma\xe8ka"}));
}

}  // namespace
