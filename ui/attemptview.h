// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// The shown word with the learner's last attempt under it, letter under letter. A wrong
// letter is underlined, a letter too many struck through and a letter left out marked with a
// caret, each also in colour; a screen reader reads the marks as a sentence ("you wrote
// e-l-e-f-a-n-t: p h became f").
class AttemptView final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AttemptView)

public:
    explicit AttemptView(QWidget *parent = nullptr);

    // Shows word, and attempt aligned under it; an empty attempt shows the word alone.
    void showAttempt(const QString &word, const QString &attempt);
    // Shows nothing.
    void clearAttempt();
};
