/*
 * Paints the game's own pictures with QPainter in a fixed design grid that each paint scales to
 * the widget's size, so a drawing looks the same at any size or display scale. The happy face and
 * the light bulb are decorative widgets with transparent backgrounds. paint_kept draws a picture
 * once into a pixmap kept in QPixmapCache under its key, size and pixel ratio, then copies that
 * pixmap onto the widget on each paint. hand_cursor hands out one hand-drawn cursor, drawn again
 * only when the application's pixel ratio changes.
 */
#include "ui/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>

#include "ui/accessible_controls.h"

namespace quorvel {

// The face is square because its paint scales both axes by the width alone.
happy_face_image::happy_face_image(QWidget* parent, int size) : QWidget(parent) {
    setObjectName(QStringLiteral("happy_face_image"));
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    mark_decorative(*this);
}

void happy_face_image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = width();
    // The face is drawn in a 100-by-100 grid: at the default size of 40 the factor is 0.4, so the
    // circle from 4 to 96 lands at 1.6 to 38.4 pixels.
    p.scale(s / 100.0, s / 100.0);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(255, 220, 0));
    p.drawEllipse(QRectF(4, 4, 92, 92));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(30, 28, 10, 16));
    p.drawEllipse(QRectF(60, 28, 10, 16));
    p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree: the arc starts at 200 degrees, lower left, and
    // sweeps 140 counter-clockwise through the bottom to 340, which makes the smile.
    p.drawArc(QRectF(24, 30, 52, 46), 200 * 16, 140 * 16);
}

light_bulb_image::light_bulb_image(QWidget* parent) : QWidget(parent) {
    setFixedSize(48, 72);
    setAttribute(Qt::WA_TranslucentBackground);
    mark_decorative(*this);
}

void light_bulb_image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The design grid is 48 by 72, the same as the fixed size, so both factors are 1 unless that
    // size changes.
    p.scale(width() / 48.0, height() / 72.0);
    // rays
    p.setPen(QPen(QColor(255, 255, 160), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF ray : {QLineF(24, 1, 24, 6), QLineF(6, 8, 10, 12), QLineF(42, 8, 38, 12),
                             QLineF(1, 24, 6, 24), QLineF(47, 24, 42, 24)})
        p.drawLine(ray);
    // glass
    QRadialGradient glow(QPointF(20, 20), 22);
    glow.setColorAt(0, QColor(255, 255, 230));
    glow.setColorAt(1, QColor(255, 220, 40));
    p.setBrush(glow);
    p.setPen(QPen(QColor(120, 90, 0), 1.5));
    // The glass runs from the neck's left corner (16, 46) up around the bulb and back down to (32,
    // 46), where the screw base begins.
    QPainterPath glass;
    glass.moveTo(16, 46);
    glass.cubicTo(16, 38, 8, 34, 8, 24);
    glass.cubicTo(8, 14, 15, 8, 24, 8);
    glass.cubicTo(33, 8, 40, 14, 40, 24);
    glass.cubicTo(40, 34, 32, 38, 32, 46);
    glass.closeSubpath();
    p.drawPath(glass);
    // filament
    p.setPen(QPen(QColor(200, 90, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath filament;
    filament.moveTo(19, 44);
    filament.lineTo(20, 30);
    filament.lineTo(22, 26);
    filament.lineTo(24, 30);
    filament.lineTo(26, 26);
    filament.lineTo(28, 30);
    filament.lineTo(29, 44);
    p.drawPath(filament);
    // screw base
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // Four bands of 5 units fill y 46 to 66 and alternate light and dark to make the threads; the
    // dark tip at 65 to 70 overlaps the last band.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i % 2 ? QColor(150, 150, 150) : QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(16, 46 + i * 5, 16, 5), 2, 2);
    }
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QRectF(20, 65, 8, 5));
}

namespace {

// The cursor is drawn in a 32-unit grid on a pixmap of 32 times `ratio` pixels, so at ratio 2 the
// pixmap is 64 by 64 and the outline stays sharp.
QCursor drawn_hand_cursor(qreal ratio) {
    const int size = 32;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A hand pointing up with the index finger; the hot spot is the fingertip.
    QPainterPath hand;
    hand.moveTo(11, 2);
    hand.cubicTo(13, 0, 16, 0, 16, 3);
    hand.lineTo(16, 13);
    hand.cubicTo(17, 11, 21, 11, 21, 14);
    hand.cubicTo(22, 12, 26, 12, 26, 15);
    hand.cubicTo(27, 13, 30, 14, 30, 17);
    hand.lineTo(30, 24);
    hand.cubicTo(30, 28, 27, 31, 23, 31);
    hand.lineTo(15, 31);
    hand.cubicTo(12, 31, 10, 29, 8, 26);
    hand.lineTo(3, 18);
    hand.cubicTo(2, 15, 5, 14, 7, 16);
    hand.lineTo(11, 20);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 1));
    // Short lines run down from each knuckle to part the fingers.
    p.drawLine(QLineF(16, 13, 16, 20));
    p.drawLine(QLineF(21, 14, 21, 21));
    p.drawLine(QLineF(26, 15, 26, 22));
    p.end();
    // The hot spot (13, 1) is at the top of the index finger, whose tip spans x 11 to 16.
    return QCursor(pixmap, 13, 1);
}

} // namespace

// The key includes the widget's size and pixel ratio, so the same picture at 40x40 and at 80x80,
// or at ratios 1 and 2, gets separate pixmaps, for example "ring 40x40 @1".
void paint_kept(QWidget& widget, const QString& key, const std::function<void(QPainter&)>& draw) {
    const qreal ratio = widget.devicePixelRatioF();
    const QString full =
        QStringLiteral("%1 %2x%3 @%4").arg(key).arg(widget.width()).arg(widget.height()).arg(ratio);
    QPixmap kept;
    // On a miss the picture is drawn once into a transparent pixmap of the widget's size in device
    // pixels; if the cache later drops it, the next paint draws it again.
    if (!QPixmapCache::find(full, &kept)) {
        kept = QPixmap(widget.size() * ratio);
        kept.setDevicePixelRatio(ratio);
        kept.fill(Qt::transparent);
        QPainter p(&kept);
        draw(p);
        p.end();
        QPixmapCache::insert(full, kept);
    }
    // The pixmap's pixel ratio makes it cover exactly the widget's logical size from its origin.
    QPainter(&widget).drawPixmap(0, 0, kept);
}

QCursor hand_cursor() {
    // Every button of a screen asks for it as the screen is built: it is drawn once for each pixel ratio.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // drawn_ratio starts at 0, which no ratio here equals, so the first call draws the cursor.
    static qreal drawn_ratio = 0;
    static QCursor drawn;
    if (ratio != drawn_ratio) {
        drawn = drawn_hand_cursor(ratio);
        drawn_ratio = ratio;
    }
    return drawn;
}

} // namespace quorvel
