// The programs' help: a bundled HTML page in a window of its own beside the main
// window. F1 and the `help` function of the programs open it.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace help {

// A non-modal window with a browser over one HTML page (links between bundled pages
// work; outside links open in the desktop's browser). The page is loaded when the
// window is first shown; a page that does not exist shows a one-line notice instead.
class window : public QWidget {
    Q_OBJECT

  public:
    // source: a file path, a Qt resource path (":/..."), or a "file:" or "qrc:" URL.
    explicit window(QString source, QWidget* parent = nullptr);

    const QString& source() const { return source_; }
    QTextBrowser* browser() const { return browser_; }

    // Shows the window, loading the page the first time, at anchor (a name in the
    // page; empty: where it stands). With take_focus it is brought to the front and
    // given the keyboard; without, it shows beside the active window and leaves the
    // keyboard where it is (help opened while the user types).
    void show_help(const QString& anchor = {}, bool take_focus = true);

    // The URL the browser loads for a source.
    static QUrl source_url(const QString& source);

  protected:
    // Esc closes the window, as in a dialog.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString source_;
    QTextBrowser* browser_;
    bool loaded_ = false;
};

// Shows the help page source for owner (not null), at anchor, as window::show_help
// does: the window made by an earlier call for the same owner and source is brought
// back, otherwise a new one is made that lives as long as owner. Returns the window.
window* show(QWidget* owner, const QString& source, const QString& anchor = {},
             bool take_focus = true);

}  // namespace help
