#pragma once

#include <QWidget>
#include <string>

namespace quorvel::testing_tools {

// Plays a freshly opened tutorial into a named state by ticking its timer and clicking its buttons:
//   instructions_form: open, sample, step_one, end (all of it, "Play!!!" showing)
//   multple_choice_instructions_form: open, sample, wrong (a red cross), answer ("Show me the answer."
//   shown), end ("Play!!!" and the correct banner), highlights (advanced: 2, 8 and 15 clicked, the note
//   showing)
// False when the screen is no tutorial or the state is unknown.
bool play_tutorial_into(QWidget& screen, const std::string& state);

} // namespace quorvel::testing_tools
