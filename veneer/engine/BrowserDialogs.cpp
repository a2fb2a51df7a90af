/*
 * Builds three dialogs around a web view, each with its own lifetime. The find bar is modeless,
 * made once per window and shown again on later calls. The properties box appears only when the
 * page's script has answered, and deletes itself on closing. The options dialog is modal, lives on
 * the stack, and stores the home page only when it is accepted.
 */
#include "engine/BrowserDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include "web/TEmbeddedWB.h"
#include "web/WebAddresses.h"

namespace BrowserDialogs {

namespace {

// One dialog of a kind per window, found again when asked for again.
template <class Make>
QDialog* Reuse(QWidget* window, const char* name, Make make) {
  // The object name is the key, so make runs only when the window has no such dialog yet. Looking
  // at direct children only keeps a dialog that belongs to a nested widget from being taken for
  // this one.
  if (auto* dialog = window->findChild<QDialog*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
    return dialog;
  QDialog* dialog = make();
  dialog->setObjectName(QLatin1String(name));
  return dialog;
}

}  // namespace

void ShowFind(QWidget* window, TEmbeddedWB* browser) {
  // The lambda may capture by reference because Reuse calls it before returning. The connections
  // inside it outlive this call and so capture their pointers by value.
  QDialog* dialog = Reuse(window, "FindBar", [&] {
    auto* d = new QDialog(window, Qt::Tool);
    d->setWindowTitle(QStringLiteral("Find"));
    auto* text = new QLineEdit(d);
    text->setObjectName(QStringLiteral("FindText"));
    auto* previous = new QPushButton(QStringLiteral("Previous"), d);
    auto* next = new QPushButton(QStringLiteral("Next"), d);
    // Enter in the text field presses the default button, so it searches on from the current
    // match.
    next->setDefault(true);
    auto* row = new QHBoxLayout(d);
    row->addWidget(text);
    row->addWidget(previous);
    row->addWidget(next);
    // The browser is the context object of these connections: they end when it is destroyed, so
    // the captured pointer is not used after that.
    QObject::connect(text, &QLineEdit::textChanged, browser,
                     [browser](const QString& t) { browser->page()->findText(t); });
    QObject::connect(next, &QPushButton::clicked, browser,
                     [browser, text] { browser->page()->findText(text->text()); });
    QObject::connect(previous, &QPushButton::clicked, browser, [browser, text] {
      browser->page()->findText(text->text(), QWebEnginePage::FindBackward);
    });
    // Searching for an empty text clears the highlights in the page. The field keeps its text, so
    // when the bar is reopened Next goes on with the same words.
    QObject::connect(d, &QDialog::finished, browser,
                     [browser] { browser->page()->findText(QString()); });
    return d;
  });
  // The bar may be open already behind another window, so it is raised as well as shown, and the
  // field takes the focus so that typing goes straight into it.
  dialog->show();
  dialog->raise();
  dialog->findChild<QLineEdit*>(QStringLiteral("FindText"))->setFocus();
}

void ShowProperties(QWidget* window, TEmbeddedWB* browser) {
  // Title and address are copied before the script runs, because its answer comes later, when the
  // view may have moved on to another page.
  const QString title = browser->title();
  const QString address = browser->LocationURL();
  // The type and size come from the page itself.
  browser->page()->runJavaScript(
      QStringLiteral("[document.contentType, new Blob([document.documentElement.outerHTML]).size]"),
      [window, title, address](const QVariant& result) {
        // A result that is no list becomes an empty one, and value() then gives an invalid
        // variant: the box shows an empty type and 0 bytes.
        const QVariantList facts = result.toList();
        auto* dialog = new QDialog(window);
        // Each call makes a new box, so without this the closed ones would pile up until the
        // window goes.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setObjectName(QStringLiteral("Properties"));
        dialog->setWindowTitle(QStringLiteral("Properties"));
        auto* form = new QFormLayout(dialog);
        form->addRow(QStringLiteral("Title:"), new QLabel(title.toHtmlEscaped(), dialog));
        form->addRow(QStringLiteral("Address:"), new QLabel(address.toHtmlEscaped(), dialog));
        form->addRow(QStringLiteral("Type:"), new QLabel(facts.value(0).toString(), dialog));
        // The size is that of the document as it stands now, written out as HTML and counted in
        // UTF-8 bytes, not the number of bytes transferred.
        form->addRow(
            QStringLiteral("Size:"),
            new QLabel(QStringLiteral("%1 bytes").arg(facts.value(1).toLongLong()), dialog));
        auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
        QObject::connect(ok, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        form->addRow(ok);
        dialog->show();
      });
}

void ShowOptions(QWidget* window, TEmbeddedWB* browser) {
  QDialog dialog(window);
  dialog.setObjectName(QStringLiteral("Options"));
  dialog.setWindowTitle(QStringLiteral("Options"));
  QSettings settings;
  auto* home = new QLineEdit(settings.value(kHomePageKey).toString(), &dialog);
  auto* current = new QPushButton(QStringLiteral("Use Current"), &dialog);
  auto* cache = new QPushButton(QStringLiteral("Clear Cache"), &dialog);
  auto* cookies = new QPushButton(QStringLiteral("Clear Cookies"), &dialog);
  QWebEngineProfile* profile = browser->page()->profile();
  // This only fills the field; nothing is stored until OK.
  QObject::connect(current, &QPushButton::clicked, home,
                   [home, browser] { home->setText(browser->LocationURL()); });
  // Both clearing buttons act at once, and Cancel does not undo them. They work on the profile, so
  // other pages that share it are affected too.
  QObject::connect(cache, &QPushButton::clicked, profile, [profile] { profile->clearHttpCache(); });
  QObject::connect(cookies, &QPushButton::clicked, profile,
                   [profile] { profile->cookieStore()->deleteAllCookies(); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* homeRow = new QHBoxLayout;
  homeRow->addWidget(home, 1);
  homeRow->addWidget(current);
  auto* clearRow = new QHBoxLayout;
  clearRow->addWidget(cache);
  clearRow->addWidget(cookies);
  auto* form = new QFormLayout(&dialog);
  form->addRow(QStringLiteral("Home page:"), homeRow);
  form->addRow(QStringLiteral("Browsing data:"), clearRow);
  form->addRow(buttons);
  // Closing the dialog in any way but OK leaves the stored home page as it was. An emptied field
  // is stored as an empty text.
  if (dialog.exec() != QDialog::Accepted) return;
  settings.setValue(kHomePageKey, home->text().trimmed());
  settings.sync();
}

}  // namespace BrowserDialogs
