// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/school/classqueries.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVector>

// Where the class window's figures come from, and where its export and lists handed out go.
// Each request returns at once with its number; the answer comes later by the signal that
// carries that number.
class ClassSource : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClassSource)

public:
    // One of the teacher's word files, to be read, cleaned and handed to a class.
    struct HandOut {
        qint64 classId = 0;
        QString name;
        QString language;
        QString path;
        QDate due; // none when null
    };

    using QObject::QObject;
    ~ClassSource() override = default;

    virtual quint64 requestRole() = 0;
    virtual quint64 requestClasses() = 0;
    virtual quint64 requestFigures(qint64 classId, QDate today) = 0;
    virtual quint64 requestExport(qint64 classId, const QString &path) = 0;
    virtual quint64 requestHandOut(const HandOut &list) = 0;
    // Ends what is under way, answers nothing more and deletes the source once that has
    // ended, without waiting for it: for a source given up while the program goes on.
    virtual void finishLater() { deleteLater(); }

signals:
    // teacher is false also when the role could not be read (error says why).
    void roleRead(quint64 request, bool teacher, const QString &error);
    void classesRead(quint64 request, const QVector<ClassQueries::SchoolClass> &classes,
                     const QString &error);
    void figuresRead(quint64 request, const ClassQueries::ClassFigures &figures);
    // error is for the teacher, empty when ok.
    void exportDone(quint64 request, bool ok, const QString &error);
    void handOutDone(quint64 request, bool ok, const QString &error);
};

Q_DECLARE_METATYPE(ClassSource::HandOut)
