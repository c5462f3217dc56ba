#include <QApplication>
#include <QLoggingCategory>
#include <gtest/gtest.h>

#include "ui/look.h"

int main(int argc, char** argv) {
    // Offscreen unless told otherwise, and a runtime folder of the tests' own for the sound devices, also
    // when the binary runs by hand or lists its tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", QUORVEL_TEST_RUNTIME_DIR);
    QLoggingCategory::setFilterRules("qt.multimedia*=false\nqt.qpa.*=false");
    QApplication app(argc, argv);
    quorvel::look::use_keyboard_style();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
