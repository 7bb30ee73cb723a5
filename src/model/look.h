// The appearance settings: legend texture, letter font and colours, stopwatch option.
#pragma once

#include <array>
#include <memory>

#include "model/canvas.h"

constexpr int TEXTURE_COUNT = 7;

struct AppearanceSettings {
    // 0..6 picks tile textureIndex + 1; -1 when a settings file chose none.
    int textureIndex = 0;
    bool showStopwatch = true;
    FontSpec letterFont{"MS Sans Serif", false, false};
    Color backgroundColor = 16777215;
    Color highlightColor = 16445680;
    Color currentColor = 11862015;
    Color secretColor = 13822463;
    Color letterColor = 0;
    // Secret cells hatched rather than filled with secretColor: set for black-and-white paper
    // only, never read from a settings file.
    bool hatchedSecret = false;

    // The seven legend textures, tile 1 first; LoadTextureTiles (render) loads them.
    std::array<std::shared_ptr<const Image>, TEXTURE_COUNT> textureTiles;
    // The tile in use (not owned); null only until the tiles are loaded.
    const Image* texture = nullptr;
    // Number (1..7) of the tile texture was last set to; 0 before the first time.
    int appliedTextureNumber = 0;

    // Points texture at tile textureIndex + 1 unless it is already there; an index
    // outside 0..6 leaves texture as it is.
    void ApplyTexture();
};

// The look of a fresh start, for whatever is drawn without a look of its own.
const AppearanceSettings& DefaultAppearance();
