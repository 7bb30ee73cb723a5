// Reads crossword files with the program's own reader and draws each, solved, into a PNG.
//
// Usage: render_tpy IMAGES_FOLDER OUTPUT_FOLDER FILE.tpy...
// A file the reader refuses is reported and makes the exit status 1. For each file it
// prints the legend texts the reader derived, so they can be compared with crosscheck's.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <fstream>
#include <iostream>
#include <memory>

#include "model/cross.h"
#include "model/look.h"
#include "model/text1250.h"
#include "render/qtcanvas.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::cerr << "usage: render_tpy IMAGES_FOLDER OUTPUT_FOLDER FILE.tpy...\n";
        return 2;
    }
    const QDir images(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    AppearanceSettings& look = Appearance();
    for (int i = 0; i < TEXTURE_COUNT; ++i) {
        QImage tile(images.filePath(QStringLiteral("tile%1.bmp").arg(i + 1)));
        if (tile.isNull()) {
            std::cerr << "cannot load tile" << i + 1 << ".bmp\n";
            return 2;
        }
        look.textureTiles[i] = std::make_shared<QtImage>(tile);
    }
    look.ApplyTexture();

    int status = 0;
    for (int f = 3; f < argc; ++f) {
        std::ifstream in(argv[f], std::ios::binary);
        QImage picture(800, 800, QImage::Format_RGB32);
        QtCanvas canvas(&picture);
        std::unique_ptr<krizovka> crossword;
        try {
            crossword = krizovka::Create(in, &canvas);
        } catch (const std::exception& e) {
            std::cout << argv[f] << ": refused: " << e.what() << "\n";
            status = 1;
            continue;
        }
        std::cout << argv[f] << ": " << crossword->rows << " x " << crossword->cols << "\n";
        for (int r = 0; r < crossword->rows; ++r) {
            for (int c = 0; c < crossword->cols; ++c) {
                const policko& cell = crossword->At(r, c);
                if (!cell.IsLegend()) continue;
                std::cout << "  " << r << "," << c << " [" << Cp1250ToUtf8(cell.clueAcross) << "|"
                          << Cp1250ToUtf8(cell.clueDown) << "]\n";
            }
        }
        // Solved, so that the picture shows the words with their legends.
        crossword->Solve();
        const QString name = QFileInfo(QString::fromLocal8Bit(argv[f])).completeBaseName();
        picture.copy(0, 0, crossword->PixelWidth(), crossword->PixelHeight())
            .save(output.filePath(name + QStringLiteral(".png")));
        crossword->FreeCells();
    }
    return status;
}
