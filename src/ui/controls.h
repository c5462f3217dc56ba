#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "foundation/cursor_kind.h"
#include "ui/caption_fit.h" // fitted

namespace quorvel {

// Helpers of the game screens, whose controls carry the game's names and show the rules' state: texts, colours
// and pointers are set only when they change, so a screen may render its whole state after every tick.

template <typename widget> widget* named(widget* w, const std::string& name) {
    w->setObjectName(QString::fromStdString(name));
    return w;
}

QLabel* make_label(QWidget* parent, const std::string& name, QRect where,
                   Qt::Alignment alignment = Qt::AlignCenter);

QFont bold_font(int pixels, bool italic = false);

void set_font(QLabel& label, const QFont& font);
void set_text(QLabel& label, const std::string& text);

// Colours are state, so labels carry them in their palette: the background only when it is painted (opaque),
// the text always.
void set_colours(QLabel& label, std::optional<QColor> background, QColor text);

void point_with(QWidget& w, cursor_kind kind);

} // namespace quorvel
