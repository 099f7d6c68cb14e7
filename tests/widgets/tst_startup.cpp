// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "app/module1.h"
#include "fakes.h"
#include "game/window1.h"
#include "words/maintenance.h"

#include <QDir>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct WarmUpCounter final : Speech {
    int warmUps = 0;
    QStringList spoken;
    void say(const QString &text) override { spoken.append(text); }
    void warmUp() override { ++warmUps; }
};

enum class Approach { PointerEntersMain, KeyInAnswerField, ClickOnNewWord, KeyInMaintenance };

} // namespace

Q_DECLARE_METATYPE(Approach)

class tst_Startup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void speechStartsWhenTheMainWindowIsFirstApproached_data();
    void speechStartsWhenTheMainWindowIsFirstApproached();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes> m_fakes;
    WarmUpCounter m_speech;
};

void tst_Startup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", m_dir->path().toUtf8());
    m_fakes = std::make_unique<Fakes>();
    m_speech = WarmUpCounter();
    Platform::install(&m_speech);
    Module1.reset();
}

void tst_Startup::cleanup()
{
    delete Window1::existing();
    delete Maintenance::existing();
    m_fakes.reset();
    Module1.reset();
    m_dir.reset();
}

void tst_Startup::speechStartsWhenTheMainWindowIsFirstApproached_data()
{
    QTest::addColumn<Approach>("approach");
    QTest::addColumn<int>("warmUps");

    QTest::newRow("pointer enters the main window") << Approach::PointerEntersMain << 1;
    QTest::newRow("key in the answer field") << Approach::KeyInAnswerField << 1;
    QTest::newRow("click on New Word") << Approach::ClickOnNewWord << 1;
    QTest::newRow("key in the maintenance window") << Approach::KeyInMaintenance << 0;
}

void tst_Startup::speechStartsWhenTheMainWindowIsFirstApproached()
{
    QFETCH(Approach, approach);
    QFETCH(int, warmUps);

    App app;
    app.Initialize();
    Window1 *main = Window1::existing();
    QVERIFY(main && main->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QCoreApplication::processEvents();
    // Nobody has come near the window yet: no engine is started.
    QCOMPARE(m_speech.warmUps, 0);

    auto approachOnce = [&] {
        switch (approach) {
        case Approach::PointerEntersMain: {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), main->mapToGlobal(QPointF(5, 5)));
            QCoreApplication::sendEvent(main, &enter);
            break;
        }
        case Approach::KeyInAnswerField:
            QTest::keyClick(main->MyTry, Qt::Key_A);
            break;
        case Approach::ClickOnNewWord:
            QTest::mouseClick(main->GetNewWord, Qt::LeftButton);
            break;
        case Approach::KeyInMaintenance: {
            Maintenance *maintenance = Maintenance::instance();
            maintenance->move(485, 70);
            maintenance->show();
            QTest::keyClick(maintenance->NewWord, Qt::Key_A);
            break;
        }
        }
    };
    approachOnce();
    QCOMPARE(m_speech.warmUps, warmUps);
    approachOnce();
    QCOMPARE(m_speech.warmUps, warmUps);
    if (approach == Approach::ClickOnNewWord)
        QCOMPARE(m_speech.spoken.size(), 2);
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
