// Sharp on a high-density screen: at a device pixel ratio of 2 the picture is drawn at the
// device's resolution, as at zoom 200 %, not as the 100 % picture enlarged.
//
// The ratio is fixed when the application starts, so the test runs itself once more with
// QT_SCALE_FACTOR=2 to take the picture there.
#include <QProcess>
#include <QProcessEnvironment>

#include "render/qtcanvas.h"
#include "shell_fixture.h"

namespace {

constexpr char SHOT_VARIABLE[] = "TICHOPISY_HIDPI_SHOT";

class ViewHiDpiTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (HasFatalFailure()) return;
        UseShippedTextures(look);
        if (HasFatalFailure()) return;
        StartProgram();
        // "*|**" "-KOS" "*ÁNO": legends with their consonants, letters K and O entered.
        Read(SampleCrossword());
        ASSERT_NE(openCrossword(), nullptr);
    }

    void TearDown() override { ShellTest::TearDown(); }

    // The grid's pixels on the device, at scale device pixels to a model pixel.
    QImage GridShot(int scale) const {
        return Picture()
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(0, 0, scale * 4 * CELL_WIDTH, scale * 3 * CELL_HEIGHT);
    }

    // The detail a picture has at the device's resolution in one cell: how far each pixel
    // lies from the mean of its aligned 2 x 2 block. A picture enlarged from one of half the
    // size has none when enlarged pixel for pixel, and little when smoothed.
    static double DeviceDetail(const QImage& picture, int row, int col) {
        const int left = 2 * col * CELL_WIDTH;
        const int top = 2 * row * CELL_HEIGHT;
        double sum = 0;
        for (int y = top + 2; y < top + 2 * CELL_HEIGHT - 2; y += 2) {
            for (int x = left + 2; x < left + 2 * CELL_WIDTH - 2; x += 2) {
                const int block[] = {qGray(picture.pixel(x, y)), qGray(picture.pixel(x + 1, y)),
                                     qGray(picture.pixel(x, y + 1)),
                                     qGray(picture.pixel(x + 1, y + 1))};
                const double mean = (block[0] + block[1] + block[2] + block[3]) / 4.0;
                for (const int p : block) sum += (p - mean) * (p - mean);
            }
        }
        return sum;
    }
};

TEST_F(ViewHiDpiTest, LettersAndLegendsAreDrawnAtTheDeviceResolution) {
    const QString shotPath = qEnvironmentVariable(SHOT_VARIABLE);
    if (!shotPath.isEmpty()) {
        // The run on the screen of ratio 2: take the picture and leave.
        ASSERT_EQ(Picture()->devicePixelRatioF(), 2.0);
        ASSERT_TRUE(GridShot(2).save(shotPath));
        return;
    }

    const QString childShot = Path(QStringLiteral("dpr2.png"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QLatin1String(SHOT_VARIABLE), childShot);
    child.setProcessEnvironment(environment);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    const QImage sharp(childShot);
    ASSERT_EQ(sharp.size(), QSize(2 * 4 * CELL_WIDTH, 2 * 3 * CELL_HEIGHT));

    form->ZoomAround(1.0, QPoint());
    const QImage small = GridShot(1);
    form->ZoomAround(2.0, QPoint());
    const QImage zoomed = GridShot(2);
    ASSERT_EQ(zoomed.size(), sharp.size());

    // Legends with their consonants on the texture ("* * *", N, S), letter cells with K and O.
    for (const auto& [row, col] : {std::pair{0, 1}, {0, 2}, {0, 3}, {1, 1}, {2, 3}}) {
        SCOPED_TRACE(testing::Message() << "cell " << row << "," << col);
        const double atZoom = DeviceDetail(zoomed, row, col);
        const double detail = DeviceDetail(sharp, row, col);
        EXPECT_GT(detail, 0.7 * atZoom);
        EXPECT_LT(detail, 1.4 * atZoom);
        // The measure tells a 100 % picture enlarged, pixel for pixel or smoothed.
        for (const auto mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
            const QImage enlarged = small.scaled(sharp.size(), Qt::IgnoreAspectRatio, mode);
            EXPECT_LT(DeviceDetail(enlarged, row, col), 0.5 * atZoom) << mode;
        }
    }
    // Below a legend's one line of text the texture alone: as at zoom 200 %.
    const QRect texture(2 * 2 * CELL_WIDTH + 2, 2 * 24, 2 * CELL_WIDTH - 4, 2 * 7);
    EXPECT_EQ(sharp.copy(texture), zoomed.copy(texture));
}

}  // namespace
