#pragma once

#include <QAction>
#include <QMenuBar>
#include <deque>
#include <vector>

#include "foundation/game_choice.h"
#include "navigation/menu_rules.h"
#include "ui/game_window.h"

namespace quorvel {

// The menu bar of the game screens and the score report: one builder, the differences between the five copies
// as data (menu_copy). Items are found by objectName, as the game names them (arrays as name_0, name_1, ...).
class game_menu_bar : public QMenuBar {
    Q_OBJECT
public:
    struct options {
        bool combat_built = true; // the two-player race of the three- and four-number screens
    };

    game_menu_bar(game_window& host, menu_host which, services& s, options built);
    game_menu_bar(game_window& host, menu_host which, services& s)
        : game_menu_bar(host, which, s, options{}) {}

    // Puts the bar at the top of the host and gives back the area below it, where the screen lays out its
    // controls.
    QWidget* install(QSize body_size);

    QAction* item(const char* name) const;
    QAction* item(const std::string& name) const { return item(name.c_str()); }

    // The marks and locks a screen sets as it opens.
    void apply(const menu_marks& marks);

    menu_host host_kind() const { return which_; }

private:
    void build_game_menu();
    void build_options_menu();
    void build_settings_menu();
    void build_language_menu(QMenu* settings);
    void build_help_menu();
    void grey_out_empty_submenus();

    // A menu on the bar is a QMenu from the start. A submenu is its title item and its items, all found by
    // name from the start; the QMenu that shows them is made when the menu above it is about to open.
    struct submenu {
        QAction* title;
        std::vector<QAction*> items;
        QMenu* shown = nullptr;
    };
    QMenu* add_bar_menu(const std::string& name, const QString& caption);
    QAction* add_item(QMenu* menu, const std::string& name, const QString& caption);
    QAction* add_item(submenu& menu, const std::string& name, const QString& caption);
    submenu& add_submenu(QMenu* parent, const std::string& name, const QString& caption);
    submenu& add_submenu(submenu& parent, const std::string& name, const QString& caption);
    void make_submenus_of(QMenu* menu);
    void mark_only(const std::vector<QAction*>& group, QAction* marked);
    void open_over(screen_id id);

    void choose_level(int code);
    void choose_mode(mode_item item, QAction* marked);
    void choose_sound(bool on);
    void choose_hint_delay(int item);
    void exit_game();

    game_window& host_;
    menu_host which_;
    services& s;
    const menu_copy& copy_;
    options built_;
    std::vector<QAction*> own_levels_, mode_items_, sound_items_, hint_items_, window_size_items_;
    std::vector<QMenu*> bar_menus_;
    std::deque<submenu> submenus_; // a deque, so each stays where add_submenu returned it
};

} // namespace quorvel
