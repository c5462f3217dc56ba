#pragma once

#include <QCursor>
#include <QWidget>
#include <functional>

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

// Paints onto `widget` what `draw` paints, through a pixmap kept for the run under `key`, the widget's size
// and its pixel ratio. For pictures that depend on nothing else: the same round button or panel on every
// screen is drawn once, since its antialiased gradients cost more than building the widget that shows it.
void paint_kept(QWidget& widget, const QString& key, const std::function<void(QPainter&)>& draw);

// The pointing hand over what may be clicked now.
QCursor hand_cursor();

} // namespace quorvel
