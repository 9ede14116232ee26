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
    if (&list == &lst_rank)
        lst_rank_Click();
    else if (&list == &lst_Name)
        lst_Name_Click();
    else if (&list == &lst_Score)
        lst_Score_Click();
    else if (&list == &lst_Date)
        lst_Date_Click();
}

void HighScoresForm::lst_rank_Click()
{
    setListIndex(lst_Name, lst_rank.ListIndex);
    setListIndex(lst_Score, lst_rank.ListIndex);
    setListIndex(lst_Date, lst_rank.ListIndex);
}

void HighScoresForm::lst_Name_Click()
{
    setListIndex(lst_rank, lst_Name.ListIndex);
    setListIndex(lst_Score, lst_Name.ListIndex);
    setListIndex(lst_Date, lst_Name.ListIndex);
}

void HighScoresForm::lst_Score_Click()
{
    setListIndex(lst_rank, lst_Score.ListIndex);
    setListIndex(lst_Name, lst_Score.ListIndex);
    setListIndex(lst_Date, lst_Score.ListIndex);
}

void HighScoresForm::lst_Date_Click()
{
    setListIndex(lst_rank, lst_Date.ListIndex);
    setListIndex(lst_Name, lst_Date.ListIndex);
    setListIndex(lst_Score, lst_Date.ListIndex);
}
