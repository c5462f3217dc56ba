/*
 * Logs a total as its caption's last four characters read back, so 12345 logs 2345.
 */
#include "foundation/score_log.h"

#include "foundation/number_text.h"

namespace quorvel {

int logged_score(int total) {
    return number_at_end(signed_text(total), 4);
}

} // namespace quorvel
