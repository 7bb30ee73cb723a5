// The dimensions dialog driven by real key and mouse events, alone and through Resize.
#include "app/dialogs/rozmery.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "io/qtext.h"
#include "model/grid_fixture.h"

namespace {

using grid_fixture::GridTest;
using grid_fixture::Solutions;

// The round trip through CP1250 gives the expected caption as a QString holding only what that
// code page can express.
QString Text(const char* utf8) { return FromCp1250(Utf8ToCp1250(utf8)); }

class RozmeryTest : public GridTest {
protected:
    // Runs the steps once the dialog's modal loop has started.
    void WhileShown(std::function<void()> steps) { QTimer::singleShot(0, &dialog, steps); }

    // Each test gets a new dialog. It is also the timer's context object, so steps still pending
    // when it is destroyed are dropped instead of running on a dead dialog.
    TForm2 dialog;
};

TEST_F(RozmeryTest, Layout) {
    EXPECT_EQ(dialog.windowTitle(), Text("Rozmery"));
    EXPECT_EQ(dialog.size(), QSize(199, 99));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the border does not resize";
    EXPECT_EQ(dialog.Label1->text(), Text("Šírka:"));
    EXPECT_EQ(dialog.Label1->pos(), QPoint(16, 8));
    EXPECT_EQ(dialog.Label2->text(), Text("Výška:"));
    EXPECT_EQ(dialog.Label2->pos(), QPoint(16, 40));
    EXPECT_EQ(dialog.SpinEdit1->geometry(), QRect(66, 7, 121, 22));
    EXPECT_EQ(dialog.SpinEdit2->geometry(), QRect(66, 35, 121, 22));
    EXPECT_EQ(dialog.Button1->text(), "OK");
    EXPECT_EQ(dialog.Button1->geometry(), QRect(40, 72, 75, 25));
    EXPECT_EQ(dialog.Button2->text(), Text("Zrušiť"));
    EXPECT_EQ(dialog.Button2->geometry(), QRect(120, 72, 75, 25));
    EXPECT_TRUE(dialog.Button1->isDefault());
    EXPECT_FALSE(dialog.Button2->isDefault());
    // In a QDialog a focused auto-default button takes over Enter; with this off, Enter stays with
    // OK.
    EXPECT_FALSE(dialog.Button2->autoDefault());
}

TEST_F(RozmeryTest, FieldsStepByOneOrAreTypedBetweenOneAndTheCap) {
    dialog.show();
    QSpinBox* width = dialog.SpinEdit1;
    dialog.SetWidth(5);
    QTest::keyClick(width, Qt::Key_Up);
    EXPECT_EQ(width->value(), 6);
    QTest::keyClick(width, Qt::Key_Down);
    QTest::keyClick(width, Qt::Key_Down);
    EXPECT_EQ(width->value(), 4);
    // Selecting first makes the digits replace the 4 instead of joining it.
    width->selectAll();
    QTest::keyClicks(width, "42");
    EXPECT_EQ(width->value(), 42);
    width->selectAll();
    QTest::keyClicks(width, "250");
    // The spin box refuses a keystroke that would pass its maximum, so what remains depends on the
    // cap: one between 25 and 249 leaves 25. Hence a bound, not an exact value.
    EXPECT_LE(width->value(), MAX_GRID_SIZE) << "nothing beyond the cap can be typed";

    // Both ends hold for the arrow keys and for the setters: a step past the limit does nothing,
    // and a value outside the range is clamped to the nearest end.
    dialog.SetHeight(1);
    QTest::keyClick(dialog.SpinEdit2, Qt::Key_Down);
    EXPECT_EQ(dialog.Height(), 1);
    dialog.SetHeight(0);
    EXPECT_EQ(dialog.Height(), 1);
    dialog.SetHeight(MAX_GRID_SIZE);
    QTest::keyClick(dialog.SpinEdit2, Qt::Key_Up);
    EXPECT_EQ(dialog.Height(), MAX_GRID_SIZE);
    dialog.SetWidth(MAX_GRID_SIZE + 50);
    EXPECT_EQ(dialog.Width(), MAX_GRID_SIZE);
    dialog.hide();
}

// 42 x 45 typed: the width field holds the keyboard with its number selected, Tab goes on
// to the height, Enter is OK.
TEST_F(RozmeryTest, TypedSizesAndEnterResize) {
    auto k = ReadForDesign({"AB", "CD"});
    // Queued before Resize, which blocks in the modal loop until the dialog closes; the steps must
    // therefore end by closing it, or the test would hang.
    WhileShown([this] {
        EXPECT_EQ(dialog.focusWidget(), dialog.SpinEdit1);
        EXPECT_EQ(dialog.SpinEdit1->findChild<QLineEdit*>()->selectedText(), QStringLiteral("2"));
        QTest::keyClicks(dialog.SpinEdit1, "42");
        QTest::keyClick(dialog.SpinEdit1, Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), dialog.SpinEdit2);
        dialog.SpinEdit2->selectAll();
        QTest::keyClicks(dialog.SpinEdit2, "45");
        QTest::keyClick(dialog.SpinEdit2, Qt::Key_Return);
    });
    k->Resize(&dialog);
    EXPECT_EQ(k->cols, 42);
    EXPECT_EQ(k->rows, 45);
}

TEST_F(RozmeryTest, OkResizesTheGridToTheFields) {
    auto k = ReadForDesign({"AB", "CD"});
    WhileShown([this] {
        EXPECT_EQ(dialog.Width(), 2);
        EXPECT_EQ(dialog.Height(), 2);
        // Width goes from 2 to 3 and height from 2 to 1, so the row CD is dropped and AB gains an
        // empty cell, written as a dot.
        QTest::keyClick(dialog.SpinEdit1, Qt::Key_Up);
        QTest::keyClick(dialog.SpinEdit2, Qt::Key_Down);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    });
    k->Resize(&dialog);
    EXPECT_EQ(Solutions(*k), "AB.");
}

TEST_F(RozmeryTest, CancelEscapeOrClosingChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(TForm2&)> close;
    };
    const Case cases[] = {
        {"Cancel", [](TForm2& d) { QTest::mouseClick(d.Button2, Qt::LeftButton); }},
        {"window frame", [](TForm2& d) { d.close(); }},
        {"Esc", [](TForm2& d) { QTest::keyClick(d.SpinEdit1, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = ReadForDesign({"AB", "CD"});
        // Capturing c by reference is sound because the steps run inside Resize, before this round
        // ends.
        WhileShown([this, &c] {
            // The width is changed to 3 first; otherwise an unchanged grid would not show that the
            // fields were discarded.
            QTest::keyClick(dialog.SpinEdit1, Qt::Key_Up);
            c.close(dialog);
        });
        k->Resize(&dialog);
        EXPECT_EQ(Solutions(*k), "AB/CD");
        EXPECT_FALSE(dialog.isVisible());
    }
}

}  // namespace
