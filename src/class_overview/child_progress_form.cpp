/*
 * Shows one child's progress in its own window. The window holds a chart from a separately loaded
 * module, the same games as a read-only table, the highest rank for each kind, and CSV or PDF
 * export. chart_data_of turns the progress into one chart line for each kind, level and mode.
 * make_progress_chart loads the module on first use and returns null when it cannot, and the form
 * then lays out the table alone. Both the table and the exports come from progress_table over the
 * same progress.
 */
#include "class_overview/child_progress_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLibrary>
#include <QTimeZone>
#include <QVBoxLayout>
#include <map>

#include "class_overview/table_files.h"
#include "foundation/sentence.h"
#include "ui/look.h"

namespace quorvel {

namespace {

qint64 when_ms(const progress_point& p) {
    // Games of one day an hour apart, so each shows.
    const qint64 hour = 60 * 60 * 1000;
    // A point sits at midnight UTC of its date plus same_day hours, capped at 23 so a day's games
    // stay within that day; e.g. the third game of a day sits at 02:00.
    return QDate(p.date.year, p.date.month, p.date.day).startOfDay(QTimeZone::utc()).toMSecsSinceEpoch() +
           std::min(p.same_day, 23) * hour;
}

QString module_path() {
    // Beside the sound module: every program of the build tree and the installed game sit one folder below.
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../lib/games/quorvel/libquorvel_progress_chart.so"));
}

} // namespace

QWidget* make_progress_chart(const chart_data& data, QWidget* parent) {
    // The QLibrary is made once, on the first call, and every later chart reuses it.
    static QLibrary module(module_path());
    const auto make = reinterpret_cast<make_progress_chart_fn>(module.resolve(make_progress_chart_name));
    // A missing module or symbol yields null; the warning gives the loader's reason, and the form
    // then shows only the table.
    if (!make) {
        qWarning("No progress chart: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    return make(data, parent);
}

chart_data chart_data_of(const child_progress& progress) {
    chart_data data{.accessible_name = look::text(sentence("Chart of the scores of %1", {progress.name})),
                    .time_axis = QStringLiteral("Date played"),
                    .score_axis = QStringLiteral("Score"),
                    .promotions = QStringLiteral("Promotion")};
    for (const progress_series& s : progress.series) {
        // Each new level and mode met in a series takes the next index in data.series; later
        // points of the same pair join that line.
        std::map<std::pair<int, bool>, std::size_t> line_of;
        for (const progress_point& p : s.points) {
            auto [at, added] = line_of.try_emplace({p.game_level, p.time_trial}, data.series.size());
            if (added)
                data.series.push_back(
                    {look::text(sentence(
                         "%1, %2", {std::string(kind_name(s.kind)), level_text(p.game_level, p.time_trial)})),
                     {}});
            // Points arrive in the series' date order, so each line is in date order too.
            data.series[at->second].points.push_back({when_ms(p), p.score, p.promoted});
        }
    }
    return data;
}

child_progress_form::child_progress_form(services& s_, child_progress progress, QWidget* over)
    : QWidget(over, Qt::Window), s(s_), progress_(std::move(progress)) {
    setObjectName(QStringLiteral("child_progress_form"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString title = look::text(sentence("Progress of %1", {progress_.name}));
    setWindowTitle(QStringLiteral("Quorvel / ") + title);
    resize(1240, 700);

    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("progress_heading"));
    heading->setFont(look::heading_font());
    QStringList ranks;
    for (const progress_series& series : progress_.series)
        ranks << look::text(
            sentence("%1: %2", {std::string(kind_name(series.kind)), rank_reached_text(series)}));
    ranks_label = new QLabel(ranks.join(QLatin1Char('\n')), this);
    ranks_label->setObjectName(QStringLiteral("ranks_label"));

    // The table is built by the same function the exports use, so the screen and a saved file show
    // the same figures.
    const export_table figures = quorvel::progress_table(progress_);
    progress_table = new QTableWidget(static_cast<int>(figures.rows.size()),
                                      static_cast<int>(figures.columns.size()), this);
    progress_table->setObjectName(QStringLiteral("progress_table"));
    progress_table->setAccessibleName(look::text(sentence("Games of %1", {progress_.name})));
    for (int c = 0; c < progress_table->columnCount(); ++c)
        progress_table->setHorizontalHeaderItem(
            c, new QTableWidgetItem(look::text(figures.columns[static_cast<std::size_t>(c)])));
    for (int r = 0; r < progress_table->rowCount(); ++r)
        for (int c = 0; c < progress_table->columnCount(); ++c)
            progress_table->setItem(
                r, c,
                new QTableWidgetItem(
                    look::text(figures.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    // The table is read-only: cells cannot be edited.
    progress_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of stepping through its cells, so keyboard users reach the
    // export buttons.
    progress_table->setTabKeyNavigation(false);
    progress_table->verticalHeader()->hide();
    progress_table->resizeColumnsToContents();

    export_csv_button = look::push_button(this, "progress_csv_button", QStringLiteral("Save as CSV…"), {});
    export_pdf_button = look::push_button(this, "progress_pdf_button", QStringLiteral("Save as PDF…"), {});
    connect(export_csv_button, &QPushButton::clicked, this, [this] { save_as(false); });
    connect(export_pdf_button, &QPushButton::clicked, this, [this] { save_as(true); });

    auto* body = new QHBoxLayout;
    // With a null chart the body holds only the table.
    chart = make_progress_chart(chart_data_of(progress_), this);
    if (chart) {
        chart->setMinimumSize(480, 320);
        // A stretch of 3 against the table's 2 gives the chart three fifths of the width.
        body->addWidget(chart, 3);
    }
    body->addWidget(progress_table, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(export_csv_button);
    buttons->addWidget(export_pdf_button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(ranks_label);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}

void child_progress_form::save_as(bool pdf) {
    // Only the PDF carries the chart, grabbed as it shows on screen; a CSV, or a form without a
    // chart, passes an empty image.
    const QImage picture = pdf && chart ? chart->grab().toImage() : QImage{};
    // The table is built afresh from progress_ on each save; the file name is progress- followed
    // by the child's name.
    save_table(s, quorvel::progress_table(progress_), pdf ? table_format::pdf : table_format::csv,
               "progress-" + progress_.name, picture);
}

} // namespace quorvel
