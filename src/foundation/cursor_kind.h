#pragma once

namespace quorvel {

// The mouse pointer over a control carries state: the hand marks what may be clicked now, the no-drop sign what
// may not, the hourglass a busy screen.
enum class cursor_kind { normal, hand, no_drop, wait };

} // namespace quorvel
