#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "puzzle_board/glide.h"
#include "puzzle_board/puzzle_variant.h"
#include "ui/game_pictures.h"

namespace quorvel {

// The puzzle screens' own pictures, painted with QPainter so they stay crisp at any display scale.

inline QRect qrect(const pixel_rect& r) {
    return {r.left, r.top, r.width, r.height};
}

// The travelling cube of the move animation: a green cube with a black outline filling a square box.
QPixmap green_cube_pixmap(int size, qreal device_pixel_ratio);

// A round, glossy picture button in one colour (magenta to start or ask, red to undo, yellow to claim).
// A sign on the button tells what it does where no caption lies over it.
class round_button_image : public QWidget {
public:
    enum class glyph { none, question, redo, play };
    round_button_image(QWidget* parent, QColor colour, glyph mark = glyph::none);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void draw(QPainter& p) const;

    QColor colour_;
    glyph glyph_;
};

// The dark disc shown inside a round button while the mouse button is held on it.
class dark_disc : public QWidget {
public:
    dark_disc(QWidget* parent, QColor colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
};

// The yellow outline shown around a number or an operation button while the mouse button is held on it.
class outline_mark : public QWidget {
public:
    outline_mark(QWidget* parent, int pen_width);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int pen_width_;
};

// A hint in its yellow note. The words before the step ("HINT", "First step of problem:") stand on a line of
// their own and the step on the next, broken, if it must be, only before its "=", so the answer never stands
// alone; the type is the largest up to the note's font in which that fits. text() stays the whole caption.
class hint_note : public QLabel {
public:
    explicit hint_note(QWidget* parent);

    struct layout {
        QFont font;
        QStringList lines;
    };
    // How `caption` is shown in a note of the inner size `box`, in `font` or a smaller size of it.
    static layout lay_out(const QString& caption, QFont font, QSize box);
    layout current_layout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The trail of the move animation, laid over the whole board and transparent to the mouse: 200 overlapping
// cubes along the glide line, painted in one go and removed all at once.
class glide_trail : public QWidget {
public:
    glide_trail(QWidget* parent, int cube_size);

    void paint_line(const glide_line& line);
    void wipe();
    const std::optional<glide_line>& line() const { return line_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int cube_size_;
    std::optional<glide_line> line_;
    QPixmap cube_;
};

} // namespace quorvel
