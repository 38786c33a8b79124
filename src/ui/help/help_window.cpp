/*
 * Shows the ReadMe or the hints in one help window, and the note on the author in a message box.
 * The two documents take turns in the same list, so the window remembers which language's ReadMe
 * the list holds and fills it again when that no longer fits. Filling also records the row of the
 * last heading, on which the scroll range depends, and fits the window to the widest line.
 */
#include "ui/help/help_window.h"

#include "docs/documents.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"

#include <QApplication>
#include <QScrollBar>

namespace tornivo {

namespace {

class HelpWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Help;

    explicit HelpWindow(Desk &desk) : ChildWindow(desk, id, {}, {{610, 429}, colours::darkGrey})
    {
        // Lines of prose in the fixed-pitch font would be too wide for a small screen.
        m_lines->setFont(QApplication::font());
        m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Qt works out the range anew when the list's contents or size change, which would undo
        // the raised maximum.
        connect(m_lines->verticalScrollBar(), &QScrollBar::rangeChanged, this,
                &HelpWindow::letLastChapterReachTop);
        setContent(column({m_lines}));
    }

    void showChapter(int chapter)
    {
        setTitle(texts()[Msg::ReadMeTitle]);
        // Other chapters of a ReadMe already in the list need no more than scrolling. After the
        // hints there is no language to match, so the list is filled again.
        if (m_readMeLanguage != texts().language() || width() < m_fittedWidth) {
            fill(readMe(texts().language()));
            m_readMeLanguage = texts().language();
        }
        m_lines->scrollToTopRow(m_lines->rowOf(chapter));
    }

    void showHints()
    {
        setTitle("Hints");
        fill(hints());
        m_readMeLanguage.reset();
        m_lines->scrollToTop();
    }

private:
    void fill(const Document &document)
    {
        m_lines->clear();
        m_lastHeadingRow = 0;
        for (const DocumentLine &line : document) {
            m_lines->addLine(line.text, line.chapter);
            if (line.chapter > 0) {
                m_lastHeadingRow = m_lines->count() - 1;
                // Headings are made to stand out by being selected, hence the list's
                // ExtendedSelection.
                m_lines->item(m_lastHeadingRow)->setSelected(true);
            }
        }
        fitWidthToLines();
        m_lines->setFocus();
    }

    void fitWidthToLines()
    {
        int widest = 0;
        for (int row = 0; row < m_lines->count(); ++row)
            widest = std::max(widest, m_lines->sizeHintForIndex(m_lines->model()->index(row, 0)).width());
        // Half of the growth goes to the left, so that the window widens about its middle: lines
        // of 700 pixels in a viewport of 600 move it 50 to the left and add 100. Narrower lines
        // give a negative growth and shrink it.
        const int growth = widest - m_lines->viewport()->width();
        setGeometry(x() - growth / 2, y(), width() + growth, height());
        fitToContent();
        // Read back after fitToContent(), which may hold the window to the workspace. Measured
        // against the width wished for, a window so held would be filled again at each chapter.
        m_fittedWidth = width();
    }

    /// A list stops scrolling at its last full page, and the last chapters are shorter than that.
    void letLastChapterReachTop()
    {
        QScrollBar *bar = m_lines->verticalScrollBar();
        // With the last heading in row 490 and a maximum of 470, the maximum becomes 490. This
        // emits rangeChanged once more, but the second call changes nothing and the recursion
        // ends.
        bar->setMaximum(std::max(bar->maximum(), m_lastHeadingRow));
    }

    LineList *m_lines = new LineList("lines", QAbstractItemView::ExtendedSelection);
    std::optional<Language> m_readMeLanguage; ///< Nothing unless the list holds the ReadMe.
    int m_lastHeadingRow = 0;
    int m_fittedWidth = 0;
};

} // namespace

void showReadMe(Desk &desk, int chapter)
{
    desk.show<HelpWindow>()->showChapter(chapter);
}

void showHints(Desk &desk)
{
    desk.show<HelpWindow>()->showHints();
}

void showAuthor(Desk &desk)
{
    desk.dialogs().tell("The Tornivo developers\n\n"
                        "Made for the people who run tournaments.\n"
                        "The project's README tells more about the program.",
                        "The Author");
}

} // namespace tornivo
