// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The About window: name, version, credits, mail to the author, the maker's web site.
class AboutBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutBox)

public:
    // The open About window, or a new one; shown and brought to the front.
    static AboutBox *showWindow();
    static AboutBox *existing();
    ~AboutBox() override;

private:
    AboutBox();
};
