// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aboutwindow.h"

#include "core/addresses.h"
#include "core/services.h"
#include "core/version.h"
#include "ui/menus.h"
#include "ui/windowing.h"

#include <QLabel>
#include <QPushButton>

// Every child widget is placed at a fixed pixel rectangle inside a window of fixed size 264 by
// 258. Moving or enlarging one label or button means checking its rectangle against the others by
// hand.
AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent)
{
    // The window frees itself when it is closed, so a caller must not use the pointer to it after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About..."));
    setPlainWindowFlags(this, WindowButton::Close);
    setFixedSize(264, 258);
    Menus::addApplicationShortcuts(this);

    // Each label shows plain text, so characters that look like markup in a caption appear as they
    // are. Vertical centring is always added to the horizontal alignment passed in.
    auto label = [this](const QString &text, QRect geometry, const QFont &font,
                        Qt::Alignment alignment) {
        auto *l = new QLabel(text, this);
        l->setGeometry(geometry);
        l->setFont(font);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(alignment | Qt::AlignVCenter);
        return l;
    };
    const QFont arialBold = arialFont(12, true);
    QFont systemBold = font();
    systemBold.setBold(true);

    m_nameLabel = label(QStringLiteral("Vorbly"), {20, 20, 224, 45}, arialBold, Qt::AlignHCenter);
    m_versionCaption = label(tr("Version:"), {72, 60, 54, 20}, arialBold, Qt::AlignLeft);
    // The version constant is read as Latin-1 before it is shown.
    m_versionLabel = label(QString::fromLatin1(Version::ShortVersion), {134, 60, 58, 20}, arialBold,
                           Qt::AlignRight);
    m_creditsLabel = label(tr("Developed by\nTobias Wrenfield\n\nSr. Beta Tester\n"
                              "Marta Kowalczyk"),
                           {80, 86, 104, 87}, font(), Qt::AlignHCenter);

    // systemBold is captured by reference, and the lambda is only called below, inside this
    // constructor, while that local still exists.
    auto button = [this, &systemBold](const QString &caption, QRect geometry) {
        auto *b = new QPushButton(caption, this);
        b->setGeometry(geometry);
        b->setFont(systemBold);
        // Return presses the button that has the focus; the window has no default button.
        b->setAutoDefault(true);
        return b;
    };
    m_mailButton = button(tr("Email Author"), {72, 180, 120, 21});
    m_webSiteButton = button(tr("Visit Web Site"), {72, 217, 120, 21});
    m_mailButton->setAccessibleDescription(
        tr("Writes an e-mail to the author in your mail program"));
    m_webSiteButton->setAccessibleDescription(tr("Opens the maker's web site in your web browser"));

    // The clicks reach private member functions through function-pointer connections, so these
    // need no slots section in the header.
    connect(m_mailButton, &QPushButton::clicked, this, &AboutWindow::mailAuthor);
    connect(m_webSiteButton, &QPushButton::clicked, this, &AboutWindow::visitWebSite);
}

AboutWindow::~AboutWindow() = default;

// The address constant is turned into a QUrl and handed to the desktop service's openUrl; nothing
// here checks whether it opened.
void AboutWindow::mailAuthor()
{
    Services::desktop().openUrl(QUrl(QString::fromLatin1(Addresses::AuthorMail)));
}

void AboutWindow::visitWebSite()
{
    Services::desktop().openUrl(QUrl(QString::fromLatin1(Addresses::WebSite)));
}
