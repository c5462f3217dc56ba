#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/title_key_hold.h"
#include "ui/focus_frame.h"
#include "ui/look.h"

namespace {
// A title ended by a test leaves its key hold behind, which must not take the next test's first key, and a
// keyboard test its keyboard use, which would frame the next test's first window.
class end_title_key_holds : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        qDeleteAll(QCoreApplication::instance()->findChildren<quorvel::title_key_hold*>());
        // Each test starts as the program does, with the mouse.
        quorvel::set_keyboard_in_use(false);
    }
};
} // namespace

int main(int argc, char** argv) {
    // Offscreen unless told otherwise, and a runtime folder of the tests' own for the sound devices, also
    // when the binary runs by hand or lists its tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", QUORVEL_TEST_RUNTIME_DIR);
    // The player's settings (the language kept from the last choice) go to a folder of the run's own, and the
    // tests speak English whatever the desktop running them speaks, unless a test chooses a language.
    const QTemporaryDir settings_folder;
    qputenv("XDG_CONFIG_HOME", settings_folder.path().toLocal8Bit());
    qputenv("LANGUAGE", "en");
    QLoggingCategory::setFilterRules("qt.multimedia*=false\nqt.qpa.*=false");
    QApplication app(argc, argv);
    quorvel::look::use_keyboard_style();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new end_title_key_holds);
    return RUN_ALL_TESTS();
}
