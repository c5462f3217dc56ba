#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace quorvel {

// Settings › Window Size: every window of the game drawn larger, for a child who needs bigger print and
// pictures than the desktop gives. The choice is kept for the next start in the player's own settings file
// (under the XDG config folder), the only thing the game keeps outside its score log.
//
// The windows keep their sizes in the game's own pixels and Qt scales the whole program (QT_SCALE_FACTOR), so
// texts and the pictures the game draws are drawn at the larger size, crisp, rather than blown up. Qt 6.4
// takes that factor only before the program's QApplication is made and cannot rescale windows that exist, so
// a new size applies from the next start, and the menu says so when it is chosen.
enum class window_size { normal, large, larger };

struct window_size_item {
    window_size size;
    int percent;
    std::string_view caption;
};
inline constexpr std::array<window_size_item, 3> window_size_items = {{{window_size::normal, 100, "Normal"},
                                                                       {window_size::large, 150, "Large"},
                                                                       {window_size::larger, 200, "Larger"}}};

// The key in the settings file, which holds the percent.
inline constexpr std::string_view window_size_key = "window_size";

// The size kept in the settings file; Normal when none is kept or the file holds something else.
window_size kept_window_size();
void keep_window_size(window_size size);

// Before the QApplication is made: has Qt scale the program to the kept size. A scale the desktop or the
// player set for Qt themselves (QT_SCALE_FACTOR) is left as it is.
void scale_to_kept_window_size();

inline constexpr std::string_view window_size_title = "Window Size";
inline constexpr std::string_view window_size_next_start =
    "The windows take their new size when Quorvel starts again.";

} // namespace quorvel
