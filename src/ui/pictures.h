#pragma once

#include <QCursor>
#include <QWidget>

namespace quorvel {

// Our own pictures, painted with QPainter so they stay crisp at any display scale.

class happy_face_image : public QWidget {
public:
    explicit happy_face_image(QWidget* parent = nullptr, int size = 40);

protected:
    void paintEvent(QPaintEvent*) override;
};

class light_bulb_image : public QWidget {
public:
    explicit light_bulb_image(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The pointing hand over what may be clicked now.
QCursor hand_cursor();

} // namespace quorvel
