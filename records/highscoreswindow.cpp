// The High Scores window: four lists and the record labels, drawn from a
// HighScoresForm, which holds the contents and runs the handlers.
#include "records/highscoreswindow.h"

#include "platform/background.h"
#include "platform/classicfonts.h"
#include "platform/twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyledItemDelegate>

#include <utility>

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry, QRgb background,
                  Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Labels may show a player's name or word, which must never be taken as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Too long a caption breaks onto a second line rather than being cut.
    label->setWordWrap(true);
    setBackground(label, background);
    // The window's navy must not reach the text.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// Draws one row as selected without selecting it. Every list shows the chosen
// row this way: a selection would send a screen reader a burst of state
// changes from every list at each key, for a row it already hears read whole
// from the rank list as that row gets the focus.
class MarkedRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int marked = -1;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() == marked)
            option->state |= QStyle::State_Selected;
    }
};

constexpr int RankCount = 10;

constexpr QRgb Navy = 0x000080;
constexpr QRgb Cyan = 0x00FFFF;
constexpr QRgb LightCyan = 0x80FFFF;

} // namespace

HighScoresWindow::HighScoresWindow(std::shared_ptr<HighScoresForm> form, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_form(std::move(form))
{
    setObjectName(QStringLiteral("frm_HighScores"));
    setWindowTitle(tr("High Scores"));
    setBackground(this, Navy);
    // The window's place is that of its client area.
    setGeometry(Twips::rect(2385, 2610, 5880, 3180));
    setFont(ClassicFonts::sansSerif(8.25));

    makeLabel(this, "lbl_rank", tr("Rank"), Twips::rect(120, 240, 615, 255), Cyan, Qt::AlignHCenter);
    makeLabel(this, "lbl_name", tr("Name"), Twips::rect(840, 240, 2535, 255), Cyan, Qt::AlignHCenter);
    makeLabel(this, "lbl_Score", tr("Score"), Twips::rect(3600, 240, 735, 255), Cyan, Qt::AlignHCenter);
    makeLabel(this, "Label1", tr("Date"), Twips::rect(4560, 240, 1095, 255), Cyan, Qt::AlignHCenter);
    makeLabel(this, "lbl_Longest", tr("Longest Word    :"), Twips::rect(240, 2640, 735, 375), Cyan,
              Qt::AlignLeft);
    m_longWord = makeLabel(this, "lbl_LongWord", m_form->lbl_LongWord, Twips::rect(960, 2640, 2415, 375), LightCyan,
                           Qt::AlignHCenter);
    m_winner = makeLabel(this, "lbl_Winner", m_form->lbl_Winner, Twips::rect(3360, 2640, 2295, 375), LightCyan,
                         Qt::AlignHCenter);

    struct ListDesign
    {
        const char *name;
        const char *accessibleName;
        QRect geometry;
    };
    const ListDesign designs[ColumnCount] = {
        {"lst_rank", QT_TR_NOOP("Rank"), Twips::rect(240, 480, 375, 2010)},
        {"lst_Name", QT_TR_NOOP("Name"), Twips::rect(840, 480, 2535, 2010)},
        {"lst_Score", QT_TR_NOOP("Score"), Twips::rect(3600, 480, 735, 2010)},
        {"lst_Date", QT_TR_NOOP("Date"), Twips::rect(4560, 480, 1095, 2010)},
    };
    for (int c = 0; c < ColumnCount; ++c) {
        auto *list = new QListWidget(this);
        list->setObjectName(QLatin1String(designs[c].name));
        list->setAccessibleName(tr(designs[c].accessibleName));
        list->setGeometry(designs[c].geometry);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(false);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Ten rows always fit (fitRows), so a list never scrolls away from the
        // other three.
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setUniformItemSizes(true);
        // Lists are white on the navy window, whatever the window's palette says.
        QPalette palette = list->palette();
        palette.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
        list->setPalette(palette);
        m_lists[c] = list;
        list->setItemDelegate(new MarkedRowDelegate(list));
        const Column column = Column(c);
        if (c == Rank) {
            // The rank list's row is its current row, drawn as selected: a
            // selection would add a state change of the old and the new row to
            // each key's focus change, and a screen reader that reads them all
            // falls behind a player who holds Down.
            list->setSelectionMode(QAbstractItemView::NoSelection);
            connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    [this](const QModelIndex &row) {
                        // A click is taken when pressed, below, also on the row
                        // that is already current.
                        if (!m_rendering && QGuiApplication::mouseButtons() == Qt::NoButton)
                            rowClicked(Rank, row.row());
                    });
            connect(list, &QAbstractItemView::pressed, this,
                    [this](const QModelIndex &row) { rowClicked(Rank, row.row()); });
        } else {
            // Only the rank list takes the focus: one focus change per key.
            list->setFocusPolicy(Qt::NoFocus);
            connect(list, &QListWidget::itemSelectionChanged, this, [this, column] {
                const QList<QListWidgetItem *> selected = m_lists[column]->selectedItems();
                rowClicked(column, selected.isEmpty() ? -1 : m_lists[column]->row(selected.first()));
            });
        }
    }
    ClassicFonts::fitCaptions(this);
    // Every list has the same inside height, so the same rows.
    QListWidget *first = m_lists[Rank];
    m_rowHeight = (first->height() - 2 * first->frameWidth()) / RankCount;
    fitRows();
    render();
}

void HighScoresWindow::fitRows()
{
    // The widest text each column must show whole; names may be cut.
    const QString samples[ColumnCount] = {
        QStringLiteral("10"),
        QString(),
        QStringLiteral(" 32767"),
        QStringLiteral("00-00-0000"),
    };
    for (int c = 0; c < ColumnCount; ++c) {
        QListWidget *list = m_lists[c];
        // The item text keeps this margin on either side.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int width = list->width() - 2 * list->frameWidth() - 2 * margin;
        const QString &sample = samples[c];
        // A line fits the row and, where given, the sample fits the width.
        list->setFont(ClassicFonts::largestFitting(font(), [&](const QFont &f) {
            const QFontMetrics metrics(f, list);
            return metrics.height() <= m_rowHeight && (sample.isEmpty() || metrics.horizontalAdvance(sample) <= width);
        }));
    }
}

HighScoresForm::ListBox &HighScoresWindow::formList(Column column)
{
    switch (column) {
    case Rank: return m_form->lst_rank;
    case Name: return m_form->lst_Name;
    case Score: return m_form->lst_Score;
    case Date:
    case ColumnCount: break;
    }
    return m_form->lst_Date;
}

void HighScoresWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_rowHeight > 0)
        fitRows();
}

bool HighScoresWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        activate();
        if (!m_rowAnnounced) {
            m_rowAnnounced = true;
            focusSelectedRow();
        }
    } else if (event->type() == QEvent::WindowDeactivate) {
        m_active = false;
    }
    return QDialog::event(event);
}

void HighScoresWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Some platforms never activate a window (offscreen ones among them); the
    // showing then stands for the activation.
    activate();
    focusSelectedRow();
}

// The focus goes to the new entry's row, or to rank 1 when there is none, so
// that a screen reader reads it. A screen reader hears a row when it becomes
// current while its list has the focus in the active window: it is made
// current afresh, selection untouched, so that no click handler runs.
void HighScoresWindow::focusSelectedRow()
{
    QListWidget *list = m_lists[Rank];
    list->setFocus(Qt::OtherFocusReason);
    QItemSelectionModel *selection = list->selectionModel();
    QModelIndex row = list->currentIndex();
    if (!row.isValid())
        row = list->model()->index(0, 0);
    // Not a click: the row chosen stays as it is.
    m_rendering = true;
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    selection->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
    m_rendering = false;
}

void HighScoresWindow::hideEvent(QHideEvent *event)
{
    m_active = false;
    QDialog::hideEvent(event);
}

void HighScoresWindow::activate()
{
    if (m_active)
        return;
    m_active = true;
    m_form->Form_Activate();
    render();
}

void HighScoresWindow::rowClicked(Column column, int row)
{
    // A click raises the list's Click even on the row it already has.
    formList(column).ListIndex = row;
    switch (column) {
    case Rank: m_form->lst_rank_Click(); break;
    case Name: m_form->lst_Name_Click(); break;
    case Score: m_form->lst_Score_Click(); break;
    case Date: m_form->lst_Date_Click(); break;
    case ColumnCount: break;
    }
    render();
}

void HighScoresWindow::render()
{
    m_longWord->setText(m_form->lbl_LongWord);
    m_winner->setText(m_form->lbl_Winner);
    const QString record = recordText();
    if (m_longWord->accessibleName() != record)
        m_longWord->setAccessibleName(record);
    for (int c = 0; c < ColumnCount; ++c) {
        QListWidget *list = m_lists[c];
        const HighScoresForm::ListBox &box = formList(Column(c));
        const QSignalBlocker blocker(list);
        while (list->count() > box.rows.size())
            delete list->takeItem(list->count() - 1);
        for (int r = 0; r < box.rows.size(); ++r) {
            if (r < list->count()) {
                if (list->item(r)->text() != box.rows[r])
                    list->item(r)->setText(box.rows[r]);
            } else {
                list->addItem(box.rows[r]);
                list->item(r)->setSizeHint(QSize(0, m_rowHeight));
                // A rank is chosen by moving to it, never selected: a row
                // that reported itself selectable would be read as "not
                // selected" after every rank.
                if (c == Rank)
                    list->item(r)->setFlags(list->item(r)->flags() & ~Qt::ItemIsSelectable);
            }
        }
        for (int r = 0; r < list->count(); ++r) {
            const QString text = rowText(r);
            if (list->item(r)->data(Qt::AccessibleTextRole).toString() != text)
                list->item(r)->setData(Qt::AccessibleTextRole, text);
        }
        const int row = box.ListIndex >= 0 && box.ListIndex < list->count() ? box.ListIndex : -1;
        // A click or key selected a row in a list after the ranks: shown as
        // marked instead.
        if (c != Rank)
            list->clearSelection();
        auto *delegate = static_cast<MarkedRowDelegate *>(list->itemDelegate());
        if (delegate->marked != row) {
            delegate->marked = row;
            list->setProperty("markedRow", row);
            list->viewport()->update();
        }
        // The rank list's focus frame goes to the chosen row; with none, it
        // may stay where it is. The other lists' current rows are left alone:
        // Qt reports each move of one as a focus change, even in a list that
        // never has the focus, and a screen reader would leave the rank list
        // for it and come back.
        if (c == Rank && row >= 0 && list->currentRow() != row) {
            m_rendering = true;
            list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
            m_rendering = false;
        }
    }
}

QString HighScoresWindow::rowText(int row)
{
    const auto cell = [this, row](Column column) {
        const QStringList &rows = formList(column).rows;
        return row < rows.size() ? rows[row].trimmed() : QString();
    };
    const QString rank = tr("Rank %1").arg(cell(Rank));
    const QString name = cell(Name);
    const QString score = cell(Score);
    const QString date = cell(Date);
    if (name.isEmpty() && (score.isEmpty() || score == QLatin1String("0")) && date.isEmpty())
        return tr("%1, empty").arg(rank);
    QStringList parts{rank, name.isEmpty() ? tr("no name") : name};
    if (!score.isEmpty()) {
        // A hand-edited file may hold a score that is no number.
        bool isNumber = false;
        const int points = score.toInt(&isNumber);
        parts << (!isNumber       ? tr("%1 points").arg(score)
                      : points == 1 ? tr("%n point", nullptr, points)
                                    : tr("%n points", nullptr, points));
    }
    if (!date.isEmpty())
        parts << date;
    return parts.join(QStringLiteral(", "));
}

QString HighScoresWindow::recordText() const
{
    const Records &records = m_form->records();
    if (records.LongestWord.isEmpty())
        return tr("No longest word yet");
    const QString text = tr("Longest word %1").arg(records.LongestWord);
    if (records.RecordHolder.isEmpty())
        return text;
    return tr("%1, by %2").arg(text, records.RecordHolder);
}
