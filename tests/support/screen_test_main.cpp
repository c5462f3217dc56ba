#include <QApplication>
#include <QLoggingCategory>
#include <gtest/gtest.h>

#include "ui/look.h"

int main(int argc, char** argv) {
    // CTest sets these; the defaults let the binary also run by hand or list its tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("qt.multimedia*=false\nqt.qpa.*=false");
    QApplication app(argc, argv);
    quorvel::look::use_keyboard_style();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
