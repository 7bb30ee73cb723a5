// The picture as the user sees it: the shipped crosswords and the intro screen pixel by pixel.
//
// TICHOPISY_WRITE_REFERENCES=folder writes the pictures there instead of comparing them.
#include <QCoreApplication>
#include <QPixmap>

#include "render/qtcanvas.h"
#include "shell_fixture.h"

namespace {

class ViewPixelsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The real images, so that the pictures show what the program shows.
        const QString images = QStringLiteral(TICHOPISY_SOURCE_DIR "/data/aplikacia/images/");
        for (const QString& name : QDir(images).entryList({QStringLiteral("*.bmp")})) {
            const QString target = Path(QStringLiteral("aplikacia/images/") + name);
            QFile::remove(target);
            ASSERT_TRUE(QFile::copy(images + name, target));
        }
        UseShippedTextures(look);
    }

    void TearDown() override { ShellTest::TearDown(); }

    QString Sample(const char* name) {
        const QString target = Crosswords() + QLatin1Char('/') + QLatin1String(name);
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(QStringLiteral(TICHOPISY_SOURCE_DIR "/data/aplikacia/crosswords/") +
                                    QLatin1String(name),
                                target));
        return target;
    }

    QImage Shown() const {
        return Picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Compares with the reference picture, or writes it when asked to.
    void Matches(const QImage& shown, const QString& name) {
        const QByteArray writeTo = qgetenv("TICHOPISY_WRITE_REFERENCES");
        if (!writeTo.isEmpty()) {
            ASSERT_TRUE(shown.save(QString::fromLocal8Bit(writeTo) + QLatin1Char('/') + name));
            return;
        }
        const QImage reference = QImage(QStringLiteral(TICHOPISY_TEST_DATA "/pictures/") + name)
                                     .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull()) << name.toStdString();
        ASSERT_EQ(shown.size(), reference.size()) << name.toStdString();
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == reference.pixel(x, y)) continue;
                if (differing++ == 0) first = QPoint(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << name.toStdString() << ": first at " << first.x() << ","
                                << first.y();
        if (differing != 0) shown.save(QDir::temp().filePath(QStringLiteral("shown-") + name));
    }
};

TEST_F(ViewPixelsTest, IntroScreenAndShippedCrosswordsLookAsBefore) {
    StartProgram();
    Matches(Shown(), QStringLiteral("intro.png"));
    for (const char* name : {"male_slovo.tpy", "tajnicka.tpy", "velka.tpy"}) {
        SCOPED_TRACE(name);
        const QString base = QFileInfo(QLatin1String(name)).completeBaseName();
        Read(Sample(name));
        ASSERT_NE(openCrossword(), nullptr);
        Matches(Shown(), base + QStringLiteral("-open.png"));
        // Letters typed, some of them wrong and shown so, the highlight moved on; the cursor
        // stays in the word it filled, as these pictures show it.
        if (Action("nextword")->isChecked()) Action("nextword")->trigger();
        for (Qt::Key key : {Qt::Key_S, Qt::Key_X, Qt::Key_Down, Qt::Key_Space, Qt::Key_W}) Key(key);
        form->Guarded([this] { form->AidsMenu().dodiffClick(); });
        Matches(Shown(), base + QStringLiteral("-typed.png"));
        form->Guarded([this] { form->AidsMenu().dodiffClick(); });
        form->Guarded([this] { form->AidsMenu().solveClick(); });
        Matches(Shown(), base + QStringLiteral("-solved.png"));
        form->Guarded([this] { form->Edits().editClick(); });
        Matches(Shown(), base + QStringLiteral("-design.png"));
    }
}

}  // namespace

namespace {

// A sharp screen gets an intro picture of its own, drawn at twice the size.
TEST(ShippedImages, TheIntroPictureComesAtTwiceTheSizeToo) {
    const QString images = QStringLiteral(TICHOPISY_SOURCE_DIR "/data/aplikacia/images/");
    const QImage intro(images + QStringLiteral("intro.bmp"));
    const QImage sharp(images + QStringLiteral("intro@2x.bmp"));
    ASSERT_FALSE(intro.isNull());
    ASSERT_FALSE(sharp.isNull());
    EXPECT_EQ(sharp.size(), intro.size() * 2);
    // The same picture: scaled down it is close to the plain one.
    const QImage small = sharp.scaled(intro.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    const QImage plain = intro.convertToFormat(QImage::Format_RGB32);
    long long difference = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            difference += std::abs(qGray(plain.pixel(x, y)) - qGray(small.pixel(x, y)));
        }
    }
    EXPECT_LT(difference / (plain.width() * plain.height()), 8);
}

}  // namespace
