// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "fakes.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Each call is recorded in order in `calls`, with both ways of speaking logged as "say", so tests
// can check the order of apply, warm up and speech. findVoices answers at once, with no voices, as
// the last answer.
struct WarmUpCounter final : Speech {
    int warmUps = 0;
    QStringList calls;
    QList<SpeechSettings> applied;
    void say(const QString &) override { calls.append(QStringLiteral("say")); }
    void sayWithRate(const QString &, double) override { calls.append(QStringLiteral("say")); }
    void warmUp() override
    {
        ++warmUps;
        calls.append(QStringLiteral("warm up"));
    }
    void findVoices(QObject *, VoicesFound found) override { found({}, true); }
    void applySettings(const SpeechSettings &settings) override
    {
        applied.append(settings);
        calls.append(QStringLiteral("apply"));
    }
};

// The ways a window can be used; only the last one acts on a window other than the watched one.
enum class Use { Activated, PointerEnters, KeyInField, ClickOnButton, KeyInOtherWindow };

} // namespace

Q_DECLARE_METATYPE(Use)

class tst_Startup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void speechStartsOnTheWindowsFirstUse_data();
    void speechStartsOnTheWindowsFirstUse();
    void gameStartWarmsUpOnceTheMainWindowIsActive();
    void savedSpeechChoiceComesBeforeTheEngineStarts();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes> m_fakes;
    WarmUpCounter m_speech;
};

void tst_Startup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fakes = std::make_unique<Fakes>();
    // Assigning a fresh counter clears the counts while keeping the same object, whose address
    // Services::install receives for each test.
    m_speech = WarmUpCounter();
    Services::install(&m_speech);
}

void tst_Startup::cleanup()
{
    m_fakes.reset();
    m_dir.reset();
}

void tst_Startup::speechStartsOnTheWindowsFirstUse_data()
{
    QTest::addColumn<Use>("use");
    QTest::addColumn<int>("warmUps");

    QTest::newRow("window activated") << Use::Activated << 1;
    QTest::newRow("pointer enters it") << Use::PointerEnters << 1;
    QTest::newRow("key in its field") << Use::KeyInField << 1;
    QTest::newRow("click on its button") << Use::ClickOnButton << 1;
    QTest::newRow("key in another window") << Use::KeyInOtherWindow << 0;
}

void tst_Startup::speechStartsOnTheWindowsFirstUse()
{
    QFETCH(Use, use);
    QFETCH(int, warmUps);

    // Not shown unless the row shows it: a shown window may be activated on its own.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("New Word"), &window);
    layout->addWidget(field);
    layout->addWidget(button);
    QLineEdit other;
    // Only the watched window counts: processing events right after watching it must not warm up.
    App::warmUpSpeechOnFirstUse(&window);
    QCoreApplication::processEvents();
    QCOMPARE(m_speech.warmUps, 0);

    auto useOnce = [&] {
        switch (use) {
        case Use::Activated:
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            break;
        case Use::PointerEnters: {
            // The enter event is sent straight to the window, without a real pointer moving.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(&window, &enter);
            break;
        }
        case Use::KeyInField:
            QTest::keyClick(field, Qt::Key_A);
            break;
        case Use::ClickOnButton:
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        case Use::KeyInOtherWindow:
            QTest::keyClick(&other, Qt::Key_A);
            break;
        }
    };
    useOnce();
    QCOMPARE(m_speech.warmUps, warmUps);
    // A second use must not warm up again, so each watched window warms up at most once.
    useOnce();
    QCOMPARE(m_speech.warmUps, warmUps);
}

void tst_Startup::gameStartWarmsUpOnceTheMainWindowIsActive()
{
    App app(std::make_unique<ScriptedRandom>(), m_dir->path());
    app.start();
    MainWindow *main = app.mainWindow();
    QVERIFY(main && main->isVisible());
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    // Activating the main window warms up once; typing and asking for a new word afterwards add no
    // further warm-up.
    QCOMPARE(m_speech.warmUps, 1);
    QTest::keyClick(main->answerField(), Qt::Key_A);
    QTest::mouseClick(main->newWordButton(), Qt::LeftButton);
    QCOMPARE(m_speech.warmUps, 1);
}

void tst_Startup::savedSpeechChoiceComesBeforeTheEngineStarts()
{
    QFile file(QDir(m_dir->path()).filePath(QStringLiteral("speech.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("engine=flite\nvoice=slt\nrate=-0.4\n");
    file.close();

    App app(std::make_unique<ScriptedRandom>(), m_dir->path());
    app.start();
    QCOMPARE(app.speechSettings().voice, QStringLiteral("slt"));
    MainWindow *main = app.mainWindow();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    // The saved choice is applied before the engine warms up, and it is applied exactly once.
    QCOMPARE(m_speech.calls, (QStringList{"apply", "warm up"}));
    QCOMPARE(m_speech.applied.size(), 1);
    QCOMPARE(m_speech.applied[0], app.speechSettings());
    QCOMPARE(m_speech.applied[0].rate, -0.4);

    // Given once: the words after it need no second time.
    QTest::mouseClick(main->newWordButton(), Qt::LeftButton);
    // Later words are only spoken; the choice is not applied again.
    QCOMPARE(m_speech.calls, (QStringList{"apply", "warm up", "say"}));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
