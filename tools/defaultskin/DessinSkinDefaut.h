// Paints the built-in default skin: window background, cell sprites, icon images, colour swatches.
#pragma once

#include <QImage>

// The whole 236 x 453 skin bitmap, in Format_RGB888. Drawn without fonts or randomness, so every
// call on a machine gives the same pixels.
QImage DessinerSkinDefaut();
