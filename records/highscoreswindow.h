// The High Scores window: four lists and the record labels, drawn from a
// HighScoresForm, which holds the contents and runs the handlers.
#pragma once

#include "records/highscoresform.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QListWidget;

class HighScoresWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HighScoresWindow(std::shared_ptr<HighScoresForm> form, QWidget *parent = nullptr);

    HighScoresForm &form() { return *m_form; }

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum Column { Rank, Name, Score, Date, ColumnCount };

    void activate();
    void focusSelectedRow();
    void fitRows();
    void render();
    // What a screen reader reads for a row of any of the lists: the whole
    // rank, not just the one column.
    QString rowText(int row);
    QString recordText() const;
    void rowClicked(Column column, int row);
    HighScoresForm::ListBox &formList(Column column);

    std::shared_ptr<HighScoresForm> m_form;
    std::array<QListWidget *, ColumnCount> m_lists {};
    QLabel *m_longWord = nullptr;
    QLabel *m_winner = nullptr;
    // Fixed, so that ten rows fill each list whatever the font.
    int m_rowHeight = 0;
    // Between an activation and the next deactivation or hiding; the show and
    // the activation that follows it count as one.
    bool m_active = false;
    bool m_rowAnnounced = false;
    // While the window itself moves the rank list's current row (to the row
    // the form chose, or afresh for a screen reader): no click.
    bool m_rendering = false;
};
