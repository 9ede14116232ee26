// The High Scores window's contents and handlers, apart from any widget:
// four lists that keep one selected row between them, and the record labels.
#pragma once

#include "records/records.h"

#include <QCoreApplication>
#include <QStringList>

class HighScoresForm
{
    Q_DECLARE_TR_FUNCTIONS(HighScoresForm)

public:
    struct ListBox
    {
        QStringList rows;
        int ListIndex = -1; // selected row, -1 for none
    };

    explicit HighScoresForm(const Records &records);

    ListBox lst_rank, lst_Name, lst_Score, lst_Date;
    QString lbl_LongWord = tr("<Empty>");
    QString lbl_Winner = tr(" By : No-one");
    bool unloaded = false;

    // Runs each time the window becomes the active window.
    void Form_Activate();

    void lst_rank_Click() { lst_Click(lst_rank); }
    void lst_Name_Click() { lst_Click(lst_Name); }
    void lst_Score_Click() { lst_Click(lst_Score); }
    void lst_Date_Click() { lst_Click(lst_Date); }

    // Selecting a row from code raises the list's Click only when it changes.
    void setListIndex(ListBox &list, int row);

    const Records &records() const { return m_records; }

private:
    // The one body of the four lists' Click handlers.
    void lst_Click(const ListBox &clicked);

    const Records &m_records;
};
