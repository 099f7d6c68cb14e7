// SPDX-License-Identifier: GPL-3.0-or-later
// Any text on any page with made-up font metrics: the printed pages hold every character
// of the text but spaces, in order, in lines that fit the width, never more lines than fit.

#include "core/help/pagination.h"
#include "fuzz/check.h"

#include <QTextBoundaryFinder>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

QString withoutSpaces(const QString &text)
{
    QString kept;
    for (QChar c : text)
        if (!c.isSpace())
            kept.append(c);
    return kept;
}

// Grapheme boundaries inside a line. Counted after a letter, as the line stood in its
// paragraph: Qt splits a spacing mark from the character before it at the very start of a
// text.
qsizetype innerBoundaries(const QString &line)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, u'o' + line);
    finder.setPosition(1);
    qsizetype count = 0;
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < line.size() + 1;
         at = finder.toNextBoundary())
        ++count;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Page, line height and eight character widths, then the text as UTF-16.
    constexpr size_t Header = 11;
    if (size < Header)
        return 0;
    const Pagination::Block block{qreal(data[0]), qreal(data[1]) * 4};
    const qreal lineHeight = qreal(data[2]) / 4;
    qreal widths[8];
    for (int i = 0; i < 8; ++i)
        widths[i] = qreal(data[3 + i]) / 16;
    QString text(qsizetype((size - Header) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + Header, size_t(text.size()) * sizeof(QChar));

    // Additive, as a font without kerning: a few characters may be as wide as nothing.
    const Pagination::Advance advance = [&widths](const QString &piece) {
        qreal width = 0;
        for (QChar c : piece)
            width += widths[c.unicode() % 8];
        return width;
    };
    const QList<QStringList> pages = Pagination::paginate(text, block, lineHeight, advance);

    FUZZ_CHECK(!pages.isEmpty());
    const qreal fit = lineHeight > 0 ? std::floor(block.height / lineHeight + 1e-9) : 0;
    QString printed;
    for (const QStringList &page : pages) {
        FUZZ_CHECK(!page.isEmpty() || pages.size() == 1);
        if (lineHeight > 0)
            FUZZ_CHECK(page.size() <= qMax<qreal>(1, fit));
        for (const QString &line : page) {
            FUZZ_CHECK(!line.contains(u'\r'));
            // Only a line of one character, that no page is wide enough for, may be wider.
            FUZZ_CHECK(advance(line) <= block.width || innerBoundaries(line) == 0);
            printed += line;
        }
    }
    FUZZ_CHECK(withoutSpaces(printed) == withoutSpaces(text));
    return 0;
}
