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
    for (int i = 0; i < 20; ++i)
        grid->addWidget(new QPushButton(QString(QChar(u'A' + i)), central), i / 5, i % 5);
    auto *left = new QVBoxLayout;
    left->addLayout(grid);
    left->addWidget(new QLineEdit(central));
    auto *right = new QVBoxLayout;
    right->addWidget(new QListWidget(central));
    right->addWidget(new QLabel(QStringLiteral("SCORE :"), central));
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
