#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "puzzle_board/glide.h"
#include "puzzle_board/puzzle_variant.h"

namespace quorvel {

// The puzzle screens' own pictures, painted with QPainter so they stay crisp at any display scale.

inline QColor colour_of(rgb c) {
    return QColor(c.r, c.g, c.b);
}

inline QRect qrect(const pixel_rect& r) {
    return {r.left, r.top, r.width, r.height};
}

// The travelling cube of the move animation: a green cube with a black outline filling a square box.
QPixmap green_cube_pixmap(int size, qreal device_pixel_ratio);

// The frame behind a square, slot or answer: black while the value is available (`always_black_background`),
// gray once it is in use (`gray_background`).
class frame_picture : public QWidget {
public:
    explicit frame_picture(QWidget* parent);
    void set_gray(bool gray);
    bool gray() const { return gray_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool gray_ = false;
};

// A borderless cover with upward-diagonal hatching laid over a value in use. Clicks pass through it.
class hatch_cover : public QWidget {
public:
    explicit hatch_cover(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A round, glossy picture button in one colour (magenta to start or ask, red to undo, yellow to claim).
// A sign on the button tells what it does where no caption lies over it.
class round_button_image : public QWidget {
public:
    enum class glyph { none, question, redo, play };
    round_button_image(QWidget* parent, QColor colour, glyph mark = glyph::none);

protected:
    void paintEvent(QPaintEvent*) override;

private:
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

// A sign of plus, minus, times or divides: the black operation buttons with yellow signs, and the round
// operation image a chosen step shows.
class operation_sign : public QWidget {
public:
    enum class shape { square_button, round_image };
    operation_sign(QWidget* parent, step_operation operation, shape form);
    step_operation operation() const { return operation_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    step_operation operation_;
    shape shape_;
};

class equal_sign_picture : public QWidget {
public:
    equal_sign_picture(QWidget* parent, QColor colour);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
};

// A rounded panel: behind a step row, the start and erase buttons, the claim button, the end pictures.
class panel_picture : public QWidget {
public:
    panel_picture(QWidget* parent, QColor fill, QColor border, int radius = 10);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_, border_;
    int radius_;
};

// `correct_image`: a green tick on a gold badge with the word under it.
class correct_picture : public QWidget {
public:
    explicit correct_picture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// `GAME_OVER`: a night-blue panel with stars that holds its two captions.
class game_over_picture : public QWidget {
public:
    explicit game_over_picture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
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
