/*
 * Shows an HTML page in a browser window that belongs to an owner widget and is reused. The free
 * show function finds or makes the window, and show_help loads the page on the first call and only
 * scrolls on later ones. Closing merely hides the window, so the page and its position are still
 * there next time.
 */
#include "platform/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace help {
namespace {

const char kDefaultTitle[] = "Help";

// The file or resource behind a source, for checking that it exists.
QString local_name(const QUrl& url) {
    // QFile knows resources by a colon path, not by URL: "qrc:/help/a.html" becomes
    // ":/help/a.html".
    if (url.scheme() == u"qrc") return u':' + url.path();
    return url.toLocalFile();
}

}  // namespace

window::window(QString source, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(std::move(source)), browser_(new QTextBrowser(this)) {
    setWindowTitle(QString::fromLatin1(kDefaultTitle));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 560);
    // The page's own <title> names the window.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QString::fromLatin1(kDefaultTitle) : title);
    });
}

QUrl window::source_url(const QString& source) {
    if (source.startsWith(u":/")) return QUrl(QStringLiteral("qrc") + source);
    if (source.startsWith(u"qrc:") || source.startsWith(u"file:")) return QUrl(source);
    return QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath());
}

void window::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void window::show_help(const QString& anchor, bool take_focus) {
    if (!loaded_) {
        // Set even if the file turns out to be missing, so the notice stays and the file is not
        // looked for again.
        loaded_ = true;
        QUrl url = source_url(source_);
        if (QFile::exists(local_name(url))) {
            if (!anchor.isEmpty()) url.setFragment(anchor);
            browser_->setSource(url);
        } else {
            browser_->setPlainText(QStringLiteral("Unable to open help file ") + source_);
        }
    } else if (!anchor.isEmpty()) {
        browser_->scrollToAnchor(anchor);
    }
    if (!take_focus) {
        // A window already visible is left as it is, neither raised nor activated.
        if (!isVisible()) {
            setAttribute(Qt::WA_ShowWithoutActivating, true);
            show();
            // Cleared again so that a later show with take_focus can activate the window.
            setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
        return;
    }
    show();
    // Raising alone would leave a minimized window minimized.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

window* show(QWidget* owner, const QString& source, const QString& anchor, bool take_focus) {
    window* w = nullptr;
    for (window* child : owner->findChildren<window*>(Qt::FindDirectChildrenOnly))
        if (child->source() == source) w = child;
    if (!w) w = new window(source, owner);
    w->show_help(anchor, take_focus);
    return w;
}

}  // namespace help
