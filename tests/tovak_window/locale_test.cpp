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

#include "apps/tovak/application_setup.h"
#include "apps/tovak/calc_form.h"
#include "window_tests.h"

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
    // The set-up under test runs inside the test, once the comma is seen in force.
    return test_support::RunWindowTests(
        argc, argv, nullptr, [] { commaLocaleMade = test_support::SelectCommaLocale(); });
}
