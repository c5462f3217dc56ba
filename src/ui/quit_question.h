#pragma once

#include "foundation/services.h"

namespace quorvel {

// "Are You Sure You Want To Quit?" with No preselected; true on Yes.
inline bool ask_quit_question(dialogs& ask) {
    return ask.yes_no("Quit?", "Are You Sure You Want To Quit?", true);
}

} // namespace quorvel
