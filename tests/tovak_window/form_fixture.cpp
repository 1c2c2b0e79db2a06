/*
 * Drives a calculator window over settings in a scratch folder and works out, without a window,
 * the pane text it has to show. A test may store settings first, then makes the form, which reads
 * them, and sends it keys; closing the form writes them back to the same folder, where the reading
 * helpers open them anew. The expected text comes from a separate calculator, so variables set by
 * earlier inputs in the window are unknown to it.
 */
#include "form_fixture.h"

#include <string>

#include "apps/tovak/refresh.h"
#include "apps/tovak/visible_text.h"
#include "engine/calculator.h"
#include "platform/codepage.h"

namespace {

const QString kKey = QStringLiteral("\\SOFTWARE\\KNB\\ZOMAR");

}  // namespace

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    // The last element is told by its address, not its text, so equal strings still get their
    // commas.
    for (const QString& text : texts)
        PrintTo(text, out), *out << (&text == &texts.back() ? "" : ", ");
    *out << '}';
}

std::vector<tovak::MenuItem> FormatItems() {
    std::vector<tovak::MenuItem> items;
    for (const tovak::MenuItemInfo& info : tovak::MenuItems())
        if (tovak::IsFormatItem(info.item)) items.push_back(info.item);
    return items;
}

TCalcForm& FormTest::Start() {
    form_ = std::make_unique<TCalcForm>(settingsDir_.path());
    form_->show();
    return *form_;
}

TCalcForm& FormTest::Restart() {
    // Closing has to come first: Start() builds the new form before the assignment destroys the
    // old one, so the settings must already be written by then.
    form_->close();
    return Start();
}

void FormTest::Retype(const QString& text) {
    form_->CBStr->lineEdit()->selectAll();
    // Typing an empty text sends no key and would leave the old text selected.
    if (text.isEmpty())
        Press(Qt::Key_Backspace);
    else
        Type(text);
}

QStringList FormTest::History() const {
    QStringList entries;
    for (int i = 0; i < form_->CBStr->count(); ++i) entries << form_->CBStr->itemText(i);
    return entries;
}

void FormTest::Store(std::initializer_list<std::pair<const char*, int>> integers,
                     std::initializer_list<std::pair<const char*, const char*>> strings) {
    settings::registry registry(settingsDir_.path());
    // A failed ASSERT leaves this function only; the calling test goes on.
    ASSERT_TRUE(registry.open_key(kKey, settings::access::all));
    for (const auto& [name, value] : integers) registry.write_integer(name, value);
    for (const auto& [name, value] : strings) registry.write_string(name, value);
    ASSERT_TRUE(registry.close_key());
}

std::optional<int> FormTest::StoredInteger(const char* name) const {
    settings::registry registry(settingsDir_.path());
    // An absent key gives nullopt, which does not compare equal to a stored 0.
    if (!registry.open_key(kKey, settings::access::read)) return std::nullopt;
    return registry.read_integer(name);
}

QString FormTest::StoredString(const QString& name) const {
    settings::registry registry(settingsDir_.path());
    // The marker keeps an absent key apart from an empty value.
    if (!registry.open_key(kKey, settings::access::read)) return QStringLiteral("<no key>");
    return registry.read_string(name);
}

QString FormTest::Expected(const QString& input, uint32_t options, int32_t binWide) {
    calculator calc(7);
    tovak::DisplayState state;
    state.Options = options;
    state.BinWide = binWide;
    tovak::ApplyOptions(state, calc.options, true);
    // The engine works on code page text, so the input is converted from UTF-8 first, and
    // VisibleText turns the resulting lines back.
    const tovak::RefreshResult result =
        tovak::Refresh(calc, state, codepage::utf8_to_ansi(input.toStdString()));
    QStringList lines;
    for (const std::string& line : result.lines)
        lines << QString::fromStdString(tovak::VisibleText(line));
    return lines.join(u'\n');
}
