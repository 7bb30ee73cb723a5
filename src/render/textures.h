// The legend textures: the seven tiles of the images folder, as the look draws them.
#pragma once

#include "model/look.h"

// Loads the seven legend textures from the images folder into the settings, as the settings
// dialog does when it is created; a tile that is no bitmap becomes a plain grey one.
void LoadTextureTiles(AppearanceSettings& settings);
