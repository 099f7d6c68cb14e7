// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/espeakrenderer.h"

#include <QTest>

#include <cmath>

namespace {

const qint16 *samplesOf(const RenderedSpeech &speech)
{
    return reinterpret_cast<const qint16 *>(speech.samples.constData());
}

qsizetype sampleCount(const RenderedSpeech &speech)
{
    return speech.samples.size() / qsizetype(sizeof(qint16));
}

int durationMs(const RenderedSpeech &speech)
{
    return speech.sampleRate > 0 ? int(sampleCount(speech) * 1000 / speech.sampleRate) : 0;
}

double rms(const RenderedSpeech &speech)
{
    double sum = 0;
    for (qsizetype i = 0; i < sampleCount(speech); ++i)
        sum += double(samplesOf(speech)[i]) * samplesOf(speech)[i];
    return sampleCount(speech) > 0 ? std::sqrt(sum / double(sampleCount(speech))) : 0;
}

// Milliseconds before the first sample that is clearly sound.
int leadingSilenceMs(const RenderedSpeech &speech)
{
    qsizetype first = 0;
    while (first < sampleCount(speech) && std::abs(int(samplesOf(speech)[first])) < 1000)
        ++first;
    return int(first * 1000 / speech.sampleRate);
}

bool sameLength(int ms, int reference)
{
    return std::abs(ms - reference) <= reference / 20;
}

const QString year = QStringLiteral("1999");

// Full-scale speech has an RMS in the thousands; a silent or near-silent render is far below.
constexpr double audible = 300;

} // namespace

class tst_EspeakRenderer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wordIsSpokenInEachLanguage_data();
    void wordIsSpokenInEachLanguage();
    void slowestRateIsClearlyLonger_data();
    void slowestRateIsClearlyLonger();
    void chosenVoiceIsTheOneThatSpeaks();
    void unknownLanguageOrVoiceIsRefused_data();
    void unknownLanguageOrVoiceIsRefused();
    void markupIsReadAsText_data();
    void markupIsReadAsText();
    void emptyAndHugeTextAreSafe();
};

void tst_EspeakRenderer::initTestCase()
{
    QVERIFY2(EspeakRenderer::isAvailable(), "espeak-ng or its data did not load");
}

void tst_EspeakRenderer::wordIsSpokenInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");

    // A letter outside ASCII wherever the language has one: read in the wrong encoding it
    // becomes a row of symbol names, far longer than the word.
    QTest::newRow("en-US") << "en-US"
                           << "spelling";
    QTest::newRow("en-GB") << "en-GB"
                           << "colour";
    QTest::newRow("de") << "de" << QStringLiteral("Straße");
    QTest::newRow("fr") << "fr" << QStringLiteral("élève");
    QTest::newRow("es") << "es" << QStringLiteral("niño");
    QTest::newRow("it") << "it" << QStringLiteral("perché");
    QTest::newRow("pt") << "pt" << QStringLiteral("coração");
    QTest::newRow("nl") << "nl" << QStringLiteral("één");
}

void tst_EspeakRenderer::wordIsSpokenInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, word);

    EspeakRenderer renderer;
    QVERIFY(!renderer.voices(language).isEmpty());
    QVERIFY(renderer.setVoice(language, {}));
    const RenderedSpeech speech = renderer.render(word, 0);

    QVERIFY(speech.sampleRate > 0);
    QVERIFY2(rms(speech) > audible, qPrintable(QString::number(rms(speech))));
    QVERIFY2(durationMs(speech) >= 200 && durationMs(speech) <= 1500,
             qPrintable(QString::number(durationMs(speech))));
    QVERIFY2(leadingSilenceMs(speech) <= 30, qPrintable(QString::number(leadingSilenceMs(speech))));
}

void tst_EspeakRenderer::slowestRateIsClearlyLonger_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");

    QTest::newRow("en-US") << "en-US"
                           << "necessary";
    QTest::newRow("de") << "de"
                        << "Schmetterling";
}

void tst_EspeakRenderer::slowestRateIsClearlyLonger()
{
    QFETCH(QString, language);
    QFETCH(QString, word);

    EspeakRenderer renderer;
    QVERIFY(renderer.setVoice(language, {}));
    const int slowest = durationMs(renderer.render(word, -1));
    const int normal = durationMs(renderer.render(word, 0));
    const int fastest = durationMs(renderer.render(word, 1));

    QVERIFY(normal > 0);
    QVERIFY2(slowest > normal * 3 / 2 && fastest < normal,
             qPrintable(QStringLiteral("%1 %2 %3").arg(slowest).arg(normal).arg(fastest)));
}

void tst_EspeakRenderer::chosenVoiceIsTheOneThatSpeaks()
{
    // Two renderers share espeak-ng's one loaded voice; each must still speak with its own.
    // A year is said about half as long again in German as in English, while two renders
    // of the same text differ by a few samples only (espeak-ng's noise is not repeatable).
    EspeakRenderer english;
    EspeakRenderer german;
    QVERIFY(german.setVoice(QStringLiteral("de"), {}));

    const int first = durationMs(english.render(year, 0));
    const int other = durationMs(german.render(year, 0));
    const int again = durationMs(english.render(year, 0));

    QVERIFY(first > 0);
    QVERIFY2(sameLength(again, first) && other > first * 6 / 5,
             qPrintable(QStringLiteral("%1 %2 %3").arg(first).arg(other).arg(again)));

    // A voice other than the default can be chosen by the name voices() gives.
    EspeakRenderer portuguese;
    const QStringList portugueseVoices = portuguese.voices(QStringLiteral("pt"));
    QVERIFY2(portugueseVoices.size() >= 2, qPrintable(portugueseVoices.join(QLatin1Char(','))));
    QVERIFY(portuguese.setVoice(QStringLiteral("pt"), portugueseVoices.at(1)));
    QVERIFY(rms(portuguese.render(QStringLiteral("cidade"), 0)) > audible);
}

void tst_EspeakRenderer::unknownLanguageOrVoiceIsRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<bool>("hasVoices");

    QTest::newRow("unknown language") << "xx" << QString() << false;
    QTest::newRow("no language") << QString() << QString() << false;
    QTest::newRow("unknown voice") << "de"
                                   << "Nobody" << true;
    QTest::newRow("voice of another language") << "de"
                                               << "Dutch" << true;
}

void tst_EspeakRenderer::unknownLanguageOrVoiceIsRefused()
{
    QFETCH(QString, language);
    QFETCH(QString, voice);
    QFETCH(bool, hasVoices);

    EspeakRenderer renderer;
    QVERIFY(renderer.setVoice(QStringLiteral("de"), {}));
    const int before = durationMs(renderer.render(year, 0));

    QCOMPARE(!renderer.voices(language).isEmpty(), hasVoices);
    QVERIFY(!renderer.setVoice(language, voice));
    // A refused choice leaves the voice as it was, the German one that says the year longest.
    const int after = durationMs(renderer.render(year, 0));
    QVERIFY2(before > 0 && sameLength(after, before),
             qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
}

void tst_EspeakRenderer::markupIsReadAsText_data()
{
    QTest::addColumn<QString>("text");

    // As markup or phonemes each would be silent or a single sound; the control character
    // starts espeak-ng's embedded command that sets the volume to 0 for good.
    QTest::newRow("SSML element") << "<speak></speak>";
    QTest::newRow("SSML break") << "<break time=\"3s\"/>";
    QTest::newRow("phoneme brackets") << "[[a]]";
    QTest::newRow("control characters") << QStringLiteral("\u00010A word");
}

void tst_EspeakRenderer::markupIsReadAsText()
{
    QFETCH(QString, text);

    EspeakRenderer renderer;
    const RenderedSpeech speech = renderer.render(text, 0);
    QVERIFY2(rms(speech) > audible, qPrintable(QString::number(rms(speech))));
    QVERIFY2(durationMs(speech) >= 200, qPrintable(QString::number(durationMs(speech))));
}

void tst_EspeakRenderer::emptyAndHugeTextAreSafe()
{
    EspeakRenderer renderer;
    QVERIFY(renderer.render(QString(), 0).isEmpty());
    QVERIFY(renderer.render(QStringLiteral("  \n "), 0).isEmpty());

    // Cut to its first few hundred characters: about 125 words.
    const RenderedSpeech huge = renderer.render(QStringLiteral("word ").repeated(200000), 1);
    QVERIFY(!huge.isEmpty());
    QVERIFY2(durationMs(huge) < 60000, qPrintable(QString::number(durationMs(huge))));
}

QTEST_GUILESS_MAIN(tst_EspeakRenderer)
#include "tst_espeakrenderer.moc"
