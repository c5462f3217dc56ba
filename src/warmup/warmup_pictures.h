#pragma once

#include <QWidget>

namespace quorvel {

// The warm-up screen's own pictures, painted with QPainter so they stay crisp at any display scale.

// `Big_red_X`: a wrong choice crossed out in red. Clicks pass through to the square below.
class red_cross_picture : public QWidget {
public:
    explicit red_cross_picture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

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
