// The history through the window: the first start, restarts that bring back the
// mode, the Calc box, the texts and the lists, a file that sets no mode, and a
// file that cannot be written.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "form_fixture.h"

namespace {

TEST_F(FormTest, FirstStartComesUpInRegExpModeWithCalc) {
    Start();
    EXPECT_TRUE(form().RBRegExp->isChecked());
    EXPECT_FALSE(form().RBPrintf->isChecked());
    EXPECT_FALSE(form().RBScanf->isChecked());
    EXPECT_TRUE(form().CBCalc->isChecked());
    EXPECT_FALSE(form().CBCalc->isVisible());
    for (QComboBox* box : {form().CBSrc, form().CBExpr, form().CBReplace}) {
        EXPECT_EQ(box->currentText(), "");
        EXPECT_EQ(Items(box), QStringList()) << "blank entries are not listed";
        EXPECT_EQ(form().History(box), std::vector<std::string>(10, ""));
    }
    for (int row = 0; row < pemrix::kRowCount; ++row) EXPECT_TRUE(RowShown(row)) << row;
    EXPECT_EQ(IniText(), "<missing>") << "nothing written before the window closes";
}

TEST_F(FormTest, RestartBringsBackTheModeAndTheHistories) {
    Start();
    Retype(form().CBReplace, "[&]");
    Click(form().RBScanf);
    Click(form().CBCalc);
    Retype(form().CBSrc, "%d");
    Retype(form().CBExpr, "42");  // never left: saved as the text, not in the list
    Restart();
    EXPECT_TRUE(form().RBScanf->isChecked());
    EXPECT_FALSE(form().RBRegExp->isChecked());
    EXPECT_FALSE(form().CBCalc->isChecked());
    EXPECT_EQ(form().CBSrc->currentText(), "%d");
    EXPECT_EQ(Items(form().CBSrc), QStringList{"%d"});
    EXPECT_EQ(form().CBExpr->currentText(), "42");
    EXPECT_EQ(Items(form().CBExpr), QStringList());
    EXPECT_EQ(form().CBReplace->currentText(), "[&]");
    EXPECT_EQ(Items(form().CBReplace), QStringList{"[&]"});
    EXPECT_EQ(form().LRegExp->text(), "Data");
    EXPECT_EQ(Value(0), "42");

    // And back to RegExp mode on the next start.
    Click(form().RBRegExp);
    Retype(form().CBSrc, "a1b2");
    Retype(form().CBExpr, "([0-9])b");
    Restart();
    EXPECT_TRUE(form().RBRegExp->isChecked());
    EXPECT_EQ(Value(0), "[1b]");
    EXPECT_EQ(Value(2), "1");
    EXPECT_EQ(Items(form().CBSrc), (QStringList{"a1b2", "%d"}));
}

TEST_F(FormTest, FileChoosesTheMode) {
    WriteIni("[TYPE]\nRegExp=0\nScanf=1\n[REC_SRC]\nText=%x\n[REC_FIND]\nText=ff\n");
    Start();
    EXPECT_TRUE(form().RBScanf->isChecked());
    EXPECT_EQ(form().LSrc->text(), "Format");
    EXPECT_EQ(Value(0), "ff");
}

TEST_F(FormTest, NoModeShowsNothingUntilOneIsPicked) {
    WriteIni("[TYPE]\nRegExp=0\nPrintf=0\nScanf=0\n[REC_SRC]\nText=%d!\n[REC_FIND]\nText=7\n");
    Start();
    for (QRadioButton* button : {form().RBRegExp, form().RBPrintf, form().RBScanf})
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    for (int row = 0; row < pemrix::kRowCount; ++row) EXPECT_EQ(Value(row), "") << row;
    Retype(form().CBExpr, "8");
    EXPECT_EQ(Value(0), "");
    Click(form().RBPrintf);
    EXPECT_EQ(Value(0), "8!");
    // Saved with all three keys.
    form().close();
    EXPECT_NE(IniText().find("[TYPE]\nRegExp=0\nPrintf=1\nScanf=0\n"), std::string::npos)
        << IniText();
}

TEST_F(FormTest, NoModeIsSavedAsNone) {
    WriteIni("[TYPE]\nRegExp=0\n");
    Start();
    form().close();
    EXPECT_NE(IniText().find("[TYPE]\nRegExp=0\nScanf=0\nPrintf=0\nCalc=1\n"), std::string::npos)
        << IniText();
}

// A file whose entries 0 and 2 are blank and whose entry 1 is not: the list
// shows one entry, and saving leaves the positions as they were.
TEST_F(FormTest, BlankEntriesAreNotListedAndKeepTheirPositions) {
    WriteIni("[REC_SRC]\nItem_1=one\nItem_3=three\n");
    Start();
    EXPECT_EQ(Items(form().CBSrc), (QStringList{"one", "three"}));
    Retype(form().CBSrc, "new");
    Enter(form().CBExpr);
    EXPECT_EQ(Items(form().CBSrc), (QStringList{"new", "one", "three"}));
    form().close();
    EXPECT_NE(IniText().find("[REC_SRC]\nItem_1=one\nItem_3=three\nText=new\nItem_0=new\nItem_2="
                             "one\nItem_4=three\n"),
              std::string::npos)
        << IniText();
}

// Texts the code page cannot hold stay as typed in the boxes, in the file and
// after a restart.
TEST_F(FormTest, AnyTextComesBackAfterARestart) {
    const QString typed = QString::fromUtf8("\u03a9mega \u0436 \U0001F600");
    Start();
    Paste(form().CBSrc, typed);
    Enter(form().CBExpr);
    Paste(form().CBReplace, QString::fromUtf8("caf\u00e9"));
    Restart();
    EXPECT_EQ(form().CBSrc->currentText(), typed);
    EXPECT_EQ(Items(form().CBSrc), QStringList{typed});
    EXPECT_EQ(form().CBReplace->currentText(), QString::fromUtf8("caf\u00e9"));
    const std::string ini = IniText();
    EXPECT_NE(ini.find("Text=\xEF\xBB\xBF" + typed.toStdString() + "\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("[REC_RPLS]\nText=caf\xe9\n"), std::string::npos) << ini;
}

TEST_F(FormTest, PlaceAndWidthComeBackAfterARestart) {
    Start();
    form().move(140, 90);
    form().resize(820, form().height());
    QCoreApplication::processEvents();
    const QPoint corner = form().geometry().topLeft();  // of the client area
    Restart();
    EXPECT_EQ(form().geometry().topLeft(), corner);
    EXPECT_EQ(form().width(), 820);
    EXPECT_NE(IniText().find(QStringLiteral("[WINDOW]\nLeft=%1\nTop=%2\nWidth=820\n")
                                 .arg(corner.x())
                                 .arg(corner.y())
                                 .toStdString()),
              std::string::npos)
        << IniText();
    // A place on no screen there is now is not taken.
    WriteIni("[WINDOW]\nLeft=-30000\nTop=-30000\nWidth=800\n");
    form_.reset();
    Start();
    EXPECT_TRUE(
        QGuiApplication::primaryScreen()->availableGeometry().intersects(form().frameGeometry()));
}

// The window's own dialog over a file that cannot be written: each button.
class WriteFailureTest : public FormTest {
  protected:
    QString BlockedPath() const { return folder_.filePath(QStringLiteral("missing/Pemrix.INI")); }

    // Starts a window over the blocked path with a typed text.
    void StartBlocked() {
        form_ = std::make_unique<TPemrixFrm>(BlockedPath());
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        Retype(form_->CBExpr, "typed");
    }

    // Closes the window, answering each message box that comes up with the
    // button whose text holds the next of answers; returns the boxes' texts.
    QStringList CloseAnswering(QStringList answers) {
        QStringList shown;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || answers.isEmpty()) return;
            shown << box->text();
            const QString answer = answers.takeFirst();
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove('&').contains(answer)) {
                    if (answer == "Retry") QDir(folder_.path()).mkdir("missing");
                    button->click();
                    return;
                }
            ADD_FAILURE() << "no button " << answer.toStdString();
            box->reject();
        });
        answerer.start(10);
        form_->close();
        return shown;
    }
};

TEST_F(WriteFailureTest, CancelKeepsTheWindowOpen) {
    StartBlocked();
    const QStringList shown = CloseAnswering({"Cancel"});
    EXPECT_EQ(shown, QStringList{"Unable to write to " + BlockedPath()});
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(form_->CBExpr->currentText(), "typed");
}

TEST_F(WriteFailureTest, CloseWithoutSavingCloses) {
    StartBlocked();
    CloseAnswering({"Close Without Saving"});
    EXPECT_FALSE(form_->isVisible());
    form_.reset();  // and writes nothing more
    EXPECT_FALSE(QFile::exists(BlockedPath()));
}

TEST_F(WriteFailureTest, RetryWritesTheFileOnceItCanBeWritten) {
    StartBlocked();
    // The answerer makes the missing folder just before it clicks Retry.
    const QStringList shown = CloseAnswering({"Retry"});
    EXPECT_EQ(shown.size(), 1);
    EXPECT_FALSE(form_->isVisible());
    QFile file(BlockedPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[REC_FIND]\nText=typed\n"));
}

// "Save Elsewhere…" asks for a file; the questions answered here, not by dialogs.
class ElsewhereAnswers : public pemrix::SaveFailureQuestions {
  public:
    explicit ElsewhereAnswers(std::string file) : file_(std::move(file)) {}
    pemrix::SaveFailureChoice AskAfterFailure(const std::string&) override {
        return pemrix::SaveFailureChoice::SaveElsewhere;
    }
    std::string AskForOtherFile(const std::string&) override { return file_; }

  private:
    std::string file_;
};

TEST_F(WriteFailureTest, SaveElsewhereWritesTheFileChosen) {
    StartBlocked();
    const QString elsewhere = folder_.filePath(QStringLiteral("elsewhere.INI"));
    form_->SetSaveFailureQuestions(std::make_unique<ElsewhereAnswers>(elsewhere.toStdString()));
    form_->close();
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(form_->IniPath(), elsewhere);
    QFile file(elsewhere);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[REC_FIND]\nText=typed\n"));
}

}  // namespace
