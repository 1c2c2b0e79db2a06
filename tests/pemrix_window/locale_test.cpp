// The window program under a user locale whose decimal separator is a comma:
// QApplication takes every locale category from the environment, and the set-up
// must give printf, scanf and strtod back the C number format.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

#include "apps/pemrix/application_setup.h"
#include "apps/pemrix/pemrix_form.h"
#include "window_tests.h"

namespace {

bool commaLocaleMade = false;

TEST(Locale, PrintfAndScanfKeepTheDecimalPointUnderACommaLocale) {
    if (!commaLocaleMade)
        GTEST_SKIP() << "could not make a de_DE locale (localedef with the locale sources "
                        "of the locales package is needed)";
    // What QApplication did: the user's decimal comma is in force.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    pemrix::SetUpApplication();
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TPemrixFrm form(folder.filePath("Pemrix.INI"));
    form.show();
    form.RBPrintf->click();
    form.CBSrc->setEditText("%.2f|%g");
    form.CBExpr->setEditText("2.5,1.25");
    EXPECT_EQ(form.ResultLabels[1][0]->text(), "2.50|1.25");
    form.RBScanf->click();
    form.CBSrc->setEditText("%lf");
    form.CBExpr->setEditText("3.5");
    EXPECT_EQ(form.ResultLabels[1][0]->text(), "3.500000");
}

}  // namespace

int main(int argc, char** argv) {
    // The set-up under test runs inside the test, once the comma is seen in force.
    return test_support::RunWindowTests(
        argc, argv, nullptr, [] { commaLocaleMade = test_support::SelectCommaLocale(); });
}
