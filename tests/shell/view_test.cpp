// The picture as a view: zoom, clicks at every zoom, partial repaints, following the cursor.
#include <QMenuBar>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "shell_fixture.h"

namespace {

const QRgb OUTLINE = qRgb(128, 128, 128);

// Collects the regions Image1 is asked to paint.
class PaintSpy : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

class ViewTest : public ShellTest {
protected:
    // Rows of letters behind a legend column, the first row a legend row.
    QString Grid(int rows, int cols) {
        std::string bytes = std::to_string(rows) + " " + std::to_string(cols) + "\r\n";
        std::string entries;
        for (int r = 0; r < rows; ++r) {
            std::string line(cols, r == 0 ? '*' : 'A');
            line[0] = '*';
            for (int c = 1; c < cols && r > 0; ++c) line[c] = static_cast<char>('A' + (r + c) % 26);
            bytes += line + "\r\n";
            std::string entry(cols, r == 0 ? '*' : '_');
            entry[0] = '*';
            entries += entry + "\r\n";
        }
        bytes += "\r\n" + entries;
        return WriteBytes(QStringLiteral("grid.tpy"), bytes);
    }

    QImage Shown() const {
        return Picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QPoint CellCentre(int row, int col, double zoom) const {
        return QPoint(static_cast<int>((col * 40 + 20) * zoom),
                      static_cast<int>((row * 32 + 16) * zoom));
    }

    // The cursor cell lies wholly inside the scroll area's viewport.
    bool CursorInView() const {
        const policko& cell = *openCrossword()->currentCell;
        return CellInView(cell.row, cell.col);
    }

    bool CellInView(int row, int col) const {
        const policko& cell = openCrossword()->At(row, col);
        const QRect inPicture =
            Picture()->ToView(cell.Left(), cell.Top(), cell.Right(), cell.Bottom());
        const QRect inViewport(Picture()->mapTo(Scroll()->viewport(), inPicture.topLeft()),
                               inPicture.size());
        return Scroll()->viewport()->rect().contains(inViewport);
    }
};

// Zoom from the keyboard: the grid that fits the window is shown whole from its top left,
// a larger one keeps the cursor cell in sight, and scroll bars come whenever it does not fit.
TEST_F(ViewTest, KeyboardZoomKeepsTheGridInSight) {
    StartProgram();
    ShowProgram();
    Read(Grid(10, 12));
    QCoreApplication::processEvents();
    QScrollBar* across = Scroll()->horizontalScrollBar();
    QScrollBar* down = Scroll()->verticalScrollBar();
    Key(Qt::Key_Minus, Qt::ControlModifier);
    Key(Qt::Key_0, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Picture()->Zoom(), 1.0);
    EXPECT_TRUE(CellInView(0, 0));
    EXPECT_TRUE(CellInView(9, 11));
    EXPECT_EQ(across->value(), 0);
    EXPECT_EQ(down->value(), 0);

    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_Equal, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_TRUE(CursorInView()) << "zoom " << Picture()->Zoom();
        EXPECT_TRUE(across->isVisible());
        EXPECT_TRUE(down->isVisible());
    }
    Key(Qt::Key_0, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(CellInView(0, 0));
    EXPECT_FALSE(across->isVisible());

    // A window made smaller than the grid gets its scroll bars.
    form->resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(across->isVisible());
    EXPECT_TRUE(down->isVisible());
}

// Back at the start of a long word, the legend cell that owns it comes into view too.
TEST_F(ViewTest, TheViewShowsTheLegendCellOfTheCurrentWord) {
    StartProgram();
    ShowProgram();
    Read(Grid(40, 40));
    form->resize(420, 320);
    QCoreApplication::processEvents();
    openCrossword()->MoveCursor(&openCrossword()->At(1, 5));
    Key(Qt::Key_End);
    QCoreApplication::processEvents();
    Key(Qt::Key_Home);
    QCoreApplication::processEvents();
    ASSERT_EQ(openCrossword()->currentCell, &openCrossword()->At(1, 1));
    EXPECT_TRUE(CellInView(1, 0)) << "across";

    Key(Qt::Key_Space);  // down the column
    openCrossword()->MoveCursor(&openCrossword()->At(5, 3));
    Key(Qt::Key_End);
    QCoreApplication::processEvents();
    Key(Qt::Key_Home);
    QCoreApplication::processEvents();
    ASSERT_EQ(openCrossword()->currentCell, &openCrossword()->At(1, 3));
    EXPECT_TRUE(CellInView(0, 3)) << "down";
}

TEST_F(ViewTest, AtTwiceTheZoomEveryFrameLiesAtTwiceItsCoordinates) {
    StartProgram();
    Read(Grid(5, 6));
    ASSERT_NE(openCrossword(), nullptr);
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        form->ZoomAround(zoom, QPoint());
        const QImage shown = Shown();
        ASSERT_EQ(shown.size(), QSize(800 * zoom, 800 * zoom));
        const int line = static_cast<int>(zoom);
        // The last row and column are left out: the frame beside the grid is the window's.
        for (int r = 1; r < 4; ++r) {
            for (int c = 1; c < 5; ++c) {
                const policko& cell = openCrossword()->At(r, c);
                const int left = static_cast<int>(cell.Left() * zoom);
                const int top = static_cast<int>(cell.Top() * zoom);
                const int right = static_cast<int>(cell.Right() * zoom);
                const int bottom = static_cast<int>(cell.Bottom() * zoom);
                const int midY = (top + bottom) / 2;
                const int midX = left + 3 * line;
                for (int i = 0; i < line; ++i) {
                    EXPECT_EQ(shown.pixel(left + i, midY), OUTLINE) << r << "," << c;
                    EXPECT_EQ(shown.pixel(right - 1 - i, midY), OUTLINE) << r << "," << c;
                    EXPECT_EQ(shown.pixel(midX, top + i), OUTLINE) << r << "," << c;
                    EXPECT_EQ(shown.pixel(midX, bottom - 1 - i), OUTLINE) << r << "," << c;
                }
                EXPECT_NE(shown.pixel(left + line, midY + 10 * line), OUTLINE) << r << "," << c;
                EXPECT_NE(shown.pixel(midX, top + line), OUTLINE) << r << "," << c;
            }
        }
    }
}

TEST_F(ViewTest, AClickLandsOnTheCellUnderItAtEveryZoom) {
    StartProgram();
    Read(Grid(6, 7));
    ASSERT_NE(openCrossword(), nullptr);
    for (const double zoom : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0}) {
        SCOPED_TRACE(zoom);
        form->ZoomAround(zoom, QPoint());
        EXPECT_EQ(Picture()->Zoom(), zoom);
        for (const auto& [row, col] : {std::pair{1, 1}, {5, 6}, {3, 2}, {2, 5}}) {
            QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier,
                              CellCentre(row, col, zoom));
            EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(row, col))
                << row << "," << col;
        }
        // The line between two cells hits neither, at any zoom.
        const policko* before = openCrossword()->currentCell;
        QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(static_cast<int>(120 * zoom), static_cast<int>(50 * zoom)));
        EXPECT_EQ(openCrossword()->currentCell, before);
    }
}

TEST_F(ViewTest, ZoomMenuStepsBetweenHalfAndFourTimesAndBack) {
    StartProgram();
    ShowProgram();
    EXPECT_TRUE(form->ViewMenu().Menu()->isEnabled());
    EXPECT_EQ(form->menuBar()->actions().indexOf(form->ViewMenu().Menu()->menuAction()),
              form->menuBar()->actions().indexOf(form->DesignMenu().Menu()->menuAction()) + 1);
    Read(Grid(4, 5));
    std::vector<double> seen;
    for (int i = 0; i < 10; ++i) {
        Key(Qt::Key_Equal, Qt::ControlModifier);
        seen.push_back(Picture()->Zoom());
    }
    EXPECT_EQ(seen, (std::vector<double>{1.25, 1.5, 2, 2.5, 3, 4, 4, 4, 4, 4}));
    // The window was as large as the grid asked; at 400 % it shows only part of it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Scroll()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(Scroll()->verticalScrollBar()->isVisible());
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Picture()->Zoom(), 1.0);
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Picture()->Zoom(), 0.5);
    form->findChild<QAction*>(QStringLiteral("zoomin"))->trigger();
    EXPECT_EQ(Picture()->Zoom(), 0.75);
    EXPECT_EQ(Picture()->size(), QSize(600, 600));
}

TEST_F(ViewTest, CtrlWheelZoomsAroundThePointer) {
    StartProgram();
    ShowProgram();
    Read(Grid(30, 30));
    form->resize(500, 400);
    QCoreApplication::processEvents();
    const QPoint pointer = CellCentre(5, 7, 1.0);
    const auto wheel = [&](int angle, Qt::KeyboardModifiers modifiers) {
        const QPointF at(pointer);
        QWheelEvent event(at, Picture()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Picture(), &event);
    };
    const QPoint onScreen = Picture()->mapTo(Scroll()->viewport(), pointer);
    wheel(240, Qt::ControlModifier);
    EXPECT_EQ(Picture()->Zoom(), 1.5);
    // The same cell lies under the pointer, within a pixel of the same spot.
    const QPoint now = Picture()->mapFrom(Scroll()->viewport(), onScreen);
    EXPECT_NEAR(now.x(), pointer.x() * 1.5, 2);
    EXPECT_NEAR(now.y(), pointer.y() * 1.5, 2);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(Picture()->Zoom(), 1.25);
    // Without Ctrl the wheel does not zoom.
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(Picture()->Zoom(), 1.25);
}

TEST_F(ViewTest, TheViewFollowsTheCursorAcrossALargeGridInASmallWindow) {
    StartProgram();
    ShowProgram();
    Read(Grid(40, 40));
    ASSERT_NE(openCrossword(), nullptr);
    form->resize(420, 320);
    QCoreApplication::processEvents();
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        form->ZoomAround(zoom, QPoint());
        QCoreApplication::processEvents();
        // A picture larger than the window can be scrolled by hand too.
        EXPECT_TRUE(Scroll()->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(Scroll()->verticalScrollBar()->isVisible());
        QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 2, zoom));
        Key(Qt::Key_Home);
        ASSERT_EQ(openCrossword()->currentCell, &openCrossword()->At(1, 1));
        QCoreApplication::processEvents();
        for (int i = 0; i < 38; ++i) {
            Key(Qt::Key_K);
            ASSERT_TRUE(CursorInView()) << "after letter " << i;
        }
        Key(Qt::Key_Space);
        for (int i = 0; i < 38; ++i) {
            Key(Qt::Key_Down);
            ASSERT_TRUE(CursorInView()) << "after arrow " << i;
        }
        // Home goes back to the top of the word, and the view with it.
        Key(Qt::Key_Home);
        EXPECT_EQ(openCrossword()->currentCell->row, 1);
        EXPECT_TRUE(CursorInView());
        Key(Qt::Key_Space);
    }
}

TEST_F(ViewTest, AKeyRepaintsTheCellsThatChangedAndTheStopwatchNothing) {
    StartProgram();
    ShowProgram();
    Read(Grid(8, 8));
    PaintSpy spy;
    Picture()->installEventFilter(&spy);
    QCoreApplication::processEvents();
    spy.painted = QRegion();
    Tick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(spy.painted.isEmpty());
    EXPECT_NE(form->windowTitle(), QStringLiteral("Tichopisy"));

    // Along the word: the cell left and the cell reached, nothing more.
    Key(Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.painted, QRegion(40, 32, 80, 32));
    // Tab to the next word: the two words, each cell of them.
    spy.painted = QRegion();
    Key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.painted, QRegion(40, 32, 280, 64));
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(2, 1));
}

}  // namespace
