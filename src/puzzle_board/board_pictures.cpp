#include "puzzle_board/board_pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace quorvel {

namespace {

void pass_clicks_through(QWidget& w) {
    w.setAttribute(Qt::WA_TransparentForMouseEvents);
}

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

QPixmap green_cube_pixmap(int size, qreal ratio) {
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A cube seen from the front, a little from above and the right: front face, top face, side face.
    const qreal s = size;
    const qreal depth = s * 0.28;
    const qreal front = s - depth - 1.5;
    const QRectF face(0.75, depth + 0.75, front, front);
    QPolygonF top;
    top << face.topLeft() << QPointF(face.left() + depth, 0.75) << QPointF(face.right() + depth, 0.75)
        << face.topRight();
    QPolygonF side;
    side << face.topRight() << QPointF(face.right() + depth, 0.75)
         << QPointF(face.right() + depth, face.bottom() - depth) << face.bottomRight();
    // The front face carries the black outline; the top and side are edged in deep green, so that the
    // overlapping copies of a glide leave a green trail edged in black rather than a black smear.
    QPen edge(QColor(0, 90, 0), 1.2);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(QColor(140, 255, 140));
    p.drawPolygon(top);
    p.setBrush(QColor(0, 130, 0));
    p.drawPolygon(side);
    QLinearGradient shade(face.topLeft(), face.bottomRight());
    shade.setColorAt(0, QColor(80, 235, 80));
    shade.setColorAt(1, QColor(0, 170, 0));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(shade);
    p.drawRect(face);
    return pixmap;
}

frame_picture::frame_picture(QWidget* parent) : QWidget(parent) {
    pass_clicks_through(*this);
}

void frame_picture::set_gray(bool gray) {
    if (gray_ == gray) return;
    gray_ = gray;
    update();
}

void frame_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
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
    const int w = width(), h = height();
    // Lines rising to the right, one every 9 pixels.
    for (int x = -h; x < w; x += 9)
        p.drawLine(QLineF(x, h, x + h, 0));
}

round_button_image::round_button_image(QWidget* parent, QColor colour, glyph mark)
    : QWidget(parent), colour_(colour), glyph_(mark) {}

void round_button_image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QRadialGradient gloss(r.center() - QPointF(r.width() * 0.18, r.height() * 0.2), r.width() * 0.75);
    gloss.setColorAt(0, colour_.lighter(160));
    gloss.setColorAt(0.55, colour_);
    gloss.setColorAt(1, colour_.darker(150));
    p.setPen(QPen(colour_.darker(250), 1.5));
    p.setBrush(gloss);
    p.drawEllipse(r);

    const QPointF c = r.center();
    const qreal k = r.width() / 2;
    QPen white(Qt::white, std::max(2.0, k * 0.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (glyph_) {
    case glyph::none:
        break;
    case glyph::question: {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(static_cast<int>(k * 1.3));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case glyph::redo: {
        // A circular arrow: most of a ring with a head at its end.
        p.setPen(white);
        p.setBrush(Qt::NoBrush);
        const QRectF ring(c.x() - k * 0.48, c.y() - k * 0.48, k * 0.96, k * 0.96);
        p.drawArc(ring, 100 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const QPointF end = c + QPointF(-k * 0.08, -k * 0.48);
        p.drawPolygon(QPolygonF{end + QPointF(k * 0.34, 0), end + QPointF(-k * 0.05, -k * 0.3),
                                end + QPointF(-k * 0.05, k * 0.3)});
        break;
    }
    case glyph::play:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{c + QPointF(-k * 0.3, -k * 0.42), c + QPointF(k * 0.45, 0),
                                c + QPointF(-k * 0.3, k * 0.42)});
        break;
    }
}

dark_disc::dark_disc(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
    pass_clicks_through(*this);
}

void dark_disc::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour_);
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

outline_mark::outline_mark(QWidget* parent, int pen_width) : QWidget(parent), pen_width_(pen_width) {
    pass_clicks_through(*this);
}

void outline_mark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal half = pen_width_ / 2.0;
    QPen pen(QColor(255, 255, 0), pen_width_);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

operation_sign::operation_sign(QWidget* parent, step_operation operation, shape form)
    : QWidget(parent), operation_(operation), shape_(form) {}

void operation_sign::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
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
        const qreal d = arm * 0.8;
        p.drawLine(QLineF(c.x() - d, c.y() - d, c.x() + d, c.y() + d));
        p.drawLine(QLineF(c.x() - d, c.y() + d, c.x() + d, c.y() - d));
        break;
    }
    case step_operation::divides:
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
    const qreal bar = std::max(3.0, h * 0.2);
    p.setPen(QPen(colour_.darker(160), 1));
    p.setBrush(colour_);
    p.drawRoundedRect(QRectF(w * 0.1, h * 0.5 - bar * 1.4, w * 0.8, bar), bar / 3, bar / 3);
    p.drawRoundedRect(QRectF(w * 0.1, h * 0.5 + bar * 0.4, w * 0.8, bar), bar / 3, bar / 3);
}

panel_picture::panel_picture(QWidget* parent, QColor fill, QColor border, int radius)
    : QWidget(parent), fill_(fill), border_(border), radius_(radius) {}

void panel_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border_, 2));
    p.setBrush(fill_);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius_, radius_);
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
    int px = static_cast<int>(h * 0.13);
    do {
        font.setPixelSize(px--);
    } while (px > 8 && QFontMetrics(font).horizontalAdvance(QStringLiteral("Correct!")) > w - 6);
    p.setFont(font);
    const QRectF words(0, h * 0.74, w, h * 0.22);
    p.setPen(Qt::black);
    p.drawText(words.translated(1.5, 1.5), Qt::AlignCenter, QStringLiteral("Correct!"));
    p.setPen(QColor(0, 0, 192));
    p.drawText(words, Qt::AlignCenter, QStringLiteral("Correct!"));
}

game_over_picture::game_over_picture(QWidget* parent) : QWidget(parent) {}

void game_over_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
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
    for (const QPointF c : {QPointF(w * 0.08, h * 0.18), QPointF(w * 0.92, h * 0.2),
                            QPointF(w * 0.1, h * 0.82), QPointF(w * 0.9, h * 0.8), QPointF(w * 0.5, h * 0.9)})
        p.drawPolygon(star(c, h * 0.07, h * 0.03));
}

glide_trail::glide_trail(QWidget* parent, int cube_size) : QWidget(parent), cube_size_(cube_size) {
    setObjectName(QStringLiteral("glide_trail"));
    pass_clicks_through(*this);
}

void glide_trail::paint_line(const glide_line& line) {
    line_ = line;
    raise();
    show();
    update();
}

void glide_trail::wipe() {
    line_.reset();
    hide();
}

void glide_trail::paintEvent(QPaintEvent*) {
    if (!line_) return;
    const qreal ratio = devicePixelRatioF();
    if (cube_.isNull() || !qFuzzyCompare(cube_.devicePixelRatio(), ratio))
        cube_ = green_cube_pixmap(cube_size_, ratio);
    QPainter p(this);
    // Each copy overlaps the one before, so the cubes leave one continuous trail from the item to the slot.
    for (const pixel_point at : glide_points(*line_, glide_copies))
        p.drawPixmap(at.x, at.y, cube_);
}

} // namespace quorvel
