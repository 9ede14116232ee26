// A label whose accessible name is worked out at the moment a screen reader
// reads it, so that a changing text (the time a bar stands for, the score)
// never sends a change: the player hears it when looking, and the
// announcements tell what happened.
#pragma once

#include <QLabel>

#include <functional>

class SpokenLabel : public QLabel
{
    Q_OBJECT

public:
    explicit SpokenLabel(QWidget *parent = nullptr);

    void setSpokenName(std::function<QString()> name);
    QString spokenName() const { return m_name ? m_name() : QString(); }

private:
    std::function<QString()> m_name;
};
