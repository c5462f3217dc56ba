/*
 * Each call opens a new user-scope INI settings object that the caller owns.
 */
#include "ui/player_settings.h"

namespace quorvel {

std::unique_ptr<QSettings> player_settings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quorvel"),
                                       QStringLiteral("quorvel"));
}

} // namespace quorvel
