// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/addresses.h"
#include "core/version.h"
#include "ui/aboutwindow.h"
#include "widgets/fakes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Counts every top-level AboutBox whether shown or not, so a closed box still counts until it is
// actually deleted.
int aboutWindowCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<AboutBox *>(widget))
            ++count;
    return count;
}

} // namespace

class tst_AboutBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsNameVersionAndCredits();
    void buttonsOpenAddressesAndKeepTheWindow_data();
    void buttonsOpenAddressesAndKeepTheWindow();
    void oneWindowAtATime();

private:
    // A fresh set per test, so desktop.opened starts empty for each data row.
    std::unique_ptr<Fakes> fakes;
};

void tst_AboutBox::init()
{
    fakes = std::make_unique<Fakes>();
}

void tst_AboutBox::cleanup()
{
    // Deleting a null pointer does nothing, so this holds whether or not the test left a box open.
    delete AboutBox::existing();
    // Runs the pending deferred deletions now, so no box from this test is still a top-level
    // widget when the next test counts them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Reset last, so the box is gone before the services it might call are uninstalled.
    fakes.reset();
}

void tst_AboutBox::showsNameVersionAndCredits()
{
    AboutBox *box = AboutBox::showWindow();
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QCOMPARE(box->windowTitle(), QStringLiteral("About..."));
    QCOMPARE(box->size(), QSize(264, 258));
    QCOMPARE(box->StaticText1->text(), QStringLiteral("Vorbly"));
    QCOMPARE(box->StaticText3->text(), QStringLiteral("Version:"));
    QCOMPARE(box->StaticText4->text(), QString::fromLatin1(Version::LongVersion));

    // Five lines: the heading, a name, a blank separator, the second heading and a name.
    const QStringList credits = box->StaticText2->text().split(QLatin1Char('\n'));
    QCOMPARE(credits.size(), 5);
    QCOMPARE(credits[0], QStringLiteral("Developed by"));
    QVERIFY(!credits[1].isEmpty());
    QCOMPARE(credits[2], QString());
    QCOMPARE(credits[3], QStringLiteral("Sr. Beta Tester"));
    QVERIFY(!credits[4].isEmpty());

    QCOMPARE(box->PushButton1->text(), QStringLiteral("Email Author"));
    QCOMPARE(box->PushButton2->text(), QStringLiteral("Visit Web Site"));
    QVERIFY(!box->PushButton1->isDefault());
    QVERIFY(!box->PushButton2->isDefault());
}

// Each row gives the button to click (true for the mail button) and the one address it must open.
void tst_AboutBox::buttonsOpenAddressesAndKeepTheWindow_data()
{
    QTest::addColumn<bool>("email");
    QTest::addColumn<QUrl>("address");

    QTest::newRow("Email Author") << true << QUrl(QString::fromLatin1(Addresses::AuthorMail));
    QTest::newRow("Visit Web Site") << false << QUrl(QString::fromLatin1(Addresses::WebSite));
}

void tst_AboutBox::buttonsOpenAddressesAndKeepTheWindow()
{
    QFETCH(bool, email);
    QFETCH(QUrl, address);

    // A guarded pointer, so the check below can tell whether the click destroyed the box.
    QPointer<AboutBox> box = AboutBox::showWindow();
    (email ? box->PushButton1 : box->PushButton2)->click();
    // Gives work queued by the click a chance to run before the checks.
    QTest::qWait(20);

    // Exactly one address opened, and it is this row's.
    QCOMPARE(fakes->desktop.opened, QList<QUrl>{address});
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(AboutBox::existing(), box.data());
    if (email)
        QCOMPARE(address.scheme(), QStringLiteral("mailto"));
}

void tst_AboutBox::oneWindowAtATime()
{
    AboutBox *first = AboutBox::showWindow();
    // A second call returns the box already open instead of making another.
    QCOMPARE(AboutBox::showWindow(), first);
    QCOMPARE(aboutWindowCount(), 1);

    first->close();
    // existing() is cleared as soon as close() returns, but the widget can outlive it, so the
    // count is awaited with QTRY_COMPARE.
    QVERIFY(AboutBox::existing() == nullptr);
    QTRY_COMPARE(aboutWindowCount(), 0);
    AboutBox *second = AboutBox::showWindow();
    QVERIFY(second->isVisible());
    QCOMPARE(aboutWindowCount(), 1);
}

QTEST_MAIN(tst_AboutBox)
#include "tst_aboutbox.moc"
