// The High Scores window's rules: design-time rows, filling at activation and
// one selected row across the four lists.
#include "records/highscoresform.h"

HighScoresForm::HighScoresForm(const Records &records)
    : m_records(records)
{
    const QString nobody = QString(25, QLatin1Char(' ')) + QStringLiteral("<>");
    lst_Name.rows = {
        QString(20, QLatin1Char(' ')) + QStringLiteral("Spellart"),
        QString(25, QLatin1Char(' ')) + tr("By"),
        QString(16, QLatin1Char(' ')) + tr("The Spellart Team"),
        QString(13, QLatin1Char(' ')) + tr("An ESK Production"),
        nobody, nobody, nobody, nobody, nobody, nobody,
    };
    for (int r = 1; r <= 10; ++r) {
        lst_rank.rows << QString::number(r);
        lst_Score.rows << QString::number(11 - r);
        lst_Date.rows << QStringLiteral("00-00-0000");
    }
}

void HighScoresForm::Form_Activate()
{
    lbl_Winner = tr("By : %1").arg(m_records.RecordHolder);
    lbl_LongWord = m_records.LongestWord;
    for (int r = 0; r < 10; ++r) {
        const auto &rank = m_records.HighScores[r];
        if (rank[Records::Name].isEmpty() && rank[Records::ScoreText].isEmpty()
            && rank[Records::DateText].isEmpty())
            continue;
        lst_Name.rows[r] = rank[Records::Name];
        lst_Score.rows[r] = rank[Records::ScoreText];
        lst_Date.rows[r] = rank[Records::DateText];
    }
}

void HighScoresForm::setListIndex(ListBox &list, int row)
{
    if (row < -1 || row >= list.rows.size() || list.ListIndex == row)
        return;
    list.ListIndex = row;
    // Each list's Click does what lst_Click does for it.
    lst_Click(list);
}

// Every other list, in the order rank, name, score, date, to the clicked
// list's row; each of them raises its own Click in turn.
void HighScoresForm::lst_Click(const ListBox &clicked)
{
    for (ListBox *list : {&lst_rank, &lst_Name, &lst_Score, &lst_Date})
        if (list != &clicked)
            setListIndex(*list, clicked.ListIndex);
}
