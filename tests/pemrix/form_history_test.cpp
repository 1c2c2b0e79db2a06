// The history through the window: the first start, restarts that bring back the
// mode, the Calc box, the texts and the lists, a file that sets no mode, and a
// file that cannot be written.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "form_fixture.h"

namespace {

const QStringList kEmpties(10, QString());

TEST_F(FormTest, FirstStartComesUpInRegExpModeWithCalc) {
    Start();
    EXPECT_TRUE(form().RBRegExp->isChecked());
    EXPECT_FALSE(form().RBPrintf->isChecked());
    EXPECT_FALSE(form().RBScanf->isChecked());
    EXPECT_TRUE(form().CBCalc->isChecked());
    EXPECT_FALSE(form().CBCalc->isVisible());
    for (QComboBox* box : {form().CBSrc, form().CBExpr, form().CBReplace}) {
        EXPECT_EQ(box->currentText(), "");
        EXPECT_EQ(Items(box), kEmpties);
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
    EXPECT_EQ(Items(form().CBSrc), QStringList{"%d"} + kEmpties.mid(1));
    EXPECT_EQ(form().CBExpr->currentText(), "42");
    EXPECT_EQ(Items(form().CBExpr), kEmpties);
    EXPECT_EQ(form().CBReplace->currentText(), "[&]");
    EXPECT_EQ(Items(form().CBReplace), QStringList{"[&]"} + kEmpties.mid(1));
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
    EXPECT_EQ(Items(form().CBSrc), (QStringList{"a1b2", "%d"} + kEmpties.mid(2)));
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

TEST_F(FormTest, WriteFailureIsShownAndTheWindowStillCloses) {
    const QString path = folder_.filePath(QStringLiteral("missing/Pemrix.INI"));
    form_ = std::make_unique<TPemrixFrm>(path);
    form_->show();
    QStringList shown;
    // The message box is modal: read and dismiss every one that comes up.
    QTimer dismisser;
    QObject::connect(&dismisser, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->accept();
        }
    });
    dismisser.start(10);
    form_->close();
    EXPECT_FALSE(form_->isVisible());
    form_.reset();  // writes once more, without showing the same failure again
    EXPECT_EQ(shown, QStringList{"Unable to write to " + path});
}

}  // namespace
