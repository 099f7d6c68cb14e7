// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/builtinsets.h"

#include <QCoreApplication>
#include <QResource>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <mutex>

namespace {

struct Set {
    const char *code;
    const char *name;
    const char *resource;
    // Plain a-z: read as Latin-1, which widens each byte to one character.
    bool ascii;
    std::array<const char *, 6> easyWords;
};

// en-US first: it stands in for a language without a set.
const Set Sets[] = {
    {"en-US",
     QT_TRANSLATE_NOOP("Languages", "English (US)"),
     ":/words/words.txt",
     true,
     {"cat", "hat", "mom", "dad", "one", "two"}},
    {"en-GB",
     QT_TRANSLATE_NOOP("Languages", "English (UK)"),
     ":/words/words-en-GB.txt",
     true,
     {"cat", "hat", "mum", "dad", "one", "two"}},
    {"de",
     QT_TRANSLATE_NOOP("Languages", "German"),
     ":/words/words-de.txt",
     false,
     {"Hut", "Tag", "Zug", "Eis", "Bus", "Ohr"}},
    {"fr",
     QT_TRANSLATE_NOOP("Languages", "French"),
     ":/words/words-fr.txt",
     false,
     {"ami", "mer", "roi", "feu", "sel", "sol"}},
    {"es",
     QT_TRANSLATE_NOOP("Languages", "Spanish"),
     ":/words/words-es.txt",
     false,
     {"sol", "mar", "pan", "uno", "dos", "luz"}},
    {"it",
     QT_TRANSLATE_NOOP("Languages", "Italian"),
     ":/words/words-it.txt",
     false,
     {"tre", "due", "uno", "zio", "oca", "ape"}},
    {"pt",
     QT_TRANSLATE_NOOP("Languages", "Portuguese"),
     ":/words/words-pt.txt",
     false,
     {"sol", "mar", "pai", "mãe", "tio", "céu"}},
    {"nl",
     QT_TRANSLATE_NOOP("Languages", "Dutch"),
     ":/words/words-nl.txt",
     false,
     {"kat", "vis", "bal", "pop", "een", "zes"}},
};
constexpr std::size_t SetCount = std::size(Sets);

std::size_t indexOf(const QString &language)
{
    for (std::size_t i = 0; i < SetCount; ++i) {
        if (language == QLatin1String(Sets[i].code))
            return i;
    }
    return 0;
}

// The set as stored: words separated by CR. The en-US set is stored uncompressed, so for
// it this copies nothing; the others are unpacked.
QByteArray storedSet(const Set &set)
{
    return QResource(QString::fromLatin1(set.resource)).uncompressedData();
}

// The words of a set as strings that refer into its decoded text instead of owning a copy
// each: text must outlive them.
QStringList wordsReferringInto(const QString &text)
{
    QStringList words;
    if (text.isEmpty())
        return words;
    // Words of the sets average about nine letters.
    words.reserve(text.size() / 8);
    const QStringView all(text);
    qsizetype word = 0;
    for (;;) {
        const qsizetype separator = all.indexOf(u'\r', word);
        const qsizetype stop = separator < 0 ? all.size() : separator;
        words.append(QString::fromRawData(text.constData() + word, stop - word));
        if (separator < 0)
            break;
        word = separator + 1;
    }
    return words;
}

// A set never changes during a run: it is decoded once into one block of text, which must
// outlive the words, and the words refer into it, which spares tens of thousands of small
// allocations.
QStringList loadSet(const Set &set, QString &text)
{
    const QByteArray bytes = storedSet(set);
    text = set.ascii ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
    return wordsReferringInto(text);
}

} // namespace

namespace BuiltInSets {

QString displayName(const Language &language)
{
    return QCoreApplication::translate("Languages", language.name.toUtf8().constData());
}

QList<Language> languages()
{
    QList<Language> all;
    all.reserve(qsizetype(SetCount));
    for (const Set &set : Sets)
        all.append({QLatin1String(set.code), QLatin1String(set.name)});
    return all;
}

bool hasSet(const QString &language)
{
    return std::any_of(std::begin(Sets), std::end(Sets),
                       [&](const Set &set) { return language == QLatin1String(set.code); });
}

QStringList words(const QString &language)
{
    static std::once_flag once[SetCount];
    static QString texts[SetCount];
    static QStringList loaded[SetCount];
    const std::size_t i = indexOf(language);
    std::call_once(once[i], [i] { loaded[i] = loadSet(Sets[i], texts[i]); });
    return loaded[i];
}

QStringList easyWords(const QString &language)
{
    QStringList words;
    for (const char *word : Sets[indexOf(language)].easyWords)
        words.append(QString::fromUtf8(word));
    return words;
}

bool isBuiltInSetFile(const QByteArray &bytes, const QString &language)
{
    if (!hasSet(language))
        return false;
    // The stored set with each CR a line feed, and one more after the last word. Its size is
    // known without unpacking it: a list of another size is told apart at no cost.
    const Set &set = Sets[indexOf(language)];
    if (bytes.size() != QResource(QString::fromLatin1(set.resource)).uncompressedSize() + 1 ||
        !bytes.endsWith('\n'))
        return false;
    const QByteArray stored = storedSet(set);
    if (stored.isEmpty() || bytes.size() != stored.size() + 1)
        return false;
    char block[4096];
    for (qsizetype at = 0; at < stored.size(); at += qsizetype(sizeof block)) {
        const qsizetype n = std::min(qsizetype(sizeof block), stored.size() - at);
        const char *from = stored.constData() + at;
        std::transform(from, from + n, block, [](char c) { return c == '\r' ? '\n' : c; });
        if (std::memcmp(block, bytes.constData() + at, size_t(n)) != 0)
            return false;
    }
    return true;
}

QString languageForEnvironment()
{
    QByteArray locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qgetenv(name);
        if (!locale.isEmpty())
            break;
    }
    // language[_territory][.codeset][@modifier]
    const qsizetype end = std::min(locale.indexOf('.') < 0 ? locale.size() : locale.indexOf('.'),
                                   locale.indexOf('@') < 0 ? locale.size() : locale.indexOf('@'));
    const QByteArray name = locale.left(end);
    const qsizetype underscore = name.indexOf('_');
    const QByteArray language = underscore < 0 ? name : name.left(underscore);
    const QByteArray territory = underscore < 0 ? QByteArray() : name.mid(underscore + 1);
    if (language == "en")
        return QLatin1String(territory == "GB" ? "en-GB" : "en-US");
    const QString code = QString::fromLatin1(language);
    // "en-US" and "en-GB" are no locale names: only the bare languages match here.
    if (!code.contains(u'-') && hasSet(code))
        return code;
    return QLatin1String(Fallback);
}

} // namespace BuiltInSets
