// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/homophones.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <map>

namespace Homophones {

namespace {

// The group number counts every non-empty group read, even a one-word group that groups() leaves
// out.
struct Entry {
    QString sentence;
    int group = 0;
};

struct Table {
    QHash<QString, Entry> entries;
    QList<QStringList> groups;
};

// Lower-cases and turns U+2019 into an ASCII apostrophe, so "They’re" and "they're" find one
// entry.
QString key(const QString &word)
{
    QString folded = word.toLower();
    folded.replace(QChar(0x2019), QLatin1Char('\''));
    return folded;
}

// Only the part before the first hyphen counts: "en-GB" and "en-US" give "en", "fr" stays "fr",
// and any other language gives empty text, which means no table.
QString tableName(const QString &language)
{
    const QString base = language.section(QLatin1Char('-'), 0, 0).toLower();
    return base == QLatin1String("en") || base == QLatin1String("fr") ? base : QString();
}

// One word a line, a tab, its sentence; an empty line ends a group; '#' starts a comment.
Table read(const QString &name)
{
    Table table;
    QFile file(QStringLiteral(":/homophones/homophones-%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    QStringList group;
    int groupNumber = 0;
    // A one-word group keeps its entry for sentence() and contains() but is not listed in groups;
    // its number is still used up, so soundAlike never joins it to the next group.
    const auto endGroup = [&] {
        if (group.size() > 1)
            table.groups.append(group);
        if (!group.isEmpty())
            ++groupNumber;
        group.clear();
    };
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Only a '#' at the very start of a line makes a comment, and a comment line does not end
        // the group.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed().isEmpty()) {
            endGroup();
            continue;
        }
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString word = line.left(tab).trimmed();
        const QString sentence = tab < 0 ? QString() : line.mid(tab + 1).trimmed();
        // A line without a tab, or with an empty word or sentence, is skipped without ending the
        // group.
        if (word.isEmpty() || sentence.isEmpty())
            continue;
        // A word read again replaces its earlier entry and takes the later group number.
        table.entries.insert(key(word), {sentence, groupNumber});
        group.append(word);
    }
    endGroup();
    return table;
}

const Table *table(const QString &language)
{
    const QString name = tableName(language);
    if (name.isEmpty())
        return nullptr;
    // Read once per language for the run; the game and the word list may ask from
    // different threads in tests.
    static QMutex lock;
    // Tables are only ever added, and std::map keeps element addresses across later insertions, so
    // the returned pointer still holds after the lock is released.
    static std::map<QString, Table> tables;
    const QMutexLocker locker(&lock);
    auto found = tables.find(name);
    if (found == tables.end())
        found = tables.emplace(name, read(name)).first;
    return &found->second;
}

} // namespace

QList<QStringList> groups(const QString &language)
{
    const Table *known = table(language);
    return known ? known->groups : QList<QStringList>();
}

QString sentence(const QString &word, const QString &language)
{
    const Table *known = table(language);
    return known ? known->entries.value(key(word)).sentence : QString();
}

bool contains(const QString &word, const QString &language)
{
    const Table *known = table(language);
    return known && known->entries.contains(key(word));
}

bool soundAlike(const QString &a, const QString &b, const QString &language)
{
    const Table *known = table(language);
    // Equal keys give false, so a word never sounds alike with itself or with a case variant of
    // itself.
    if (!known || key(a) == key(b))
        return false;
    const auto first = known->entries.constFind(key(a));
    const auto second = known->entries.constFind(key(b));
    return first != known->entries.cend() && second != known->entries.cend() &&
           first->group == second->group;
}

} // namespace Homophones
