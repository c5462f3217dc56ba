// The chart module: Qt Charts behind make_progress_chart. Only this file links Qt Charts, so the game starts
// without it and loads it when a teacher first opens a child's progress.

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <limits>

#include "class_overview/progress_chart.h"

namespace quorvel {
namespace {

QWidget* make_chart(const chart_data& data, QWidget* parent) {
    auto* chart = new QChart;
    auto* when = new QDateTimeAxis;
    when->setTitleText(data.time_axis);
    when->setFormat(QStringLiteral("yyyy-MM-dd"));
    auto* score = new QValueAxis;
    score->setTitleText(data.score_axis);
    score->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(when, Qt::AlignBottom);
    chart->addAxis(score, Qt::AlignLeft);

    qint64 first = std::numeric_limits<qint64>::max(), last = std::numeric_limits<qint64>::min();
    int highest = 0;
    auto* promotions = new QScatterSeries;
    promotions->setName(data.promotions);
    promotions->setMarkerShape(QScatterSeries::MarkerShapeStar);
    promotions->setMarkerSize(18);
    for (const chart_series& s : data.series) {
        auto* line = new QLineSeries;
        line->setName(s.name);
        line->setPointsVisible(true);
        for (const chart_point& p : s.points) {
            line->append(static_cast<qreal>(p.when_ms), p.score);
            if (p.promoted) promotions->append(static_cast<qreal>(p.when_ms), p.score);
            first = std::min(first, p.when_ms);
            last = std::max(last, p.when_ms);
            highest = std::max(highest, p.score);
        }
        chart->addSeries(line);
        line->attachAxis(when);
        line->attachAxis(score);
    }
    chart->addSeries(promotions);
    promotions->attachAxis(when);
    promotions->attachAxis(score);
    if (first <= last) {
        // A day either side, so a single game is not drawn on the frame.
        constexpr qint64 day_ms = 24 * 60 * 60 * 1000;
        when->setRange(QDateTime::fromMSecsSinceEpoch(first - day_ms),
                       QDateTime::fromMSecsSinceEpoch(last + day_ms));
    }
    score->setRange(0, std::max(100, (highest / 100 + 1) * 100));
    chart->legend()->setAlignment(
        Qt::AlignRight); // a line a game, level and mode: names too long to share a row

    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setObjectName(QStringLiteral("progress_chart"));
    view->setAccessibleName(data.accessible_name);
    return view;
}

} // namespace
} // namespace quorvel

extern "C" Q_DECL_EXPORT QWidget* quorvel_make_progress_chart(const quorvel::chart_data& data,
                                                              QWidget* parent) {
    return quorvel::make_chart(data, parent);
}
