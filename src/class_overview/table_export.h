#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "class_overview/child_progress.h"
#include "class_overview/class_overview.h"

namespace quorvel {

// A table as a teacher takes it away: its title, its column titles and its rows of cells, the same for the
// CSV file and the printed page.
struct export_table {
    std::string title = {};
    std::vector<std::string> columns = {};
    std::vector<std::vector<std::string>> rows = {};
};

export_table overview_table(const std::vector<child_row>& rows, calendar_date today);
export_table progress_table(const child_progress& progress);

// RFC 4180: fields separated by commas, lines ended by CR LF, and a field holding a comma, a double quote or
// a line end enclosed in double quotes with its own quotes doubled. Text stays UTF-8, as the log's names are.
std::string csv_field(std::string_view text);
std::string csv_text(const export_table& table);

} // namespace quorvel
