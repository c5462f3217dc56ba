/*
 * Registers four screens with the navigator, each under its screen_id, as a factory that builds a
 * new instance of that screen from the shared services whenever it is called.
 */
#include "navigation/screen_catalogue.h"

#include "app/startup_form.h"
#include "navigation/Good_bye_form.h"
#include "navigation/welcome_form.h"
#include "records/name_form.h"

namespace quorvel {

namespace {
template <typename screen> window_navigator::factory make() {
    // The lambda captures nothing, so each call builds a fresh screen from the services passed in.
    return [](services& s) -> QWidget* { return new screen(s); };
}
} // namespace

void add_built_screens(window_navigator& screens) {
    screens.add(screen_id::startup_form, make<startup_form>());
    screens.add(screen_id::name_form, make<name_form>());
    screens.add(screen_id::welcome_form, make<welcome_form>());
    screens.add(screen_id::Good_bye_form, make<Good_bye_form>());
}

} // namespace quorvel
