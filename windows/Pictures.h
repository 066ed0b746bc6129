#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <cstdint>

// What is on screen from the first paint, the main window's picture and the icons, is kept in the
// resources as raw 8-bit pixels of a given logical size, with a twice as large "@2x" copy for scaled
// screens. Decoding a PNG, or even making an icon of one, would first make Qt look through its image
// plugins, which costs every start a few milliseconds.

enum class TPixels : std::uint8_t { Rgb, Rgba };

// ":/pictures/boy" reads ":/pictures/boy.rgb", or ":/pictures/boy@2x.rgb" on a screen scaled by 2 or more.
QPixmap RawPicture(const QString& resource, QSize size, TPixels pixels = TPixels::Rgb);

// An icon of an RGBA picture, with its large size too on a scaled screen.
QIcon RawIcon(const QString& resource, QSize size);

// The two icons of the program.
const QIcon& Form1Icon();       // a red square-root sign over an italic x: the main window's own
const QIcon& ApplicationIcon(); // the fraction x over y: the application's and the other windows'

// A picture that is decoded when it is first shown, from a PNG file in the resources.
QPixmap Picture(const QString& resource);
