/*
 * Paints the puzzle screens' pictures with QPainter: the travelling cube, round glossy buttons
 * with an optional sign, the held-button disc and outline, the hint note and the glide trail.
 * Round buttons and discs hand their drawing to paint_kept under a key built from their colour
 * (and sign), so pictures that look alike share a key. hint_note picks a pixel size by stepping
 * down from its font's size until the caption's lines fit its inner box, and draws those lines
 * itself. glide_trail builds one cube pixmap, rebuilds it when the display scale changes, and on
 * each paint stamps glide_copies overlapping copies along its line until wipe clears the line.
 */
#include "puzzle_board/board_pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "ui/pictures.h"

namespace quorvel {

// The pixmap has size × ratio device pixels and carries that ratio, so it paints at `size` logical
// pixels with the screen's full detail; size 20 at ratio 2 gives 40×40 device pixels.
QPixmap green_cube_pixmap(int size, qreal ratio) {
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A cube seen from the front, a little from above and the right: front face, top face, side face.
    const qreal s = size;
    // The side face takes 0.28 of the box, and the front square keeps a 0.75 margin all round so
    // its 1.5-pixel outline stays inside the box: for s = 20, depth is 5.6, front is 12.9, and the
    // face spans x 0.75 to 13.65 and y 6.35 to 19.25, with the top and side reaching x 19.25.
    const qreal depth = s * 0.28;
    const qreal front = s - depth - 1.5;
    const QRectF face(0.75, depth + 0.75, front, front);
    // The top face is the front's top edge and the same edge moved up to y 0.75 and right by
    // depth.
    QPolygonF top;
    top << face.topLeft() << QPointF(face.left() + depth, 0.75) << QPointF(face.right() + depth, 0.75)
        << face.topRight();
    // The side face is the front's right edge and the same edge moved right by depth and up by
    // depth.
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
    // The front is painted last, so its black outline lies over the edges it shares with the top
    // and side faces.
    QLinearGradient shade(face.topLeft(), face.bottomRight());
    shade.setColorAt(0, QColor(80, 235, 80));
    shade.setColorAt(1, QColor(0, 170, 0));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(shade);
    p.drawRect(face);
    return pixmap;
}

round_button_image::round_button_image(QWidget* parent, QColor colour, glyph mark)
    : QWidget(parent), colour_(colour), glyph_(mark) {}

// The key joins the colour, alpha included, with the sign's number, so each colour and sign pair
// has a key of its own.
void round_button_image::paintEvent(QPaintEvent*) {
    paint_kept(
        *this,
        QStringLiteral("round button %1 %2").arg(colour_.name(QColor::HexArgb)).arg(static_cast<int>(glyph_)),
        [this](QPainter& p) { draw(p); });
}

void round_button_image::draw(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    // A 1-pixel inset keeps the 1.5-pixel rim inside the widget.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The gloss is centred up and left of the middle by 18% of the width and 20% of the height,
    // lightest there, the plain colour at 55% of its 0.75-width radius and darker at the rim.
    QRadialGradient gloss(r.center() - QPointF(r.width() * 0.18, r.height() * 0.2), r.width() * 0.75);
    gloss.setColorAt(0, colour_.lighter(160));
    gloss.setColorAt(0.55, colour_);
    gloss.setColorAt(1, colour_.darker(150));
    p.setPen(QPen(colour_.darker(250), 1.5));
    p.setBrush(gloss);
    p.drawEllipse(r);

    const QPointF c = r.center();
    // k is the disc's radius and every sign is scaled by it; the white stroke is 0.2 k wide but
    // never under 2 pixels, so a 16-pixel radius still gets a 3.2-pixel stroke.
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
        // Qt takes angles in sixteenths of a degree: the ring runs 270 degrees anticlockwise from
        // 100 degrees, leaving a 90-degree gap at the upper right.
        p.drawArc(ring, 100 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The head sits at the ring's point at 100 degrees, about 0.08 k left of and 0.48 k above
        // the centre, and points right.
        const QPointF end = c + QPointF(-k * 0.08, -k * 0.48);
        p.drawPolygon(QPolygonF{end + QPointF(k * 0.34, 0), end + QPointF(-k * 0.05, -k * 0.3),
                                end + QPointF(-k * 0.05, k * 0.3)});
        break;
    }
    case glyph::play:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The triangle reaches 0.3 k left of the centre and 0.45 k right of it.
        p.drawPolygon(QPolygonF{c + QPointF(-k * 0.3, -k * 0.42), c + QPointF(k * 0.45, 0),
                                c + QPointF(-k * 0.3, k * 0.42)});
        break;
    }
}

dark_disc::dark_disc(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
    pass_clicks_through(*this);
}

void dark_disc::paintEvent(QPaintEvent*) {
    paint_kept(*this, QStringLiteral("dark disc ") + colour_.name(QColor::HexArgb), [this](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour_);
        // The half-pixel inset keeps the antialiased edge inside the widget.
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

outline_mark::outline_mark(QWidget* parent, int pen_width) : QWidget(parent), pen_width_(pen_width) {
    pass_clicks_through(*this);
}

void outline_mark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Insetting by half the pen width keeps the whole stroke inside the widget: a 4-pixel pen
    // insets by 2; the miter join keeps the corners square.
    const qreal half = pen_width_ / 2.0;
    QPen pen(QColor(255, 255, 0), pen_width_);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

hint_note::hint_note(QWidget* parent) : QLabel(parent) {}

namespace {

// Words filled into lines no wider than `width`; nothing when a single word is wider.
std::optional<QStringList> wrapped(const QString& text, const QFontMetrics& m, int width) {
    // Greedy fill: a word joins the last line when that line, a space and the word still fit, else
    // it starts a new line; text of spaces alone gives no lines.
    QStringList lines;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (m.horizontalAdvance(word) > width) return std::nullopt;
        if (!lines.isEmpty() && m.horizontalAdvance(lines.back() + u' ' + word) <= width)
            lines.back() += u' ' + word;
        else
            lines.push_back(word);
    }
    return lines;
}

// The lines of a caption: its opening words, then the step whole or broken before its "=". A caption with no
// step (the no-solution sentence) is wrapped like any sentence.
std::optional<QStringList> note_lines(const QString& caption, const QFontMetrics& m, int width) {
    const QString text = caption.trimmed();
    // The step starts at the first double space; without one the caption is plain words.
    const qsizetype step_at = text.indexOf(QStringLiteral("  "));
    if (step_at < 0) return wrapped(text, m, width);
    auto lines = wrapped(text.left(step_at), m, width);
    if (!lines) return std::nullopt;
    const QString step = text.mid(step_at).trimmed();
    // A step that fits stays whole on a line of its own after the opening words.
    if (m.horizontalAdvance(step) <= width) {
        lines->push_back(step);
        return lines;
    }
    // Otherwise it breaks before its last " = ", so "12 + 30 = 42" becomes "12 + 30" and "= 42"; a
    // step without " = ", or a half still too wide, fails so that lay_out tries a smaller size.
    const qsizetype equals = step.lastIndexOf(QStringLiteral(" = "));
    if (equals < 0) return std::nullopt;
    const QString left = step.left(equals).trimmed(), right = step.mid(equals).trimmed();
    if (m.horizontalAdvance(left) > width || m.horizontalAdvance(right) > width) return std::nullopt;
    lines->append({left, right});
    return lines;
}

} // namespace

hint_note::layout hint_note::lay_out(const QString& caption, QFont font, QSize box) {
    // A font set in points reports no pixel size, so the search then starts at 13 pixels.
    const int largest = font.pixelSize() > 0 ? font.pixelSize() : 13;
    for (int px = largest; px >= 6; --px) {
        font.setPixelSize(px);
        const QFontMetrics m(font);
        const auto lines = note_lines(caption, m, box.width());
        // Every line must fit in width and all of them in height: three lines at a spacing of 15
        // need a box 45 high.
        if (lines && lines->size() * m.lineSpacing() <= box.height()) return {font, *lines};
    }
    // When nothing fits even at 6 pixels, the font is left at 6 and the caption shows on one line
    // with its spaces collapsed.
    return {font, {caption.simplified()}};
}

hint_note::layout hint_note::current_layout() const {
    // The inner box is inset 3 left and right and 2 top and bottom, the same rectangle paintEvent
    // draws in, so the layout matches what is painted.
    return lay_out(text(), font(), contentsRect().adjusted(3, 2, -3, -2).size());
}

void hint_note::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event); // the frame; the background is filled before
    const layout shown = current_layout();
    QPainter p(this);
    p.setFont(shown.font);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect().adjusted(3, 2, -3, -2), Qt::AlignCenter, shown.lines.join(u'\n'));
}

glide_trail::glide_trail(QWidget* parent, int cube_size) : QWidget(parent), cube_size_(cube_size) {
    setObjectName(QStringLiteral("glide_trail"));
    pass_clicks_through(*this);
}

void glide_trail::paint_line(const glide_line& line) {
    line_ = line;
    // Raised above its siblings so the trail covers the board; update asks for the repaint that
    // stamps the cubes.
    raise();
    show();
    update();
}

void glide_trail::wipe() {
    // Clearing the line and hiding the widget removes the whole trail at once.
    line_.reset();
    hide();
}

void glide_trail::paintEvent(QPaintEvent*) {
    if (!line_) return;
    const qreal ratio = devicePixelRatioF();
    // The cube is rebuilt when the widget first paints and when it moves to a screen of another
    // scale.
    if (cube_.isNull() || !qFuzzyCompare(cube_.devicePixelRatio(), ratio))
        cube_ = green_cube_pixmap(cube_size_, ratio);
    QPainter p(this);
    // Each copy overlaps the one before, so the cubes leave one continuous trail from the item to the slot.
    for (const pixel_point at : glide_points(*line_, glide_copies))
        p.drawPixmap(at.x, at.y, cube_);
}

} // namespace quorvel
