// SPDX-License-Identifier: GPL-3.0-or-later
// The windows besides the main one, for screen-reader users: every control the keyboard can
// reach has a name of its own.
#include "core/game/game.h"
#include "core/progress/progressrecord.h"
#include "fakeclasssource.h"
#include "fakes.h"
#include "ui/aboutwindow.h"
#include "ui/classwindow.h"
#include "ui/handoutdialog.h"
#include "ui/helpwindow.h"
#include "ui/learnersdialog.h"
#include "ui/progresswindow.h"
#include "ui/schooldialog.h"
#include "ui/selftestwindow.h"
#include "ui/updatewindow.h"
#include "ui/wordlistwindow.h"

#include <QAccessible>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyReachableControlIsNamed_data();
    void everyReachableControlIsNamed();

private:
    // Holds the word list files and the progress database for the whole test case.
    QTemporaryDir m_dir;
    // Members are destroyed in reverse order, so the game and the record go before this directory
    // is removed, and the fakes stay installed while any of them lives.
    Fakes m_fakes;
    ScriptedRandom m_random;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<ProgressRecord> m_record;
    qint64 m_learner = 0;
    FakeClassSource m_classSource;
};

void tst_Accessibility::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_game = std::make_unique<Game>(m_random, m_dir.path());
    m_game->loadWordList();
    m_record = std::make_unique<ProgressRecord>(m_dir.filePath(QStringLiteral("progress.sqlite")));
    // A failed addLearner() becomes 0, which the check below rejects.
    m_learner = m_record->addLearner(QStringLiteral("Ann")).value_or(0);
    QVERIFY(m_learner);
}

void tst_Accessibility::everyReachableControlIsNamed_data()
{
    // Each row builds a fresh window on demand and gives the least number of named controls the
    // keyboard must reach in it.
    QTest::addColumn<std::function<QWidget *()>>("open");
    QTest::addColumn<int>("controls"); // how many the keyboard reaches, at the least

    QTest::newRow("Word Maintenance")
        << std::function<QWidget *()>([this] { return new WordListWindow(*m_game); }) << 8;
    QTest::newRow("Help") << std::function<QWidget *()>([] { return new HelpWindow; }) << 1;
    QTest::newRow("About") << std::function<QWidget *()>([] { return new AboutWindow; }) << 2;
    QTest::newRow("Self Test") << std::function<QWidget *()>([] { return new SelfTestWindow; })
                               << 1;
    QTest::newRow("Progress") << std::function<QWidget *()>([this] {
        return new ProgressWindow(*m_record, m_learner, QStringLiteral("Ann"));
    }) << 2;
    QTest::newRow("Learners") << std::function<QWidget *()>([this] {
        return new LearnersDialog(*m_record, m_learner);
    }) << 6;
    QTest::newRow("School") << std::function<QWidget *()>([this] {
        return new SchoolDialog(m_dir.path());
    }) << 6;
    QTest::newRow("Class") << std::function<QWidget *()>([this] {
        return new ClassWindow(m_classSource, {});
    }) << 5;
    QTest::newRow("Hand Out") << std::function<QWidget *()>([] {
        // One list, one class with id 12, that class chosen, and a fixed date, so the dialog has
        // something in every control.
        return new HandOutDialog({{QStringLiteral("Week 51"), QString(), QString()}},
                                 {{12, QStringLiteral("3C")}}, 12, QDate(2026, 12, 16));
    }) << 4;
    // Not shown: showing it would start a check.
    QTest::newRow("Update") << std::function<QWidget *()>([] { return new UpdateWindow; }) << 1;
}

void tst_Accessibility::everyReachableControlIsNamed()
{
    QFETCH(std::function<QWidget *()>, open);
    QFETCH(int, controls);

    // The window is never shown; isVisibleTo(window) below judges each child as if it were.
    QWidget *window = open();
    QVERIFY(window);
    QStringList names;
    const auto children = window->findChildren<QWidget *>();
    // Skipped are children the keyboard cannot reach, those that hand their focus to a proxy,
    // hidden ones, menu bars and scroll bars; every other child must have a blank-free name.
    for (QWidget *child : children) {
        // A control with a focus proxy hands its focus on: the proxy is what is named.
        if (child->focusPolicy() == Qt::NoFocus || child->focusProxy() ||
            !child->isVisibleTo(window) || child->inherits("QMenuBar") ||
            child->inherits("QScrollBar"))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(child);
        QVERIFY(face);
        const QString name = face->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(),
                 qPrintable(child->objectName() + " " + child->metaObject()->className()));
        // Names must also differ from one another, or a screen reader could not tell two controls
        // apart; the failure message gives the repeated name.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.append(name);
    }
    // Guards against a window whose controls were all skipped and so passed vacuously; on failure
    // it lists the names found.
    QVERIFY2(names.size() >= controls, qPrintable(names.join(", ")));
    // The window has no parent, so nothing else deletes it.
    delete window;
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
