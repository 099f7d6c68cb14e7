// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The About window: name, version, credits, mail to the author, the maker's web site. It
// deletes itself when closed.
class AboutWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutWindow)

public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *versionLabel() const { return m_versionLabel; }
    QLabel *creditsLabel() const { return m_creditsLabel; }
    QPushButton *mailButton() const { return m_mailButton; }
    QPushButton *webSiteButton() const { return m_webSiteButton; }

private:
    void mailAuthor();
    void visitWebSite();

    QLabel *m_nameLabel = nullptr;
    QLabel *m_versionCaption = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_creditsLabel = nullptr;
    QPushButton *m_mailButton = nullptr;
    QPushButton *m_webSiteButton = nullptr;
};
