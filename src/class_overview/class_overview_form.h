#pragma once

#include <QAbstractTableModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "class_overview/class_overview.h"
#include "ui/background_log_read.h"
#include "ui/game_window.h"

namespace quorvel {

// The overview's rows for a table view: one child a row, sortable by any column.
class overview_model : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void set_rows(std::vector<child_row> rows);
    const std::vector<child_row>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void sort_rows();

    std::vector<child_row> rows_;
    int sort_column_ = 0;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
};

// The teacher's view of the whole class: who plays, who is stuck, who climbs. It only ever reads the score
// log, off the window's thread, and reads it again on Refresh.
class class_overview_form : public game_window {
    Q_OBJECT
public:
    explicit class_overview_form(services& s);

    // Waits for a read in progress and shows its result now: for tests, which never wait on the event loop.
    void finish_reading();
    bool reading() const { return reading_ != nullptr; }
    const class_overview& overview() const { return overview_; }

    QComboBox* period_box;
    QComboBox* game_box;
    QLineEdit* name_filter;
    QPushButton* refresh_button;
    QProgressBar* reading_bar;
    QLabel* status_label;
    QTableView* class_table;
    QPushButton* progress_button;
    QPushButton* export_csv_button;
    QPushButton* export_pdf_button;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void read_log();
    void on_read(const log_outcome& outcome);
    void show_overview();
    overview_filter filter() const;
    void open_progress(const QModelIndex& index);
    void save_as(bool pdf);

    overview_model* model_;
    class_overview overview_;
    log_outcome last_read_;
    background_log_read* reading_ = nullptr;
};

} // namespace quorvel
