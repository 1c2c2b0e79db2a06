// A TCalcForm over settings in a scratch folder, driven by real key events, and
// the pane text that the display logic gives for an input (what the window must
// show).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "apps/tovak/calc_form.h"
#include "apps/tovak/display_options.h"
#include "platform/settings.h"

// Readable QStrings in failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);

// The 16 items of the Format submenu that select a line.
std::vector<tovak::MenuItem> FormatItems();

class FormTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(settingsDir_.isValid()); }

    // Makes and shows the window, as the program does at start.
    TCalcForm& Start();
    // Closes the window (storing the settings) and starts a new one.
    TCalcForm& Restart();
    TCalcForm& form() { return *form_; }

    // Keys to the input line (the focused combo box) or to its open list.
    void Type(const QString& text) { QTest::keyClicks(form_->CBStr, text); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form_->CBStr, key, modifiers);
    }
    void PressOnList(Qt::Key key) { QTest::keyClick(form_->CBStr->view(), key); }
    // Selects the whole input and types text over it (an empty text: Backspace).
    void Retype(const QString& text);

    QString Input() const { return form_->CBStr->currentText(); }
    QString Selected() const { return form_->CBStr->lineEdit()->selectedText(); }
    QString Pane() const { return form_->MOutput->toPlainText(); }
    QStringList PaneLines() const { return Pane().split(u'\n'); }
    QStringList History() const;

    // The settings as stored under the program's key in the scratch folder.
    void Store(std::initializer_list<std::pair<const char*, int>> integers,
               std::initializer_list<std::pair<const char*, const char*>> strings = {});
    std::optional<int> StoredInteger(const char* name) const;
    QString StoredString(const QString& name) const;

    // The pane text that the display logic builds for input in a calculator set
    // up as at start with these options, as the pane shows it.
    static QString Expected(const QString& input, uint32_t options = tovak::kDefaultOptions,
                            int32_t binWide = tovak::kDefaultBinWide);

    QTemporaryDir settingsDir_;
    std::unique_ptr<TCalcForm> form_;
};
