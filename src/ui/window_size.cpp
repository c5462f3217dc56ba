/*
 * Keeps the chosen window size as its percent in the player's settings, and applies it at start
 * through Qt's scale factor.
 */
#include "ui/window_size.h"

#include "ui/player_settings.h"

#include <QtGlobal>
#include <memory>

namespace quorvel {

namespace {

QString key() {
    return QString::fromLatin1(window_size_key.data(), static_cast<qsizetype>(window_size_key.size()));
}

const window_size_item& item_of(window_size size) {
    for (const window_size_item& item : window_size_items)
        if (item.size == size) return item;
    // A size with no item falls back to the first item.
    return window_size_items.front();
}

} // namespace

window_size kept_window_size() {
    bool ok = false;
    // A missing or non-numeric value leaves ok false and gives normal, as does a number that no
    // item has.
    const int percent = player_settings()->value(key()).toInt(&ok);
    for (const window_size_item& item : window_size_items)
        if (ok && item.percent == percent) return item.size;
    return window_size::normal;
}

void keep_window_size(window_size size) {
    const auto settings = player_settings();
    settings->setValue(key(), item_of(size).percent);
    settings->sync();
}

void scale_to_kept_window_size() {
    // Qt reads QT_SCALE_FACTOR when the application is created, so this must run before then; a
    // value already set is left as it is.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
    const int percent = item_of(kept_window_size()).percent;
    // A percent of 125 sets the factor to "1.25", and 100 sets nothing.
    if (percent != 100) qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
}

} // namespace quorvel
