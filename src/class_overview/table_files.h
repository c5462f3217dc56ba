#pragma once

#include <QImage>

#include "class_overview/table_export.h"
#include "foundation/services.h"

namespace quorvel {

enum class table_format { csv, pdf };

// Asks where to save the table (the save dialog of the services) and writes it there whole or not at all: the
// bytes go to a file beside it that takes the chosen name only once everything is written, so a failure
// leaves any earlier file of that name as it was and the window keeps its table. The teacher is told what
// failed. `picture`, when given, goes on the page above the table. Whether it was saved.
bool save_table(services& s, const export_table& table, table_format format,
                const std::string& suggested_name, const QImage& picture = {});

// The printed page's bytes.
QByteArray pdf_of(const export_table& table, const QImage& picture);

} // namespace quorvel
