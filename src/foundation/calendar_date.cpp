/*
 * Writes a calendar_date month first, as score records do.
 */
#include "foundation/calendar_date.h"

#include <cstdio>

namespace quorvel {

std::string format_date(calendar_date date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
    return text;
}

} // namespace quorvel
