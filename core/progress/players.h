// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class ProgressRecord;

// Who is playing. At home: one of the record's learners, the one chosen last (its id kept in
// learner.txt beside the record), else the first, else on the first start a learner named
// after the computer's login. With a school's server set: the learner of the record named
// after the school's login, whose answers go to the server; the local choice is kept for when
// the computer leaves the school.
class Players final {
public:
    Players(ProgressRecord &record, QString learnerFilePath);
    Q_DISABLE_COPY_MOVE(Players)

    // Empty: no school.
    void setSchoolLogin(const QString &login)
    {
        m_schoolLogin = login;
        m_learner = 0;
    }
    QString schoolLogin() const { return m_schoolLogin; }
    bool atSchool() const { return !m_schoolLogin.isEmpty(); }

    // The learner playing; 0 when the record cannot be read or written now.
    qint64 learner();
    // The name answers are kept under while no learner can be read.
    QString fallbackName() const;
    QString learnerName();
    // False when it is the learner playing already.
    bool setLearner(qint64 learner);
    // Answers of another id now (the record was made anew).
    void renumbered(qint64 from, qint64 to);

    // The computer's login as a learner's name ("Learner" when it cannot be one).
    static QString loginName();

private:
    ProgressRecord &m_record;
    QString m_learnerFilePath;
    QString m_schoolLogin;
    qint64 m_learner = 0;
};
