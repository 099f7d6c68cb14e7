// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aboutwindow.h"

#include "core/addresses.h"
#include "core/version.h"
#include "core/services.h"
#include "ui/menus.h"
#include "ui/windowing.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<AboutBox> theWindow;

} // namespace

AboutBox *AboutBox::showWindow()
{
    if (!theWindow)
        theWindow = new AboutBox;
    bringToFront(theWindow);
    return theWindow;
}

AboutBox *AboutBox::existing()
{
    return theWindow;
}

AboutBox::AboutBox()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About..."));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(264, 258);
    Menus::addApplicationShortcuts(this);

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

    StaticText1 = label(QStringLiteral("Vorbly"), {20, 20, 224, 45}, arialBold, Qt::AlignHCenter);
    StaticText3 = label(QStringLiteral("Version:"), {72, 60, 54, 20}, arialBold, Qt::AlignLeft);
    StaticText4 =
        label(QStringLiteral("1.5.0 Intel"), {134, 60, 58, 20}, arialBold, Qt::AlignRight);
    StaticText4_Open();
    StaticText2 = label(QStringLiteral("Developed by\nTobias Wrenfield\n\nSr. Beta Tester\n"
                                       "Marta Kowalczyk"),
                        {80, 86, 104, 87}, font(), Qt::AlignHCenter);

    auto button = [this, &systemBold](const QString &caption, QRect geometry) {
        auto *b = new QPushButton(caption, this);
        b->setGeometry(geometry);
        b->setFont(systemBold);
        b->setAutoDefault(false);
        return b;
    };
    PushButton1 = button(QStringLiteral("Email Author"), {72, 180, 120, 21});
    PushButton2 = button(QStringLiteral("Visit Web Site"), {72, 217, 120, 21});
    PushButton1->setAccessibleDescription(
        QStringLiteral("Writes an e-mail to the author in your mail program"));
    PushButton2->setAccessibleDescription(
        QStringLiteral("Opens the maker's web site in your web browser"));

    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);
}

AboutBox::~AboutBox() = default;

void AboutBox::StaticText4_Open()
{
    StaticText4->setText(QString::fromLatin1(Version::LongVersion));
}

void AboutBox::PushButton1_Action()
{
    Services::desktop().openUrl(QUrl(QString::fromLatin1(Addresses::AuthorMail)));
}

void AboutBox::PushButton2_Action()
{
    Services::desktop().openUrl(QUrl(QString::fromLatin1(Addresses::WebSite)));
}

void AboutBox::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && theWindow == this)
        theWindow = nullptr;
}
