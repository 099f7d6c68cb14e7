// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/selftestwindow.h"

#include "core/version.h"
#include "ui/menus.h"
#include "ui/windowing.h"
#include "ui/updatewindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<selfTest> theWindow;

} // namespace

selfTest *selfTest::showWindow()
{
    if (!theWindow)
        theWindow = new selfTest;
    bringToFront(theWindow);
    return theWindow;
}

selfTest *selfTest::existing()
{
    return theWindow;
}

selfTest::selfTest()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Self Test"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(231, 92);
    Menus::addApplicationShortcuts(this);

    StaticText1 = new QLabel(QStringLiteral("Version:"), this);
    StaticText1->setGeometry(50, 20, 54, 20);
    StaticText1->setFont(arialFont(12, true));
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    StaticText2 = new QLabel(QStringLiteral("1.5.0 Intel"), this);
    StaticText2->setGeometry(106, 19, 74, 20);
    QFont systemBold = font();
    systemBold.setBold(true);
    StaticText2->setFont(systemBold);
    StaticText2->setTextFormat(Qt::PlainText);
    StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText2_Open();

    PushButton1 = new QPushButton(QStringLiteral("Check for Updates"), this);
    PushButton1->setGeometry(45, 51, 140, 21);
    PushButton1->setFont(arialFont(12, true));
    PushButton1->setDefault(true);
    PushButton1->setFocus();
    PushButton1->setAccessibleDescription(
        QStringLiteral("Asks the maker's web site whether a newer version is available"));

    connect(PushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);
}

selfTest::~selfTest() = default;

void selfTest::StaticText2_Open()
{
    StaticText2->setText(QString::fromLatin1(Version::LongVersion));
}

void selfTest::PushButton1_Action()
{
    QPointer<selfTest> self(this);
    // The update window closes this one as it opens; the modal run returns when it closes.
    updateWindow::instance()->exec();
    if (self)
        self->close();
}

void selfTest::keyPressEvent(QKeyEvent *event)
{
    // A plain window has no default-button handling of its own: Return presses the button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushButton1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void selfTest::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // A closed window is gone for the program even before Qt deletes it: the next
    // "Check Now" makes a new one.
    if (event->isAccepted() && theWindow == this)
        theWindow = nullptr;
}
