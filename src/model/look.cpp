// The appearance settings record and its defaults.
#include "model/look.h"

// Turns the chosen texture index into a pointer to its tile, and hands out one shared, unchanging
// set of defaults.
void AppearanceSettings::ApplyTexture() {
    const int n = textureIndex + 1;
    if (n == appliedTextureNumber || n < 1 || n > TEXTURE_COUNT) return;
    appliedTextureNumber = n;
    texture = textureTiles[n - 1].get();
}

const AppearanceSettings& DefaultAppearance() {
    static const AppearanceSettings defaults;
    return defaults;
}
