#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QString>

#include "foundation/sentence.h"
#include "foundation/translation.h"

// The screens' side of the catalogue: a text in the player's language as a QString. xgettext knows these
// names too (po/CMakeLists.txt), so a screen's texts are gathered like the core's.
namespace quorvel {

inline QString translated(const char* english) {
    return QString::fromUtf8(translate(english));
}

inline QString translated_in(const char* context, const char* english) {
    return QString::fromUtf8(translate_in(context, english));
}

// A translated sentence with its numbered places %1 ... %9 filled, in whatever order the translation has
// them.
inline QString translated_sentence(const char* english, const std::vector<std::string>& values) {
    return QString::fromStdString(sentence(translate(english), values));
}

// A translation may run up to 40 % longer than the English its control was made for: its font shrinks until
// it fits. A text that fits its font already keeps it, so the English screens look as they always have.
void shrink_to_fit(QLabel& label);
void shrink_to_fit(QAbstractButton& button);

// A heading as wide as its text, up to `widest`: beyond it (a longer translation, a long name) its font
// shrinks.
void size_to_text_within(QLabel& label, int widest);

} // namespace quorvel
