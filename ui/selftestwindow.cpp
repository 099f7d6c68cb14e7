// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/selftestwindow.h"

#include "core/version.h"
#include "ui/menus.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

// Caption, version and button are placed by fixed pixel geometry in a window of fixed size;
// WA_DeleteOnClose means the widget is gone once it closes.
SelfTestWindow::SelfTestWindow(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Self Test"));
    setPlainWindowFlags(this, WindowButton::Close);
    setFixedSize(231, 92);
    Menus::addApplicationShortcuts(this);

    m_versionCaption = new QLabel(tr("Version:"), this);
    m_versionCaption->setGeometry(50, 20, 54, 20);
    m_versionCaption->setFont(arialFont(12, true));
    m_versionCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The version is read as Latin-1 and set to plain text, so it is never taken as markup.
    m_versionLabel = new QLabel(QString::fromLatin1(Version::ShortVersion), this);
    m_versionLabel->setGeometry(106, 19, 74, 20);
    QFont systemBold = font();
    systemBold.setBold(true);
    m_versionLabel->setFont(systemBold);
    m_versionLabel->setTextFormat(Qt::PlainText);
    m_versionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_checkButton = new QPushButton(tr("Check for Updates"), this);
    m_checkButton->setGeometry(45, 51, 140, 21);
    m_checkButton->setFont(arialFont(12, true));
    // Registers the check button with m_default, which keyPressEvent consults so that its keys
    // press this button.
    m_default.set(m_checkButton);
    m_checkButton->setFocus();
    m_checkButton->setAccessibleDescription(
        tr("Asks the maker's web site whether a newer version is available"));

    connect(m_checkButton, &QPushButton::clicked, this, &SelfTestWindow::updateCheckRequested);
}

SelfTestWindow::~SelfTestWindow() = default;

void SelfTestWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys the default-button helper does not take go on to QWidget's handler.
    if (!m_default.handleKey(event))
        QWidget::keyPressEvent(event);
}
