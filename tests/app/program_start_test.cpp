#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPaintEvent>
#include <QTemporaryDir>

#include "app/real_game.h"
#include "app/startup_form.h"

#include "support/real_screens.h"

namespace quorvel {
namespace {

using namespace testing;

// An icon theme of one icon, named as the program is known to desktops, chosen for the test's run.
class one_icon_theme {
public:
    explicit one_icon_theme(const QString& icon_name)
        : search_paths_(QIcon::themeSearchPaths()), theme_(QIcon::themeName()) {
        const QString theme = dir_.filePath(QStringLiteral("test_theme"));
        QDir().mkpath(theme + QStringLiteral("/apps"));
        QFile index(theme + QStringLiteral("/index.theme"));
        EXPECT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=test_theme\nDirectories=apps\n\n[apps]\nSize=48\nType=Fixed\n");
        index.close();
        QImage picture(48, 48, QImage::Format_ARGB32);
        picture.fill(Qt::yellow);
        EXPECT_TRUE(picture.save(theme + QStringLiteral("/apps/") + icon_name + QStringLiteral(".png")));
        QIcon::setThemeSearchPaths({dir_.path()});
        QIcon::setThemeName(QStringLiteral("test_theme"));
    }
    ~one_icon_theme() {
        QIcon::setThemeSearchPaths(search_paths_);
        QIcon::setThemeName(theme_);
    }

private:
    QTemporaryDir dir_;
    QStringList search_paths_;
    QString theme_;
};

// The window icon is read from the icon theme only once the title has painted, so the lookup does not hold
// the title back; from then on the title and every later window carry it.
using program_start = real_screens;

TEST_F(program_start, the_window_icon_comes_after_the_titles_first_paint) {
    const QString earlier_desktop_name = QGuiApplication::desktopFileName();
    const bool quit_on_last_close = QApplication::quitOnLastWindowClosed();
    const QString icon_name = desktop_name();
    one_icon_theme theme(icon_name);
    QApplication::setWindowIcon(QIcon());
    set_up_program();
    EXPECT_EQ(QGuiApplication::desktopFileName(), icon_name);

    QWidget* title = open_title(screens);
    ASSERT_EQ(front(), "startup_form");
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "not before the title paints";

    QPaintEvent paint(title->rect());
    QApplication::sendEvent(title, &paint);
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "not inside the paint";
    QApplication::processEvents();
    EXPECT_EQ(QApplication::windowIcon().name(), icon_name);
    EXPECT_FALSE(title->windowIcon().isNull());

    QTest::keyClick(title, Qt::Key_Space);
    static_cast<startup_form*>(title)->wait_for_log(); // the key waits for the log read since the paint
    ASSERT_EQ(front(), "name_form");
    EXPECT_EQ(screens.front()->windowIcon().name(), icon_name) << "the next screen has it too";

    QApplication::setWindowIcon(QIcon());
    QGuiApplication::setDesktopFileName(earlier_desktop_name);
    QApplication::setQuitOnLastWindowClosed(quit_on_last_close);
}

} // namespace
} // namespace quorvel
