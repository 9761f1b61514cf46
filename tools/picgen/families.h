#pragma once

#include <QPainter>
#include <QString>

struct PictureEntry;

// Families of pictures, one drawing routine each (the manifest's third field):
//   window    the window background with its chrome and the product word mark
//   tabbg     a tab's background: the chrome plus a field box under every control of the tab
//             that is transparent over it (layout=...)
//   overlay   a panel picture: transparent outside its panel (layout=...)
//   tab       a tab of the tab bar
//   command   a command button; the text on it names the command, or a glyph does
//   pagetab   a page button of the settings panel
//   choice    a button or list row with text over it; "_2" is accent-filled for black text
//   icon      a button whose glyph is its meaning; "_2" is accent-filled
//   dose      a dose column with its time and delay fields
//   dosestart a dose start condition chip
//   rowicon   a transparent icon of a phase row (its value text sits above it)
//   phaserow  a row of the phase lists
//   modeicon  the price mode icon beside the amount
//   chart     the chart background
//   appicon   the window icon
// Returns false with *error set when the entry cannot be drawn.
bool paintPicture(QPainter &p, const PictureEntry &entry, QString *error);

void paintWindow(QPainter &p, const PictureEntry &e);
bool paintTabBackground(QPainter &p, const PictureEntry &e, QString *error);
bool paintOverlay(QPainter &p, const PictureEntry &e, QString *error);
