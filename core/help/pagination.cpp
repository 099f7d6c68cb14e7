// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/help/pagination.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Pagination {

namespace {

bool isSpace(QChar c)
{
    return c == u' ';
}

// The longest run of whole characters of text[from, end) that fits the width, at least one
// character so that every line makes progress. Probes double in length before the binary
// search, so a huge word costs about one line's worth of measuring per line.
qsizetype fittingEnd(const QString &text, std::optional<QTextBoundaryFinder> &graphemes,
                     qsizetype from, qsizetype end, qreal width, const Advance &advance)
{
    auto nextBoundary = [&](qsizetype position) {
        if (!graphemes)
            graphemes.emplace(QTextBoundaryFinder::Grapheme, text);
        graphemes->setPosition(position);
        const qsizetype next = graphemes->toNextBoundary();
        return next < 0 || next > end ? end : next;
    };
    auto fits = [&](qsizetype position) {
        return advance(text.mid(from, position - from)) <= width;
    };

    if (end - from <= 256 && fits(end))
        return end;
    qsizetype good = nextBoundary(from); // one character always goes
    qsizetype step = 1;
    qsizetype bad = -1;
    while (good < end) {
        qsizetype probe = good;
        for (qsizetype i = 0; i < step && probe < end; ++i)
            probe = nextBoundary(probe);
        if (!fits(probe)) {
            bad = probe;
            break;
        }
        good = probe;
        step *= 2;
    }
    if (bad < 0)
        return good;
    // Binary search between the last fitting boundary and the first failing one.
    while (true) {
        qsizetype count = 0;
        for (qsizetype p = good; p < bad; p = nextBoundary(p))
            ++count;
        if (count <= 1)
            return good;
        qsizetype middle = good;
        for (qsizetype i = 0; i < count / 2; ++i)
            middle = nextBoundary(middle);
        if (fits(middle))
            good = middle;
        else
            bad = middle;
    }
}

} // namespace

QStringList wrap(const QString &paragraph, qreal width, const Advance &advance)
{
    QStringList lines;
    const qsizetype length = paragraph.size();
    std::optional<QTextBoundaryFinder> graphemes; // made only for a word that must break
    qsizetype brokenWordEnd = -1; // where the word broken at the last line's end ends
    qsizetype start = 0;
    while (true) {
        // The line runs from `start`; `end` is the end of its last whole word so far.
        qsizetype end = -1;
        qsizetype next = start;
        while (next < length) {
            qsizetype wordStart = next;
            while (wordStart < length && isSpace(paragraph.at(wordStart)))
                ++wordStart;
            if (wordStart == length)
                break;
            qsizetype wordEnd = wordStart < brokenWordEnd ? brokenWordEnd : wordStart;
            while (wordEnd < length && !isSpace(paragraph.at(wordEnd)))
                ++wordEnd;
            if (end < 0) {
                // The first word: measured piecewise, so that a huge word is broken where
                // the width runs out without measuring all of it for every line.
                const qsizetype fitted =
                    fittingEnd(paragraph, graphemes, start, wordEnd, width, advance);
                if (fitted < wordEnd) {
                    end = fitted;
                    next = fitted;
                    brokenWordEnd = wordEnd;
                    break;
                }
            } else if (advance(paragraph.mid(start, wordEnd - start)) > width) {
                next = wordStart;
                break;
            }
            end = wordEnd;
            next = wordEnd;
        }
        if (end < 0) {
            // Nothing but spaces left: an empty paragraph, or its trailing spaces.
            if (lines.isEmpty())
                lines.append(QString());
            return lines;
        }
        lines.append(paragraph.mid(start, end - start));
        while (next < length && isSpace(paragraph.at(next)))
            ++next;
        if (next >= length)
            return lines;
        start = next;
    }
}

QList<QStringList> paginate(const QString &text, Block block, qreal lineHeight,
                            const Advance &advance)
{
    QStringList lines;
    if (!text.isEmpty()) {
        QStringList paragraphs = text.split(u'\r');
        // A carriage return ends a line; it does not begin one after the last.
        if (paragraphs.size() > 1 && paragraphs.constLast().isEmpty())
            paragraphs.removeLast();
        for (const QString &paragraph : std::as_const(paragraphs))
            lines += wrap(paragraph, block.width, advance);
    }
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();

    // A line taller than the block still gets a page of its own, so printing ends.
    qsizetype perPage = lines.size();
    if (lineHeight > 0) {
        const qreal fit = std::floor(block.height / lineHeight + 1e-9);
        perPage = fit < 1 ? 1 : static_cast<qsizetype>(std::min<qreal>(fit, 1e9));
    }
    perPage = std::max<qsizetype>(perPage, 1);

    QList<QStringList> pages;
    for (qsizetype i = 0; i < lines.size(); i += perPage)
        pages.append(lines.mid(i, perPage));
    if (pages.isEmpty())
        pages.append(QStringList());
    return pages;
}

} // namespace Pagination
