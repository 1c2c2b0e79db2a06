// What the program tells the desktop, and where the user's settings stay.
#include "apps/tovak/application_setup.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>

#include "apps/tovak/calc_form.h"

namespace {

TEST(ApplicationSetup, NamesTheWindowClassAndTheMenuEntry) {
    // The test main made the set-up. The application's name is the window class
    // that the menu entry's StartupWMClass names; the desktop file name is the
    // entry's own name.
    EXPECT_EQ(QCoreApplication::applicationName(), "tovak");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.tovak.tovak");
}

TEST(ApplicationSetup, SettingsStayInTheStoreTheyHadBefore) {
    // The test main moved the user's configuration folder to a scratch folder.
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/KNB/ZOMAR.conf";
    ASSERT_FALSE(QFile::exists(file));
    {
        QSettings stored(file, QSettings::IniFormat);
        stored.setValue("Top", 40);
        stored.setValue("Left", 50);
        stored.setValue("Opacity", 255);
        stored.setValue("BinWide", 16);
        stored.setValue("Options", 0x35F7F70);
    }
    {
        TCalcForm form;  // over the user's own settings
        form.show();
        EXPECT_EQ(form.geometry().topLeft(), QPoint(50, 40));  // the client area's origin
        EXPECT_EQ(form.State().BinWide, 16);
        form.CBStr->setEditText("1+1");
        form.close();
    }
    const QSettings stored(file, QSettings::IniFormat);
    EXPECT_EQ(stored.value("Str").toString(), "1+1");  // written when the window closed
    QFile::remove(file);
}

}  // namespace
