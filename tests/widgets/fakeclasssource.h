// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/school/classsource.h"

#include <QList>
#include <QPair>

// Keeps every request; the test answers them with the source's signals.
class FakeClassSource final : public ClassSource {
public:
    // Each figures request keeps the id it was given, so a test can answer it with the matching id
    // through the source's signals.
    struct FiguresRequest {
        quint64 request;
        qint64 classId;
        QDate today;
    };
    // Counts calls to requestRole(), the only request that keeps no record of its own.
    int roles = 0;
    QList<quint64> classRequests;
    QList<FiguresRequest> figureRequests;
    QList<QPair<qint64, QString>> exports;
    QList<HandOut> handOuts;

    quint64 requestRole() override
    {
        ++roles;
        // Every request method draws from the one counter, so ids are unique across kinds and
        // start at 1: requestRole() then requestClasses() returns 1, then 2.
        return ++m_last;
    }
    quint64 requestClasses() override
    {
        classRequests.append(++m_last);
        return m_last;
    }
    quint64 requestFigures(qint64 classId, QDate today) override
    {
        figureRequests.append({++m_last, classId, today});
        return m_last;
    }
    quint64 requestExport(qint64 classId, const QString &path) override
    {
        // Exports and hand-outs are stored without their id; a test reads last() right after the
        // call to learn it.
        exports.append({classId, path});
        return ++m_last;
    }
    quint64 requestHandOut(const HandOut &list) override
    {
        handOuts.append(list);
        return ++m_last;
    }
    // The id handed out most recently, or 0 before any request.
    quint64 last() const { return m_last; }

private:
    quint64 m_last = 0;
};
