/*
 * Paints the game's shared pictures with QPainter, each widget drawing itself in paintEvent from
 * its current size and the few fields it was built with. The frame, hatch, equal sign, tick badge
 * and red cross pass the mouse through to the controls beneath; the operation sign, panel and
 * game-over picture do not. Only frame_picture changes after it is built, through set_gray. The
 * panel draws through paint_kept under a key naming its look, and the star helper gives the points
 * for the badge and the game-over stars.
 */
#include "ui/game_pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "ui/pictures.h"

namespace quorvel {

namespace {

// Ten points alternating between the outer and inner radius, starting straight up (-π/2) and
// stepping π/5 (36°), so the even points are the five tips; i = 0 is the top tip at distance
// `outer`.
QPolygonF star(QPointF centre, qreal outer, qreal inner) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        points << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return points;
}

} // namespace

// With this attribute the widget gets no mouse events, so presses and moves reach whatever lies
// beneath it.
void pass_clicks_through(QWidget& w) {
    w.setAttribute(Qt::WA_TransparentForMouseEvents);
}

frame_picture::frame_picture(QWidget* parent) : QWidget(parent) {
    pass_clicks_through(*this);
}

void frame_picture::set_gray(bool gray) {
    // An unchanged colour skips the repaint.
    if (gray_ == gray) return;
    gray_ = gray;
    update();
}

void frame_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A half-pixel inset puts the 1-pixel outline on pixel centres, wholly inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    if (gray_) {
        fill.setColorAt(0, QColor(200, 200, 200));
        fill.setColorAt(1, QColor(150, 150, 150));
        p.setPen(QPen(QColor(110, 110, 110), 1));
    } else {
        fill.setColorAt(0, QColor(60, 60, 60));
        fill.setColorAt(1, Qt::black);
        p.setPen(QPen(Qt::black, 1));
    }
    p.setBrush(fill);
    p.drawRoundedRect(r, 4, 4);
}

hatch_cover::hatch_cover(QWidget* parent) : QWidget(parent) {
    pass_clicks_through(*this);
}

void hatch_cover::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect());
    p.setPen(QPen(QColor(0, 0, 0, 70), 1.2));
    // x starts at -h because each line runs from (x, h) to (x + h, 0) at 45°, so the first one
    // reaches the top-left corner; the clip cuts what falls outside.
    const int w = width(), h = height();
    // Lines rising to the right, one every 9 pixels.
    for (int x = -h; x < w; x += 9)
        p.drawLine(QLineF(x, h, x + h, 0));
}

operation_sign::operation_sign(QWidget* parent, step_operation operation, shape form)
    : QWidget(parent), operation_(operation), shape_(form) {}

void operation_sign::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half the 1.5-pixel pen so the outline stays inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::black);
    if (shape_ == shape::square_button)
        p.drawRoundedRect(r, 5, 5);
    else
        p.drawEllipse(r);

    // The sign in yellow, sized to the shorter side.
    const qreal side = std::min(r.width(), r.height());
    const QPointF c = r.center();
    // The arm is 28% of the shorter side and the pen at least 2.5 pixels; a 40-pixel side gives an
    // arm of 11.2 and a pen of 4.8.
    const qreal arm = side * 0.28;
    QPen sign(QColor(255, 255, 0), std::max(2.5, side * 0.12), Qt::SolidLine, Qt::RoundCap);
    p.setPen(sign);
    switch (operation_) {
    case step_operation::plus:
        p.drawLine(QLineF(c.x() - arm, c.y(), c.x() + arm, c.y()));
        p.drawLine(QLineF(c.x(), c.y() - arm, c.x(), c.y() + arm));
        break;
    case step_operation::minus:
        p.drawLine(QLineF(c.x() - arm, c.y(), c.x() + arm, c.y()));
        break;
    case step_operation::times: {
        // Each diagonal reaches d·√2 ≈ 1.13 arm from the centre, about as long as the plus's arms.
        const qreal d = arm * 0.8;
        p.drawLine(QLineF(c.x() - d, c.y() - d, c.x() + d, c.y() + d));
        p.drawLine(QLineF(c.x() - d, c.y() + d, c.x() + d, c.y() - d));
        break;
    }
    case step_operation::divides:
        // Divides is a single slash from lower left to upper right, 0.6 arm wide on each side.
        p.drawLine(QLineF(c.x() - arm * 0.6, c.y() + arm, c.x() + arm * 0.6, c.y() - arm));
        break;
    }
}

equal_sign_picture::equal_sign_picture(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
    pass_clicks_through(*this);
}

void equal_sign_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    // Each bar is 20% of the height (at least 3), and the two sit 0.8 bar apart about the middle;
    // h = 30 gives bars 6 high at 6.6–12.6 and 17.4–23.4.
    const qreal bar = std::max(3.0, h * 0.2);
    p.setPen(QPen(colour_.darker(160), 1));
    p.setBrush(colour_);
    p.drawRoundedRect(QRectF(w * 0.1, h * 0.5 - bar * 1.4, w * 0.8, bar), bar / 3, bar / 3);
    p.drawRoundedRect(QRectF(w * 0.1, h * 0.5 + bar * 0.4, w * 0.8, bar), bar / 3, bar / 3);
}

panel_picture::panel_picture(QWidget* parent, QColor fill, QColor border, int radius)
    : QWidget(parent), fill_(fill), border_(border), radius_(radius) {}

void panel_picture::paintEvent(QPaintEvent*) {
    // The key names the fill and border, alpha included through HexArgb, and the radius, so panels
    // that look alike pass paint_kept the same key.
    const QString key = QStringLiteral("panel %1 %2 %3")
                            .arg(fill_.name(QColor::HexArgb), border_.name(QColor::HexArgb))
                            .arg(radius_);
    paint_kept(*this, key, [this](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(border_, 2));
        p.setBrush(fill_);
        // Inset by half the 2-pixel pen so the border stays inside.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius_, radius_);
    });
}

correct_picture::correct_picture(QWidget* parent) : QWidget(parent) {
    pass_clicks_through(*this);
}

void correct_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    // A gold star badge with a green tick, the word below.
    const QPointF centre(w / 2, h * 0.36);
    // The star's centre is at 0.36 h and its radius is at most 0.36 h, so it fits above 0.72 h and
    // within the width; w = h = 200 gives radius 72 with the top tip at y = 0.
    const qreal outer = std::min(w, h * 0.72) * 0.5;
    p.setPen(QPen(QColor(160, 100, 0), 2));
    QRadialGradient gold(centre - QPointF(outer * 0.3, outer * 0.3), outer * 1.2);
    gold.setColorAt(0, QColor(255, 250, 170));
    gold.setColorAt(1, QColor(255, 190, 0));
    p.setBrush(gold);
    p.drawPolygon(star(centre, outer, outer * 0.62));
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-outer * 0.32, 0));
    tick.lineTo(centre + QPointF(-outer * 0.08, outer * 0.26));
    tick.lineTo(centre + QPointF(outer * 0.36, -outer * 0.3));
    p.setPen(QPen(QColor(0, 150, 0), outer * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setItalic(true);
    // The size starts at 13% of the height and drops a pixel while "Correct!" is wider than w − 6.
    // The smallest size reached this way is 9: after setting 9, px is 8 and the loop ends. A start
    // below 9 is used once, as is.
    int px = static_cast<int>(h * 0.13);
    do {
        font.setPixelSize(px--);
    } while (px > 8 && QFontMetrics(font).horizontalAdvance(QStringLiteral("Correct!")) > w - 6);
    p.setFont(font);
    const QRectF words(0, h * 0.74, w, h * 0.22);
    p.setPen(Qt::black);
    // A black copy 1.5 pixels down and right, drawn first, shadows the blue word.
    p.drawText(words.translated(1.5, 1.5), Qt::AlignCenter, QStringLiteral("Correct!"));
    p.setPen(QColor(0, 0, 192));
    p.drawText(words, Qt::AlignCenter, QStringLiteral("Correct!"));
}

game_over_picture::game_over_picture(QWidget* parent) : QWidget(parent) {}

void game_over_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half the 4-pixel gold pen.
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    QLinearGradient night(r.topLeft(), r.bottomLeft());
    night.setColorAt(0, QColor(20, 20, 120));
    night.setColorAt(1, QColor(60, 0, 110));
    p.setPen(QPen(QColor(255, 210, 0), 4));
    p.setBrush(night);
    p.drawRoundedRect(r, 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 80));
    const qreal w = width(), h = height();
    // Five stars at fixed fractions of the size, each sized by the height alone.
    for (const QPointF c : {QPointF(w * 0.08, h * 0.18), QPointF(w * 0.92, h * 0.2),
                            QPointF(w * 0.1, h * 0.82), QPointF(w * 0.9, h * 0.8), QPointF(w * 0.5, h * 0.9)})
        p.drawPolygon(star(c, h * 0.07, h * 0.03));
}

red_cross_picture::red_cross_picture(QWidget* parent) : QWidget(parent) {
    pass_clicks_through(*this);
}

void red_cross_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    // The stroke is 16% of the shorter side, at least 4, and the ends sit 0.8 stroke in from the
    // corners so the round caps stay mostly inside.
    const qreal stroke = std::max(4.0, std::min(w, h) * 0.16);
    const qreal in = stroke * 0.8;
    // A dark edge under the red, so the cross stands out on the purple square.
    for (const auto& [colour, width] :
         {std::pair{QColor(90, 0, 0), stroke + 3}, std::pair{QColor(240, 0, 0), stroke}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QLineF(in, in, w - in, h - in));
        p.drawLine(QLineF(in, h - in, w - in, in));
    }
}

} // namespace quorvel
