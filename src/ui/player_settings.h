#pragma once

#include <QSettings>
#include <memory>

namespace quorvel {

// The player's own settings file, ~/.config/quorvel/quorvel.ini (under XDG_CONFIG_HOME when it is set), which
// keeps the window size and the language for the next start. Naming it needs no QApplication, so the size can
// be read before one exists.
std::unique_ptr<QSettings> player_settings();

} // namespace quorvel
