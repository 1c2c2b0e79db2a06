// A TPemrixFrm over an INI file in a scratch folder, driven by real events.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <ostream>
#include <string>

#include "apps/pemrix/pemrix_form.h"

// Readable QStrings in failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);

// How many pixels of a widget's rendering have exactly this colour.
int PixelsOf(QWidget* widget, const QColor& colour);

class FormTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString IniPath() const { return folder_.filePath(QStringLiteral("Pemrix.INI")); }
    void WriteIni(const std::string& text) const;
    std::string IniText() const;

    // Makes and shows the window as the program does, active with the focus in CBSrc.
    TPemrixFrm& Start();
    // Closes and destroys the window (writing the history), then starts a new one.
    TPemrixFrm& Restart();
    TPemrixFrm& form() { return *form_; }

    // Gives box the focus (an entry), as a click would.
    void Enter(QComboBox* box);
    // Enters box, selects its whole text and types text over it (empty: Backspace).
    void Retype(QComboBox* box, const QString& text);
    // Enters box and puts text in place of its own, as pasting does (for
    // characters that no key types).
    void Paste(QComboBox* box, const QString& text);
    void Click(QAbstractButton* button);

    QString Caption(int row) const { return form_->ResultLabels[0][row]->text(); }
    QString Value(int row) const { return form_->ResultLabels[1][row]->text(); }
    bool RowShown(int row) const;
    static QStringList Items(const QComboBox* box);

    QTemporaryDir folder_;
    std::unique_ptr<TPemrixFrm> form_;
};
