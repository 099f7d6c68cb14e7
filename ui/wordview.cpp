// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wordview.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws a line under every row: the list's horizontal grid.
class GridLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the item as usual, then draws a line in the palette's Midlight colour along the
    // bottom edge of the item's rectangle, so every row ends with a separator.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // Saving and restoring keeps the pen change from leaking into the painting of the next
        // item, which shares this painter.
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

} // namespace

// Makes the table behave as a one-column list box. The hidden horizontal header still stretches
// its last section, so the single column fills the view's width.
WordView::WordView(QWidget *parent)
    : QTableView(parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // With fixed sections, every row takes the header's default section size, which fitRowsToFont
    // sets.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setWordWrap(false);
    // Tab moves focus out of the view instead of stepping between cells.
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new GridLineDelegate(this));
}

// A font or style change makes the row height stale. A visible view refits at once; a hidden one
// waits for showEvent.
void WordView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_rowsFitted = false;
        if (isVisible())
            fitRowsToFont();
    }
}

void WordView::showEvent(QShowEvent *event)
{
    // Refitting before the base show handling lets the rows get their height before the view first
    // appears.
    if (!m_rowsFitted)
        fitRowsToFont();
    QTableView::showEvent(event);
}

QModelIndex WordView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // In a table, Home and End without Control move to the first or last column of the current
    // row, so in a single column they would not move at all. Adding Control moves to the first or
    // last row instead.
    if (cursorAction == MoveHome || cursorAction == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(cursorAction, modifiers);
}

// Every row is as high as the delegate makes a row of text in the view's font.
void WordView::fitRowsToFont()
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    // The style is asked for the size of an item with display text, in the view's font. The sample
    // text has a tall letter and a descending one.
    option.text = QStringLiteral("Wg");
    const int height =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    // Lowering the minimum keeps the header's own minimum section size from holding rows taller
    // than the computed height.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
    m_rowsFitted = true;
}
