// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The meanings of English words from WordNet's database as installed on the system (Debian's
// wordnet-base): read where it lies, a binary search over each sorted index file and one
// read from a data file per word, so a look-up costs a few dozen small reads and nothing is
// loaded ahead. Without the files every word has no meaning.
class WordNet final {
public:
    static constexpr char DefaultFolder[] = "/usr/share/wordnet";

    explicit WordNet(const QString &folder = QLatin1String(DefaultFolder));

    // For the word's first sense (nouns first, then verbs, adjectives, adverbs): an example
    // sentence that uses the word when the sense has one, else its definition. nullopt for
    // a word WordNet does not have.
    std::optional<QString> meaning(const QString &word) const;

private:
    QString m_folder;
};
