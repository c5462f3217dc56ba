#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>

#include "foundation/square_colours.h"
#include "ui/game_pictures.h"
#include "ui/game_window.h"

namespace quorvel {

// A number square of a tutorial's sample, drawn as the board draws its squares: the digits on their colour,
// a frame behind them (gray once the number is in use) and the hatching of a number in use.
struct tutorial_square {
    tutorial_square(QWidget* parent, const QString& name, const QString& digits, QRect where, rgb background,
                    rgb digit_colour);
    void show();
    void hide();
    void set_colours(rgb background, rgb digit_colour);
    // In use by a step: the board's in-use look, in the step's colour.
    void use(rgb step_colour);
    void set_text(const QString& digits);

    frame_picture* frame;
    QLabel* label;
    hatch_cover* cover;
};

// A dotted line from a sample number to its place in a step, straight or bending round what stands between
// them. Clicks pass through it.
class dotted_line : public QWidget {
public:
    // `path` in the parent's pixels, from the sample number to the step.
    dotted_line(QWidget* parent, const QPolygon& path, QColor colour);
    QPolygon path() const { return path_.translated(pos()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPolygon path_; // in the line's own pixels
    QColor colour_;
};

// What the two tutorials share: the window, the heading, the buttons that wait for their moment, the timer
// that plays the script, and the quit question with the script held still while it is asked.
class tutorial_window : public game_window {
    Q_OBJECT
public:
    QPushButton* skip_button;

protected:
    tutorial_window(services& s, screen_id id, const char* timer_name);

    // The heading at the top left, as large as fits beside "Skip"; hidden until the script shows it.
    QLabel* heading(const QString& text);
    QLabel* text_label(const char* name, const QString& text, QRect where, int point_size = 11);
    // A button with the hand pointer, hidden until its moment.
    QPushButton* waiting_button(const char* name, const QString& caption, QRect where);
    // Left clicks on a picture or a label.
    void when_clicked(QWidget* control, std::function<void()> act);
    // The same for a picture or label that is one of the sample's choices: the keyboard reaches it in its
    // place, Space or Return clicks it, and a screen reader reads it as a button it can press.
    void when_pressed(QWidget* control, std::function<void()> act);
    void cue(const std::optional<sound>& which);

    void closeEvent(QCloseEvent* event) override;

    QTimer* script_timer;
};

} // namespace quorvel
