/*
 * The class overview window: filters, a sortable table and buttons over a score log that a
 * background_log_read reads off the window's thread. The constructor starts a read, and on_read
 * keeps its outcome and calls show_overview. show_overview rebuilds the overview from the log with
 * the current filters and hands the rows to overview_model, which keeps them in the header's
 * chosen order through cell_less. While reading_ is set, the rebuild and Show Progress wait,
 * because the log is whole only between reads. Saving and the progress view take the model's rows,
 * so they follow the table's sort order.
 */
#include "class_overview/class_overview_form.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <filesystem>

#include "class_overview/child_progress_form.h"
#include "class_overview/table_files.h"
#include "foundation/sentence.h"
#include "ui/look.h"

namespace quorvel {

namespace {

// 0 stands for every game, as in overview_filter; any other count names its days, so 30 gives
// "Last 30 days".
QString period_caption(int days) {
    return days == 0 ? QStringLiteral("All games")
                     : look::text(sentence("Last %1 days", {std::to_string(days)}));
}

// As the control's buddy, the label's & shortcut moves focus to that control: Alt+P for "&Period:"
// reaches the period box.
QLabel* caption_for(QWidget* control, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}

} // namespace

// A reset rather than a layout change, since the number of rows may change. The rows are sorted
// before endResetModel with the column and order the header last chose, so the view never shows
// them unsorted.
void overview_model::set_rows(std::vector<child_row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    sort_rows();
    endResetModel();
}

// A flat table: only the invisible root has rows.
int overview_model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// As with rows, only the root has columns, one for each overview_column.
int overview_model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : overview_column_count;
}

// Only display and accessible text are answered; every other role gets the view's default. Cells
// come from cell_text, which also fills the export, so the screen and the saved file agree cell
// for cell.
QVariant overview_model::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    const auto column = static_cast<overview_column>(index.column());
    const std::string cell = cell_text(rows_[static_cast<std::size_t>(index.row())], column);
    if (role == Qt::AccessibleTextRole && cell.empty()) return QStringLiteral("none"); // read, not skipped
    return look::text(cell);
}

// Rows are numbered from 1, though the form hides the vertical header.
QVariant overview_model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return look::text(column_title(static_cast<overview_column>(section)));
}

// A layout change, not a reset: the rows stay the same and only their order moves. The column and
// order are stored so set_rows applies them again after each rebuild.
void overview_model::sort(int column, Qt::SortOrder order) {
    Q_EMIT layoutAboutToBeChanged();
    sort_column_ = column;
    sort_order_ = order;
    sort_rows();
    Q_EMIT layoutChanged();
}

// The sort is stable, so rows that tie in the chosen column keep the order they had. For
// descending order the arguments are swapped rather than the result reversed, so ties still keep
// that order. Two children with 5 games each stay in their first-game order either way.
void overview_model::sort_rows() {
    const auto by = static_cast<overview_column>(sort_column_);
    const bool down = sort_order_ == Qt::DescendingOrder;
    std::stable_sort(rows_.begin(), rows_.end(), [by, down](const child_row& a, const child_row& b) {
        return down ? cell_less(b, a, by) : cell_less(a, b, by);
    });
}

class_overview_form::class_overview_form(services& s_)
    : game_window(s_, screen_id::class_overview_form, QSize(1180, 640)) {
    setObjectName(QStringLiteral("class_overview_form"));
    setWindowTitle(QStringLiteral("Quorvel / Class Overview"));
    // A table of a class wants room; unlike the game's screens this window may grow.
    setMinimumSize(720, 420);
    // Lifts any maximum size, so the window may grow past its starting 1180 by 640.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    period_box = new QComboBox(this);
    period_box->setObjectName(QStringLiteral("period_box"));
    // Each item carries its day count as data, which filter() reads back.
    for (int days : period_choices)
        period_box->addItem(period_caption(days), days);
    // The last of period_choices is 0, so the window opens showing every game.
    period_box->setCurrentIndex(period_box->count() - 1);
    game_box = new QComboBox(this);
    game_box->setObjectName(QStringLiteral("game_box"));
    // -1 means every kind, and filter() treats any negative as no kind. Each other item carries
    // its game_kind's number, 0 to 8 in the enum's order.
    game_box->addItem(QStringLiteral("Every game"), -1);
    for (int k = 0; k < game_kind_count; ++k)
        game_box->addItem(look::text(kind_name(static_cast<game_kind>(k))), k);
    name_filter = new QLineEdit(this);
    name_filter->setObjectName(QStringLiteral("name_filter"));
    name_filter->setClearButtonEnabled(true);
    refresh_button = look::push_button(this, "refresh_button", QStringLiteral("Refresh"), {});
    reading_bar = new QProgressBar(this);
    reading_bar->setObjectName(QStringLiteral("reading_bar"));
    reading_bar->setRange(0, 0); // the log's read says nothing of how far it is
    reading_bar->setAccessibleName(QStringLiteral("Reading the scores"));
    reading_bar->hide();
    status_label = new QLabel(this);
    status_label->setObjectName(QStringLiteral("status_label"));
    status_label->setWordWrap(true);

    model_ = new overview_model(this);
    class_table = new QTableView(this);
    class_table->setObjectName(QStringLiteral("class_table"));
    class_table->setAccessibleName(QStringLiteral("Children of the class"));
    class_table->setModel(model_);
    class_table->setSortingEnabled(true);
    // Puts the model in name order, ascending, before the first rows arrive.
    class_table->sortByColumn(0, Qt::AscendingOrder);
    class_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    class_table->setSelectionMode(QAbstractItemView::SingleSelection);
    class_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    class_table->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    class_table->setWordWrap(false);
    class_table->horizontalHeader()->setStretchLastSection(true);
    class_table->verticalHeader()->hide();

    progress_button = look::push_button(this, "progress_button", QStringLiteral("Show Progress…"), {});
    export_csv_button = look::push_button(this, "export_csv_button", QStringLiteral("Save as CSV…"), {});
    export_pdf_button = look::push_button(this, "export_pdf_button", QStringLiteral("Save as PDF…"), {});

    auto* filters = new QHBoxLayout;
    filters->addWidget(caption_for(period_box, QStringLiteral("&Period:"), this));
    filters->addWidget(period_box);
    filters->addWidget(caption_for(game_box, QStringLiteral("&Game:"), this));
    filters->addWidget(game_box);
    filters->addWidget(caption_for(name_filter, QStringLiteral("&Name:"), this));
    filters->addWidget(name_filter, 1);
    filters->addWidget(refresh_button);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress_button);
    buttons->addStretch(1);
    buttons->addWidget(export_csv_button);
    buttons->addWidget(export_pdf_button);
    auto* heading = new QLabel(QStringLiteral("Class Overview"), this);
    heading->setObjectName(QStringLiteral("class_overview_heading"));
    heading->setFont(look::heading_font());
    look::set_text_colour(*heading, look::heading_blue);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(filters);
    layout->addWidget(reading_bar);
    layout->addWidget(status_label);
    layout->addWidget(class_table, 1);
    layout->addLayout(buttons);

    // A filter change rebuilds the overview from the log already read; it never starts a new read.
    connect(period_box, &QComboBox::currentIndexChanged, this, &class_overview_form::show_overview);
    connect(game_box, &QComboBox::currentIndexChanged, this, &class_overview_form::show_overview);
    connect(name_filter, &QLineEdit::textChanged, this, &class_overview_form::show_overview);
    // Only Refresh, besides the constructor, reads the log again.
    connect(refresh_button, &QPushButton::clicked, this, &class_overview_form::read_log);
    // A double-click or Enter on a row opens that child's progress.
    connect(class_table, &QTableView::activated, this, &class_overview_form::open_progress);
    connect(progress_button, &QPushButton::clicked, this,
            [this] { open_progress(class_table->currentIndex()); });
    connect(export_csv_button, &QPushButton::clicked, this, [this] { save_as(false); });
    connect(export_pdf_button, &QPushButton::clicked, this, [this] { save_as(true); });

    // The table stays empty until this first read reaches on_read.
    read_log();
}

overview_filter class_overview_form::filter() const {
    // The name goes through as typed; make_class_overview compares it as sign-in compares names.
    overview_filter f{.days = period_box->currentData().toInt(), .name = name_filter->text().toStdString()};
    if (const int kind = game_box->currentData().toInt(); kind >= 0) f.kind = static_cast<game_kind>(kind);
    return f;
}

// While a read is running, a second request does nothing; Refresh is also disabled until on_read.
void class_overview_form::read_log() {
    if (reading_) return;
    reading_bar->show();
    refresh_button->setEnabled(false);
    status_label->setText(QStringLiteral("Reading the scores..."));
    reading_ = new background_log_read(
        s.log, [this](const log_outcome& outcome) { on_read(outcome); }, this);
    reading_->start();
}

void class_overview_form::finish_reading() {
    // With no read in progress there is nothing to wait for.
    if (reading_) reading_->finish();
}

void class_overview_form::closeEvent(QCloseEvent* event) {
    game_window::closeEvent(event);
    // A closed window is deleted later, perhaps after the log it reads has gone; its read stops now.
    if (event->isAccepted()) {
        // Only an accepted close stops the read; a refused close lets it finish and reach on_read.
        delete reading_;
        reading_ = nullptr;
    }
}

void class_overview_form::on_read(const log_outcome& outcome) {
    // This call comes from the read's own callback, so the read object is deleted later, once
    // control is back in the event loop.
    reading_->deleteLater();
    // This must be cleared before show_overview, which does nothing while a read is set.
    reading_ = nullptr;
    last_read_ = outcome;
    reading_bar->hide();
    refresh_button->setEnabled(true);
    show_overview();
}

void class_overview_form::show_overview() {
    // The log is whole only between reads; the filters wait for the read in progress.
    if (reading_) return;
    // Kept in overview_ so overview() and the buttons see the same rows as the table; the model
    // gets its own copy.
    overview_ = make_class_overview(s.log, s.time.today(), filter());
    model_->set_rows(overview_.children);
    class_table->resizeColumnsToContents();

    std::string status;
    // A failed read tells a missing log from an unreadable one, so a class that has not played yet
    // is not reported as damaged.
    if (!last_read_.ok) {
        status = std::filesystem::exists(s.log.file())
                     ? sentence("The score log %1 could not be read, so no games are shown.",
                                {s.log.file().string()})
                     : sentence("There is no score log at %1: no games have been played here yet.",
                                {s.log.file().string()});
    } else if (overview_.children.empty()) {
        status = "No child has played a game that fits the filters.";
    }
    // Both messages may show together, as in "No child has played a game that fits the filters. 3
    // lines could not be read."
    const std::string unread = unread_lines_text(overview_.unread_lines);
    status_label->setText(look::text(status.empty()   ? unread
                                     : unread.empty() ? status
                                                      : status + " " + unread));
    // With no message the label is hidden, so it takes no room above the table.
    status_label->setVisible(!status_label->text().isEmpty());
    const bool any = !overview_.children.empty();
    progress_button->setEnabled(any);
    export_csv_button->setEnabled(any);
    export_pdf_button->setEnabled(any);
    // Selects the first row when none is current, so Show Progress works without a click.
    if (any && !class_table->currentIndex().isValid()) class_table->setCurrentIndex(model_->index(0, 0));
}

void class_overview_form::open_progress(const QModelIndex& index) {
    if (!index.isValid() || reading_) return;
    // The row comes from the model's sorted rows, so index.row() matches the row on screen. The
    // child's progress is looked up by its look-alike key, so every spelling of the name is
    // counted.
    const child_row& row = model_->rows()[static_cast<std::size_t>(index.row())];
    auto* view = new child_progress_form(s, progress_of(s.log, row.key, s.time.today()), this);
    view->show();
}

void class_overview_form::save_as(bool pdf) {
    // The rows are saved in the table's current sort order. The suggested name is class-overview-
    // followed by today's yyyy-mm-dd.
    const calendar_date today = s.time.today();
    save_table(s, overview_table(model_->rows(), today), pdf ? table_format::pdf : table_format::csv,
               "class-overview-" + iso_date(today));
}

} // namespace quorvel
