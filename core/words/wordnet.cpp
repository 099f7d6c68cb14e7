// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/wordnet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// No line of the database is near this long; a longer one is not read whole.
constexpr qint64 LongestLine = 64 * 1024;

constexpr const char *PartsOfSpeech[] = {"noun", "verb", "adj", "adv"};

QByteArray firstField(const QByteArray &line)
{
    const qsizetype space = line.indexOf(' ');
    return space < 0 ? line.trimmed() : line.left(space);
}

// The line of a sorted index file whose first field is key: a binary search over the bytes,
// each step reading the first whole line after its middle.
std::optional<QByteArray> findLine(QFile &file, const QByteArray &key)
{
    qint64 low = 0;
    qint64 high = file.size();
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        // The first line that starts at middle or after it.
        if (middle > low) {
            if (!file.seek(middle - 1))
                return std::nullopt;
            file.readLine(LongestLine);
        } else if (!file.seek(middle)) {
            return std::nullopt;
        }
        const qint64 start = file.pos();
        if (start >= high) {
            high = middle;
            continue;
        }
        const QByteArray line = file.readLine(LongestLine);
        if (line.isEmpty())
            return std::nullopt;
        const int order = firstField(line).compare(key);
        if (order == 0)
            return line;
        if (order < 0)
            low = file.pos();
        else
            high = start;
    }
    return std::nullopt;
}

QString spokenMeaning(const QByteArray &dataLine, const QString &word)
{
    const qsizetype bar = dataLine.indexOf('|');
    if (bar < 0)
        return {};
    const QString gloss = QString::fromUtf8(dataLine.mid(bar + 1)).trimmed();
    // "definition; \"example one\"; \"example two\""
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    const QRegularExpression wholeWord(
        QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
        QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch &match : quoted.globalMatch(gloss)) {
        const QString example = match.captured(1).trimmed();
        if (example.contains(wholeWord))
            return example;
    }
    const qsizetype quote = gloss.indexOf(QLatin1Char('"'));
    QString definition = (quote < 0 ? gloss : gloss.left(quote)).trimmed();
    while (definition.endsWith(QLatin1Char(';')))
        definition.chop(1);
    return definition.trimmed();
}

} // namespace

WordNet::WordNet(const QString &folder)
    : m_folder(folder)
{}

std::optional<QString> WordNet::meaning(const QString &word) const
{
    // Index entries are lower case, with underscores for spaces.
    const QByteArray key =
        word.trimmed().toLower().replace(QLatin1Char(' '), QLatin1Char('_')).toUtf8();
    if (key.isEmpty() || key.contains('\n'))
        return std::nullopt;
    const QDir folder(m_folder);
    for (const char *part : PartsOfSpeech) {
        QFile index(folder.filePath(QStringLiteral("index.%1").arg(QLatin1String(part))));
        if (!index.open(QIODevice::ReadOnly))
            continue;
        const std::optional<QByteArray> line = findLine(index, key);
        if (!line)
            continue;
        // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offset...
        const QList<QByteArray> fields = line->simplified().split(' ');
        if (fields.size() < 4)
            continue;
        bool ok = false;
        const int pointers = fields.at(3).toInt(&ok);
        const qsizetype firstOffset = 4 + qsizetype(pointers) + 2;
        if (!ok || pointers < 0 || firstOffset >= fields.size())
            continue;
        const qint64 offset = fields.at(firstOffset).toLongLong(&ok);
        QFile data(folder.filePath(QStringLiteral("data.%1").arg(QLatin1String(part))));
        if (!ok || !data.open(QIODevice::ReadOnly) || !data.seek(offset))
            continue;
        const QByteArray dataLine = data.readLine(LongestLine);
        // The offset is the line's first field: a mismatch is a damaged or foreign file.
        if (firstField(dataLine) != fields.at(firstOffset))
            continue;
        const QString meaning = spokenMeaning(dataLine, word.trimmed());
        if (!meaning.isEmpty())
            return meaning;
    }
    return std::nullopt;
}
