// The real choosers, answered by closing them as soon as they are up.
#include "settings/choosers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

// Accepts or rejects the first modal dialog that appears.
void AnswerNextDialog(bool accept) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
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

TEST(Choosers, ColorChooserStartsOnTheCurrentColour) {
    AnswerNextDialog(true);
    EXPECT_EQ(RunColorChooser(nullptr, ColorOf(12, 34, 56)), ColorOf(12, 34, 56));
    // A top byte from a settings file does not reach the chooser.
    AnswerNextDialog(true);
    EXPECT_EQ(RunColorChooser(nullptr, static_cast<Color>(0xFF0000FFu)), ColorOf(255, 0, 0));

    AnswerNextDialog(false);
    EXPECT_FALSE(RunColorChooser(nullptr, ColorOf(12, 34, 56)));
}
