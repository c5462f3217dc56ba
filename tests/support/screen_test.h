#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "support/fakes.h"
#include "ui/game_window.h"

namespace quorvel::testing {

// Finds a control by its objectName, failing the test when it is missing.
template <typename control = QWidget> control* find(QWidget& screen, const char* name) {
    auto* found = screen.findChild<control*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

// A click as a child makes it: press and release over the control.
inline void click(QWidget& screen, const char* name) {
    auto* button = find<QAbstractButton>(screen, name);
    if (button) QTest::mouseClick(button, Qt::LeftButton);
}

// As a child reads it: a non-breaking blank is a blank, and a word joiner nothing.
inline std::string text_of(QWidget& screen, const char* name) {
    auto* label = find<QLabel>(screen, name);
    return label ? label->text().replace(QChar::Nbsp, u' ').remove(QChar(0x2060)).toStdString()
                 : std::string{};
}

// Closes every window the test left open, quietly, as the program closes its own screens.
inline void close_every_window() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<game_window*>(w)) screen->quiet_unload = true;
        w->close();
    }
}

// The colour a label's text is painted in.
inline QColor text_colour(QWidget& widget) {
    return widget.palette().color(QPalette::WindowText);
}

// How far apart two colours read, as the accessibility guidelines measure it: 1 (the same) to 21 (black and
// white); text wants at least 4.5.
inline double contrast_ratio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where a label paints its text, in its window's pixels: placed by its alignment (and wrapped, if it wraps)
// within its contents, reaching as far right as the ink of its last letter, which leans out in italics.
inline QRect painted_text(QLabel& label) {
    const QFontMetrics metrics(label.font());
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    QRect at = metrics.boundingRect(label.contentsRect(), flags, label.text());
    if (!label.wordWrap())
        at.setRight(std::max(at.right(), at.left() + metrics.boundingRect(label.text()).right()));
    return {label.mapTo(label.window(), at.topLeft()), at.size()};
}

} // namespace quorvel::testing
