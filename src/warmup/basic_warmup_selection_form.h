#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/game_window.h"
#include "ui/pictures.h"

namespace quorvel {

// The small window in which the welcome screen's basic warm-up asks which operation to practise.
class basic_warmup_selection_form : public game_window {
    Q_OBJECT
public:
    explicit basic_warmup_selection_form(services& s);

    happy_face_image* Image1;
    QLabel* select_label;
    std::array<QPushButton*, 4> operation_button{}; // addition, subtraction, multiplication, division

    void on_operation(int i);
};

} // namespace quorvel
