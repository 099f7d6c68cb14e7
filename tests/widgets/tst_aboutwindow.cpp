// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "core/addresses.h"
#include "core/version.h"
#include "ui/aboutwindow.h"
#include "widgets/fakes.h"
#include "widgets/helpwindows.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Counts every top-level AboutWindow whether shown or not, so a closed window still counts until
// it is actually deleted.
int aboutWindowCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<AboutWindow *>(widget))
            ++count;
    return count;
}

} // namespace

class tst_AboutWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsNameVersionAndCredits();
    void buttonsOpenAddressesAndKeepTheWindow_data();
    void buttonsOpenAddressesAndKeepTheWindow();
    void oneWindowAtATime();

private:
    std::unique_ptr<Fakes> fakes;
    // One App for the whole test case; the fakes are installed and removed around each test while
    // it lives on.
    std::unique_ptr<App> app;
};

void tst_AboutWindow::initTestCase()
{
    app = std::make_unique<App>();
}

void tst_AboutWindow::cleanupTestCase()
{
    app.reset();
}

void tst_AboutWindow::init()
{
    fakes = std::make_unique<Fakes>();
}

// Deleting a null pointer does nothing, so this holds whether or not a window is open; the
// deferred deletions then run so nothing lingers into the next count, and the fakes go last so the
// window never outlives the services.
void tst_AboutWindow::cleanup()
{
    delete app->aboutWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fakes.reset();
}

void tst_AboutWindow::showsNameVersionAndCredits()
{
    AboutWindow *box = app->showAbout();
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    // Equal minimum and maximum sizes mean a window of fixed size; cutOffControl() then checks
    // that no label, button, text area or progress bar runs past its edge, naming the first one
    // that does.
    QCOMPARE(box->minimumSize(), box->maximumSize());
    QWidget *cutOff = cutOffControl(box);
    QVERIFY2(!cutOff, cutOff ? qPrintable(cutOff->objectName()) : "");

    QCOMPARE(box->windowTitle(), QStringLiteral("About..."));
    QCOMPARE(box->nameLabel()->text(), QStringLiteral("Vorbly"));
    // The label shows the short version string.
    QCOMPARE(box->versionLabel()->text(), QString::fromLatin1(Version::ShortVersion));
    const QStringList credits = box->creditsLabel()->text().split(QLatin1Char('\n'));
    QCOMPARE(credits.size(), 5);
    QCOMPARE(credits[0], QStringLiteral("Developed by"));
    QVERIFY(!credits[1].isEmpty());
    QCOMPARE(credits[2], QString());
    QCOMPARE(credits[3], QStringLiteral("Sr. Beta Tester"));
    QVERIFY(!credits[4].isEmpty());
    QCOMPARE(box->mailButton()->text(), QStringLiteral("Email Author"));
    QCOMPARE(box->webSiteButton()->text(), QStringLiteral("Visit Web Site"));
    // Return presses neither: the window has no default button.
    QVERIFY(!box->mailButton()->isDefault());
    QVERIFY(!box->webSiteButton()->isDefault());
}

// Each row gives the button to click (true for the mail button) and the one address it must open.
void tst_AboutWindow::buttonsOpenAddressesAndKeepTheWindow_data()
{
    QTest::addColumn<bool>("email");
    QTest::addColumn<QUrl>("address");

    QTest::newRow("Email Author") << true << QUrl(QString::fromLatin1(Addresses::AuthorMail));
    QTest::newRow("Visit Web Site") << false << QUrl(QString::fromLatin1(Addresses::WebSite));
}

void tst_AboutWindow::buttonsOpenAddressesAndKeepTheWindow()
{
    QFETCH(bool, email);
    QFETCH(QUrl, address);

    // A guarded pointer, so the check below can tell whether the click destroyed the window.
    QPointer<AboutWindow> box = app->showAbout();
    (email ? box->mailButton() : box->webSiteButton())->click();
    // Gives work queued by the click a chance to run before the checks.
    QTest::qWait(20);

    // Exactly one address opened, and it is this row's.
    QCOMPARE(fakes->desktop.opened, QList<QUrl>{address});
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(app->aboutWindow(), box.data());
    if (email)
        QCOMPARE(address.scheme(), QStringLiteral("mailto"));
}

void tst_AboutWindow::oneWindowAtATime()
{
    AboutWindow *first = app->showAbout();
    // A second call returns the window already open instead of making another.
    QCOMPARE(app->showAbout(), first);
    QCOMPARE(aboutWindowCount(), 1);

    first->close();
    // aboutWindow() is cleared as soon as close() returns, but the widget can outlive it, so the
    // count is awaited with QTRY_COMPARE.
    QVERIFY(app->aboutWindow() == nullptr);
    QTRY_COMPARE(aboutWindowCount(), 0);
    AboutWindow *second = app->showAbout();
    QVERIFY(second->isVisible());
    QCOMPARE(aboutWindowCount(), 1);
}

QTEST_MAIN(tst_AboutWindow)
#include "tst_aboutwindow.moc"
