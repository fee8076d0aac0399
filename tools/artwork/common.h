// Shared colours, fonts and drawing helpers for Ambrel's pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace art {

// The palette: warm brass, dark walnut and ivory, with amber for the face itself.
namespace colour {
inline const QColor ink { 0x3a, 0x25, 0x12 }; // dark brown writing
inline const QColor inkSoft { 0x6b, 0x4a, 0x28 }; // secondary writing
inline const QColor ivory { 0xfa, 0xf3, 0xe0 };
inline const QColor parchment { 0xee, 0xe0, 0xbe };
inline const QColor walnut { 0x3b, 0x26, 0x15 };
inline const QColor walnutDark { 0x24, 0x16, 0x0b };
inline const QColor brassLight { 0xf6, 0xdc, 0x92 };
inline const QColor brass { 0xc9, 0x97, 0x45 };
inline const QColor brassDark { 0x7a, 0x4e, 0x1a };
inline const QColor cream { 0xfb, 0xf0, 0xd2 };
} // namespace colour

// Loads the DejaVu faces from the system font folder so that the pictures never depend on
// whatever fonts the platform plugin happens to find. Exits with a message when missing.
void loadFonts();

// A font by family ("DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"), pixel size and weight,
// with hinting off so that 1x and 2x pictures lay out alike.
QFont font(const QString& family, qreal pixelSize, bool bold = false);

// A new, fully transparent ARGB picture.
QImage blank(int width, int height);

// Saves a picture as PNG or exits with a message.
void save(const QImage& image, const QString& path);

// Makes everything outside the ellipse in `rect` fully transparent, with an antialiased edge.
void maskToEllipse(QImage& image, const QRectF& rect);

// Makes everything outside a rounded rectangle fully transparent, with an antialiased edge.
void maskToRoundedRect(QImage& image, const QRectF& rect, qreal radius);

// A polished brass linear gradient across `rect` (light from the top left).
QLinearGradient brassGradient(const QPointF& from, const QPointF& to);

// A soft round shadow of radius `r` at `centre`: `colour` up to `solidUntil` of the
// radius, fading to nothing at its edge. Leaves the pen off and the shadow as the brush.
void drawSoftShadow(QPainter& p, const QPointF& centre, qreal r, qreal solidUntil, const QColor& colour);

// A domed brass rivet of radius `r` at `centre`, with its small shadow.
void drawRivet(QPainter& p, const QPointF& centre, qreal r);

// The face, drawn into `rect` (a square), at any resolution.
void drawFace(QPainter& p, const QRectF& rect);

// Saves a picture as JPEG at `quality` (0..100) or exits with a message.
void saveJpeg(const QImage& image, const QString& path, int quality);

// Writes `bytes` to `path` or exits with a message.
void saveBytes(const QByteArray& bytes, const QString& path);

// The pictures themselves; `scale` is the device pixel ratio (1 or 2).
QImage renderFace(int pixels);
QImage renderAbout(qreal scale);
QImage renderHelp(qreal scale);

// The preferences window's tabs, by the stem of their picture files, in tab order.
const QStringList& tabStems();

// A tab's symbol in a 100 x 100 unit box centred on the origin, inside a circle of radius
// about 27: `ink` is cut into the metal (dark walnut), `accent` is amber enamel under it.
struct Symbol {
    QPainterPath ink;
    QPainterPath accent;
};
Symbol tabSymbol(const QString& stem);

// A tab's picture for the preferences window: a brass roundel with the symbol engraved in an
// ivory dial, `pixels` square, on the opaque `background` of the window. `pressed` shows it
// pushed in.
QImage renderTabPicture(const QString& stem, int pixels, const QColor& background, bool pressed);

// The small flat version of a tab's picture that the program carries inside itself:
// transparent around the roundel.
QImage renderTabIcon(const QString& stem, int pixels, bool pressed);

// The application's icon for the desktop's menus: the face, simplified at small sizes.
QImage renderAppIcon(int pixels);

// The same icon as a scalable SVG document.
QByteArray appIconSvg();

} // namespace art
