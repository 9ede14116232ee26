// The benchmark's yardstick window.
#include "minimalwindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

MinimalWindow::MinimalWindow()
{
    setWindowTitle(QStringLiteral("Minimal"));
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New Game"));
    file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&Options"));
    menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto *central = new QWidget(this);
    auto *grid = new QGridLayout;
    auto *word = new QLineEdit(central);
    for (int i = 0; i < 20; ++i) {
        auto *letter = new QPushButton(QString(QChar(u'A' + i)), central);
        grid->addWidget(letter, i / 5, i % 5);
        connect(letter, &QPushButton::clicked, word, [word, letter] { word->setText(word->text() + letter->text()); });
    }
    auto *left = new QVBoxLayout;
    left->addLayout(grid);
    left->addWidget(word);
    auto *right = new QVBoxLayout;
    auto *words = new QListWidget(central);
    right->addWidget(words);
    auto *score = new QLabel(QStringLiteral("SCORE :"), central);
    right->addWidget(score);
    // Return enters the word: the least a toolkit does to keep a word list.
    connect(word, &QLineEdit::returnPressed, this, [word, words, score] {
        words->addItem(word->text());
        score->setText(QStringLiteral("SCORE : ") + QString::number(words->count()));
        word->clear();
    });
    m_clock = new QLabel(central);
    right->addWidget(m_clock);
    auto *row = new QHBoxLayout(central);
    row->addLayout(left);
    row->addLayout(right);
    setCentralWidget(central);
    resize(511, 274);

    // The game's timer ticks twice a second and redraws once a second; so
    // does this one, as the label's text changes only with the second.
    connect(&m_timer, &QTimer::timeout, this, &MinimalWindow::tick);
    m_timer.start(500);
    tick();
}

void MinimalWindow::tick()
{
    m_clock->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}
