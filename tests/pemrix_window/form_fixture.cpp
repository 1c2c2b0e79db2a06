/*
 * Drives a real form over an INI file in a scratch folder: Start builds and activates the window,
 * the entry helpers send it focus, keys and clicks, and the readers return its rows, lists,
 * colours and saved text. Nothing that uses form_ may run before Start has filled it, and an INI
 * file the window is to read must be written before that too.
 */
#include "form_fixture.h"

#include <QApplication>
#include <QFile>
#include <QImage>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    // Addresses are compared, not texts, so only the true last element goes without a comma, even
    // in a list such as {"a", "a"}.
    for (const QString& text : texts)
        PrintTo(text, out), *out << (&text == &texts.back() ? "" : ", ");
    *out << '}';
}

void FormTest::WriteIni(const std::string& text) const {
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())),
              static_cast<qint64>(text.size()));
}

std::string FormTest::IniText() const {
    QFile file(IniPath());
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
}

TPemrixFrm& FormTest::Start() {
    form_ = std::make_unique<TPemrixFrm>(IniPath());
    form_->show();
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    Enter(form_->CBSrc);
    return *form_;
}

TPemrixFrm& FormTest::Restart() {
    form_->close();
    // Destroying the old form first keeps two from existing at once; references to it are dead
    // from here.
    form_.reset();
    return Start();
}

void FormTest::Enter(QComboBox* box) {
    box->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(box->hasFocus()) << box->objectName().toStdString();
}

void FormTest::Retype(QComboBox* box, const QString& text) {
    Enter(box);
    box->lineEdit()->selectAll();
    // keyClicks with an empty text would send no key and leave the selected text in place.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

void FormTest::Paste(QComboBox* box, const QString& text) {
    Enter(box);
    box->lineEdit()->selectAll();
    box->lineEdit()->insert(text);
}

void FormTest::Click(QAbstractButton* button) {
    // Aims near the left edge, because a radio button or check box wider than its caption need not
    // react at its centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

bool FormTest::RowShown(int row) const {
    return form_->ResultLabels[0][row]->isVisible() && form_->ResultLabels[1][row]->isVisible();
}

QStringList FormTest::Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

int PixelsOf(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
}
