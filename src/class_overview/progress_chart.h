#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace quorvel {

// What the chart module draws: plain data made by the window, so the module links Qt Charts alone and the
// game starts without it. The module is loaded the first time a child's progress opens.
struct chart_point {
    qint64 when_ms = 0; // since the epoch; games of one day spread across it
    int score = 0;
    bool promoted = false;
};

struct chart_series {
    QString name = {}; // the game, level and mode
    std::vector<chart_point> points = {};
};

struct chart_data {
    QString accessible_name = {};
    QString time_axis = {}, score_axis = {}, promotions = {};
    std::vector<chart_series> series = {};
};

using make_progress_chart_fn = QWidget* (*)(const chart_data& data, QWidget* parent);
inline constexpr const char* make_progress_chart_name = "quorvel_make_progress_chart";

// The module's chart for `data`, or nothing (with the reason on standard error) when the module cannot load.
QWidget* make_progress_chart(const chart_data& data, QWidget* parent);

} // namespace quorvel
