// Settings and history: read when the window is made, stored when it closes.
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScreen>

#include <memory>
#include <string>
#include <vector>

#include "apps/tovak/stored_settings.h"
#include "form_fixture.h"
#include "platform/closing_save.h"
#include "platform/settings.h"

namespace {

using tovak::MenuItem;

QString HistName(int i) {
    return QString("HIST%1").arg(i, 2, 10, QChar('0'));
}

// The default place 200,200, as far as the window lies wholly on the screen
// there; the offscreen screen (800x600) is narrower than the window's right
// edge at 200, so the window is moved left just enough.
void ExpectDefaultPlace(const TCalcForm& form) {
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_EQ(form.geometry().top(), 200);
    EXPECT_LE(form.geometry().left(), 200);
    EXPECT_LE(form.geometry().right(), screen.right());
    if (form.geometry().left() < 200) {
        EXPECT_GT(form.geometry().right() + 16, screen.right());
    }
}

TEST_F(FormTest, FirstStartTakesTheDefaults) {
    Start();
    ExpectDefaultPlace(form());
    const int left = form().geometry().left();
    EXPECT_EQ(form().windowOpacity(), 1.0);
    EXPECT_EQ(form().State().BinWide, 64);
    EXPECT_EQ(form().Binarywidth->title(), "Binary width = 64");
    EXPECT_EQ(form().Opacity->text(), "Opacity(100)");
    // Every format item but Unix time, All and Forced float; the rest off.
    for (const tovak::MenuItemInfo& info : tovak::MenuItems()) {
        const bool on = info.item == MenuItem::Unixtime      ? false
                        : tovak::IsFormatItem(info.item)     ? true
                        : info.item == MenuItem::All         ? true
                        : info.item == MenuItem::Forcedfloat ? true
                        : info.item == MenuItem::Cstyle      ? true  // always carries a check
                                                             : false;
        EXPECT_EQ(form().Item(info.item)->isChecked(), on) << info.name;
    }
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&C-style");
    EXPECT_FALSE(form().menuBar()->isHidden());
    EXPECT_TRUE(History().isEmpty());
    EXPECT_EQ(Input(), "");
    // An empty input: a line of spaces, then the string line of no text.
    EXPECT_EQ(Pane(), QString(67, u' ') + "\n" + QString("%1").arg("''", 65));
    EXPECT_EQ(form().windowTitle(), "Calc: ");

    form().close();
    EXPECT_EQ(StoredInteger("Top"), 200);
    EXPECT_EQ(StoredInteger("Left"), left);
    EXPECT_EQ(StoredInteger("Opacity"), 255);
    EXPECT_EQ(StoredInteger("BinWide"), 64);
    EXPECT_EQ(StoredInteger("Options"), 0x35F7F70);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(StoredString(HistName(i)), "") << i;
    EXPECT_EQ(StoredString("Str"), "");
}

TEST_F(FormTest, StoredSettingsAreRestored) {
    const int options = tovak::kShowInteger | tovak::kShowHex | tovak::kMenuBarShown;
    Store({{"Top", 40}, {"Left", 50}, {"Opacity", 128}, {"BinWide", 16}, {"Options", options}},
          {{"HIST00", "delta"},
           {"HIST01", " Alpha\t"},
           {"HIST02", "charlie"},
           {"HIST03", "bravo"},
           {"HIST04", " \t"},  // blank: the end of the list, as an empty value
           {"HIST05", "after the gap"},
           {"Str", "  0x1F  "}});
    Start();
    EXPECT_EQ(form().geometry().topLeft(), QPoint(50, 40));
    EXPECT_NEAR(form().windowOpacity(), 128 / 255.0, 1e-9);
    EXPECT_EQ(form().Opacity->text(), "Opacity(50)");
    EXPECT_EQ(form().Binarywidth->title(), "Binary width = 16");
    EXPECT_EQ(History(), (QStringList{"Alpha", "bravo", "charlie", "delta"}));
    EXPECT_EQ(Input(), "0x1F");
    EXPECT_EQ(Selected(), "0x1F");
    EXPECT_EQ(Pane(), Expected("0x1F", options, 16));
    for (MenuItem item : FormatItems())
        EXPECT_EQ(form().Item(item)->isChecked(),
                  item == MenuItem::Integer || item == MenuItem::Hex)
            << tovak::InfoOf(item).name;
}

TEST_F(FormTest, OneMissingIntegerGivesAllDefaults) {
    Store({{"Top", 10}, {"Left", 20}, {"Opacity", 100}, {"Options", 0x40000}}, {{"Str", "2"}});
    Start();
    ExpectDefaultPlace(form());
    EXPECT_EQ(form().windowOpacity(), 1.0);
    EXPECT_EQ(form().State().Options, 0x35F7F70u);
    EXPECT_EQ(Input(), "2");  // the strings are read all the same
}

TEST_F(FormTest, StoredOpacityAndWidthAreBroughtIntoRange) {
    struct Case {
        int opacity, binWide;
        int shownOpacity, usedBinWide;
    };
    const Case cases[] = {{5, 100, 20, 64}, {1000, 0, 255, 1}, {-7, -3, 20, 1}, {20, 1, 20, 1}};
    for (const Case& c : cases) {
        Store({{"Top", 0},
               {"Left", 0},
               {"Opacity", c.opacity},
               {"BinWide", c.binWide},
               {"Options", 0x35F7F70}});
        Start();
        EXPECT_NEAR(form().windowOpacity(), c.shownOpacity / 255.0, 1e-9) << c.opacity;
        EXPECT_EQ(form().State().BinWide, c.usedBinWide) << c.binWide;
        form_.reset();  // not closed: nothing stored
    }
}

TEST_F(FormTest, SettingsAndHistoryRoundTrip) {
    Start();
    for (const char* entry : {"b+1", "A*2", "c/3"}) {
        Retype(entry);
        Press(Qt::Key_Return);
    }
    Retype("  d-4 ");
    form().Item(MenuItem::Octal)->trigger();
    form().N32->trigger();
    Type("+0");                                                // "  d-4 +0"
    form().setGeometry(QRect(QPoint(60, 70), form().size()));  // the client area's origin
    form().close();

    // The closing text joins the history at the top; the list order is kept.
    EXPECT_EQ(StoredString("HIST00"), "d-4 +0");
    EXPECT_EQ(StoredString("HIST01"), "c/3");
    EXPECT_EQ(StoredString("HIST02"), "A*2");
    EXPECT_EQ(StoredString("HIST03"), "b+1");
    EXPECT_EQ(StoredString("HIST04"), "");
    EXPECT_EQ(StoredString("Str"), "  d-4 +0");
    EXPECT_EQ(StoredInteger("Left"), 60);
    EXPECT_EQ(StoredInteger("Top"), 70);
    EXPECT_EQ(StoredInteger("BinWide"), 32);
    EXPECT_EQ(StoredInteger("Options"), 0x35F7F70 & ~0x100400);

    Start();
    EXPECT_EQ(History(), (QStringList{"A*2", "b+1", "c/3", "d-4 +0"}));
    EXPECT_EQ(Input(), "d-4 +0");
    EXPECT_FALSE(form().Item(MenuItem::Octal)->isChecked());
    EXPECT_FALSE(form().Item(MenuItem::All)->isChecked());
    EXPECT_EQ(form().State().BinWide, 32);
    EXPECT_EQ(form().geometry().topLeft(), QPoint(60, 70));
}

TEST_F(FormTest, OnlyTheFirstThirtyEntriesAreStored) {
    Start();
    for (int i = 1; i <= 35; ++i) {
        form().CBStr->lineEdit()->setText(QString("%1+%1").arg(i));
        Press(Qt::Key_PageDown);
    }
    ASSERT_EQ(History().size(), 35);
    form().close();  // "35+35" is there already
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(StoredString(HistName(i)), QString("%1+%1").arg(35 - i)) << i;
    EXPECT_EQ(StoredString("HIST30"), "");  // never written

    // A shorter list erases the older tail.
    Start();
    form().CBStr->clear();
    form().CBStr->lineEdit()->setText("last");
    form().close();
    EXPECT_EQ(StoredString("HIST00"), "last");
    for (int i = 1; i < 30; ++i) EXPECT_EQ(StoredString(HistName(i)), "") << i;
}

TEST_F(FormTest, PasStyleSwitchedByTypingIsKeptAfterARestart) {
    Start();
    Type("a := 1");
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&Pas-style");
    Restart();
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&Pas-style");
    EXPECT_EQ(StoredInteger("Options").value_or(0) & tovak::kPasStyle, tovak::kPasStyle);
    Retype("2^3");  // power in Pas-style
    EXPECT_TRUE(PaneLines().contains(QString("%1 i").arg("8", 65)));

    Retype("a == 1");
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&C-style");
    Restart();
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&C-style");
    Retype("2^3");  // exclusive or in C-style
    EXPECT_TRUE(PaneLines().contains(QString("%1 i").arg("1", 65)));
}

}  // namespace

namespace {

// Two windows over the same settings, each with entries of its own, closed one
// after the other: the history keeps the entries of both, the last one's first;
// its other settings are the last window's.
TEST_F(FormTest, TwoWindowsClosedKeepBothHistories) {
    Store({}, {{"HIST00", "old"}});
    Start();
    TCalcForm second(settingsDir_.path());
    second.show();
    // Each input joins its window's history when the window closes.
    Retype("1+1");
    second.CBStr->lineEdit()->setText("2*2");
    second.N16->trigger();
    form().close();
    second.close();
    EXPECT_EQ(StoredString("HIST00"), "2*2");
    EXPECT_EQ(StoredString("HIST01"), "1+1");
    EXPECT_EQ(StoredString("HIST02"), "old");
    EXPECT_EQ(StoredString("HIST03"), "");
    EXPECT_EQ(StoredInteger("BinWide"), 16) << "the last window closed wins";
}

// Questions answered here; a record of what was asked.
class PreparedAnswers : public platform::SaveFailureQuestions {
  public:
    PreparedAnswers(platform::SaveFailureChoice choice, std::string file = {})
        : choice_(choice), file_(std::move(file)) {}
    platform::SaveFailureChoice AskAfterFailure(const std::string& message) override {
        asked->push_back(message);
        return choice_;
    }
    std::string AskForOtherFile(const std::string&) override { return file_; }

    std::shared_ptr<std::vector<std::string>> asked = std::make_shared<std::vector<std::string>>();

  private:
    platform::SaveFailureChoice choice_;
    std::string file_;
};

// Settings that cannot be stored (their folder is taken by a file) are a failure
// the user decides about, as in Pemrix: the window stays open, closes without
// saving, or saves elsewhere.
TEST_F(FormTest, SettingsThatCannotBeStoredAsk) {
    const QString blocked = settingsDir_.filePath("KNB");
    QFile(blocked).open(QIODevice::WriteOnly);
    const std::string file = (blocked + "/ZOMAR.ini").toStdString();
    for (const auto choice :
         {platform::SaveFailureChoice::KeepOpen, platform::SaveFailureChoice::CloseWithoutSaving,
          platform::SaveFailureChoice::SaveElsewhere}) {
        SCOPED_TRACE(static_cast<int>(choice));
        Start();
        Retype("7*6");
        const QString elsewhere = settingsDir_.filePath("elsewhere.conf");
        auto answers = std::make_unique<PreparedAnswers>(choice, elsewhere.toStdString());
        const auto asked = answers->asked;
        form().SetSaveFailureQuestions(std::move(answers));
        form().close();
        EXPECT_EQ(*asked, std::vector<std::string>{"Unable to write to " + file});
        EXPECT_EQ(form().isVisible(), choice == platform::SaveFailureChoice::KeepOpen);
        if (choice == platform::SaveFailureChoice::SaveElsewhere) {
            settings::registry saved(settings::registry::single_file{elsewhere});
            EXPECT_EQ(tovak::LoadSettings(saved).input, "7*6");
        }
        form().SetSaveFailureQuestions(
            std::make_unique<PreparedAnswers>(platform::SaveFailureChoice::CloseWithoutSaving));
        form().close();
    }
}

// A settings file damaged by hand: its readable entries come into the window,
// the file itself is kept beside under a dated name, and a new file holds what
// could be read.
TEST_F(FormTest, DamagedSettingsKeepTheirReadableHistory) {
    QDir(settingsDir_.path()).mkpath("KNB");
    const QString file = settingsDir_.filePath("KNB/ZOMAR.ini");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General\nHIST00=sin(1)\nHIST01=max(1,2)\n\x01\xfe\xff\nHIST02=3\n");
    }
    Start();
    EXPECT_EQ(History(), (QStringList{"3", "max(1,2)", "sin(1)"}));
    const QStringList kept =
        QDir(settingsDir_.filePath("KNB")).entryList({"ZOMAR.ini.damaged-*"}, QDir::Files);
    EXPECT_EQ(kept.size(), 1);
    EXPECT_EQ(StoredString("HIST01"), "max(1,2)");
    form().close();
    EXPECT_EQ(QDir(settingsDir_.filePath("KNB")).entryList({"ZOMAR.ini.damaged-*"}).size(), 1);
}

}  // namespace
