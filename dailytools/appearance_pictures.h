#pragma once

#include <QImage>

// The appearance window's pictures, drawn in code so that a pixel read gives the exact colour drawn.
namespace appearance_pictures {

// 195 x 138: hue columns from red through yellow, green, cyan, blue and magenta back to red, each fading
// from full colour at the top to grey at the bottom; then 21 columns of grey from white to black.
QImage Spectrum();
// 228 x 164: a honeycomb of hexagonal cells around a white centre, lighter towards the centre and
// darker towards the rim, with a column of grey cells from black to white at its right.
QImage Honeycomb();
// The background button, size x size: the background shown (true) or hidden (false); transparent
// around its lines so that the colour preview beneath shows through.
QImage BackgroundButton(bool shown, int size);

}  // namespace appearance_pictures
