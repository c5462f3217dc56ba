#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>
#include <string_view>

namespace quorvel::look {

// The shared look of the game's screens.
inline const QColor background{0, 255, 255};
inline const QColor heading_blue{0, 0, 192};
inline const QColor title_blue{0, 0, 255};

// 9480 by 6660 twips; the puzzle screens are 9480 by 6375.
inline constexpr QSize main_screen_size{632, 444};
inline constexpr QSize puzzle_screen_size{632, 425};

QFont heading_font(); // large bold italic
QFont text_font(int point_size = 11);
QFont button_font();

// The colours every window of the game starts from, whatever the desktop's theme: the game paints its own
// backgrounds, so its texts and controls cannot take a dark or high-contrast desktop's colours (white text on
// the cyan background). Windows the desktop owns (message boxes, file choosers, the menus' drop-downs) keep
// the desktop's palette, which suits their own backgrounds.
QPalette game_palette();

void fill_background(QWidget& widget, const QColor& colour);

// The program's style: the platform's own, made for the keyboard (see look.cpp). The mouse sees no change.
void use_keyboard_style();
void set_text_colour(QWidget& widget, const QColor& colour);

// A button named as the game names it, with the hand pointer.
QPushButton* push_button(QWidget* parent, const char* name, const QString& caption, QRect where);

// The text with the blanks inside each equation ("4 - 3 = 1", "(1 + 4) x 5") made non-breaking, so a
// wrapped line never splits one: "1" at a line's end and "+ 5 = 6" on the next reads as two sums.
QString keep_equations_whole(const QString& text);

// A word-wrapped text named as the game names it; its equations stay whole on one line.
QLabel* wrapped_label(QWidget* parent, const char* name, const QString& text, QRect where, int point_size,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

inline QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace quorvel::look
