/*
 * Shared pieces of the two tutorial windows: number squares made of a frame, a label and a hatch
 * cover stacked in one place, dotted lines joining a sample number to a step, and a base window
 * that builds the heading, the hidden labels and buttons, and the script timer. Two small event
 * filters turn a left click, or Space and Return on a focused control, into a callback owned by
 * that control. The close handling stops the timer around the quit question and restarts it only
 * when the window stays open.
 */
#include "navigation/tutorial_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/accessible_controls.h"
#include "ui/caption_fit.h"
#include "ui/focus_frame.h"
#include "ui/look.h"
#include "ui/pictures.h"

namespace quorvel {

namespace {

// The digits take 60% of the square's height in pixels, so a 40-pixel square gets 24-pixel bold
// digits.
QFont digits_font(int box_height) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(box_height * 60 / 100);
    font.setBold(true);
    return font;
}

// Space or Return on a control that has the focus, as a button takes them.
class press_keys : public QObject {
public:
    press_keys(QWidget* control, std::function<void()> act) : QObject(control), act_(std::move(act)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // A held key fires once. Its repeats are still swallowed by the return below, so they
        // neither act again nor reach the control.
        if (!key->isAutoRepeat()) act_();
        return true;
    }

private:
    std::function<void()> act_;
};

// A left click released over the control it started on.
class click_filter : public QObject {
public:
    click_filter(QWidget* control, std::function<void()> act) : QObject(control), act_(std::move(act)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        auto* release = static_cast<QMouseEvent*>(event);
        auto* control = static_cast<QWidget*>(watched);
        // Qt sends the release to the widget that took the press, so a release inside its rect
        // means the click began and ended there. Dragging off before letting go does nothing.
        if (release->button() == Qt::LeftButton && control->rect().contains(release->position().toPoint()))
            act_();
        return false;
    }

private:
    std::function<void()> act_;
};

constexpr QRect skip_place{532, 10, 84, 30};

} // namespace

tutorial_square::tutorial_square(QWidget* parent, const QString& name, const QString& digits, QRect where,
                                 rgb background, rgb digit_colour) {
    // Frame, label, then cover: later siblings stack above earlier ones, so the hatching lies over
    // the digits and the frame lies behind them.
    frame = new frame_picture(parent);
    frame->setObjectName(name + QStringLiteral("_background"));
    // The board's frames stand a few pixels out to the left, right and below.
    frame->setGeometry(where.adjusted(-4, 0, 4, 4));
    label = new QLabel(digits, parent);
    label->setObjectName(name);
    label->setGeometry(where);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(digits_font(where.height()));
    cover = new hatch_cover(parent);
    cover->setObjectName(name + QStringLiteral("_cover"));
    cover->setGeometry(where);
    mark_decorative(*frame);
    mark_decorative(*cover);
    set_colours(background, digit_colour);
    hide();
}

void tutorial_square::show() {
    frame->show();
    label->show();
    // The cover shows only once use() has grayed the frame, so a square not yet in use shows no
    // hatching.
    cover->setVisible(frame->gray());
}

void tutorial_square::hide() {
    frame->hide();
    label->hide();
    cover->hide();
}

void tutorial_square::set_colours(rgb background, rgb digit_colour) {
    look::fill_background(*label, colour_of(background));
    look::set_text_colour(*label, colour_of(digit_colour));
}

void tutorial_square::use(rgb step_colour) {
    set_colours(in_use_background, step_colour);
    frame->set_gray(true);
    // A square used while hidden keeps its cover down. A later show() raises the cover, because
    // the frame is now gray.
    cover->setVisible(label->isVisibleTo(label->parentWidget()));
}

void tutorial_square::set_text(const QString& digits) {
    label->setText(digits);
}

dotted_line::dotted_line(QWidget* parent, const QPolygon& path, QColor colour)
    : QWidget(parent), colour_(colour) {
    pass_clicks_through(*this);
    mark_decorative(*this);
    const int margin = 3;
    // The 3-pixel margin leaves room for the 2.5-pixel pen and its round caps. For a path from
    // (100, 50) to (100, 150), the box runs from (97, 47) to (103, 153), the stored path becomes
    // (3, 3) to (3, 103), and path() adds pos() back.
    const QRect box = path.boundingRect().adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
    path_ = path.translated(-box.topLeft());
    hide();
}

void dotted_line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour_, 2.5, Qt::DotLine, Qt::RoundCap);
    p.setPen(pen);
    // One polyline, so the dots run on evenly round the bends.
    p.drawPolyline(path_);
}

tutorial_window::tutorial_window(services& services_, screen_id id, const char* timer_name)
    : game_window(services_, id, look::main_screen_size) {
    // Only the buttons may be clicked; everywhere else the pointer says so.
    setCursor(Qt::ForbiddenCursor);
    skip_button = look::push_button(this, "skip_button", QStringLiteral("Skip"), skip_place);
    script_timer = new QTimer(this);
    script_timer->setObjectName(QLatin1String(timer_name));
    // Ticks every 100 ms. The constructor leaves it stopped.
    script_timer->setInterval(100);
}

QLabel* tutorial_window::heading(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("instructions_label"));
    // Clear of "Skip" and of the focus frame round it, with room for the lean of the last italic letter.
    const int room = skip_place.left() - focus_ring_width - 10 - 16;
    const QFont font = look::heading_font();
    // room also takes off the label's own left offset of 16 pixels, so a text filling it ends at
    // 532 minus focus_ring_width minus 10.
    label->setFont(fitted(font, text, QSize(room, 32), QFontInfo(font).pixelSize()));
    look::set_text_colour(*label, look::heading_blue);
    label->adjustSize();
    label->move(16, 10);
    label->hide();
    return label;
}

QLabel* tutorial_window::text_label(const char* name, const QString& text, QRect where, int point_size) {
    QLabel* label = look::wrapped_label(this, name, text, where, point_size);
    label->hide();
    return label;
}

QPushButton* tutorial_window::waiting_button(const char* name, const QString& caption, QRect where) {
    QPushButton* button = look::push_button(this, name, caption, where);
    button->hide();
    return button;
}

void tutorial_window::when_clicked(QWidget* control, std::function<void()> act) {
    new click_filter(control, std::move(act));
}

void tutorial_window::when_pressed(QWidget* control, std::function<void()> act) {
    control->setFocusPolicy(Qt::StrongFocus);
    // act is copied into the key filter and make_pressable, and only then moved into the click
    // filter. Moving it earlier would hand the later ones an empty function.
    new press_keys(control, act);
    make_pressable(*control, act);
    new click_filter(control, std::move(act));
}

void tutorial_window::cue(const std::optional<sound>& which) {
    // A silent script row passes an empty optional and plays nothing.
    if (which) play_if_sound_on(s, *which);
}

void tutorial_window::closeEvent(QCloseEvent* event) {
    // The script holds still while the quit question is open, and goes on where it was after "No".
    const bool running = script_timer->isActive();
    script_timer->stop();
    game_window::closeEvent(event);
    if (running && !event->isAccepted()) script_timer->start();
}

} // namespace quorvel
