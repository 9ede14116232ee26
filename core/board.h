// The letter board's geometry: twenty cells in four rows of five.
#pragma once

#include <QList>

class Board
{
public:
    static constexpr int Cells = 20;
    static constexpr int Columns = 5;

    static int row(int cell) { return cell / Columns; }
    static int column(int cell) { return cell % Columns; }
    // The eight surrounding cells, diagonals included, without wrap-around.
    static bool isNeighbour(int a, int b);
    static QList<int> neighbours(int cell);
};
