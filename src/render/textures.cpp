// The legend textures: the seven tiles of the images folder, as the look draws them.
#include "render/textures.h"

#include <QColor>
#include <QImage>
#include <memory>
#include <utility>

#include "io/files.h"
#include "model/cross.h"
#include "render/qtcanvas.h"

namespace {

// A tile that exists but is no bitmap must still leave something to draw legends on.
QImage PlainTile() {
    QImage tile(CELL_WIDTH, CELL_HEIGHT, QImage::Format_RGB32);
    tile.fill(QColor(192, 192, 192));
    return tile;
}

}  // namespace

void LoadTextureTiles(AppearanceSettings& settings) {
    for (int n = 1; n <= TEXTURE_COUNT; ++n) {
        QImage tile(DataFile(QStringLiteral("images/tile%1.bmp").arg(n)));
        if (tile.isNull()) tile = PlainTile();
        settings.textureTiles[n - 1] = std::make_shared<QtImage>(std::move(tile));
    }
}
