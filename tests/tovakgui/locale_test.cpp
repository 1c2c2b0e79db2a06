// The window program under a user locale whose decimal separator is a comma:
// QApplication takes every locale category from the environment, and the set-up
// must give the engine back the C number format.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdlib>
#include <string>

#include "apps/tovak/application_setup.h"
#include "apps/tovak/calc_form.h"

namespace {

bool commaLocaleMade = false;

TEST(Locale, NumbersKeepTheDecimalPointUnderACommaLocale) {
    if (!commaLocaleMade)
        GTEST_SKIP() << "could not make a de_DE locale (localedef with the locale sources "
                        "of the locales package is needed)";
    // What QApplication did: the user's decimal comma is in force.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    tovak::SetUpApplication();
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");

    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    TCalcForm form(settings.path());
    form.show();
    QTest::keyClicks(form.CBStr, "1.5+1");
    const QStringList lines = form.MOutput->toPlainText().split(u'\n');
    EXPECT_TRUE(lines.contains(QString("%1 f").arg("2.5", 65))) << lines.join('\n').toStdString();
    QTest::keyClick(form.CBStr, Qt::Key_Return);
    EXPECT_EQ(form.CBStr->currentText(), "2.5");
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath("config")));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Listing the tests (as the build's test discovery does) needs no locale.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // A German locale made in the scratch folder: the machine may have none installed.
    const std::string command = "localedef -i de_DE -f UTF-8 '" +
                                scratch.filePath("de_DE.UTF-8").toStdString() + "' >/dev/null 2>&1";
    commaLocaleMade = std::system(command.c_str()) == 0;
    if (commaLocaleMade) {
        qputenv("LOCPATH", QFile::encodeName(scratch.path()));
        qputenv("LC_ALL", "de_DE.UTF-8");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
