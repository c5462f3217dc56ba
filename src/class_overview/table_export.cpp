/*
 * Turns the class overview's rows and a child's progress into export_table, then an export_table
 * into CSV text. overview_table uses the same column titles and cell_text as the window's table.
 * progress_table gives one row to each game, series after series. csv_text writes the column
 * titles, then each row, with every field passed through csv_field.
 */
#include "class_overview/table_export.h"

#include "foundation/sentence.h"
#include "records/score_report.h"

namespace quorvel {

export_table overview_table(const std::vector<child_row>& rows, calendar_date today) {
    export_table table;
    table.title = sentence("Class Overview, %1", {iso_date(today)});
    for (int c = 0; c < overview_column_count; ++c)
        table.columns.emplace_back(column_title(static_cast<overview_column>(c)));
    for (const child_row& row : rows) {
        auto& cells = table.rows.emplace_back();
        for (int c = 0; c < overview_column_count; ++c)
            cells.push_back(cell_text(row, static_cast<overview_column>(c)));
    }
    return table;
}

export_table progress_table(const child_progress& progress) {
    export_table table;
    table.title = sentence("Progress of %1", {progress.name});
    table.columns = {"Date", "Game", "Level and mode", "Score", "Rank", "Promotion"};
    // Points follow their series' own order, and the Promotion cell stays empty unless the game
    // promoted.
    for (const progress_series& s : progress.series)
        for (const progress_point& p : s.points)
            table.rows.push_back({iso_date(p.date), std::string(kind_name(s.kind)),
                                  level_text(p.game_level, p.time_trial), std::to_string(p.score),
                                  std::string(promotion_name(p.rank)),
                                  p.promoted ? promotion_text_of(p) : ""});
    return table;
}

std::string csv_field(std::string_view text) {
    // A field is quoted only when it needs to be: Ann "Jo" becomes "Ann ""Jo""", and a plain name
    // goes out as it is.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string csv_text(const export_table& table) {
    std::string text;
    // Every line, the titles' and the last one's included, ends in CR LF.
    const auto line = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += (i ? "," : "") + csv_field(cells[i]);
        text += "\r\n";
    };
    line(table.columns);
    for (const auto& row : table.rows)
        line(row);
    return text;
}

} // namespace quorvel
