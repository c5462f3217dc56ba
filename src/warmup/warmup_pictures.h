#pragma once

#include <QWidget>

#include "ui/game_pictures.h" // red_cross_picture, `Big_red_X`

namespace quorvel {

// The warm-up screen's own pictures, painted with QPainter so they stay crisp at any display scale.

// `chalk_board`: a black board in a wooden frame, with a little chalk dust along its ledge.
class chalk_board_picture : public QWidget {
public:
    explicit chalk_board_picture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// `status_bar_image`: the bar behind the status line.
class status_bar_picture : public QWidget {
public:
    explicit status_bar_picture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace quorvel
