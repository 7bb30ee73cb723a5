// The real choosers, answered by closing them as soon as they are up.
#include "app/dialogs/choosers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {

// Accepts or rejects the first modal dialog that appears.
void AnswerNextDialog(bool accept) {
    // Call this before opening the dialog: a modal chooser blocks its caller, and the timer then
    // fires inside the dialog's own event loop. It lives on the heap because this function returns
    // long before that.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Nothing modal is up yet, so the next tick 10 ms later tries again.
        if (!dialog) return;
        // Stopped before answering, so one call answers one dialog. The timer is still emitting
        // its signal here, hence deleteLater instead of delete.
        timer->stop();
        timer->deleteLater();
        accept ? dialog->accept() : dialog->reject();
    });
    timer->start();
}

}  // namespace

TEST(Choosers, FontChooserKeepsBoldAndItalicAndCancelGivesNothing) {
    AnswerNextDialog(true);
    const auto font = RunFontChooser(nullptr, FontSpec{"MS Sans Serif", true, false});
    ASSERT_TRUE(font);
    EXPECT_FALSE(font->face.empty());
    EXPECT_LE(font->face.size(), 31u);
    EXPECT_TRUE(font->bold);
    EXPECT_FALSE(font->italic);

    AnswerNextDialog(false);
    EXPECT_FALSE(RunFontChooser(nullptr, FontSpec{"MS Sans Serif", false, true}));
}

// Sizes, underline and strike-out would be ignored by the drawing; they are not offered.
TEST(Choosers, FontChooserOffersOnlyFaceBoldAndItalic) {
    // The lambda below may capture these by reference, since it runs while RunFontChooser blocks
    // and they are still alive.
    QStringList offered;
    QString shownFace;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const QWidget* control : dialog->findChildren<QWidget*>()) {
            if (qobject_cast<const QAbstractSpinBox*>(control) != nullptr ||
                qobject_cast<const QComboBox*>(control) != nullptr ||
                qobject_cast<const QAbstractButton*>(control) != nullptr ||
                qobject_cast<const QLineEdit*>(control) != nullptr ||
                qobject_cast<const QAbstractItemView*>(control) != nullptr) {
                // Only direct children count. The line edit and the list inside the font box are
                // controls too, but they belong to the box and would otherwise be listed as extra
                // offers.
                if (control->isVisibleTo(dialog) && control->parentWidget() == dialog) {
                    offered << control->metaObject()->className() + QStringLiteral(":") +
                                   control->objectName();
                }
            }
        }
        auto* face = dialog->findChild<QFontComboBox*>(QStringLiteral("face"));
        ASSERT_NE(face, nullptr);
        shownFace = face->currentFont().family();
        // The chooser opens with italic off, so a true italic in the result can come only from
        // this box.
        dialog->findChild<QCheckBox*>(QStringLiteral("italic"))->setChecked(true);
        dialog->accept();
    });
    const auto font = RunFontChooser(nullptr, FontSpec{"MS Sans Serif", true, false});
    // findChildren follows the object tree, so sorting makes the comparison independent of the
    // order of creation.
    offered.sort();
    EXPECT_EQ(offered,
              (QStringList{QStringLiteral("QCheckBox:bold"), QStringLiteral("QCheckBox:italic"),
                           QStringLiteral("QFontComboBox:face")}));
    ASSERT_TRUE(font);
    EXPECT_EQ(QString::fromLatin1(font->face.c_str()), shownFace);
    EXPECT_TRUE(font->bold);
    EXPECT_TRUE(font->italic);
}

TEST(Choosers, ColorChooserStartsOnTheCurrentColour) {
    AnswerNextDialog(true);
    EXPECT_EQ(RunColorChooser(nullptr, ColorOf(12, 34, 56)), ColorOf(12, 34, 56));
    // A top byte from a settings file does not reach the chooser.
    AnswerNextDialog(true);
    // Red is the lowest byte of a Color: 0xFF0000FF without its top byte is 0x0000FF, which is
    // ColorOf(255, 0, 0).
    EXPECT_EQ(RunColorChooser(nullptr, static_cast<Color>(0xFF0000FFu)), ColorOf(255, 0, 0));

    AnswerNextDialog(false);
    EXPECT_FALSE(RunColorChooser(nullptr, ColorOf(12, 34, 56)));
}
