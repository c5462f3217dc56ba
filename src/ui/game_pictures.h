#pragma once

#include <QColor>
#include <QWidget>

#include "foundation/rgb.h"
#include "foundation/step_operation.h"

namespace quorvel {

// Pictures that the puzzle board, the warm-up screen and the tutorials share, so a tutorial shows what the
// game will show. All QPainter, so they stay crisp at any display scale.

inline QColor colour_of(rgb c) {
    return QColor(c.r, c.g, c.b);
}

// A picture laid over other controls that lets the clicks through to them.
void pass_clicks_through(QWidget& w);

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

// `Big_red_X`: a red cross laid over a wrong choice. Clicks pass through it to the square.
class red_cross_picture : public QWidget {
public:
    explicit red_cross_picture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace quorvel
