#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "class_overview/child_progress.h"
#include "class_overview/progress_chart.h"
#include "foundation/services.h"

namespace quorvel {

// The chart's lines: one for each game, level and mode the child played, in date order.
chart_data chart_data_of(const child_progress& progress);

// One child's progress: the chart of the scores over time, the same figures as a table beside it for screen
// readers, the highest rank reached at each game, and the exports.
class child_progress_form : public QWidget {
    Q_OBJECT
public:
    child_progress_form(services& s, child_progress progress, QWidget* over);

    QWidget* chart = nullptr; // nothing when the chart module could not load; the table still shows
    QLabel* ranks_label;
    QTableWidget* progress_table;
    QPushButton* export_csv_button;
    QPushButton* export_pdf_button;

private:
    void save_as(bool pdf);

    services& s;
    child_progress progress_;
};

} // namespace quorvel
