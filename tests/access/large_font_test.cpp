// The dialogs and the dictionary window at a desktop font twice the usual size: every control
// keeps to its own room and every text fits it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/dialogs/config_form.h"
#include "app/dialogs/fill_dialog.h"
#include "app/dialogs/print_dialog.h"
#include "app/dialogs/rozmery.h"
#include "app/dialogs/slovnik.h"
#include "model/look.h"

namespace {

// The controls a user reads or works, not the boxes that hold them.
bool IsControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QListWidget*>(w);
}

// Parts of one control (a spin box's field, a combo box's) belong to it.
bool InsideControl(const QWidget* w, const QWidget* window) {
    // The walk starts at the parent, so a control never counts as inside itself, and it stops
    // before the window. A line edit within a spin box meets the spin box on the way up and gives
    // true; a label in a plain container climbs to the window and gives false.
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
        if (IsControl(p)) return true;
    }
    return false;
}

void ExpectNoOverlaps(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden widgets have no room to defend, and the inner field of a spin box would always
        // intersect the spin box around it, so both stay out of the list.
        if (w->isVisible() && IsControl(w) && !InsideControl(w, window)) controls << w;
    }
    const QRect room = window->rect();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        // Positions are mapped to the window because two controls may sit in different containers,
        // where their own coordinates could not be compared.
        const QRect a(controls[i]->mapTo(window, QPoint(0, 0)), controls[i]->size());
        EXPECT_TRUE(room.contains(a)) << controls[i]->metaObject()->className();
        // Starting at i + 1 tests each pair once and never sets a control against itself.
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QRect b(controls[j]->mapTo(window, QPoint(0, 0)), controls[j]->size());
            EXPECT_FALSE(a.intersects(b)) << controls[i]->metaObject()->className() << " "
                                          << controls[i]->accessibleName().toStdString() << " / "
                                          << controls[j]->metaObject()->className();
        }
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // A label that wraps may need several lines, so the one-line measurement below would not
        // fit it.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(QString(label->text()).remove('&')),
                  label->contentsRect().width())
            << label->text().toStdString();
        EXPECT_LE(label->fontMetrics().height(), label->height()) << label->text().toStdString();
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        // A check or radio button needs room for its box as well.
        const bool box = qobject_cast<const QCheckBox*>(button) != nullptr ||
                         qobject_cast<const QRadioButton*>(button) != nullptr;
        const QString text = QString(button->text()).remove('&');
        // The style's own size hint counts the box and its spacing. For other buttons the bare
        // text plus 6 pixels of width is enough to pass, which is less strict than their size
        // hint.
        const QSize needed = box ? button->sizeHint()
                                 : QSize(button->fontMetrics().horizontalAdvance(text) + 6,
                                         button->fontMetrics().height());
        EXPECT_LE(needed.width(), button->width()) << text.toStdString();
        EXPECT_LE(needed.height(), button->height()) << text.toStdString();
    }
}

class LargeFont : public ::testing::Test {
protected:
    void SetUp() override {
        // The font belongs to the whole application, so it is saved here and put back in TearDown.
        // Without that, later tests in the same process, such as the one for the usual size, would
        // build their dialogs at double size.
        usual_ = QApplication::font();
        QFont large = usual_;
        large.setPointSizeF(usual_.pointSizeF() * 2);
        QApplication::setFont(large);
    }
    void TearDown() override { QApplication::setFont(usual_); }
    QFont usual_;
};

TEST_F(LargeFont, NoControlOverlapsAnother) {
    AppearanceSettings look;
    // The table holds factories, not windows, so each window is built in its own turn and
    // destroyed before the next. The settings are captured by reference and must therefore be
    // declared before the table and outlive the windows.
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
        {"Rozmery", [] { return std::make_unique<TForm2>(); }},
        {"Nastavenia", [&look] { return std::make_unique<TForm4>(look); }},
        {"Slovník", [] { return std::make_unique<TForm3>(); }},
        {"Vyplň", [] { return std::make_unique<FillDialog>(nullptr); }},
        {"Tlač", [] { return std::make_unique<PrintChoiceDialog>(nullptr, PrintChoice{}, true); }},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> window = make();
        window->show();
        // The geometry is measured only once the window is on screen, since layouts and visibility
        // are settled by showing it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ExpectNoOverlaps(window.get());
    }
}

// At the usual size the fixed dialogs keep the geometry they were drawn with.
TEST(UsualFont, FixedDialogsKeepTheirGeometry) {
    AppearanceSettings look;
    TForm4 settings(look);
    EXPECT_EQ(settings.size(), QSize(350, 394));
    EXPECT_EQ(settings.Button1->geometry(), QRect(180, 360, 75, 25));
    TForm2 dimensions;
    EXPECT_EQ(dimensions.size(), QSize(199, 99));
}

}  // namespace
