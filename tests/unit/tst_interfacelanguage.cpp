// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/i18n/interfacelanguage.h"

#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Variables = QHash<QString, QString>;

InterfaceLanguage::Environment environment(const Variables &variables)
{
    // Stands in for the process environment. The table is captured by value, so the lookup
    // outlives the caller's hash. An unset name gives an empty string, just like an empty value.
    return [variables](const char *name) { return variables.value(QLatin1String(name)); };
}

// A text of Qt's own, as its dialogs show it.
QString qtCancel()
{
    // Qt's own translations supply the "QPlatformTheme" context, so this shows which of them are
    // installed.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

class tst_InterfaceLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void fromEnvironment_data();
    void fromEnvironment();
    void savedChoiceComesFirst();
    void load_data();
    void load();
    void saveThenLoad();
    void installsQtsOwnTranslations_data();
    void installsQtsOwnTranslations();
    void installsOurTranslations();
};

void tst_InterfaceLanguage::cleanup()
{
    // Translators are process-wide, so English is put back after each test.
    InterfaceLanguage::install(QStringLiteral("en"));
}

void tst_InterfaceLanguage::fromEnvironment_data()
{
    // Expected is a code the program has a translation for, or "en". LANGUAGE's first translated
    // entry wins, then the first non-empty one of LC_ALL, LC_MESSAGES and LANG. Region, codeset
    // and modifier are stripped.
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing set") << Variables{} << "en";
    QTest::newRow("German desktop") << Variables{{"LANG", "de_DE.UTF-8"}} << "de";
    QTest::newRow("French desktop") << Variables{{"LANG", "fr_FR.UTF-8"}} << "fr";
    QTest::newRow("Brazilian Portuguese") << Variables{{"LANG", "pt_BR.UTF-8"}} << "pt";
    QTest::newRow("modifier and codeset") << Variables{{"LANG", "nl_BE.ISO-8859-15@euro"}} << "nl";
    QTest::newRow("bare language") << Variables{{"LANG", "it"}} << "it";
    QTest::newRow("British English") << Variables{{"LANG", "en_GB.UTF-8"}} << "en";
    QTest::newRow("C") << Variables{{"LANG", "C"}} << "en";
    QTest::newRow("C.UTF-8") << Variables{{"LANG", "C.UTF-8"}} << "en";
    QTest::newRow("POSIX") << Variables{{"LANG", "POSIX"}} << "en";
    QTest::newRow("a language without a translation") << Variables{{"LANG", "ja_JP.UTF-8"}} << "en";
    QTest::newRow("LC_ALL before LANG")
        << Variables{{"LC_ALL", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << "es";
    QTest::newRow("LC_MESSAGES before LANG")
        << Variables{{"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << "it";
    QTest::newRow("empty LC_ALL skipped")
        << Variables{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE"}} << "fr";
    // C is not skipped like an empty value: it chooses English and stops the search.
    QTest::newRow("LC_ALL=C means English over LANG")
        << Variables{{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << "en";
    QTest::newRow("first translated language of LANGUAGE")
        << Variables{{"LANGUAGE", "sv:nl:de"}, {"LANG", "fr_FR.UTF-8"}} << "nl";
    QTest::newRow("LANGUAGE with regions")
        << Variables{{"LANGUAGE", "pt_BR:pt"}, {"LANG", "en_US.UTF-8"}} << "pt";
    QTest::newRow("LANGUAGE without a translated language")
        << Variables{{"LANGUAGE", "sv:fi"}, {"LANG", "fr_FR.UTF-8"}} << "fr";
    QTest::newRow("LANGUAGE with empty entries")
        << Variables{{"LANGUAGE", "::de_AT:"}, {"LANG", "C"}} << "de";
}

void tst_InterfaceLanguage::fromEnvironment()
{
    QFETCH(Variables, variables);
    QFETCH(QString, expected);
    QCOMPARE(InterfaceLanguage::fromEnvironment(environment(variables)), expected);
}

// A saved code wins when it is known. An empty code or an unknown one like "xx" falls back to the
// environment's "de".
void tst_InterfaceLanguage::savedChoiceComesFirst()
{
    const auto german = environment({{"LANG", "de_DE.UTF-8"}});
    QCOMPARE(InterfaceLanguage::resolve(QStringLiteral("fr"), german), QStringLiteral("fr"));
    QCOMPARE(InterfaceLanguage::resolve(QStringLiteral("en"), german), QStringLiteral("en"));
    QCOMPARE(InterfaceLanguage::resolve(QString(), german), QStringLiteral("de"));
    QCOMPARE(InterfaceLanguage::resolve(QStringLiteral("xx"), german), QStringLiteral("de"));
}

void tst_InterfaceLanguage::load_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // Anything that is not a known two-letter code gives "", meaning the desktop's language.
    QTest::newRow("missing: the desktop's") << false << QByteArray() << "";
    QTest::newRow("empty: the desktop's") << true << QByteArray() << "";
    QTest::newRow("German") << true << QByteArray("interface=de\n") << "de";
    // Other keys are ignored, and spaces and the CR around the key and value are trimmed.
    QTest::newRow("spaces and CRLF")
        << true << QByteArray("other=1\r\n interface = nl \r\n") << "nl";
    QTest::newRow("English chosen") << true << QByteArray("interface=en\n") << "en";
    QTest::newRow("the desktop's chosen") << true << QByteArray("interface=\n") << "";
    QTest::newRow("unknown language") << true << QByteArray("interface=klingon\n") << "";
    QTest::newRow("a locale, not a code") << true << QByteArray("interface=de_DE\n") << "";
    // The explicit length of 14 keeps the NUL byte, which the constructor would otherwise stop at.
    QTest::newRow("binary") << true << QByteArray("interface=de\0\n", 14) << "";
}

void tst_InterfaceLanguage::load()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QLatin1String(InterfaceLanguage::FileName));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QCOMPARE(InterfaceLanguage::load(path), expected);
}

void tst_InterfaceLanguage::saveThenLoad()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QLatin1String(InterfaceLanguage::FileName));
    // Every known code, plus the empty "desktop's" choice, must load back unchanged.
    for (const QString &code : InterfaceLanguage::codes() + QStringList{QString()}) {
        QVERIFY(InterfaceLanguage::save(path, code));
        QCOMPARE(InterfaceLanguage::load(path), code);
    }

    // A folder where the file should be: nothing saved, and said why.
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    QVERIFY(QDir().mkpath(blocked));
    QString error;
    QVERIFY(!InterfaceLanguage::save(blocked, QStringLiteral("de"), &error));
    QVERIFY(!error.isEmpty());
}

void tst_InterfaceLanguage::installsQtsOwnTranslations_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");

    // The cancel column is Qt's own text for "Cancel" once that language is installed.
    QTest::newRow("German") << "de"
                            << "Abbrechen";
    QTest::newRow("French") << "fr"
                            << "Annuler";
    QTest::newRow("Portuguese, from pt_BR") << "pt"
                                            << "Cancelar";
    QTest::newRow("English") << "en"
                             << "Cancel";
    QTest::newRow("unknown: English") << "xx"
                                      << "Cancel";
}

void tst_InterfaceLanguage::installsQtsOwnTranslations()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);

    // Another language first: installing replaces it rather than stacking on it.
    InterfaceLanguage::install(QStringLiteral("es"));
    // This checks that Spanish really took effect before the switch.
    QCOMPARE(qtCancel(), QStringLiteral("Cancelar"));
    const QString installed = InterfaceLanguage::install(code);
    QCOMPARE(qtCancel(), cancel);
    // install returns the code it actually used, "en" for one it does not know, and
    // interfaceLanguage() reports the same.
    QCOMPARE(installed, InterfaceLanguage::codes().contains(code) ? code : QStringLiteral("en"));
    QCOMPARE(interfaceLanguage(), installed);
}

void tst_InterfaceLanguage::installsOurTranslations()
{
    // The built-in resource decides whether there is anything of the program's own to test.
    if (!QFile::exists(QStringLiteral(":/i18n/vorbly_de.qm")))
        QSKIP("the program has no German translation built in");
    InterfaceLanguage::install(QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("MenuBar", "&File"), QStringLiteral("&Datei"));
    InterfaceLanguage::install(QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("MenuBar", "&File"), QStringLiteral("&File"));
}

QTEST_GUILESS_MAIN(tst_InterfaceLanguage)
#include "tst_interfacelanguage.moc"
