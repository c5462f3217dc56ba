#pragma once

#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace quorvel {

// The outline a control shows while it has the keyboard focus: a box, or a ring around a round button.
enum class focus_shape { box, round };

void set_focus_shape(QWidget& control, focus_shape shape);
focus_shape focus_shape_of(const QWidget& control);

// How far the frame reaches outside the control it surrounds.
inline constexpr int focus_ring_width = 6;

// Paints the frame just inside `outer`: a black band outside a white one, so one of the two stands out on any
// colour of the game (cyan, green, purple, grey, black frames, yellow panels).
void paint_focus_ring(QPainter& p, const QRectF& outer, focus_shape shape);

// Puts the window's controls that take the focus by Tab in the order a reader meets them: line by line from
// the top, left to right within a line. Controls whose middles lie within the first one's height share a
// line.
void order_for_reading(QWidget& window);

// When the focus has left every control that shows (its control went and none was left to take it), gives it
// to `fallback` if that shows, so that Return goes on with the game.
void keep_focus_in(QWidget& window, QWidget& fallback);

// The keyboard focus frame of one window, drawn by us around the control that has the focus, above every
// other control and letting the mouse through. It shows only while the player uses the keyboard and goes at a
// mouse press, so a player with the mouse sees nothing new; a window opened while the keyboard was in use
// shows it from its first paint. Any control that takes the focus gets it; the window needs nothing else.
class focus_frame : public QWidget {
public:
    explicit focus_frame(QWidget& window);
    ~focus_frame() override;

    // The control the frame is drawn around now; none while it is hidden.
    QWidget* framed() const;
    // A key the window took for itself (a quick key) tells that the player uses the keyboard.
    void keyboard_used();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    bool in_window(QObject* o) const;
    void follow(QWidget* control);
    void place();

    QWidget& window_;
    QPointer<QWidget> target_;
    bool keyboard_ = false;
};

// Tells the window's focus frame, if it has one, that a key of its own was used.
void show_keyboard_use(QWidget& window);

// Whether the player's last key or click, in any window, was the keyboard's; a window that opens shows its
// frame from the start when it was. A new program (or test) starts with the mouse.
bool keyboard_in_use();
void set_keyboard_in_use(bool in_use);

} // namespace quorvel
