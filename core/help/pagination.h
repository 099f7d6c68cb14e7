// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Splits a text into printed pages: paragraphs at carriage returns, lines wrapped at spaces
// to a width, and as many whole lines per page as fit a height. Works on any font metrics,
// given as the advance width of a piece of text and the height of a line.
namespace Pagination {

using Advance = std::function<qreal(const QString &)>;

struct Block {
    qreal width = 0;
    qreal height = 0;
};

// The lines of one paragraph (text without carriage returns) wrapped to `width`. Spaces at
// a break are dropped; a word wider than the line is broken between characters. An empty
// paragraph gives one empty line.
QStringList wrap(const QString &paragraph, qreal width, const Advance &advance);

// The lines of each page, at least one page. Blank lines at the very end are not printed,
// so no page holds nothing but blank lines after the last text.
QList<QStringList> paginate(const QString &text, Block block, qreal lineHeight,
                            const Advance &advance);

} // namespace Pagination
