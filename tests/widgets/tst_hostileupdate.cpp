// SPDX-License-Identifier: GPL-3.0-or-later
// The update check against hostile servers on 127.0.0.1: bodies without end, answers that
// drip, redirects to plain HTTP or elsewhere, certificates nobody trusts, descriptions full
// of markup and control characters. Each ends in bounded time with a message or a plain-text
// offer, and nothing is opened.

#include "core/update/feed.h"
#include "core/version.h"
#include "fakes.h"
#include "hostileserver.h"
#include "platform/qtservices.h"
#include "ui/updatewindow.h"
#include "ui/windowing.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray feed(const QByteArray &version, const QByteArray &description)
{
    const QByteArray body = "<?xml version=\"1.0\"?>\n<Updates>\n<CurrentVersion>" + version +
                            "</CurrentVersion>\n<Description>" + description +
                            "</Description>\n<Free>Yes</Free>\n</Updates>\n";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

class tst_HostileUpdate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oversizedBody_data();
    void oversizedBody();
    void drippingAnswer_data();
    void drippingAnswer();
    void redirect_data();
    void redirect();
    void certificate_data();
    void certificate();
    void hostileDescription_data();
    void hostileDescription();

private:
    struct Identity {
        QSslCertificate certificate;
        QSslKey key;
    };
    // A self-signed certificate and its key for the address `host`; null when openssl failed.
    Identity makeIdentity(const QString &host);
    UpdateWindow *check(const QUrl &url, int deadlineMs = 30000);
    bool waitClosed(int milliseconds = 10000)
    {
        return QTest::qWaitFor([this] { return !openWindow(m_window); }, milliseconds);
    }
    void trust(const QSslCertificate &certificate);
    void trustTestCertificate() { trust(m_certificate); }

    QTemporaryDir m_dir;
    QSslCertificate m_certificate;
    QSslKey m_key;
    // The same, made for another address than the servers' 127.0.0.1.
    Identity m_otherHost;
    QPointer<UpdateWindow> m_window;
    QSslConfiguration m_defaultTls;
    std::unique_ptr<Fakes> m_fakes;
};

void tst_HostileUpdate::initTestCase()
{
    m_defaultTls = QSslConfiguration::defaultConfiguration();
    // Certificates of our own, trusted only where a test says so. The servers listen on
    // 127.0.0.1 only, and no name is looked up: a system without a hosts file runs these too.
    const Identity local = makeIdentity(QStringLiteral("127.0.0.1"));
    m_certificate = local.certificate;
    m_key = local.key;
    m_otherHost = makeIdentity(QStringLiteral("127.0.0.2"));
}

tst_HostileUpdate::Identity tst_HostileUpdate::makeIdentity(const QString &host)
{
    const QString certificatePath = m_dir.filePath(host + QStringLiteral("-cert.pem"));
    const QString keyPath = m_dir.filePath(host + QStringLiteral("-key.pem"));
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-days", "2", "-subj", "/CN=" + host, "-addext",
                   "subjectAltName=IP:" + host, "-keyout", keyPath, "-out", certificatePath});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        return Identity();
    QFile certificate(certificatePath);
    QFile key(keyPath);
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        return Identity();
    return {QSslCertificate(&certificate, QSsl::Pem), QSslKey(&key, QSsl::Ec, QSsl::Pem)};
}

void tst_HostileUpdate::init()
{
    m_fakes = std::make_unique<Fakes>();
    qunsetenv("VORBLY_UPDATE_TIMEOUT_MS");
}

void tst_HostileUpdate::cleanup()
{
    delete m_window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QSslConfiguration::setDefaultConfiguration(m_defaultTls);
    m_fakes.reset();
}

UpdateWindow *tst_HostileUpdate::check(const QUrl &url, int deadlineMs)
{
    qputenv("VORBLY_UPDATE_URL", url.toEncoded());
    m_window = new UpdateWindow;
    m_window->setDeadline(deadlineMs);
    m_window->show();
    return m_window;
}

void tst_HostileUpdate::trust(const QSslCertificate &certificate)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(tls);
}

void tst_HostileUpdate::oversizedBody_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size");

    // Each body would read as the current version if it were read whole.
    const QByteArray start = "<CurrentVersion>1.5.0</CurrentVersion>";
    const qint64 tenMB = 10 * 1000 * 1000;
    QTest::newRow("10 MB, length declared")
        << "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(tenMB) + "\r\n\r\n" + start
        << tenMB;
    QTest::newRow("10 MB, no length") << "HTTP/1.1 200 OK\r\n\r\n" + start << tenMB;
    QTest::newRow("without end") << "HTTP/1.1 200 OK\r\n\r\n" + start << qint64(256 * 1024 * 1024);
}

void tst_HostileUpdate::oversizedBody()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    HostileServer server;
    server.mode = HostileServer::Mode::EndlessBody;
    server.head = head;
    server.bodyCap = size;

    check(server.url());
    QVERIFY(waitClosed());
    QCOMPARE(m_fakes->messages.shown,
             QStringList{Feed::communicationError(Feed::BodyTooLargeCode)});
    QVERIFY(m_fakes->messages.offers.isEmpty());
    QVERIFY(m_fakes->desktop.opened.isEmpty());
    // The client stopped taking the body long before the server ran out of it.
    QVERIFY(!server.capReached);
    qInfo("the server got %lld bytes of body out before the client stopped",
          static_cast<long long>(server.bodyBytesSent));
}

void tst_HostileUpdate::drippingAnswer_data()
{
    QTest::addColumn<HostileServer::Mode>("mode");
    QTest::addColumn<int>("code");

    // A byte a second is never silent for long: only the deadline ends the check.
    QTest::newRow("body, a byte a second")
        << HostileServer::Mode::DripBody << int(QNetworkReply::TimeoutError);
    // Qt counts only body bytes as progress: before the headers end, dripping is silence,
    // and half the deadline ends it.
    QTest::newRow("status line, a byte a second")
        << HostileServer::Mode::DripStatusLine << int(QNetworkReply::OperationCanceledError);
}

void tst_HostileUpdate::drippingAnswer()
{
    QFETCH(HostileServer::Mode, mode);
    QFETCH(int, code);
    HostileServer server;
    server.mode = mode;

    check(server.url(), 2500);
    QVERIFY(waitClosed());
    QCOMPARE(m_fakes->messages.shown, QStringList{Feed::communicationError(code)});
    QCOMPARE(m_fakes->messages.beeps, 1);
    QVERIFY(m_fakes->messages.offers.isEmpty());
}

void tst_HostileUpdate::redirect_data()
{
    QTest::addColumn<bool>("fromTls");
    QTest::addColumn<QString>("to"); // http, https, file, loop
    QTest::addColumn<int>("code");   // 0: the offer from the feed at the end of the redirect

    QTest::newRow("http to http: followed") << false << "http" << 0;
    QTest::newRow("https to https: followed") << true << "https" << 0;
    QTest::newRow("https to plain http: refused")
        << true << "http" << int(QNetworkReply::InsecureRedirectError);
    QTest::newRow("http to a local file: refused")
        << false << "file" << int(QNetworkReply::ProtocolUnknownError);
    QTest::newRow("to itself for ever")
        << false << "loop" << int(QNetworkReply::TooManyRedirectsError);
}

void tst_HostileUpdate::redirect()
{
    QFETCH(bool, fromTls);
    QFETCH(QString, to);
    QFETCH(int, code);
    if ((fromTls || to == QLatin1String("https")) && m_certificate.isNull())
        QSKIP("openssl could not make a test certificate");
    trustTestCertificate();

    auto server = [this](bool tls) {
        return tls ? std::make_unique<HostileServer>(m_certificate, m_key)
                   : std::make_unique<HostileServer>();
    };
    const auto source = server(fromTls);
    const auto target = server(to == QLatin1String("https"));
    target->response = feed("1.6.0", "Moved.");
    // A feed on disk that would read as the current version, were it ever followed to.
    const QString local = m_dir.filePath("vorbly.xml");
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<CurrentVersion>1.5.0</CurrentVersion>");
    file.close();
    QByteArray location = target->url().toEncoded();
    if (to == QLatin1String("file"))
        location = QUrl::fromLocalFile(local).toEncoded();
    else if (to == QLatin1String("loop"))
        location = source->url().toEncoded();
    source->response = HostileServer::redirect(location);

    check(source->url());
    QVERIFY(waitClosed());
    if (code == 0) {
        QVERIFY(m_fakes->messages.shown.isEmpty());
        QCOMPARE(m_fakes->messages.offers.size(), 1);
        QCOMPARE(m_fakes->messages.offers.constFirst().explanation, QStringLiteral("Moved."));
        QCOMPARE(target->requests, 1);
    } else {
        QCOMPARE(m_fakes->messages.shown, QStringList{Feed::communicationError(code)});
        QVERIFY(m_fakes->messages.offers.isEmpty());
        if (to != QLatin1String("loop"))
            QCOMPARE(target->requests, 0);
    }
    QVERIFY(m_fakes->desktop.opened.isEmpty());
}

void tst_HostileUpdate::certificate_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("forAnotherHost"); // the certificate names 127.0.0.2
    QTest::addColumn<int>("code");

    QTest::newRow("trusted: the check runs") << true << false << 0;
    QTest::newRow("untrusted") << false << false << int(QNetworkReply::SslHandshakeFailedError);
    QTest::newRow("trusted, but for another host")
        << true << true << int(QNetworkReply::SslHandshakeFailedError);
}

void tst_HostileUpdate::certificate()
{
    QFETCH(bool, trusted);
    QFETCH(bool, forAnotherHost);
    QFETCH(int, code);
    const Identity identity = forAnotherHost ? m_otherHost : Identity{m_certificate, m_key};
    if (identity.certificate.isNull())
        QSKIP("openssl could not make a test certificate");
    if (trusted)
        trust(identity.certificate);

    HostileServer server(identity.certificate, identity.key);
    // Were the answer ever read, the check would report the current version.
    server.response = feed("1.5.0", "Current.");

    check(server.url());
    QVERIFY(waitClosed());
    QVERIFY(m_fakes->messages.offers.isEmpty());
    if (code == 0) {
        QCOMPARE(m_fakes->messages.shown,
                 QStringList{
                     QStringLiteral("You are using the current version. No update is available.")});
        QCOMPARE(server.requests, 1);
    } else {
        QCOMPARE(m_fakes->messages.shown, QStringList{Feed::communicationError(code)});
        QCOMPARE(server.requests, 0);
    }
}

void tst_HostileUpdate::hostileDescription_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("description");

    QTest::newRow("markup, links and control characters")
        << QByteArray("1.6.0")
        << QByteArray("<script>alert(1)</script><a href=\"TRACK\">Get it</a><img src=\"TRACK\">"
                      "<style>*{font-size:900px}</style>\x01\x02\x07\x08\x1b[31mred\x1b[0m"
                      "\x7f\tTab\r\n\xE2\x80\xAE"
                      "reversed\xE2\x80\xAC &amp; &#60;b&#62; ") +
               QByteArray("\0", 1) + "NUL";
    QTest::newRow("900 KB on one line") << QByteArray("1.6.0") << QByteArray(900 * 1000, 'W');
    QTest::newRow("100,000 lines")
        << QByteArray("1.6.0") << QByteArray("<b>x</b>\n").repeated(100000);
    QTest::newRow("a version of 900 KB") << QByteArray(900 * 1000, '9') << QByteArray("New.");
}

void tst_HostileUpdate::hostileDescription()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, description);
    HostileServer server;
    description.replace("TRACK", server.url(QStringLiteral("/track")).toEncoded());
    server.response = feed(version, description);
    // The real message box, as the user would see it.
    QtServices qtServices;
    Services::install(static_cast<Messages *>(nullptr));

    QString text, explanation;
    Qt::TextFormat textFormat = Qt::AutoText, explanationFormat = Qt::AutoText;
    bool opensLinks = true;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            poll.stop();
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                text = label->text();
                textFormat = label->textFormat();
            }
            if (auto *label =
                    box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
                explanation = label->text();
                explanationFormat = label->textFormat();
                opensLinks = label->openExternalLinks();
            }
            box->button(QMessageBox::Cancel)->click();
        }
    });
    poll.start(20);

    check(server.url());
    // However much text there is to lay out, the box comes and goes.
    QVERIFY(waitClosed(120000));
    QCOMPARE(text, Feed::offerMessage(Feed::shownText(QString::fromUtf8(version)),
                                      QString::fromLatin1(Version::ShortVersion), true));
    QCOMPARE(textFormat, Qt::PlainText);
    // Shown as sent, up to the length a box can show.
    QCOMPARE(explanation, Feed::shownText(QString::fromUtf8(description)));
    QCOMPARE(explanationFormat, Qt::PlainText);
    QVERIFY(!opensLinks);
    // Nothing was fetched from the links, and nothing opened.
    QCOMPARE(server.requests, 1);
    QVERIFY(m_fakes->desktop.opened.isEmpty());
}

QTEST_MAIN(tst_HostileUpdate)
#include "tst_hostileupdate.moc"
